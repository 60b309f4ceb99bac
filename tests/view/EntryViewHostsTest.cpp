// The entry view's side of the log document: the log header's entry values, the QSO cache
// fed by the document on loads and appends (each QSO once), the list after a log change.
#include <gtest/gtest.h>

#include "app/QuelbrixDoc.h"
#include "fakes/RecordingEntryWindow.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/DocumentLog.h"
#include "view/LogDupeCheck.h"

namespace qbx {
namespace {

class EntryViewHostsTest : public ::testing::Test {
 protected:
  EntryViewHostsTest()
      : ini(folder.File("quelbrix.ini")),
        host([this] { ++beeps; }),
        doc(host, ini, box, dialog, clock, folder.path()),
        log(doc, nullptr),
        dupe(log, clock, box, [] { return DupeSettings{}; }) {
    EntryServices s;
    s.doc = &log;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    s.dupe = &dupe;
    view = std::make_unique<CEntryView>(s, EntryViewSettings{});
    view->AttachWindow(&win);
    host.Bind(*view, dupe);
    doc.OnNewDocument();
  }
  std::string WriteLog(const char* name, std::initializer_list<const char*> calls) {
    QsoList qsos;
    for (const char* call : calls) {
      CQsoData q;
      q.SetCall(call);
      q.SetBand(9);
      q.SetTime(1700000000 + 60 * static_cast<std::int64_t>(qsos.size()));
      qsos.push_back(q);
    }
    EXPECT_TRUE(WriteFileAtomic(folder.File(name), *BuildLogFile(qsos, LogHeader{}, '8')));
    return folder.File(name);
  }
  void Register(const char* call) {
    view->OnBoxTextChanged(kCtlCallBox, call);
    view->Registration().RegisterQso(1);
  }

  TempFolder folder;
  IniStore ini;
  ManualClock clock{1700003600};
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  RecordingEntryWindow win;
  int beeps = 0;
  EntryLogHost host;
  CQuelbrixDoc doc;
  DocumentLog log;
  LogDupeCheck dupe;
  std::unique_ptr<CEntryView> view;
};

TEST_F(EntryViewHostsTest, TheLogHeaderTakesTheViewsStateAndTheLogsContestReachesTheView) {
  view->State().mode = kModeSSB;
  view->State().band = 5;
  view->State().serialMode = 1;
  view->State().dupeMode = 1;
  const LogEntryValues v = host.GetEntryValues();
  EXPECT_EQ(v.mode, kModeSSB);
  EXPECT_EQ(v.band, 5);
  EXPECT_EQ(v.serialMode, 1);
  EXPECT_EQ(v.dupeMode, 1);
  host.SetContestNumber(42);
  EXPECT_EQ(view->State().contest, 42);
  host.WarningBeep();
  EXPECT_EQ(beeps, 1);
}

TEST_F(EntryViewHostsTest, EachQsoIsCachedOnceWhetherLoadedOrRegistered) {
  ASSERT_TRUE(doc.OnOpenDocument(WriteLog("a.lg8", {"JA1AAA", "JA2BBB"})));
  EXPECT_EQ(dupe.Cache().Count(), 2);
  EXPECT_EQ(view->List().Model().RowCount(), 2);  // the list shows the loaded log

  Register("JA3CCC");
  ASSERT_EQ(doc.GetQsoList().size(), 3u);
  EXPECT_EQ(dupe.Cache().Count(), 3);
  EXPECT_EQ(view->List().Model().RowCount(), 3);

  doc.OnNewDocument();
  EXPECT_EQ(dupe.Cache().Count(), 0);
  EXPECT_EQ(view->List().Model().RowCount(), 0);
  EXPECT_TRUE(host.IsQsoCacheOn());
}

// The dupe check searches through its call index: it must follow appends, take-backs, a sort
// and a log replaced by another of the same size, and answer as the plain walk of the log.
TEST_F(EntryViewHostsTest, TheDupeCheckFollowsTheLogThroughAppendsTakeBacksSortsAndOtherLogs) {
  const auto found = [this](const char* call) -> std::string {
    DupeLookup lookup;
    lookup.call = call;
    lookup.band = 9;
    const std::optional<QsoPos> pos = dupe.FindQso(lookup);
    return pos ? (*pos)->GetCall() : "";
  };
  ASSERT_TRUE(doc.OnOpenDocument(WriteLog("a.lg8", {"JA1AAA", "JA2BBB"})));
  EXPECT_EQ(found("JA1AAA"), "JA1AAA");
  EXPECT_EQ(found("JA3CCC"), "");

  Register("JA3CCC");
  EXPECT_EQ(found("JA3CCC/3"), "JA3CCC");
  view->Registration().TakeBackLastQso();
  ASSERT_EQ(doc.GetQsoList().size(), 2u);
  EXPECT_EQ(found("JA3CCC"), "");
  view->Registration().ReRegisterTakenBackQso();
  EXPECT_EQ(found("JA3CCC"), "JA3CCC");

  view->List().OnSortLogByTime();
  EXPECT_EQ(found("JA2BBB"), "JA2BBB");

  // Another log with as many QSOs: nothing of the first one may answer.
  ASSERT_TRUE(doc.LoadLogFile(WriteLog("b.lg8", {"JA4DDD", "JA5EEE", "JA6FFF"})));
  EXPECT_EQ(found("JA1AAA"), "");
  EXPECT_EQ(found("JA3CCC"), "");
  EXPECT_EQ(found("JA5EEE"), "JA5EEE");
}

TEST_F(EntryViewHostsTest, ALogLoadedWithTheCacheSwitchedOffLeavesItOffAndEmpty) {
  ini.WriteInt("CurrentData", "QSOcache", 0);
  ASSERT_TRUE(doc.OnOpenDocument(WriteLog("a.lg8", {"JA1AAA"})));
  EXPECT_FALSE(host.IsQsoCacheOn());
  EXPECT_EQ(dupe.Cache().Switch(), 0);
  EXPECT_EQ(dupe.Cache().Count(), 0);
  Register("JA3CCC");
  EXPECT_EQ(dupe.Cache().Count(), 0);

  ini.WriteInt("CurrentData", "QSOcache", 1);
  ASSERT_TRUE(doc.LoadLogFile(WriteLog("b.lg8", {"JA1AAA", "JA2BBB"})));
  EXPECT_TRUE(host.IsQsoCacheOn());
  EXPECT_EQ(dupe.Cache().Count(), 2);
}

}  // namespace
}  // namespace qbx
