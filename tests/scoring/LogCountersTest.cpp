// The counters of the whole log on a small fixture log.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "scoring/LogCounters.h"

namespace qbx {
namespace {

// 2021-06-01 00:00 UTC is 09:00 local in Tokyo; 2020-12-31 20:00 UTC is already 2021 there.
constexpr std::int64_t kJune2021 = 1622505600;
constexpr std::int64_t kNewYearsEveUtc = 1609444800;

// Records are undeleted, non-dupe and dated June 2021 unless the caller says otherwise. They all
// carry the same call, so no expected count here rests on telling stations apart.
CQsoData Qso(BandCode band, ModeCode mode, int dupe = 0, std::int64_t t = kJune2021) {
  CQsoData q;
  q.SetCall("JA1ABC");
  q.SetBand(band);
  q.SetMode(mode);
  q.SetDupeFlag(dupe);
  q.SetTime(t);
  return q;
}

// 14 MHz: CW, SSB, a CW dupe, RTTY, D-STAR; 7 MHz: FM, AM dupe, C4FM; 50 MHz: FT8.
QsoList FixtureLog() {
  return {Qso(kBand14, kModeCW),   Qso(kBand14, kModeSSB), Qso(kBand14, kModeCW, 1),
          Qso(kBand14, kModeRTTY), Qso(kBand14, kModeDSTAR), Qso(kBand7, kModeFM),
          Qso(kBand7, kModeAM, 1), Qso(kBand7, kModeC4FM),  Qso(kBand50, kModeFT8)};
}

TEST(LogCounters, QsosPerBandAndCountedOnesOnlyInContest250) {
  const QsoList log = FixtureLog();
  struct Case { int contest; std::int64_t counted14, counted7; };
  // The 14-MHz part of the log holds five QSOs, one of them a dupe, so contest 250 counts 5 - 1 =
  // 4; on 7 MHz it is 3 - 1 = 2. For the other contest numbers the second table must come back as
  // zeros.
  for (const Case& c : {Case{250, 4, 2}, Case{0, 0, 0}, Case{1, 0, 0}}) {
    BandCounts all, counted;
    // The -1 exposes a band that is not reset, such as 21 MHz, which has no QSO in the log.
    all.fill(-1);
    counted.fill(-1);
    CountQsosPerBand(log, c.contest, all, counted);
    EXPECT_EQ(all[kBand14], 5) << c.contest;
    EXPECT_EQ(all[kBand7], 3);
    EXPECT_EQ(all[kBand50], 1);
    EXPECT_EQ(all[kBand21], 0);
    EXPECT_EQ(counted[kBand14], c.counted14);
    EXPECT_EQ(counted[kBand7], c.counted7);
    EXPECT_EQ(counted[kBand21], 0);
  }
}

TEST(LogCounters, CwAndPhoneQsosLeaveOutRttyDigitalVoiceAndFt8) {
  BandCounts cw, phone;
  cw.fill(-1);
  CountCwPhoneQsosPerBand(FixtureLog(), cw, phone);
  // Dupes count here: the CW dupe makes this 2, and on 7 MHz the AM dupe joins the FM QSO while
  // C4FM stays out.
  EXPECT_EQ(cw[kBand14], 2);
  EXPECT_EQ(phone[kBand14], 1);
  EXPECT_EQ(cw[kBand7], 0);
  EXPECT_EQ(phone[kBand7], 2);
  EXPECT_EQ(cw[kBand50] + phone[kBand50], 0);
}

TEST(LogCounters, BandsAndModesPresentValidQsosAndTheFirstYear) {
  QsoList log = FixtureLog();
  log.push_back(Qso(kBandNone, 30));  // a bad band and mode: in no flag
  const LogBandModeFlags f = UpdateBandsModesInLog(log);
  int bands = 0, modes = 0;
  for (int x : f.band) bands += x;
  for (int x : f.mode) modes += x;
  EXPECT_EQ(bands, 3);
  EXPECT_EQ(f.band[kBand50], 1);
  EXPECT_EQ(modes, 8);
  EXPECT_EQ(f.mode[kModeC4FM], 1);
  // Ten records less two dupes: the QSO with the bad band still counts as valid, although it sets
  // no flag.
  EXPECT_EQ(CountValidQsos(log), 8);
  EXPECT_EQ(CountValidQsos({}), 0);

  ManualClock clock(kJune2021 + 400LL * 86400);  // mid 2022
  struct Case { std::int64_t firstTime; const char* year; };
  // The year is taken in local time, so 20:00 UTC on New Year's Eve already gives 2021. A first
  // time of -1 gives "0", even though later QSOs have good dates.
  for (const Case& c : {Case{kJune2021, "2021"}, Case{kNewYearsEveUtc, "2021"}, Case{-1, "0"}}) {
    QsoList l = FixtureLog();
    l.push_front(Qso(kBand14, kModeCW, 0, c.firstTime));
    EXPECT_EQ(GetFirstQsoYear(l, clock), c.year) << c.firstTime;
  }
  // An empty log has no first QSO, so the year comes from the clock.
  EXPECT_EQ(GetFirstQsoYear({}, clock), "2022");
}

TEST(LogCounters, BandsInTheLogReportEachQsoWithABadBandAndLeaveItOut) {
  QsoList log = FixtureLog();
  for (int i = 0; i < 3; ++i) log.push_back(Qso(kBandNone, kModeCW));
  ScriptedMessageBox box;
  const BandFlags flags = GetBandsInLog(log, box);
  // One message for each bad QSO, without merging repeats.
  ASSERT_EQ(box.shown().size(), 3u);
  EXPECT_EQ(box.shown()[0].text, J("ファイルから読み込んだログデータの周波数がおかしい！！"));
  BandFlags expected{};
  expected[kBand7] = expected[kBand14] = expected[kBand50] = 1;
  EXPECT_EQ(flags, expected);
}

}  // namespace
}  // namespace qbx
