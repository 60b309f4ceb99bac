/*
 * Builds three modal dialogs in code and pairs each with a Run function that creates it on the
 * stack from the current values, blocks in exec(), and reads its controls only after acceptance.
 * Any other outcome returns false before a value is changed or stored. The RIT-clear runner reads
 * its texts from the ini store and writes them back there. The keyer runner starts from the
 * caller's two numbers and updates both those and the ini store, while the address runner changes
 * only the caller's string. Texts are CP932 outside the dialogs and Qt strings inside the edits.
 */
#include "rig/ui/DlgRigSmallDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"
#include "rig/RigSettingsChecks.h"
#include "settings/catalogue/SettingsLoad.h"
#include "contest/ui/OkCancelButtons.h"

namespace qbx {

CDlgICOMaddress::CDlgICOMaddress(const std::string& text, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg212"));
  setWindowTitle(U("ICOMリグアドレス手動設定"));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(U("ICOMリグアドレス"), this));
  edit_ = new QLineEdit(FromCp932(text), this);
  edit_->setObjectName(QStringLiteral("ctl935"));
  edit_->setAlignment(Qt::AlignRight);
  row->addWidget(edit_);
  row->addWidget(new QLabel(U("16進数"), this));
  layout->addLayout(row);
  AddOkCancelRow(this, layout);
}

// The cut is made on the Qt string before conversion, so it counts characters rather than CP932
// bytes: "1A06" gives "1A", and a shorter or empty text comes back whole.
std::string CDlgICOMaddress::Text() const { return ToCp932(edit_->text().left(2)); }

CDlgRigRITclearSet::CDlgRigRITclearSet(const std::string& rig1, const std::string& rig2, IMessageBox& box,
                                       QWidget* parent)
    : QDialog(parent), box_(box) {
  setObjectName(QStringLiteral("dlg378"));
  setWindowTitle(QStringLiteral("RIT CLEAR COMMAND SET"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(U("ICOM RIT クリアコマンド"), this);
  auto* grid = new QGridLayout(group);
  rig1_ = new QLineEdit(FromCp932(rig1), group);
  rig1_->setObjectName(QStringLiteral("ctl1965"));
  rig2_ = new QLineEdit(FromCp932(rig2), group);
  rig2_->setObjectName(QStringLiteral("ctl1966"));
  grid->addWidget(new QLabel(QStringLiteral("RIG1"), group), 0, 0);
  grid->addWidget(rig1_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("RIG2"), group), 1, 0);
  grid->addWidget(rig2_, 1, 1);
  layout->addWidget(group);
  layout->addWidget(new QLabel(U("ICOMの取説を参照して16進数で記入してください。\n 旧リグ:1A0600\n 新リグ:2100000000"), this));
  AddOkCancelRow(this, layout);
}

std::string CDlgRigRITclearSet::Text(int rig) const { return ToCp932(Edit(rig)->text()); }

// Both texts are checked together, and a non-empty message means refusal. Returning without
// calling QDialog::accept() keeps exec() running with the typed texts intact, so RunRitClearDialog
// stores only a pair that passed.
void CDlgRigRITclearSet::accept() {
  const std::string message = CheckRitClearTexts(Text(1), Text(2));
  if (!message.empty()) {
    box_.Show(message, "Quelbrix", MB_OK);
    return;
  }
  QDialog::accept();
}

CDlgRigKeyerSet::CDlgRigKeyerSet(int speedMin, int speedMax, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlg350"));
  setWindowTitle(U("リグ内蔵キーヤー設定"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(U("ICOM リグキーヤー速度設定"), this);
  auto* grid = new QGridLayout(group);
  min_ = new QSpinBox(group);
  max_ = new QSpinBox(group);
  min_->setObjectName(QStringLiteral("ctl1810"));
  max_->setObjectName(QStringLiteral("ctl1811"));
  // The range must be set before the values, because setValue() clamps to the range in force. A
  // speedMin of 4 therefore shows as 6, and OK then stores 6.
  for (QSpinBox* s : {min_, max_}) s->setRange(6, 60);
  min_->setValue(speedMin);
  max_->setValue(speedMax);
  grid->addWidget(new QLabel(U("最小値"), group), 0, 0);
  grid->addWidget(min_, 0, 1);
  grid->addWidget(new QLabel(U("新リグ:6\n旧リグ:6"), group), 0, 2);
  grid->addWidget(new QLabel(U("最大値"), group), 1, 0);
  grid->addWidget(max_, 1, 1);
  grid->addWidget(new QLabel(U("新リグ:48\n旧リグ:60"), group), 1, 2);
  layout->addWidget(group);
  AddOkCancelRow(this, layout);
}

bool RunRitClearDialog(IniStore& ini, IMessageBox& box, QWidget* parent) {
  CDlgRigRITclearSet dialog(ReadTextSetting(ini, "RIGCTL", "RITclearICOMRig1"),
                            ReadTextSetting(ini, "RIGCTL", "RITclearICOMRig2"), box, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The dialog has closed but still exists as a local object, so its edits can be read here.
  WriteTextSetting(ini, "RIGCTL", "RITclearICOMRig1", dialog.Text(1));
  WriteTextSetting(ini, "RIGCTL", "RITclearICOMRig2", dialog.Text(2));
  return true;
}

bool RunRigKeyerDialog(IniStore& ini, int& speedMin, int& speedMax, QWidget* parent) {
  CDlgRigKeyerSet dialog(speedMin, speedMax, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The caller's variables change only after OK, and the ini store receives the same clamped
  // numbers.
  speedMin = dialog.Min()->value();
  speedMax = dialog.Max()->value();
  WriteIntSetting(ini, "RIGCTL", "ICOMkeyerSpeedmin", speedMin);
  WriteIntSetting(ini, "RIGCTL", "ICOMkeyerSpeedmax", speedMax);
  return true;
}

bool RunIcomAddressDialog(std::string& text, QWidget* parent) {
  CDlgICOMaddress dialog(text, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  text = dialog.Text();
  return true;
}

}  // namespace qbx
