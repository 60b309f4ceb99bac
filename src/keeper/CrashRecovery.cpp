#include "keeper/CrashRecovery.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

#include "app/LogFile.h"
#include "app/LogRecordBytes.h"
#include "app/QuelbrixDoc.h"
#include "keeper/RunSeries.h"
#include "platform/FileRecovery.h"
#include "platform/Files.h"

namespace qbx {
namespace {

std::string QsoKey(const CQsoData& q) {
  std::string key = std::to_string(q.GetTime());
  for (const char* field : {q.GetCall(), q.GetSent(), q.GetRcvd(), q.GetOperator(), q.GetRemarks()}) {
    key += '\0';
    key += field;
  }
  key += '\0' + std::to_string(q.GetBand()) + '/' + std::to_string(q.GetMode()) + '/' + std::to_string(q.GetDupeFlag());
  return key;
}

struct StateHasher {
  std::size_t operator()(const LogStateId& s) const {
    return static_cast<std::size_t>(s.hash ^ (std::uint64_t{s.count} * 0x9E3779B97F4A7C15ull));
  }
};

// A whole log file read: its records as the program writes them (so that a file's state is the
// state the journal gives the same QSOs), their hashes, its state and header.
struct LogOnDisk {
  std::vector<std::string> records;
  std::vector<std::uint64_t> hashes;
  LogStateId state;
  LogHeader header;
};

LogOnDisk LogOfRecords(std::vector<std::string> records, const LogHeader& header) {
  LogOnDisk log;
  log.records = std::move(records);
  log.hashes.reserve(log.records.size());
  for (const std::string& r : log.records) log.hashes.push_back(RecordHash(r));
  log.state = StateOfHashes(log.hashes);
  log.header = header;
  return log;
}

std::optional<LogOnDisk> ReadLog(const std::string& path, char version) {
  const std::optional<ParsedLog> parsed = ReadLogFile(path, version);
  if (!parsed) return std::nullopt;
  return LogOfRecords(RecordsOf(parsed->qsos), parsed->header);
}

std::optional<LogOnDisk> ReadLog(const std::string& path) { return ReadLog(path, LogVersionOf(FileNameOf(path))); }

std::string CrashStamp(const TimeFields& now) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d", now.year, now.month, now.day, now.hour, now.minute);
  return stamp;
}

// Whether a version-8 file of that size may hold a log of count records, for some count in
// [least, most] (its header has a fixed part and a user-contest path of up to 260 bytes): a
// file that cannot is not read when a state is looked for.
bool SizeMayHold(std::int64_t size, std::uint64_t least, std::uint64_t most) {
  static const auto sizes = [] {
    QsoList qsos;
    const auto empty = static_cast<std::int64_t>(BuildLogFile(qsos, LogHeader{}, '8')->size());
    qsos.emplace_back();
    const auto one = static_cast<std::int64_t>(BuildLogFile(qsos, LogHeader{}, '8')->size());
    qsos.emplace_back();
    const auto two = static_cast<std::int64_t>(BuildLogFile(qsos, LogHeader{}, '8')->size());
    return std::array<std::int64_t, 3>{empty, one - empty, two - one};
  }();
  auto bytesOf = [&](std::uint64_t count) -> long double {
    return static_cast<long double>(sizes[0]) +
           (count == 0 ? 0.0L : static_cast<long double>(sizes[1]) + static_cast<long double>(count - 1) * sizes[2]);
  };
  const long double at = static_cast<long double>(size);
  return at >= bytesOf(least) && at <= bytesOf(most) + static_cast<long double>(kUserContestPathMax);
}

// The log file a journal's identity names (an unnamed log: the default log of the folder).
std::string NamedLogPath(const RecoveryPlaces& places, const std::string& logPath) {
  if (logPath.empty()) return JoinPath(places.programFolder, CQuelbrixDoc::kDefaultLogName);
  return logPath;
}

// The files one recovery looks at: each folder listed once, each file read at most once (and a
// crash copy made here known without reading it), and no more than a bound of crash copies and
// logs read in the search for a state, so that a folder of thousands of files cannot hold the start.
class RecoveryFiles {
 public:
  static constexpr std::size_t kMaxSearchReads = 64;  // of one stem's crash copies, and of other logs

  explicit RecoveryFiles(const RecoveryPlaces& places) : places_(places) {
    for (DirEntry& e : ListFolder(places.programFolder))
      if (!e.isDirectory) program_.push_back(std::move(e));
    if (!FileNameEqualNoCase(places.backupFolder, places.programFolder))
      for (DirEntry& e : ListFolder(places.backupFolder, "*_crash_*.lg8"))
        if (!e.isDirectory) backup_.push_back({JoinPath(places.backupFolder, e.name), e.size});
    for (const DirEntry& e : program_)
      if (WildcardMatch("*_crash_*.lg8", e.name)) backup_.push_back({JoinPath(places.programFolder, e.name), e.size});
    // The newest names first (a name carries the minute it was made in): only the order of the
    // search, which takes the first file holding the state.
    std::sort(backup_.begin(), backup_.end(),
              [](const auto& a, const auto& b) { return FileNameOf(a.first) > FileNameOf(b.first); });
  }

  const LogOnDisk* Get(const std::string& path) {
    auto it = read_.find(path);
    if (it == read_.end()) it = read_.emplace(path, ReadLog(path)).first;
    return it->second ? &*it->second : nullptr;
  }

  // A crash copy this recovery made.
  void Made(const std::string& path, LogOnDisk log, std::int64_t size) {
    std::optional<LogOnDisk>& known = read_[path];  // (a new name: never read before)
    if (!known) known = std::move(log);
    backup_.insert(backup_.begin(), {path, size});
  }

  // The crash copies of the stem whose size may hold a log of least..most records.
  std::vector<std::string> CrashCopies(const std::string& stem, std::uint64_t least, std::uint64_t most) const {
    std::vector<std::string> paths;
    const std::string pattern = stem + "_crash_*.lg8";
    for (const auto& [path, size] : backup_)
      if (WildcardMatch(pattern, FileNameOf(path)) && SizeMayHold(size, least, most)) paths.push_back(path);
    return paths;
  }

  std::vector<std::string> ProgramFiles(std::string_view pattern) const {
    std::vector<std::string> paths;
    for (const DirEntry& e : program_)
      if (WildcardMatch(pattern, e.name)) paths.push_back(JoinPath(places_.programFolder, e.name));
    return paths;
  }

  // The logs of the program folder (not crash copies) whose size may hold least..most records.
  std::vector<std::string> ProgramLogs(std::uint64_t least, std::uint64_t most) const {
    std::vector<std::string> paths;
    for (const DirEntry& e : program_)
      if (WildcardMatch("*.lg8", e.name) && !WildcardMatch("*_crash_*", e.name) && SizeMayHold(e.size, least, most))
        paths.push_back(JoinPath(places_.programFolder, e.name));
    return paths;
  }

  // Reads (within the bound of the search, counted per group) the files and gives the first
  // holding the state.
  std::optional<std::string> Holding(const std::vector<std::string>& paths, const LogStateId& state,
                                     const std::string& group) {
    std::size_t& reads = searchReads_[group];
    for (const std::string& path : paths) {
      if (!read_.count(path)) {
        if (reads >= kMaxSearchReads) continue;
        ++reads;
      }
      if (const LogOnDisk* file = Get(path); file && file->state == state) return path;
    }
    return std::nullopt;
  }

  // The same reads for a search of many states: each file's state once.
  template <typename Found>
  void EachRead(const std::vector<std::string>& paths, const std::string& group, Found found) {
    std::size_t& reads = searchReads_[group];
    for (const std::string& path : paths) {
      if (!read_.count(path)) {
        if (reads >= kMaxSearchReads) continue;
        ++reads;
      }
      if (const LogOnDisk* file = Get(path)) found(path, *file);
    }
  }

