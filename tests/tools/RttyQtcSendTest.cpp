/*
 * Covers the sending side of RTTY QTC: the texts shown and sent, and RttyQtcSendGroup, which
 * carries lines collected from the log through to the QTC file. Open fills the header and up to
 * ten line boxes, SendAllText builds the transmission and marks the group as sent, and only then
 * does Register write lines through QtcTraffic. The group remembers which QSOs it showed, so
 * neither edits in the boxes nor later changes to the log alter what a line stands for.
 */
#include "tools/RttyQtcSend.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/ContestIds.h"
#include "app/QtcFilePath.h"
#include "fakes/MemoryLogDocument.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTestLog.h"
#include "tools/QtcTraffic.h"

namespace qbx {
namespace {

using test::QtcQso;
using test::UtcAt;

TEST(RttyQtcSendTexts, HeaderStatusAndSingleSends) {
  EXPECT_EQ(RttyQtcHeaderText(5, 10, true), "QTC 5/10  QTC 5/10");
  EXPECT_EQ(RttyQtcHeaderText(5, 3, false), "QTC 5/3");
  EXPECT_EQ(Cp932ToUtf8(RttyQtcSendTitle("DL1ABC", 5, 3)), "DL1ABCへQTC送信 5/3");
  EXPECT_EQ(RttyQtcSeparator(0), '-');
  EXPECT_EQ(RttyQtcSeparator(1), ' ');
  EXPECT_EQ(RttyQtcOfferCount(0), 10);
  // Ten QTCs may pass between two stations, both directions together, so 7 exchanged leave 3.
  EXPECT_EQ(RttyQtcOfferCount(7), 3);
  // Past ten the result may be negative, and Open has to treat that as nothing to offer.
  EXPECT_LE(RttyQtcOfferCount(12), 0);

  // The first reason that applies wins: no partner is reported even with 10 lines ready, and 6
  // sent with 4 received close the exchange although lines were collected.
  const struct {
    std::string partner;
    bool collected;
    int sent, received, lines;
    std::string want;
  } status[] = {
      {"", true, 0, 0, 10, "QTC先がありません"},
      {"DL1ABC", false, 0, 0, 0, "QTCデータがありません"},
      {"DL1ABC", true, 0, 0, 10, "DL1ABCへ初めてのQTC"},
      {"DL1ABC", true, 6, 4, 0, "DL1ABCと10 QTC済のため、\r\nQTC送信できません"},
      {"DL1ABC", false, 3, 4, 0, "QTCデータ無し\r\n (3QTC送信,4受信済)"},
      {"DL1ABC", true, 3, 4, 3, "DL1ABCへ3 QTC送信\r\n 4 QTC受信済"},
  };
  for (const auto& s : status)
    EXPECT_EQ(Cp932ToUtf8(RttyQtcSendStatus(s.partner, s.collected, s.sent, s.received, s.lines)), s.want);

  // The header box already holds the header twice, so sending it doubled transmits it four times.
  // The closing "\\" is a single backslash, the end mark.
  EXPECT_EQ(RttyQtcSingleSendText("QTC 5/10  QTC 5/10", true), "QTC 5/10  QTC 5/10\r\nQTC 5/10  QTC 5/10\r\n\\");
  EXPECT_EQ(RttyQtcSingleSendText("1002-K1ABC-123", false), "1002-K1ABC-123\r\n\\");
  // An empty box gives no line breaks and no end mark either, so nothing at all is keyed.
  EXPECT_EQ(RttyQtcSingleSendText("", true), "");
  // A box text is read to 256 bytes, never ending inside a double-byte character.
  const std::string longText = std::string(255, 'A') + J("あ") + "B";
  // Byte 256 would be the first half of the double-byte character, so the text ends at 255.
  EXPECT_EQ(RttyQtcSingleSendText(longText, false), std::string(255, 'A') + "\r\n\\");
}

TEST(RttyQtcSendTexts, LinesJoinedBySeparator) {
  QsoList log;
  log.push_back(QtcQso("K1ABC", UtcAt(2024, 8, 10, 10, 2), "599123"));
  log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 12, 30), "599001"));
  // The report 599 is taken off "599123", leaving the number 123, and 10:02 becomes 1002.
  EXPECT_EQ(CollectQtcLines(log, "DL1ABC", RttyQtcSeparator(0)).rows.at(0).text, "1002-K1ABC-123");
  EXPECT_EQ(CollectQtcLines(log, "DL1ABC", RttyQtcSeparator(1)).rows.at(0).text, "1002 K1ABC 123");
}

struct SendRig {
  TempFolder dir;
  MemoryLogDocument doc;
  ManualClock clock{UtcAt(2024, 8, 10, 12, 34)};
  ScriptedMessageBox box;
  // Links() is called during construction and takes the addresses of doc, clock and box, so those
  // have to be declared above.
  QtcTraffic traffic{Links()};
  RttyQtcSendGroup group;

  QtcLinks Links() {
    QtcLinks l;
    l.doc = &doc;
    l.clock = &clock;
    l.box = &box;
    l.contest = [] { return kContestWaeDxRtty; };
    l.show18 = [] { return false; };
    l.qtcFilePath = [this] { return QtcFilePath(dir.File("wae.lg8"), dir.path()); };
    l.programFolder = dir.path();
    return l;
  }
  // Ten QSOs to offer, the partner last; the group opened with serial 5.
  void Open() {
    test::AddQtcQsos(doc.log, 10, 1);
    doc.log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 12, 30), "599", "", kBand14, kModeRTTY));
    // At most 10 lines, serial 5, and the header written twice.
    group.Open(CollectQtcLines(doc.log, "DL1ABC", '-'), 10, 5, true);
  }
  std::vector<std::string> FileLines() const {
    std::vector<std::string> lines;
    ForEachQtcFileLine(ReadWholeFile(dir.File("wae.qtc")).value_or(""),
                       [&](std::string_view l) { lines.emplace_back(l); });
    return lines;
  }
};

