// The files a recovery reads and writes (internal to the keeper's crash recovery).
// - A log file is read whole or not at all; its records are taken as the program writes them,
//   so that a file's state is the state the journal gives the same QSOs.
// - One recovery lists each folder once and reads each file at most once; a crash copy it made
//   is known without reading it; a search for a state reads a bounded number of crash copies
//   and logs, so that a folder of thousands of files cannot hold the start.
// - Crash copies go to the backup folder, else (said) to the program folder, each under a name
//   of its own made in one step; none is ever replaced.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/LogFile.h"
#include "keeper/CrashRecovery.h"
#include "platform/Files.h"

namespace qbx::recovery {

std::string QsoKey(const CQsoData& q);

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

LogOnDisk LogOfRecords(std::vector<std::string> records, const LogHeader& header);
std::optional<LogOnDisk> ReadLog(const std::string& path, char version);
std::optional<LogOnDisk> ReadLog(const std::string& path);

// <YYYYMMDD-hhmm>, the minute in a crash copy's name.
std::string CrashStamp(const TimeFields& now);

// Whether a version-8 file of that size may hold a log of count records, for some count in
// [least, most] (its header has a fixed part and a user-contest path of up to 260 bytes): a
// file that cannot is not read when a state is looked for.
bool SizeMayHold(std::int64_t size, std::uint64_t least, std::uint64_t most);

// The log file a journal's identity names (an unnamed log: the default log of the folder).

std::string NamedLogPath(const RecoveryPlaces& places, const std::string& logPath);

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

// Whether the file name is one of the runs' temporary copies (temp.lg8, temp-3.lg8, temp1.lg8
// ...), not a log of the operator's that only starts like one (temple.lg8).
bool IsTemporaryCopyName(std::string_view name);
// Whether the file name is one of the latest-data copies (latestdata.lg8, latestdata1.lg8 ...).
bool IsLatestDataName(std::string_view name);

QsoList QsosOf(const std::vector<std::string>& records);

// Puts bytes as a new crash copy of the stem where crash copies go, else (said in notes) in the
// program folder; nullopt when neither took it.
// naming: as WriteCrashCopy's.
std::optional<std::string> PlaceCrashCopy(const RecoveryPlaces& places, const std::string& stem, std::string_view bytes,
                                          std::vector<std::string>& notes,
                                          const std::function<bool(const std::string& path)>& naming = {});

// A made-copies list (MadeCopiesListName): the crash copies recoveries made, each listed under
// the exact file name it takes before it is made there.
class MadeCopies {
 public:
  enum class Kind : unsigned { kWhole = 0, kPartial = 1, kJournal = 2 };
  struct Entry {
    Kind kind = Kind::kWhole;
    std::string base;     // <stem>_crash_<stamp>
    std::string logPath;  // the log it is a copy of (a journal copy: the journal)
    std::string name;     // the copy's file name (empty: a list of an older run, naming nothing)
  };
  // Reads the list at the path (none there: an empty list), the one List writes.
  void Read(std::string path);
  const std::vector<Entry>& Entries() const { return entries_; }
  // Lists the entry (at: the entry listed before for the same copy, which it replaces); false
  // when the list could not be written, and the copy is then not made.
  bool List(std::optional<std::size_t>& at, Entry entry);
  void Unlist(std::size_t at);  // a copy that could not be made

 private:
  bool Write() const;
  std::string path_;
  std::vector<Entry> entries_;
};

// The QSO keys of records, each as often as it is there.
using HeldQsos = std::unordered_map<std::string, std::int64_t>;
void Hold(HeldQsos& held, const std::string& record);
// The QSOs of the records that held does not hold (each held QSO answers for one).
std::int64_t Lacking(const std::vector<const std::string*>& records, HeldQsos held);

LogStateId StateOfRecordPointers(const std::vector<const std::string*>& records);

}  // namespace qbx::recovery
