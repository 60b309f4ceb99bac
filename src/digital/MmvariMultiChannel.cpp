/*
 * Runs up to 24 decoder channels of one modem and keeps a row of display state for each. Channel
 * numbers start at 1 and rows_ at 0, with At() converting between them, while channel 0 of the
 * modem is the main channel. Open() sets the switches, modes and carriers. After that, decoded
 * texts and carrier reports fill the rows, and the window hears of changes through the changed
 * link, where 0 stands for the whole window. Links may be empty, so each is tested before it is
 * called.
 */
#include "digital/MmvariMultiChannel.h"

#include <cstdio>
#include <vector>

#include "app/ModeCode.h"
#include "digital/MmvariDecoderText.h"
#include "digital/RttyWords.h"
#include "platform/Cp932.h"

namespace qbx {
// Takes the built-in defaults of the key table and ignores what the operator has stored;
// host_.ModeParams is the source for the modes in use.
MmvariModeEntry DefaultMmvariMode(int index) {
  const MmvariModeKeys& k = MmvariModeKeysOf(index);
  return {k.nameDefault, k.modeDefault, MmvariNumber(k.speedDefault)};
}

MmvariMultiChannel::MmvariMultiChannel(IMmvariDecoderHost& host, MmvariMultiChannelLinks links)
    : host_(host), links_(std::move(links)) {}

const MmvariChannelRow& MmvariMultiChannel::Row(int channel) const {
  // An invalid channel gets a shared empty row, so the returned reference is valid for any
  // argument.
  static const MmvariChannelRow kNone{};
  return IsMultiChannel(channel) ? rows_[static_cast<std::size_t>(channel - 1)] : kNone;
}

void MmvariMultiChannel::Changed(int channel) {
  if (links_.changed) links_.changed(channel);
}

void MmvariMultiChannel::Open() {
  const int mode = SaneMmvariModeIndex(host_.MainModeIndex());
  // Checks just the box whose mode is the main one: main mode 1 checks box 2, because
  // kBulkModeOrder[2] is 1. AssignModes below then has a single mode to deal out.
  for (int box = 0; box < kMmvariModeCount; ++box) bulk_[static_cast<std::size_t>(box)] = kBulkModeOrder[static_cast<std::size_t>(box)] == mode;
  for (MmvariChannelRow& r : rows_) r.mode = mode;
  scanOn_ = false;
  // Has to come before AssignModes and SpreadCarriers, which both work on channels 1 to active_
  // and would otherwise use the count left from the previous opening.
  SetActiveChannels(kMultiChannelCount);
  AssignModes();
  IMmvariModem& modem = host_.Modem();
  for (int ch = 1; ch <= kMultiChannelCount; ++ch) {
    modem.Set(mmvari::kChannelOn, std::int32_t{1}, ch);
    At(ch).received = 0;
  }
  SpreadCarriers();
}

std::string MmvariMultiChannel::BulkCaption(int box) {
  if (box < 0 || box >= kMmvariModeCount) return {};
  return host_.ModeParams(kBulkModeOrder[static_cast<std::size_t>(box)]).name;
}

bool MmvariMultiChannel::BulkChecked(int box) const {
  return box >= 0 && box < kMmvariModeCount && bulk_[static_cast<std::size_t>(box)];
}

void MmvariMultiChannel::SetBulkChecked(int box, bool checked) {
  if (box >= 0 && box < kMmvariModeCount) bulk_[static_cast<std::size_t>(box)] = checked;
}

void MmvariMultiChannel::SetActiveChannels(int k) {
  // Refusing 0 as well keeps active_ between 1 and 24, so there is always an active channel.
  if (!IsMultiChannel(k)) return;
  active_ = k;
  IMmvariModem& modem = host_.Modem();
  for (int ch = 1; ch <= kMultiChannelCount; ++ch) {
    MmvariChannelRow& r = At(ch);
    r.on = ch <= k;
    modem.Set(mmvari::kChannelOn, std::int32_t{r.on ? 1 : 0}, ch);
    if (!r.on) r.freqText.clear();
  }
  Changed(0);
}

// At() does not check its index, so callers must pass a channel of 1-24. Mode name, engine mode
// and speed come from one ModeParams call, which keeps the button caption in step with the modem.
void MmvariMultiChannel::SetChannelMode(int channel, int mode) {
  const MmvariModeEntry e = host_.ModeParams(mode);
  MmvariChannelRow& r = At(channel);
  r.mode = mode;
  r.modeName = e.name;
  IMmvariModem& modem = host_.Modem();
  modem.Set(mmvari::kEngineMode, e.engineMode, channel);
  modem.Set(mmvari::kBaud, e.speed, channel);
}

void MmvariMultiChannel::AssignModes() {
  std::vector<int> modes;
  for (int box = 0; box < kMmvariModeCount; ++box)
    if (bulk_[static_cast<std::size_t>(box)]) modes.push_back(kBulkModeOrder[static_cast<std::size_t>(box)]);
  // With no box checked the channels keep their modes; this also keeps the modulo below from
  // dividing by zero.
  if (modes.empty()) return;
  // Boxes 0 and 2 checked give modes 0 and 1, so channels 1, 3, 5 get mode 0 and channels 2, 4, 6
  // get mode 1.
  for (int ch = 1; ch <= active_; ++ch) SetChannelMode(ch, modes[static_cast<std::size_t>(ch - 1) % modes.size()]);
  Changed(0);
}

void MmvariMultiChannel::SpreadCarriers() {
  if (active_ < 1) return;
  // Dividing by one more than the count leaves a gap at both ends. With 24 channels the step is
  // 105 and the carriers run from 275 to 2690; with 4 it is 526 and they are 696, 1222, 1748 and
  // 2274.
  const int step = 2630 / (active_ + 1);
  IMmvariModem& modem = host_.Modem();
  for (int ch = 1; ch <= active_; ++ch) {
    At(ch).freqText.clear();
    modem.Set(mmvari::kRxCarrier, std::int32_t{step * ch + 170}, ch);
  }
  Changed(0);
}

void MmvariMultiChannel::PickChannelMode(int channel, int mode) {
  if (!IsMultiChannel(channel) || mode < 0 || mode >= kMmvariModeCount) return;
  SetChannelMode(channel, mode);
  Changed(channel);
}

void MmvariMultiChannel::MakeChannelMain(int channel) {
  if (!IsMultiChannel(channel)) return;
  IMmvariModem& modem = host_.Modem();
  // Carrier, engine mode and speed are copied from what the modem now reports for the channel, so
  // a carrier that has moved since SpreadCarriers is taken over where it is.
  modem.Set(mmvari::kRxCarrier, modem.Get(mmvari::kRxCarrier, channel), 0);
  modem.Set(mmvari::kEngineMode, CutCp932(MmvariValueText(modem.Get(mmvari::kEngineMode, channel)), 64), 0);
  modem.Set(mmvari::kBaud, modem.Get(mmvari::kBaud, channel), 0);
  host_.SetMmvariMode(At(channel).mode);
}

void MmvariMultiChannel::PickChannelCall(int channel) {
  if (!IsMultiChannel(channel)) return;
  if (links_.pickCall) links_.pickCall(CutCp932(At(channel).call, 19));
  MakeChannelMain(channel);
}

void MmvariMultiChannel::Clear() {
  for (MmvariChannelRow& r : rows_) {
    r.text.clear();
    r.call.clear();
  }
  Changed(0);
}

void MmvariMultiChannel::OnSquelch(int position) {
  IMmvariModem& modem = host_.Modem();
  // Starts at 0, so the main channel gets the same squelch as the 24 decoder channels.
  for (int ch = 0; ch <= kMultiChannelCount; ++ch) modem.Set(kMmvariSquelch, std::int32_t{position}, ch);
  char text[32];
  // The position is in hundredths of a dB: 300 shows as "3.00dB", the text the window starts with.
  std::snprintf(text, sizeof text, "%.2fdB", position / 100.0);
  squelchText_ = text;
}

void MmvariMultiChannel::OnScanButton() {
  // scanOn_ records only what this button did. ScanStopped() must clear it when the scan ends
  // otherwise, or the next press would stop instead of start.
  if (scanOn_) {
    if (links_.stopScan) links_.stopScan();
    scanOn_ = false;
  } else {
    if (links_.startScan) links_.startScan();
    scanOn_ = true;
  }
}

void MmvariMultiChannel::OnChannelText(int channel, std::string_view text) {
  if (!IsMultiChannel(channel)) return;
  MmvariChannelRow& r = At(channel);
  // The search runs before the new text is appended, so the sixth text is not part of what is
  // searched. When nothing is found, the row keeps its earlier call.
  if (++r.received > 5) {
    r.received = 0;
    const std::string call = ExtractCqCallFromText(r.text);
    if (!call.empty()) {
      r.call = call;
      // The frequency is read back from the row's shown text, which SpreadCarriers empties and
      // ShowChannelFrequency fills again.
      const double mhz = DecoderFrequencyMhz(r.freqText);
      const std::string engine = CutCp932(MmvariValueText(host_.Modem().Get(mmvari::kEngineMode, channel)), 64);
      // Calls are not compared with earlier ones here, so a station found in two searches is
      // passed on twice.
      if (links_.addSpot) links_.addSpot(call, ModeText(ParseModeOrEmission(engine)), mhz);
    }
  }
  AppendDecoderText(r.text, text);
  Changed(channel);
}

void MmvariMultiChannel::ShowChannelFrequency(int channel, int carrierHz) {
  if (!IsMultiChannel(channel)) return;
  const double rig = links_.rigMhz ? links_.rigMhz() : 0;
  At(channel).freqText = DecoderFrequencyText(host_.FrequencyDisplay(), rig, carrierHz, host_.BaseCarrier());
  Changed(channel);
}

void MmvariMultiChannel::SwitchChannelsOff() {
  IMmvariModem& modem = host_.Modem();
  // Only the modem is switched off; the rows keep their on flags, and Open() sets both again.
  for (int ch = 1; ch <= kMultiChannelCount; ++ch) modem.Set(mmvari::kChannelOn, std::int32_t{0}, ch);
}

}  // namespace qbx