TEST(RttyQtcSendGroup, RegistrationNeedsSendAll) {
  SendRig r;
  r.Open();
  EXPECT_EQ(r.group.Header(), "QTC 5/10  QTC 5/10");
  EXPECT_EQ(r.group.Line(1), "1001-K1ABC-101");
  EXPECT_EQ(Cp932ToUtf8(r.group.RegisterRefusal()), "QTC未送信のため登録できません");
  // Without SendAllText the group counts as unsent: the result is 0 and no file lines appear.
  EXPECT_EQ(r.group.Register(r.traffic), 0);
  EXPECT_TRUE(r.FileLines().empty());

  const std::string all = r.group.SendAllText();
  EXPECT_TRUE(all.starts_with("QTC 5/10  QTC 5/10\r\n1001-K1ABC-101\r\n"));
  EXPECT_TRUE(all.ends_with("1010-K10ABC-110\r\n\\"));
  EXPECT_TRUE(r.group.RegisterRefusal().empty());
  EXPECT_EQ(r.group.Register(r.traffic), 10);
  const std::vector<std::string> lines = r.FileLines();
  ASSERT_EQ(lines.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const auto words = QtcLineWords(lines[static_cast<std::size_t>(i)]);
    EXPECT_EQ(words.at(6), "005/10");
    // The last word is the line's place in its group, counted from 0: "00" to "09" for ten lines.
    EXPECT_EQ(words.back(), "0" + std::to_string(i)) << lines[static_cast<std::size_t>(i)];
  }
  EXPECT_EQ(r.traffic.CountQtcSentTo("DL1ABC"), 10);
}

TEST(RttyQtcSendGroup, RecordsOnlyTheLinesSent) {
  SendRig r;
  r.Open();
  // Emptying boxes 4 to 10 leaves three lines to send.
  for (int box = 4; box <= 10; ++box) r.group.SetLine(box, "");
  r.group.SetLine(2, "1002-K2ABC-999");  // an edit changes what is sent, not which QSO is recorded
  EXPECT_EQ(r.group.SendAllText(), "QTC 5/10  QTC 5/10\r\n1001-K1ABC-101\r\n1002-K2ABC-999\r\n1003-K3ABC-103\r\n\\");
  EXPECT_EQ(r.group.Register(r.traffic), 3);
  const std::vector<std::string> lines = r.FileLines();
  ASSERT_EQ(lines.size(), 3u);
  // The count recorded is that of the lines sent, 3, while the header text keeps the 10 it was
  // opened with.
  EXPECT_EQ(QtcLineWords(lines[1]).at(6), "005/03");
  // The file takes the number 102 from the log, not the 999 typed into the box.
  EXPECT_NE(lines[1].find("K2ABC          102"), std::string::npos) << lines[1];
}

TEST(RttyQtcSendGroup, RecordsTheQsosShownNotTheRowsNow) {
  SendRig r;
  r.Open();
  r.group.SendAllText();
  // The log changes under the open window: a QSO shown is deleted, another logged.
  r.doc.log.erase(std::next(r.doc.log.begin()));  // K2ABC
  // With K2ABC gone and W9NEW in front, positions in the log no longer match the boxes: the first
  // row is now W9NEW. Recording by position would write the wrong QSOs.
  r.doc.log.insert(r.doc.log.begin(), QtcQso("W9NEW", UtcAt(2024, 8, 10, 9, 0)));
  // Ten were sent and one no longer exists, so nine are recorded; the rest of the group goes
  // through in spite of the refusal.
  EXPECT_EQ(r.group.Register(r.traffic), 9);
  for (const std::string& line : r.FileLines()) {
    EXPECT_EQ(line.find("W9NEW"), std::string::npos);
    EXPECT_EQ(line.find("K2ABC"), std::string::npos);
  }
  EXPECT_FALSE(r.box.shown().empty());  // the gone QSO's line is refused with a message
}

TEST(RttyQtcSendGroup, NothingOfferedNothingSent) {
  SendRig r;
  r.Open();
  // Opening again replaces the ten lines held before, here with none, hence "QTC 6/0".
  r.group.Open(QtcLineTable{}, 10, 6, false);
  EXPECT_EQ(r.group.Header(), "QTC 6/0");
  EXPECT_EQ(r.group.SendAllText(), "");
  // Asking for the text of an empty group does not mark it as sent, so it cannot be registered
  // either.
  EXPECT_FALSE(r.group.SentAll());
  // The log still has QSOs to offer; it is the negative limit that leaves the group empty.
  r.group.Open(CollectQtcLines(r.doc.log, "DL1ABC", '-'), -3, 6, false);
  EXPECT_EQ(r.group.LineCount(), 0);
  // Line boxes run from 1 to 10; writes to 0 and 11 are ignored, and reading 11 gives an empty
  // text.
  r.group.SetLine(0, "x");
  r.group.SetLine(11, "x");
  EXPECT_EQ(r.group.Line(11), "");
}

}  // namespace
}  // namespace qbx
