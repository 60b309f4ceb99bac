// The mark a run keeps in the program folder while it runs, one per settings file (so that
// two instances never read each other's): set by the view's start-up, cleared by its
// shut-down. A mark found at start-up means the previous run on that settings file was
// killed (a crash, a power cut).
//
// The mark tells from when on the temporary copies belong to runs that did not end: the
// moment its run started, or, while a run still holds the QSOs of a killed run before it
// only in memory (or has not finished putting them away), the moment the mark it took over
// named. So a chain of kills hands the first killed run's copies on to every start until one
// of them has the QSOs safe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qbx {

class RunMark {
 public:
  // <program folder>/.<settings file's base name, lower case>.running
  static std::string PathFor(const std::string& programFolder, const std::string& settingsPath);

  explicit RunMark(std::string path) : path_(std::move(path)) {}

  // When the previous run did not end cleanly: the moment (nanoseconds since 1970, as the
  // file system dates files) from which the temporary copies are those of killed runs;
  // nullopt after a clean end (or before any run).
  std::optional<std::int64_t> LeftByPreviousRun() const;
  // Marks this run as running: its copies count from the mark's own time, or from since
  // when it is given (taken over from a killed run). The old mark is replaced in one step,
  // never removed first. False when the mark can't be written.
  bool Set(std::optional<std::int64_t> since = std::nullopt) const;
  // The clean end.
  void Clear() const;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace qbx
