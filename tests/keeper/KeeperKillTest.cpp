// The keeper killed for real, checked against a small model of what the operator saw.
//
// Each round a child process is one run of the program as far as the log on disk goes: the
// start (the recovery, the reopen of the last log with QSOdata24h, the operator told), then an
// operator at work in up to six logs (a, b, quelbr and the names they are saved as: a2, b2,
// q2): QSOs logged, edited one and several at a time, taken back, deleted, the log cleared,
// sorted, re-checked, imported over, saved, saved under the other name, another log opened
// after the save question (answered Yes or No); the disk filling up and freed, or only the
// journal failing while the copies work; FSMode 0 or 1. The child says through a pipe each
// state it is about to give a log and, once the keeper's call returned, whether the keeper
// holds everything on the disk: what the parent knows the operator saw does not hang on when
// the kill lands. The child is killed with SIGKILL after a given step (mid-run), or kills
// itself at each step of its start before the operator was told (the next start must still
// find and tell everything), or ends cleanly (sometimes with DELDAY=1 and every backup
// back-dated: no crash copy told of may go). The lock files are removed now and then while a
// child runs, and a byte is flipped in a middle change of a killed run's journal.
//
// A change the keeper could not get on a disk with room for it fails the round.
//
// After every kill (or run of killed starts) a start here recovers, and every log must come
// back, in the file the keeper would reopen it from (its own file, a whole crash copy this
// start told of, or the latest data of the log the last exit had open), as one of the states
// from the last one the keeper held on the disk on. Every whole log file holds a state its log
// really had (nothing taken back returns, no file holds two logs' QSOs or a QSO twice); every
// crash copy was told of and none told of goes; a clean exit leaves no run to recover. A
// damaged change may cost itself and, in its log, the placing of what followed, but then those
// QSOs are in a copy of the log told of as partial. Seeds are fixed and printed;
// QBX_KILL_SEEDS="s1 s2 .." runs others, QBX_KILL_TRACE=1 prints what each child said.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "keeper/CrashRecovery.h"
#include "keeper/LogBackup.h"
#include "keeper/LogJournal.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/SavedLog.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr std::int64_t kNow = 1709629620;  // 2024-03-05 18:07:00 JST
constexpr int kRounds = 24;                // child runs per seed
constexpr char kNoFile[] = "(no file)";

// The logs the operator works in, by file name, and the name each is saved as.
constexpr const char* kLogNames[] = {"a.lg8", "b.lg8", "quelbr.lg8", "a2.lg8", "b2.lg8", "q2.lg8"};
std::string SavedAsName(const std::string& log) {
  if (log == "a.lg8") return "a2.lg8";
  if (log == "a2.lg8") return "a.lg8";
  if (log == "b.lg8") return "b2.lg8";
  if (log == "b2.lg8") return "b.lg8";
  if (log == "quelbr.lg8") return "q2.lg8";
  return "quelbr.lg8";
}
// A log and the logs it is saved as share their QSOs' prefix: its family, the file name's first
// letter. Files named after no log (temporary copies, latest data, copies of a log the
// recovery could not name) have none (0).
char FamilyOfFile(const std::string& name) {
  if (name.rfind("temp", 0) == 0 || name.rfind("latestdata", 0) == 0) return 0;
  return name.empty() ? 0 : name[0];
}
std::string PrefixOf(char family) { return family == 'a' ? "JA1" : family == 'b' ? "JH1" : "JE1"; }
char FamilyOfCall(const std::string& call) {
  for (const char family : {'a', 'b', 'q'})
    if (call.rfind(PrefixOf(family), 0) == 0) return family;
  return '?';
}
// The log a path names (the journal's "" is the unnamed log, quelbr.lg8).
std::string LogOfPath(const std::string& path) { return path.empty() ? "quelbr.lg8" : FileNameOf(path); }

// A QSO as the model sees it ("CALL/remarks", "/d" when marked a dupe) and a log as its QSOs.
std::string Item(const CQsoData& q) {
  return std::string(q.GetCall()) + "/" + q.GetRemarks() + (q.GetDupeFlag() ? "/d" : "");
}
std::string Shape(const QsoList& log) {
  std::string s;
  for (const CQsoData& q : log) s += (s.empty() ? "" : " ") + Item(q);
  return s;
}
std::vector<std::string> ItemsOf(const std::string& shape) {
  std::vector<std::string> items;
  std::istringstream in(shape);
  for (std::string item; in >> item;) items.push_back(item);
  return items;
}
std::string StateText(std::uint32_t count, std::uint64_t hash) {
  char text[40];
  std::snprintf(text, sizeof text, "%" PRIu32 ":%016" PRIx64, count, hash);
  return text;
}
std::string StateText(const QsoList& log) {
  const LogStateId state = StateOfRecords(RecordsOf(log));
  return StateText(state.count, state.hash);
}

// What a file holds: kNoFile when there is none, "!" when it is no whole log.
std::string ShapeOfFile(const std::string& path) {
  if (!FileExists(path)) return kNoFile;
  const std::optional<QsoList> qsos = SavedQsos(path);
  return qsos ? Shape(*qsos) : "!";
}
bool SameFile(const std::string& x, const std::string& y) {
  const std::optional<FileIdentity> a = FileIdentityOf(x);
  const std::optional<FileIdentity> b = FileIdentityOf(y);
  return a && b ? a->inode == b->inode : x == y;
}

// ---- The run in the child ----------------------------------------------------------------

