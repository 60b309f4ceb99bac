/*
 * Collects the official names of one contest from cname.txt. Each line is split into a first word
 * and the rest as name; a numeric word is compared with the contest number, another word with the
 * user contest's file name. Numbered names accumulate, while a user contest's line settles the
 * answer at once. If the file gives nothing, a user contest falls back to its file title.
 */
#include "contest/OfficialContestName.h"

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/TextChecks.h"
#include "platform/AsciiChars.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

constexpr std::size_t kMaxNameLineBytes = 2047;

// Value of an all-digit word; -1 when it does not fit (no contest has such a number).
int WordValue(std::string_view word) {
  long long v = 0;
  for (char c : word) {
    v = v * 10 + (c - '0');
    // Leaving the loop early keeps a very long digit string from overflowing v.
    if (v > 1000000) return -1;
  }
  return static_cast<int>(v);
}

}  // namespace

int LookupOfficialContestName(const std::string& programFolder, int contestNo,
                              std::string_view userContestPath,
                              std::vector<std::string>& candidates) {
  candidates.clear();
  const bool userContest =
      contestNo == kContestUserDefined || contestNo == kContestUserDefinedWithPoints;
  const std::string fileTitle = userContest ? UserContestFileTitle(userContestPath) : "";

  const auto path = FindFileNoCase(programFolder, "cname.txt");
  const auto text = path ? ReadWholeFile(*path) : std::nullopt;
  if (text) {
    const std::string userKey = fileTitle + ".md";
    for (const std::string& whole : SplitLines(*text)) {
      const std::string_view line = std::string_view(whole).substr(0, kMaxNameLineBytes);
      std::size_t i = 0;
      while (i < line.size() && IsSpaceOrTab(line[i])) ++i;
      // The word also ends at a carriage return, so a line holding just a number does not carry
      // the line end into the comparison.
      const std::size_t wordStart = i;
      while (i < line.size() && !IsSpaceOrTab(line[i]) && line[i] != '\r') ++i;
      const std::string_view word = line.substr(wordStart, i - wordStart);
      if (word.empty()) continue;
      while (i < line.size() && IsSpaceOrTab(line[i])) ++i;
      std::string_view name = line.substr(i);
      if (const std::size_t cr = name.find_first_of("\r\n"); cr != std::string_view::npos) {
        name = name.substr(0, cr);
      }
      // Numbers are compared by value, so "007" names contest 7.
      if (IsAllDigits(word) == 1) {
        const int value = WordValue(word);
        if (value != contestNo || value == kContestUserDefined ||
            value == kContestUserDefinedWithPoints || name.empty())
          continue;
        candidates.push_back(CutCp932(name, kMaxOfficialNameBytes));
        // Stops at the 16th name; later lines are not read.
        if (static_cast<int>(candidates.size()) == kMaxOfficialNames) return 1;
      } else if (userContest && !fileTitle.empty() && word == userKey && !name.empty()) {
        candidates.assign(1, CutCp932(name, kMaxOfficialNameBytes));
        return 1;
      }
    }
  }
  // Only numbered lines can have left names here, since a user contest's own line returns
  // directly.
  if (!candidates.empty()) return 1;
  // Reached also when cname.txt is missing, so a user contest with a file title still gets one
  // name.
  if (userContest && !fileTitle.empty()) {
    candidates.assign(1, CutCp932(fileTitle, kMaxOfficialNameBytes));
    return 1;
  }
  return 0;
}

int LookupOfficialContestName(const std::string& programFolder, int contestNo,
                              const IniStore& ini, std::vector<std::string>& candidates) {
  return LookupOfficialContestName(programFolder, contestNo,
                                   ini.GetString("CurrentData", "MultiUSERTEST", ""), candidates);
}

}  // namespace qbx
