#include "tools/RttyQtcOperations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContestIds.h"
#include "app/QtcFilePath.h"
#include "fakes/MemoryLogDocument.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTestLog.h"
#include "tools/QtcTraffic.h"
#include "tools/RttyQtcSettingsForm.h"

namespace qbx {
namespace {

using test::QtcQso;
using test::UtcAt;

// The QTC traffic of a WAE RTTY log in a temporary folder, with the window's links recording
// what goes to the engine and what follows a registration.
struct Desk {
  // Declared first because members are built in this order: the ini path and the traffic links
  // below both need the folder to exist.
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  MemoryLogDocument doc;
  ManualClock clock{UtcAt(2024, 8, 10, 12, 34)};
  ScriptedMessageBox box;
  // TrafficLinks() runs while Desk is still being built, so doc, clock and box have to stay above
  // this member. The links keep pointers into this Desk, which must therefore stay where it is.
  QtcTraffic traffic{TrafficLinks()};
  std::vector<std::string> trace;
  // Answer of backupEveryLine. The tests that set it also expect temp.qtc and a "backup worker"
  // entry after a registration.
  bool fsMode = false;
  bool sameContinent = false;

  QtcLinks TrafficLinks() {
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
  // Makes new links on every call, but all of them lead to the same Desk, so tests can call it
  // once per operation. The flags are read through this when the link is called, not when it is
  // made.
  RttyQtcLinks Links() {
    RttyQtcLinks l;
    l.traffic = &traffic;
    l.ini = &ini;
    l.box = &box;
    l.sendText = [this](const std::string& t) {
      trace.push_back("send " + t);
      return true;
    };
    l.expandMacros = [this](const std::string& t, int with, int n) {
      trace.push_back("macro " + t + " " + std::to_string(with) + " " + std::to_string(n));
      return true;
    };
    l.beginQtcOnlyEntry = [this] {
      trace.push_back("qtc-only entry");
      // Stands for the entry the user would log; it goes to the end of the log, where the partner
      // is looked up.
      doc.log.push_back(QtcQso("DL1ABC", clock.NowUtc(), "599", "[QTC_only]", kBand14, kModeRTTY));
    };
    l.sameContinent = [this](const std::string& call) {
      trace.push_back("continent " + call);
      return sameContinent;
    };
    l.repaintScore = [this] { trace.push_back("score"); };
    l.backupEveryLine = [this] { return fsMode; };
    l.startBackupWorker = [this] { trace.push_back("backup worker"); };
    return l;
  }
  // Ten QSOs to offer, then the partner.
  void AddLog() {
    test::AddQtcQsos(doc.log, 10, 1);
    doc.log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 12, 30), "599", "", kBand14, kModeRTTY));
  }
  // A file that does not exist gives no lines, which is how the tests see that a refused
  // registration wrote nothing.
  std::vector<std::string> FileLines() const {
    std::vector<std::string> lines;
    ForEachQtcFileLine(ReadWholeFile(dir.File("wae.qtc")).value_or(""),
                       [&](std::string_view l) { lines.emplace_back(l); });
    return lines;
  }
  // Messages are held in CP932 and the expected texts in this source are UTF-8, hence the
  // conversion. With no box shown the result is empty.
  std::string LastShown() const { return box.shown().empty() ? "" : Cp932ToUtf8(box.shown().back().text); }
};

TEST(RttyQtcSendOpening, OffersWhatIsLeftOfTenAndTellsTheCounts) {
  Desk d;
  d.AddLog();
  // Three sent to the partner earlier (markers) and four received from it (the QTC file).
  for (int i = 0; i < 3; ++i) {
    RttyQtcSendGroup earlier;
    // Collected anew each round, because a registered QSO is no longer offered: after K1ABC, K2ABC
    // and K3ABC the next line is K4ABC.
    earlier.Open(CollectQtcLines(d.doc.log, "DL1ABC", '-'), 1, 1, false);
    // Register records nothing until the whole group has been sent.
    earlier.SendAllText();
    ASSERT_EQ(earlier.Register(d.traffic), 1);
  }
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(d.traffic.RecordReceivedQtc(i, 4, 7, "1234", "K9XYZ", "12" + std::to_string(i)));
  d.ini.WriteInt("RTTY", "SEPA_CHAR", 1);

  RttyQtcSendGroup group;
  const RttyQtcSendOpening o = OpenRttyQtcSendGroup(d.Links(), group);
  // The QTC-only entry comes first, so the partner is the station it logged.
  EXPECT_EQ(d.trace, (std::vector<std::string>{"qtc-only entry", "continent DL1ABC"}));
  EXPECT_EQ(o.partner, "DL1ABC");
  EXPECT_EQ(o.sent, 3);
  EXPECT_EQ(o.received, 4);
  // Ten less 3 sent and 4 received leaves 3. The serial is 2, although three groups went out,
  // since they all carried serial 1; the received serial 7 does not count.
  EXPECT_EQ(group.LineCount(), 3);
  EXPECT_EQ(group.Header(), "QTC 2/3  QTC 2/3");
  EXPECT_EQ(group.Line(1), "1004 K4ABC 104");  // blanks with SEPA_CHAR 1
  EXPECT_EQ(group.Line(4), "");
  EXPECT_EQ(Cp932ToUtf8(o.status), "DL1ABCへ3 QTC送信\r\n 4 QTC受信済");
  EXPECT_EQ(Cp932ToUtf8(o.title), "DL1ABCへQTC送信 2/3");
  EXPECT_TRUE(o.doubleSend);
  EXPECT_TRUE(d.box.shown().empty());
}