struct Plan {
  enum Kind { kOperate, kStartKill, kCleanExit } kind = kOperate;
  int round = 0;
  unsigned seed = 0;
  // kStartKill: 0 after the recovery, 1 after the reopened log was read, 2 named and marked,
  // just before the operator is told; 3 killed by the parent at a random moment of the start.
  int startKillAt = 0;
  int steps = 0;          // kOperate: the step the parent kills after; kCleanExit: steps before the exit
  bool reopen = false;    // QSOdata24h
  bool saveAtExit = false;
  std::string closeLog;   // CloseFname: the log the last clean exit had open (path)
  std::int64_t now = kNow;
};

// The crash copy's log for the model: "" for a copy the recovery could not name.
std::string KeptLog(const KeptCrashCopy& kept) {
  return FamilyOfFile(FileNameOf(kept.path)) == 0 ? "" : LogOfPath(kept.logPath);
}

[[noreturn]] void Die() {
  ::kill(::getpid(), SIGKILL);
  for (;;) ::pause();
}

// One run. Lines to the parent: "start", "recovered", "reopened <source> <path>", a state
// "<reopen|load|saveas|will> <log> <count:hash> <QSOs>" (said before the keeper hears of it),
// "ondisk j" (the journal holds everything) or "ondisk c" (the keeper says everything is on the
// disk while the journal failed: copies hold it), "offdisk" (the disk had room, and the keeper
// says the change is not on it), "kept <partial> <log> <path>" (a crash copy
// the start tells of), "told", "saved" (the log is in its file as it is now), "given up" (the
// operator did not save the log's changes before opening another), "end" (the steps are done),
// "exit <log>", "error <why>".
[[noreturn]] void Run(const std::string& folder, const Plan& plan, int fd) {
  auto say = [fd](const std::string& line) {
    const std::string out = line + "\n";
    if (::write(fd, out.data(), out.size()) != static_cast<ssize_t>(out.size())) ::_exit(2);
  };
  auto fail = [&say](const std::string& why) {
    say("error " + why);
    ::_exit(3);
  };
  IniStore settings(JoinPath(folder, "quelbrix.ini"));
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{plan.now};
  TestMessageQueue queue;
  CQuelbrixDoc doc{host, settings, box, dialog, clock, folder};
  LogBackup backup(doc, clock, queue, folder);
  backup.SetCopyEachQso([&settings] { return settings.GetInt("CurrentData", "FSMode", 1) == 1; });
  // 0: the disk takes everything; 1: the journal's appends fail, the copies work; 2: full.
  std::atomic<int> fault{0};  // read by the copies' worker too
  backup.SetWriteFault([&fault](bool journal, int) {
    const int f = fault.load();
    return f == 2 || (f == 1 && journal) ? ENOSPC : 0;
  });
  std::mt19937 rng(plan.seed);
  bool faultAtChange = false;
  std::string current;  // the log open ("" before the operator opened one)
  auto state = [&](const char* kind, const std::string& log, const QsoList& qsos) {
    faultAtChange = fault.load() != 0;
    say(std::string(kind) + " " + log + " " + StateText(qsos) + " " + Shape(qsos));
  };
  // committed: the step told the keeper of a change or another log (a save as does not).
  auto onDisk = [&](bool committed) {
    const bool wait = rng() % 2 == 0;  // a copy started for changes the journal did not take
    if (wait && backup.QsosNotOnDisk() > 0) backup.WaitIdle();
    const bool failing = faultAtChange || fault.load() != 0;
    if (backup.QsosNotOnDisk() == 0 && backup.JournalHoldsEverything())
      say(failing ? "ondisk c" : "ondisk j");
    else if (committed && !failing)
      say("offdisk");  // a disk with room for everything, and the change is not on it
  };
  const bool startKill = plan.kind == Plan::kStartKill;

  // The start, in the order the view takes it.
  say("start");
  const LogBackup::StartRecovery start = backup.RecoverAtStart();
  say("recovered");
  if (startKill && plan.startKillAt == 0) Die();
  if (plan.reopen) {
    const LogBackup::ReopenChoice choice = backup.ChooseReopen(plan.closeLog, backup.GetLatestDataPath());
    say("reopened " + std::to_string(static_cast<int>(choice.source)) + " " + choice.path);
    if (const std::optional<QsoList> qsos = SavedQsos(choice.path)) {
      const std::string log = FileNameOf(plan.closeLog);
      state("reopen", log, *qsos);
      if (!doc.LoadLogFile(choice.path, false)) fail("the log to reopen can't be read: " + choice.path);
      if (startKill && plan.startKillAt == 1) Die();
      doc.SetPathName(plan.closeLog, false);
      doc.SetModifiedFlag(choice.source != ReopenSource::kNamedLog);
      current = log;
      onDisk(true);
    }
  }
  if (startKill && plan.startKillAt == 2) Die();
  if (startKill) {
    say("waiting");  // never tells: the parent kills it
    for (;;) ::pause();
  }
  for (const KeptCrashCopy& kept : start.kept)
    say(std::string("kept ") + (kept.partial ? "1 " : "0 ") + (KeptLog(kept).empty() ? "?" : KeptLog(kept)) + " " +
        kept.path);
  backup.RecoveryTold();
  say("told");

  int serial = 0;
  auto newQso = [&] {
    CQsoData q;
    q.SetCall((PrefixOf(FamilyOfFile(current)) + std::to_string(plan.round) + "X" + std::to_string(++serial)).c_str());
    q.SetTime(kNow + plan.round * 10000 + serial);
    return q;
  };
  const int total = plan.kind == Plan::kCleanExit ? plan.steps : plan.steps + 1000;
  for (int step = 0; step < total;) {
    const int op = static_cast<int>(rng() % 100);
    const std::uint32_t pick = static_cast<std::uint32_t>(rng());
    const std::string mark = std::to_string(plan.round) + "." + std::to_string(step);
    QsoList& log = doc.GetQsoList();
    if (current.empty() || op < 7) {
      // Another log opened: the save question first, then the read.
      std::vector<std::string> names;
      for (const char* name : kLogNames)
        if (name != current && FileExists(JoinPath(folder, name))) names.emplace_back(name);
      const std::string name = names[pick % names.size()];
      if (doc.IsModified()) {
        // The question before another log is read: saved, or the changes given up.
        const bool save = (pick >> 8) % 2 == 0;
        box.Answer(save ? IDYES : IDNO);
        if (!doc.SaveModified()) fail("the save question");
        say(save ? "saved" : "given up");
      }
      const std::optional<QsoList> qsos = SavedQsos(JoinPath(folder, name));
      if (!qsos) fail(name + " is no whole log");
      state("load", name, *qsos);
      if (!doc.LoadLogFile(JoinPath(folder, name), false)) fail(name + " can't be read");
      current = name;
      ++step;
      onDisk(true);
      continue;
    }
    if (op < 12) {
      fault = pick % 4 == 0 ? 2 : pick % 4 == 1 ? 1 : 0;
      continue;
    }
    if (op < 14) {
      // Save As: the log goes on under the other name.
      const std::string to = SavedAsName(current);
      state("saveas", to, log);
      dialog.Answer(JoinPath(folder, to));
      if (!doc.OnFileSaveAs()) fail("save as " + to);
      say("saved");
      current = to;
      ++step;
      onDisk(false);
      continue;
    }
    if (op < 16) {
      if (!doc.OnFileSave()) fail("save " + current);
      say("saved");
      continue;
    }
    QsoList next = log;
    enum class How { kList, kAppend, kImport } how = How::kList;
    CQsoData added;
    std::function<void(QsoList&)> edit;
    if (op < 18) {
      // An import over the log (all new, or added to it): the whole log replaced.
      how = How::kImport;
      if (pick % 2 == 0) next.clear();
      for (std::uint32_t i = 0; i <= (pick >> 4) % 3; ++i) next.push_back(newQso());
    } else if (op < 20 && !log.empty()) {
      const bool down = pick % 2 == 0;  // a sort
      edit = [down](QsoList& l) {
        l.sort([down](const CQsoData& x, const CQsoData& y) {
          const int c = std::strcmp(x.GetCall(), y.GetCall());
          return down ? c > 0 : c < 0;
        });
      };
    } else if (op < 22 && !log.empty()) {
      edit = [](QsoList& l) {  // a dupe re-check: every other QSO's mark changes
        int i = 0;
        for (CQsoData& q : l)
          if (i++ % 2 == 0) q.SetDupeFlag(q.GetDupeFlag() ? 0 : 1);
      };
    } else if (op < 23 && !log.empty()) {
      edit = [](QsoList& l) { l.clear(); };
    } else if (op < 60 || log.empty()) {
      how = How::kAppend;
      added = newQso();
      next.push_back(added);
    } else if (op < 67) {
      edit = [](QsoList& l) { l.pop_back(); };  // the last QSO taken back
    } else if (op < 72) {
      edit = [pick, mark](QsoList& l) {  // several edited in one step
        std::uint32_t i = 0;
        for (CQsoData& q : l)
          if ((pick >> (i++ % 24)) & 1) q.SetRemarks(("m" + mark).c_str());
      };
    } else if (op < 88) {
      const std::size_t at = pick % log.size();
      edit = [at, mark](QsoList& l) { std::next(l.begin(), static_cast<std::ptrdiff_t>(at))->SetRemarks(("e" + mark).c_str()); };
    } else {
      const std::size_t at = pick % log.size();
      edit = [at](QsoList& l) { l.erase(std::next(l.begin(), static_cast<std::ptrdiff_t>(at))); };
    }
    if (edit) edit(next);
    if (Shape(next) == Shape(log)) continue;  // (a sort of a sorted log)
    state("will", current, next);
    switch (how) {
      case How::kAppend:
        doc.AppendQso(added);
        backup.QsoLogged();
        break;
      case How::kImport:
        if (!doc.ReplaceLog(next, doc.GetPathName())) fail("import");
        break;
      case How::kList:
        edit(log);
        doc.SetModifiedFlag(true);
        if (pick % 3 == 0) backup.StartBackupThread();  // as an edit in the list does
        break;
    }
    ++step;
    onDisk(true);
  }
  if (plan.kind == Plan::kCleanExit) {
    fault = 0;
    if (doc.GetQsoList().empty()) {  // the exit backup is made of a log with QSOs
      QsoList next = doc.GetQsoList();
      const CQsoData q = newQso();
      next.push_back(q);
      state("will", current, next);
      doc.AppendQso(q);
      backup.QsoLogged();
      onDisk(true);
    }
    if (plan.saveAtExit && !doc.OnFileSave()) fail("save at the exit");
    if (!backup.BackupLogOnExit()) fail("exit backup");
    if (!backup.SaveLatestData()) fail("latest data");
    settings.WriteString("CurrentData", "CloseFname", doc.GetPathName());
    backup.Close();
    say("exit " + current);
    ::_exit(0);
  }
  say("end");
  for (;;) ::pause();
}

