// The Hamlog CSV import: one QSO per line of a Hamlog CSV file (fields quoted or plain), the
// contest numbers taken from the fields the options dialog names, each line checked for a
// dupe against the lines before it and for a valid multiplier. The lines go into a new list
// that replaces the log in one step (ReplacingImport.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/QsoList.h"
#include "dupe/DupeSearchRules.h"
#include "logio/ImportFields.h"

namespace qbx {

class IScoring;
class ITxtFileErrorBox;

// The values of the options dialog ("HAMLOG CSVファイル入力"). Every import starts from these
// presets but the frequency check, which is kept under [Hamlog] DataImportFreq.
struct HamlogCsvImportOptions {
  // Received number: 0 the name, 1/2 the first/second word of Remarks1, 3/4 of Remarks2,
  // 5 the first word of the code, 6 none (the report alone).
  int rcvdSource = 1;
  bool rcvdUpper = true;
  // Sent number: 0 the fixed number, 1/2 the first/second word of Remarks1, 3/4 of Remarks2.
  int sentSource = 0;
  bool sentUpper = true;
  std::string fixedSent;  // CP932, at most 30 bytes
  // The frequency of a line goes into the remarks ("7.012MHz ").
  bool frequencyRemark = true;
};

// The options dialog; the Qt form is CDlgHamlogTXTOpen.
class IHamlogTxtOpenDialog {
 public:
  virtual ~IHamlogTxtOpenDialog() = default;
  // Shows the dialog with the options as presets; true on OK (the options then hold its values).
  virtual bool Run(HamlogCsvImportOptions& options) = 0;
};

// The rules every line is checked under: the contest's dupe rule with the view's dupe
// settings, and the contest's multiplier check (null: every exchange is valid).
struct HamlogCsvChecks {
  int contest = 0;
  int dupeMode = 0;
  DupeSettings settings;
  IScoring* scoring = nullptr;
};

// 1 when the text is a frequency with a decimal part ("7.012", "14.0"); 0 for an empty
// text, whole numbers, "3.5", "3.8", "1.8", "1.9" and any text with other characters.
int IsRealFrequencyText(std::string_view text);

// Drops every ideographic space (0x81 0x40) of the text; the new length.
int RemoveFullWidthSpaces(std::string& text);

// The number word of a field: a leading double quote skipped, the first (word 0) or second
// (word 1) run of characters other than white space, its ideographic spaces removed, cut at
// its first double quote or blank, upper-cased when asked.
std::string HamlogNumberWord(std::string_view field, int word, bool upper);

// The log's name after the import: the file's extension (".txt", ".csv", any) replaced by
// ".LG8"; a name without one gets ".LG8" added.
std::string HamlogCsvImportedLogPath(const std::string& path);

// How much of the file is whole: its record lines (a call, a date "y/m/d" and a time "h:m" in
// the first three of at least seven fields, and no fewer fields than the record before) and a
// last line cut short (see import::ScanLines).
import::LineScan ScanHamlogCsv(std::string_view bytes);

// The lines of the file into QSOs appended to out (which starts empty). A line whose date
// or time is out of range is a bad line: its values repaired (month and day 1, hour and
// minute 0, a year the time type cannot hold 2000), the bad-line box asks whether to go on,
// and the QSO is kept either way ("終了" stops after it).
void ParseHamlogCsv(std::string_view bytes, const HamlogCsvImportOptions& options, const HamlogCsvChecks& checks,
                    ITxtFileErrorBox& box, QsoList& out);

}  // namespace qbx
