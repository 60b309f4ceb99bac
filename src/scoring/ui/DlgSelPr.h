// The prefecture chooser "県を選択してください": 47 prefecture buttons (ids 250-255 and 257-297
// for prefectures 1-47; the dialog ends with IDOK and the chosen number), "全ｴﾘｱ" (298), the
// call-area buttons 1-9 and 0 (299, 300, 302-309) and "ｷｬﾝｾﾙ" (301), each ending the dialog with
// its id; Escape ends it with IDCANCEL. The chosen number starts at 10.
#pragma once

#include <QDialog>

class QPushButton;

namespace qbx {

class DlgSelPr : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kIdOk = 1;
  static constexpr int kIdCancel = 2;
  static constexpr int kAllAreas = 298;
  static constexpr int kCancelButton = 301;

  explicit DlgSelPr(QWidget* parent = nullptr);

  int Chosen() const { return chosen_; }
  // The button of a control id; nullptr for an id the dialog does not have.
  QPushButton* Button(int id) const;
  void reject() override { done(kIdCancel); }

 private:
  int chosen_ = 10;
};

}  // namespace qbx
