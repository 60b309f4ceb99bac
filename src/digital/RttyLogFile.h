// The daily received-text log of the RTTY window, in the program folder.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace qbx {

// "rtty%04d%02d%02d.txt" of the local date: rtty20240315.txt.
std::string RttyLogFileName(const TimeFields& local);

// The log open for appending: received characters and the time-stamp markers as they come,
// no header. A line feed is stored as CR LF (one that follows a CR, also across writes, stays
// alone). A write on a new day goes to that day's file.
class RttyDailyLog {
 public:
  explicit RttyDailyLog(std::string folder) : folder_(std::move(folder)) {}
  ~RttyDailyLog() { Close(); }
  RttyDailyLog(const RttyDailyLog&) = delete;
  RttyDailyLog& operator=(const RttyDailyLog&) = delete;

  // Opens the day's file (at its end); false when it cannot be opened (nothing is logged).
  bool Open(const TimeFields& local);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  // Appends while open.
  void Write(std::string_view text, const TimeFields& local);
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
  std::FILE* file_ = nullptr;
  int year_ = 0, month_ = 0, day_ = 0;
  bool lastCr_ = false;
};

}  // namespace qbx