// ---- The parent: the child's lines ---------------------------------------------------------

class ChildLines {
 public:
  explicit ChildLines(int fd) : fd_(fd) {}
  // Reads until a line satisfies done (true), or the child's end or a minute without a word
  // (false).
  bool ReadUntil(const std::function<bool(const std::string&)>& done) {
    for (;;) {
      while (next_ < lines_.size())
        if (done(lines_[next_++])) return true;
      if (!ReadMore()) return false;
    }
  }
  void ReadToEnd() {
    while (ReadMore()) {
    }
    next_ = lines_.size();
  }
  const std::vector<std::string>& lines() const { return lines_; }
  bool TimedOut() const { return timedOut_; }
  bool Said(const std::string& line) const { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); }
  std::string Tail() const {
    std::string tail;
    for (std::size_t i = lines_.size() > 6 ? lines_.size() - 6 : 0; i < lines_.size(); ++i)
      tail += "\n  " + lines_[i].substr(0, 200);
    return tail;
  }

 private:
  bool ReadMore() {
    if (timedOut_) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 60000) <= 0) {
      timedOut_ = true;
      return false;
    }
    char buf[65536];
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n <= 0) return false;
    partial_.append(buf, static_cast<std::size_t>(n));
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
      lines_.push_back(partial_.substr(0, end));
      partial_.erase(0, end + 1);
    }
    return true;
  }
  int fd_;
  bool timedOut_ = false;
  std::string partial_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