 private:
  const RecoveryPlaces& places_;
  std::vector<DirEntry> program_;
  std::vector<std::pair<std::string, std::int64_t>> backup_;  // crash copies (both folders): path, size
  std::map<std::string, std::optional<LogOnDisk>> read_;
  std::map<std::string, std::size_t> searchReads_;
};

QsoList QsosOf(const std::vector<std::string>& records) {
  QsoList qsos;
  for (const std::string& r : records)
    if (std::optional<CQsoData> q = QsoOfRecord(r)) qsos.push_back(std::move(*q));
  return qsos;
}

// Puts bytes as a new crash copy of the stem where crash copies go, else (said in notes) in the
// program folder; nullopt when neither took it.
std::optional<std::string> PlaceCrashCopy(const RecoveryPlaces& places, const std::string& stem, std::string_view bytes,
                                          std::vector<std::string>& notes) {
  if (MakeFolder(places.backupFolder))
    if (std::optional<std::string> path = WriteCrashCopy(places.backupFolder, stem, places.now, bytes)) return path;
  std::optional<std::string> path = WriteCrashCopy(places.programFolder, stem, places.now, bytes);
  if (path)
    notes.push_back("バックアップフォルダ " + places.backupFolder +
                    " に保存できないためプログラムフォルダに保存しました: " + *path);
  return path;
}

// A record of a log being replayed, or (record null) one whose place is known but not its bytes:
// a QSO of a base no file holds.
struct Slot {
  const std::string* record = nullptr;
  std::uint64_t hash = 0;
};
using Slots = std::vector<Slot>;

// Work on state hashes in one recovery. Beyond it changes are checked by their counts only and a
// damaged frame's change is not worked out, so a hostile journal cannot hold the start.
class HashBudget {
 public:
  bool Spend(std::size_t steps) {
    if (steps > left_) {
      left_ = 0;
      return false;
    }
    left_ -= steps;
    return true;
  }

 private:
  std::size_t left_ = std::size_t{1} << 26;
};

// The state hashes after the first n slots of a run of slots, from a start, kept as far as the
// slots did not change since: an append costs its own records, a change at a place the records
// from there.
class Folds {
 public:
  void Reset(std::uint64_t start) { folds_.assign(1, start); }
  // The slots from n on changed.
  void ChangedFrom(std::size_t n) {
    if (folds_.size() > n + 1) folds_.resize(n + 1);
  }
  // The state hash after the first n slots (each of them known); nullopt over the budget.
  std::optional<std::uint64_t> After(const Slots& slots, std::size_t n, HashBudget& budget) {
    if (folds_.size() <= n) {
      if (!budget.Spend(n + 1 - folds_.size())) return std::nullopt;
      for (std::size_t i = folds_.size() - 1; i < n; ++i)
        folds_.push_back(StateHashAfter(folds_.back(), slots[i].hash));
    }
    return folds_[n];
  }

 private:
  std::vector<std::uint64_t> folds_{kEmptyStateHash};
};

// Removes count slots at at and puts these there; the slots removed.
Slots SpliceSlots(Slots& slots, std::size_t at, std::size_t count, const Slots& inserted) {
  const auto first = slots.begin() + static_cast<std::ptrdiff_t>(at);
  Slots removed(first, first + static_cast<std::ptrdiff_t>(count));
  slots.erase(first, first + static_cast<std::ptrdiff_t>(count));
  slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
  return removed;
}

// Damaged bytes that may have held a change of the log.
bool MayHoldChange(JournalDamage damage) {
  return damage == JournalDamage::kChange || damage == JournalDamage::kRecord || damage == JournalDamage::kUnknown;
}
// Damaged bytes that may have held another log's frames (its identity and base): the changes
// after them are this log's only when the states show it.
bool MayHoldOtherLog(JournalDamage damage) {
  return damage != JournalDamage::kNone && damage != JournalDamage::kChange && damage != JournalDamage::kCutShort;
}

struct Replayed {
  Slots records;                    // the log as recovered (unknown slots: stand-ins of QSOs no file holds)
  bool exact = false;               // the log as the run left it: every change placed on the state it was made for
  std::optional<LogStateId> state;  // the state the journal says the run left it in
  Slots rest;                       // the records of changes that could not be placed, none of them in records
  int unplaced = 0;                 // changes that could not be placed (damaged ones among them)
  // When not exact: the log as it was before the first change that could not be placed, when
  // that is a state the run had (every record known, its state checked), and that state.
  std::optional<LogStateId> headState;
  Slots head;
};

// The replay of a run of one log's changes from a known start, each change checked against the
// state it was made for (see the file comment of CrashRecovery.h for what holds).
//
// While the chain holds, the log is known slot by slot. Where it breaks (damaged bytes before a
// change, or a change that does not lead to the state it carries), the change after the break
// was made for a state of C records (its count after, less what it inserted, plus what it
// removed). When the records of the log before the break, without a run of them (none, or what
// a take-back or deletion removed), have the state the change was made for, that is the state
// and the chain holds again. Otherwise the log before the break is kept as it is (the head) and
// the records from place C on are the tail: the run's log is C records not known, then the
// tail. Changes at places from C on are placed in the tail exactly; the state of the C records
// follows from the first of them (the tail is known) and checks each later one; a change at 0
// that removes all C records makes the log known again.
class ChainReplay {
 public:
  // start: the log at the point the replay starts from; stand-ins for records not known.
  // startKnown: false when the start is only a guess (a base whose frame was lost): the first
  // change must show by its state that it was made for it, else the log before it is not known.
  ChainReplay(Slots start, bool startKnown, std::optional<LogStateId> startState, HashBudget& budget)
      : log_(std::move(start)), last_(startState), budget_(budget), guess_(!startKnown) {
    for (const Slot& s : log_) unknown_ += s.record ? 0 : 1;
    breakNext_ = guess_;
  }

  // False when the change may be the first of another log's frames (damaged bytes before it that
  // may have held them, and the states do not show that it goes on with this log): the replay
  // ends before it.
  bool Apply(const JournalSplice& change, const Slots& inserted) {
    if (!change.after) {  // an older run's append: at the end, nothing to check
      KeepHead(last_);
      Slots& to = tail_ ? tailSlots_ : log_;
      to.insert(to.end(), inserted.begin(), inserted.end());
      lost_ = true;
      return true;
    }
    const bool gap = change.damageBefore != JournalDamage::kNone || breakNext_;
    const bool mayBeOther = !breakNext_ && MayHoldOtherLog(change.damageBefore);
    breakNext_ = false;
    const std::optional<LogStateId> prior = last_;
    last_ = change.after;
    // The replay ends before a change that may be another log's: the log is as it was.
    auto notThisLog = [&] {
      last_ = prior;
      return false;
    };
    const std::int64_t before =
        std::int64_t{change.after->count} + change.removed - static_cast<std::int64_t>(inserted.size());
    if (before < 0 || change.at > before || change.removed > before - change.at) {
      KeepHead(prior);
      NotPlaced(inserted);  // fits no log
      breakNext_ = true;
      return true;
    }
    const auto count = static_cast<std::size_t>(before);
    if (!tail_) {
      if (!gap) {
        if (Place(change, inserted)) return true;
        // Not the frame the run wrote, or not made for this state: not placed, and the chain
        // breaks after it.
        KeepHead(prior);
        NotPlaced(inserted);
        breakNext_ = true;
        return true;
      }
      if (Resync(change, inserted, count)) {
        guess_ = false;
        return true;
      }
      if (guess_) {
        log_.clear();  // the guess was wrong: the log before it is not known
        unknown_ = 0;
        guess_ = false;
        unknownBase_ = true;
        EnterTail(count, false);
      } else {
        if (mayBeOther) return notThisLog();
        KeepHead(prior);
        EnterTail(count, true);
      }
    } else if (gap) {
      if (mayBeOther) return notThisLog();
      ComposeTail(count);
    }
    ApplyTail(change, inserted, count);
    return true;
  }

  Replayed Finish(JournalDamage after) {
    if (MayHoldChange(after)) {
      KeepHead(last_);
      ++unplaced_;  // a change after the last one read may be lost
      lost_ = true;
    }
    Replayed out;
    out.records = log_;
    if (tail_) out.records.insert(out.records.end(), tailSlots_.begin(), tailSlots_.end());
    out.state = last_;
    out.exact = !tail_ && !lost_ && unknown_ == 0 && !unknownBase_ && !guess_ && last_.has_value();
    if (out.exact && last_->count != log_.size()) out.exact = false;
    if (out.exact)
      if (const std::optional<std::uint64_t> h = folds_.After(log_, log_.size(), budget_); h && *h != last_->hash)
        out.exact = false;  // the changes do not lead to the state they say
    std::unordered_set<std::uint64_t> held;
    for (const Slot& s : out.records) held.insert(s.hash);
    for (const Slot& s : rest_)
      if (held.insert(s.hash).second) out.rest.push_back(s);
    out.unplaced = unplaced_;
    if (!out.exact && headState_) {
      out.headState = headState_;
      out.head = head_;
    }
    return out;
  }