TEST(RttyQtcSendOpening, SameContinentWarnsAndTenExchangedOffersNothing) {
  Desk d;
  d.AddLog();
  // Ten received QTCs use up the whole allowance with this partner, so 10 - 10 leaves nothing to
  // offer.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(d.traffic.RecordReceivedQtc(i, 10, 3, "1234", "K9XYZ", "1"));
  d.sameContinent = true;
  RttyQtcSendGroup group;
  const RttyQtcSendOpening o = OpenRttyQtcSendGroup(d.Links(), group);
  // The warning does not stop the opening: the status below is still worked out and the group is
  // opened, with no lines.
  EXPECT_EQ(d.LastShown(), "自局と同じ大陸にはQTCできません。\r\n自局の大陸は、「設定」-「自局Call/海外運用設定」\r\nにて設定できます。");
  EXPECT_EQ(group.LineCount(), 0);
  EXPECT_EQ(Cp932ToUtf8(o.status), "DL1ABCと10 QTC済のため、\r\nQTC送信できません");
  EXPECT_EQ(group.SendAllText(), "");
  EXPECT_FALSE(RegisterRttyQtcSendGroup(d.Links(), group));
  EXPECT_EQ(d.LastShown(), "QTC未送信のため登録できません");
}

TEST(RttyQtcSendRegistration, RefusedBeforeSendAllThenRecordsAndBacksUp) {
  Desk d;
  d.AddLog();
  d.fsMode = true;
  RttyQtcSendGroup group;
  OpenRttyQtcSendGroup(d.Links(), group);
  // Drops the entries made by the opening, so that the indexes below count from the first send.
  d.trace.clear();
  EXPECT_FALSE(RegisterRttyQtcSendGroup(d.Links(), group));
  EXPECT_EQ(d.LastShown(), "QTC未送信のため登録できません");
  EXPECT_TRUE(d.FileLines().empty());

  EXPECT_TRUE(SendRttyQtcText(d.Links(), group.SendAllText()));
  EXPECT_FALSE(SendRttyQtcText(d.Links(), group.SendLineText(11, true)));  // an empty box sends nothing
  EXPECT_TRUE(RegisterRttyQtcSendGroup(d.Links(), group));
  EXPECT_EQ(d.FileLines().size(), 10u);
  // One send, then the score and the backup. The refused registration and the empty send left no
  // entry.
  EXPECT_EQ(d.trace.size(), 3u);
  EXPECT_EQ(d.trace[1], "score");
  EXPECT_EQ(d.trace[2], "backup worker");
  EXPECT_TRUE(FileExists(d.dir.File("temp.qtc")));
}

TEST(RttyQtcPhrases, ReadNowAndExpandWithTheirNumber) {
  Desk d;
  SendRttyQtcPhrase(d.Links(), "SQTC_QSL");
  // The result is the row pointer to go on with: 3 waits for row 3 again, 0 for the header.
  EXPECT_EQ(SendRttyQtcReply(d.Links(), RttyQtcReply::kRowAgain, 3), 3);
  d.ini.WriteString("RTTY", "RQTC_RDY", "RR $$");
  EXPECT_EQ(SendRttyQtcReply(d.Links(), RttyQtcReply::kReady), -1);
  EXPECT_EQ(SendRttyQtcReply(d.Links(), RttyQtcReply::kGroupAgain), 0);
  // Phrases go out unexpanded, followed by a flag and a number for $q. Row 3 passes 1 3, while a
  // phrase without a number passes 0 0. The changed "RR $$" shows that the ini is read at each
  // send.
  EXPECT_EQ(d.trace, (std::vector<std::string>{"macro QSL? $$ 0 0", "macro AGN QTC $q $q $q $$ 1 3", "macro RR $$ 0 0",
                                               "macro GRP NR GRP NR AGN $$ 1 1"}));
}

