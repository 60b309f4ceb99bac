// The log check of band changes within ten minutes per transmitter: the marks and remarks,
// the passes kept apart, the stop at a QSO without a transmitter marker, and the command's
// messages and refresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "logio/FileCommandGate.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "tools/TenMinuteRuleCheck.h"

namespace qbx {
namespace {

constexpr std::int64_t kTen = 1773655200;  // 2026-03-16 10:00:00 UTC

struct Qso {
  BandCode band;
  int minute;            // after 10:00
  const char* remarks;   // UTF-8
};

QsoList MakeLog(const std::vector<Qso>& qsos) {
  QsoList log;
  for (const Qso& q : qsos) {
    CQsoData d;
    d.SetCall("JA1ABC");
    d.SetBand(q.band);
    d.SetTime(kTen + 60 * q.minute);
    d.SetRemarks(J(q.remarks));
    log.push_back(d);
  }
  return log;
}

std::vector<int> Marks(const QsoList& log) {
  std::vector<int> marks;
  for (const CQsoData& q : log) marks.push_back(q.GetDupeFlag());
  return marks;
}

const std::string kViolation = J(" 10分ルール違反");

TEST(TenMinuteRuleCheck, MarksABandChangeWithinTenMinutesOfEachTransmitterOnly) {
  QsoList log = MakeLog({{kBand7, 0, "TX:0"},
                         {kBand21, 1, "TX:1"},  // the other transmitter: no reference of TX:0
                         {kBand7, 5, "TX:0"},
                         {kBand14, 9, "TX:0"},  // 9 minutes after the 7-MHz reference
                         {kBand28, 20, "TX:1"},
                         {kBand7, 12, "TX:0"},  // 3 minutes after the 14-MHz QSO became the reference
                         {kBand7, 25, "TX:0"}});
  const TenMinuteCheckResult r = MarkTenMinuteViolations(log);
  EXPECT_TRUE(r.changed);
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(Marks(log), (std::vector<int>{0, 0, 0, 1, 0, 1, 0}));
  auto it = std::next(log.begin(), 3);
  EXPECT_EQ(std::string(it->GetRemarks()), "TX:0" + kViolation);

  // A second run marks the same QSOs and appends nothing.
  MarkTenMinuteViolations(log);
  EXPECT_EQ(std::string(it->GetRemarks()), "TX:0" + kViolation);
}

// Damaged times at the ends of the 64-bit range: a later one is ten minutes and more after
// the reference, an earlier one within them (as any earlier time).
TEST(TenMinuteRuleCheck, TimesAtTheEndsOfTheRange) {
  QsoList log = MakeLog({{kBand7, 0, "TX:0"}, {kBand14, 0, "TX:0"}, {kBand21, 0, "TX:0"}, {kBand28, 0, "TX:0"}});
  auto it = log.begin();
  (it++)->SetTime(INT64_MIN);
  ++it;                           // 10:00, 18 quintillion seconds after the reference: no mark
  (it++)->SetTime(INT64_MIN);     // before the 10:00 reference: marked
  it->SetTime(INT64_MAX);         // after INT64_MIN, the reference now: no mark
  MarkTenMinuteViolations(log);
  EXPECT_EQ(Marks(log), (std::vector<int>{0, 0, 1, 0}));
}

TEST(TenMinuteRuleCheck, RemarksAreCutWholeToFortyNineBytes) {
  // 40 ASCII bytes: the appended text ends in the middle of "違" at byte 49.
  const std::string long40 = "TX:0 " + std::string(35, 'x');
  QsoList log = MakeLog({{kBand7, 0, "TX:0"}, {kBand14, 1, ""}});
  std::next(log.begin())->SetRemarks(long40);
  MarkTenMinuteViolations(log);
  const std::string remarks = std::next(log.begin())->GetRemarks();
  EXPECT_LE(remarks.size(), 49u);
  EXPECT_EQ(remarks, CutCp932(long40 + kViolation, 49));
  EXPECT_EQ(CutCp932(remarks, 49), remarks);
}

TEST(TenMinuteRuleCheck, ReferenceMovesAfterTenMinutesAndEarlierTimesCount) {
  struct Case { std::vector<Qso> qsos; std::vector<int> marks; };
  const Case cases[] = {
      // exactly 600 s: a new period on the new band
      {{{kBand7, 0, "TX:0"}, {kBand14, 10, "TX:0"}, {kBand21, 15, "TX:0"}}, {0, 0, 1}},
      // a QSO earlier than the reference: same band nothing, another band a violation
      {{{kBand7, 30, "TX:0"}, {kBand7, 20, "TX:0"}, {kBand14, 25, "TX:0"}}, {0, 0, 1}},
      // a remark that already carries the violation is marked again
      {{{kBand7, 0, "TX:1"}, {kBand14, 2, "TX:1 10分ルール違反"}}, {0, 1}},
  };
  for (const auto& c : cases) {
    QsoList log = MakeLog(c.qsos);
    MarkTenMinuteViolations(log);
    EXPECT_EQ(Marks(log), c.marks);
  }
  QsoList log = MakeLog({{kBand7, 0, "TX:1"}, {kBand14, 2, "TX:1 10分ルール違反"}});
  MarkTenMinuteViolations(log);
  EXPECT_EQ(std::string(log.back().GetRemarks()), J("TX:1 10分ルール違反"));
}

struct CommandFixture : ::testing::Test {
  ScriptedMessageBox box;
  FileCommandGate gate;
  QsoList log;
  int edited = 0, reruns = 0, lastRow = 0;
  bool gateHeld = false;
  TenMinuteCheckLinks Links() {
    return {[this]() -> QsoList& { return log; }, &gate,
            [this] { ++edited; gateHeld = gate.Running(); }, [this] { ++reruns; }, [this] { ++lastRow; }};
  }
};

TEST_F(CommandFixture, AChangeIsReportedOnceAndTheViewRefreshed) {
  log = MakeLog({{kBand7, 0, "TX:0"}, {kBand14, 1, "TX:0"}, {kBand21, 2, "TX:0"}});
  CheckTenMinuteRule(box, Links());
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("10分ルール違反のデータが変更されました\r\n備考を確認してください"));
  EXPECT_TRUE(box.shown()[0].flags & MB_ICONEXCLAMATION);
  EXPECT_EQ(edited, 1);
  EXPECT_TRUE(gateHeld);
  EXPECT_FALSE(gate.Running());
  EXPECT_EQ(reruns, 1);
  EXPECT_EQ(lastRow, 1);

  // A clean log: no message, no refresh.
  box.Clear();
  log = MakeLog({{kBand7, 0, "TX:0"}, {kBand14, 10, "TX:1"}});
  CheckTenMinuteRule(box, Links());
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(reruns, 1);
}

TEST_F(CommandFixture, AQsoWithoutATransmitterMarkerStopsTheCheckAndKeepsTheMarks) {
  log = MakeLog({{kBand7, 0, "TX:0"}, {kBand14, 1, "TX:0"}, {kBand21, 2, "QRP"}, {kBand28, 3, "TX:0"}});
  CheckTenMinuteRule(box, Links());
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("2波種目のリグを示すTX:0またはTX:1が無いデータがあったので処理を中断しました"));
  EXPECT_EQ(Marks(log), (std::vector<int>{0, 1, 0, 0}));
  EXPECT_EQ(edited, 1);  // the marks made reach the modified mark
  EXPECT_EQ(reruns, 0);
  EXPECT_EQ(lastRow, 0);
}

}  // namespace
}  // namespace qbx
