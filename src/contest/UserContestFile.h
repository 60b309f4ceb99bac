// The file of a user-defined contest: a CP932 `.md` list of multipliers (contest 14: code and
// name; contest 16: code, name and points) with a few directive lines for the dupe rules,
// the score factor and the point values per band. Words are separated by blanks, tabs and
// line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contest/ContestSetupTable.h"

namespace qbx {

class IMessageBox;

// The file's bytes; the path is CP932 (as the settings hold it). A name that differs only in
// case from the file on disk is found. Nothing when the file cannot be read.
std::optional<std::string> ReadUserContestFile(std::string_view path);
// The words of a text as the "%s" scan reads them.
std::vector<std::string> SplitUserContestWords(std::string_view text);

// Contest-14 directives, read as pairs of words over the whole file ("%M", "%D", "%K", "%P",
// "%PC", "%PP", "%P<band>M|MC|MP", "%P<n>G|GC|GP", "%P136K|KC|KP"); values not given stay as
// they were; a file that cannot be read changes nothing.
void ReadUserContestPoints(std::string_view path, int& dupeMode, int& pointTwice,
                           PointValues& otherPoints, PointValues& phonePoints,
                           int& dupeOnlySameday);
void ApplyUserContestPointDirectives(std::string_view text, int& dupeMode, int& pointTwice,
                                     PointValues& otherPoints, PointValues& phonePoints,
                                     int& dupeOnlySameday);
// Contest-16 directives: word triples whose first word begins with "%"; the second word's
// first letter selects K (score factor minus one), M (dupe mode) or D (same-day rule).
void ApplyUserContestSettingDirectives(std::string_view text, int& dupeMode, int& pointTwice,
                                       int& dupeOnlySameday);

// True when the first three groups of three words all have an all-digit third word: the
// file carries points (contest 16).
bool LooksLikeUserContestPointsFile(std::string_view text);
// 1 when every group of three words has an all-digit third word; else tells the operator
// which line is wrong (and about a full-width space used as a separator) and returns 0.
int CheckUserContestPoints(std::string_view text, IMessageBox& box);

// -1 for the name (with extension, any case) of one of the program's own list files, which
// are never offered as user-defined contests; 1 for any other name. CP932.
int IsUserContestFileName(std::string_view name);
// The names of the program's own list files as that check knows them (CP932, upper case).
const std::vector<std::string>& OwnListFileNames();

}  // namespace qbx
