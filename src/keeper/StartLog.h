// Which log the operator goes on with after the start: the keeper's decision, the view only
// asks and shows. Its rules:
// - after a kill, the killed run's last log as the run left it, under its exact name (the name
//   the journal holds, not the settings file's cut CP932 copy), whatever [CurrentData]
//   CloseTime and CloseFname say: those speak only of clean exits, so a run killed 25 hours
//   after the last clean exit is reopened all the same. Of several killed runs (two instances
//   killed together) the one that changed a log; of those, the one whose journal was written
//   last (the only order two runs' journals have);
// - a start that recovered a killed run but did not reopen its log (a log named on the command
//   line) passes the duty on: the log stays owed (a small file beside the journals) until a
//   start reopens it. A start without [CurrentData] QSOdata24h 1 reopens nothing, and the owed
//   log is dropped once the operator was told where the crash copies are;
// - with no kill and nothing owed, the log of the last clean exit when it was less than 24
//   hours ago ([CurrentData] QSOdata24h 1), under the exact name the keeper kept beside the
//   latest-data copy at that exit (CloseFname is cut and lossy for names outside CP932);
// - the file to read is chosen by content: the file that holds the state the journal says the
//   killed run left the log in (a crash copy, its own file, the latest-data copy); a log the
//   start keeps in a crash copy goes on under its own name, not yet saved there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keeper/CrashRecovery.h"

namespace qbx {

// What the start tells the keeper about itself.
struct StartLogQuestion {
  bool logOnCommandLine = false;  // a log was named on the command line: it is the start's log
  bool reopenLogs = false;        // [CurrentData] QSOdata24h 1
  bool cleanExitRecent = false;   // the last clean exit ([CurrentData] CloseTime) was less than 24 hours ago
  std::string closeName;          // the log of the last clean exit as the settings file names it (UTF-8)
  bool closeModified = false;     // that log was not saved at that exit ([CurrentData] CloseDocMod)
};

// The keeper's answer.
struct StartLogAnswer {
  bool reopen = false;
  ReopenSource source = ReopenSource::kLatestData;
  std::string load;       // the file to read
  std::string name;       // the log's name from now on (UTF-8)
  bool modified = false;  // not saved under that name yet
  std::string note;       // for the operator (UTF-8), empty when there is nothing to say
};

// A run found killed at this start: its series and the last log it had open.
struct KilledRun {
  std::string series;
  RecoveredLog last;
  bool changed = false;       // the run changed a log
  std::int64_t journalNs = 0; // when its journal was last written
};

// The log a start that did not reopen it owes the next start: reopen.owed beside the journals.
struct OwedLog {
  std::string logPath;  // as the journal names it ("" an unnamed log)
  std::string holder;   // the file that holds its state
  LogStateId state;
};
std::string OwedLogPath(const std::string& programFolder);
std::optional<OwedLog> ReadOwedLog(const std::string& programFolder);
bool WriteOwedLog(const std::string& programFolder, const OwedLog& owed);

// The exact name of the log a clean exit left in the latest-data copy, kept beside it
// (<latest data>.name, UTF-8): the settings file's CloseFname is CP932 and cut.
std::string LatestDataNamePath(const std::string& latestData);

struct StartLogFacts {
  std::string programFolder;
  std::string latestData;
  std::vector<KilledRun> killed;              // the runs this start recovered
  std::vector<RecoveredLog> recovered;        // the last state of every log they touched
  std::vector<KeptCrashCopy> kept;            // the crash copies this start kept or named
  std::optional<OwedLog> owed;                // what an earlier start left owed
};

// The decision; owe is set to what this start leaves owed for the next (nullopt: nothing).
StartLogAnswer DecideStartLog(const StartLogFacts& facts, const StartLogQuestion& question,
                              std::optional<OwedLog>& owe);

// Which file holds the named log as it is to be reopened, by content (see LogBackup::ChooseReopen).
struct ReopenFile {
  ReopenSource source = ReopenSource::kLatestData;
  std::string path;
};
ReopenFile ChooseReopenFile(const StartLogFacts& facts, const std::string& namedLog, bool previousRunKilled);

}  // namespace qbx
