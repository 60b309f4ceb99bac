// The keeper killed for real: a child process logs into two logs (adds, edits, take-backs,
// deletions, switches between the logs, copies started now and then, the journal failing for a
// while as on a full disk) and is killed with SIGKILL at a random moment; the next start's
// recovery runs here. A small model of what the operator saw says what the log must hold: the
// newest file of the killed run's log is that log at one of the moments from the last change
// the child had seen on the disk on; no file holds the QSOs of two logs or a QSO twice, and
// every crash copy the recovery told of is there at the end. Seeds are printed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "keeper/LogBackup.h"
#include "platform/Clock.h"
#include "platform/FileRecovery.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/SavedLog.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr std::int64_t kNow = 1709629620;

// The text of a log for the model: "CALL/remarks" of each QSO, in order.
std::string Shape(const QsoList& log) {
  std::string s;
  for (const CQsoData& q : log) s += std::string(q.GetCall()) + "/" + q.GetRemarks() + " ";
  return s;
}

// The child: changes the logs as an operator would, writing to the pipe the state each change
// is about to make ("will <log> <shape>") and that it is journaled ("done"). Never returns.
[[noreturn]] void Operate(const std::string& folder, unsigned seed, int fd) {
  IniStore settings(JoinPath(folder, "quelbrix.ini"));
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{kNow};
  TestMessageQueue queue;
  CQuelbrixDoc doc{host, settings, box, dialog, clock, folder};
  doc.LoadLogFile(JoinPath(folder, "a.lg8"), false);
  LogBackup backup(doc, clock, queue, folder);
  backup.RecoverAtStart();
  std::mt19937 rng(seed);
  std::atomic<bool> full{false};  // read by the copies' worker too
  backup.SetWriteFault([&](bool, int) { return full ? ENOSPC : 0; });
  int serial = 0;
  auto say = [fd](const std::string& line) {
    const std::string out = line + "\n";
    if (::write(fd, out.data(), out.size()) < 0) ::_exit(2);
  };
  for (int step = 0; step < 400; ++step) {
    const int op = static_cast<int>(rng() % 100);
    QsoList& log = doc.GetQsoList();
    const bool inA = FileNameOf(doc.GetPathName()) == "a.lg8";
    if (op < 8) {
      full = !full.load();  // the disk fills up or is freed
      continue;
    }
    if (op < 12) {
      // The other log (its file as last saved; this one's changes stay in the copies).
      const std::string other = JoinPath(folder, inA ? "b.lg8" : "a.lg8");
      QsoList next;
      if (auto saved = SavedQsos(other)) next = *saved;
      say("will " + FileNameOf(other) + " " + Shape(next));
      doc.LoadLogFile(other, false);
    } else if (op < 55 || log.empty()) {
      CQsoData q;
      q.SetCall(((inA ? "JA1" : "JH1") + std::to_string(seed % 1000) + "X" + std::to_string(++serial)).c_str());
      q.SetTime(kNow + serial);
      QsoList next = log;
      next.push_back(q);
      say("will " + FileNameOf(doc.GetPathName()) + " " + Shape(next));
      doc.AppendQso(q);
      backup.JournalNewQsos();
    } else {
      const std::size_t at = rng() % log.size();
      QsoList next = log;
      auto pos = std::next(next.begin(), static_cast<std::ptrdiff_t>(at));
      const bool edit = op < 80;
      if (edit)
        pos->SetRemarks(("e" + std::to_string(step)).c_str());
      else
        next.erase(pos);
      say("will " + FileNameOf(doc.GetPathName()) + " " + Shape(next));
      auto real = std::next(log.begin(), static_cast<std::ptrdiff_t>(at));
      if (edit)
        real->SetRemarks(("e" + std::to_string(step)).c_str());
      else
        log.erase(real);
      doc.SetModifiedFlag(true);
    }
    // On the disk: in the journal, or (the journal failing) in a copy that holds it. A log
    // opened while the journal failed is on the disk once the journal takes its opening.
    if (backup.QsosNotOnDisk() > 0) backup.RotateTempLog();
    if (backup.QsosNotOnDisk() == 0 && backup.JournalHoldsEverything()) say("done");
    if (rng() % 4 == 0) backup.StartBackupThread();
  }
  ::pause();
  ::_exit(0);
}

struct Seen {
  std::vector<std::pair<std::string, std::string>> states;  // (log, shape) each change made
  std::size_t confirmed = 0;                                  // states known to be on the disk
};

Seen ReadChild(int fd) {
  Seen seen;
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  for (const std::string& line : SplitLines(text)) {
    if (line == "done") {
      seen.confirmed = seen.states.size();
    } else if (line.rfind("will ", 0) == 0) {
      const std::size_t space = line.find(' ', 5);
      seen.states.emplace_back(line.substr(5, space - 5), space == std::string::npos ? "" : line.substr(space + 1));
    }
  }
  return seen;
}

