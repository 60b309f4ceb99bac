// The log walks of the Yamanashi (101) and high-school (42) rules: the call index answers as
// the plain walk from the first QSO, and the rules score a phone QSO with a station already
// worked on the band in another mode 0.
#include <gtest/gtest.h>

#include <random>

#include "DomesticListFixture.h"
#include "dupe/DupeSearchIndex.h"
#include "scoring/ScoringComponent.h"
#include "scoring/evaluators/SameStationOnBand.h"

namespace qbx {
namespace {

CQsoData Qso(const char* call, BandCode band, ModeCode mode) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(mode);
  return q;
}

TEST(SameStationOnBandTest, TheIndexAnswersAsThePlainWalkOnRandomLogs) {
  const char* calls[] = {"JA1ABC", "JA1ABC/1", "JA1ABC/QRP", "JA1ABC/3", "JA1ABD", "KH6/JA1ABC", "JA2XYZ", "JA2XYZ/P"};
  const BandCode bands[] = {kBand7, kBand14, kBand144};
  const ModeCode modes[] = {kModeCW, kModeSSB, kModeFM, kModeFT8};
  std::mt19937 rng(20261214);
  std::uniform_int_distribution<int> pickCall(0, 7), pickBand(0, 2), pickMode(0, 3), pickSize(0, 40);
  for (int round = 0; round < 200; ++round) {
    QsoList log;
    const int size = pickSize(rng);
    for (int i = 0; i < size; ++i) log.push_back(Qso(calls[pickCall(rng)], bands[pickBand(rng)], modes[pickMode(rng)]));
    DupeIndex index;
    index.Rebuild(log);
    for (int q = 0; q < 20; ++q) {
      const char* call = calls[pickCall(rng)];
      const BandCode band = bands[pickBand(rng)];
      const ModeCode mode = modes[pickMode(rng)];
      const int walk = WorkedInOtherModeOnBandWalk(log, call, band, mode);
      ASSERT_EQ(WorkedInOtherModeOnBand(&log, &index, call, band, mode), walk) << round << " " << call;
      ASSERT_EQ(WorkedInOtherModeOnBand(&log, nullptr, call, band, mode), walk);
    }
    // A QSO the index did not follow: it is out of step and the log is walked.
    log.push_back(Qso("JA9NEW", kBand14, kModeCW));
    EXPECT_EQ(WorkedInOtherModeOnBand(&log, &index, "JA9NEW", kBand14, kModeSSB), 1);
  }
  EXPECT_EQ(WorkedInOtherModeOnBand(nullptr, nullptr, "JA1ABC", kBand14, kModeSSB), 0);
}

class SameStationScoringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteDomesticLists(host);
    host.log = &log;
    host.callIndex = &index;
  }
  // The QSO's points as scored at logging (the log holds the earlier QSOs only).
  std::int64_t Score(int contest, ModeCode mode, BandCode band, const char* rcvd, const char* call) {
    host.contestNo = contest;
    scoring.ClearBandScores();
    scoring.ScoreLoggedQso(mode, band, rcvd, call, "");
    return scoring.Totals().pointsPhone[band] + scoring.Totals().pointsOther[band];
  }
  void Log(const char* call, BandCode band, ModeCode mode) {
    log.push_back(Qso(call, band, mode));
    index.OnAppended(std::prev(log.end()));
  }

  QsoList log;
  DupeIndex index;
  FakeScoringHost host;
  ScoringComponent scoring{host, host.ini};
};

TEST_F(SameStationScoringTest, APhoneQsoWithAStationWorkedOnTheBandInAnotherModeScoresNothing) {
  index.Rebuild(log);
  Log("JA1ABC", kBand144, kModeCW);
  Log("JA1XYZ", kBand144, kModeSSB);
  struct Case { int contest; ModeCode mode; BandCode band; const char* rcvd; const char* call; std::int64_t points; };
  const Case cases[] = {
      {101, kModeSSB, kBand144, "591901", "JA1ABC/1", 0},  // CW before on the band
      {101, kModeFM, kBand144, "591901", "JA1XYZ", 0},     // another phone mode
      {101, kModeSSB, kBand144, "591901", "JA1XYZ", 3},    // the same mode goes on
      {101, kModeCW, kBand144, "59919", "JA1ABC", 2},
      {101, kModeCW, kBand144, "5991901", "JA1XYZ", 4},    // CW keeps its points
      {101, kModeSSB, kBand430, "591901", "JA1ABC", 3},    // another band
      {191, kModeSSB, kBand144, "591901", "JA1ABC", 3},    // no walk in 191
      {191, kModeSSB, kBand144, "5919", "JA1ABC", 1},
      {42, kModeSSB, kBand144, "5910C", "JA1ABC", 0},
      {42, kModeCW, kBand144, "59910C", "JA1XYZ", 1},
      {42, kModeSSB, kBand144, "5910C", "JA1XYZ", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Score(c.contest, c.mode, c.band, c.rcvd, c.call), c.points) << c.contest << " " << c.call << " " << c.mode;

  // Out of step (an edit): the same answers from the plain walk.
  index.Invalidate();
  for (const Case& c : cases)
    EXPECT_EQ(Score(c.contest, c.mode, c.band, c.rcvd, c.call), c.points) << c.contest << " " << c.call;
}

}  // namespace
}  // namespace qbx
