/*
 * Lets the operator choose how the received and sent contest numbers are filled when a HAMLOG CSV
 * file is read. Run opens the dialog on the given options and replaces them after OK. Each of the
 * two number settings is one button group whose button ids are the option values themselves, so
 * presets and results pass through without translation.
 */
#include "logio/ui/DlgHamlogTXTOpen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// The id just forms the widget's object name. The stored option value is the position in the
// table, so rows must not be reordered.
struct TxtChoice {
  int id;
  const char* label;
};

// Upper-cases what is typed, as the fixed-number edit does.
void UpperCaseTyping(QLineEdit* edit) {
  // textEdited fires for typing and not for setText, so the correction below does not trigger
  // itself. It also means that a preset text is shown as stored.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const QString upper = text.toUpper();
    // Text that is already in capitals is left alone, because setText would clear the undo history
    // at every key.
    if (upper == text) return;
    // setText moves the cursor to the end, so the position is put back for typing in the middle of
    // the text.
    const int cursor = edit->cursorPosition();
    edit->setText(upper);
    edit->setCursorPosition(cursor);
  });
}

// An explicit group is needed because radios of one choice lie in different boxes, and Qt's own
// exclusion reaches no further than one parent.
QRadioButton* Radio(QWidget* parent, QButtonGroup* group, const TxtChoice& c, int value) {
  auto* radio = new QRadioButton(U(c.label), parent);
  radio->setObjectName(QString("radio%1").arg(c.id));
  group->addButton(radio, value);
  return radio;
}

// A group box whose caption is drawn in the dialog's caption colour.
QGroupBox* CaptionBox(const char* title, int id, QWidget* parent) {
  auto* box = new QGroupBox(U(title), parent);
  box->setObjectName(QString("group%1").arg(id));
  box->setStyleSheet("QGroupBox { color: rgb(30, 30, 200); }");
  return box;
}

}  // namespace

CDlgHamlogTXTOpen::CDlgHamlogTXTOpen(const HamlogCsvImportOptions& presets, QWidget* parent) : QDialog(parent) {
  setObjectName("CDlgHamlogTXTOpen");
  setWindowTitle(U("HAMLOG CSVファイル入力"));
  auto* layout = new QVBoxLayout(this);

  // Received number.
  static const TxtChoice kRcvd[] = {{990, "Nameを入れる(QSO Party用)"},
                                 {992, "Remarks１を取り込む(先頭の文字列)"},
                                 {995, "Remarks１を取り込む(２番目の文字列)"},
                                 {994, "Remarks２を取り込む(先頭の文字列)"},
                                 {996, "Remarks２を取り込む(２番目の文字列)"},
                                 {997, "Code欄を取り込む"},
                                 {993, "RS(T)のみしか入れない"}};
  QGroupBox* rcvdBox = CaptionBox("受信コンテストナンバー(My RST)の設定", 1176, this);
  auto* rcvdLayout = new QVBoxLayout(rcvdBox);
  rcvd_ = new QButtonGroup(this);
  rcvdLayout->addWidget(Radio(rcvdBox, rcvd_, kRcvd[0], 0));
  auto* rcvdInner = new QGroupBox(U("Remarks/Codeを取り込む"), rcvdBox);
  auto* rcvdInnerLayout = new QVBoxLayout(rcvdInner);
  // Rows 1 to 5 go into the inner box, while rows 0 and 6 stay in the outer one, all in the same
  // group. Row 2, with the id 995, therefore has the option value 2.
  for (int i = 1; i <= 5; ++i) rcvdInnerLayout->addWidget(Radio(rcvdInner, rcvd_, kRcvd[i], i));
  rcvdUpper_ = new QCheckBox(U("小文字を大文字に変換する"), rcvdInner);
  rcvdUpper_->setObjectName("check925");
  rcvdInnerLayout->addWidget(rcvdUpper_);
  rcvdLayout->addWidget(rcvdInner);
  rcvdLayout->addWidget(Radio(rcvdBox, rcvd_, kRcvd[6], 6));
  layout->addWidget(rcvdBox);

  // Sent number.
  static const TxtChoice kSent[] = {{1173, "固定ナンバーをセットする(右の値を入れる)"},
                                 {1174, "Remarks１を取り込む(先頭の文字列)"},
                                 {1178, "Remarks１を取り込む(２番目の文字列)"},
                                 {1175, "Remarks２を取り込む(先頭の文字列)"},
                                 {1179, "Remarks２を取り込む(２番目の文字列)"}};
  QGroupBox* sentBox = CaptionBox("送信コンテストナンバー(Ur RST)の設定", 1177, this);
  auto* sentLayout = new QVBoxLayout(sentBox);
  sent_ = new QButtonGroup(this);
  auto* fixedRow = new QHBoxLayout;
  fixedRow->addWidget(Radio(sentBox, sent_, kSent[0], 0));
  fixed_ = new QLineEdit(sentBox);
  fixed_->setObjectName("edit991");
  fixed_->setMaxLength(30);
  UpperCaseTyping(fixed_);
  fixedRow->addWidget(fixed_);
  sentLayout->addLayout(fixedRow);
  auto* sentInner = new QGroupBox(U("Remarksを取り込む"), sentBox);
  auto* sentInnerLayout = new QVBoxLayout(sentInner);
  // Rows 1 to 4 sit in the inner box and share the group with the fixed number, which is value 0.
  for (int i = 1; i <= 4; ++i) sentInnerLayout->addWidget(Radio(sentInner, sent_, kSent[i], i));
  sentUpper_ = new QCheckBox(U("小文字を大文字に変換する"), sentInner);
  sentUpper_->setObjectName("check926");
  sentInnerLayout->addWidget(sentUpper_);
  sentLayout->addWidget(sentInner);
  layout->addWidget(sentBox);

  frequency_ = new QCheckBox(U("実周波数を取り込む"), this);
  frequency_->setObjectName("check1188");
  layout->addWidget(frequency_);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(U("OK"), QDialogButtonBox::AcceptRole)->setObjectName("button1");
  buttons->addButton(U("キャンセル"), QDialogButtonBox::RejectRole)->setObjectName("button2");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // An unknown preset finds no button and leaves the group unchecked; Values then supplies its
  // default.
  if (QAbstractButton* b = rcvd_->button(presets.rcvdSource)) b->setChecked(true);
  if (QAbstractButton* b = sent_->button(presets.sentSource)) b->setChecked(true);
  rcvdUpper_->setChecked(presets.rcvdUpper);
  sentUpper_->setChecked(presets.sentUpper);
  fixed_->setText(FromCp932(presets.fixedSent));
  frequency_->setChecked(presets.frequencyRemark);
}

HamlogCsvImportOptions CDlgHamlogTXTOpen::Values() const {
  HamlogCsvImportOptions o;
  // checkedId is -1 when nothing is checked. The received number then comes from the first string
  // of Remarks 1 (value 1), and the sent one is the fixed number (value 0).
  o.rcvdSource = rcvd_->checkedId() < 0 ? 1 : rcvd_->checkedId();
  o.sentSource = sent_->checkedId() < 0 ? 0 : sent_->checkedId();
  o.rcvdUpper = rcvdUpper_->isChecked();
  o.sentUpper = sentUpper_->isChecked();
  o.fixedSent = ToCp932(fixed_->text());
  o.frequencyRemark = frequency_->isChecked();
  return o;
}

// Returns false on Cancel and leaves the options as they were.
bool QtHamlogTxtOpenDialog::Run(HamlogCsvImportOptions& options) {
  CDlgHamlogTXTOpen dialog(options, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  options = dialog.Values();
  return true;
}

}  // namespace qbx
