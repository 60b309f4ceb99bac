/*
 * Lets the operator pick one of 25 frequency choices and returns it as an index. The button ids in
 * the group are the indexes of the dialog texts, so a stored value is turned into a button on
 * opening and the checked id back into a value on OK.
 */
#include "tools/ui/DlgAnalysisFreqSet.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "tools/AnalysisWindows.h"

namespace qbx {

DlgAnalysisFreqSet::DlgAnalysisFreqSet(int value, QWidget* parent) : QDialog(parent), group_(new QButtonGroup(this)) {
  setWindowTitle(QString::fromUtf8("データ解析周波数の選択"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  const auto& texts = FreqDialogTexts();
  // Left column: all bands, the entry form's band, 136 kHz, 1.9 to 144 MHz; right: 430 MHz up.
  std::vector<int> left{0, 1, 24};
  // Gives the rows 0, 1, 24, 2, 3 and so on to 12, 14 in all; button 24 stands third although its
  // id is the last.
  for (int i = 2; i <= 12; ++i) left.push_back(i);
  // All buttons are created before any is placed, since row 2 already needs id 24.
  for (int i = 0; i < 25; ++i) {
    auto* button = new QRadioButton(QString::fromUtf8(texts[static_cast<std::size_t>(i)]), this);
    group_->addButton(button, i);
  }
  for (std::size_t r = 0; r < left.size(); ++r) grid->addWidget(group_->button(left[r]), static_cast<int>(r), 0);
  // Button 13 lands in row 3 beside button 2, and button 23 in row 13 beside button 12, so both
  // columns end together.
  for (int i = 13; i <= 23; ++i) grid->addWidget(group_->button(i), i - 13 + 3, 1);
  if (const std::optional<int> checked = FreqDialogCheckedButton(value)) group_->button(*checked)->setChecked(true);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QString::fromUtf8("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

int DlgAnalysisFreqSet::Value() const {
  // checkedId() is -1 when nothing is checked, which is passed on as an empty optional.
  const int id = group_->checkedId();
  return FreqDialogResult(id >= 0 ? std::optional<int>(id) : std::nullopt);
}

std::optional<int> RunAnalysisFreqDialog(int value, QWidget* parent) {
  DlgAnalysisFreqSet dialog(value, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Value();
}

}  // namespace qbx