 private:
  bool Place(const JournalSplice& change, const Slots& inserted) {
    const std::size_t at = change.at;
    if (at > log_.size() || change.removed > log_.size() - at) return false;
    if (log_.size() - change.removed + inserted.size() != change.after->count) return false;
    const Slots removed = SpliceSlots(log_, at, change.removed, inserted);
    for (const Slot& s : removed) unknown_ -= s.record ? 0 : 1;
    folds_.ChangedFrom(at);
    if (unknown_ == 0) {
      const std::optional<std::uint64_t> h = folds_.After(log_, log_.size(), budget_);
      if (h && *h != change.after->hash) {
        SpliceSlots(log_, at, inserted.size(), removed);
        for (const Slot& s : removed) unknown_ += s.record ? 0 : 1;
        folds_.ChangedFrom(at);
        return false;
      }
    }
    return true;
  }

  // The change after a break placed on the log before it, or on that log without a run of its
  // records, when the state shows that is the state it was made for.
  bool Resync(const JournalSplice& change, const Slots& inserted, std::size_t count) {
    if (unknown_ > 0) return false;
    const std::size_t n = log_.size();
    if (change.at == count && change.removed == 0 && count <= n) {
      // Records put at the end: the state before them follows from the state after them.
      if (!budget_.Spend(inserted.size())) return false;
      std::uint64_t h = change.after->hash;
      for (auto it = inserted.rbegin(); it != inserted.rend(); ++it) h = StateHashBefore(h, it->hash);
      const std::optional<std::size_t> from = RemovedRun(h, count);
      if (!from) return false;
      log_.erase(log_.begin() + static_cast<std::ptrdiff_t>(*from),
                 log_.begin() + static_cast<std::ptrdiff_t>(*from + n - count));
      log_.insert(log_.end(), inserted.begin(), inserted.end());
      folds_.ChangedFrom(*from);
      return true;
    }
    if (count == n) return Place(change, inserted);
    if (count < n) {
      // The last records taken back.
      const Slots cut(log_.begin() + static_cast<std::ptrdiff_t>(count), log_.end());
      log_.resize(count);
      folds_.ChangedFrom(count);
      if (Place(change, inserted)) return true;
      log_.insert(log_.end(), cut.begin(), cut.end());
      return false;
    }
    return false;
  }

  // Where a run of the log's records (as many as make it count records) starts whose removal
  // leaves the state hash h; the latest such place first. Linear in the log's length.
  std::optional<std::size_t> RemovedRun(std::uint64_t h, std::size_t count) {
    const std::size_t n = log_.size();
    if (unknown_ > 0 || count > n || !folds_.After(log_, count, budget_)) return std::nullopt;
    const std::size_t run = n - count;
    std::uint64_t v = h;
    for (std::size_t j = count;; --j) {
      if (*folds_.After(log_, j, budget_) == v) return j;
      if (j == 0 || run == 0 || !budget_.Spend(1)) return std::nullopt;  // (no run: one place is all)
      v = StateHashBefore(v, log_[j - 1 + run].hash);
    }
  }

  // Before the first change that cannot be placed: the log as it is, when it is the state the
  // run had (every change so far placed on the state it was made for, the state checked).
  void KeepHead(const std::optional<LogStateId>& state) {
    if (headState_ || tail_ || lost_ || unknown_ > 0 || unknownBase_ || guess_ || !state || state->count != log_.size())
      return;
    const std::optional<std::uint64_t> h = folds_.After(log_, log_.size(), budget_);
    if (!h || *h != state->hash) return;
    headState_ = state;
    head_ = log_;
  }

  void NotPlaced(const Slots& inserted) {
    rest_.insert(rest_.end(), inserted.begin(), inserted.end());
    ++unplaced_;
    lost_ = true;
  }

  void EnterTail(std::size_t count, bool lostChange) {
    tail_ = true;
    prefix_ = count;
    tailSlots_.clear();
    prefixHash_.reset();
    if (lostChange) {
      ++unplaced_;  // the damaged change itself
      lost_ = true;
    }
  }

  // Another break while the tail is being built: what the tail holds joins the head.
  void ComposeTail(std::size_t count) {
    log_.insert(log_.end(), tailSlots_.begin(), tailSlots_.end());
    folds_.ChangedFrom(log_.size());
    EnterTail(count, true);
  }

  // The log is known again, its state checked: what could not be placed before is in it or was
  // replaced since.
  void Known(Slots log) {
    log_ = std::move(log);
    unknown_ = 0;
    folds_.Reset(kEmptyStateHash);
    tail_ = false;
    tailSlots_.clear();
    rest_.clear();
    unplaced_ = 0;
    lost_ = false;
    unknownBase_ = false;
    headState_.reset();
    head_.clear();
  }

  void ApplyTail(const JournalSplice& change, const Slots& inserted, std::size_t count) {
    if (count != prefix_ + tailSlots_.size()) ComposeTail(count);  // the counts disagree: the places are lost
    if (change.at >= prefix_) {
      const std::size_t at = change.at - prefix_;
      const Slots removed = SpliceSlots(tailSlots_, at, change.removed, inserted);
      tailFolds_.ChangedFrom(at);
      if (prefixHash_) {
        const std::optional<std::uint64_t> h = tailFolds_.After(tailSlots_, tailSlots_.size(), budget_);
        if (h && *h != change.after->hash) {
          SpliceSlots(tailSlots_, at, inserted.size(), removed);
          tailFolds_.ChangedFrom(at);
          NotPlaced(inserted);
          breakNext_ = true;
        }
        return;
      }
      // The state of the C records before the tail, from the state after it.
      if (!budget_.Spend(tailSlots_.size())) return;
      std::uint64_t h = change.after->hash;
      for (auto it = tailSlots_.rbegin(); it != tailSlots_.rend(); ++it) h = StateHashBefore(h, it->hash);
      prefixHash_ = h;
      tailFolds_.Reset(h);
      // Those records are the log before the break without a run of its records (a damaged
      // take-back or deletion): the log is known again.
      if (!unknownBase_ && prefix_ <= log_.size())
        if (const std::optional<std::size_t> from = RemovedRun(h, prefix_)) {
          Slots known(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(*from));
          known.insert(known.end(), log_.begin() + static_cast<std::ptrdiff_t>(*from + log_.size() - prefix_),
                       log_.end());
          known.insert(known.end(), tailSlots_.begin(), tailSlots_.end());
          Known(std::move(known));
        }
      return;
    }
    if (change.at == 0 && change.removed >= prefix_) {
      // Every record not known removed: the log is the inserted records and the rest of the tail.
      Slots now = inserted;
      now.insert(now.end(), tailSlots_.begin() + static_cast<std::ptrdiff_t>(change.removed - prefix_),
                 tailSlots_.end());
      Folds check;
      const std::optional<std::uint64_t> h = check.After(now, now.size(), budget_);
      if (!h || *h == change.after->hash) {
        Known(std::move(now));
        return;
      }
    }
    // It reaches into the records the damaged change left unknown: not placed; the tail keeps
    // its places.
    NotPlaced(inserted);
    if (change.at + change.removed <= prefix_) {
      prefix_ = prefix_ - change.removed + inserted.size();
    } else {
      tailSlots_.erase(tailSlots_.begin(),
                       tailSlots_.begin() + static_cast<std::ptrdiff_t>(change.at + change.removed - prefix_));
      prefix_ = change.at + inserted.size();
    }
    prefixHash_.reset();
    tailFolds_.Reset(kEmptyStateHash);
  }

  Slots log_;                // the log; after a break the head: the log as it was before it
  std::size_t unknown_ = 0;  // slots of log_ not known
  Folds folds_;              // of log_
  std::optional<LogStateId> last_;
  HashBudget& budget_;
  bool guess_ = false;        // log_ is a guess no change has confirmed yet
  bool unknownBase_ = false;  // the log before the first change is not known at all
  bool breakNext_ = false;    // the next change does not follow the one before it without doubt
  bool lost_ = false;         // the log lacks a change
  int unplaced_ = 0;
  Slots rest_;
  std::optional<LogStateId> headState_;  // see Replayed::head
  Slots head_;
  // After a break: the run's log is prefix_ records not known (their state prefixHash_ once a
  // change in the tail told it), then tailSlots_.
  bool tail_ = false;
  std::size_t prefix_ = 0;
  std::optional<std::uint64_t> prefixHash_;
  Slots tailSlots_;
  Folds tailFolds_;
};

// The QSO keys of records, each as often as it is there.
using HeldQsos = std::unordered_map<std::string, std::int64_t>;
void Hold(HeldQsos& held, const std::string& record) {
  if (std::optional<CQsoData> q = QsoOfRecord(record)) ++held[QsoKey(*q)];
}
// The QSOs of the records that held does not hold (each held QSO answers for one).
std::int64_t Lacking(const std::vector<const std::string*>& records, HeldQsos held) {
  std::int64_t lacking = 0;
  for (const std::string* r : records)
    if (std::optional<CQsoData> q = QsoOfRecord(*r)) {
      auto it = held.find(QsoKey(*q));
      if (it != held.end() && it->second > 0)
        --it->second;
      else
        ++lacking;
    }
  return lacking;
}

std::vector<const std::string*> KnownRecords(const Slots& slots) {
  std::vector<const std::string*> records;
  for (const Slot& s : slots)
    if (s.record) records.push_back(s.record);
  return records;
}

LogStateId StateOfRecordPointers(const std::vector<const std::string*>& records) {
  std::uint64_t h = kEmptyStateHash;
  for (const std::string* r : records) h = StateHashAfter(h, RecordHash(*r));
  return LogStateId{static_cast<std::uint32_t>(records.size()), h};
}

class SeriesRecoverer {
 public:
  SeriesRecoverer(const RecoveryPlaces& places, std::string series)
      : p_(places), series_(std::move(series)), files_(places) {}

