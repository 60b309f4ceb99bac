// The mark a run keeps in the program folder while it runs, one per settings file (so that
// two instances never read each other's): set by the view's start-up, cleared by its
// shut-down. A mark found at start-up means the previous run on that settings file was
// killed (a crash, a power cut); its time is the moment that run started.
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

  // When the previous run did not end cleanly: the moment it started (nanoseconds since
  // 1970); nullopt after a clean end (or before any run).
  std::optional<std::int64_t> LeftByPreviousRun() const;
  // Marks this run as running. False when the mark can't be written.
  bool Set() const;
  // The clean end.
  void Clear() const;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace qbx
