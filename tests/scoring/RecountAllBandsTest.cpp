// The recount of every band: each band recounted then captioned in band order, the QSO counts
// per band, the windows repainted once, and totals that equal a recount of each band alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeScoringHost.h"
#include "scoring/RecountAllBands.h"
#include "scoring/ScoringComponent.h"
#include "ports/IMultiWindows.h"

namespace qbx {
namespace {

class LogHost : public FakeScoringHost {
 public:
  QsoList* LogRecords() override { return &log; }
  QsoList log;
};

// The multiplier windows as the program wires them: the caption comes from the scoring
// component; every step is recorded.
class RecordingMultiWindows : public IMultiWindows {
 public:
  // Without a scoring component a caption is only recorded, which suits the test whose scoring is
  // itself a recorder. The list is held by reference and must outlive this object.
  explicit RecordingMultiWindows(std::vector<std::string>& steps, ScoringComponent* scoring = nullptr)
      : steps_(steps), scoring_(scoring) {}
  void MultiCaptionDispatch(BandCode band) override {
    steps_.push_back("caption " + std::to_string(band));
    // The single-band side of the comparison makes this call too, so both sides go through recount
    // and caption before their multiplier counts are read.
    if (scoring_) scoring_->MultiCaptionDispatch(band);
  }
  void RefreshAllWindows() override { steps_.push_back("refresh"); }
  void OnViewPoints(bool) override {}
  int IsOtherBandWindowOpen() override { return 0; }
  void ShowExchangeInJccWindow(const std::string&) override {}

 private:
  std::vector<std::string>& steps_;
  ScoringComponent* scoring_;
};

class RecordingScoring : public IScoring {
 public:
  // Takes the same list as the windows; with two lists, the alternation of recount and caption
  // could not be seen.
  explicit RecordingScoring(std::vector<std::string>& steps) : steps_(steps) {}
  ExchangeCheck CheckExchangeDispatch(BandCode, ModeCode, const std::string&, const std::string&,
                                      const std::string&, std::int64_t) override {
    return {};
  }
  ScoreResult ScoreLoggedQso(ModeCode, BandCode, const std::string&, const std::string&,
                             const std::string&) override {
    return {};
  }
  std::string ScoreQsoByContinent(const std::string&, BandCode) override { return {}; }
  void RegisterQsoMulti(ModeCode, BandCode, const std::string&, const std::string&, const std::string&,
                        std::int64_t) override {}
  void RecalcBandPoints(BandCode band) override { steps_.push_back("recount " + std::to_string(band)); }
  void MarkBandsWorkedForExchange(const std::string&, ModeCode) override {}
  void RegisterNewMultipliers() override {}
  int CheckMultiAustralianShires(ModeCode, const std::string&, BandCode) override { return 0; }
  void ClearBandScores() override {}
  void SetPointValues(const PointTables&, int) override {}

 private:
  std::vector<std::string>& steps_;
};

CQsoData Qso(const std::string& call, BandCode band, ModeCode mode, const std::string& rcvd, int mark = 0) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(mode);
  q.SetRcvd(rcvd);
  q.SetSent("59910M");
  q.SetDupeFlag(mark);
  return q;
}

// Two QSOs carry dupe mark 1, one on 7 MHz and one on 21 MHz, so these bands give different counts
// depending on whether marked QSOs are counted.
QsoList ThreeBandLog() {
  return {Qso("JA1AAA", kBand7, kModeCW, "59910M"),   Qso("JA1BBB", kBand7, kModeSSB, "5911M"),
          Qso("JA1CCC", kBand7, kModeCW, "59910M", 1), Qso("JA2AAA", kBand14, kModeCW, "59920M"),
          Qso("JA3AAA", kBand21, kModeSSB, "5925M"),  Qso("JA3BBB", kBand21, kModeCW, "59925M", 1)};
}

TEST(RecountAllBands, RecountsAndCaptionsEveryBandInTurnThenCountsAndRepaints) {
  for (int contest : {1, 250}) {
    std::vector<std::string> steps;
    RecordingScoring scoring(steps);
    RecordingMultiWindows windows(steps);
    BandCounts counts;
    // Starts from a value no band should end with: a band without QSOs must be set to 0, not left
    // as it was.
    counts.fill(99);
    RecountAllBands(scoring, windows, ThreeBandLog(), contest, counts);
    std::vector<std::string> expected;
    for (int b = 0; b < kBandCount; ++b) {
      expected.push_back("recount " + std::to_string(b));
      expected.push_back("caption " + std::to_string(b));
    }
    expected.push_back("refresh");
    EXPECT_EQ(steps, expected) << contest;
    BandCounts want{};
    want[kBand7] = contest == 250 ? 2 : 3;  // the welcome party counts QSOs without the zero-point mark
    want[kBand14] = 1;
    want[kBand21] = contest == 250 ? 1 : 2;
    EXPECT_EQ(counts, want) << contest;
  }
}

TEST(RecountAllBands, WithTheCallersRecountEveryBandEqualsItsOwnRecount) {
  LogHost host;
  host.contestNo = 1;
  host.band = kBand14;
  host.mode = kModeCW;
  host.log = ThreeBandLog();
  ScoringComponent scoring(host, host.ini);
  std::vector<std::string> steps;
  RecordingMultiWindows windows(steps, &scoring);
  BandCounts counts;
  RecountAllBands(scoring, windows, host.log, host.contestNo, counts);
  // The call names no band, so the check below also makes sure that the walk has left the host on
  // 14 MHz.
  scoring.RestoreCurrentBandAfterWalk();  // the caller's recount of its band
  EXPECT_EQ(host.band, kBand14);

  for (BandCode b = 0; b < kBandCount; ++b) {
    // A new host and component for each band keep totals and worked state of other bands out of
    // the expected values.
    LogHost alone;
    alone.contestNo = 1;
    alone.band = b;
    alone.mode = kModeCW;
    alone.log = host.log;
    ScoringComponent single(alone, alone.ini);
    single.RecalcBandPoints(b);
    single.MultiCaptionDispatch(b);
    EXPECT_EQ(scoring.Totals().pointsOther[b], single.Totals().pointsOther[b]) << b;
    EXPECT_EQ(scoring.Totals().pointsPhone[b], single.Totals().pointsPhone[b]) << b;
    EXPECT_EQ(scoring.Totals().multiCount[b], single.Totals().multiCount[b]) << b;
  }
  // Three QSOs were made on 7 MHz and one has the dupe mark; the other two, one CW and one SSB,
  // bring the 2 points, summed over both point arrays.
  EXPECT_EQ(scoring.Totals().pointsOther[kBand7] + scoring.Totals().pointsPhone[kBand7], 2);
  // Keeps the comparisons above from passing merely because both sides counted nothing.
  EXPECT_GT(scoring.Totals().multiCount[kBand7], 0);
  // The worked state is the current band's again, not band 22's or 7 MHz's.
  const auto workedAfter = [&host](BandCode band) {
    LogHost other;
    other.contestNo = 1;
    other.log = host.log;
    ScoringComponent fresh(other, other.ini);
    fresh.RecalcBandPoints(band);
    return fresh.Worked().flags.numberWorked;
  };
  EXPECT_EQ(scoring.Worked().flags.numberWorked, workedAfter(kBand14));
  // Shows that the two bands leave different worked flags, without which the equality for 14 MHz
  // would prove nothing.
  EXPECT_NE(scoring.Worked().flags.numberWorked, workedAfter(kBand7));
}

}  // namespace
}  // namespace qbx
