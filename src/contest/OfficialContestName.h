// Official contest names listed by the operator in cname.txt in the program folder:
// "<number> <name>" lines for built-in contests (several lines may name one contest) and
// "<file>.md <name>" lines for user-defined contests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qbx {

class IniStore;

constexpr int kMaxOfficialNames = 16;
constexpr std::size_t kMaxOfficialNameBytes = 63;

// Fills candidates (CP932, at most 16, each at most 63 bytes, in file order) with the
// official names of the contest and returns 1, or returns 0 with no candidate. Lines for 14
// and 16 (by value) are ignored; for those contests a line whose first word is the user
// contest's file title plus ".md" (case-sensitive) gives its name, and without one the file
// title itself is the single candidate. userContestPath is [CurrentData] MultiUSERTEST.
int LookupOfficialContestName(const std::string& programFolder, int contestNo,
                              std::string_view userContestPath,
                              std::vector<std::string>& candidates);
// The same, reading MultiUSERTEST from the settings.
int LookupOfficialContestName(const std::string& programFolder, int contestNo,
                              const IniStore& ini, std::vector<std::string>& candidates);

}  // namespace qbx