TEST(KeeperKill, EveryChangeOnTheDiskComesBackInItsLastVersionAndNothingMixes) {
  int rounds = 0, kills = 0, steps = 0;
  for (const unsigned seed : {20261217u, 4242u}) {
    std::printf("seed %u\n", seed);
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder.File("a.lg8"), *BuildLogFile(QsoList{}, LogHeader{}, '8')));
    ASSERT_TRUE(WriteFileAtomic(folder.File("b.lg8"), *BuildLogFile(QsoList{}, LogHeader{}, '8')));
    std::mt19937 rng(seed);
    std::set<std::string> told;
    for (int round = 0; round < 12; ++round, ++rounds) {
      int pipeFds[2];
      ASSERT_EQ(::pipe(pipeFds), 0);
      const unsigned childSeed = seed + static_cast<unsigned>(round) * 7919u;
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(pipeFds[0]);
        Operate(folder.path(), childSeed, pipeFds[1]);
      }
      ::close(pipeFds[1]);
      ::usleep(static_cast<useconds_t>(20000 + rng() % 400000));
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      ++kills;
      const Seen seen = ReadChild(pipeFds[0]);
      ::close(pipeFds[0]);
      steps += static_cast<int>(seen.states.size());

      // The next start.
      IniStore settings(folder.File("quelbrix.ini"));
      FakeLogHost host;
      ScriptedMessageBox box;
      ScriptedFileDialog dialog;
      ManualClock clock{kNow + 60 * round};
      TestMessageQueue queue;
      CQuelbrixDoc doc{host, settings, box, dialog, clock, folder.path()};
      LogBackup backup(doc, clock, queue, folder.path());
      const LogBackup::StartRecovery start = backup.RecoverAtStart();
      for (const KeptCrashCopy& kept : start.kept) told.insert(kept.path);

      // The files of each log, newest last.
      std::map<std::string, std::vector<std::pair<std::int64_t, std::string>>> files;
      for (const char* name : {"a.lg8", "b.lg8"}) files[name].emplace_back(0, folder.File(name));
      // Copies the recovery could not tell the log of (the run's newest copy held changes its
      // journal never got) are kept under the series' name: the operator's to sort out.
      std::set<std::string> unattributed;
      for (const std::string& where : {folder.File("Backup"), folder.path()})
        for (const DirEntry& e : ListFolder(where, "*_crash_*.lg8")) {
          if (e.name.rfind("temp", 0) == 0) {
            if (const auto qsos = SavedQsos(JoinPath(where, e.name))) unattributed.insert(Shape(*qsos));
            continue;
          }
          files[e.name.substr(0, 1) + ".lg8"].emplace_back(FileModifiedNs(JoinPath(where, e.name)).value_or(0),
                                                          JoinPath(where, e.name));
        }
      // Newest last: by time, then (made in the same clock tick) by the name's -2, -3 ...
      for (auto& [log, list] : files) {
        std::sort(list.begin(), list.end(), [](const auto& x, const auto& y) {
          return std::make_tuple(x.first, x.second.size(), x.second) < std::make_tuple(y.first, y.second.size(), y.second);
        });
        for (const auto& [t, path] : list) {
          const std::optional<QsoList> qsos = SavedQsos(path);
          ASSERT_TRUE(qsos) << path;
          std::set<std::string> calls;
          for (const CQsoData& q : *qsos) {
            EXPECT_EQ(std::string(q.GetCall()).substr(0, 3), log == "a.lg8" ? "JA1" : "JH1") << path << " mixes logs";
            EXPECT_TRUE(calls.insert(q.GetCall()).second) << path << " holds " << q.GetCall() << " twice";
          }
        }
      }
      // The killed run's last log: its newest file is that log at a moment from the last
      // change on the disk on.
      if (seen.confirmed > 0) {
        const std::string log = seen.states[seen.confirmed - 1].first;
        const std::optional<QsoList> newest = SavedQsos(files[log].back().second);
        ASSERT_TRUE(newest);
        const std::string shape = Shape(*newest);
        bool found = false;
        for (std::size_t k = seen.confirmed - 1; k < seen.states.size() && !found; ++k)
          found = seen.states[k].first == log &&
                  (seen.states[k].second == shape || unattributed.count(seen.states[k].second) > 0);
        EXPECT_TRUE(found) << "seed " << childSeed << ": " << log << " came back as [" << shape << "]; on the disk: ["
                           << seen.states[seen.confirmed - 1].second << "]";
      }
      // The operator goes on from the newest file of each log: saved as the log itself.
      for (auto& [log, list] : files) {
        const std::optional<std::string> bytes = ReadWholeFile(list.back().second);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(WriteFileAtomic(folder.File(log), *bytes));
      }
      backup.Close();
    }
    for (const std::string& path : told) EXPECT_TRUE(FileExists(path)) << path << " was told of and is gone";
  }
  std::printf("rounds %d, kills %d, changes %d\n", rounds, kills, steps);
}

}  // namespace
}  // namespace qbx
