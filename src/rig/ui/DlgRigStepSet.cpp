/*
 * Shows the step text of each mode group in its own line edit and hands the edited texts back. The
 * constructor converts the CP932 texts to Qt strings, Texts() converts them back, and
 * RunDlgRigStepSet writes to the caller's array only after OK.
 */
#include "rig/ui/DlgRigStepSet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"
#include "contest/ui/OkCancelButtons.h"

namespace qbx {
namespace {

// Label i belongs to texts[i], so the order must stay that of RigStepTexts. The strings are UTF-8,
// hence fromUtf8 where they are shown.
constexpr const char* kGroupLabels[8] = {"CW", "RTTY", "SSB", "FM,D-STAR,C4FM", "AM", "PSK他デジタル", "SSTV", "ATV"};

}  // namespace

CDlgRigStepSet::CDlgRigStepSet(const RigStepTexts& texts, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg254"));
  setWindowTitle(QString::fromUtf8("アップダウン量設定"));
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QString::fromUtf8("モード"), this), 0, 0);
  grid->addWidget(new QLabel(QString::fromUtf8("ステップ(kHz)"), this), 0, 1);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    auto* edit = new QLineEdit(FromCp932(texts[i]), this);
    // Grid row 0 holds the headings, so group 3 (FM) becomes box1187 in row 4.
    edit->setObjectName(QStringLiteral("box%1").arg(kFirstBoxId + static_cast<int>(i)));
    boxes_[i] = edit;
    const int row = static_cast<int>(i) + 1;
    grid->addWidget(new QLabel(QString::fromUtf8(kGroupLabels[i]), this), row, 0);
    grid->addWidget(edit, row, 1);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  const OkCancelRow buttons = AddOkCancelRow(this, layout);
  ok_ = buttons.ok;
  cancel_ = buttons.cancel;
}

RigStepTexts CDlgRigStepSet::Texts() const {
  RigStepTexts texts;
  for (std::size_t i = 0; i < boxes_.size(); ++i) texts[i] = ToCp932(boxes_[i]->text());
  return texts;
}

bool RunDlgRigStepSet(RigStepTexts& texts, QWidget* parent) {
  CDlgRigStepSet dialog(texts, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  texts = dialog.Texts();
  return true;
}

}  // namespace qbx
