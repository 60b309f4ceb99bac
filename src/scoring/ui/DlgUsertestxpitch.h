// The column spacing dialog "表示間隔設定" of the list windows: one number by contest (the
// column width of the user-defined lists, or the offset of every other contest's widths),
// shown from the settings file and written back on OK; Cancel writes nothing.
#pragma once

#include <QDialog>

class QLabel;
class QSpinBox;

namespace qbx {

class IniStore;

class DlgUsertestxpitch : public QDialog {
  Q_OBJECT

 public:
  DlgUsertestxpitch(IniStore& ini, int contest, QWidget* parent = nullptr);

  QSpinBox* Value() const { return value_; }
  QLabel* Label() const { return label_; }
  void accept() override;

 private:
  IniStore& ini_;
  int contest_;
  QLabel* label_ = nullptr;
  QSpinBox* value_ = nullptr;
};

}  // namespace qbx
