/*
 * Moves the operator's message texts between the settings, the settings file and a per-contest
 * file. FromSettings fills the table in slot order, and Store writes it back under [CW]. The
 * per-contest load and save both walk kFileLines, which ties a line to a message slot, to a button
 * caption in the settings file or to a countdown in the macro state. A load writes captions to the
 * settings file at once, but its texts stay in the table until Store is called.
 */
#include "keying/CwMessageTable.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/AppStartup.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

namespace {

constexpr std::size_t kSlotBytes = 255;
constexpr std::size_t kBinaryBytes = 32;

// [CW] text keys of the slots, in slot order (the $a and $b texts go as binary values).
constexpr const char* kSlotKeys[kCwSlotCount] = {"CQ",  "UR",  "MY",  "B4",  "NR",  "TU",     "CW1",   "CW2",   "CW3",
                                                 "CW4", "CW5", "CW6", "CW7", "CW8", "CALL_Q", nullptr, nullptr, "CW_DE"};

// The button captions with their defaults, in file order (lines 12-21).
constexpr const char* kCaptions[10][2] = {{"CQ_BTN", "CQ"},   {"UR_BTN", "UR"},   {"DE_BTN", "DE"},   {"B4_BTN", "B4"},
                                          {"NR_BTN", "N?"},   {"TU_BTN", "TU"},   {"CW1_BTN", "F11"}, {"CW2_BTN", "F12"},
                                          {"CW3_BTN", "F13"}, {"CW4_BTN", "F14"}};

// What each of the thirty lines holds: a slot, a caption, or a countdown.
enum class LineKind { kSlot, kCaption, kDaCount, kDbCount };
struct FileLine {
  LineKind kind;
  int index;
};
// Row n describes file line n + 1, and both load and save follow it, so the rows must keep the
// order of files already written. This is not the slot order: row 2 is B4, which is slot 3, while
// slot 2 is MY.
constexpr FileLine kFileLines[30] = {
    {LineKind::kSlot, kCwSlotCq},        {LineKind::kSlot, kCwSlotUr},  {LineKind::kSlot, kCwSlotB4},
    {LineKind::kSlot, kCwSlotMy},        {LineKind::kSlot, kCwSlotTu},  {LineKind::kSlot, kCwSlotCw1},
    {LineKind::kSlot, kCwSlotCw2},       {LineKind::kSlot, kCwSlotNr},  {LineKind::kSlot, kCwSlotCallQuery},
    {LineKind::kSlot, kCwSlotCw3},       {LineKind::kSlot, kCwSlotCw4}, {LineKind::kCaption, 0},
    {LineKind::kCaption, 1},             {LineKind::kCaption, 2},       {LineKind::kCaption, 3},
    {LineKind::kCaption, 4},             {LineKind::kCaption, 5},       {LineKind::kCaption, 6},
    {LineKind::kCaption, 7},             {LineKind::kCaption, 8},       {LineKind::kCaption, 9},
    {LineKind::kSlot, kCwSlotDa},        {LineKind::kDaCount, 0},       {LineKind::kSlot, kCwSlotDb},
    {LineKind::kDbCount, 0},             {LineKind::kSlot, kCwSlotDe},  {LineKind::kSlot, kCwSlotCw5},
    {LineKind::kSlot, kCwSlotCw6},       {LineKind::kSlot, kCwSlotCw7}, {LineKind::kSlot, kCwSlotCw8},
};

// Gives exactly 32 bytes: a shorter text is padded with zeros and a longer one is cut by bytes, so
// a text of 32 bytes or more leaves no closing zero.
std::vector<std::uint8_t> FirstBytes(const std::string& text) {
  std::vector<std::uint8_t> bytes(kBinaryBytes, 0);
  for (std::size_t i = 0; i < kBinaryBytes && i < text.size(); ++i) bytes[i] = static_cast<std::uint8_t>(text[i]);
  return bytes;
}

// Leading digits as a decimal number; none give 0.
int LeadingInt(const std::string& text) {
  int value = 0;
  for (char c : text) {
    // The limit is tested before the next digit is added, so the value stays at or below 1000009
    // and cannot overflow. "12a" gives 12, and "-3" gives 0.
    if (c < '0' || c > '9' || value > 100000) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string ContestFileName(int contest) {
  char name[32];
  std::snprintf(name, sizeof name, "CWMSG%03d.CW", contest);
  return name;
}

}  // namespace

CwMessageTable CwMessageTable::FromSettings(const StationSettings& station) {
  const StationSettings::Cw& cw = station.cw;
  CwMessageTable t;
  // These pointers must stand in the order of CwSlot, since the loop below uses the slot number as
  // the index.
  const std::string* from[kCwSlotCount] = {&cw.CQ,  &cw.UR,  &cw.MY,  &cw.B4,  &cw.NR,     &cw.TU,    &cw.CW1,
                                            &cw.CW2, &cw.CW3, &cw.CW4, &cw.CW5, &cw.CW6,    &cw.CW7,   &cw.CW8,
                                            &cw.CALL_Q, &cw.CW_DA, &cw.CW_DB, &cw.CW_DE};
  for (int s = 0; s < kCwSlotCount; ++s) t.texts[static_cast<std::size_t>(s)] = CutCp932(*from[s], kSlotBytes);
  t.daNumMax = cw.DA_NUM_MAX;
  t.dbNumMax = cw.DB_NUM_MAX;
  return t;
}

void CwMessageTable::Store(IniStore& ini) const {
  for (int s = 0; s < kCwSlotCount; ++s)
    if (kSlotKeys[s]) ini.WriteString("CW", kSlotKeys[s], texts[static_cast<std::size_t>(s)]);
  ini.WriteBinary("CW", "CW_DA_BIN", FirstBytes(texts[kCwSlotDa]));
  ini.WriteBinary("CW", "CW_DB_BIN", FirstBytes(texts[kCwSlotDb]));
  ini.WriteInt("CW", "DA_NUM_MAX", daNumMax);
  ini.WriteInt("CW", "DB_NUM_MAX", dbNumMax);
}

int LoadContestCwMessageFile(const std::string& programFolder, int contest, CwMessageTable& table, IniStore& ini,
                             CwMacroState& state, IMessageBox& box) {
  const std::optional<std::string> folder = FindFileNoCase(programFolder, "CWMSG");
  if (!folder) return -1;
  const std::optional<std::string> path = FindFileNoCase(*folder, ContestFileName(contest));
  if (!path) return -1;
  const std::optional<std::string> bytes = ReadRegularFile(*path, kListFileMaxBytes);
  if (!bytes) return -1;
  const std::vector<std::string> lines = SplitLines(*bytes);
  // Lines past the thirtieth are ignored, which also keeps n inside kFileLines.
  const std::size_t count = std::min<std::size_t>(lines.size(), 30);
  for (std::size_t n = 0; n < count; ++n) {
    const std::string line = CutCp932(lines[n], kSlotBytes);
    const FileLine& f = kFileLines[n];
    switch (f.kind) {
      case LineKind::kSlot: table.texts[static_cast<std::size_t>(f.index)] = line; break;
      case LineKind::kCaption: ini.WriteString("CW", kCaptions[f.index][0], line); break;
      case LineKind::kDaCount: state.daCountdown = LeadingInt(line); break;
      case LineKind::kDbCount: state.dbCountdown = LeadingInt(line); break;
    }
  }
  // The lines that were there have already been applied, and the slots and captions of the missing
  // ones keep their earlier values. The contest number is still returned, so the result does not
  // tell a short file from a full one.
  if (count < 30) {
    char text[1024];
    std::snprintf(text, sizeof text, J("コンテスト毎のCWファイル%sに不正なデータが見つかりました").c_str(),
                  Utf8ToCp932(*path).c_str());
    box.Show(text, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  }
  return contest;
}

int SaveContestCwMessageFile(const std::string& programFolder, int contest, const CwMessageTable& table,
                             const IniStore& ini, const CwMacroState& state) {
  std::string folder = JoinPath(programFolder, "CWMSG");
  // An existing folder or file keeps its name in whatever case it has, so the save replaces it
  // instead of adding a second one that differs only in case.
  if (const std::optional<std::string> found = FindFileNoCase(programFolder, "CWMSG")) folder = *found;
  if (!IsDirectory(folder) && !MakeFolder(folder)) return -1;
  std::string path = JoinPath(folder, ContestFileName(contest));
  if (const std::optional<std::string> found = FindFileNoCase(folder, ContestFileName(contest))) path = *found;
  std::string out;
  for (const FileLine& f : kFileLines) {
    switch (f.kind) {
      case LineKind::kSlot: out += table.texts[static_cast<std::size_t>(f.index)]; break;
      // Captions come from the settings file, with the default for a missing key, so a changed
      // caption has to be stored there before the save.
      case LineKind::kCaption: out += ini.GetString("CW", kCaptions[f.index][0], kCaptions[f.index][1]); break;
      // The countdown as it stands is saved, not the period, to match what a load puts back.
      case LineKind::kDaCount: out += std::to_string(state.daCountdown); break;
      case LineKind::kDbCount: out += std::to_string(state.dbCountdown); break;
    }
    out += "\r\n";
  }
  return WriteFileAtomic(path, out) ? contest : -1;
}

}  // namespace qbx
