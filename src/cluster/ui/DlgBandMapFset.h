// "Band Map周波数設定": one band's ranges (or the whole-range display's), a heading
// and six rows of lower and upper edge, each enabled when the band has that segment. "OK"
// copies the boxes back into the rows.
#pragma once

#include <QDialog>
#include <array>

#include "cluster/BandRowKeys.h"

class QLineEdit;

namespace qbx {

class CDlgBandMapFset : public QDialog {
 public:
  explicit CDlgBandMapFset(const BandRangeRows& rows, QWidget* parent = nullptr);

  // Runs the dialog modally on the rows; true on "OK" with the boxes' texts in them.
  static bool Run(BandRangeRows& rows, QWidget* parent);

  QLineEdit* HeadingBox() const { return heading_; }
  // Row r (BandRangeRowIndex), edge 0 lower, 1 upper.
  QLineEdit* Box(int row, int edge) const { return boxes_[static_cast<std::size_t>(row * 2 + edge)]; }
  // The boxes' texts (CP932) in the rows' order.
  void TakeTexts(BandRangeRows& rows) const;

 private:
  QLineEdit* heading_ = nullptr;
  std::array<QLineEdit*, kBandRangeRowCount * 2> boxes_{};
};

}  // namespace qbx
