/*
 * Builds three modal option dialogs from value structs or an index. Each constructor copies the
 * incoming values, creates the controls and checks them to match; accept() reads the controls back
 * into the copy before closing, and the Run functions hand that copy to the caller only after OK.
 * Nothing is written to the settings here. In the serial and USB dialogs one check box enables
 * related controls, whose values survive while they are disabled.
 */
#include "keying/ui/CwPortDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "contest/ui/OkCancelButtons.h"
#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

// Names are unique only within one dialog: c925 and c1188 occur in both the serial and the
// USBIF4CW dialog, so look a control up from its own dialog.
QString Id(int id) { return QStringLiteral("c%1").arg(id); }

// value becomes the button's id in the group, which Select() and checkedId() work with; id only
// names the widget. Adding it to a layout already installed on a box gives the button its parent.
QRadioButton* Radio(const char* text, int id, QButtonGroup* group, int value, QLayout* layout) {
  auto* r = new QRadioButton(U(text));
  r->setObjectName(Id(id));
  group->addButton(r, value);
  layout->addWidget(r);
  return r;
}

QCheckBox* Check(const char* text, int id, int value) {
  auto* c = new QCheckBox(U(text));
  c->setObjectName(Id(id));
  c->setChecked(value == 1);
  return c;
}

// button() returns null for an id the group does not have, so an out-of-range stored value falls
// back to a known button.
void Select(QButtonGroup* group, int value, int fallback) {
  QAbstractButton* b = group->button(value);
  if (!b) b = group->button(fallback);
  if (b) b->setChecked(true);
}

// "COM12" -> 12; anything else 0.
int PortNumber(const QString& item) {
  if (!item.startsWith(QStringLiteral("COM"))) return 0;
  bool ok = false;
  const int n = item.mid(3).toInt(&ok);
  return ok && n > 0 ? n : 0;
}

// Needs a dialog whose accept() has filled Values() before exec() returns. On cancel, values stays
// untouched.
template <typename Dialog, typename Values>
bool RunModal(QWidget* parent, Values& values, Dialog& dialog) {
  (void)parent;
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

}  // namespace

// ---------------- CW Serial 設定 ----------------

CDlgCWserialSet::CDlgCWserialSet(const CwSerialValues& values, const std::vector<std::string>& ports, QWidget* parent)
    : QDialog(parent), v_(values) {
  setWindowTitle(U("CW Serial 設定"));
  auto* top = new QVBoxLayout(this);

  auto* polarityBox = new QGroupBox(U("Keying,PTTのRS-232C論理"));
  auto* polarityLayout = new QVBoxLayout(polarityBox);
  polarity_ = new QButtonGroup(this);
  Radio("Positive(初期値、ONはプラス電圧)", 1923, polarity_, 1, polarityLayout);
  Radio("Negative (ONは、マイナス電圧)", 1924, polarity_, 0, polarityLayout);
  Select(polarity_, v_.polarity == 1 ? 1 : 0, 1);
  top->addWidget(polarityBox);

  auto* linesBox = new QGroupBox(U("Keying,PTTのRS-232C信号選択"));
  auto* linesLayout = new QVBoxLayout(linesBox);
  lines_ = new QButtonGroup(this);
  Radio("Keying:DTR, PTT:RTS (初期値)", 1478, lines_, 1, linesLayout);
  Radio("Keying:RTS, PTT:DTR", 1479, lines_, 0, linesLayout);
  Select(lines_, v_.dtr == 1 ? 1 : 0, 1);
  top->addWidget(linesBox);

  auto* rigsBox = new QGroupBox(U("CW シリアルポート リグコントロール連動"));
  auto* rigsGrid = new QGridLayout(rigsBox);
  tx2_ = Check("Rig選択\nに連動", 925, v_.serialTx2);
  rigsGrid->addWidget(tx2_, 0, 0, 3, 1);
  const char* const rigNames[] = {"Rig2", "Rig3", "Rig4"};
  for (int i = 0; i < 3; ++i) {
    auto* list = new QComboBox;
    list->setObjectName(Id(1892 + i));
    list->addItem(QStringLiteral("None"));
    for (const std::string& p : ports) list->addItem(QString::fromStdString(p));
    // The stored port, looked up in the list; a port the system does not have: None.
    const int stored = v_.comTx[static_cast<std::size_t>(i)];
    // findText matches the whole item, so COM1 does not pick COM12. It gives -1 for an absent
    // port, which becomes index 0, None, and accept() then returns 0 for that rig.
    const int at = stored > 0 ? list->findText(QStringLiteral("COM%1").arg(stored)) : 0;
    list->setCurrentIndex(std::max(at, 0));
    rigsGrid->addWidget(new QLabel(U(rigNames[i])), i, 1);
    rigsGrid->addWidget(list, i, 2);
    lists_[static_cast<std::size_t>(i)] = list;
  }
  rigsGrid->addWidget(new QLabel(U("使用しないポートはNoneにする事")), 3, 0, 1, 3);
  top->addWidget(rigsBox);

  txdRig_ = Check("Rig1用TXD:Rig2選択時にプラス電圧出力", 1188, v_.serialTxDRig);
  keyer_ = Check("Keyer", 1884, v_.serialKeyer);
  phoneOnly_ = Check("PTTをPhone時のみ動作させる", 1189, v_.pttPhoneOnly);
  top->addWidget(txdRig_);
  top->addWidget(keyer_);
  top->addWidget(phoneOnly_);
  // These two take the settings file's values when the CW settings dialog is confirmed.
  txdRig_->setEnabled(false);
  keyer_->setEnabled(false);

  top->addWidget(MakeOkCancelButtons(this));
  // toggled reports only changes, so the starting state has to be set here.
  EnableLists();
  // The lists follow the box both ways.
  connect(tx2_, &QCheckBox::toggled, this, [this](bool) { EnableLists(); });
}

