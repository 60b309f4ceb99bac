// "強調表示するCall設定": the highlighted-call list's switch and its sixteen slots,
// each a call and a lock that keeps it across restarts. OK stores them (ApplyHighlightDialog).
#pragma once

#include <QDialog>
#include <array>

#include "cluster/HighlightCalls.h"

class QCheckBox;
class QLineEdit;

namespace qbx {

class IniStore;

class CDlgBandMapCallSet : public QDialog {
 public:
  CDlgBandMapCallSet(const HighlightCallList& list, QWidget* parent = nullptr);

  QCheckBox* EnableBox() const { return enable_; }
  QLineEdit* CallBox(int slot) const { return calls_[static_cast<std::size_t>(slot)]; }
  QCheckBox* LockBox(int slot) const { return locks_[static_cast<std::size_t>(slot)]; }
  // What OK takes into the list and the settings file: [BandMap] BoldCallMode, then each slot
  // (the call cut to 19 bytes, stored when locked).
  void Apply(HighlightCallList& list, IniStore& ini) const;

 private:
  void EnableSlots();

  QCheckBox* enable_ = nullptr;
  std::array<QLineEdit*, kHighlightSlots> calls_{};
  std::array<QCheckBox*, kHighlightSlots> locks_{};
};

}  // namespace qbx
