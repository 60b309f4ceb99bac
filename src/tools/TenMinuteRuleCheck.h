// The check of a finished two-transmitter log for band changes within ten minutes: each
// transmitter (the "TX:0" and "TX:1" remark markers) is walked on its own; a QSO on another
// band less than ten minutes after the period's reference QSO is marked as a zero-point QSO
// with a remark, and becomes the new reference.
#pragma once

#include <functional>

#include "app/MenuCommandIds.h"
#include "app/QsoList.h"

namespace qbx {

class IMessageBox;
class FileCommandGate;


struct TenMinuteCheckResult {
  bool changed = false;  // at least one QSO was marked
  bool stopped = false;  // a QSO without a transmitter marker stopped the check
};

// Marks the violations in the log; the marks made before a stop stay.
TenMinuteCheckResult MarkTenMinuteViolations(QsoList& log);

struct TenMinuteCheckLinks {
  std::function<QsoList&()> log;
  FileCommandGate* gate = nullptr;          // held while the command runs (may be null)
  std::function<void()> logEdited;          // the log changed: the modified mark
  std::function<void()> rerunInitialUpdate; // the list rebuilt, the countdown reset
  std::function<void()> showLastRow;
};

// The menu command: the check, its messages and the view's refresh after a change.
void CheckTenMinuteRule(IMessageBox& box, const TenMinuteCheckLinks& links);

}  // namespace qbx
