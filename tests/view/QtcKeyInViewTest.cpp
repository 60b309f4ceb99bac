// Ctrl+Q of the WAE contest through the entry view: the QTC-only entry, the window's group
// from the log, the steps recorded in the QTC file.
#include <memory>

#include "EntryViewFixture.h"
#include "app/ContestIds.h"
#include "app/QtcFilePath.h"
#include "contest/QtcRemark.h"
#include "fakes/RecordingQtcWindow.h"
#include "platform/Files.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTraffic.h"

namespace qbx {
namespace {

class QtcOnlyLogIO : public ILogIO {
 public:
  int IsQtcOnlyRemark(const std::string& remarks) override { return qbx::IsQtcOnlyRemark(remarks); }
};

class QtcKeyInViewTest : public EntryViewTest {
 protected:
  // The settings, the tools and the log service are put in place before Make() builds the view;
  // contest and mode are set afterwards because they go through the finished view.
  void SetUp() override {
    settings.band = kBand14;
    settings.contest = kContestWaeDx;
    QtcLinks l;
    l.doc = &doc;
    l.clock = &clock;
    l.box = &box;
    l.contest = [this] { return view ? view->State().contest : 0; };
    l.show18 = [] { return false; };
    l.qtcFilePath = [this] { return QtcFilePath("", folder.path()); };
    l.programFolder = folder.path();
    // Takes the old session away from the traffic before the assignment destroys it, so that no
    // dangling pointer is left there; the new session is handed over once it exists.
    l.openWindow = [this] {
      traffic->SetSession(nullptr);
      session = std::make_unique<QtcSendSession>(QtcSessionLinks{traffic.get(), &rec.keyer, {}, nullptr, {}}, window);
      traffic->SetSession(session.get());
    };
    traffic = std::make_unique<QtcTraffic>(std::move(l));
    tools = traffic.get();
    logio = &qtcOnly;
    Make();
    SetContest(kContestWaeDx);
    view->State().mode = kModeCW;
  }
  // QSO i gets its own call, the number 10 + i and a time one minute after the one before, counted
  // from an hour ago: i = 10 gives OH10AB, 59920, 50 minutes ago.
  void LogQsos(int n) {
    for (int i = 0; i < n; ++i) {
      CQsoData q = Qso(("OH" + std::to_string(i) + "AB").c_str(), kBand14, kModeCW, clock.NowUtc() - 3600 + 60 * i);
      q.SetRcvd("599" + std::to_string(10 + i));
      doc.log.push_back(q);
    }
  }
  void CtrlQ(const std::string& call) {
    Type(kCtlCallBox, call);
    view->Keys().PreTranslateKey({KeyMessage::KeyDown, 'Q', kModCtrl, 0, 0}, KeyFocus::CallBox);
  }
  std::vector<std::string> FileLines() const {
    std::vector<std::string> lines;
    // A file not yet written reads as empty text. The lines are copied because the text is a
    // temporary that ends with this statement.
    ForEachQtcFileLine(ReadWholeFile(folder.File("quelbr.qtc")).value_or(""),
                       [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
  }

  QtcOnlyLogIO qtcOnly;
  RecordingQtcWindow window;
  std::unique_ptr<QtcTraffic> traffic;
  // Declared last and so destroyed first, as it was given the traffic and the window.
  std::unique_ptr<QtcSendSession> session;
};

TEST_F(QtcKeyInViewTest, GroupOfTenSentAndRecorded) {
  LogQsos(11);
  CtrlQ("DL1ABC");
  ASSERT_EQ(doc.log.size(), 12u);
  EXPECT_STREQ(doc.log.back().GetCall(), "DL1ABC");
  EXPECT_EQ(IsQtcOnlyRemark(doc.log.back().GetRemarks()), 1);
  ASSERT_TRUE(session);
  EXPECT_EQ(window.rows.size(), 10u);
  EXPECT_EQ(window.title, "QTC to DL1ABC 1/10");
  EXPECT_EQ(window.status, "DL1ABCへ初めてのQTC");
  EXPECT_TRUE(window.focused);

  // Ten rows need eleven presses to reach the closing button; the twelfth press below closes the
  // window.
  for (int i = 0; i < 11; ++i) session->OnSendNext();
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 10u);
  for (const std::string& line : lines) {
    const auto words = QtcLineWords(line);
    ASSERT_EQ(words.size(), 12u) << line;
    EXPECT_EQ(words[5], "DL1ABC");
    EXPECT_EQ(words[6], "001/10");
  }
  EXPECT_EQ(traffic->CountQtcs(), 10);
  EXPECT_EQ(traffic->CountQtcSentTo("DL1ABC"), 10);
  EXPECT_EQ(window.button, "終了");
  session->OnSendNext();
  EXPECT_TRUE(window.closed);
}

// The only QSO is with the partner, and a QSO is not reported back to its own station. The remark
// value 0 shows that the record left is that QSO and not the QTC-only entry.
TEST_F(QtcKeyInViewTest, NothingToSendTakesTheEntryBack) {
  doc.log.push_back(Qso("DL1ABC", kBand14, kModeCW, clock.NowUtc() - 60));
  CtrlQ("DL1ABC");
  ASSERT_EQ(doc.log.size(), 1u);
  EXPECT_EQ(IsQtcOnlyRemark(doc.log.back().GetRemarks()), 0);
  EXPECT_EQ(window.button, "終了");
  EXPECT_EQ(window.status, "QTCデータがありません");
}

// Four of the ten QTCs a partner may get are used up, so 10 - 4 = 6 rows are offered though eight
// unmarked QSOs remain; after QTC3 the new group is number 4.
TEST_F(QtcKeyInViewTest, PartnerWithFourSent) {
  LogQsos(12);
  int marked = 0;
  for (CQsoData& q : doc.log)
    if (marked++ < 4) q.SetRemarks("[QTC3/4 DL1ABC 2024-08-10 1234 14025]");
  CtrlQ("DL1ABC");
  EXPECT_EQ(window.rows.size(), 6u);
  EXPECT_EQ(window.title, "QTC to DL1ABC 4/6");
  EXPECT_EQ(window.status, "DL1ABCへ4 QTC済");
}

}  // namespace
}  // namespace qbx