  SeriesRecovery Run();

 private:
  // A stretch of one segment's changes that belongs to one log.
  struct Part {
    const JournalSegment* segment = nullptr;
    std::size_t first = 0;   // its first change
    bool unknown = false;    // which log it is, is not known
    std::string key;         // the log it belongs to (unknown parts: a key of their own)
    bool lastOfLog = false;  // the last part of its log in the journal
  };
  // What a part's replay started from.
  struct Start {
    Slots slots;
    bool known = true;
    std::optional<LogStateId> state;
    std::size_t from = 0;  // the first change replayed
    const LogHeader* header = nullptr;
  };

  void RecoverLegacy(const JournalSegment& segment);
  // Replays a part; when it ends before the segment's end (a change that may be another log's),
  // stoppedAt is that change.
  Replayed Replay(const Part& part, std::optional<std::size_t>& stoppedAt, const LogHeader*& header);
  Start StartOf(const Part& part, std::size_t end);
  const Slots& InsertedOf(const JournalSplice& change);
  void Settle(const Part& part, const Replayed& replayed, const LogHeader* header);

  struct Log {  // a log of the journal, as the parts settled it
    std::string logPath;
    bool unknown = false;
    std::string stem;
    std::string shown;
    const LogOnDisk* own = nullptr;
    std::string ownPath;
    HeldQsos ownHeld;  // QSOs its own file holds
    HeldQsos held;     // QSOs its own file and the copies kept of it hold
    bool stemTold = false;
  };
  Log& LogOf(const Part& part);
  // The run's temporary copies: <series>.lg8, <series>-1.lg8 .. <series>-9.lg8.
  std::vector<std::string> SeriesCopies() const {
    std::vector<std::string> paths;
    for (int n = 0; n <= 9; ++n)
      paths.push_back(JoinPath(p_.programFolder, series_ + (n ? "-" + std::to_string(n) : "") + ".lg8"));
    return paths;
  }
  // A file that holds the state for good: the log's own file, or a crash copy of it (found by
  // its contents); for a log of unknown name also a log of the program folder.
  std::optional<std::string> PermanentHolder(const Log& log, const LogStateId& state);
  // Keeps the records as a crash copy of the log: one that holds them already, else a new one
  // (within the bound); nullopt when none could be kept (said in notes).
  std::optional<std::string> Keep(Log& log, const std::vector<const std::string*>& records, const LogHeader& header,
                                  bool earlier, bool partial, bool& made);
  // The crash copies this recovery is about to make, listed before each is made (their stem and
  // stamp: the name WriteCrashCopy gives, with or without -n), so that a start killed before it
  // told of them has the next recovery of the series name them again: the next one may not
  // come to the same copies (the journal damaged since, a temporary copy rotated out).
  struct MadeEntry {
    bool partial = false;
    std::string base;  // <stem>_crash_<stamp>
    std::string logPath;
    std::string name;  // the copy's file name once it is made (empty: listed, not made yet)
  };
  void ReadMadeList();
  bool ListMade(const MadeEntry& entry);
  void TellMadeBefore();
  void Told(const Log& log, const std::string& path, std::int64_t qsos, std::int64_t lacking, bool partial,
            const std::string& note);
  void Recovered(const std::string& key, RecoveredLog log);
  bool KeepNewerCopy();
  // Keeps the journal's bytes as <series>_crash_<stamp>.jnl in the backup folder (one found
  // with the same bytes is named again); false when it could not.
  bool KeepJournalItself(const std::string& bytes);

