#include "app/RunMark.h"

#include <unistd.h>

#include <charconv>

#include "platform/FileRecovery.h"
#include "platform/Files.h"

namespace qbx {
namespace {

constexpr std::int64_t kMarkMaxBytes = 4096;
constexpr std::string_view kSinceKey = "since=";

}  // namespace

std::string RunMark::PathFor(const std::string& programFolder, const std::string& settingsPath) {
  return JoinPath(programFolder, "." + LowerFileName(FileStemOf(settingsPath)) + ".running");
}

std::optional<std::int64_t> RunMark::LeftByPreviousRun() const {
  const std::optional<std::int64_t> written = FileModifiedNs(path_);
  if (!written) return std::nullopt;
  // A mark without a readable moment of its own (as older runs wrote it) counts from its time.
  if (const std::optional<std::string> text = ReadRegularFile(path_, kMarkMaxBytes)) {
    for (const std::string& line : SplitLines(*text)) {
      if (line.rfind(kSinceKey, 0) != 0) continue;
      std::int64_t since = 0;
      const char* first = line.data() + kSinceKey.size();
      const char* last = line.data() + line.size();
      const auto [end, error] = std::from_chars(first, last, since);
      if (error == std::errc() && end == last && since > 0) return since;
    }
  }
  return written;
}

bool RunMark::Set(std::optional<std::int64_t> since) const {
  // Written anew (so that its time is this run's start) over the old mark in one rename: a
  // kill meanwhile leaves the old mark, never none.
  std::string text = "pid=" + std::to_string(::getpid()) + "\n";
  if (since) text += std::string(kSinceKey) + std::to_string(*since) + "\n";
  return WriteFileAtomic(path_, text);
}

void RunMark::Clear() const { DeleteFileAt(path_); }

}  // namespace qbx
