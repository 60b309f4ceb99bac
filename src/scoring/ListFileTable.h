// The multiplier list files the contest rules read: for each file its form, how its codes are
// compared, and what a missing file gives (the label report that drops the contest, a fixed
// text that keeps it, or nothing). A file read by two rules with their own labels has a row
// per rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/MissingListMessage.h"
#include "scoring/MultiListFiles.h"

namespace qbx {

enum class ListFileForm : unsigned char {
  kPairs,              // "%s%s" code, name
  kTriples,            // "%s%s%d" code, name, points
  kWords,              // "%s"
  kLines,              // code = first word of a line, name = the rest
  kKeyNumber,          // "%s%d" special stations, one per line (ReadMdKeyNumber)
  kNumbered,           // "%s" by position (pref.md, a kept list)
  kPairsWithStations,  // "%s%s" with '$' special-station lines
  kUserPoints,         // the user-defined contest file with points ('$', '&', '%' lines)
};

enum class ListFileCompare : unsigned char {
  kWildcard,       // CompareMultiKey
  kWildcardMask,   // CompareMultiKey, then ApplyWildcardMask on the key
  kExact,          // byte equality
  kPosition,       // by number (pref.md)
  kPrefixPattern,  // MatchPrefixPattern
  kUserPattern,    // MatchUserPattern
};

enum class ListFileReport : unsigned char { kLabel, kFixed, kSilent };

struct ListFileRow {
  const char* file;    // UTF-8; "NNjccg.md": two digits then jccg.md; "<user>", "<user-points>"
  const char* reader;  // the rule with a label of its own, or nullptr for every reader
  ListFileForm form;
  ListFileCompare compare;
  ListFileReport report;
  const char* text;    // UTF-8: the label, or the whole fixed text ("%s": the path)
};

const std::vector<ListFileRow>& ListFileRows();

// The row of a file name (compared without case; two digits followed by "jccg.md" is the
// NNjccg.md row). With a reader, that reader's own row where the file has one; else the row
// for every reader, else the file's first row. nullptr for a file not in the table.
const ListFileRow* FindListFile(std::string_view fileName, std::string_view reader = {});

// What a missing file of the row gives (texts CP932).
MissingListReport ReportOf(const ListFileRow& row);
// The standard lookup of the row; nullopt for the forms read their own way (special
// stations, by position, the user file with points).
std::optional<ListLookup> LookupOf(const ListFileRow& row);

// The standard lookup of a file as its row says: 1 found, 0 not listed, -1 missing
// (reported as the row says). A file outside the table is read as "%s%s" with wildcards and
// is silent when missing.
int LookupListFile(MultiListFiles& files, std::string_view fileName, std::string& key, std::string& name,
                   int& points, std::string_view reader = {});

}  // namespace qbx
