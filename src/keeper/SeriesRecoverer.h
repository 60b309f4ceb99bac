// The recovery of one series' journal (internal to the keeper's crash recovery): one object per
// recovery, its steps in three files by job:
// - SeriesReplay.cpp: reading the segments and placing their changes (where a replay starts,
//   the chain replay);
// - SeriesCopies.cpp: which file keeps which state, and the copies made (crash copies, the
//   journal's own copy, the newer temporary copy a failed journal left), with the files and
//   writes of RecoveryFiles.cpp;
// - SeriesRecoverer.cpp: the steps of a recovery and what it tells (Run, Settle, the notes, the
//   made-copies list).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "keeper/CrashRecovery.h"
#include "keeper/LogJournal.h"
#include "keeper/RecoveryFiles.h"
#include "keeper/RecoveryReplay.h"

namespace qbx::recovery {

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
  // its contents); for a log of unknown name also a log of the program folder, never a
  // temporary copy nor a latest-data copy.
  std::optional<std::string> PermanentHolder(const Log& log, const LogStateId& state);
  // Keeps the records as a crash copy of the log: one that holds them already, else a new one
  // (within the bound); nullopt when none could be kept (said in notes).
  std::optional<std::string> Keep(Log& log, const std::vector<const std::string*>& records, const LogHeader& header,
                                  bool earlier, bool partial, bool& made);
  // The crash copies this recovery is about to make (the journal's own copy among them), each
  // listed under the exact name it takes before it is made there, so that a start killed before
  // it told of them has the next recovery of the series name them again: the next one may not
  // come to the same copies (the journal damaged since, a temporary copy rotated out). A copy
  // is matched by its exact name only, never by its stem and minute.
  using MadeKind = MadeCopies::Kind;
  using MadeEntry = MadeCopies::Entry;
  // Names the listed log copies (journals: the listed journal copies) no one told of yet.
  void TellMadeBefore(bool journals = false);
  void Told(const Log& log, const std::string& path, std::int64_t qsos, std::int64_t lacking, bool partial,
            const std::string& note);
  void Recovered(const std::string& key, RecoveredLog log);
  bool KeepNewerCopy();
  // Keeps the journal's bytes as <series>_crash_<stamp>.jnl in the backup folder (one found
  // with the same bytes is taken again); its path, nullopt when it could not.
  std::optional<std::string> KeepJournalItself(const std::string& bytes, const JournalContents& contents);
  // Whether all that stays of the journal (contents) lies in the segments of head, the journal
  // a killed start carried on.
  bool KeptBackWithin(const JournalContents& head, const JournalContents& contents) const;
  // A segment from which on something stays in the journal (set aside, not placed).
  void KeptBack(std::size_t segment);
  // Allots the new copies of this recovery to the segments from first on (see Keep).
  void AllotCopies(const std::vector<JournalSegment>& segments, std::size_t first,
                   const std::function<bool(std::size_t)>& lastOfLog);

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
  std::size_t segment_ = 0;  // the segment being settled (past the last: none of them)
  // The copies allotted to the segments from i on: all of them, and those of earlier states.
  std::vector<std::size_t> reservedFrom_, reservedEarlierFrom_;
  std::optional<std::size_t> keptBackLast_;  // the last segment of which something stays in the journal
  static constexpr std::size_t kToldUnplaced = 8;  // logs told of one by one, the others together
  std::size_t unplacedParts_ = 0;
  MadeCopies made_;
  bool done_ = true;
  bool writeFailed_ = false;  // a copy could not be written (a full disk): read again next time
  SeriesRecovery out_;
};

}  // namespace qbx::recovery
