/*
 * Follows received QTC traffic from a captured line of text to the QTC file. A line is split into
 * time, call and number, or searched for a "QTC serial/count" header, and RttyQtcReceiveRows puts
 * it where its row pointer stands: 0 is the header, 1 to 10 are the rows. While the user edits,
 * fields are flagged one by one; CheckReceivedQtc then decides with rules of its own whether the
 * group may be recorded, and hands its lines to RecordReceivedGroup. The two sets of rules differ
 * on purpose-built cases below, so a change to one should not be copied to the other unseen.
 */
#include "tools/RttyQtcReceive.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ContestIds.h"
#include "app/QtcFilePath.h"
#include "digital/RttyMacros.h"
#include "fakes/MemoryLogDocument.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsTable.h"
#include "support/TempFolder.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTestLog.h"
#include "tools/QtcTraffic.h"

namespace qbx {
namespace {

struct SplitCase {
  std::string line;
  QtcLineFields want;
};

class SplitCapturedLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCapturedLine, GivesTimeCallNumber) {
  EXPECT_EQ(SplitCapturedQtcLine(GetParam().line), GetParam().want) << GetParam().line;
}

// A leading "3:" or "10)" is dropped, and control bytes and bytes above ASCII separate fields as
// '/', '-' and blanks do. At most 1023 bytes are read, so 5000 letters give a time of 1023. In the
// source, "\xfa" and "123" are separate literals because a hex escape would otherwise take in the
// digits after it. The last case gives its length, as its first NUL would end it.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCapturedLine,
    ::testing::Values(SplitCase{"3: 1234/K1ABC/123", {"1234", "K1ABC", "123"}},
                      SplitCase{"10) 1234/K1ABC/123", {"1234", "K1ABC", "123"}},
                      SplitCase{"1234-K1ABC-123", {"1234", "K1ABC", "123"}},
                      SplitCase{"1234 K1ABC 123 extra", {"1234", "K1ABC", "123"}},
                      // A portable call keeps its own '/'; only the separators go.
                      SplitCase{"1234/DL/K1ABC/123", {"1234", "DL/K1ABC", "123"}},
                      SplitCase{"  1234/K1ABC", {"1234", "K1ABC", ""}},
                      SplitCase{"1234\x01K1ABC\x7f\x93\xfa" "123\r\n", {"1234", "K1ABC", "123"}},
                      SplitCase{"----///   ", {"///", "", ""}}, SplitCase{"", {"", "", ""}},
                      SplitCase{std::string(5000, 'A'), {std::string(1023, 'A'), "", ""}},
                      SplitCase{std::string("\0\0\x1b\x02", 4), {"", "", ""}}));

// ok tells that two numbers were found, not that they are usable: "QTC 5/12" is ok with count 12,
// yet has no normal form. A number too large for an int stops at 2147483647.
struct HeaderCase {
  std::string text;
  bool ok;
  int serial, count;
  std::string normal;  // empty: refused
};

TEST(RttyQtcHeader, NumbersAndNormalForm) {
  const HeaderCase cases[] = {
      {"QTC 5/10", true, 5, 10, "QTC 5/10"},
      {"QTC  5 10", true, 5, 10, "QTC 5/10"},
      {"QTC 5/12", true, 5, 12, ""},
      {"QTC 5/0", true, 5, 0, "QTC 5/0"},
      {"QTC 7", false, 0, 0, ""},
      {"QTC", false, 0, 0, ""},
      {"QTC 5/99999999999999999999", true, 5, 2147483647, ""},
      {std::string(130, 'X') + "5/3", false, 0, 0, ""},  // beyond the 127 bytes read
  };
  for (const HeaderCase& c : cases) {
    const QtcHeaderNumbers n = ParseQtcHeaderNumbers(c.text);
    EXPECT_EQ(n.ok, c.ok) << c.text;
    EXPECT_EQ(n.serial, c.serial) << c.text;
    EXPECT_EQ(n.count, c.count) << c.text;
    EXPECT_EQ(NormalizeQtcHeader(c.text).value_or(""), c.normal) << c.text;
  }
  // Text before "QTC" is dropped and the colon becomes a blank, which leaves two blanks;
  // normalizing brings them down to one.
  EXPECT_EQ(FindQtcHeaderInCapture("DE DL1ABC QTC: 5/10").value_or("-"), "QTC  5/10");
  EXPECT_EQ(FindQtcHeaderInCapture("QTC5"), std::nullopt);  // shorter than 6
  EXPECT_EQ(FindQtcHeaderInCapture("DE DL1ABC K"), std::nullopt);
  // The capture is read to 1023 bytes, and the two before "QTC" are then dropped, leaving 1021.
  EXPECT_EQ(FindQtcHeaderInCapture("x QTC-" + std::string(3000, '-'))->size(), 1023u - 2);
}

