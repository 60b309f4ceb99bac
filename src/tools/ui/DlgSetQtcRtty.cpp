/*
 * Builds a modal form around a private copy of the settings. Each phrase box is paired with a
 * pointer to the string it edits in that copy, so one loop can write all the boxes back after OK.
 * The copy must therefore stay in place until that loop has run. The caller's form is assigned
 * once, at the very end, which is why Cancel has nothing to undo.
 */
#include "tools/ui/DlgSetQtcRtty.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "platform/Cp932.h"

#include "platform/ui/QtConvert.h"
#include "tools/ui/DlgQtcSend.h"

namespace qbx {

namespace {

// One row of a group: the label, the phrase key and its caption key (nullptr: none).
struct Row {
  // Shown as it stands, while the two keys below both look up a string in the form and name its
  // edit box.
  const char* label;
  const char* text;
  const char* caption;
};
constexpr Row kReceiveRows[] = {{"QRV", "RQTC_QRV", "RQTC_QRV_BT"},     {"ALL AGN", "RQTC_SENDA", nullptr},
                                {"AGN #", "RQTC_SEND", nullptr},         {"R", "RQTC_RDY", "RQTC_RDY_BT"},
                                {"73", "RQTC_73", "RQTC_73_BT"},         {"GRP AGN", "RQTC_SENDGRP", nullptr}};
constexpr Row kSendRows[] = {{"U RCV?", "SQTC_QRV", "SQTC_QRV_BT"},
                             {"QSL?", "SQTC_QSL", "SQTC_QSL_BT"},
                             {"TNX", "SQTC_TNX", "SQTC_TNX_BT"},
                             {"YES", "SQTC_YES", "SQTC_YES_BT"}};

}  // namespace

bool RunRttyQtcSettingsDialog(RttyQtcSettingsForm& form, QWidget* parent, std::function<void(QDialog&)> beforeExec) {
  QDialog d(parent);
  d.setWindowTitle(U("QTC設定"));
  d.setObjectName("DlgSetQTCrtty");
  auto* top = new QVBoxLayout(&d);
  RttyQtcSettingsForm edited = form;
  std::vector<std::pair<QLineEdit*, std::string*>> boxes;
  // Makes an edit box for one key and records where its text goes back to. The key becomes the
  // object name too, so a box can be found by its settings key.
  const auto box = [&](QWidget* parentWidget, const char* key) {
    auto* e = new QLineEdit(FromCp932(edited.Text(key)), parentWidget);
    e->setObjectName(key);
    // This limit counts characters, while a Japanese character can take two bytes in CP932: ten of
    // them make twenty bytes. The cut on OK is what bounds the stored bytes.
    e->setMaxLength(static_cast<int>(kRttyQtcTextMax));
    boxes.emplace_back(e, &edited.Text(key));
    return e;
  };

  auto* nq = new QWidget(&d);
  auto* nqLayout = new QGridLayout(nq);
  nqLayout->addWidget(new QLabel("NQ (No QTC)", nq), 0, 0);
  QLineEdit* nqBox = box(nq, "NQTC");
  ForceUpperCase(nqBox);
  nqLayout->addWidget(nqBox, 0, 1);
  top->addWidget(nq);

  const auto group = [&](const char* title, const auto& rows) {
    auto* g = new QGroupBox(U(title), &d);
    auto* grid = new QGridLayout(g);
    int r = 0;
    for (const Row& row : rows) {
      grid->addWidget(new QLabel(row.label, g), r, 0);
      grid->addWidget(box(g, row.text), r, 1);
      // A row without a caption key leaves the third column empty; the null key must not reach the
      // lookup in box().
      if (row.caption) grid->addWidget(box(g, row.caption), r, 2);
      ++r;
    }
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 1);
    top->addWidget(g);
  };
  group("QTC 受信", kReceiveRows);
  group("QTC 送信", kSendRows);

  auto* sepa = new QGroupBox(U("セパレータ(時刻 Call QTCナンバー間を埋める文字)"), &d);
  auto* sepaLayout = new QVBoxLayout(sepa);
  auto* hyphen = new QRadioButton(U("- (ハイフン)"), sepa);
  auto* blank = new QRadioButton(U("スペース"), sepa);
  hyphen->setObjectName("SEPA_CHAR0");
  blank->setObjectName("SEPA_CHAR1");
  auto* radios = new QButtonGroup(sepa);
  // The ids are the stored separator values, so checkedId() can be saved directly.
  radios->addButton(hyphen, 0);
  radios->addButton(blank, 1);
  (edited.separator == 0 ? hyphen : blank)->setChecked(true);
  sepaLayout->addWidget(hyphen);
  sepaLayout->addWidget(blank);
  top->addWidget(sepa);
  auto* dsend = new QCheckBox(U("再送は２回送る"), &d);
  dsend->setObjectName("QTC_DSEND");
  dsend->setChecked(edited.doubleSend);
  auto* dgroup = new QCheckBox(U("QTC group番号を２回送る"), &d);
  dgroup->setObjectName("QTC_DSEND_GRP");
  dgroup->setChecked(edited.doubleGroup);
  top->addWidget(dsend);
  top->addWidget(dgroup);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  top->addWidget(buttons);

  // Runs once all controls exist and hold their values, because exec() blocks until the dialog is
  // closed.
  if (beforeExec) beforeExec(d);
  if (d.exec() != QDialog::Accepted) return false;
  for (auto& [e, text] : boxes) *text = CutCp932(ToCp932(e->text()), kRttyQtcTextMax);
  // Only 0 or 1 is stored. A form that came in with 5 shows the space button checked, so OK turns
  // it into 1.
  edited.separator = radios->checkedId() == 1 ? 1 : 0;
  edited.doubleSend = dsend->isChecked();
  edited.doubleGroup = dgroup->isChecked();
  form = edited;
  return true;
}

}  // namespace qbx
