#include "contest/ui/DlgOldContest.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "contest/ui/ContestRadioPanel.h"

namespace qbx {

CDlgOldContest::CDlgOldContest(int currentContest, const IClock& clock, QWidget* parent)
    : QDialog(parent), model_(SelectionDialog::kOldRules, currentContest, clock, {}) {
  setWindowTitle(QString::fromUtf8("旧ルールのコンテスト"));
  auto* layout = new QVBoxLayout(this);
  panel_ = new ContestRadioPanel(model_, palette().color(QPalette::WindowText), this);
  layout->addWidget(panel_);
  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("c1"));
  auto* cancel = buttons->addButton(QString::fromUtf8("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("c2"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

}  // namespace qbx
