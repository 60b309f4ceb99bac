// The band-change command dialog ("Send Telnet Data"): whether a band change sends a macro
// button's command on session 0, and which button for each of ten bands.
#pragma once

#include <QDialog>
#include <array>

#include "cluster/ClusterCommandText.h"

class QCheckBox;
class QComboBox;

namespace qbx {

class IniStore;
struct ClusterSettings;

class CDlgTelnetBandFilter : public QDialog {
 public:
  // Lists "None" and the captions of buttons 4-11; selections from the settings' choices.
  CDlgTelnetBandFilter(const IniStore& ini, const ClusterSettings& cluster, QWidget* parent = nullptr);
  QCheckBox* EnableBox() const { return enable_; }
  QComboBox* List(int band) const { return lists_[static_cast<std::size_t>(band)]; }  // 1883-1892
  // OK: BANDFIL_ENABLE and BANDFILBTN written and copied into the settings.
  void Store(IniStore& ini, ClusterSettings& cluster) const;

 private:
  void EnableLists(bool on);
  QCheckBox* enable_;
  std::array<QComboBox*, kBandCommandBandCount> lists_{};
};

}  // namespace qbx
