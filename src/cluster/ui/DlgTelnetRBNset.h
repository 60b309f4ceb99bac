// The AR-Cluster filter generator ("TELNET AR cluster JA Filter Setting"): nine band boxes,
// all clear when it opens; OK builds the JA filter command of the checked bands. OK with no
// band checked tells the operator and keeps the dialog open.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "cluster/ClusterCommandText.h"

class QCheckBox;

namespace qbx {

class IMessageBox;

class CDlgTelnetRBNset : public QDialog {
 public:
  explicit CDlgTelnetRBNset(IMessageBox* box, QWidget* parent = nullptr);
  QCheckBox* BandBox(int i) const { return boxes_[static_cast<std::size_t>(i)]; }  // 0-8: 925-933
  ArFilterBands Checked() const;
  void accept() override;

 private:
  IMessageBox* box_;
  std::array<QCheckBox*, kArFilterBandCount> boxes_{};
};

// Runs the generator; the command text, or empty when it was cancelled. run: null execs the
// dialog (tests answer it).
std::string RunArClusterFilter(IMessageBox* box, QWidget* parent,
                               const std::function<bool(CDlgTelnetRBNset&)>& run = {});

}  // namespace qbx