TEST(RttyQtcReceiveRows, CapturesHeaderThenRows) {
  RttyQtcReceiveRows rows;
  // With the pointer at 0 a capture is searched for a header, and the pointer then moves to row 1.
  rows.OnCapture("DE DL1ABC QTC: 5/10");
  EXPECT_EQ(rows.Header(), "QTC 5/10");
  EXPECT_FALSE(rows.HeaderFlagged());
  EXPECT_EQ(rows.RowPointer(), 1);
  // Capture 1 is "1: 1211/K1ABC/101" and capture 10 is "10: 1220/K10ABC/110". The pointer stops at
  // 10, so one capture more lands on row 10 again.
  for (int i = 1; i <= 10; ++i) rows.OnCapture(std::to_string(i) + ": 12" + std::to_string(10 + i) + "/K" +
                                               std::to_string(i) + "ABC/" + std::to_string(100 + i));
  rows.OnCapture("1221/K11ABC/111");
  EXPECT_EQ(rows.Row(1), (QtcLineFields{"1211", "K1ABC", "101"}));
  EXPECT_EQ(rows.Row(9), (QtcLineFields{"1219", "K9ABC", "109"}));
  EXPECT_EQ(rows.Row(10), (QtcLineFields{"1221", "K11ABC", "111"}));  // the eleventh overwrote row 10
  EXPECT_EQ(rows.RowPointer(), 10);

  rows.Clear();
  EXPECT_EQ(rows.RowPointer(), 0);
  rows.OnCapture("QTC 5/12");
  EXPECT_EQ(rows.Header(), "QTC 5/12");  // kept as captured, drawn as an error
  EXPECT_TRUE(rows.HeaderFlagged());
  rows.Clear();
  rows.OnCapture("no header here");  // the header keeps its text, the capture moves on
  EXPECT_EQ(rows.Header(), "");
  EXPECT_EQ(rows.RowPointer(), 1);
  // A line of nothing but separators still uses up its row, so the pointer moves from 1 to 2.
  rows.OnCapture(std::string(5000, '/'));
  EXPECT_EQ(rows.RowPointer(), 2);
  rows.SetRowPointer(42);
  // A pointer outside the rows falls back to 0, the header.
  EXPECT_EQ(rows.RowPointer(), 0);
}

TEST(RttyQtcReceiveRows, FlagsWhileEditing) {
  // The function passed in says which calls are bad; here those under three characters, so "K1" is
  // flagged and "K2ABC" is not.
  RttyQtcReceiveRows rows([](std::string_view call) { return call.size() < 3; });
  // An empty time is not flagged, as the row is simply not filled in yet. 2359 is the last time
  // accepted here; 2400 and 2460 are flagged.
  const struct {
    std::string time;
    bool flagged;
  } times[] = {{"", false}, {"1234", false}, {"2359", false}, {"2400", true}, {"2460", true},
               {"123", true}, {"12a4", true}, {"0000", false}};
  // A good call in the row, so that the row's flag can come from nothing but the time.
  rows.SetCall(2, "K2ABC");
  for (const auto& t : times) {
    rows.SetTime(2, t.time);
    EXPECT_EQ(rows.TimeFlagged(2), t.flagged) << t.time;
    EXPECT_EQ(rows.RowFlagged(2), t.flagged) << t.time;
  }
  rows.SetNumber(2, "12A");
  EXPECT_TRUE(rows.NumberFlagged(2));
  // Empty is fine while editing, though the check before recording refuses a row without its
  // number.
  rows.SetNumber(2, "");
  EXPECT_FALSE(rows.NumberFlagged(2));
  rows.SetCall(2, "K1");
  EXPECT_TRUE(rows.CallFlagged(2));
  EXPECT_TRUE(rows.RowFlagged(2));
  EXPECT_FALSE(rows.RowFlagged(3));
  rows.SetCall(11, "X");  // no such row: ignored
  EXPECT_FALSE(rows.RowFlagged(11));
  rows.SetHeader("QTC 5/11");
  // A count of 11 is over the ten rows; an empty header, like an empty field, is not flagged.
  EXPECT_TRUE(rows.HeaderFlagged());
  rows.SetHeader("");
  EXPECT_FALSE(rows.HeaderFlagged());
}

