// The index of band plans linked to contests, bmf.txt in the program folder: one line per
// linked contest, the contest number as three digits, a tab and the plan's full path (CP932),
// in the order the contests were linked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qbx {

inline constexpr const char* kBandPlanIndexName = "bmf.txt";

// One line of the index: the number as written (e.g. "005") and the path (CP932) after the
// tabs or blanks that separate them, without trailing blanks. Nothing for an empty line, a
// line whose number is not all digits, or one without a path.
struct BandPlanLink {
  std::string numberText;
  int number = 0;
  std::string path;
};
std::optional<BandPlanLink> ParseBandPlanLink(std::string_view line);

// CEntryView::FindContestBandPlan: the path (as on disk) of the first line for the contest in
// the folder's index; empty when the index cannot be read or has no line for it.
std::string FindContestBandPlan(const std::string& folder, int contest);

// LinkBandmapFileToContest: links the plan (a path as on disk) to the contest. A new index
// gets one line "%03d\t<path>"; a line for the contest has its path replaced, every other line
// kept; else a line is added at the end. The index is replaced in one step, so a failure
// leaves it as it was: then false with the system's reason in `error` (EILSEQ for a path
// that CP932 text cannot hold).
bool LinkBandPlanToContest(const std::string& folder, int contest, const std::string& planPath, int& error);

}  // namespace qbx
