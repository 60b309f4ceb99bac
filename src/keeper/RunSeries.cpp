#include "keeper/RunSeries.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/InstanceLock.h"
#include "keeper/LogJournal.h"
#include "platform/Files.h"

namespace qbx {

RunSeries::~RunSeries() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

std::vector<std::string> RunSeries::Names() {
  std::vector<std::string> names{"temp"};
  for (int n = 1; n <= 9; ++n) names.push_back("temp" + std::to_string(n));
  return names;
}

std::string RunSeries::JournalPath() const { return JoinPath(folder_, JournalName(name_)); }

bool RunSeries::JournalLeft() const {
  struct stat st {};
  return ::lstat(JournalPath().c_str(), &st) == 0;
}

std::unique_ptr<RunSeries> RunSeries::TryLock(const std::string& folder, std::string_view name) {
  const int fd = OpenForLocking(JoinPath(folder, "." + std::string(name) + ".lock"));
  if (fd >= 0 && FlockRetry(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;  // a live run holds it
  }
  return std::unique_ptr<RunSeries>(new RunSeries(folder, std::string(name), fd));
}

std::unique_ptr<RunSeries> RunSeries::Claim(const std::string& folder, std::string_view preferred) {
  std::vector<std::string> order{std::string(preferred)};
  for (const std::string& name : Names())
    if (name != preferred) order.push_back(name);
  for (const std::string& name : order) {
    std::unique_ptr<RunSeries> series = TryLock(folder, name);
    if (series && !series->JournalLeft()) return series;
  }
  return nullptr;
}

}  // namespace qbx
