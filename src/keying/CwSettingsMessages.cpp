/*
 * Converts the message part of the CW settings dialog between its forms. From fills the fields
 * from the stored table and captions, and CwFileLinesOf and TakeCwFileLines exchange them with the
 * thirty lines of an operator's file. For OK, CwCheckedTextsOf gives the texts for the syntax
 * check, ParseCwPeriod turns the period fields into numbers, and CwMessageTableOf builds the table
 * from the texts and those numbers.
 */
#include "keying/CwSettingsMessages.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {

namespace {

constexpr const char* kCaptionKeys[kCwCaptionCount][2] = {
    {"CQ_BTN", "CQ"}, {"UR_BTN", "UR"}, {"DE_BTN", "DE"}, {"B4_BTN", "B4"},   {"NR_BTN", "N?"},
    {"TU_BTN", "TU"}, {"CW1_BTN", "F11"}, {"CW2_BTN", "F12"}, {"CW3_BTN", "F13"}, {"CW4_BTN", "F14"}};

// The slots of file lines 1-11, 22, 24, 26 and 27-30.
constexpr int kHeadSlots[11] = {kCwSlotCq,  kCwSlotUr, kCwSlotB4,        kCwSlotMy,  kCwSlotTu, kCwSlotCw1,
                                kCwSlotCw2, kCwSlotNr, kCwSlotCallQuery, kCwSlotCw3, kCwSlotCw4};
constexpr int kTailSlots[4] = {kCwSlotCw5, kCwSlotCw6, kCwSlotCw7, kCwSlotCw8};

// The order of the syntax check.
constexpr int kCheckOrder[18] = {kCwSlotCq,  kCwSlotUr,  kCwSlotMy,        kCwSlotB4,  kCwSlotNr,  kCwSlotTu,
                                 kCwSlotCw1, kCwSlotCw2, kCwSlotCw3,       kCwSlotCw4, kCwSlotCallQuery,
                                 kCwSlotDa,  kCwSlotDb,  kCwSlotDe,        kCwSlotCw5, kCwSlotCw6,
                                 kCwSlotCw7, kCwSlotCw8};

std::size_t Idx(int slot) { return static_cast<std::size_t>(slot); }

}  // namespace

CwButtonCaptions ReadCwButtonCaptions(const IniStore& ini) {
  CwButtonCaptions c;
  for (std::size_t i = 0; i < kCwCaptionCount; ++i) c[i] = ini.GetString("CW", kCaptionKeys[i][0], kCaptionKeys[i][1]);
  return c;
}

void StoreCwButtonCaptions(IniStore& ini, const CwButtonCaptions& captions) {
  for (std::size_t i = 0; i < kCwCaptionCount; ++i) ini.WriteString("CW", kCaptionKeys[i][0], captions[i]);
}

CwDialogMessages CwDialogMessages::From(const CwMessageTable& table, const CwButtonCaptions& captions) {
  CwDialogMessages m;
  m.texts = table.texts;
  m.captions = captions;
  m.daPeriod = std::to_string(table.daNumMax);
  m.dbPeriod = std::to_string(table.dbNumMax);
  return m;
}

// The running index has to end at 30: 11 head slots, 10 captions, 5 lines for $a, $b, $e and the
// two periods, and 4 tail slots. Nothing is cut here.
CwFileLines CwFileLinesOf(const CwDialogMessages& f) {
  CwFileLines lines;
  std::size_t n = 0;
  for (int slot : kHeadSlots) lines[n++] = f.texts[Idx(slot)];
  for (const std::string& caption : f.captions) lines[n++] = caption;
  lines[n++] = f.texts[Idx(kCwSlotDa)];
  lines[n++] = f.daPeriod;
  lines[n++] = f.texts[Idx(kCwSlotDb)];
  lines[n++] = f.dbPeriod;
  lines[n++] = f.texts[Idx(kCwSlotDe)];
  for (int slot : kTailSlots) lines[n++] = f.texts[Idx(slot)];
  return lines;
}

// Reads in exactly the order that CwFileLinesOf writes, so a change to one needs the same change
// in the other. An empty line empties its field, and period text is taken unchecked.
void TakeCwFileLines(const CwFileLines& lines, CwDialogMessages& f) {
  std::size_t n = 0;
  for (int slot : kHeadSlots) f.texts[Idx(slot)] = lines[n++];
  for (std::string& caption : f.captions) caption = lines[n++];
  f.texts[Idx(kCwSlotDa)] = lines[n++];
  f.daPeriod = lines[n++];
  f.texts[Idx(kCwSlotDb)] = lines[n++];
  f.dbPeriod = lines[n++];
  f.texts[Idx(kCwSlotDe)] = lines[n++];
  for (int slot : kTailSlots) f.texts[Idx(slot)] = lines[n++];
}

CwCheckedTexts CwCheckedTextsOf(const CwDialogMessages& f) {
  CwCheckedTexts t;
  // The index is the place in the check, not the slot: t[10] is the call query, which is slot 14.
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = CutCp932(f.texts[Idx(kCheckOrder[i])], kUserCwLineChars);
  return t;
}

// Blanks around the number are allowed but not inside it: " 12 " gives 12, while "1 2", "", "0"
// and "31" fail. On failure period keeps its value.
bool ParseCwPeriod(const std::string& text, int& period) {
  std::size_t a = text.find_first_not_of(' ');
  std::size_t b = text.find_last_not_of(' ');
  if (a == std::string::npos) return false;
  int value = 0;
  for (std::size_t i = a; i <= b; ++i) {
    const char c = text[i];
    // Testing the value before adding a digit keeps a long row of digits from overflowing.
    if (c < '0' || c > '9' || value > 1000) return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > 30) return false;
  period = value;
  return true;
}

CwMessageTable CwMessageTableOf(const CwDialogMessages& f, int daPeriod, int dbPeriod) {
  CwMessageTable t;
  for (std::size_t i = 0; i < t.texts.size(); ++i) {
    const bool userMacro = i == Idx(kCwSlotDa) || i == Idx(kCwSlotDb);
    // At 31 bytes, $a and $b leave at least one zero in the 32-byte binary value that
    // CwMessageTable::Store writes.
    t.texts[i] = CutCp932(f.texts[i], userMacro ? 31 : 255);
  }
  t.daNumMax = daPeriod;
  t.dbNumMax = dbPeriod;
  return t;
}

}  // namespace qbx