bool IsState(const std::string& line) {
  for (const char* kind : {"will ", "load ", "saveas ", "reopen "})
    if (line.rfind(kind, 0) == 0) return true;
  return false;
}

// ---- The model ---------------------------------------------------------------------------

struct Entry {
  std::string shape;
  std::string id;  // count:hash
  char kind = 't';  // 't' the log before these runs, 'r' reopened, 'l' read, 's' saved as, 'c' changed
  int run = -1;
  int seg = 0;            // the stretch of the run it was open in (a read or a save as starts one)
  // The operator went on without this stretch: saved it under another name, or answered No to
  // saving it when opening another log. It may come back, it need not.
  bool left = false;
  bool saved = false;  // the log's own file held it
  bool journaled = false; // the journal held it (or a later state)
  bool onDisk = false;    // the keeper said it was on the disk
};

// One log since the last check: entries[0] is what it was before.
struct History {
  std::vector<Entry> entries;
  int segs = 0;
  int damaged = -1;  // the change whose journal frame was damaged
  // The first entry the log may come back as: the last one held on the disk.
  std::size_t From(bool journaled) const {
    for (std::size_t i = entries.size(); i-- > 1;)
      if (!entries[i].left && (journaled ? entries[i].journaled : entries[i].onDisk)) return i;
    return 0;
  }
};

struct Figures {
  int sequences = 0, steps = 0, midRun = 0, checked = 0, startKills = 0, inRecovery = 0, damaged = 0,
      locksRemoved = 0, cleanExits = 0, delDayExits = 0;
};

// A start in the test's own process on the program folder: its recovery done, nothing told yet.
struct NextStart {
  NextStart(const std::string& settingsPath, const std::string& folder, std::int64_t now)
      : settings(settingsPath), clock{now}, doc{host, settings, box, dialog, clock, folder}, backup(doc, clock, queue, folder),
        start(backup.RecoverAtStart()) {}
  IniStore settings;
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock;
  TestMessageQueue queue;
  CQuelbrixDoc doc;
  LogBackup backup;
  LogBackup::StartRecovery start;
};

class KillRun {
 public:
  KillRun(unsigned seed, Figures& figures) : seed_(seed), rng_(seed), f_(figures) {}
  void Go();

 private:
  struct Outcome {
    std::vector<std::string> lines;
    bool midRun = false;
  };
  std::string Where() const { return "seed " + std::to_string(seed_) + " round " + std::to_string(round_) + ": "; }
  std::string Path(const std::string& name) const { return folder_.File(name); }
  std::string LatestData() const { return Path("latestdata.lg8"); }
  void WriteSettings(const Plan& plan, int fsMode, int delDay);
  bool Drive(const Plan& plan, bool removeLocks, Outcome& out);
  void Take(const std::vector<std::string>& lines, int run);
  void Damage();
  void Check();
  // journalsBefore: the journals left before the clean run (a kept damaged one).
  void CheckAfterExit(const Outcome& out, const std::set<std::string>& journalsBefore);
  void CheckFiles();
  void Reset();
  void BackDateBackups(std::int64_t when);

  unsigned seed_;
  std::mt19937 rng_;
  Figures& f_;
  TempFolder folder_;
  int round_ = 0;
  bool reopen_ = false;
  std::string closeLog_ = "a.lg8";
  std::map<std::string, History> logs_;
  std::string current_;
  bool copyOnly_ = false;  // some state was on the disk only through a copy
  std::map<char, std::unordered_set<std::string>> shapes_;  // every state each family had
  std::map<char, std::unordered_set<std::string>> items_;   // every QSO each family had
  std::map<std::string, bool> announced_;                   // crash copies told of: partial
  std::set<std::string> told_;
  std::set<std::string> untold_;   // crash copies found that no start told of (said once)
  std::set<std::string> strange_;  // states no log had, found in a file (said once)
  std::set<int> offDiskSaid_;      // rounds a change was kept off a disk with room (said once)
};

void KillRun::WriteSettings(const Plan& plan, int fsMode, int delDay) {
  IniStore ini(Path("quelbrix.ini"));
  ini.WriteInt("CurrentData", "FSMode", fsMode);
  ini.WriteInt("CurrentData", "QSOdata24h", plan.reopen ? 1 : 0);
  ini.WriteInt("CurrentData", "BackupFileMode", 1);
  ini.WriteInt("CurrentData", "DELDAY", delDay);
  ini.WriteString("CurrentData", "CloseFname", Path(closeLog_));
}

void KillRun::BackDateBackups(std::int64_t when) {
  for (const DirEntry& e : ListFolder(Path("Backup"), "*.lg8")) {
    const timespec times[2] = {{when, 0}, {when, 0}};
    ::utimensat(AT_FDCWD, JoinPath(Path("Backup"), e.name).c_str(), times, 0);
  }
}

void KillRun::Reset() {
  logs_.clear();
  for (const char* name : kLogNames) {
    Entry before;
    before.shape = ShapeOfFile(Path(name));
    before.journaled = before.onDisk = true;
    logs_[name].entries.push_back(before);
  }
  copyOnly_ = false;
}

