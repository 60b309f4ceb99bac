#include "tools/QtcLog.h"

#include <gtest/gtest.h>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "tools/QtcTestLog.h"

namespace qbx {
namespace {

using test::QtcQso;
using test::UtcAt;

const std::string kMarker = "[QTC3/10 DL1ABC 2024-08-10 1234 14025]";

TEST(QtcLog, CollectionSkipsMarkedZeroPointAndPartner) {
  QsoList log;
  log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 9, 0)));  // the partner's own, oldest
  test::AddQtcQsos(log, 3);
  log.push_back(QtcQso("K9ZZZ", UtcAt(2024, 8, 10, 11, 0), "599555", kMarker));
  CQsoData zero = QtcQso("K8ZZZ", UtcAt(2024, 8, 10, 11, 1));
  zero.SetDupeFlag(1);
  log.push_back(zero);
  log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 12, 0), "59", "[QTC_only]"));
  const QtcLineTable t = CollectQtcLines(log, "DL1ABC", ' ');
  ASSERT_EQ(t.count, 3);
  EXPECT_EQ(t.rows[0].text, "1000 K0ABC 100");
  EXPECT_EQ(t.rows[0].index, 1);
  EXPECT_EQ(t.rows[2].text, "1002 K2ABC 102");
  EXPECT_EQ(CollectQtcLines(log, "DL1ABC", '-').rows[1].text, "1001-K1ABC-101");
  EXPECT_EQ(CollectQtcLines({}, "", ' ').count, 0);
}

TEST(QtcLog, CollectionStopsAtTen) {
  QsoList log;
  test::AddQtcQsos(log, 14);
  const QtcLineTable t = CollectQtcLines(log, "DL1ABC", ' ');
  EXPECT_EQ(t.count, 10);
  EXPECT_EQ(t.rows.back().text, "1009 K9ABC 109");
}

TEST(QtcLog, PhoneReportIsTwoCharacters) {
  QsoList log{QtcQso("G4ABC", UtcAt(2024, 8, 10, 10, 5), "59012", "", kBand14, kModeSSB)};
  EXPECT_EQ(CollectQtcLines(log, "DL1ABC", ' ').rows[0].text, "1005 G4ABC 012");
}

TEST(QtcLog, CountsAndSerial) {
  QsoList log;
  test::AddQtcQsos(log, 2);
  // The call twice in one marker counts the QSO once; a QTC-only entry is never a QTC.
  log.push_back(QtcQso("K5ABC", UtcAt(2024, 8, 10, 11, 0), "599", "[QTC12/10 DL1ABC 2024 DL1ABC]"));
  log.push_back(QtcQso("K6ABC", UtcAt(2024, 8, 10, 11, 1), "599", "[QTC3/10 DL1ABC 2024-08-10 1234 14025]"));
  log.push_back(QtcQso("K7ABC", UtcAt(2024, 8, 10, 11, 2), "599", "[QTC4/10 OH2XYZ 2024-08-10 1234 14025]"));
  log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 12, 0), "599", "[QTC_only]"));
  log.push_back(QtcQso("OH2XYZ", UtcAt(2024, 8, 10, 12, 1), "599", "[QTC_only]"));
  EXPECT_EQ(CountQtcSentTo(log, "DL1ABC"), 2);
  EXPECT_EQ(CountQtcSentTo(log, "OH2XYZ"), 1);
  EXPECT_EQ(CountQtcSentTo(log, "DL1"), 2);  // a part of a longer call counts
  EXPECT_EQ(CountQtcSentTo(log, ""), 0);
  EXPECT_EQ(CountMarkedQsos(log), 3);
  EXPECT_EQ(NextQtcSerial(log), 13);
  EXPECT_EQ(NextQtcSerial({}), 1);
  EXPECT_EQ(NextQtcSerial({QtcQso("K1", 1, "599", "[QTCx/10 DL1ABC]")}), 1);
}

TEST(QtcLog, FindsTheQsoOfARowAgain) {
  QsoList log;
  test::AddQtcQsos(log, 3);
  const QtcLineTable t = CollectQtcLines(log, "DL1ABC", ' ');
  // A QSO logged in between moves nothing: the row still finds its QSO.
  log.push_front(QtcQso("G0NEW", UtcAt(2024, 8, 10, 9, 0)));
  const auto found = FindQtcQso(log, t.rows[1].qso);
  ASSERT_TRUE(found.has_value());
  EXPECT_STREQ((*found)->GetCall(), "K1ABC");
  log.erase(*found);
  EXPECT_FALSE(FindQtcQso(log, t.rows[1].qso).has_value());
}

TEST(QtcLog, AvailabilityNotes) {
  const struct {
    int contest;
    std::int64_t available, sent, received;
    const char* note;
  } cases[] = {
      {kContestWaeDx, 0, 0, 0, " QTC不可能"},
      {kContestWaeDx, 8, 4, 0, " 6 QTC可能(4 QTC済)"},
      {kContestWaeDx, 3, 0, 0, " 3 QTC可能"},
      {kContestWaeDx, 5, 10, 0, " QTC不可能(10 QTC済)"},
      {kContestWaeDx, 0, 2, 0, " QTC不可能(2 QTC済)"},
      {kContestWaeDx, 5, 2, 7, " 5 QTC可能(2 QTC済)"},  // received lines count only in 164
      {kContestWaeDxRtty, 10, 2, 3, " 5 QTC可能(2TX*3RX QTC済)"},
      {kContestWaeDxRtty, 10, 0, 0, " 10 QTC可能"},
      {kContestWaeDxRtty, 10, 6, 4, " QTC不可能(10 QTC済)"},
      {kContestAllJa, 10, 0, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Cp932ToUtf8(QtcAvailabilityNote(c.contest, c.available, c.sent, c.received)), c.note) << c.note;
}

}  // namespace
}  // namespace qbx
