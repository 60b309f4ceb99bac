// The mode-decision ranges dialog ("モード判定周波数の設定"): per band the start and end of the
// range in which a spot counts as CW, RTTY or FM. Choosing a mode shows its stored texts
// (unsaved edits of the previous mode are dropped); "適用" (also Enter) stores the shown mode
// and leaves the dialog open.
#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QRadioButton;

namespace qbx {

class IniStore;
struct ClusterSettings;

class CDlgTelnetModeFreq : public QDialog {
 public:
  static constexpr int kBands = 13;  // 1.9 MHz .. 1200 MHz
  enum Mode { kCw = 0, kRtty = 1, kFm = 2 };

  CDlgTelnetModeFreq(IniStore& ini, ClusterSettings& cluster, QWidget* parent = nullptr);
  void LoadModeRanges(int mode);
  void OnApply();
  int mode() const { return mode_; }
  QRadioButton* Radio(int mode) const { return radios_[static_cast<std::size_t>(mode)]; }
  QLineEdit* Start(int band) const { return starts_[static_cast<std::size_t>(band)]; }
  QLineEdit* End(int band) const { return ends_[static_cast<std::size_t>(band)]; }

 private:
  IniStore& ini_;
  ClusterSettings& cluster_;
  int mode_ = kCw;
  std::array<QRadioButton*, 3> radios_{};
  std::array<QLineEdit*, kBands> starts_{};
  std::array<QLineEdit*, kBands> ends_{};
};

}  // namespace qbx