void KillRun::Take(const std::vector<std::string>& lines, int run) {
  current_.clear();
  for (const std::string& line : lines) {
    if (IsState(line)) {
      const std::size_t a = line.find(' '), b = line.find(' ', a + 1), c = line.find(' ', b + 1);
      Entry e;
      const std::string kind = line.substr(0, a);
      const std::string log = line.substr(a + 1, b - a - 1);
      e.id = line.substr(b + 1, (c == std::string::npos ? line.size() : c) - b - 1);
      e.shape = c == std::string::npos ? "" : line.substr(c + 1);
      e.kind = kind == "will" ? 'c' : kind == "load" ? 'l' : kind == "saveas" ? 's' : 'r';
      e.run = run;
      History& h = logs_[log];
      if (e.kind == 'r') {
        // The start reopened the log: as it must come back.
        bool fits = false;
        for (std::size_t i = h.From(true); i < h.entries.size(); ++i) fits = fits || h.entries[i].shape == e.shape;
        EXPECT_TRUE(fits) << Where() << "the start reopened " << log << " as [" << e.shape << "], not as it was left: ["
                          << h.entries.back().shape << "]";
      }
      if (e.kind == 's') {
        // The stretch of the log saved is the new name's now.
        History& from = logs_[current_];
        for (Entry& old : from.entries)
          if (old.run == run && old.seg == from.segs) old.left = true;
      }
      e.seg = e.kind == 'c' ? h.segs : ++h.segs;
      h.entries.push_back(e);
      shapes_[log[0]].insert(e.shape);
      for (const std::string& item : ItemsOf(e.shape)) items_[log[0]].insert(item);
      current_ = log;
    } else if (line == "saved") {
      Entry& saved = logs_[current_].entries.back();  // in the log's file (the journal need not know)
      saved.onDisk = saved.saved = true;
    } else if (line == "given up") {
      // What came after the stretch's last save is the operator's no more.
      History& h = logs_[current_];
      for (std::size_t i = h.entries.size(); i-- > 1 && h.entries[i].run == run && h.entries[i].seg == h.segs &&
                                             !h.entries[i].saved;)
        h.entries[i].left = true;
    } else if (line == "ondisk j" || line == "ondisk c") {
      // Every log's last state this run is on the disk.
      for (auto& [name, h] : logs_) {
        Entry& last = h.entries.back();
        if (last.run != run) continue;
        last.onDisk = true;
        if (line == "ondisk j") last.journaled = true;
        else copyOnly_ = true;
      }
    } else if (line.rfind("kept ", 0) == 0) {
      const std::size_t path = line.find(' ', line.find(' ', 5) + 1) + 1;
      announced_[line.substr(path)] = line[5] == '1';
      told_.insert(line.substr(path));
    }
  }
}

// Frames of a journal (mark, length, body, check sum) up to the first that is not whole.
struct Frame {
  std::size_t at = 0, size = 0;
  std::string mark;
  std::string body;
};
std::uint32_t U32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}
std::vector<Frame> FramesOf(const std::string& bytes) {
  std::vector<Frame> frames;
  for (std::size_t at = 0; at + 12 <= bytes.size();) {
    const std::string mark = bytes.substr(at, 4);
    if (mark.rfind("QBX", 0) != 0) break;
    const std::uint32_t length = U32At(bytes, at + 4);
    if (bytes.size() - at - 12 < length) break;
    frames.push_back({at, 12 + std::size_t{length}, mark, bytes.substr(at + 8, length)});
    at += 12 + std::size_t{length};
  }
  return frames;
}

void KillRun::Damage() {
  // A change in the middle of a journal: a splice frame with frames after it, of a stretch the
  // model knows the state of (one state only), not renamed by a save as later.
  struct Candidate {
    std::string path;
    Frame frame;
    std::string log;
    std::size_t entry;
  };
  std::vector<Candidate> candidates;
  for (const DirEntry& e : ListFolder(folder_.path(), "journal_*.jnl")) {
    const std::string path = Path(e.name);
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) continue;
    const std::vector<Frame> frames = FramesOf(*bytes);
    std::string log;
    std::set<std::size_t> renamed;  // segments named again within (a save as)
    std::vector<std::size_t> segmentOf(frames.size());
    std::size_t segment = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      if (frames[i].mark == "QBXI") {
        if (i + 1 < frames.size() && frames[i + 1].mark == "QBXB") ++segment;
        else renamed.insert(segment);
      }
      segmentOf[i] = segment;
    }
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
      const Frame& frame = frames[i];
      if (frame.mark == "QBXI") log = LogOfPath(frame.body);
      if (frame.mark != "QBXS" || frame.body.size() < 24 || i == 0 || renamed.count(segmentOf[i])) continue;
      const std::string after =
          StateText(U32At(frame.body, 12), U32At(frame.body, 16) | (std::uint64_t{U32At(frame.body, 20)} << 32));
      const auto h = logs_.find(log);
      if (h == logs_.end()) continue;
      std::vector<std::size_t> found;
      for (std::size_t k = 1; k < h->second.entries.size(); ++k)
        if (h->second.entries[k].id == after) found.push_back(k);
      if (found.size() == 1 && h->second.entries[found[0]].kind == 'c' && !h->second.entries[found[0]].left)
        candidates.push_back({path, frame, log, found[0]});
    }
  }
  const std::uint32_t pick = static_cast<std::uint32_t>(rng_());
  if (candidates.empty()) return;
  const Candidate& c = candidates[pick % candidates.size()];
  std::string bytes = *ReadWholeFile(c.path);
  bytes[c.frame.at + 8 + (pick >> 8) % c.frame.body.size()] ^= 0x5A;
  ASSERT_TRUE(WriteFileAtomic(c.path, bytes));
  logs_[c.log].damaged = static_cast<int>(c.entry);
  ++f_.damaged;
  if (std::getenv("QBX_KILL_TRACE"))
    std::printf("  damaged: %s, the change to [%s]\n", c.log.c_str(), logs_[c.log].entries[c.entry].shape.c_str());
}