void CDlgCWserialSet::EnableLists() {
  for (QComboBox* list : lists_) list->setEnabled(tx2_->isChecked());
}

// The base accept() comes last because it closes the dialog with the result exec() waits for.
// Lists are read even while disabled, so switching rig following off keeps the chosen ports. The
// two boxes disabled in the constructor are not read, and v_ keeps the values it was given for
// them.
void CDlgCWserialSet::accept() {
  v_.polarity = polarity_->checkedId() == 0 ? 0 : 1;
  v_.dtr = lines_->checkedId() == 0 ? 0 : 1;
  v_.serialTx2 = tx2_->isChecked() ? 1 : 0;
  for (std::size_t i = 0; i < lists_.size(); ++i) v_.comTx[i] = PortNumber(lists_[i]->currentText());
  v_.pttPhoneOnly = phoneOnly_->isChecked() ? 1 : 0;
  QDialog::accept();
}

bool RunCwSerialDialog(QWidget* parent, CwSerialValues& values, const std::vector<std::string>& ports) {
  CDlgCWserialSet dialog(values, ports, parent);
  return RunModal(parent, values, dialog);
}

// ---------------- the S&P Enter key ----------------

CDlgCWSPEnterSet::CDlgCWSPEnterSet(int choice, QWidget* parent) : QDialog(parent), choice_(choice) {
  setWindowTitle(U("設定するFキーを選択してください。"));
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  keys_ = new QButtonGroup(this);
  const char* const names[kChoices] = {"F5",      "F6",      "F7",      "F8",       "F9",
                                       "F10",     "F11",     "F12",     "Ctrl+F6",  "Ctrl+F7",
                                       "Ctrl+F8", "Ctrl+F10", "Ctrl+F11", "Ctrl+F12", "割当無し(送信しない)"};
  // i is both the button id and the stored choice. The grid fills downwards, eight to a column: 8
  // (Ctrl+F6) lands in row 0, column 1, and the last choice spans both columns below.
  for (int i = 0; i < kChoices; ++i) {
    auto* r = new QRadioButton(U(names[i]));
    r->setObjectName(Id(kFirstRadioId + i));
    keys_->addButton(r, i);
    if (i == kChoices - 1) grid->addWidget(r, 8, 0, 1, 2);
    else grid->addWidget(r, i % 8, i / 8);
  }
  top->addLayout(grid);
  // An index outside 0 to 14 selects the last choice, which sends nothing.
  Select(keys_, choice_, kChoices - 1);
  top->addWidget(MakeOkCancelButtons(this));
}

void CDlgCWSPEnterSet::accept() {
  choice_ = std::max(keys_->checkedId(), 0);
  QDialog::accept();
}

bool RunCwSpEnterDialog(QWidget* parent, int& choice) {
  CDlgCWSPEnterSet dialog(choice, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice = dialog.Choice();
  return true;
}

// ---------------- USBIF4CW 設定 ----------------

CDlgSetUsbif4cw::CDlgSetUsbif4cw(const Usbif4cwDialogValues& values, QWidget* parent) : QDialog(parent), v_(values) {
  setWindowTitle(U("USBIF4CW 設定"));
  auto* top = new QVBoxLayout(this);
  auto* status = new QPlainTextEdit(QString::fromStdString(v_.status).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  status->setObjectName(Id(1212));
  status->setReadOnly(true);
  top->addWidget(status);
  amd_ = Check("USBIF4CWのバージョン取得およびWPM設定をしない", 1188, v_.amdKey);
  top->addWidget(amd_);
  top->addWidget(new QLabel(U("↑AMD-USB-KEYの場合は、チェックをしてQUELBRIXを再起動してください")));
  callback_ = Check("CW送信中パドル操作で停止", 926, v_.callback);
  gen3_ = Check("USBIF4CW Gen.3オーディオのマイク入力切替をする", 927, v_.gen3Audio);
  padRev_ = Check("パドルリバース", 925, v_.padRev);
  pttRig2_ = Check("PTTをリグ2のキーイングに使用", 1656, v_.pttRig2);
  for (QCheckBox* c : {callback_, gen3_, padRev_, pttRig2_}) top->addWidget(c);
  top->addWidget(MakeOkCancelButtons(this));
  EnableOptions();
  // clicked fires for the user's clicks but not for setChecked(), so code that changes this box
  // must call EnableOptions() itself.
  connect(amd_, &QCheckBox::clicked, this, [this](bool) { EnableOptions(); });
}

void CDlgSetUsbif4cw::EnableOptions() {
  const bool on = !amd_->isChecked();
  for (QCheckBox* c : {padRev_, callback_, gen3_}) c->setEnabled(on);
}

// Greyed boxes are read as well, so ticking the first box does not clear the options it disables.
void CDlgSetUsbif4cw::accept() {
  v_.amdKey = amd_->isChecked() ? 1 : 0;
  v_.callback = callback_->isChecked() ? 1 : 0;
  v_.gen3Audio = gen3_->isChecked() ? 1 : 0;
  v_.padRev = padRev_->isChecked() ? 1 : 0;
  v_.pttRig2 = pttRig2_->isChecked() ? 1 : 0;
  QDialog::accept();
}

// status comes back as it went in, since accept() changes only the flags.
bool RunUsbif4cwDialog(QWidget* parent, Usbif4cwDialogValues& values) {
  CDlgSetUsbif4cw dialog(values, parent);
  return RunModal(parent, values, dialog);
}

}  // namespace qbx
