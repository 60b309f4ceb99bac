/*
 * Lets the user edit the WSJT-X import settings in one modal form, built from the values passed in
 * and written back to them only after OK. The radio groups work with zero-based positions, which
 * are also the numbers kept in the settings, while the larger control numbers serve just as object
 * names. The log file path takes another route: it is read from the ini store and written there as
 * soon as a file is picked, so Cancel does not undo it.
 */
#include "logio/ui/WsjtxLogDialog.h"

#include <algorithm>
#include <cstdlib>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/FileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// One radio button: id goes into its object name only. The value stored for a choice is its
// position in the array, so reordering an array changes the meaning of saved settings.
struct WsjtxChoice {
  int id;
  const char* label;
};

// Gives each button its array index as group id, so value and a later checkedId() use the same
// scale: in kManual, 1786 is the third entry and has id 2. A value with no matching button leaves
// the group unticked, and checkedId() is then -1. The count must not exceed the array's length.
QButtonGroup* Radios(QWidget* owner, QVBoxLayout* into, const WsjtxChoice* choices, int count, int value) {
  auto* group = new QButtonGroup(owner);
  for (int i = 0; i < count; ++i) {
    auto* radio = new QRadioButton(U(choices[i].label), owner);
    radio->setObjectName(QString("radio%1").arg(choices[i].id));
    group->addButton(radio, i);
    into->addWidget(radio);
  }
  if (QAbstractButton* on = group->button(value)) on->setChecked(true);
  return group;
}

// Stored values outside the range are moved to its nearest end; a period of 5 seconds with the
// limits 10 to 240 is shown as 10 and saved as 10 on OK.
QSpinBox* Spin(QWidget* owner, int id, int low, int high, int value) {
  auto* spin = new QSpinBox(owner);
  spin->setObjectName(QString("edit%1").arg(id));
  spin->setRange(low, high);
  spin->setValue(std::clamp(value, low, high));
  return spin;
}

}  // namespace

