/*
 * Builds two modal forms, one for the export options and one for the fixed frequencies, and copies
 * their contents back only after OK. The options form is filled from the caller's AdifOptions and
 * writes into the same object, while the frequency form reads and writes the "ADIF" section of the
 * settings directly. The first opens the second from a button, so the two are stored
 * independently. Texts are CP932 in the settings and options and QString in the widgets, and are
 * converted on the way in and out.
 */
#include "logio/ui/AdifDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppStartup.h"
#include "app/BandCode.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// The dialog is the parent and so owns the box; the layout only places it, which lets the same
// helper serve the main column and the side-by-side rows. The id ends up in the object name, for
// example "check925", by which the control can be looked up.
QCheckBox* Check(QDialog& dialog, QLayout* layout, int id, const char* label, bool on) {
  auto* box = new QCheckBox(U(label), &dialog);
  box->setObjectName(QString("check%1").arg(id));
  box->setChecked(on);
  layout->addWidget(box);
  return box;
}

}  // namespace

void RunAdifFrequencyDialog(IniStore& ini, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("CDlgADIFFSet");
  dialog.setWindowTitle(U("ADIF周波数設定"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(U("CW/RY/PSK"), &dialog), 0, 1);
  grid->addWidget(new QLabel(U("その他"), &dialog), 0, 2);
  QLineEdit* cw[kBandCount];
  QLineEdit* ph[kBandCount];
  for (BandCode b = 0; b < kBandCount; ++b) {
    auto* name = new QLineEdit(FromCp932(BandText(b, false)), &dialog);
    name->setReadOnly(true);
    name->setObjectName(QString("edit%1").arg(1181 + b));
    const std::string stem = BandIniKey(b);
    cw[b] = new QLineEdit(FromCp932(ReadTextSetting(ini, "ADIF", stem + "CW")), &dialog);
    // The CW ids run from 1205 to 1226 for bands 0 to 21. Band 22 would get 1227, which is where
    // the PH column starts, so it takes 1249 instead; the PH column likewise jumps from 1248 to
    // 1250.
    cw[b]->setObjectName(QString("edit%1").arg(b < 22 ? 1205 + b : 1249));
    // The limit counts characters, not CP932 bytes, and also shortens a longer text that came from
    // the settings.
    cw[b]->setMaxLength(31);
    ph[b] = new QLineEdit(FromCp932(ReadTextSetting(ini, "ADIF", stem + "PH")), &dialog);
    ph[b]->setObjectName(QString("edit%1").arg(b < 22 ? 1227 + b : 1250));
    ph[b]->setMaxLength(31);
    grid->addWidget(name, b + 1, 0);
    grid->addWidget(cw[b], b + 1, 1);
    grid->addWidget(ph[b], b + 1, 2);
  }
  layout->addLayout(grid);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return;
  // The keys are built exactly as for reading, band stem plus "CW" or "PH". Each key is written,
  // also for an emptied box, so clearing a box clears the stored frequency.
  for (BandCode b = 0; b < kBandCount; ++b) {
    const std::string stem = BandIniKey(b);
    WriteTextSetting(ini, "ADIF", stem + "CW", ToCp932(cw[b]->text()));
    WriteTextSetting(ini, "ADIF", stem + "PH", ToCp932(ph[b]->text()));
  }
}

// The options are both the presets and the result. They stay untouched until the dialog has been
// accepted, so a false return leaves the caller's values as they were.
bool QtAdifDialog::Run(AdifOptions& options) {
  QDialog dialog(parent_);
  dialog.setObjectName("CDlgADIF");
  dialog.setWindowTitle(U("ADIF file out"));
  auto* layout = new QVBoxLayout(&dialog);
  QCheckBox* srx = Check(dialog, layout, 925, "受信ナンバーを記録する(SRX)", options.srx);
  QCheckBox* stx = Check(dialog, layout, 926, "送信ナンバーを記録する(STX)", options.stx);
  QCheckBox* rem = Check(dialog, layout, 927, "備考を記録する(COMMENT)", options.comment);
  QCheckBox* op = Check(dialog, layout, 929, "Operator名を記録する(OPERATOR)", options.op);
  auto* freqRow = new QHBoxLayout;
  QCheckBox* fixed = Check(dialog, freqRow, 928, "周波数データ無い場合、固定周波数を出力", options.fixedFreq);
  auto* set = new QPushButton(U("設定"), &dialog);
  set->setObjectName("button1180");
  // The frequency dialog runs on top of this one and saves on its own OK. Cancelling the options
  // afterwards does not take those frequencies back.
  QObject::connect(set, &QPushButton::clicked, &dialog, [&] { RunAdifFrequencyDialog(ini_, &dialog); });
  freqRow->addWidget(set);
  layout->addLayout(freqRow);
  auto* modeRow = new QHBoxLayout;
  QCheckBox* nonRst = Check(dialog, modeRow, 1048, "RST形式で無いモード(JT65等)", options.nonRst);
  auto* modeLabel = new QLabel(U("モード"), &dialog);
  modeLabel->setObjectName("static1050");
  auto* mode = new QLineEdit(FromCp932(options.nonRstMode), &dialog);
  mode->setObjectName("edit1049");
  mode->setMaxLength(20);
  modeRow->addWidget(modeLabel);
  modeRow->addWidget(mode);
  layout->addLayout(modeRow);
  const auto enableMode = [modeLabel, mode](bool on) {
    modeLabel->setEnabled(on);
    mode->setEnabled(on);
  };
  // The signal fires only when the check changes, so the starting state of the mode label and box
  // has to be set by hand once.
  enableMode(options.nonRst);
  QObject::connect(nonRst, &QCheckBox::toggled, &dialog, enableMode);
  QCheckBox* qtc = Check(dialog, layout, 1651, "QTC onlyは出力しない", options.noQtcOnly);
  QCheckBox* add599 = Check(dialog, layout, 1188, "RST無しのコンテストでRSTを59/599で出力する", options.add599);
  auto* timeGroup = new QGroupBox(U("時刻記録"), &dialog);
  auto* timeRow = new QHBoxLayout(timeGroup);
  // Both radio buttons have the group box as parent, which makes them exclude each other. A
  // timeMinutes of 1 selects the second one, any other value the first.
  auto* seconds = new QRadioButton(U("時分秒"), timeGroup);
  seconds->setObjectName("radio1169");
  auto* minutes = new QRadioButton(U("時分"), timeGroup);
  minutes->setObjectName("radio1170");
  (options.timeMinutes == 1 ? minutes : seconds)->setChecked(true);
  timeRow->addWidget(seconds);
  timeRow->addWidget(minutes);
  layout->addWidget(timeGroup);
  layout->addWidget(new QLabel(U("CONTEST ID"), &dialog));
  auto* contestId = new QLineEdit(FromCp932(options.contestId), &dialog);
  contestId->setObjectName("edit1024");
  layout->addWidget(contestId);
  layout->addWidget(new QLabel(U("QSLMSG"), &dialog));
  auto* qsl = new QLineEdit(FromCp932(options.qslTemplate), &dialog);
  qsl->setObjectName("edit1622");
  layout->addWidget(qsl);
  auto* warning = new QLabel(U("日本語は文字化けする可能性があるので半角英文字を使用してください"), &dialog);
  warning->setObjectName("static1621");
  QPalette red = warning->palette();
  red.setColor(QPalette::WindowText, QColor(250, 0, 0));
  warning->setPalette(red);
  layout->addWidget(warning);
  layout->addWidget(new QLabel(U("$dg:デジタルモード+速度、$sp:速度(bps)、\n$op:オペレータ名、$cr：改行"), &dialog));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  // OK is not wired straight to accept, because the QSL message is checked first and a problem has
  // to keep the dialog open with the typed values intact.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    // The check gets the text in CP932, the same form that is stored in qslTemplate below.
    const std::string problem = AdifQslMessageProblem(ToCp932(qsl->text()));
    if (!problem.empty()) {
      box_.Show(problem, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
      return;  // the dialog stays open
    }
    dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  options.srx = srx->isChecked();
  options.stx = stx->isChecked();
  options.comment = rem->isChecked();
  options.op = op->isChecked();
  options.fixedFreq = fixed->isChecked();
  options.nonRst = nonRst->isChecked();
  // The mode text is taken even when its check is off and the box is disabled, so it is not lost
  // by switching the option off.
  options.nonRstMode = ToCp932(mode->text());
  options.noQtcOnly = qtc->isChecked();
  options.add599 = add599->isChecked();
  options.timeMinutes = minutes->isChecked() ? 1 : 0;
  options.contestId = ToCp932(contestId->text());
  options.qslTemplate = ToCp932(qsl->text());
  return true;
}

}  // namespace qbx
