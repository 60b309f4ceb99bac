/*
 * Carries the remark texts from the ini store into line edits and back again. RunDlgRemSet sets
 * the order: SetTexts fills the boxes, exec runs the dialog, accept gathers the boxes into texts_,
 * and WriteRemarkTexts stores that copy. RemarkTexts and the store hold CP932 bytes while the
 * boxes hold Unicode, so limits count bytes, not characters.
 */
#include "view/ui/DlgRemSet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "windows/ui/FieldValidationQt.h"

namespace qbx {
namespace {

// Index i means the same button in both key arrays, in RemarkTexts and in the dialog's rows, so
// reordering one alone would attach saved texts to other buttons.
constexpr const char* kCaptionKeys[6] = {"QSL_BT", "JARL_BT", "QRP_BT", "MOB_BT", "CALL_Q_BT", "MUL_Q_BT"};
constexpr const char* kTextKeys[6] = {"QSL_CONT", "JARL_CONT", "QRP_CONT", "MOB_CONT", "CALL_Q_CONT", "MUL_Q_CONT"};

// Typing stops at the limit of the CP932 text; a longer text set from outside stays for the
// check on OK.
void LimitTyping(QDialog* dialog, QLineEdit* edit, std::size_t maxBytes) {
  // textEdited fires for user edits but not for setText, so the correction below does not call
  // this handler again. With a limit of 10, six two-byte characters make 12 bytes and are cut.
  QObject::connect(edit, &QLineEdit::textEdited, dialog, [edit, maxBytes](const QString& text) {
    const std::string bytes = ToCp932(text);
    if (bytes.size() <= maxBytes) return;
    // Read before setText, which moves the cursor to the end; it is then clamped because the cut
    // text may be shorter.
    const int caret = edit->cursorPosition();
    edit->setText(FromCp932(CutCp932(bytes, maxBytes)));
    edit->setCursorPosition(std::min(caret, static_cast<int>(edit->text().size())));
  });
}

}  // namespace

CDlgRemSet::CDlgRemSet(IMessageBox& box, QWidget* parent) : QDialog(parent), box_(box) {
  setWindowTitle(U("備考ボタン、強制入力文字設定"));
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(U("ボタン名"), this), 0, 1);
  grid->addWidget(new QLabel(U("備考入力文"), this), 0, 2);
  // Row i gets the object names 835+i and 841+i and the key Shift+F(i+2): i = 0 is Shift+F2, i = 5
  // is Shift+F7.
  for (int i = 0; i < 6; ++i) {
    auto* caption = new QLineEdit(this);
    caption->setObjectName(QStringLiteral("ctl%1").arg(kFirstCaptionBox + i));
    LimitTyping(this, caption, kCaptionBytes);
    auto* text = new QLineEdit(this);
    text->setObjectName(QStringLiteral("ctl%1").arg(kFirstTextBox + i));
    LimitTyping(this, text, kTextBytes);
    captions_[static_cast<std::size_t>(i)] = caption;
    texts_boxes_[static_cast<std::size_t>(i)] = text;
    grid->addWidget(new QLabel(QStringLiteral("Shift+F%1").arg(i + 2), this), i + 1, 0);
    grid->addWidget(caption, i + 1, 1);
    grid->addWidget(text, i + 1, 2);
  }
  auto* forced = new QGroupBox(U("強制入力時の備考欄追加文字"), this);
  auto* forcedGrid = new QGridLayout(forced);
  ctrl_ = new QLineEdit(forced);
  ctrl_->setObjectName(QStringLiteral("ctl%1").arg(kCtrlBox));
  shift_ = new QLineEdit(forced);
  shift_->setObjectName(QStringLiteral("ctl%1").arg(kShiftBox));
  forcedGrid->addWidget(new QLabel(QStringLiteral("Ctrl+Enter"), forced), 0, 0);
  forcedGrid->addWidget(ctrl_, 0, 1);
  forcedGrid->addWidget(new QLabel(QStringLiteral("Shift+Enter"), forced), 1, 0);
  forcedGrid->addWidget(shift_, 1, 1);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  cancel_ = new QPushButton(U("キャンセル"), this);
  ok_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(forced);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

// Keeping a copy in texts_ means Texts() returns these values until an OK passes the check.
void CDlgRemSet::SetTexts(const RemarkTexts& texts) {
  texts_ = texts;
  for (std::size_t i = 0; i < 6; ++i) {
    captions_[i]->setText(FromCp932(texts.captions[i]));
    texts_boxes_[i]->setText(FromCp932(texts.texts[i]));
  }
  ctrl_->setText(FromCp932(texts.kyoseiCtrl));
  shift_->setText(FromCp932(texts.kyoseiShift));
}

// Collects into a local first, so a failed check leaves texts_ as it was and the dialog open.
void CDlgRemSet::accept() {
  RemarkTexts out;
  std::vector<FieldRule> rules;
  for (std::size_t i = 0; i < 6; ++i) {
    FieldRule caption;
    caption.field = captions_[i];
    caption.maxBytes = kCaptionBytes;
    // Points into out, which must stay in place until ValidateFields returns; captions and texts
    // are filled through these pointers alone.
    caption.textOut = &out.captions[i];
    FieldRule text;
    text.field = texts_boxes_[i];
    text.maxBytes = kTextBytes;
    text.textOut = &out.texts[i];
    rules.push_back(caption);
    rules.push_back(text);
  }
  if (!ValidateFields(rules, box_)) return;
  out.kyoseiCtrl = ToCp932(ctrl_->text());
  out.kyoseiShift = ToCp932(shift_->text());
  texts_ = out;
  // Comes last because it ends exec with Accepted, after which the caller reads Texts().
  QDialog::accept();
}

void WriteRemarkTexts(IniStore& ini, const RemarkTexts& texts) {
  for (std::size_t i = 0; i < 6; ++i) {
    ini.WriteString("REM", kCaptionKeys[i], texts.captions[i]);
    ini.WriteString("REM", kTextKeys[i], texts.texts[i]);
  }
  ini.WriteString("REM", "KYOSEI_CTRL", texts.kyoseiCtrl);
  ini.WriteString("REM", "KYOSEI_SHIFT", texts.kyoseiShift);
}

bool RunDlgRemSet(IniStore& ini, IMessageBox& box, QWidget* parent) {
  CDlgRemSet dialog(box, parent);
  dialog.SetTexts(ReadRemarkTexts(ini));
  // Cancel, Escape and closing the window all leave here, before anything is written.
  if (dialog.exec() != QDialog::Accepted) return false;
  WriteRemarkTexts(ini, dialog.Texts());
  return true;
}

}  // namespace qbx
