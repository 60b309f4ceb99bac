// The scoring as the log-sheet lines see it, answered by rules the test sets: by default one
// point a QSO and the received number (the exchange after its three-character report) as
// the first multiplier text, no second text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "logio/LogSheet.h"

namespace qbx {

class FakeLogSheetScoring : public ILogSheetScoring {
 public:
  std::function<std::string(const CQsoData&)> first = [](const CQsoData& q) {
    const std::string r = q.GetRcvd();
    return r.size() > 3 ? r.substr(3) : std::string();
  };
  std::function<std::string(const CQsoData&)> second;  // none by default
  std::function<Points(int contest, const CQsoData&)> rule;
  int pointValue = 1;
  std::vector<int> excludedModes;
  std::vector<BandCode> typeBands;

  int SelectMultiplierType(BandCode band) override {
    typeBands.push_back(band);
    return 0;
  }
  int GetQsoMultiplierColumns(const CQsoData& q, int, MultiplierRun& run, int& secondFlag, int& newCount) override {
    secondFlag = 1;
    newCount = 0;
    if (second) {
      const std::string s = second(q);
      if (!s.empty() && !run.second.Holds(s)) {
        run.second.Append(s);
        secondFlag = 0;
      }
    }
    const std::string f = first ? first(q) : std::string();
    if (!f.empty() && !run.first.Holds(f)) {
      run.first.Append(f);
      newCount = 1;
    }
    return newCount > 0 ? 0 : 1;
  }
  int IsExcludedByFreqModeLimit(ModeCode mode, BandCode) override {
    for (int m : excludedModes)
      if (m == mode) return 1;
    return 0;
  }
  int PointValue(BandCode, bool) override { return pointValue; }
  Points ScoreQso(int contest, const LogSheetPointsRow&, const CQsoData& q, const std::string&,
                  const std::string&) override {
    if (rule) return rule(contest, q);
    return {pointValue, {}};
  }
};

}  // namespace qbx
