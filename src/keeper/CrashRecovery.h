// What the start-up does with the files of a run that did not end cleanly (killed by a crash or
// a power cut, or a clean exit that had to keep its journal), so that no change typed before is
// lost, none comes back twice and no log's QSOs end up in another log's file:
// - each segment of the run's journal (one per log the run had open) is replayed onto the
//   newest whole file that held the log's state at one of the segment's points (the run's
//   temporary copies, the log file itself, the latest-data copies, the log's crash copies);
//   when none did, onto a stand-in of the base, so that at least the QSOs the journal holds
//   come back;
// - when the result is not what the log's own file holds, it is kept as a crash copy named
//   after that log (<log stem>_crash_<YYYYMMDD-hhmm>.lg8), made under a name of its own in one
//   step in the backup folder (else the program folder), dated by when it was made;
// - a start killed during the recovery finds the same journal again: a crash copy it made
//   already is found by its contents and not made twice;
// - temporary files of atomic writes that a killed process left in the program folder are
//   removed, or kept like a crash copy when they are a whole log with QSOs their log lacks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/QsoList.h"
#include "platform/Clock.h"

namespace qbx {

enum class ReopenSource { kLatestData, kNamedLog, kCrashCopy };

// Which file to reload after a killed run, from the modification times (nullopt: no such
// file) of the latest-data copy, the log it would be opened as and the killed run's crash copy
// of that log. A copy is never opened under the name of a log written after it.
ReopenSource ChooseReopenSource(std::optional<std::int64_t> latestData, std::optional<std::int64_t> namedLog,
                                std::optional<std::int64_t> crashCopy);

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

struct SeriesRecovery {
  std::vector<std::string> notes;  // for the operator (UTF-8)
  std::vector<KeptCrashCopy> kept;
  bool done = false;  // everything the journal held is in a file now: the journal may go
};

// Recovers the run whose journal is journal_<series>.jnl in the program folder.
SeriesRecovery RecoverSeries(const RecoveryPlaces& places, const std::string& series);

// Removes the leftovers of killed atomic writes, keeping a whole log with QSOs its own file
// lacks as a crash copy; notes for the operator.
std::vector<std::string> RecoverLeftoverWrites(const RecoveryPlaces& places, std::vector<KeptCrashCopy>& kept);

// The stem a crash copy of the log is named with: the file name without extension, of
// characters that are safe in a file name; "quelbr" for an unnamed log or a name that is not.
std::string CrashCopyStem(std::string_view logPath);

// Writes bytes as a new crash copy <stem>_crash_<YYYYMMDD-hhmm>[-n].lg8 in the folder, under a
// name no other file has, in one step; the path, or nullopt (errno set) when it could not.
std::optional<std::string> WriteCrashCopy(const std::string& folder, const std::string& stem, const TimeFields& now,
                                          std::string_view bytes);

}  // namespace qbx
