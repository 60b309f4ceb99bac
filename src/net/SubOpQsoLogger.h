// Logging the main station's QSOs at the sub operator: a QSO is the one already logged when
// call, time (to the second, as the wire carries it), band and mode agree; those are found
// through an index of the log, so a whole-log reply stays fast. Every other QSO is dupe
// checked, appended and registered one by one; the windows are refreshed once per run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/QsoList.h"

namespace qbx {

// What logging reaches of the sub operator's station. Texts are CP932.
class ISubOpLogTarget {
 public:
  virtual ~ISubOpLogTarget() = default;
  virtual const QsoList& Log() = 0;
  // The dupe search for the QSO on its band and mode: the worked-before line when found.
  virtual std::optional<std::string> WorkedBefore(const CQsoData& qso) = 0;
  // The status line: the worked-before line with its dupe mark (the warning beep when it is
  // on, the Call box emptied), or "OK! No QSO before.".
  virtual void ShowDupe(const std::string& workedBefore) = 0;
  virtual void ShowNoQsoBefore() = 0;
  // Appends to the log without sending it anywhere; false when the log is full.
  virtual bool Append(const CQsoData& qso) = 0;
  // The list row, exchange check, multiplier and points of one appended QSO.
  virtual void AfterOne(const CQsoData& qso) = 0;
  // Once per run: sort, column widths, count box, last row, caption, refresh.
  virtual void AfterRun() = 0;
};

class SubOpQsoLogger {
 public:
  explicit SubOpQsoLogger(ISubOpLogTarget& target) : target_(target) {}
  // Logs the QSOs the log lacks, in order; the number logged.
  int LogSubOpQsos(const std::vector<CQsoData>& qsos);

 private:
  struct Key {
    std::string call;
    std::uint32_t time;
    unsigned band;
    unsigned mode;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  static Key KeyOf(const CQsoData& q);
  void Reindex();

  ISubOpLogTarget& target_;
  std::unordered_map<Key, int, KeyHash> index_;
  std::size_t indexed_ = 0;  // log size the index was made for
  std::optional<Key> last_;  // the log's last QSO then
};

}  // namespace qbx
