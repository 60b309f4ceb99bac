/*
 * Steps a QTC send session through whole groups and checks what is keyed, shown, written to
 * wae.qtc and marked in the log. WindowRig joins a QtcTraffic to fakes of the log, clock, message
 * box, keyer and window. StartGroup has the traffic open the window, which builds the session, and
 * then fills it; a test may use the session only after that. Each OnSendNext then moves one step:
 * the header, the lines in turn, and at last the close.
 */
#include "tools/QtcSendSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/ContestIds.h"
#include "app/QtcFilePath.h"
#include "fakes/MemoryLogDocument.h"
#include "fakes/RecordingQtcWindow.h"
#include "keying/CwMacros.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "ports/NullServices.h"
#include "support/TempFolder.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTestLog.h"
#include "tools/QtcTraffic.h"

namespace qbx {
namespace {

using test::QtcQso;
using test::UtcAt;

// Keys what the CW keyer would key with [CW] 0CODE 1.
class KeyedTexts : public NullKeyer {
 public:
  // The header comes this way too, as nothing else fills keyed, and keeps the 0 of "QTC 12/10".
  void SendCwWithCutZeros(const std::string& text) override { keyed.push_back(CutZerosOfQtcLine(text, 1)); }
  int IsSending() const override { return sending; }
  std::vector<std::string> keyed;
  int sending = 0;
};

struct WindowRig {
  TempFolder dir;
  MemoryLogDocument doc;
  ManualClock clock{UtcAt(2024, 8, 10, 12, 34) + 58};
  ScriptedMessageBox box;
  KeyedTexts keyer;
  RecordingQtcWindow window;
  std::unique_ptr<QtcSendSession> session;
  int scoreRepaints = 0;
  // Declared last because members are built in declaration order and Links() already calls
  // dir.path(); its lambdas only capture this and run later.
  QtcTraffic traffic{Links()};

  QtcLinks Links() {
    QtcLinks l;
    l.doc = &doc;
    l.clock = &clock;
    l.box = &box;
    l.contest = [] { return kContestWaeDx; };
    l.show18 = [] { return false; };
    l.qtcFilePath = [this] { return QtcFilePath(dir.File("wae.lg8"), dir.path()); };
    l.programFolder = dir.path();
    l.openWindow = [this] {
      // The traffic lets go of the old session before the assignment below destroys it, so it
      // never holds a dangling pointer.
      traffic.SetSession(nullptr);
      session = std::make_unique<QtcSendSession>(
          QtcSessionLinks{&traffic, &keyer, [this] { ++scoreRepaints; }, nullptr, {}}, window);
      traffic.SetSession(session.get());
    };
    return l;
  }

  // The Ctrl+Q sequence after the QTC-only entry, as the entry view's key router runs it.
  void StartGroup() {
    traffic.OpenQtcWindow();
    traffic.CollectQtcLines(' ');
    const std::string partner = traffic.GetLastQsoCall();
    const int n = static_cast<int>(traffic.CountQtcSentTo(partner));
    traffic.SetQtcGroupSerialToNext();
    // Ten QTCs per partner is the limit: 4 already marked leave room for 6, and 10 or more leave
    // 0.
    const int room = std::max(0, 10 - n);
    const int m = n <= 0 ? 10 : room;
    traffic.FillQtcList(m);
    traffic.UpdateQtcCaption(m);
    // Too few unreported QSOs make the group smaller than the room. With none, the button reads 終了
    // and the first OnSendNext closes the window.
    const int prepared = std::min(traffic.GetPreparedQtcLines(), room);
    traffic.SetPreparedQtcLines(prepared);
    if (prepared <= 0) traffic.SetQtcSendButtonText(J("終了"));
    traffic.SetQtcLineIndex(0);
    traffic.FocusQtcSendButton();
  }
  std::vector<std::string> FileLines() const {
    std::vector<std::string> lines;
    ForEachQtcFileLine(ReadWholeFile(dir.File("wae.qtc")).value_or(""),
                       [&](std::string_view l) { lines.emplace_back(l); });
    return lines;
  }
  // Eleven marked QSOs before group 12, ten to send, the partner last.
  void LogForGroup12() {
    for (int i = 0; i < 11; ++i)
      doc.log.push_back(QtcQso("G" + std::to_string(i) + "OLD", UtcAt(2024, 8, 10, 8, i), "599001",
                               "[QTC" + std::to_string(i + 1) + "/10 OH2XYZ 2024-08-10 0900 14000]"));
    // K1ABC and the nine calls K2ABC to K10ABC are the ten unsent QSOs. The 599100 received shows
    // as 100 in the line, without its 599.
    doc.log.push_back(QtcQso("K1ABC", UtcAt(2024, 8, 10, 10, 2), "599100"));
    test::AddQtcQsos(doc.log, 9, 2);
    doc.log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 12, 30), "599", "[QTC_only]"));
  }
};