// Fills rows 1 to 3 with 1231 K1ABC 121, 1232 K2ABC 122 and 1233 K3ABC 123. The caller picks the
// header, and with it how many of them are checked.
RttyQtcReceiveRows ThreeGoodRows(const std::string& header) {
  RttyQtcReceiveRows rows;
  rows.SetHeader(header);
  for (int i = 1; i <= 3; ++i) {
    rows.SetTime(i, "123" + std::to_string(i));
    rows.SetCall(i, "K" + std::to_string(i) + "ABC");
    rows.SetNumber(i, "12" + std::to_string(i));
  }
  return rows;
}

TEST(RttyQtcReceiveCheck, RefusesWithTheFirstFailingRow) {
  // Each case changes one field of one good row, so the message can be traced to that field. An
  // empty time is reported as wrong rather than as not four characters long, and 2460 passes
  // although it is flagged during editing.
  const struct {
    int row;
    std::string time, call, number;
    std::string message;  // UTF-8; empty: passes
  } cases[] = {
      {2, "123", "K2ABC", "122", "2番目のQTCデータの時刻が4文字でない"},
      {2, "", "K2ABC", "122", "2番目のQTCデータの時刻が正しくない"},
      {2, "12:3", "K2ABC", "122", "2番目のQTCデータの時刻が正しくない"},
      {3, "1233", "K3", "123", "3番目のQTCデータのCallが正しくない"},
      {2, "1232", "K2ABC", "", "2番目のQTCデータのQTCナンバーがない"},
      {2, "1232", "K2ABC", "12A", "2番目のQTCデータのQTCナンバーが正しくない"},
      {2, "2460", "K2ABC", "122", ""},  // flagged while typing, passes here
      {2, "2400", "K2ABC", "122", ""},
  };
  for (const auto& c : cases) {
    RttyQtcReceiveRows rows = ThreeGoodRows("QTC 5/3");
    rows.SetTime(c.row, c.time);
    rows.SetCall(c.row, c.call);
    rows.SetNumber(c.row, c.number);
    // The header's count of 3 sets how far the check goes, so leftovers in row 4 do not block the
    // group.
    rows.SetTime(4, "garbage");  // beyond the header count: ignored
    const QtcReceiveCheck check = CheckReceivedQtc(rows);
    EXPECT_EQ(Cp932ToUtf8(check.error), c.message) << c.time << " " << c.call << " " << c.number;
    // A failure returns no lines at all, not the good ones before it, so half a group cannot be
    // recorded.
    EXPECT_EQ(check.lines.size(), c.message.empty() ? 3u : 0u);
  }
  // These share one message: 11 is over ten, 0 announces no rows, and the last two have no
  // numbers. "QTC 5/0" has a normal form and an empty header is not flagged in editing, but
  // neither can be recorded.
  for (const char* header : {"QTC 5/11", "QTC 5/0", "QTC", ""}) {
    const QtcReceiveCheck check = CheckReceivedQtc(ThreeGoodRows(header));
    EXPECT_EQ(Cp932ToUtf8(check.error), "QTCの番号が正しくない") << header;
    EXPECT_TRUE(check.lines.empty());
  }
}

