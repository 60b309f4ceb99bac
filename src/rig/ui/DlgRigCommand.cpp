/*
 * Edits the commands that Shift+F9 to Shift+F12 send to each of two rigs, with a test button for
 * each command. Values travel as a RigCommandValues struct: read from the settings, shown by the
 * constructor, collected again by Values() and stored after OK. Controls are registered in a map
 * under numeric ids, and the enabling, testing and collecting code finds them there. The ICOM
 * check boxes are the exception to storing on OK, since a click writes them to the settings
 * directly.
 */
#include "rig/ui/DlgRigCommand.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "rig/RigSettingsChecks.h"
#include "settings/catalogue/SettingsLoad.h"
#include "contest/ui/OkCancelButtons.h"

namespace qbx {
namespace {

// Builds the settings key with a two-digit key number: rig 1 and key 9 give RigCommandF09Rig1, rig
// 2 and key 12 give RigCommandF12Rig2.
std::string Key(int rig, int key) { return "RigCommandF" + std::string(key < 10 ? "0" : "") + std::to_string(key) + "Rig" + std::to_string(rig); }

}  // namespace

// Rigs count from 1 and keys from 9 in the settings but from 0 in the arrays, so rig 2 with F12
// lands in texts[1][3]. The wait is passed on as stored; the dialog limits it when it opens.
RigCommandValues ReadRigCommandValues(const IniStore& ini) {
  RigCommandValues v;
  for (int rig = 1; rig <= 2; ++rig) {
    v.enable[rig - 1] = ReadIntSetting(ini, "RIGCTL", "RigCommandEnableRig" + std::to_string(rig));
    v.icom[rig - 1] = ReadIntSetting(ini, "RIGCTL", "RigCommandICOMRig" + std::to_string(rig));
    for (int key = 9; key <= 12; ++key) v.texts[rig - 1][key - 9] = ReadTextSetting(ini, "RIGCTL", Key(rig, key));
  }
  v.waitMs = ReadIntSetting(ini, "RIGCTL", "RigCommandICOMwait");
  return v;
}

void StoreRigCommandValues(IniStore& ini, const RigCommandValues& v) {
  for (int rig = 1; rig <= 2; ++rig) {
    WriteIntSetting(ini, "RIGCTL", "RigCommandEnableRig" + std::to_string(rig), v.enable[rig - 1]);
    WriteIntSetting(ini, "RIGCTL", "RigCommandICOMRig" + std::to_string(rig), v.icom[rig - 1]);
    for (int key = 9; key <= 12; ++key) {
      // accept() has already refused longer texts from the dialog, so this cut matters for values
      // that reach the function another way.
      WriteTextSetting(ini, "RIGCTL", Key(rig, key), CutCp932(v.texts[rig - 1][key - 9], kRigCommandTextChars));
    }
  }
  WriteIntSetting(ini, "RIGCTL", "RigCommandICOMwait", ClampCommandWait(v.waitMs));
}

CDlgRigCommand::CDlgRigCommand(const RigCommandValues& values, const RigCommandDialogServices& services,
                               QWidget* parent)
    : QDialog(parent), s_(services), wait_(ClampCommandWait(values.waitMs)) {
  setObjectName(QStringLiteral("dlg384"));
  setWindowTitle(U("Rigに送るコマンド (Shift+F9～F12で動作)"));
  auto* layout = new QVBoxLayout(this);
  // Names a control and enters it in the map. Control(), Edit() and Button() can find only what
  // has passed through here.
  auto reg = [this](int id, QWidget* w) {
    w->setObjectName(QStringLiteral("ctl%1").arg(id));
    controls_[id] = w;
    return w;
  };
  auto* groups = new QHBoxLayout;
  for (int rig = 1; rig <= 2; ++rig) {
    auto* box = new QGroupBox(QStringLiteral("Rig%1").arg(rig), this);
    auto* g = new QGridLayout(box);
    auto* send = new QCheckBox(U(rig == 1 ? "Rig1へコマンドを送る" : "Rig2へコマンドを送る"), box);
    reg(rig == 1 ? 925 : 926, send);
    send->setChecked(values.enable[rig - 1] == 1);
    auto* icom = new QCheckBox(QStringLiteral("ICOM"), box);
    reg(rig == 1 ? 1188 : 1189, icom);
    icom->setChecked(values.icom[rig - 1] == 1);
    g->addWidget(send, 0, 0, 1, 2);
    g->addWidget(icom, 1, 0);
    g->addWidget(new QLabel(U("操作キー"), box), 2, 0);
    for (int key = 9; key <= 12; ++key) {
      const int r = key - 9;
      g->addWidget(new QLabel(QStringLiteral("Shift+F%1").arg(key), box), 3 + r, 0);
      auto* edit = new QLineEdit(FromCp932(values.texts[rig - 1][r]), box);
      // The field ids run 2016-2019 for rig 1 and 2020-2023 for rig 2, the test buttons 2025-2028
      // and 2029-2032. Rig 2 with Shift+F11 has r = 2, which gives field 2022 and button 2031.
      reg((rig == 1 ? 2016 : 2020) + r, edit);
      g->addWidget(edit, 3 + r, 1);
      auto* test = new QPushButton(QStringLiteral("Test"), box);
      // Push buttons in a QDialog are auto-default, so without this Enter in a command field could
      // press a Test button.
      test->setAutoDefault(false);
      reg((rig == 1 ? 2025 : 2029) + r, test);
      g->addWidget(test, 3 + r, 2);
      connect(test, &QPushButton::clicked, this, [this, rig, key] { OnTest(rig, key); });
    }
    connect(send, &QCheckBox::clicked, this, [this, rig] {
      EnableRig(rig);
      UpdateWaitEnable();
    });
    connect(icom, &QCheckBox::clicked, this, [this, rig](bool on) {
      // A test sends in the form the box shows (kept even when the dialog is cancelled).
      if (s_.ini) WriteIntSetting(*s_.ini, "RIGCTL", "RigCommandICOMRig" + std::to_string(rig), on ? 1 : 0);
      UpdateWaitEnable();
    });
    groups->addWidget(box);
  }
  layout->addLayout(groups);
  auto* waitRow = new QHBoxLayout;
  waitRow->addWidget(new QLabel(U("ICOM コマンド間wait"), this));
  auto* wait = new QLineEdit(QString::number(wait_), this);
  wait->setAlignment(Qt::AlignRight);
  reg(2024, wait);
  waitRow->addWidget(wait);
  auto* up = new QPushButton(QStringLiteral("+"), this);
  auto* down = new QPushButton(QStringLiteral("-"), this);
  reg(1153, up);
  // Both step buttons belong to id 1153, but the map holds one widget per id. The down button is
  // therefore left out of it, and UpdateWaitEnable finds it by this object name.
  down->setObjectName(QStringLiteral("ctl1153down"));
  connect(up, &QPushButton::clicked, this, [this] { StepWait(0); });
  connect(down, &QPushButton::clicked, this, [this] { StepWait(1); });
  waitRow->addWidget(up);
  waitRow->addWidget(down);
  waitRow->addWidget(new QLabel(QStringLiteral("ms"), this));
  layout->addLayout(waitRow);
  auto* rigRow = new QHBoxLayout;
  auto* shown = new QLineEdit(this);
  shown->setReadOnly(true);
  reg(2034, shown);
  auto* switchRig = new QPushButton(U("選択リグ切替"), this);
  switchRig->setAutoDefault(false);
  reg(2033, switchRig);
  connect(switchRig, &QPushButton::clicked, this, [this] { SwitchRig(); });
  rigRow->addWidget(shown);
  rigRow->addWidget(switchRig);
  layout->addLayout(rigRow);
  for (const char* hint : {"上欄にリグに送るCATコマンドを入力してください。",
                           "ICOMの場合は、ICOMにチェックしてHEXで記述。他メーカ機種はASCII文字列で記述。",
                           "ICOMで複数コマンドの場合は、カンマで区切る。最大５コマンドまで送信可能。",
                           "Shift+F9～F12キー押下で、リグに上欄設定コマンドを送ります"}) {
    layout->addWidget(new QLabel(U(hint), this));
  }
  const OkCancelRow buttons = AddOkCancelRow(this, layout);
  reg(1, buttons.ok);
  reg(2, buttons.cancel);
  // These calls use the registered controls without testing for null, so they must come after the
  // whole dialog is built.
  EnableRig(1);
  EnableRig(2);
  UpdateWaitEnable();
  ShowActiveRig();
}

// Gives null for an unknown id. Edit() and Button() also give null when the control is of another
// type, because of the qobject_cast.
QWidget* CDlgRigCommand::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}
QLineEdit* CDlgRigCommand::Edit(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }
QAbstractButton* CDlgRigCommand::Button(int id) const { return qobject_cast<QAbstractButton*>(Control(id)); }

