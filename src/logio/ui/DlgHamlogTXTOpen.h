// The options of the Hamlog CSV import (CDlgHamlogTXTOpen, "HAMLOG CSVファイル入力"):
// where the received and the sent contest numbers come from, upper-casing of each, the fixed
// sent number and whether the frequency goes into the remarks.
#pragma once

#include <QDialog>

#include "logio/HamlogCsvImport.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace qbx {

class CDlgHamlogTXTOpen : public QDialog {
 public:
  explicit CDlgHamlogTXTOpen(const HamlogCsvImportOptions& presets, QWidget* parent = nullptr);
  // The values as they stand (read after OK).
  HamlogCsvImportOptions Values() const;

 private:
  QButtonGroup* rcvd_ = nullptr;
  QButtonGroup* sent_ = nullptr;
  QCheckBox* rcvdUpper_ = nullptr;
  QCheckBox* sentUpper_ = nullptr;
  QCheckBox* frequency_ = nullptr;
  QLineEdit* fixed_ = nullptr;
};

class QtHamlogTxtOpenDialog : public IHamlogTxtOpenDialog {
 public:
  explicit QtHamlogTxtOpenDialog(QWidget* parent = nullptr) : parent_(parent) {}
  bool Run(HamlogCsvImportOptions& options) override;

 private:
  QWidget* parent_;
};

}  // namespace qbx