void KillRun::CheckFiles() {
  // Every whole log file holds a state its log had; no file two logs' QSOs or one twice; every
  // crash copy was told of, and none told of is gone.
  std::vector<std::string> paths;
  for (const std::string& where : {folder_.path(), Path("Backup")})
    for (const DirEntry& e : ListFolder(where, "*.lg8"))
      if (!e.isDirectory) paths.push_back(JoinPath(where, e.name));
  for (const std::string& path : paths) {
    const std::string name = FileNameOf(path);
    const std::optional<QsoList> qsos = SavedQsos(path);
    ASSERT_TRUE(qsos) << Where() << path << " is no whole log";
    char family = FamilyOfFile(name);
    std::set<std::string> calls;
    for (const CQsoData& q : *qsos) {
      const char of = FamilyOfCall(q.GetCall());
      if (family == 0) family = of;
      EXPECT_EQ(of, family) << Where() << path << " holds " << q.GetCall() << ", of another log";
      EXPECT_TRUE(calls.insert(q.GetCall()).second) << Where() << path << " holds " << q.GetCall() << " twice";
    }
    if (family == 0) continue;  // empty
    const auto told = announced_.find(path);
    if (name.find("_crash_") != std::string::npos && told == announced_.end() && untold_.insert(path).second)
      ADD_FAILURE() << Where() << "the crash copy " << name << " was never told of";
    if (told != announced_.end() && told->second) {
      for (const CQsoData& q : *qsos)
        EXPECT_TRUE(items_[family].count(Item(q))) << Where() << "the partial copy " << name << " holds " << Item(q)
                                                   << ", never a QSO of its log";
    } else if (!shapes_[family].count(Shape(*qsos)) && !qsos->empty() && strange_.insert(Shape(*qsos)).second) {
      ADD_FAILURE() << Where() << name << " holds a state its log never had: [" << Shape(*qsos) << "]";
    }
  }
  for (auto it = told_.begin(); it != told_.end();) {
    EXPECT_TRUE(FileExists(*it)) << Where() << *it << " was told of and is gone";
    it = FileExists(*it) ? std::next(it) : told_.erase(it);  // said once
  }
}

// The start after a kill: what every log comes back as.
void KillRun::Check() {
  ++f_.checked;
  NextStart next(Path("quelbrix.ini"), folder_.path(), kNow + round_ * 600 + 300);
  LogBackup& backup = next.backup;
  const LogBackup::StartRecovery& start = next.start;
  std::string notes;
  for (const std::string& note : start.notes) notes += "\n  " + note;
  std::map<std::string, std::vector<std::string>> keptOf;  // this start's copies by log ("" unnamed)
  std::set<std::string> partialOf;                          // logs this start told of a partial copy of
  for (const KeptCrashCopy& kept : start.kept) {
    announced_[kept.path] = kept.partial;
    told_.insert(kept.path);
    keptOf[KeptLog(kept)].push_back(kept.path);
    if (kept.partial) partialOf.insert(KeptLog(kept));
  }

  std::map<std::string, LogBackup::ReopenChoice> pointed;
  for (auto& [log, h] : logs_) {
    if (h.entries.size() == 1 && h.entries[0].shape == kNoFile) continue;  // a name never used
    const std::string named = Path(log);
    const std::string latest = log == closeLog_ ? LatestData() : Path("no-latestdata.lg8");
    const LogBackup::ReopenChoice choice = backup.ChooseReopen(named, latest);
    pointed[log] = choice;
    const std::string shape = ShapeOfFile(choice.path);
    std::string said = Where() + log + " came back from " + choice.path + " as [" + shape + "]";
    if (h.damaged > 0)
      said += " (the journal's frame of the change to [" + h.entries[static_cast<std::size_t>(h.damaged)].shape +
              "] was damaged)";
    // The file pointed to is the log's own, a whole crash copy of it told of now, or the latest
    // data of the log reopened.
    bool ownCopy = false;
    for (const std::string& path : keptOf[log]) ownCopy = ownCopy || (SameFile(path, choice.path) && !announced_[path]);
    EXPECT_TRUE(SameFile(choice.path, named) || ownCopy || (log == closeLog_ && SameFile(choice.path, latest)))
        << said << ": no file the operator is pointed to" << notes;

    const std::size_t journaled = h.From(true), held = h.From(false);
    std::size_t from = journaled;
    const bool damaged = h.damaged > 0 && h.entries[static_cast<std::size_t>(h.damaged)].seg >= h.entries[journaled].seg;
    if (damaged) from = std::min(from, static_cast<std::size_t>(h.damaged) - 1);
    std::optional<std::size_t> came;
    for (std::size_t i = from; i < h.entries.size(); ++i)
      if (h.entries[i].shape == shape) came = i;
    std::string acceptable;
    for (std::size_t i = from; i < h.entries.size(); ++i) acceptable += "\n  [" + h.entries[i].shape + "]";
    EXPECT_TRUE(came) << said << "; acceptable:" << acceptable << notes;

    // The QSOs the operator may look for in this log's files.
    std::unordered_set<std::string> found;
    auto gather = [&found](const std::string& path) {
      for (const std::string& item : ItemsOf(ShapeOfFile(path))) found.insert(item);
    };
    gather(named);
    gather(choice.path);
    for (const std::string& path : keptOf[log]) gather(path);
    if (copyOnly_)
      for (const std::string& path : keptOf[""]) gather(path);
    auto lacking = [&found](const std::string& shape, const std::set<std::string>& excused) {
      std::string missing;
      for (const std::string& item : ItemsOf(shape))
        if (!found.count(item) && !excused.count(item)) missing += " " + item;
      return missing;
    };
    std::set<std::string> excused;  // the damaged change's own QSOs
    if (h.damaged > 0) {
      const std::vector<std::string> before = ItemsOf(h.entries[static_cast<std::size_t>(h.damaged) - 1].shape);
      for (const std::string& item : ItemsOf(h.entries[static_cast<std::size_t>(h.damaged)].shape))
        if (std::find(before.begin(), before.end(), item) == before.end()) excused.insert(item);
    }
    if (damaged && came && *came < journaled) {
      // Only what came before the damaged change was placed: the QSOs of the changes after it
      // are in a copy of this log told of as partial.
      EXPECT_TRUE(partialOf.count(log)) << said << ": older than the last state on the disk, and no partial copy told of"
                                        << notes;
      const std::string missing = lacking(h.entries[journaled].shape, excused);
      EXPECT_EQ(missing, "") << said << ": the QSOs of intact changes are in no file of the log" << notes;
    }
    if (held > journaled) {
      // On the disk, not in the journal (it failed): in the log's file, or in a file told of.
      bool in = false;
      std::vector<std::string> files = keptOf[log];
      files.insert(files.end(), keptOf[""].begin(), keptOf[""].end());
      files.push_back(choice.path);
      files.push_back(named);
      for (const std::string& path : files)
        for (std::size_t i = held; i < h.entries.size(); ++i) in = in || ShapeOfFile(path) == h.entries[i].shape;
      EXPECT_TRUE(in) << said << ": the state on the disk, [" << h.entries[held].shape << "], is in no file told of"
                      << notes;
    }
  }

  // The operator goes on: the log reopened, told, and every log saved as it came back.
  const LogBackup::ReopenChoice& reopened = pointed[closeLog_];
  if (FileExists(reopened.path) && next.doc.LoadLogFile(reopened.path, false)) {
    next.doc.SetPathName(Path(closeLog_), false);
    next.doc.SetModifiedFlag(reopened.source != ReopenSource::kNamedLog);
  }
  backup.RecoveryTold();
  for (const auto& [log, choice] : pointed) {
    const std::optional<std::string> bytes = FileExists(choice.path) ? ReadWholeFile(choice.path) : std::nullopt;
    if (bytes && !SameFile(choice.path, Path(log))) ASSERT_TRUE(WriteFileAtomic(Path(log), *bytes));
  }
  if (reopen_ && FileExists(Path(closeLog_))) ASSERT_TRUE(WriteFileAtomic(LatestData(), *ReadWholeFile(Path(closeLog_))));
  backup.Close();
  CheckFiles();
  Reset();
}

