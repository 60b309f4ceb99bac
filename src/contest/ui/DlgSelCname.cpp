/*
 * Offers the candidate names in a drop-down list and keeps the chosen row in chosen_, which a
 * lambda on the list updates as the selection moves. Choose() wraps the whole use: it builds the
 * dialog, runs it modally and hands back the row.
 */
#include "contest/ui/DlgSelCname.h"

#include <optional>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "contest/ui/OkCancelButtons.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgSelCname::CDlgSelCname(const std::vector<std::string>& candidates, QWidget* parent)
    : QDialog(parent), candidates_(candidates) {
  setWindowTitle(QString::fromUtf8("コンテスト名称選択"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      QString::fromUtf8("複数の候補が見つかりました。参加したコンテスト名を選択してください。"), this));
  list_ = new QComboBox(this);
  list_->setObjectName(QStringLiteral("c1587"));
  for (const std::string& c : candidates_) list_->addItem(FromCp932(c));
  list_->setCurrentIndex(candidates_.empty() ? -1 : 0);
  chosen_ = 0;
  connect(list_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Qt reports -1 when the list has no current row; skipping it keeps chosen_ at the last real
    // row.
    if (i >= 0) chosen_ = i;
  });
  layout->addWidget(list_);
  layout->addWidget(MakeOkCancelButtons(this));
}

std::optional<int> CDlgSelCname::Choose(const std::vector<std::string>& candidates,
                                        QWidget* parent) {
  CDlgSelCname dlg(candidates, parent);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return dlg.ChosenIndex();
}

}  // namespace qbx
