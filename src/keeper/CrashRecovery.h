// What the start-up does with the files of a run that did not end cleanly (killed by a crash or
// a power cut, or a clean exit that had to keep its journal), so that no change typed before is
// lost, none comes back twice and no log's QSOs end up in another log's file. Every decision
// goes by content (the states the journal's frames carry against the states of the files),
// never by a file's time:
// - each segment of the run's journal (one per log the run had open) is replayed from the
//   newest of its points (its base, the state after each change) that a whole file holds (the
//   run's temporary copies, the log file itself, the latest-data copies, the log's crash
//   copies, a state this recovery replayed before); when none does, from stand-ins of the base,
//   so that at least the QSOs the journal holds come back;
// - each change is placed only on the state it was made for: the frames before it lead there
//   without a gap and the state it leaves is the one it carries. Where damaged bytes broke the
//   chain, the change after them is placed when the states show what the damaged frame did (it
//   held no change, or it took back or deleted records: the records it removed are found from
//   the state the next change was made for); otherwise the log keeps what it was before the
//   damaged change, and the changes after it at positions past the records the log had then (new
//   QSOs, their edits and take-backs) are placed after those records, in place among
//   themselves and checked against the states they carry. So one damaged change costs itself:
//   its QSOs are missing, a take-back or deletion it made is undone, an edit it made is in its
//   older version; the note says so. A change that reaches into the records the damaged change
//   left unknown cannot be placed; its QSOs are kept as their own partial copy. The log then
//   comes back (in a whole file, the one its reopen takes) as the run had it just before the
//   first change that could not be placed, every intact change before it placed; what was
//   placed after it is a partial copy of the log. Damaged bytes that may have held another
//   log's frames never get the changes after them put into this log: those changes are a log
//   of unknown name;
// - a segment whose identity frame was damaged is a log of unknown name: kept under the series'
//   name (<series>_crash_...), never under the log of the segment before it;
// - the last state of each log the run touched is kept in a whole file: its own file, a crash
//   copy that holds it already (named again, not made twice), else a new crash copy named after
//   the log (<log stem>_crash_<YYYYMMDD-hhmm>.lg8), made under a name of its own in one step in
//   the backup folder (else the program folder). An earlier state of a log the run left and
//   opened again is kept only when it holds QSOs no file of the log holds. A segment with no
//   change makes no copy and says nothing;
// - at most kMaxRecoveredSegments segments (the last ones) and kMaxNewCrashCopies new copies per
//   journal, the copies to the newest segments first (the last states of logs before earlier
//   ones, so the run's last log always gets its copy); what is set aside, and what damaged bytes
//   kept from being placed, stays in a copy of the journal itself (<series>_crash_<stamp>.jnl
//   in the backup folder), and the note names that copy; only a journal whose copies could not
//   be written (a full disk) stays where it is for the next start, and the note says so;
// - only a log's own file and its crash copies keep a state: the runs' temporary copies and
//   the latest-data copies are overwritten or rotated away;
// - a start killed during the recovery finds the same journal again: the copies it made are
//   found by their contents and named again, and those it listed (MadeCopiesListName, by their
//   exact names) are named again even when this recovery comes to other copies; a copy of the
//   journal it listed is taken again when it holds all that stays of the journal;
// - temporary files of atomic writes that a killed process left in the program folder are
//   removed, or kept like a crash copy when they are a whole log with QSOs their log lacks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/LogFile.h"
#include "app/QsoList.h"
#include "keeper/LogJournal.h"
#include "platform/Clock.h"

