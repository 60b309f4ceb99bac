/*
 * Checks how sent and received QTCs are recorded, counted, backed up and put into the Cabrillo
 * text, without a send window. QtcRig joins a QtcTraffic to a log in memory, a settable clock, a
 * scripted message box and a temporary folder for wae.qtc. Most tests log QSOs, collect the lines,
 * copy the table and record rows from that copy, then compare the file with the markers in the
 * log's remarks. Collecting has to come before the table is read.
 */
#include "tools/QtcTraffic.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/ContestIds.h"
#include "app/QtcFilePath.h"
#include "fakes/FakeCabrilloScoring.h"
#include "fakes/MemoryLogDocument.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTestLog.h"

namespace qbx {
namespace {

using test::QtcQso;
using test::UtcAt;

struct QtcRig {
  TempFolder dir;
  MemoryLogDocument doc;
  ManualClock clock{UtcAt(2024, 8, 10, 12, 34) + 58};
  ScriptedMessageBox box;
  // Read through a lambda on each call, so a test can change the contest halfway and see the same
  // log counted by other rules.
  int contest = kContestWaeDx;
  bool fsMode = false;
  std::vector<std::int64_t> rowsShown;
  QtcTraffic traffic{Links()};

  QtcLinks Links() {
    QtcLinks l;
    l.doc = &doc;
    l.clock = &clock;
    l.box = &box;
    l.contest = [this] { return contest; };
    l.show18 = [] { return false; };
    l.qtcFilePath = [this] { return QtcFilePath(dir.File("wae.lg8"), dir.path()); };
    l.programFolder = dir.path();
    l.backupEveryLine = [this] { return fsMode; };
    l.remarksChanged = [this](std::int64_t index, QsoPos) { rowsShown.push_back(index); };
    return l;
  }
  std::string File() const { return ReadWholeFile(dir.File("wae.qtc")).value_or(""); }
  // n QSOs to report, then the partner's QSO last.
  void Log(int n, const std::string& partner = "DL1ABC") {
    test::AddQtcQsos(doc.log, n);
    // The partner stands last and is not among the lines collected: Log(3) gives 3 rows from 4
    // QSOs. Its remarks supply the frequency, 14.0253MHz becoming 14025 in the recorded line.
    doc.log.push_back(QtcQso(partner, UtcAt(2024, 8, 10, 12, 30), "599", "14.0253MHz"));
  }
};

TEST(QtcTraffic, RecordedLineIsWrittenThenMarked) {
  QtcRig r;
  r.Log(3);
  r.traffic.CollectQtcLines(' ');
  const QtcLineTable table = r.traffic.Table();
  ASSERT_EQ(table.count, 3);
  // Group size 10 and serial 12 are used as passed, whatever the table's row count. The file pads
  // the serial to 012, the marker does not.
  EXPECT_EQ(r.traffic.RecordSentQtc(table.rows[0], 0, 10, 12, false), QtcRecordResult::kRecorded);
  EXPECT_EQ(r.File(),
            "QTC: 14025 CW 2024-08-10 1234 DL1ABC        012/10     My_CallSign__ 1000 K0ABC          100 58\r\n");
  EXPECT_STREQ(r.doc.log.front().GetRemarks(), "[QTC12/10 DL1ABC 2024-08-10 1234 14025]");
  EXPECT_EQ(r.rowsShown, std::vector<std::int64_t>{0});
  EXPECT_EQ(r.doc.backups, 1);
  EXPECT_TRUE(r.doc.modified);

  // The same line again (a step back): still one marker, a second line in the file.
  r.clock.SetUtc(UtcAt(2024, 8, 10, 12, 40));
  // Recording a marked row again replaces its marker with one of the new minute, so the partner's
  // count stays 1 and the next serial 13.
  EXPECT_EQ(r.traffic.RecordSentQtc(table.rows[0], 0, 10, 12, true), QtcRecordResult::kRecorded);
  EXPECT_STREQ(r.doc.log.front().GetRemarks(), "[QTC12/10 DL1ABC 2024-08-10 1240 14025]");
  EXPECT_EQ(CountReceivedQtcLinesIn(r.File()), 0);
  const std::string file = r.File();
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);
  EXPECT_EQ(r.doc.backups, 1);  // noBackupWorker
  EXPECT_EQ(r.traffic.CountQtcSentTo("DL1ABC"), 1);
  EXPECT_EQ(r.traffic.NextQtcSerial(), 13);
}

TEST(QtcTraffic, DeletedQsoIsRefusedAndNothingWritten) {
  QtcRig r;
  r.Log(3);
  r.traffic.CollectQtcLines(' ');
  const QtcLineTable table = r.traffic.Table();
  r.doc.log.erase(std::next(r.doc.log.begin(), 2));  // the QSO of line 3
  // The QSO is looked up before the file is touched, so a refusal leaves neither a line nor a
  // marker.
  EXPECT_EQ(r.traffic.RecordSentQtc(table.rows[2], 2, 3, 1, false), QtcRecordResult::kQsoGone);
  EXPECT_EQ(r.box.shown().size(), 1u);
  EXPECT_FALSE(FileExists(r.dir.File("wae.qtc")));
  EXPECT_EQ(r.traffic.CountQtcs(), 0);
  // The others still go.
  EXPECT_EQ(r.traffic.RecordSentQtc(table.rows[1], 1, 3, 1, false), QtcRecordResult::kRecorded);
  EXPECT_STREQ(std::next(r.doc.log.begin())->GetCall(), "K1ABC");
  EXPECT_EQ(r.traffic.CountQtcs(), 1);
}

TEST(QtcTraffic, UnwritableFileShowsTheFailureAndMarksNothing) {
  QtcRig r;
  r.Log(2);
  r.dir.Write("wae.qtc", "old line\r\n");
  ::chmod(r.dir.File("wae.qtc").c_str(), 0444);
  r.traffic.CollectQtcLines(' ');
  // Writing comes before marking and backup, so after a failure the QSO does not count as sent.
  EXPECT_EQ(r.traffic.RecordSentQtc(r.traffic.Table().rows[0], 0, 2, 1, false), QtcRecordResult::kWriteFailed);
  ASSERT_EQ(r.box.shown().size(), 1u);
  EXPECT_NE(Cp932ToUtf8(r.box.shown()[0].text).find("wae.qtc"), std::string::npos);
  EXPECT_STREQ(r.doc.log.front().GetRemarks(), "");
  EXPECT_EQ(r.File(), "old line\r\n");
  EXPECT_EQ(r.doc.backups, 0);
  ::chmod(r.dir.File("wae.qtc").c_str(), 0644);
}

TEST(QtcTraffic, AppendKeepsAnUnendedLastLine) {
  QtcRig r;
  r.dir.Write("wae.qtc", "first");
  // The unended line gets its CRLF first; otherwise the two would run together as "firstsecond".
  EXPECT_TRUE(r.traffic.AppendQtcLine("second"));
  EXPECT_EQ(r.File(), "first\r\nsecond\r\n");
}

TEST(QtcTraffic, TotalsOfBothContests) {
  QtcRig r;
  r.Log(5);
  r.traffic.CollectQtcLines(' ');
  const QtcLineTable table = r.traffic.Table();
  for (int i = 0; i < 3; ++i) r.traffic.RecordSentQtc(table.rows[static_cast<std::size_t>(i)], i, 3, 1, true);
  r.doc.log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 12, 50), "599", "[QTC_only]"));
  r.doc.log.push_back(QtcQso("OH2XYZ", UtcAt(2024, 8, 10, 12, 51), "599", "[QTC_only]"));
  EXPECT_TRUE(r.traffic.RecordReceivedQtc(0, 2, 5, "0915", "OH2AAA", "45"));
  EXPECT_TRUE(r.traffic.RecordReceivedQtc(1, 2, 5, "0916", "OH2BBB", "46"));
  EXPECT_EQ(r.traffic.CountQtcs(), 3);
  EXPECT_EQ(r.traffic.CountReceivedQtcLines(), 2);
  EXPECT_EQ(r.traffic.CountQtcReceivedFrom("OH2XYZ"), 2);
  // The CW contest counted only the 3 sent lines; the RTTY one adds the 2 received, making 5.
  r.contest = kContestWaeDxRtty;
  EXPECT_EQ(r.traffic.CountQtcs(), 5);
}