void KillRun::CheckAfterExit(const Outcome& out, const std::set<std::string>& journalsBefore) {
  const std::string& last = out.lines.empty() ? std::string() : out.lines.back();
  ASSERT_EQ(last.rfind("exit ", 0), 0u) << Where() << "the clean exit did not end";
  closeLog_ = last.substr(5);
  for (const DirEntry& e : ListFolder(folder_.path(), "journal_*.jnl"))
    EXPECT_TRUE(journalsBefore.count(e.name)) << Where() << "a clean exit left its journal " << e.name;
  CheckFiles();
  // The next start finds no run that ended badly.
  NextStart next(Path("quelbrix.ini"), folder_.path(), kNow + round_ * 600 + 300);
  LogBackup& backup = next.backup;
  const LogBackup::StartRecovery& start = next.start;
  if (journalsBefore.empty()) {
    EXPECT_EQ(start.runs, 0) << Where() << "a clean exit is taken for a killed run";
    EXPECT_TRUE(start.kept.empty()) << Where() << "a clean exit's changes kept as a crash copy";
  }
  for (const KeptCrashCopy& kept : start.kept) {
    announced_[kept.path] = kept.partial;
    told_.insert(kept.path);
  }
  backup.RecoveryTold();
  backup.Close();
  Reset();
}

// Runs the child to the plan's end: the lines it said, whether the kill landed mid-run. False
// when the child went silent for a minute.
bool KillRun::Drive(const Plan& plan, bool removeLocks, Outcome& out) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    Run(folder_.path(), plan, fds[1]);
  }
  ::close(fds[1]);
  ChildLines lines(fds[0]);
  const std::uint32_t pick = static_cast<std::uint32_t>(rng_());
  auto removeTheLocks = [&] {
    if (!removeLocks) return;
    for (const DirEntry& e : ListFolder(folder_.path(), ".*.lock"))
      if (::unlink(Path(e.name).c_str()) == 0) ++f_.locksRemoved;
  };
  auto stops = [](const std::string& line) { return line == "end" || line == "waiting" || line.rfind("error", 0) == 0; };
  if (plan.kind == Plan::kOperate) {
    int steps = 0;
    bool told = false;
    lines.ReadUntil([&](const std::string& line) {
      if (line == "told") {
        told = true;
        removeTheLocks();
      }
      if (told && IsState(line)) ++steps;
      return steps >= plan.steps || stops(line);
    });
    if (pick % 3 != 0) ::usleep(pick % 1500);  // else at once: most likely inside the keeper's call
  } else if (plan.kind == Plan::kStartKill) {
    if (plan.startKillAt == 3) {
      lines.ReadUntil([](const std::string& line) { return line == "start"; });
      removeTheLocks();
      ::usleep(pick % 20000);
    } else {
      // It kills itself; a start that has no such step (nothing to reopen) waits at the end.
      removeTheLocks();
      lines.ReadUntil(stops);
    }
  } else {
    lines.ReadUntil([](const std::string& line) { return line.rfind("exit", 0) == 0 || line.rfind("error", 0) == 0; });
  }
  if (plan.kind != Plan::kCleanExit) ::kill(pid, SIGKILL);
  lines.ReadToEnd();
  if (lines.TimedOut()) ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(fds[0]);
  out.lines = lines.lines();
  out.midRun = plan.kind == Plan::kOperate && !lines.Said("end");
  for (std::size_t i = 0; i < out.lines.size(); ++i) {
    if (out.lines[i].rfind("error", 0) == 0) ADD_FAILURE() << Where() << out.lines[i];
    if (out.lines[i] == "offdisk" && offDiskSaid_.insert(round_).second)
      ADD_FAILURE() << Where() << "the disk had room, and the keeper did not get this change on it: "
                    << out.lines[i - 1].substr(0, 200);
  }
  if (plan.kind == Plan::kCleanExit)
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Where() << "the clean run failed:" << lines.Tail();
  else
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << Where() << "the run ended on its own:" << lines.Tail();
  return !lines.TimedOut();
}

