/*
 * Keeps the table that ties each RTTY message to its setting keys and defaults, and reads texts
 * and captions through it. A caller names a message, the table gives the key, and the settings
 * store gives the value; a sender number is first turned into a message by RttyMessageOfSender.
 */
#include "digital/RttyMessages.h"

#include <array>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

constexpr const char* kSection = "RTTY";

using M = RttyMessage;
// Rows must stand in the order of the enum, because the lookup indexes by enum value and does not
// compare the message field. A new message needs its row at the same position; a missing row would
// leave null pointers at the end of the array.
constexpr std::array<RttyMessageRow, static_cast<std::size_t>(M::kCount)> kRows = {{
    {M::kCq, "CQ", "F5", "CQ TEST DE QQ1QQQ QQ1QQQ CQ $$", "CQ TEST DE QQ1QQQ QQ1QQQ CQ $$", "BT_CQ", "CQ"},
    {M::kUr, "UR", "F6", "$c UR $u $m BK $$", "$c UR $u $m BK $$", "BT_UR", "UR"},
    {M::kMy, "MY", "F7", "$c TU DE QQ1QQQ QQ1QQQ CQ $$", "$c TU DE QQ1QQQ QQ1QQQ CQ $$", "BT_DE", "DE"},
    {M::kB4, "B4", "F8", "$d WKD B4 TU$r$n$$", "$d WKD B4 TU$r$n$$", "BT_B4", "B4"},
    {M::kNr, "NR", "F9", "NR? AGN$r$n$$", "NR?$r$n$$", "BT_NR", "NR"},
    {M::kTu, "TU", "F10", "TU$r$n$$", "TU$r$n$$", "BT_TU", "TU"},
    {M::kM1, "M1", "F11", "Any message 1$r$n$$", "Any message 1$r$n$$", "BT_M1", "M1"},
    {M::kM2, "M2", "F12", "Any message 2$r$n$$", "Any message 2$r$n$$", "BT_M2", "M2"},
    {M::kM3, "M3", "F13", "Any message 3$r$n$$", "Any message 3$r$n$$", "BT_M3", "M3"},
    {M::kM4, "M4", "F14", "Any message 4$r$n$$", "Any message 4$r$n$$", "BT_M4", "M4"},
    {M::kNow, "NOW", "Now", "$l TU NOW $c $u $m $$", "$l TU NOW $c $u $m $$", "", ""},
    {M::kCallQ, "CALLQ", "Call?", "CALL ? $$", "CALL? $$", "", ""},
    {M::kDe, "DE", "$e", "NR? NR? ", "NR? NR? ", "", ""},
    {M::kBt1, "RYbtBT1", "", "DE $i $i $i $$", "DE $i $i $i $$", "", ""},
    {M::kBt2, "RYbtBT2", "", "NR? $$", "NR? $$", "", ""},
    {M::kBt3, "RYbtBT3", "", "UR $u $m $m $$", "UR $u $m $m $$", "", ""},
    {M::kBt4, "RYbtBT4", "", "NR NR? $$", "NR NR? $$", "", ""},
    {M::kBt5, "RYbtBT5", "", "AGN AGN $$", "AGN AGN $$", "", ""},
    {M::kBt6, "RYbtBT6", "", "NR? $$", "NR? $$", "", ""},
    {M::kBt7, "RYbtBT7", "", "$c QSL TU DO YOU NEED/HAV QTC? $$", "QSL TU DO YOU NEED/HAV QTC? $$", "", ""},
    {M::kBt8, "RYbtBT8", "", "DO YOU NEED/HAV QTC? $$", "DO YOU NEED/HAV QTC? $$", "", ""},
}};

}  // namespace

const RttyMessageRow& RttyMessageRowOf(RttyMessage message) {
  const auto i = static_cast<std::size_t>(message);
  // An out-of-range value, kCount included, falls back to the CQ row, so test the result of
  // RttyMessageOfSender for kCount before looking it up.
  return kRows[i < kRows.size() ? i : 0];
}

std::string ReadRttyMessage(const IniStore& ini, RttyMessage message) {
  const RttyMessageRow& row = RttyMessageRowOf(message);
  return ReadTextSetting(ini, kSection, row.key);
}

std::string ReadRttyMessageForDialog(const IniStore& ini, RttyMessage message) {
  const RttyMessageRow& row = RttyMessageRowOf(message);
  // The absent key is caught here because ReadTextSetting would supply the sender's default: for
  // NR that is "NR? AGN$r$n$$", where the dialog shows "NR?$r$n$$".
  if (!SettingStored(ini, kSection, row.key)) return CutCp932(row.dialogDefault, kRttyMessageMax);
  return ReadTextSetting(ini, kSection, row.key);
}

std::string ReadRttyCaption(const IniStore& ini, RttyMessage message) {
  const RttyMessageRow& row = RttyMessageRowOf(message);
  if (row.captionKey[0] == '\0') return {};
  return ReadTextSetting(ini, kSection, row.captionKey);
}

RttyMessage RttyMessageOfSender(int sender) {
  // Senders 1 to 10 sit one above their enum values, so 5 gives kNr at 4. Sender 11 needs its own
  // case, as value 10 is kNow.
  if (sender >= 1 && sender <= 10) return static_cast<RttyMessage>(sender - 1);
  if (sender == 11) return RttyMessage::kCallQ;
  return RttyMessage::kCount;
}

}  // namespace qbx