TEST(QtcTraffic, AvailabilityAfterAQso) {
  QtcRig r;
  r.doc.log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 10, 0)));
  EXPECT_EQ(Cp932ToUtf8(r.traffic.QtcAvailabilityText()), " QTC不可能");

  QtcRig s;
  // 12 QSOs less 4 sent leave 8, but the partner's limit leaves 10 - 4 = 6, and the smaller number
  // is shown.
  s.Log(12, "DL1ABC");
  s.traffic.CollectQtcLines(' ');
  const QtcLineTable table = s.traffic.Table();
  for (int i = 0; i < 4; ++i) s.traffic.RecordSentQtc(table.rows[static_cast<std::size_t>(i)], i, 4, 1, true);
  EXPECT_EQ(Cp932ToUtf8(s.traffic.QtcAvailabilityText()), " 6 QTC可能(4 QTC済)");
  s.contest = kContestAllJa;
  EXPECT_EQ(s.traffic.QtcAvailabilityText(), "");
}

TEST(QtcTraffic, SixthBackupDropsTheFirst) {
  QtcRig r;
  for (int i = 1; i <= 6; ++i) {
    ASSERT_TRUE(r.traffic.AppendQtcLine("line " + std::to_string(i)));
    // Each copy has one line more than the one before, so its contents tell which backup it is.
    // The newest is temp.qtc; older ones move on from temp-1 to temp-4.
    ASSERT_TRUE(r.traffic.BackupQtcFile());
  }
  EXPECT_EQ(ReadWholeFile(r.dir.File("temp.qtc")), r.File());
  // temp-4.qtc held the first backup after the fifth; the sixth moved the second there.
  const std::string second = "line 1\r\nline 2\r\n";
  EXPECT_EQ(ReadWholeFile(r.dir.File("temp-4.qtc")), second);
  EXPECT_FALSE(FileExists(r.dir.File("temp-5.qtc")));
  // The log's own copies are not touched.
  EXPECT_FALSE(FileExists(r.dir.File("temp.lg8")));
}