TEST(RttyQtcReceiveCheck, RecordsTheGroupAsReceived) {
  TempFolder dir;
  MemoryLogDocument doc;
  ManualClock clock{test::UtcAt(2024, 8, 10, 12, 34)};
  ScriptedMessageBox box;
  QtcLinks l;
  l.doc = &doc;
  l.clock = &clock;
  l.box = &box;
  l.contest = [] { return kContestWaeDxRtty; };
  l.show18 = [] { return false; };
  l.qtcFilePath = [&] { return QtcFilePath(dir.File("wae.lg8"), dir.path()); };
  l.programFolder = dir.path();
  QtcTraffic traffic(l);
  // The captures below do not name the sender; DL1ABC comes from this QSO.
  doc.log.push_back(test::QtcQso("DL1ABC", test::UtcAt(2024, 8, 10, 12, 30), "599", "", kBand14, kModeRTTY));

  RttyQtcReceiveRows rows;
  rows.OnCapture("QTC 7/3");
  rows.OnCapture("1: 1234/K1ABC/123");
  rows.OnCapture("2: 1235/K2ABC/124");
  rows.OnCapture("3: 1236/K3ABC/125");
  const QtcReceiveCheck check = CheckReceivedQtc(rows);
  ASSERT_TRUE(check.error.empty());
  EXPECT_EQ(RecordReceivedGroup(check, traffic), 3);
  EXPECT_EQ(traffic.CountQtcReceivedFrom("DL1ABC"), 3);
  // Counted because a missing file would make no calls, and the checks inside would then go
  // unnoticed.
  int lines = 0;
  ForEachQtcFileLine(ReadWholeFile(dir.File("wae.qtc")).value_or(""), [&](std::string_view line) {
    const auto words = QtcLineWords(line);
    ASSERT_GE(words.size(), 7u);
    EXPECT_EQ(words[5], "My_CallSign__");
    // The serial is padded to three digits and the count to two, so 7/3 becomes 007/03.
    EXPECT_EQ(words[6], "007/03");
    EXPECT_EQ(words[7], "DL1ABC");
    ++lines;
  });
  EXPECT_EQ(lines, 3);
}

TEST(RttyQtcReceiveTexts, TitleAndOpeningCounts) {
  EXPECT_EQ(Cp932ToUtf8(RttyQtcReceiveTitle("DL1ABC")), "DL1ABCからQTC受信");
  EXPECT_EQ(Cp932ToUtf8(RttyQtcReceiveStatus(3, 6)), "3 QTC送信 6 受信済み");
  // 4 and 6 make exactly ten, which already closes reception, although the text speaks of passing
  // ten; 3 and 6 still leave one.
  EXPECT_EQ(Cp932ToUtf8(RttyQtcReceiveStatus(4, 6)), "QTC 4 送信,6 受信済。10を\r\n超えたので、QTC受信不可!");
}

TEST(RttyQtcReply, KeysNumbersAndRowPointer) {
  const RttyQtcReplyStep agn3 = RttyQtcReplyFor(RttyQtcReply::kRowAgain, 3);
  EXPECT_EQ(agn3.key, "RQTC_SEND");
  EXPECT_TRUE(agn3.withNumber);
  EXPECT_EQ(agn3.number, 3);
  EXPECT_EQ(agn3.rowPointerAfter, 3);
  // A row beyond the last is brought down to 10.
  EXPECT_EQ(RttyQtcReplyFor(RttyQtcReply::kRowAgain, 99).number, 10);
  // "AGN 3" with the default text: each $q is 3, $$ the end mark.
  const SettingDef* send = FindSetting("RTTY", agn3.key);
  // Stops the test before the pointer is used, should the reply's key have no entry in the
  // settings table.
  ASSERT_NE(send, nullptr);
  EXPECT_EQ(ExpandRttyMacros(send->TextDefault(), RttyMacroView{}, agn3.withNumber ? 1 : 0, agn3.number).text,
            "AGN QTC 3 3 3 \\");
  const RttyQtcReplyStep grp = RttyQtcReplyFor(RttyQtcReply::kGroupAgain);
  EXPECT_EQ(grp.key, "RQTC_SENDGRP");
  EXPECT_EQ(grp.number, 1);
  // Asking for the group again sends the pointer back to 0, so the next capture is searched for a
  // header.
  EXPECT_EQ(grp.rowPointerAfter, 0);
  EXPECT_EQ(RttyQtcReplyFor(RttyQtcReply::kQrv).rowPointerAfter, 0);
  EXPECT_EQ(RttyQtcReplyFor(RttyQtcReply::kAllAgain).key, "RQTC_SENDA");
  // -1 is no position of the pointer, which runs from 0 to 10, so a caller must not take it for a
  // row.
  EXPECT_EQ(RttyQtcReplyFor(RttyQtcReply::kReady).rowPointerAfter, -1);
  EXPECT_EQ(RttyQtcReplyFor(RttyQtcReply::k73).key, "RQTC_73");
}

}  // namespace
}  // namespace qbx