// Greys a rig's ICOM box, fields and test buttons but leaves their contents alone. Values() still
// collects them, so switching a rig off loses no commands.
void CDlgRigCommand::EnableRig(int rig) {
  const bool on = Button(rig == 1 ? 925 : 926)->isChecked();
  Control(rig == 1 ? 1188 : 1189)->setEnabled(on);
  for (int r = 0; r < 4; ++r) {
    Control((rig == 1 ? 2016 : 2020) + r)->setEnabled(on);
    Control((rig == 1 ? 2025 : 2029) + r)->setEnabled(on);
  }
}

// The wait applies when at least one rig has both its send and ICOM boxes ticked. Both are tested
// because a disabled ICOM box can still be ticked: rig 1 sending without ICOM and rig 2 with ICOM
// but not sending leave the wait greyed.
void CDlgRigCommand::UpdateWaitEnable() {
  const bool on = (Button(925)->isChecked() && Button(1188)->isChecked()) ||
                  (Button(926)->isChecked() && Button(1189)->isChecked());
  Control(2024)->setEnabled(on);
  Control(1153)->setEnabled(on);
  if (QWidget* down = findChild<QWidget*>(QStringLiteral("ctl1153down"))) down->setEnabled(on);
}

// Steps from the number in the field, so a typed value counts. If the text is not a number, the
// step starts from the last good wait_: with wait_ at 20 and "abc" in the field it starts from 20.
void CDlgRigCommand::StepWait(int delta) {
  bool ok = false;
  const int now = Edit(2024)->text().toInt(&ok);
  wait_ = StepCommandWait(ok ? now : wait_, delta);
  Edit(2024)->setText(QString::number(wait_));
}

