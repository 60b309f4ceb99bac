/*
 * Appends received text to a file named after the local date, normalising line ends on the way.
 * Each write compares its date with that of the open file and changes files first if they differ.
 */
#include "digital/RttyLogFile.h"

#include "platform/Files.h"

namespace qbx {

std::string RttyLogFileName(const TimeFields& local) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "rtty%04d%02d%02d.txt", local.year, local.month, local.day);
  return buf;
}

bool RttyDailyLog::Open(const TimeFields& local) {
  Close();
  path_ = JoinPath(folder_, RttyLogFileName(local));
  // Binary mode keeps the C library from translating the line ends that Write builds itself.
  file_ = std::fopen(path_.c_str(), "ab");
  year_ = local.year;
  month_ = local.month;
  day_ = local.day;
  lastCr_ = false;
  return file_ != nullptr;
}

void RttyDailyLog::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void RttyDailyLog::Write(std::string_view text, const TimeFields& local) {
  if (!file_) return;
  if (local.year != year_ || local.month != month_ || local.day != day_) {
    if (!Open(local)) return;
  }
  std::string out;
  out.reserve(text.size() + 4);
  for (const char c : text) {
    // "A\nB" is stored as "A\r\nB", while "\r" followed by "\n" in the next write gains no second
    // CR.
    if (c == '\n' && !lastCr_) out += '\r';
    out += c;
    lastCr_ = c == '\r';
  }
  std::fwrite(out.data(), 1, out.size(), file_);
  std::fflush(file_);
}

}  // namespace qbx
