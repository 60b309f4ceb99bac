/*
 * Shows the import choices beside a coloured sample record and turns the selected buttons into the
 * numbers held in AdifImportOptions. Each radio group is built from a table whose positions are
 * the stored values, so the tables and the options have to stay in step. The dialog is filled from
 * the options, and they are changed only after OK. The operator question is a separate yes/no box
 * that does not touch the form.
 */
#include "logio/ui/AdifImportDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// The id only names the button. The value kept in the options is the entry's position in its
// table, so moving an entry changes the meaning of stored choices.
struct AdifChoice {
  int id;
  const char* label;
};

QButtonGroup* Radios(QDialog& dialog, QVBoxLayout* into, const char* title, const AdifChoice* choices, int count,
                     int value, QLineEdit* besideLast = nullptr, int besideIndex = -1) {
  auto* box = new QGroupBox(U(title), &dialog);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < count; ++i) {
    auto* radio = new QRadioButton(U(choices[i].label), box);
    radio->setObjectName(QString("radio%1").arg(choices[i].id));
    group->addButton(radio, i);
    // One button can share its row with an edit box, here the fixed sent text beside the choice
    // that uses it.
    if (i == besideIndex && besideLast) {
      auto* row = new QHBoxLayout;
      row->addWidget(radio);
      row->addWidget(besideLast);
      layout->addLayout(row);
    } else {
      layout->addWidget(radio);
    }
  }
  // A value without a button, such as 9 in a group of six, leaves the whole group unchecked.
  if (QAbstractButton* on = group->button(value)) on->setChecked(true);
  into->addWidget(box);
  return group;
}

}  // namespace

void ShowColouredAdifSample(QTextEdit* edit, const std::string& sample) {
  const QString text = FromCp932(sample);
  edit->setPlainText(text);
  QTextCharFormat tag;
  tag.setForeground(Qt::blue);
  tag.setFontWeight(QFont::Bold);
  QTextCharFormat value;
  value.setForeground(Qt::red);
  value.setFontWeight(QFont::Bold);
  // The names are searched as prefixes, so "<SRX" also finds a longer tag that starts the same
  // way. A name that is not in the sample, or has no closing ">", is skipped.
  for (const char* name : {"<COMMENT", "<SRX", "<STX", "<APP_N1MM_EXCHANGE1", "<APP_N1MM_MISCTEXT"}) {
    const int start = text.indexOf(U(name), 0, Qt::CaseInsensitive);
    if (start < 0) continue;
    const int close = text.indexOf('>', start);
    if (close < 0) continue;
    // The value runs to the next "<", whatever length the tag states. In "<SRX:3>123 <STX:2>59"
    // the first tag covers positions 0 to 6 and its value 7 to 10, blank included.
    int next = text.indexOf('<', close + 1);
    if (next < 0) next = text.size();
    QTextCursor cursor(edit->document());
    cursor.setPosition(start);
    cursor.setPosition(close + 1, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(tag);
    // Moving without KeepAnchor drops the tag's selection, so the red format reaches only the
    // value.
    cursor.setPosition(close + 1);
    cursor.setPosition(next, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(value);
  }
}

bool QtAdifImportDialog::Run(const std::string& sample, AdifImportOptions& options) {
  QDialog dialog(parent_);
  dialog.setObjectName("CDlgADIFinCnum");
  dialog.setWindowTitle(U("ADIFファイルインポートの指定"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  layout->addLayout(columns);

  static const AdifChoice kRcvd[] = {{1574, "SRX欄"}, {1575, "APP_N1MM_EXCHANGE1欄"}, {1576, "COMMENT欄"},
                                 {1577, "Grid Locator(4桁,RST無し)"}, {1584, "無し"}, {1586, "APP_N1MM_MISCTEXT欄"}};
  static const AdifChoice kSent[] = {{1578, "STX欄"}, {1579, "COMMENT欄"}, {1580, "右の文字 ⇒"},
                                 {1582, "Grid Locator(4桁,RST無し)"}, {1585, "無し"}};
  QButtonGroup* rcvd = Radios(dialog, left, "受信コンテストナンバー", kRcvd, 6, options.rcvdSource);
  // The box has to exist before the sent group is built, since Radios places it beside entry 2,
  // "右の文字 ⇒".
  auto* fixed = new QLineEdit(FromCp932(options.fixedSent), &dialog);
  fixed->setObjectName("edit1581");
  fixed->setMaxLength(30);
  QButtonGroup* sent = Radios(dialog, right, "送信コンテストナンバー", kSent, 5, options.sentSource, fixed, 2);

  auto* dropLetter = new QCheckBox(U("空中線電力記号を消す"), &dialog);
  dropLetter->setObjectName("check925");
  dropLetter->setChecked(options.dropLetter == 1);
  auto* dropComment = new QCheckBox(U("COMMENT欄を取込まない"), &dialog);
  dropComment->setObjectName("check926");
  dropComment->setChecked(options.dropComment == 1);
  auto* swap = new QCheckBox(U("RST送受信を逆に取込む"), &dialog);
  swap->setObjectName("check927");
  swap->setChecked(options.rstSwap == 1);
  for (QCheckBox* c : {dropLetter, dropComment, swap}) layout->addWidget(c);

  auto* sampleBox = new QTextEdit(&dialog);
  sampleBox->setObjectName("edit1583");
  sampleBox->setReadOnly(true);
  sampleBox->setLineWrapMode(QTextEdit::WidgetWidth);
  QPalette palette = sampleBox->palette();
  palette.setColor(QPalette::Base, dialog.palette().color(QPalette::Button));
  sampleBox->setPalette(palette);
  ShowColouredAdifSample(sampleBox, sample);
  layout->addWidget(sampleBox);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;

  // checkedId is -1 when nothing is selected, which is stored as 0, the first choice.
  options.rcvdSource = rcvd->checkedId() < 0 ? 0 : rcvd->checkedId();
  options.sentSource = sent->checkedId() < 0 ? 0 : sent->checkedId();
  options.dropLetter = dropLetter->isChecked() ? 1 : 0;
  options.dropComment = dropComment->isChecked() ? 1 : 0;
  options.rstSwap = swap->isChecked() ? 1 : 0;
  options.fixedSent = ToCp932(fixed->text());
  return true;
}

// Any answer other than Yes counts as no.
bool QtAdifImportDialog::AskTakeOperator() {
  return box_.Show(J("Operator名を取り込みますか?"), "", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace qbx
