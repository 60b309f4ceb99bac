// The merge of another log file into the current one: the other file is read and parsed
// whole before anything is appended; then its QSOs go to the end of the log in file order
// (each through the document's append, which also feeds the QSO cache), the log is marked
// modified, the view's first update runs again and the log is sorted by time. A file that
// can't be read or parsed shows "fileが開けません" with a warning beep and leaves the log, its
// modified mark and the view as they were.
#pragma once

#include <functional>

namespace qbx {

class CQuelbrixDoc;
class IFileDialog;
class IMessageBox;

struct LogMergeEnv {
  CQuelbrixDoc* doc = nullptr;
  IFileDialog* dialog = nullptr;
  IMessageBox* box = nullptr;
  std::function<void()> beep;
  std::function<void()> initialUpdate;  // the view's first update again
  std::function<void()> sortByTime;     // the whole log sorted by time, list and cache rebuilt
};

enum class LogMergeOutcome { kCancelled, kFailed, kMerged };

LogMergeOutcome MergeLogFile(const LogMergeEnv& env);

}  // namespace qbx