// A second run rotates the copies of its own series: the first run's temp.qtc .. stay.
TEST(QtcTraffic, EachRunRotatesItsOwnSeriesOfCopies) {
  QtcRig r;
  ASSERT_TRUE(r.traffic.AppendQtcLine("first run"));
  ASSERT_TRUE(r.traffic.BackupQtcFile());
  // Same log and folder, so both traffics append to one wae.qtc and only the names of the copies
  // differ.
  QtcLinks second = r.Links();
  second.copySeries = [] { return std::string("temp1"); };
  QtcTraffic other(second);
  ASSERT_TRUE(other.AppendQtcLine("second run"));
  // No line is added between the two copies, so temp1-1.qtc equals the current file as well.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(other.BackupQtcFile());
  EXPECT_EQ(ReadWholeFile(r.dir.File("temp.qtc")), "first run\r\n");
  EXPECT_FALSE(FileExists(r.dir.File("temp-1.qtc")));
  EXPECT_EQ(ReadWholeFile(r.dir.File("temp1.qtc")), r.File());
  EXPECT_EQ(ReadWholeFile(r.dir.File("temp1-1.qtc")), r.File());
}

TEST(QtcTraffic, CabrilloInterleavesTheLinesAtTheirTimes) {
  QtcRig r;
  r.Log(2);
  r.traffic.CollectQtcLines(' ');
  const QtcLineTable table = r.traffic.Table();
  r.traffic.RecordSentQtc(table.rows[0], 0, 2, 1, true);
  r.traffic.RecordSentQtc(table.rows[1], 1, 2, 1, true);
  // A QSO after the QTCs.
  r.doc.log.push_back(QtcQso("G4XYZ", UtcAt(2024, 8, 10, 12, 40)));
  FakeCabrilloScoring scoring;
  CabrilloOptions o;
  o.callsign = "JA1ZZZ";
  // The lines recorded with My_CallSign__ come out with the call passed here in its place.
  const std::string text = CabrilloText(o, kContestWaeDx, r.doc.log, r.traffic.QtcLinesForCabrillo("JA1ZZZ"), scoring);
  // This must be the partner's QSO of 12:30: a first match inside a QTC line would lie behind qtc1
  // and fail the comparison.
  const std::size_t partner = text.find("DL1ABC ");
  const std::size_t qtc1 = text.find("QTC: 14025 CW 2024-08-10 1234 DL1ABC        001/02     JA1ZZZ        1000 K0ABC");
  const std::size_t qtc2 = text.find("QTC: 14025 CW 2024-08-10 1234 DL1ABC        001/02     JA1ZZZ        1001 K1ABC");
  const std::size_t after = text.find("G4XYZ");
  // npos is the largest size_t, so a missing line would pass the first comparison below if the
  // test went on.
  ASSERT_NE(qtc1, std::string::npos) << text;
  ASSERT_NE(qtc2, std::string::npos) << text;
  EXPECT_LT(partner, qtc1);
  EXPECT_LT(qtc1, qtc2);
  EXPECT_LT(qtc2, after);
}

}  // namespace
}  // namespace qbx
