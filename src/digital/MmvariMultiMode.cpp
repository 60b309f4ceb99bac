/*
 * Decodes one signal in six modes side by side by putting modem channels 1-6 on the main channel's
 * carrier. Row n belongs to channel n + 1, since channel 0 is the main channel. Open() loads
 * switches and modes from the settings into the rows and the modem, and the operator's later
 * choices are written back at once. Decoded texts arrive by channel number and are added to the
 * matching row, after which the changed callback is told the row, or -1 for the whole window.
 */
#include "digital/MmvariMultiMode.h"

#include "digital/MmvariDecoderText.h"
#include "digital/MmvariMultiChannel.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

// Builds numbered setting names: "MM_ENABLE" and row 2 give "MM_ENABLE2".
std::string Key(const char* stem, int row) { return stem + std::to_string(row); }
bool IsRow(int row) { return row >= 0 && row < kMultiModeRows; }

}  // namespace

int DefaultMultiModeRowMode(int row) {
  static constexpr int kModes[kMultiModeRows] = {1, 2, 3, 0, 4, 5};
  return IsRow(row) ? kModes[row] : 0;
}

MmvariMultiMode::MmvariMultiMode(IniStore& ini, IMmvariDecoderHost& host, std::function<void(int)> changed)
    : ini_(ini), host_(host), changed_(std::move(changed)) {}

const MmvariMultiModeRow& MmvariMultiMode::Row(int row) const {
  // An invalid row gets a shared empty one, so the reference stays valid for any argument.
  static const MmvariMultiModeRow kNone{};
  return IsRow(row) ? rows_[static_cast<std::size_t>(row)] : kNone;
}

void MmvariMultiMode::Changed(int row) {
  if (changed_) changed_(row);
}

int MmvariMultiMode::StoredMode(int row) const { return ReadIntSetting(ini_, "MMVARI", Key("MM_VARIMODE", row)); }

// Does not check the row and does not store the mode. Open() relies on the latter to use a
// corrected mode without rewriting the setting.
void MmvariMultiMode::SetRowMode(int row, int mode) {
  const MmvariModeEntry e = host_.ModeParams(mode);
  MmvariMultiModeRow& r = rows_[static_cast<std::size_t>(row)];
  r.mode = mode;
  r.modeName = e.name;
  IMmvariModem& modem = host_.Modem();
  modem.Set(mmvari::kEngineMode, e.engineMode, row + 1);
  modem.Set(mmvari::kBaud, e.speed, row + 1);
}

void MmvariMultiMode::Open() {
  // Copies the carrier once. If the main carrier moves later, FollowMainCarrier has to be called
  // again or the rows stay on the old frequency.
  FollowMainCarrier();
  IMmvariModem& modem = host_.Modem();
  for (int row = 0; row < kMultiModeRows; ++row) {
    MmvariMultiModeRow& r = rows_[static_cast<std::size_t>(row)];
    r.on = ReadIntSetting(ini_, "MMVARI", Key("MM_ENABLE", row)) == 1;
    modem.Set(mmvari::kChannelOn, std::int32_t{r.on ? 1 : 0}, row + 1);
    int mode = StoredMode(row);
    // -1 marks a row without a stored mode. Its default is written back, so later reads of the
    // setting, as in SelectRowModeAsMain, find the mode the row really uses.
    if (mode == -1) {
      mode = DefaultMultiModeRowMode(row);
      WriteIntSetting(ini_, "MMVARI", Key("MM_VARIMODE", row), mode);
    }
    // A stored 9 runs as mode 0, but the setting itself keeps the 9 until the operator picks a
    // mode.
    SetRowMode(row, SaneMmvariModeIndex(mode));
  }
  // The multi-channel decoder uses all 24 channels of the same modem; those above 6 have no row
  // here, and OnChannelText would drop their texts.
  for (int ch = kMultiModeRows + 1; ch <= kMultiChannelCount; ++ch) modem.Set(mmvari::kChannelOn, std::int32_t{0}, ch);
  Changed(-1);
}

void MmvariMultiMode::OnRowCheck(int row, bool on) {
  if (!IsRow(row)) return;
  MmvariMultiModeRow& r = rows_[static_cast<std::size_t>(row)];
  r.on = on;
  host_.Modem().Set(mmvari::kChannelOn, std::int32_t{on ? 1 : 0}, row + 1);
  WriteIntSetting(ini_, "MMVARI", Key("MM_ENABLE", row), on ? 1 : 0);
  // The text goes on switching off as well as on, so old output is never mixed with what the row
  // decodes next.
  r.text.clear();
  Changed(row);
}

void MmvariMultiMode::PickRowMode(int row, int mode) {
  // A cancelled picker returns a negative mode, which must not reach the modem or the settings.
  if (!IsRow(row) || mode < 0 || mode >= kMmvariModeCount) return;
  SetRowMode(row, mode);
  WriteIntSetting(ini_, "MMVARI", Key("MM_VARIMODE", row), mode);
  Changed(row);
}

void MmvariMultiMode::SelectRowModeAsMain(int row) {
  if (!IsRow(row)) return;
  const int stored = StoredMode(row);
  host_.SetMmvariMode(stored == -1 ? row : SaneMmvariModeIndex(stored));
}

void MmvariMultiMode::Clear() {
  for (MmvariMultiModeRow& r : rows_) r.text.clear();
  Changed(-1);
}

void MmvariMultiMode::FollowMainCarrier() {
  IMmvariModem& modem = host_.Modem();
  // The value is passed on as the modem returned it, with no conversion to a number in between.
  const MmvariValue carrier = modem.Get(mmvari::kRxCarrier, 0);
  for (int ch = 1; ch <= kMultiModeRows; ++ch) modem.Set(mmvari::kRxCarrier, carrier, ch);
}

void MmvariMultiMode::OnChannelText(int channel, std::string_view text) {
  if (channel < 1 || channel > kMultiModeRows) return;
  AppendDecoderText(rows_[static_cast<std::size_t>(channel - 1)].text, text);
  Changed(channel - 1);
}

void MmvariMultiMode::SwitchChannelsOff() {
  IMmvariModem& modem = host_.Modem();
  // Leaves the rows and the MM_ENABLE settings alone, so the next Open() switches the operator's
  // chosen rows on again.
  for (int ch = 1; ch <= kMultiChannelCount; ++ch) modem.Set(mmvari::kChannelOn, std::int32_t{0}, ch);
}

std::string MmvariMultiMode::ModeToolTip(int row) {
  const int stored = IsRow(row) ? StoredMode(row) : 0;
  const std::string name = host_.ModeParams(stored == -1 ? 0 : SaneMmvariModeIndex(stored)).name;
  return J("左クリック:モード変更\r\n右クリック:") + name + J("選択");
}

}  // namespace qbx
