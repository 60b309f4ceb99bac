// A station killed without warning and started again: a child process runs the log document,
// the entry view with its temporary copies and the view's start-up on a named log, logs three
// QSOs through the entry view's keys and is killed with SIGKILL once the third temporary copy
// is on disk; then the station starts again in the same folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/LogFile.h"
#include "keeper/LogJournal.h"
#include "platform/FileRecovery.h"
#include "platform/Cp932.h"
#include "support/SavedLog.h"
#include "view/EntryView.h"
#include "view/EntryViewSettings.h"
#include "view/ViewStartupEntryForm.h"
#include "view/ViewStartupFixture.h"
#include "view/DocumentLog.h"
#include "view/LogDupeCheck.h"

namespace qbx::test {
namespace {

// One run of the program: document, temporary copies, entry view, start-up.
struct Station {
  explicit Station(const std::string& folder)
      : ini(JoinPath(folder, "quelbrix.ini")),
        timers(manual),
        doc(host, ini, box, dialog, clock, folder),
        backup(doc, clock, queue, folder),
        log(doc, &backup),
        dupe(log, clock, box, [] { return DupeSettings{}; }),
        windows(ini, factory, windowHost),
        folder_(folder) {}

  // Starts on the log named on the command line.
  void Start(const std::string& namedLog) {
    if (!doc.OnOpenDocument(namedLog)) doc.OnNewDocument();
    EntryServices s;
    s.doc = &log;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    s.dupe = &dupe;
    view = std::make_unique<CEntryView>(s, LoadEntrySettings(ini));
    form = std::make_unique<EntryViewStartupForm>(*view, ini, nullptr);
    ViewStartup(ViewStartupContext{ini, settings, doc, backup, list, windows, timers, box, dialog,
                                   clock, *form, links, state, folder_, true})
        .OnInitialUpdate();
  }

  // Call, Enter (the check), the exchange, Enter (registration).
  void LogQso(const std::string& call) {
    view->OnBoxFocused(kCtlCallBox);
    view->OnBoxTextChanged(kCtlCallBox, call);
    view->OnEnterKey({});
    view->OnBoxFocused(kCtlNumberBox);
    view->OnBoxTextChanged(kCtlNumberBox, "59913");
    view->OnEnterKey({});
  }

  IniStore ini;
  RealClock clock;
  ManualClock manual;
  ManualTimerService timers;
  TestMessageQueue queue;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  FakeLogHost host;
  CQuelbrixDoc doc;
  LogBackup backup;
  DocumentLog log;
  LogDupeCheck dupe;
  QsoListModel list;
  FakeChildWindowFactory factory;
  FakeChildWindowHost windowHost;
  ChildWindows windows;
  IViewStartupLinks links;
  ViewSettings settings;
  ViewStartupState state;
  std::unique_ptr<CEntryView> view;
  std::unique_ptr<EntryViewStartupForm> form;
  std::string folder_;
};

class StationCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    named = JoinPath(folder.path(), "field.lg8");
    ASSERT_TRUE(WriteFileAtomic(JoinPath(folder.path(), "quelbrix.ini"),
                                "[CurrentData]\r\nFrequency=2\r\nQSOdata24h=0\r\n"));
    // The named log exists, empty, before the first start.
    Station first(folder.path());
    first.doc.OnNewDocument();
    ASSERT_TRUE(first.doc.WriteLogFile(named, '8', "x"));
  }