void KillRun::Go() {
  ASSERT_FALSE(folder_.path().empty());
  for (const char* name : {"a.lg8", "b.lg8", "quelbr.lg8"}) ASSERT_TRUE(WriteLogFile(Path(name), QsoList{}));
  reopen_ = seed_ % 3 != 1;
  Reset();
  int run = 0;
  int chain = 0;  // starts killed since the last check
  bool pending = false;
  bool delDayExit = false;
  for (round_ = 0; round_ < kRounds; ++round_) {
    Plan plan;
    plan.round = round_;
    plan.seed = seed_ * 1000u + static_cast<unsigned>(round_);
    plan.now = kNow + round_ * 600;
    plan.reopen = reopen_;
    plan.closeLog = Path(closeLog_);
    const std::uint32_t pick = static_cast<std::uint32_t>(rng_());
    int delDay = 60;
    if (pending) {
      plan.kind = Plan::kStartKill;
      plan.startKillAt = f_.startKills % 4;
    } else if (round_ > 0 && pick % 6 == 0) {
      plan.kind = Plan::kCleanExit;
      plan.steps = 1 + static_cast<int>((pick >> 4) % 12);
      plan.saveAtExit = reopen_ || (pick >> 8) % 2 == 0;
      if (!delDayExit || (pick >> 9) % 2 == 0) {  // the first clean exit of a seed always
        delDayExit = true;
        delDay = 1;
        BackDateBackups(plan.now - 3 * 86400);
      }
    } else {
      plan.kind = Plan::kOperate;
      plan.steps = 1 + static_cast<int>((pick >> 4) % 50);
    }
    WriteSettings(plan, static_cast<int>((pick >> 12) % 2), delDay);
    std::set<std::string> journalsBefore;
    for (const DirEntry& e : ListFolder(folder_.path(), "journal_*.jnl")) journalsBefore.insert(e.name);
    Outcome out;
    ASSERT_TRUE(Drive(plan, (pick >> 16) % 4 == 0, out)) << Where() << "the child went silent";
    ++f_.sequences;
    if (std::getenv("QBX_KILL_TRACE"))
      for (const std::string& line : out.lines) std::printf("  %d> %s\n", round_, line.c_str());
    for (const std::string& line : out.lines) f_.steps += IsState(line) ? 1 : 0;
    Take(out.lines, run++);
    if (plan.kind == Plan::kCleanExit) {
      ++f_.cleanExits;
      f_.delDayExits += delDay == 1 ? 1 : 0;
      CheckAfterExit(out, journalsBefore);
      if (::testing::Test::HasFatalFailure()) return;
      continue;
    }
    if (plan.kind == Plan::kOperate) f_.midRun += out.midRun ? 1 : 0;
    if (plan.kind == Plan::kStartKill) {
      ++f_.startKills;
      f_.inRecovery += std::find(out.lines.begin(), out.lines.end(), "recovered") == out.lines.end() ? 1 : 0;
    }
    pending = true;
    if (chain < 3 && round_ + 1 < kRounds && (rng_() % 3 == 0)) {
      ++chain;  // the next start is killed before it tells
      continue;
    }
    if (rng_() % 3 == 0) Damage();
    Check();
    if (::testing::Test::HasFatalFailure()) return;
    pending = false;
    chain = 0;
  }
}

TEST(KeeperKill, EveryChangeOnTheDiskComesBackInItsLastVersionAndNothingMixes) {
  std::vector<unsigned> seeds = {20261217u, 4242u, 91u};
  if (const char* env = std::getenv("QBX_KILL_SEEDS")) {
    seeds.clear();
    std::istringstream in(env);
    for (unsigned s; in >> s;) seeds.push_back(s);
  }
  Figures f;
  for (const unsigned seed : seeds) {
    std::printf("seed %u\n", seed);
    std::fflush(stdout);
    KillRun(seed, f).Go();
    if (::testing::Test::HasFatalFailure()) break;
  }
  std::printf(
      "sequences %d, steps %d, kills mid-run %d, rounds checked %d; starts killed before they told %d (%d in the "
      "recovery), damaged frames %d, lock files removed %d, clean exits %d (%d with DELDAY=1)\n",
      f.sequences, f.steps, f.midRun, f.checked, f.startKills, f.inRecovery, f.damaged, f.locksRemoved, f.cleanExits,
      f.delDayExits);
  EXPECT_GT(f.checked, 0) << "no round was checked";
  EXPECT_GT(f.midRun, 0) << "no kill landed while a run was at work";
}

}  // namespace
}  // namespace qbx
