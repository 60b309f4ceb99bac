// Reading a series' journal segments and placing their changes. Rules:
// - a part (a stretch of one segment's changes that belongs to one log) is replayed from the
//   newest of its points (its base, the state after each change) that a whole file holds: the
//   run's temporary copies, the log's own file and the files it was named before, the
//   latest-data copies, the log's crash copies (a log of unknown name: also the logs of the
//   program folder), a state this recovery replayed lately; when none does, from stand-ins of
//   the base, so that at least the QSOs the journal holds come back; a base whose frame was
//   lost is guessed (the log's own file, the log of the part before) only when the first change
//   shows by its state that it was made for it;
// - each change is placed only on the state it was made for (the chain replay below); where
//   damaged bytes broke the chain, the states decide what can still be placed, and a change
//   after damaged bytes that may have held another log's frames ends the part: what follows is
//   a log of unknown name;
// - a journal record is taken as the program writes it, so that its hash is the one the states
//   were made of;
// - the work on state hashes is bounded (HashBudget), so a hostile journal cannot hold the start.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "app/LogRecordBytes.h"
#include "keeper/SeriesRecoverer.h"

namespace qbx::recovery {
namespace {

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

}  // namespace

std::vector<const std::string*> KnownRecords(const Slots& slots) {
  std::vector<const std::string*> records;
  for (const Slot& s : slots)
    if (s.record) records.push_back(s.record);
  return records;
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

}  // namespace qbx::recovery
