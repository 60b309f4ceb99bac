// The options of the ADIF import (CDlgADIFinCnum, "ADIFファイルインポートの指定"):
// where the exchanges are found, the two kept checks, the fixed sent text, the RST swap and
// the file's sample record with its exchange tags coloured; and the operator question.
#pragma once

#include <QWidget>

#include "logio/AdifImport.h"

class QTextEdit;

namespace qbx {

class IMessageBox;

// Colours the first "<COMMENT", "<SRX", "<STX", "<APP_N1MM_EXCHANGE1" and
// "<APP_N1MM_MISCTEXT" of the sample (any case): the tag bold blue, its value up to the
// next "<" bold red.
void ShowColouredAdifSample(QTextEdit* edit, const std::string& sample);

class QtAdifImportDialog : public IAdifImportDialog {
 public:
  QtAdifImportDialog(IMessageBox& box, QWidget* parent = nullptr) : box_(box), parent_(parent) {}
  bool Run(const std::string& sample, AdifImportOptions& options) override;
  bool AskTakeOperator() override;

 private:
  IMessageBox& box_;
  QWidget* parent_;
};

}  // namespace qbx