  // Runs the station in a child process, logs three QSOs, kills it once the third has been
  // logged (the child says so through a pipe) and temp.lg8 holds all three. Every read of
  // temp.lg8 meanwhile must be a whole log file.
  void LogThreeAndKill(int qsoDataSave) {
    IniStore(JoinPath(folder.path(), "quelbrix.ini")).WriteInt("CurrentData", "QSOdataSave", qsoDataSave);
    int logged[2];
    ASSERT_EQ(::pipe(logged), 0);
    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
      ::close(logged[0]);
      Station station(folder.path());
      station.Start(named);
      for (const char* call : {"JA1AAA", "JA2BBB", "JA3CCC"}) station.LogQso(call);
      const char done = 1;
      (void)!::write(logged[1], &done, 1);
      for (;;) ::pause();  // killed by the parent
    }
    ::close(logged[1]);
    ::fcntl(logged[0], F_SETFL, O_NONBLOCK);
    const std::string temp = JoinPath(folder.path(), "temp.lg8");
    int seen = -1;
    bool partial = false;
    bool childDone = false;
    for (int i = 0; i < 3000 && (seen < 3 || !childDone); ++i) {
      char done = 0;
      childDone = childDone || ::read(logged[0], &done, 1) == 1;
      // A copy read while it is moved on to temp-1.lg8 is not there: only what was read counts.
      if (const auto bytes = ReadWholeFile(temp)) {
        const auto qsos = QsosOfLogBytes(*bytes);
        if (qsos) seen = static_cast<int>(qsos->size());
        partial = partial || !qsos;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::close(logged[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_TRUE(childDone);
    ASSERT_EQ(seen, 3);
    EXPECT_FALSE(partial) << "a temporary copy was seen half written";
    // Nothing but the copies and their journal: no temporary file of a write is left behind,
    // but the one the kill cut short (the killed process's own, which the next start removes).
    for (const DirEntry& e : ListFolder(folder.path(), "*")) {
      const bool cutShort = LeftoverWriterPid(e.name) == static_cast<long>(pid);
      EXPECT_TRUE(e.isDirectory || cutShort || WildcardMatch("temp*.lg8", e.name) || WildcardMatch("*.ini", e.name) ||
                  e.name == "field.lg8" || e.name == ".temp.lock" || e.name == JournalName("temp"))
          << e.name;
    }
  }

  TempFolder folder;
  std::string named;
};

TEST_F(StationCrash, TheCrashCopyIsKeptOutOfTheRotationAndTheOperatorIsTold) {
  LogThreeAndKill(/*qsoDataSave=*/0);
  const std::string temp = JoinPath(folder.path(), "temp.lg8");
  const std::string crashCopy = *ReadWholeFile(temp);
  EXPECT_EQ(QsosIn(named), 0);  // the named log was never saved

  auto copies = [&] {
    std::vector<std::optional<std::string>> all;
    for (int n = 1; n <= 9; ++n) all.push_back(ReadWholeFile(JoinPath(folder.path(), "temp-" + std::to_string(n) + ".lg8")));
    return all;
  };
  const auto beforeStart = copies();
  EXPECT_EQ(QsosIn(JoinPath(folder.path(), "temp-2.lg8")), 1);  // the first QSO's copy

  Station station(folder.path());
  station.Start(named);
  station.backup.WaitIdle();
  EXPECT_EQ(copies(), beforeStart);  // the start wrote no temporary copy
  // The killed run's log is kept as a new file in the Backup folder, named after the log, and
  // the operator was told where it is and what it holds.
  const auto kept = ListFolder(JoinPath(folder.path(), "Backup"), "field_crash_*.lg8");
  ASSERT_EQ(kept.size(), 1u);
  const std::string keptPath = JoinPath(folder.path(), "Backup/" + kept[0].name);
  EXPECT_EQ(ReadWholeFile(keptPath), crashCopy);
  int told = 0;
  for (const auto& shown : station.box.shown()) {
    if (shown.text.find(keptPath) == std::string::npos) continue;
    ++told;
    EXPECT_NE(shown.text.find(J("QSO 3件")), std::string::npos);
  }
  EXPECT_EQ(told, 1);

  // Eleven QSOs later the rotation has gone round; the kept copy is as it was.
  const char* calls[] = {"JH1AAA", "JH1AAB", "JH1AAC", "JH1AAD", "JH1AAE", "JH1AAF",
                         "JH1AAG", "JH1AAH", "JH1AAI", "JH1AAJ", "JH1AAK"};
  for (const char* call : calls) {
    station.LogQso(call);
    station.backup.WaitIdle();
  }
  EXPECT_EQ(QsosIn(temp), 11);
  EXPECT_EQ(ReadWholeFile(keptPath), crashCopy);
}

TEST_F(StationCrash, SavingAfterEachQsoKeepsTheNamedLogWhole) {
  LogThreeAndKill(/*qsoDataSave=*/1);
  EXPECT_EQ(QsosIn(named), 3);
  Station station(folder.path());
  station.Start(named);
  EXPECT_EQ(station.doc.GetQsoList().size(), 3u);
}

}  // namespace
}  // namespace qbx::test