TEST(QtcSendSession, StepsThroughAGroupOfTen) {
  WindowRig r;
  r.LogForGroup12();
  r.StartGroup();
  ASSERT_TRUE(r.session);
  EXPECT_EQ(r.window.rows.size(), 10u);
  EXPECT_EQ(r.window.next, "QTC 12/10");
  EXPECT_EQ(r.window.title, "QTC to DL1ABC 12/10");
  EXPECT_EQ(r.window.count, 10);
  EXPECT_TRUE(r.window.focused);

  // The header: keyed unchanged, nothing recorded.
  r.session->OnSendNext();
  EXPECT_EQ(r.keyer.keyed, std::vector<std::string>{"QTC 12/10"});
  EXPECT_TRUE(r.FileLines().empty());
  EXPECT_FALSE(r.window.countEnabled);
  EXPECT_EQ(r.window.next, "1002 K1ABC 100");

  // Line 1: its zeros cut, recorded.
  r.session->OnSendNext();
  // Only the keyed text has cut zeros; the file line below keeps 1002 and 100.
  EXPECT_EQ(r.keyer.keyed.back(), "1TT2 K1ABC 1TT");
  ASSERT_EQ(r.FileLines().size(), 1u);
  EXPECT_EQ(r.FileLines()[0],
            "QTC: 14000 CW 2024-08-10 1234 DL1ABC        012/10     My_CallSign__ 1002 K1ABC          100 58");
  EXPECT_EQ(r.window.resend, (std::vector<std::string>{"\"100\"を再送(N)", "K1ABCを再送(C)", "\"1002\"を再送(T)"}));
  r.session->OnResendCall();
  EXPECT_EQ(r.keyer.keyed.back(), "K1ABC");

  for (int i = 2; i <= 10; ++i) r.session->OnSendNext();
  EXPECT_EQ(r.window.button, "終了");
  EXPECT_EQ(r.FileLines().size(), 10u);

  // Back: line 10 again with "送信", sent and recorded again.
  r.session->OnBack();
  EXPECT_EQ(r.window.button, "送信");
  EXPECT_EQ(r.window.next, r.session->Rows()[9].text);
  r.session->OnSendNext();
  EXPECT_EQ(r.window.button, "終了");
  EXPECT_EQ(r.FileLines().size(), 11u);
  EXPECT_EQ(r.traffic.CountQtcSentTo("DL1ABC"), 10);  // one marker on the tenth QSO
  EXPECT_FALSE(r.window.closed);
  r.session->OnSendNext();
  EXPECT_TRUE(r.window.closed);
  EXPECT_EQ(r.traffic.CountQtcs(), 21);
  EXPECT_GT(r.scoreRepaints, 0);
}

TEST(QtcSendSession, BusyKeyerMakesEnterDoNothing) {
  WindowRig r;
  r.LogForGroup12();
  r.StartGroup();
  // With the keyer busy the whole step is refused, not just the keying: the line index stays and
  // the count can still be changed.
  r.keyer.sending = 1;
  r.session->OnSendNext();
  EXPECT_TRUE(r.keyer.keyed.empty());
  EXPECT_EQ(r.session->LineIndex(), 0);
  EXPECT_TRUE(r.session->CountEnabled());
}

TEST(QtcSendSession, PartnerWithFourReceivedGetsSixAtMost) {
  WindowRig r;
  test::AddQtcQsos(r.doc.log, 12);
  for (int i = 0; i < 4; ++i) {
    auto it = std::next(r.doc.log.begin(), i);
    // Four markers naming DL1ABC leave room for 6, which limits the group although 8 QSOs are
    // still unmarked. Their group number 1 makes this one 2.
    it->SetRemarks("[QTC1/4 DL1ABC 2024-08-10 1100 14000]");
  }
  r.doc.log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 12, 30), "599", "[QTC_only]"));
  r.StartGroup();
  EXPECT_EQ(r.window.rows.size(), 6u);
  EXPECT_EQ(r.window.title, "QTC to DL1ABC 2/6");
  EXPECT_EQ(r.session->PreparedCount(), 6);
  // The count box: at most the lines prepared, at least one, Up/Down only before sending.
  r.session->IncrementQtcCount();
  EXPECT_EQ(r.window.count, 6);
  r.session->OnCountChange(0);
  EXPECT_EQ(r.window.count, 1);
  EXPECT_EQ(r.window.rows.size(), 1u);
  r.session->IncrementQtcCount();
  EXPECT_EQ(r.window.count, 2);
  EXPECT_EQ(r.window.next, "QTC 2/2");
  // The header tells the partner the count, so from here on the group size is fixed and Down
  // changes nothing.
  r.session->OnSendNext();
  r.session->DecrementQtcCount();
  EXPECT_EQ(r.window.count, 2);
}

TEST(QtcSendSession, StaleRowsAreRefusedAndNewQsosChangeNothing) {
  WindowRig r;
  r.LogForGroup12();
  r.StartGroup();
  // The erase below hits K3ABC, at index 13 behind the 11 marked QSOs, K1ABC and K2ABC.
  const std::vector<QtcRow> shown = r.session->Rows();
  // Line 3's QSO deleted, a new QSO logged (its screen update collects afresh).
  r.doc.log.erase(std::next(r.doc.log.begin(), 13));
  r.doc.log.push_back(QtcQso("W1NEW", UtcAt(2024, 8, 10, 12, 40)));
  r.traffic.QtcAvailabilityText();
  for (int i = 0; i < 4; ++i) r.session->OnSendNext();  // header, lines 1-3
  EXPECT_EQ(r.box.shown().size(), 1u);
  const std::vector<std::string> lines = r.FileLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(" K1ABC "), std::string::npos);
  EXPECT_NE(lines[1].find(" K2ABC "), std::string::npos);
  // The QSO logged meanwhile is not among the recorded ones.
  EXPECT_STREQ(r.doc.log.back().GetRemarks(), "");
  EXPECT_EQ(r.session->Rows().size(), shown.size());
}

TEST(QtcSendSession, NothingToSend) {
  WindowRig r;
  // The partner's own QSO is the whole log and is not reported, so there is room for 10 but
  // nothing to prepare.
  r.doc.log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 12, 30), "599", "[QTC_only]"));
  r.StartGroup();
  EXPECT_EQ(r.window.button, "終了");
  EXPECT_TRUE(r.window.rows.empty());
  r.session->OnSendNext();
  EXPECT_TRUE(r.window.closed);
  EXPECT_TRUE(r.keyer.keyed.empty());
}

}  // namespace
}  // namespace qbx