namespace qbx {

enum class ReopenSource { kLatestData, kNamedLog, kCrashCopy };

// The first of the files that holds exactly the state (read as logs); nullopt when none does.
std::optional<std::string> FileHoldingState(const std::vector<std::string>& paths, const LogStateId& state);

// A whole log file of a plain file at the path, in the layout of the version (by default its
// name's); nullopt when it is no such file or cannot be read whole.
std::optional<ParsedLog> ReadLogFile(const std::string& path, char version);
std::optional<ParsedLog> ReadLogFile(const std::string& path);

// The QSOs of copy that log does not hold (each QSO of the log answers for one of the copy).
std::int64_t QsosLacking(const QsoList& copy, const QsoList& log);
// The QSOs of journal that base lacks, in the journal's order.
QsoList QsosMissingFrom(const QsoList& journal, const QsoList& base);

// A journal holding more bytes than this is set aside unread (named at every start).
constexpr std::int64_t kMaxJournalBytes = std::int64_t{64} << 20;

struct RecoveryPlaces {
  std::string programFolder;
  std::string backupFolder;  // where crash copies go (created when missing)
  TimeFields now;            // local time, for a crash copy's name
};

struct KeptCrashCopy {
  std::string logPath;  // the log it is a version of (as the journal names it)
  std::string path;     // where it is (UTF-8)
  std::int64_t qsos = 0;
  std::int64_t lacking = 0;  // QSOs the log's own file lacks
  bool partial = false;      // only the QSOs the journal held (no file held the rest)
};

// The last state the killed run left a log in, and a file that holds exactly that state.
struct RecoveredLog {
  std::string logPath;   // the log as the journal names it ("" an unnamed log); a log whose
                         // identity frame was damaged: the series' name, unknown = true
  bool unknown = false;  // no intact identity: which log it is, is not known
  std::string holder;    // a file that holds exactly the killed run's last state of this log
                         // (the crash copy made or found, the log's own file, a temporary copy,
                         // a latest-data copy); empty when no whole file holds it
  LogStateId state;      // that last state; where damaged bytes kept changes from being placed,
                         // the state the run had just before the first of them (what was
                         // placed after it is in a partial copy told of)
  std::int64_t qsos = 0;
  bool partial = false;  // no whole state of it could be placed
};

// Segments of one journal replayed at most (the last ones), and crash copies made at most by
// one recovery of a journal: what is beyond stays in the journal, said once.
constexpr std::size_t kMaxRecoveredSegments = 256;
constexpr std::size_t kMaxNewCrashCopies = 64;

struct SeriesRecovery {
  std::vector<std::string> notes;  // for the operator (UTF-8)
  std::vector<KeptCrashCopy> kept;
  std::vector<RecoveredLog> logs;  // one per log, the last state the run left it in, in the order last touched
  bool done = false;  // every state of the journal is in a file now: the journal may go
  bool changed = false;  // the run changed a log (else it only opened logs and left them as they were)
};

// The list (in the program folder) of the crash copies recoveries of the series made (the
// journal's own copies among them), each listed under its exact file name before it is made:
// the next recovery of the series names again those a start killed before it told of them
// left, and takes again a copy of the journal that holds what it would keep of it. It goes
// with the journal, once the operator was told.
std::string MadeCopiesListName(std::string_view series);

// Recovers the run whose journal is journal_<series>.jnl in the program folder.
SeriesRecovery RecoverSeries(const RecoveryPlaces& places, const std::string& series);

// Removes the leftovers of killed atomic writes, keeping a whole log with QSOs its own file
// lacks as a crash copy; notes for the operator.
std::vector<std::string> RecoverLeftoverWrites(const RecoveryPlaces& places, std::vector<KeptCrashCopy>& kept);
// The same, each copy listed under its exact name before it is made, in the made-copies list
// (MadeCopiesListName) of each of the series listIn (the series whose list goes only once the
// operator was told): the next recovery of such a series names again a copy a start killed
// before it told of it left, and a copy listed there that holds the leftover is taken again.
// A copy that cannot be listed is not made: its leftover stays.
std::vector<std::string> RecoverLeftoverWrites(const RecoveryPlaces& places, std::vector<KeptCrashCopy>& kept,
                                               const std::vector<std::string>& listIn);

// The stem a crash copy of the log is named with: the file name without extension, of
// characters that are safe in a file name; "quelbr" for an unnamed log or a name that is not.
std::string CrashCopyStem(std::string_view logPath);

// Writes bytes as a new crash copy <stem>_crash_<YYYYMMDD-hhmm>[-n].lg8 in the folder, under a
// name no other file has, in one step; the path, or nullopt (errno set) when it could not.
std::optional<std::string> WriteCrashCopy(const std::string& folder, const std::string& stem, const TimeFields& now,
                                          std::string_view bytes, std::string_view extension = ".lg8");
// The same, telling naming each path before the copy takes it there; the copy is made there
// only when naming returns true.
std::optional<std::string> WriteCrashCopy(const std::string& folder, const std::string& stem, const TimeFields& now,
                                          std::string_view bytes, std::string_view extension,
                                          const std::function<bool(const std::string& path)>& naming);

}  // namespace qbx
