// The bad-line box of the imports (dialog "TXT形式ファイル入力"): "ファイルフォーマットエラー発生！",
// where the line is (its number and call), the line followed by "の行が不正です" in a read-only
// box shown from its start, and "続行" / "終了".
#pragma once

#include <QDialog>

#include "logio/ReplacingImport.h"

class QLabel;
class QLineEdit;

namespace qbx {

class CDlgTxtFileError : public QDialog {
  Q_OBJECT

 public:
  // line: CP932, as read.
  CDlgTxtFileError(const std::string& line, QWidget* parent = nullptr);
  CDlgTxtFileError(const BadLine& bad, QWidget* parent = nullptr);
  QLineEdit* LineBox() const { return lineBox_; }
  // "12行目 QQ1ABC"; empty when the line's number is unknown.
  QLabel* PlaceLabel() const { return place_; }

 private:
  QLineEdit* lineBox_;
  QLabel* place_;
};

// The box as the importers ask it: true for "続行".
class QtTxtFileErrorBox : public ITxtFileErrorBox {
 public:
  explicit QtTxtFileErrorBox(QWidget* parent = nullptr) : parent_(parent) {}
  bool AskContinue(const std::string& line) override;
  bool AskContinueAt(const BadLine& bad) override;

 private:
  QWidget* parent_;
};

}  // namespace qbx
