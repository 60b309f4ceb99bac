/*
 * Runs the older-rule contest selection on one shared model: the constructor fills model_ from the
 * old-rules table, the radio panel is built on that same object, and Selected() reads the choice
 * back from it.
 */
#include "contest/ui/DlgOldContest.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "contest/ui/ContestRadioPanel.h"
#include "contest/ui/OkCancelButtons.h"

namespace qbx {

CDlgOldContest::CDlgOldContest(int currentContest, const IClock& clock, QWidget* parent)
    : QDialog(parent), model_(SelectionDialog::kOldRules, currentContest, clock, {}) {
  setWindowTitle(QString::fromUtf8("旧ルールのコンテスト"));
  auto* layout = new QVBoxLayout(this);
  panel_ = new ContestRadioPanel(model_, palette().color(QPalette::WindowText), this);
  layout->addWidget(panel_);
  layout->addWidget(MakeOkCancelButtons(this));
}

}  // namespace qbx