TEST(RttyQtcReceiveRegistration, ChecksThenWritesTheGroup) {
  Desk d;
  d.AddLog();
  d.fsMode = true;
  RttyQtcReceiveRows rows;
  for (const char* line : {"DE DL1ABC QTC: 7/3", "1: 1234/K1ABC/123", "2: 1235/K2ABC/124", "3: 1236/K3ABC/125"})
    rows.OnCapture(line);
  // A count of 11 is more than the ten rows there are, so the header is refused before the rows
  // matter.
  rows.SetHeader("QTC 7/11");
  EXPECT_FALSE(RegisterRttyQtcReceived(d.Links(), rows));
  EXPECT_EQ(d.LastShown(), "QTCの番号が正しくない");
  rows.SetHeader("QTC 7/3");
  rows.SetNumber(2, "");
  EXPECT_FALSE(RegisterRttyQtcReceived(d.Links(), rows));
  EXPECT_EQ(d.LastShown(), "2番目のQTCデータのQTCナンバーがない");
  EXPECT_TRUE(d.FileLines().empty());

  rows.SetNumber(2, "124");
  d.trace.clear();
  EXPECT_TRUE(RegisterRttyQtcReceived(d.Links(), rows));
  EXPECT_EQ(d.FileLines().size(), 3u);
  EXPECT_EQ(d.traffic.CountQtcReceivedFrom("DL1ABC"), 3);
  // The backup comes before the score here, the reverse of the order after a send registration.
  EXPECT_EQ(d.trace, (std::vector<std::string>{"backup worker", "score"}));
  EXPECT_TRUE(FileExists(d.dir.File("temp.qtc")));
}

TEST(RttyQtcReceiveRegistration, EmptyLogKeepsTheRows) {
  Desk d;
  RttyQtcReceiveRows rows;
  for (const char* line : {"QTC 7/1", "1: 1234/K1ABC/123"}) rows.OnCapture(line);
  // The sender is taken from the log, so without a QSO there is nobody to record the group under.
  // The rows stay, and can be registered once a QSO is logged.
  EXPECT_FALSE(RegisterRttyQtcReceived(d.Links(), rows));
  EXPECT_EQ(d.LastShown(), "ログにQSOがないため、受信QTCを登録できません");
  EXPECT_EQ(rows.Row(1).call, "K1ABC");
  EXPECT_TRUE(d.FileLines().empty());
}

TEST(RttyQtcSettingsForm, DefaultsRoundTripAndCuts) {
  Desk d;
  RttyQtcSettingsForm f = LoadRttyQtcSettingsForm(d.ini);
  EXPECT_EQ(f.Text("NQTC"), "SRI NO QTC $$");
  EXPECT_EQ(f.Text("RQTC_SEND"), "AGN QTC $q $q $q $$");
  EXPECT_EQ(f.Text("SQTC_YES_BT"), "YES");
  EXPECT_EQ(f.separator, 0);
  EXPECT_TRUE(f.doubleSend);
  EXPECT_TRUE(f.doubleGroup);

  // 254 bytes and a double-byte character make 256. A cut at 255 would leave half the character,
  // so it is dropped whole and 254 bytes come back.
  f.Text("RQTC_73") = std::string(254, 'A') + J("あ");  // would end inside the character at 255
  f.Text("SQTC_TNX_BT") = "tnx";
  f.separator = 1;
  f.doubleGroup = false;
  SaveRttyQtcSettingsForm(d.ini, f);
  // A second store on the same path, so the values compared come from the file and not from what
  // d.ini holds.
  IniStore reread(d.ini.Path());
  const RttyQtcSettingsForm back = LoadRttyQtcSettingsForm(reread);
  EXPECT_EQ(back.Text("RQTC_73"), std::string(254, 'A'));
  EXPECT_EQ(back.Text("SQTC_TNX_BT"), "tnx");
  EXPECT_EQ(back.separator, 1);
  EXPECT_TRUE(back.doubleSend);
  EXPECT_FALSE(back.doubleGroup);
}

}  // namespace
}  // namespace qbx