bool QtWsjtxLogDialog::Run(WsjtxSettings& values) {
  QDialog dialog(parent_);
  dialog.setObjectName("CDlgWSJTXlog");
  dialog.setWindowTitle(U("WSJT-XのADIFログ・ファイルを取り込む"));
  auto* layout = new QVBoxLayout(&dialog);

  // The manual import's choice and its window.
  auto* manual = new QGroupBox(U("手動で取り込むデータを選択してください（既存データに追加されます）"), &dialog);
  auto* manualLayout = new QVBoxLayout(manual);
  static const WsjtxChoice kManual[] = {{1784, "全データを取り込む"},
                                   {1785, "指定時間以内の全データを取り込む"},
                                   {1786, "指定時間内の最新の1局データのみ取り込む"},
                                   {1788, "データを取り込まない"}};
  QButtonGroup* choice = Radios(manual, manualLayout, kManual, 4, values.datainSel);
  auto* hoursRow = new QHBoxLayout;
  QSpinBox* hours = Spin(manual, 1787, 1, 2400, values.hours);
  hoursRow->addWidget(hours);
  hoursRow->addWidget(new QLabel(U("時間"), manual));
  hoursRow->addStretch();
  manualLayout->addLayout(hoursRow);
  layout->addWidget(manual);

  auto* rst = new QGroupBox(U("RST欄の取込み"), &dialog);
  auto* rstLayout = new QVBoxLayout(rst);
  static const WsjtxChoice kRst[] = {{1782, "RST(信号強度)"}, {1783, "Grid Locator 4桁(信号強度無し)"}, {1789, "無し"}};
  QButtonGroup* source = Radios(rst, rstLayout, kRst, 3, values.rstSel);
  layout->addWidget(rst);

  // The automatic input.
  auto* autoOn = new QCheckBox(U("自動的に最新データを取り込む"), &dialog);
  autoOn->setObjectName("check925");
  autoOn->setChecked(values.autoOn == 1);
  layout->addWidget(autoOn);
  auto* autoBox = new QWidget(&dialog);
  auto* autoLayout = new QVBoxLayout(autoBox);
  static const WsjtxChoice kAuto[] = {{1822, "リアルタイム(UDP)"}, {1823, "ログファイルを周期的に読む"}};
  // Any stored value but 0 selects the periodic file reading, so this group always has a ticked
  // button.
  QButtonGroup* autoSel = Radios(autoBox, autoLayout, kAuto, 2, values.autoSel == 0 ? 0 : 1);
  auto* period = new QGroupBox(U("取込み周期"), autoBox);
  auto* periodRow = new QHBoxLayout(period);
  QSpinBox* seconds = Spin(period, 1781, 10, 240, values.periodSec);
  periodRow->addWidget(seconds);
  periodRow->addWidget(new QLabel(U("秒毎に取り込む"), period));
  periodRow->addStretch();
  autoLayout->addWidget(period);
  auto* link = new QGroupBox(U("WSJTX通信設定"), autoBox);
  auto* linkRow = new QHBoxLayout(link);
  auto* address = new QLineEdit(FromCp932(values.address), link);
  address->setObjectName("edit1824");
  address->setMaxLength(128);
  auto* port = new QLineEdit(QString::number(values.port), link);
  port->setObjectName("edit1826");
  linkRow->addWidget(new QLabel(U("IP/name"), link));
  linkRow->addWidget(address);
  linkRow->addWidget(new QLabel(U("port"), link));
  linkRow->addWidget(port);
  autoLayout->addWidget(link);
  layout->addWidget(autoBox);

  auto* digits = new QComboBox(&dialog);
  digits->setObjectName("combo1825");
  for (const char* t : {"指定なし", "1Hz", "10Hz", "100Hz", "1kHz", "10kHz", "100kHz"}) digits->addItem(U(t));
  // The setting is the list position itself, 0 for no rounding choice up to 6 for 100kHz; the
  // clamp keeps an odd stored number from leaving the list without a selection.
  digits->setCurrentIndex(std::clamp(values.freqDigits, 0, 6));
  auto* digitsRow = new QHBoxLayout;
  digitsRow->addWidget(new QLabel(U("周波数桁指定"), &dialog));
  digitsRow->addWidget(digits);
  digitsRow->addStretch();
  layout->addLayout(digitsRow);
  auto* takeOp = new QCheckBox(U("OP名を取り込む"), &dialog);
  takeOp->setObjectName("check1188");
  takeOp->setChecked(values.takeOperator == 1);
  layout->addWidget(takeOp);

  // The log file: chosen here and stored at once.
  auto* fileRow = new QHBoxLayout;
  auto* choose = new QPushButton(U("ログファイル設定"), &dialog);
  choose->setObjectName("button1779");
  auto* path = new QLineEdit(FromCp932(ReadTextSetting(ini_, "CurrentData", "WSJTXpath")), &dialog);
  path->setObjectName("edit1780");
  path->setReadOnly(true);
  fileRow->addWidget(choose);
  fileRow->addWidget(path);
  layout->addLayout(fileRow);
  // Runs while the dialog's exec() is active, so the captured path box is alive; the dialog as
  // context object ends the connection when it is destroyed.
  QObject::connect(choose, &QPushButton::clicked, &dialog, [this, path] {
    FileDialogRequest request;
    request.save = false;
    request.title = J("WSJT-XのADIFファイルを指定してください");
    request.defaultExt = "adi";
    request.filter = "ADIF file(*.adi)|wsjtx_log.adi|All Files(*.*)|*.*||";
    request.initialFolder = FolderOf(ReadTextSetting(ini_, "CurrentData", "WSJTXpath"));
    const std::optional<std::string> chosen = files_.Ask(request);
    // A cancelled file dialog or a name that does not exist leaves both the stored path and the
    // box as they were.
    if (!chosen || !FileExists(*chosen)) return;
    // The cut text is used for the setting and the box alike, so the form shows exactly what was
    // stored.
    const std::string kept = CutCp932(*chosen, 260);
    WriteTextSetting(ini_, "CurrentData", "WSJTXpath", kept);
    path->setText(FromCp932(kept));
  });

  // The window edit only for choices 1 and 2; the automatic controls only while 925 is ticked.
  const auto enable = [=] {
    hours->setEnabled(choice->checkedId() == 1 || choice->checkedId() == 2);
    autoBox->setEnabled(autoOn->isChecked());
  };
  // Called once directly because the signals connected below fire only on later changes, and the
  // controls must match the loaded values when the form opens.
  enable();
  QObject::connect(choice, &QButtonGroup::idClicked, &dialog, enable);
  QObject::connect(autoOn, &QCheckBox::toggled, &dialog, enable);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // Up to here values has only been read, so a cancelled form leaves the caller's settings
  // untouched.
  if (dialog.exec() != QDialog::Accepted) return false;

  // With no button ticked checkedId() is -1, which must not reach the settings: the import choice
  // falls back to 3, take nothing, and the RST source below to 1, the grid locator.
  values.datainSel = choice->checkedId() < 0 ? 3 : choice->checkedId();
  values.rstSel = source->checkedId() < 0 ? 1 : source->checkedId();
  values.hours = hours->value();
  values.autoOn = autoOn->isChecked() ? 1 : 0;
  values.autoSel = autoSel->checkedId() == 0 ? 0 : 1;
  values.periodSec = seconds->value();
  // Text that does not start with a number gives port 0, and characters after the digits are
  // ignored.
  values.port = std::atoi(ToCp932(port->text()).substr(0, 32).c_str());
  // The edit box limits characters, but double-byte text grows in CP932, so the length is cut
  // again after the conversion.
  values.address = CutCp932(ToCp932(address->text()), 128);
  values.freqDigits = digits->currentIndex();
  values.takeOperator = takeOp->isChecked() ? 1 : 0;
  return true;
}

}  // namespace qbx
