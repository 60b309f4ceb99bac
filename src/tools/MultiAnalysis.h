// The two multiplier analysis windows: the multipliers of the running contest obtained per
// band (with the contest's list file where it has one), and the new multipliers per local hour
// and band, counted over the log sheet's text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "tools/AnalysisGrid.h"
#include "tools/AnalysisHourTable.h"
#include "tools/AnalysisHourWindows.h"

namespace qbx {

// The multiplier set of a contest: the column labels and how a received exchange (report
// removed) finds its column.
struct ObtainedMultiSet {
  enum class Rule { kNone, kJaNumbers, kNumbers, kListFile };
  Rule rule = Rule::kNone;
  int maxNumber = 0;          // kNumbers: 1..maxNumber
  std::string listFile;       // kListFile: "kcwa.md", "kcj.md" or "kcj21.md"
  bool triples = false;       // the list's records are three words (else two)
  std::vector<std::string> labels;
};

// The contest's set without its list read (labels empty for kListFile).
ObtainedMultiSet ObtainedMultiRule(int contest);
// The full set: readList gives a list file's text (nullopt when it cannot be read, reported by
// the reader), read once.
ObtainedMultiSet LoadObtainedMultiSet(int contest,
                                      const std::function<std::optional<std::string>(std::string_view)>& readList);
// The column of an exchange in the set, -1 for none.
int ObtainedMultiColumn(const ObtainedMultiSet& set, const std::string& exchange);

inline constexpr std::size_t kObtainedMultiColumns = 256;

struct ObtainedMultiTable {
  std::size_t columns = 0;  // N
  std::vector<std::vector<std::uint8_t>> marks = std::vector<std::vector<std::uint8_t>>(kBandCount);
};
ObtainedMultiTable CountObtainedMultipliers(const AnalysisCountInput& in, const ObtainedMultiSet& set,
                                            int modeFilter = kAnalysisAnyCode);
std::string ObtainedMultiTitle();
AnalysisGrid ObtainedMultiGrid(const ObtainedMultiTable& t, const ObtainedMultiSet& set, bool show18);

// The new multipliers in one QSO line of the log sheet (the line end counted in its length).
int CountMultiplierWords(std::string_view line);

// The log sheet's text (a heading line, then one line per QSO in log order) against the log:
// per band and hour, new multipliers. A QSO without its line counts none.
AnalysisHourTable CountNewMultipliers(const QsoList& log, std::string_view sheetText,
                                      int modeFilter = kAnalysisAnyCode);
std::string NewMultiTitle();
AnalysisGrid NewMultiGrid(const AnalysisHourTable& t, bool show18);

}  // namespace qbx