  const RecoveryPlaces& p_;
  std::string series_;
  std::string journal_;
  RecoveryFiles files_;
  HashBudget budget_;
  std::deque<std::string> normalized_;  // journal records as the program writes them
  std::unordered_map<const JournalSplice*, Slots> inserted_;
  // Exact logs replayed lately, a start for a later part whose point they are.
  std::deque<std::pair<LogStateId, Slots>> replayedStates_;
  std::optional<Slots> previous_;                       // the last part's log, when every record of it is known
  std::unordered_set<LogStateId, StateHasher> points_;  // every state the journal names
  std::unordered_set<std::uint64_t> recoveredRecords_;  // records of every log recovered
  std::map<std::string, Log> logs_;
  std::vector<std::string> logKeys_;  // of out_.logs
  std::set<std::string> toldPaths_;
  std::size_t newCopies_ = 0, newEarlierCopies_ = 0, setAside_ = 0;
  static constexpr std::size_t kToldUnplaced = 8;  // logs told of one by one, the others together
  std::size_t unplacedParts_ = 0;
  std::vector<MadeEntry> made_;
  bool done_ = true;
  bool writeFailed_ = false;  // a copy could not be written (a full disk): read again next time
  SeriesRecovery out_;
};

SeriesRecovery SeriesRecoverer::Run() {
  journal_ = JoinPath(p_.programFolder, JournalName(series_));
  // Something else than a plain file at the journal's path is never read, followed nor removed.
  if (NotPlainFileReason(journal_) != 0) {
    out_.notes.push_back("ジャーナル " + journal_ + " を読まずに残しました (通常のファイルではありません)");
    return std::move(out_);
  }
  const int tooLarge = RegularFileRefusal(journal_, kMaxJournalBytes);
  if (tooLarge == EFBIG) {
    out_.notes.push_back("ジャーナル " + journal_ +
                         " は大きすぎるため読まずに残しました。中身を確かめてから移動してください");
    return std::move(out_);
  }
  const std::optional<std::string> bytes = ReadRegularFile(journal_, kMaxJournalBytes);
  if (!bytes) {
    out_.notes.push_back("ジャーナル " + journal_ + " を読めないため残しました");
    return std::move(out_);
  }
  ReadMadeList();
  const JournalContents contents = ReadJournalContents(*bytes);
  if (contents.skippedBytes > 0)
    out_.notes.push_back("ジャーナル " + journal_ + " の壊れた部分 " + std::to_string(contents.skippedBytes) +
                         "バイトを読み飛ばしました");
  const std::vector<JournalSegment>& segments = contents.segments;
  for (const JournalSegment& segment : segments) {
    if (!segment.changes.empty()) out_.changed = true;
    if (segment.base) points_.insert(*segment.base);
    for (const JournalSplice& change : segment.changes)
      if (change.after) points_.insert(*change.after);
  }
  // The last segments only: a journal of more (hostile, or many starts killed in a row) keeps
  // the others for a later look.
  const std::size_t first = segments.size() > kMaxRecoveredSegments ? segments.size() - kMaxRecoveredSegments : 0;
  if (first > 0) {
    out_.notes.push_back("ジャーナル " + journal_ + " にはログの区間が多すぎるため (" +
                         std::to_string(segments.size()) + " 個)、最後の " + std::to_string(kMaxRecoveredSegments) +
                         " 個だけを読みました。ほかはジャーナルに残しました");
    done_ = false;
  }
  // Which part is the last of its log: a log of unknown name is a log of its own.
  std::map<std::string, std::size_t> lastOf;
  auto keyOf = [&](std::size_t i) {
    const JournalSegment& s = segments[i];
    return s.nameLost ? "?" + std::to_string(i) : "=" + s.logPath;
  };
  for (std::size_t i = first; i < segments.size(); ++i) lastOf[keyOf(i)] = i;
  std::size_t parts = 0;
  for (std::size_t i = first; i < segments.size() && parts < kMaxRecoveredSegments; ++i) {
    const JournalSegment& segment = segments[i];
    // An older run's journal: record frames, no base, no state.
    const bool legacy = !segment.base && !segment.changes.empty() &&
                        std::none_of(segment.changes.begin(), segment.changes.end(),
                                     [](const JournalSplice& change) { return change.after.has_value(); });
    if (legacy) {
      RecoverLegacy(segment);
      continue;
    }
    Part part{&segment, 0, segment.nameLost, keyOf(i), lastOf[keyOf(i)] == i};
    for (int split = 0;; ++split) {
      std::optional<std::size_t> stoppedAt;
      const LogHeader* header = nullptr;
      const Replayed replayed = Replay(part, stoppedAt, header);
      Settle(part, replayed, header);
      ++parts;
      if (!stoppedAt) break;
      if (parts >= kMaxRecoveredSegments) {
        // (Damaged bytes before nearly every change: a journal made to hold the start.)
        out_.notes.push_back("ジャーナル " + journal_ + " には壊れた部分が多すぎるため、残りはジャーナルに残しました");
        done_ = false;
        break;
      }
      // The changes from there on may be another log's: a log of unknown name.
      part = Part{&segment, *stoppedAt, true, keyOf(i) + "/" + std::to_string(split), true};
    }
  }
  if (unplacedParts_ > kToldUnplaced)
    out_.notes.push_back("ほかに " + std::to_string(unplacedParts_ - kToldUnplaced) + " 個のログにも、ジャーナル " +
                         journal_ + " の壊れた部分のため置けなかった変更があります");
  if (!KeepNewerCopy()) {
    done_ = false;
    writeFailed_ = true;
  }
  TellMadeBefore();
  if (setAside_ > 0) {
    out_.notes.push_back("ジャーナル " + journal_ + " から作るコピーが多すぎるため、" + std::to_string(setAside_) +
                         " 個の版はコピーにせずジャーナルに残しました");
    done_ = false;
  }
  // What no copy could take (damaged parts, parts set aside) stays in a copy of the journal
  // itself, named like a crash copy, so that the series is free again and no later start
  // recovers and names the same things once more.
  if (!done_ && !writeFailed_) done_ = KeepJournalItself(*bytes);
  out_.done = done_;
  return std::move(out_);
}

const Slots& SeriesRecoverer::InsertedOf(const JournalSplice& change) {
  auto it = inserted_.find(&change);
  if (it != inserted_.end()) return it->second;
  Slots slots;
  for (const std::string& record : change.inserted) {
    // As the program writes it, so that its hash is the one the states were made of.
    std::optional<CQsoData> q = QsoOfRecord(record);
    if (!q) continue;
    normalized_.push_back(LogRecordBytes::RecordOf(*q));
    slots.push_back({&normalized_.back(), RecordHash(normalized_.back())});
  }
  return inserted_.emplace(&change, std::move(slots)).first->second;
}

SeriesRecoverer::Start SeriesRecoverer::StartOf(const Part& part, std::size_t end) {
  const JournalSegment& segment = *part.segment;
  // The points of the part: its base, then the state after each change; the latest one a file
  // (or a log this recovery replayed) holds is where the replay starts.
  std::unordered_map<LogStateId, std::size_t, StateHasher> points;  // state -> the first change after it
  std::uint64_t least = ~std::uint64_t{0}, most = 0;
  auto point = [&](const LogStateId& state, std::size_t from) {
    points[state] = std::max(points[state], from);
    least = std::min<std::uint64_t>(least, state.count);
    most = std::max<std::uint64_t>(most, state.count);
  };
  const bool hasBase = part.first == 0 && segment.base.has_value();
  if (hasBase) point(*segment.base, 0);
  for (std::size_t i = part.first; i < end; ++i)
    if (segment.changes[i].after) point(*segment.changes[i].after, i + 1);
  Start start;
  std::optional<std::size_t> best;
  const LogOnDisk* bestFile = nullptr;
  const Slots* bestSlots = nullptr;
  auto consider = [&](const LogStateId& state, const LogOnDisk* file, const Slots* slots) {
    auto it = points.find(state);
    if (it == points.end() || (best && *best >= it->second)) return;
    best = it->second;
    bestFile = file;
    bestSlots = slots;
  };
  if (!points.empty()) {
    std::vector<std::string> paths = SeriesCopies();
    if (!part.unknown) {
      paths.push_back(NamedLogPath(p_, segment.logPath));
      // The files it was named before: a .lg5 log opened and saved as .lg8 has its base there.
      for (const std::string& former : segment.formerNames) paths.push_back(NamedLogPath(p_, former));
    }
    for (const std::string& path : files_.ProgramFiles("latestdata*.lg8")) paths.push_back(path);
    for (const std::string& path : paths)
      if (const LogOnDisk* file = files_.Get(path)) consider(file->state, file, nullptr);
    const std::string stem = CrashCopyStem(part.unknown ? series_ : segment.logPath);
    files_.EachRead(files_.CrashCopies(stem, least, most), stem,
                    [&](const std::string&, const LogOnDisk& file) { consider(file.state, &file, nullptr); });
    if (part.unknown)
      files_.EachRead(files_.ProgramLogs(least, most), "",
                      [&](const std::string&, const LogOnDisk& file) { consider(file.state, &file, nullptr); });
    for (const auto& [state, slots] : replayedStates_) consider(state, nullptr, &slots);
  }
  if (best) {
    start.from = *best;
    start.state = *best == 0 ? *segment.base : *segment.changes[*best - 1].after;
    if (bestFile) {
      for (std::size_t i = 0; i < bestFile->records.size(); ++i)
        start.slots.push_back({&bestFile->records[i], bestFile->hashes[i]});
      start.header = &bestFile->header;
    } else {
      start.slots = *bestSlots;
    }
    return start;
  }
  start.from = part.first;
  if (hasBase) {
    start.state = segment.base;
    if (segment.base->count <= kMaxLogQsos) {
      start.slots.resize(segment.base->count);  // no file holds the base: stand-ins for its QSOs
      return start;
    }
    // More QSOs than a log can hold: a damaged base, never a reason to fill the memory.
    out_.notes.push_back("ジャーナル " + journal_ + " の基準 (QSO " + std::to_string(segment.base->count) +
                         "件) はログに合わないため、変更だけを読みました");
    start.known = false;
    return start;
  }
  start.known = false;
  if (part.first == 0 && part.first < end) {
    // Its base frame lost: the log's own file, or the log of the part before, when the first
    // change shows by its state that it was made for one of them.
    std::vector<Slots> guesses;
    if (!part.unknown)
      if (const LogOnDisk* own = files_.Get(NamedLogPath(p_, segment.logPath))) {
        Slots slots;
        for (std::size_t i = 0; i < own->records.size(); ++i) slots.push_back({&own->records[i], own->hashes[i]});
        guesses.push_back(std::move(slots));
      }
    if (previous_) guesses.push_back(*previous_);
    for (Slots& guess : guesses) {
      ChainReplay probe(guess, false, std::nullopt, budget_);
      probe.Apply(segment.changes[part.first], InsertedOf(segment.changes[part.first]));
      if (probe.Finish(JournalDamage::kNone).exact) {
        start.slots = std::move(guess);
        return start;
      }
    }
  }
  return start;
}

Replayed SeriesRecoverer::Replay(const Part& part, std::optional<std::size_t>& stoppedAt, const LogHeader*& header) {
  const JournalSegment& segment = *part.segment;
  const std::size_t end = segment.changes.size();
  Start start = StartOf(part, end);
  header = start.header;
  ChainReplay replay(std::move(start.slots), start.known, start.state, budget_);
  for (std::size_t i = start.from; i < end; ++i) {
    const JournalSplice& change = segment.changes[i];
    if (!replay.Apply(change, InsertedOf(change))) {
      stoppedAt = i;
      return replay.Finish(change.damageBefore);
    }
  }
  return replay.Finish(segment.damageAfter);
}

SeriesRecoverer::Log& SeriesRecoverer::LogOf(const Part& part) {
  auto it = logs_.find(part.key);
  if (it != logs_.end()) return it->second;
  Log log;
  log.unknown = part.unknown;
  log.logPath = part.unknown ? series_ : part.segment->logPath;
  log.stem = CrashCopyStem(part.unknown ? series_ : part.segment->logPath);
  log.shown = part.unknown ? std::string("名前の分からないログ (ジャーナルのログ名が壊れています)")
              : part.segment->logPath.empty() ? std::string(CQuelbrixDoc::kDefaultLogName)
                                              : part.segment->logPath;
  if (!part.unknown) {
    log.ownPath = NamedLogPath(p_, part.segment->logPath);
    log.own = files_.Get(log.ownPath);
    if (log.own)
      for (const std::string& r : log.own->records) Hold(log.ownHeld, r);
    log.held = log.ownHeld;
  }
  return logs_.emplace(part.key, std::move(log)).first->second;
}

std::optional<std::string> SeriesRecoverer::PermanentHolder(const Log& log, const LogStateId& state) {
  if (log.own && log.own->state == state) return log.ownPath;
  if (std::optional<std::string> copy =
          files_.Holding(files_.CrashCopies(log.stem, state.count, state.count), state, log.stem))
    return copy;
  if (log.unknown) return files_.Holding(files_.ProgramLogs(state.count, state.count), state, "");
  return std::nullopt;
}

void SeriesRecoverer::Told(const Log& log, const std::string& path, std::int64_t qsos, std::int64_t lacking,
                           bool partial, const std::string& note) {
  if (!toldPaths_.insert(path).second) return;  // told of by this recovery already
  out_.kept.push_back({log.logPath, path, qsos, lacking, partial});
  out_.notes.push_back(note);
}

void SeriesRecoverer::Recovered(const std::string& key, RecoveredLog log) {
  // In the order last touched.
  for (std::size_t i = 0; i < logKeys_.size(); ++i)
    if (logKeys_[i] == key) {
      logKeys_.erase(logKeys_.begin() + static_cast<std::ptrdiff_t>(i));
      out_.logs.erase(out_.logs.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  logKeys_.push_back(key);
  out_.logs.push_back(std::move(log));
}

std::optional<std::string> SeriesRecoverer::Keep(Log& log, const std::vector<const std::string*>& records,
                                                 const LogHeader& header, bool earlier, bool partial, bool& made) {
  made = false;
  const LogStateId state = StateOfRecordPointers(records);
  if (std::optional<std::string> found =
          files_.Holding(files_.CrashCopies(log.stem, state.count, state.count), state, log.stem))
    return found;
  // The copies one recovery makes are bounded; the log's last state comes first.
  if (newCopies_ >= kMaxNewCrashCopies || (earlier && newEarlierCopies_ >= kMaxNewCrashCopies / 2)) {
    ++setAside_;
    return std::nullopt;
  }
  if (!log.unknown && !log.logPath.empty() && !log.stemTold && log.stem != FileStemOf(FileNameOf(log.logPath))) {
    out_.notes.push_back("ジャーナルのログ名はファイル名に使えないため " + log.stem + " としました");
    log.stemTold = true;
  }
  std::string tagged;
  tagged.reserve(records.size() * (records.empty() ? 0 : records.front()->size() + 16));
  for (std::size_t i = 0; i < records.size(); ++i) {
    LogRecordBytes::AppendTag(tagged, i);
    tagged += *records[i];
  }
  const std::optional<std::string> bytes = BuildLogFileFromRecords(records.size(), tagged, header);
  const bool listed = bytes && ListMade({partial, log.stem + "_crash_" + CrashStamp(p_.now), log.logPath, {}});
  const std::optional<std::string> path = listed ? PlaceCrashCopy(p_, log.stem, *bytes, out_.notes) : std::nullopt;
  if (!path) {
    out_.notes.push_back("保存されていないQSO " + std::to_string(Lacking(records, log.held)) + "件がジャーナル " +
                         journal_ + " に残っています。空き容量を確かめてください (次の起動で再び保存します)");
    done_ = false;
    writeFailed_ = true;
    return std::nullopt;
  }
  ListMade({partial, log.stem + "_crash_" + CrashStamp(p_.now), log.logPath, FileNameOf(*path)});
  made = true;
  ++newCopies_;
  if (earlier) ++newEarlierCopies_;
  std::vector<std::string> copied;
  copied.reserve(records.size());
  for (const std::string* r : records) copied.push_back(*r);
  files_.Made(*path, LogOfRecords(std::move(copied), header), static_cast<std::int64_t>(bytes->size()));
  return path;
}

void SeriesRecoverer::Settle(const Part& part, const Replayed& replayed, const LogHeader* startHeader) {
  Log& log = LogOf(part);
  const JournalSegment& segment = *part.segment;
  const bool changed = part.first < segment.changes.size();
  const std::vector<const std::string*> records = KnownRecords(replayed.records);
  for (const Slot& s : replayed.records)
    if (s.record) recoveredRecords_.insert(s.hash);
  for (const Slot& s : replayed.rest) recoveredRecords_.insert(s.hash);
  if (replayed.exact &&
      std::all_of(replayed.records.begin(), replayed.records.end(), [](const Slot& s) { return s.record; })) {
    replayedStates_.emplace_back(*replayed.state, replayed.records);
    if (replayedStates_.size() > 8) replayedStates_.pop_front();
  }
  if (std::all_of(replayed.records.begin(), replayed.records.end(), [](const Slot& s) { return s.record; }))
    previous_ = replayed.records;
  else
    previous_.reset();
  const LogHeader header = startHeader ? *startHeader : log.own ? log.own->header : LogHeader{};
  const std::int64_t lackingFromOwn = Lacking(records, log.ownHeld);
  RecoveredLog recovered{log.logPath,
                         log.unknown,
                         {},
                         replayed.state.value_or(StateOfRecordPointers(records)),
                         static_cast<std::int64_t>(records.size()),
                         !replayed.exact};

  auto say = [&](std::int64_t lacking, const std::string& what) {
    return (lacking > 0 ? "保存されていないQSO " + std::to_string(lacking) + "件を含む "
                        : std::string("保存されていない変更を含む ")) +
           log.shown + what;
  };
  if (!changed) {
    // A segment with no change: a log opened and left as it was makes no copy; the file that
    // holds its state, if one does, is the log as the run left it, and only a crash copy (a
    // copy the run had reopened) is named again. One that the journal started anew from a
    // temporary copy of stands for the changes the copy holds: it is kept as changes are.
    if (!replayed.exact) return;
    const bool copied = !records.empty() && files_.Holding(SeriesCopies(), recovered.state, series_);
    if (!copied) {
      std::optional<std::string> holder = PermanentHolder(log, recovered.state);
      if (holder && *holder != log.ownPath)
        Told(log, *holder, recovered.qsos, lackingFromOwn, false,
             say(lackingFromOwn, " は、前に保存したコピーのままです: " + *holder));
      if (!holder) holder = files_.Holding(files_.ProgramFiles("latestdata*.lg8"), recovered.state, "latestdata");
      if (holder) {
        recovered.holder = *holder;
        Recovered(part.key, std::move(recovered));
      }
      return;
    }
  }

  if (replayed.unplaced > 0 && ++unplacedParts_ <= kToldUnplaced) {
    out_.notes.push_back("ジャーナル " + journal_ + " の壊れた部分のため、" + log.shown + " の変更 " +
                         std::to_string(replayed.unplaced) +
                         " 件を置けませんでした "
                         "(取り消し・削除したQSOが戻っていたり、修正が古いままだったり、QSOが欠けていたりすることがあり"
                         "ます)。ジャーナルは残しました");
  }
  if (replayed.unplaced > 0) done_ = false;

  if (replayed.exact) {
    const LogStateId& state = recovered.state;
    if (std::optional<std::string> holder = PermanentHolder(log, state)) {
      recovered.holder = *holder;
      if (*holder != log.ownPath)
        Told(log, *holder, recovered.qsos, lackingFromOwn, false,
             say(lackingFromOwn, " は、前に保存したコピーのままです: " + *holder));
      for (const std::string* r : records) Hold(log.held, *r);
      Recovered(part.key, std::move(recovered));
      return;
    }
    // An earlier state of a log the run went back to later: kept only for QSOs no file of the
    // log holds.
    if (!part.lastOfLog && Lacking(records, log.held) == 0) return;
    // An empty log that was never saved.
    if (records.empty() && !log.own) {
      Recovered(part.key, std::move(recovered));
      return;
    }
    bool made = false;
    if (std::optional<std::string> path = Keep(log, records, header, !part.lastOfLog, false, made)) {
      recovered.holder = *path;
      Told(log, *path, recovered.qsos, lackingFromOwn, false,
           say(lackingFromOwn,
               made ? " のコピーを保存しました: " + *path : " は、前に保存したコピーのままです: " + *path));
      for (const std::string* r : records) Hold(log.held, *r);
    }
    if (part.lastOfLog || !recovered.holder.empty()) Recovered(part.key, std::move(recovered));
    return;
  }

  // Only part of it could be placed. The state the run had just before the first change that
  // could not be placed is the log as it comes back, in a whole file (its own, a crash copy that
  // holds it, else a new one); what the replay placed after it that no file of the log holds is
  // kept as a partial copy, the records of changes that could not be placed as another.
  if (replayed.headState) {
    const std::vector<const std::string*> head = KnownRecords(replayed.head);
    const std::int64_t headLacking = Lacking(head, log.ownHeld);
    std::optional<std::string> holder = PermanentHolder(log, *replayed.headState);
    if (holder && *holder != log.ownPath)
      Told(log, *holder, static_cast<std::int64_t>(head.size()), headLacking, false,
           say(headLacking, " (ジャーナルの壊れた部分より前の版) は、前に保存したコピーのままです: " + *holder));
    bool made = false;
    if (!holder && (part.lastOfLog || Lacking(head, log.held) > 0))
      if ((holder = Keep(log, head, header, !part.lastOfLog, false, made)))
        Told(log, *holder, static_cast<std::int64_t>(head.size()), headLacking, false,
             say(headLacking, (made ? " (ジャーナルの壊れた部分より前の版) のコピーを保存しました: "
                                    : " (ジャーナルの壊れた部分より前の版) は、前に保存したコピーのままです: ") +
                                  *holder));
    if (holder) {
      for (const std::string* r : head) Hold(log.held, *r);
      recovered.holder = *holder;
      recovered.state = *replayed.headState;
      recovered.qsos = static_cast<std::int64_t>(head.size());
      recovered.partial = false;
    }
  }
  const std::int64_t lacking = Lacking(records, log.held);
  const bool journalQsosOnly = replayed.unplaced == 0;  // no file held the base
  if (lacking > 0) {
    bool made = false;
    if (std::optional<std::string> path = Keep(log, records, header, !part.lastOfLog, true, made)) {
      const std::string what = journalQsosOnly
                                   ? "ジャーナルにあったQSO " + std::to_string(lacking) + "件を含む " + log.shown
                                   : "保存されていないQSO " + std::to_string(lacking) + "件を含む " + log.shown +
                                         " (置けなかった変更を除く)";
      Told(log, *path, recovered.qsos, lacking, true,
           what + (made ? " のコピーを保存しました: " : " は、前に保存したコピーのままです: ") + *path);
      for (const std::string* r : records) Hold(log.held, *r);
    }
  }
  const std::vector<const std::string*> rest = KnownRecords(replayed.rest);
  if (const std::int64_t restLacking = Lacking(rest, log.held); restLacking > 0) {
    bool made = false;
    if (std::optional<std::string> path = Keep(log, rest, header, true, true, made)) {
      Told(log, *path, static_cast<std::int64_t>(rest.size()), restLacking, true,
           "置けなかった変更のQSO " + std::to_string(restLacking) + "件を " + log.shown +
               " の別のコピーに保存しました: " + *path);
      for (const std::string* r : rest) Hold(log.held, *r);
    }
  }
  if (part.lastOfLog || !recovered.holder.empty()) Recovered(part.key, std::move(recovered));
}

void SeriesRecoverer::RecoverLegacy(const JournalSegment& segment) {
  // An older run's journal: its records were appended to its newest copy.
  Part part{&segment, segment.changes.size(), false, "=" + segment.logPath, true};
  Log& log = LogOf(part);
  const LogOnDisk* copy = files_.Get(JoinPath(p_.programFolder, series_ + ".lg8"));
  QsoList qsos = copy ? QsosOf(copy->records) : QsoList{};
  QsoList appended;
  for (const JournalSplice& change : segment.changes)
    for (const std::string& record : change.inserted)
      if (std::optional<CQsoData> q = QsoOfRecord(record)) appended.push_back(std::move(*q));
  QsoList missing = QsosMissingFrom(appended, qsos);
  qsos.splice(qsos.end(), missing);
  for (const std::string& r : RecordsOf(qsos)) normalized_.push_back(r);
  std::vector<const std::string*> records;
  for (auto it = normalized_.end() - static_cast<std::ptrdiff_t>(qsos.size()); it != normalized_.end(); ++it) {
    records.push_back(&*it);
    recoveredRecords_.insert(RecordHash(*it));
  }
  const std::int64_t lacking = Lacking(records, log.held);
  if (lacking == 0) return;
  bool made = false;
  if (std::optional<std::string> path = Keep(log, records, copy ? copy->header : LogHeader{}, false, !copy, made)) {
    Told(log, *path, static_cast<std::int64_t>(records.size()), lacking, !copy,
         std::string(copy ? "保存されていないQSO " : "ジャーナルにあったQSO ") + std::to_string(lacking) + "件を含む " +
             log.shown + (made ? " のコピーを保存しました: " : " は、前に保存したコピーのままです: ") + *path);
    for (const std::string* r : records) Hold(log.held, *r);
  }
}

void SeriesRecoverer::ReadMadeList() {
  const std::optional<std::string> bytes =
      ReadRegularFile(JoinPath(p_.programFolder, MadeCopiesListName(series_)), std::int64_t{1} << 20);
  if (!bytes) return;
  // Lines "<partial> <base length> <log length> <name length> <base><log><name>": the lengths
  // keep any bytes of a path; a line that does not read so is passed over.
  for (std::size_t at = 0; at < bytes->size();) {
    const std::size_t end = bytes->find("\r\n", at);
    if (end == std::string::npos) break;
    unsigned partial = 0;
    std::size_t baseLength = 0, logLength = 0, nameLength = 0;
    int used = 0;
    const std::string line = bytes->substr(at, end - at);
    at = end + 2;
    if (std::sscanf(line.c_str(), "%u %zu %zu %zu %n", &partial, &baseLength, &logLength, &nameLength, &used) != 4 ||
        used <= 0)
      continue;
    const auto head = static_cast<std::size_t>(used);
    if (head + baseLength + logLength + nameLength != line.size()) continue;  // (a path holding CR LF: passed over)
    made_.push_back({partial != 0, line.substr(head, baseLength), line.substr(head + baseLength, logLength),
                     line.substr(head + baseLength + logLength, nameLength)});
  }
}

bool SeriesRecoverer::ListMade(const MadeEntry& entry) {
  const auto same = [&entry](const MadeEntry& e) {
    return e.base == entry.base && e.logPath == entry.logPath && e.partial == entry.partial;
  };
  auto listed = std::find_if(made_.begin(), made_.end(), [&](const MadeEntry& e) { return same(e) && e.name.empty(); });
  if (entry.name.empty()) {
    if (listed != made_.end()) return true;  // listed, its copy not made yet
    made_.push_back(entry);
  } else if (listed != made_.end()) {
    listed->name = entry.name;  // made now: named exactly
  } else if (std::none_of(made_.begin(), made_.end(), [&](const MadeEntry& e) { return same(e) && e.name == entry.name; })) {
    made_.push_back(entry);
  }
  std::string list;
  for (const MadeEntry& e : made_) {
    list += std::to_string(e.partial ? 1 : 0) + " " + std::to_string(e.base.size()) + " " +
            std::to_string(e.logPath.size()) + " " + std::to_string(e.name.size()) + " " + e.base + e.logPath + e.name +
            "\r\n";
  }
  return WriteFileAtomic(JoinPath(p_.programFolder, MadeCopiesListName(series_)), list);
}

void SeriesRecoverer::TellMadeBefore() {
  for (const MadeEntry& e : made_) {
    for (const std::string& folder : {p_.backupFolder, p_.programFolder})
      for (const DirEntry& d : ListFolder(folder, e.base + "*.lg8")) {
        const std::string name = d.name;
        const std::string rest = name.substr(e.base.size(), name.size() - e.base.size() - 4);
        // The copy itself once its name is known; else any of the names it may have got.
        const bool ours = !e.name.empty() ? FileNameEqualNoCase(name, e.name)
                                          : rest.empty() || (rest.size() >= 2 && rest[0] == '-' &&
                                                             std::all_of(rest.begin() + 1, rest.end(),
                                                                         [](char c) { return c >= '0' && c <= '9'; }));
        const std::string path = JoinPath(folder, name);
        if (d.isDirectory || !ours || toldPaths_.count(path)) continue;
        const LogOnDisk* copy = files_.Get(path);
        if (!copy) continue;
        HeldQsos own;
        if (const LogOnDisk* file = files_.Get(NamedLogPath(p_, e.logPath)))
          for (const std::string& r : file->records) Hold(own, r);
        std::vector<const std::string*> records;
        for (const std::string& r : copy->records) records.push_back(&r);
        const std::int64_t lacking = Lacking(records, own);
        toldPaths_.insert(path);
        out_.kept.push_back({e.logPath, path, static_cast<std::int64_t>(records.size()), lacking, e.partial});
        out_.notes.push_back("前回の中断された起動が保存した " +
                             (e.logPath.empty() ? std::string(CQuelbrixDoc::kDefaultLogName) : e.logPath) +
                             " のコピー" + (e.partial ? std::string(" (一部)") : std::string()) + " (QSO " +
                             std::to_string(records.size()) + "件): " + path);
      }
  }
}

bool SeriesRecoverer::KeepJournalItself(const std::string& bytes) {
  std::optional<std::string> path;
  // Kept already by a start killed before it told of it.
  for (const std::string& folder : {p_.backupFolder, p_.programFolder})
    for (const DirEntry& e : ListFolder(folder, series_ + "_crash_*.jnl"))
      if (!path && !e.isDirectory && ReadWholeFile(JoinPath(folder, e.name)) == bytes) path = JoinPath(folder, e.name);
  if (!path && MakeFolder(p_.backupFolder)) path = WriteCrashCopy(p_.backupFolder, series_, p_.now, bytes, ".jnl");
  if (!path) return false;
  out_.notes.push_back("ジャーナル " + journal_ + " の置けなかった部分は、ジャーナルのコピー " + *path + " に残しました");
  return true;
}

bool SeriesRecoverer::KeepNewerCopy() {
  // The run's newest copy, when its state is none the journal names and it holds QSOs no log
  // recovered holds: its appends failed, the copy worked, and the run was killed before the
  // journal started anew from it. Which log it is a copy of is not known, so it is kept under
  // the series' own name, never added to a log's (its records as the program writes them, so
  // the file is read once).
  const LogOnDisk* copy = files_.Get(JoinPath(p_.programFolder, series_ + ".lg8"));
  if (!copy || points_.count(copy->state)) return true;
  std::vector<const std::string*> records;
  std::int64_t lacking = 0;
  for (std::size_t i = 0; i < copy->records.size(); ++i) {
    records.push_back(&copy->records[i]);
    if (!recoveredRecords_.count(copy->hashes[i])) ++lacking;
  }
  if (lacking == 0) return true;
  // A log's own file holds it: nothing of it is lost.
  for (const auto& [key, other] : logs_)
    if (other.own && other.own->state == copy->state) return true;
  Log log;
  log.unknown = true;
  log.logPath = series_;
  log.stem = CrashCopyStem(series_);
  if (PermanentHolder(log, copy->state)) return true;  // kept already
  bool made = false;
  const std::optional<std::string> path = Keep(log, records, copy->header, false, true, made);
  if (!path) return false;
  out_.kept.push_back({series_, *path, static_cast<std::int64_t>(records.size()), lacking, true});
  out_.notes.push_back("ジャーナルにない変更 (QSO " + std::to_string(lacking) +
                       "件) を含む一時コピーを保存しました。どのログのものか確かめてください: " + *path);
  return true;
}

}  // namespace

std::optional<std::string> FileHoldingState(const std::vector<std::string>& paths, const LogStateId& state) {
  for (const std::string& path : paths)
    if (const std::optional<LogOnDisk> log = ReadLog(path); log && log->state == state) return path;
  return std::nullopt;
}

std::optional<ParsedLog> ReadLogFile(const std::string& path, char version) {
  if (!IsKnownLogVersion(version) || NotPlainFileReason(path) != 0) return std::nullopt;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  ParsedLog parsed;
  if (ParseLogFile(*bytes, version, parsed) != LogParseResult::kOk) return std::nullopt;
  return parsed;
}

std::optional<ParsedLog> ReadLogFile(const std::string& path) { return ReadLogFile(path, LogVersionOf(FileNameOf(path))); }

QsoList QsosMissingFrom(const QsoList& journal, const QsoList& base) {
  std::unordered_map<std::string, std::int64_t> held;
  for (const CQsoData& q : base) ++held[QsoKey(q)];
  QsoList missing;
  for (const CQsoData& q : journal) {
    auto it = held.find(QsoKey(q));
    if (it != held.end() && it->second > 0)
      --it->second;
    else
      missing.push_back(q);
  }
  return missing;
}

std::int64_t QsosLacking(const QsoList& copy, const QsoList& log) {
  return static_cast<std::int64_t>(QsosMissingFrom(copy, log).size());
}

std::string MadeCopiesListName(std::string_view series) { return JournalName(series) + ".made"; }

std::string CrashCopyStem(std::string_view logPath) {
  std::string stem = FileStemOf(FileNameOf(logPath));
  const bool safe = !stem.empty() && stem.size() <= 200 && stem != "." && stem != ".." &&
                    std::all_of(stem.begin(), stem.end(), [](char c) {
                      const auto u = static_cast<unsigned char>(c);
                      return u >= 0x20 && u != 0x7F && c != '/' && c != '\\' && c != ':' && c != '*' && c != '?' &&
                             c != '"' && c != '<' && c != '>' && c != '|';
                    });
  return safe && stem[0] != '.' ? stem : std::string("quelbr");
}

std::optional<std::string> WriteCrashCopy(const std::string& folder, const std::string& stem, const TimeFields& now,
                                          std::string_view bytes, std::string_view extension) {
  const std::string base = stem + "_crash_" + CrashStamp(now);
  const std::string ext(extension);
  const std::string staged = StagingPathFor(JoinPath(folder, base + ext));
  if (!WriteNewFile(staged, bytes)) return std::nullopt;
  for (int n = 1; n < 1000; ++n) {
    const std::string path = JoinPath(folder, n == 1 ? base + ext : base + "-" + std::to_string(n) + ext);
    if (FindFileNoCase(folder, FileNameOf(path))) continue;
    // A second name given in one step never replaces a file that got the name meanwhile.
    if (::link(staged.c_str(), path.c_str()) == 0) {
      ::unlink(staged.c_str());
      RenameDurably(path, path);  // flushes the folder
      return path;
    }
    if (errno == EEXIST) continue;
    // No hard links here: the new name is made exclusively and written whole.
    if (WriteNewFile(path, bytes)) {
      ::unlink(staged.c_str());
      return path;
    }
    if (errno == EEXIST) continue;
    break;
  }
  const int error = errno;
  ::unlink(staged.c_str());
  errno = error;
  return std::nullopt;
}

namespace {

// Whether the file name is one of the runs' temporary copies (temp.lg8, temp-3.lg8, temp1.lg8
// ...), not a log of the operator's that only starts like one (temple.lg8).
bool IsTemporaryCopyName(std::string_view name) {
  for (const std::string& series : RunSeries::Names())
    for (int n = 0; n <= 9; ++n)
      if (FileNameEqualNoCase(name, series + (n ? "-" + std::to_string(n) : "") + ".lg8")) return true;
  return false;
}

// A leftover of a killed process's atomic write: its name, and the process no longer runs.
bool LeftByKilledWriter(const DirEntry& e) {
  if (e.isDirectory) return false;
  const std::optional<long> pid = LeftoverWriterPid(e.name);
  return pid && *pid != static_cast<long>(::getpid()) && !ProcessRuns(*pid);
}

}  // namespace

std::vector<std::string> RecoverLeftoverWrites(const RecoveryPlaces& places, std::vector<KeptCrashCopy>& kept) {
  std::vector<std::string> notes;
  // Crash copies and exit backups staged in the backup folder by a killed start or exit: a
  // crash copy is made again from the journal that is still there, an exit backup's log is in
  // its file or the temporary copies.
  std::set<std::string> backupFolders{places.backupFolder, JoinPath(places.programFolder, "Backup")};
  for (const std::string& folder : backupFolders)
    for (const DirEntry& e : ListFolder(folder, "*.tmp"))
      if (LeftByKilledWriter(e)) DeleteFileAt(JoinPath(folder, e.name));
  for (const DirEntry& e : ListFolder(places.programFolder, "*.tmp")) {
    if (!LeftByKilledWriter(e)) continue;
    const std::string path = JoinPath(places.programFolder, e.name);
    const std::string target = LeftoverTargetName(e.name);
    // A staged temporary copy: its run's journal brings its QSOs back.
    const bool isCopy = IsTemporaryCopyName(target);
    const char version = LogVersionOf(target);
    if (!isCopy && IsKnownLogVersion(version)) {
      if (const std::optional<LogOnDisk> left = ReadLog(path, version)) {
        const std::optional<LogOnDisk> own = ReadLog(JoinPath(places.programFolder, target));
        const std::int64_t lacking = QsosLacking(QsosOf(left->records), own ? QsosOf(own->records) : QsoList{});
        if (lacking > 0) {
          const std::optional<std::string> bytes = ReadWholeFile(path);
          const std::optional<std::string> to =
              bytes ? PlaceCrashCopy(places, CrashCopyStem(target), *bytes, notes) : std::nullopt;
          if (!to) {
            notes.push_back("中断された書き込みのファイル " + path + " にQSO " + std::to_string(lacking) +
                            "件が残っています");
            continue;
          }
          kept.push_back({JoinPath(places.programFolder, target), *to, static_cast<std::int64_t>(left->records.size()),
                          lacking, false});
          notes.push_back("保存されていないQSO " + std::to_string(lacking) + "件を含むコピーを保存しました: " + *to);
        }
      }
    }
    DeleteFileAt(path);
  }
  return notes;
}

SeriesRecovery RecoverSeries(const RecoveryPlaces& places, const std::string& series) {
  return SeriesRecoverer(places, series).Run();
}

}  // namespace qbx
