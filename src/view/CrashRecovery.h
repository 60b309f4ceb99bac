// What the start-up does after a run that was killed (a crash, a power cut), so that no QSO
// typed before the kill is lost:
// - the previous run's log is reloaded from the newest whole file: the latest-data copy of the
//   last clean exit only when neither the named log nor the killed run's newest temporary copy
//   was written after it;
// - a temporary copy that holds QSOs neither the opened log nor a crash copy already kept
//   holds is moved out of the rotation into the backup folder before the new run writes its
//   first copy, and the operator is told. A series of killed runs (no clean end between them)
//   keeps one crash copy per log: what a later kill puts at risk is added to it. Every start
//   of the series tells of it again (a start killed before the operator read its message
//   told no one);
// - temporary files of atomic writes that a killed process left in the program folder are
//   removed, or kept like a crash copy when they are a whole log with QSOs the log lacks;
// - the QSOs of the killed run's journal (logged after its newest copy was handed to the
//   worker) are added first to that copy, or, when the run wrote no copy, to a copy of the
//   opened log kept in the backup folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "platform/Clock.h"

namespace qbx {

enum class ReopenSource { kLatestData, kNamedLog, kCrashCopy };

// Which file to reload after a killed run, from the modification times (nullopt: no such
// file) of the latest-data copy, the log it would be opened as and the killed run's newest
// temporary copy. A copy is never opened under the name of a log written after it.
ReopenSource ChooseReopenSource(std::optional<std::int64_t> latestData, std::optional<std::int64_t> namedLog,
                                std::optional<std::int64_t> crashCopy);

// The QSOs of copy that log does not hold (each QSO of the log answers for one of the copy).
std::int64_t QsosLacking(const QsoList& copy, const QsoList& log);

struct KeptCrashCopy {
  std::string path;        // where it is now (UTF-8)
  std::int64_t lacking = 0;
};

struct CrashCopyScan {
  std::string programFolder;
  std::string backupFolder;  // where kept copies go (created when missing)
  std::string logStem;       // the opened log's name without extension
  TimeFields now;            // local time, for the kept copy's name
  // The killed run's newest temporary copy (its series' newest name), or empty when the
  // previous run ended cleanly.
  std::string newestCopy;
  std::string newestCopyStem;  // its log's name without extension (empty: logStem)
  // After a killed run: the moment the series of killed runs began (RunMark); the crash
  // copies in the backup folder written since are the series'.
  std::optional<std::int64_t> killedSince;
};

// Keeps the crash copies that hold QSOs neither the opened log nor a crash copy already in
// the backup folder holds: added to the series' crash copy of the log, else moved into the
// backup folder as <log stem>_crash_<YYYYMMDD-hhmm>.lg8 (never over another file). Removes
// the other leftovers of killed atomic writes. Returns the series' crash copies and those
// kept now that hold QSOs the opened log lacks.
std::vector<KeptCrashCopy> RecoverCrashCopies(const CrashCopyScan& scan, const QsoList& opened);

// The QSOs of every crash copy in the backup folder (<stem>_crash_*.lg?), one after another.
QsoList KeptCrashCopyQsos(const std::string& backupFolder);
// The series' crash copy of the log (the newest version-8 <log stem>_crash_* written since
// killedSince), or empty.
std::string SeriesCrashCopy(const std::string& backupFolder, const std::string& logStem,
                            std::optional<std::int64_t> killedSince);

// The QSOs of journal that base lacks, in the journal's order (each QSO of base answers for
// one of the journal).
QsoList QsosMissingFrom(const QsoList& journal, const QsoList& base);

// Completes a whole log file with the QSOs of the journal that it lacks: the file is replaced
// by a new whole file with them at its end. The number added (0: nothing to add, the file
// untouched); nullopt when the file can't be read or the new one written (it stays as it was).
std::optional<std::int64_t> CompleteCopyFromJournal(const std::string& copyPath, const QsoList& journal);

// <log stem>_crash_<YYYYMMDD-hhmm>.lg<version>, with -2, -3 .. before the extension when taken.
std::string CrashCopyName(const std::string& folder, const std::string& logStem, const TimeFields& now,
                          char version = '8');

}  // namespace qbx