RigCommandValues CDlgRigCommand::Values() const {
  RigCommandValues v;
  for (int rig = 1; rig <= 2; ++rig) {
    v.enable[rig - 1] = Button(rig == 1 ? 925 : 926)->isChecked() ? 1 : 0;
    v.icom[rig - 1] = Button(rig == 1 ? 1188 : 1189)->isChecked() ? 1 : 0;
    for (int r = 0; r < 4; ++r) v.texts[rig - 1][r] = ToCp932(Edit((rig == 1 ? 2016 : 2020) + r)->text());
  }
  bool ok = false;
  const int typed = Edit(2024)->text().toInt(&ok);
  // A typed 5000 comes back as the upper limit of 1000, and text that is not a number falls back
  // to wait_.
  v.waitMs = ClampCommandWait(ok ? typed : wait_);
  return v;
}

void CDlgRigCommand::OnTest(int rig, int key) {
  // Without the callback the active rig counts as 0, which matches neither rig, so the test is
  // refused with the message.
  const int active = s_.activeRig ? s_.activeRig() : 0;
  if (active != rig) {
    if (s_.box) {
      s_.box->Show(J(rig == 1 ? "Rig1を選択してからボタンを押してください" : "Rig2を選択してからボタンを押してください"),
                   "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    }
    return;
  }
  const RigCommandValues v = Values();
  // The command list check is for ICOM rigs with sending switched on. Every complaint is shown in
  // its own box before the test is given up, so the operator sees the whole list.
  if (v.enable[rig - 1] == 1 && v.icom[rig - 1] == 1) {
    const std::string text = CutCp932(v.texts[rig - 1][key - 9], kRigCommandTextChars);
    const std::vector<std::string> bad = CheckIcomCommandList(rig, key, text);
    for (const std::string& m : bad) {
      if (s_.box) s_.box->Show(m, "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    }
    if (!bad.empty()) return;
  }
  if (s_.rig) s_.rig->SendUserRigCommand(key);
}

void CDlgRigCommand::ShowActiveRig() {
  const int active = s_.activeRig ? s_.activeRig() : 0;
  const std::string caption = s_.rig ? s_.rig->GetRigCaption(active) : std::string();
  Edit(2034)->setText(FromCp932("Rig " + std::to_string(active) + " ( " + caption + " )"));
}

void CDlgRigCommand::SwitchRig() {
  // With rig control off, or with no callback to ask, neither the rig nor the display changes.
  if (!s_.rigControlOn || !s_.rigControlOn()) return;
  if (s_.rig) s_.rig->CycleActiveRig();
  ShowActiveRig();
}

void CDlgRigCommand::keyPressEvent(QKeyEvent* event) {
  // Ctrl+T is taken only while rig control is on; otherwise the key goes on to the normal dialog
  // handling. Other modifiers held together with Ctrl do not prevent the match.
  if (event->key() == Qt::Key_T && (event->modifiers() & Qt::ControlModifier) && s_.rigControlOn &&
      s_.rigControlOn()) {
    SwitchRig();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CDlgRigCommand::accept() {
  // A text longer than the field takes is refused, as the edit's limit would.
  for (const auto& [id, w] : controls_) {
    // The length is measured in code page 932 bytes, not in characters on screen. With the limit
    // of 127, 64 two-byte characters make 128 bytes and are refused. Returning before
    // QDialog::accept() keeps the dialog open.
    if ((id >= 2016 && id <= 2023) && ToCp932(Edit(id)->text()).size() > kRigCommandTextChars) {
      if (s_.box) s_.box->Show(J("入力できる文字数を超えています"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  QDialog::accept();
}

// Returns true only when the values were stored. A missing store or a cancelled dialog gives
// false.
bool RunRigCommandDialog(const RigCommandDialogServices& services, QWidget* parent) {
  if (!services.ini) return false;
  CDlgRigCommand dialog(ReadRigCommandValues(*services.ini), services, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  StoreRigCommandValues(*services.ini, dialog.Values());
  return true;
}

}  // namespace qbx
