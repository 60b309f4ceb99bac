/*
 * Builds the dialogs that edit one logged QSO or several at once, and runs them for the view. Run
 * loads the caller's fields into the boxes, exec() waits for the user, and accept() gathers the
 * boxes into fields_, which Run copies back only after OK. Band and mode boxes show names only, so
 * their numbers live in members beside them and are what gets stored. fields_ is also the state a
 * cancelled picker falls back to, so the moment it is updated matters.
 */
#include "view/ui/DlgEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "view/EntryText.h"
#include "view/IEntryPickers.h"
#include "view/PickerLayout.h"
#include "view/QsoEditChecks.h"
#include "view/ui/DlgDupeSel.h"
#include "windows/ui/FieldValidationQt.h"

namespace qbx {
namespace {

// Builds an edit box; a maxChars of 0 leaves QLineEdit's own limit in place. Capitals are made on
// textEdited, which fires for the user's typing but not for setText, so the setText in the handler
// doesn't call it again and text loaded by the program keeps its case.
QLineEdit* MakeField(QWidget* parent, const char* name, int maxChars, bool upper) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  if (maxChars > 0) e->setMaxLength(maxChars);
  if (upper) {
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
      const QString up = t.toUpper();
      if (up != t) {
        // setText puts the caret at the end, so its place is saved and restored; otherwise typing
        // in the middle of a word would jump to the end after the first small letter.
        const int caret = e->cursorPosition();
        e->setText(up);
        e->setCursorPosition(caret);
      }
    });
  }
  return e;
}

QLineEdit* MakeReadOnly(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setCursor(Qt::ArrowCursor);
  return e;
}

QPushButton* MakeButton(QWidget* parent, int id, const char* utf8Caption) {
  auto* b = new QPushButton(QString::fromUtf8(utf8Caption), parent);
  b->setObjectName(QString("ctl%1").arg(id));
  // With autoDefault off, Qt doesn't make a focused button the dialog's default, which leaves
  // Enter to the key handling of QsoEditDialogBase.
  b->setAutoDefault(false);
  return b;
}

// The combo's entry whose text begins with the name, searched from the second entry on and
// the first entry last; an empty name (no operator) is the first entry ("個人局").
int OperatorIndex(const std::vector<std::string>& names, const std::string& op) {
  if (op.empty() || names.empty()) return 0;
  // The first match wins and a prefix is enough: with "ABC" at 1 and "AB" at 2, the operator "AB"
  // gives 1. An operator found nowhere ends at 0 like an empty one.
  for (std::size_t i = 1; i < names.size(); ++i)
    if (names[i].compare(0, op.size(), op) == 0) return static_cast<int>(i);
  return 0;
}

void FillOperators(QComboBox* combo, const std::vector<std::string>& names) {
  combo->clear();
  for (const std::string& n : names) combo->addItem(FromCp932(n));
}

// The range test comes before the cast to BandCode, so a band outside the table, such as -1 for
// none, gives an empty text.
const char* BandName(int band, bool show18) {
  return band >= 0 && band < kBandCount ? BandText(static_cast<BandCode>(band), show18) : "";
}

}  // namespace

// ---------------------------------------------------------------- CDlgEdit

QLineEdit* CDlgEdit::Field(const char* name, int maxChars, bool upper) { return MakeField(this, name, maxChars, upper); }

CDlgEdit::CDlgEdit(IMessageBox& box, IEntryPickers* pickers, QWidget* parent)
    : QsoEditDialogBase(parent), box_(box), pickers_(pickers) {
  setObjectName("CDlgEdit");
  setWindowTitle(QString::fromUtf8("QSOデータの編集"));
  auto* layout = new QVBoxLayout(this);

  auto* timeRow = new QHBoxLayout();
  year_ = Field("ctl136", 4, false);
  month_ = Field("ctl137", 2, false);
  day_ = Field("ctl138", 2, false);
  hour_ = Field("ctl146", 2, false);
  minute_ = Field("ctl147", 2, false);
  second_ = Field("ctl150", 2, false);
  const char* units[] = {"年", "月", "日", "時", "分", "秒"};
  int u = 0;
  // The boxes and the unit captions run in step, so a change in the order of one list needs the
  // same change in the other.
  for (QLineEdit* e : {year_, month_, day_, hour_, minute_, second_}) {
    timeRow->addWidget(e);
    timeRow->addWidget(new QLabel(QString::fromUtf8(units[u++]), this));
  }
  zone_ = new QLabel(this);
  zone_->setObjectName("ctl1620");
  zone_->setStyleSheet("QLabel { color: rgb(250, 0, 0); }");
  timeRow->addWidget(zone_);
  layout->addLayout(timeRow);

  auto* grid = new QGridLayout();
  call_ = Field("ctl104", 20, true);
  rcvd_ = Field("ctl141", 30, true);
  sent_ = Field("ctl142", 30, true);
  grid->addWidget(new QLabel("Call Sign", this), 0, 0);
  grid->addWidget(call_, 0, 1);
  grid->addWidget(new QLabel("My RST", this), 1, 0);
  grid->addWidget(rcvd_, 1, 1);
  grid->addWidget(new QLabel("Ur RST", this), 2, 0);
  grid->addWidget(sent_, 2, 1);
  auto* freqButton = MakeButton(this, 105, "周波数");
  band_ = MakeReadOnly(this, "ctl148");
  auto* modeButton = MakeButton(this, 106, "モード");
  mode_ = MakeReadOnly(this, "ctl149");
  grid->addWidget(freqButton, 3, 0);
  grid->addWidget(band_, 3, 1);
  grid->addWidget(modeButton, 4, 0);
  grid->addWidget(mode_, 4, 1);
  layout->addLayout(grid);
  connect(freqButton, &QPushButton::clicked, this, &CDlgEdit::OnFreqButton);
  connect(modeButton, &QPushButton::clicked, this, &CDlgEdit::OnModeButton);

  auto* club = new QGroupBox("Club OP Name", this);
  auto* clubRow = new QHBoxLayout(club);
  operators_ = new QComboBox(club);
  operators_->setObjectName("ctl687");
  op_ = MakeReadOnly(club, "ctl688");
  clubRow->addWidget(operators_);
  clubRow->addWidget(op_);
  layout->addWidget(club);
  // activated fires for a choice by the user, not for setCurrentIndex. Load can therefore
  // preselect an entry without overwriting the operator text it has just put into op_.
  connect(operators_, QOverload<int>::of(&QComboBox::activated), this, &CDlgEdit::OnOperatorSelected);

  dupe_ = new QCheckBox(QString::fromUtf8("Dupe(重複QSO/マルチ不正)"), this);
  dupe_->setObjectName("ctl781");
  removeIllegal_ = new QCheckBox(QString::fromUtf8("不正文字を削除"), this);
  removeIllegal_->setObjectName("ctl782");
  autoConv_ = new QCheckBox(QString::fromUtf8("モード変更時に自動的にRS-RST変換する"), this);
  autoConv_->setObjectName("ctl925");
  for (QCheckBox* c : {dupe_, removeIllegal_, autoConv_}) layout->addWidget(c);

  auto* position = new QGroupBox(QString::fromUtf8("編集後位置"), this);
  auto* positionRow = new QHBoxLayout(position);
  const char* positions[] = {"先頭", "最終行", "編集行"};
  // The index is the value stored in positionAfterEdit, and the object names follow it: 0, 1 and 2
  // become ctl1247, ctl1248 and ctl1249.
  for (int i = 0; i < 3; ++i) {
    position_[i] = new QRadioButton(QString::fromUtf8(positions[i]), position);
    position_[i]->setObjectName(QString("ctl%1").arg(1247 + i));
    positionRow->addWidget(position_[i]);
  }
  layout->addWidget(position);

  auto* remarkRow = new QHBoxLayout();
  // The buttons start without captions because those come with the context in Load; the captured
  // index picks the matching remark text on a click.
  for (int i = 0; i < 6; ++i) {
    auto* b = MakeButton(this, 787 + i, "");
    remarkButtons_[i] = b;
    remarkRow->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, i] { OnRemarkButton(i); });
  }
  layout->addLayout(remarkRow);
  auto* remarksRow = new QHBoxLayout();
  remarks_ = Field("ctl107", 0, false);
  remarksRow->addWidget(new QLabel(QString::fromUtf8("備考"), this));
  remarksRow->addWidget(remarks_);
  layout->addLayout(remarksRow);

  auto* buttons = new QHBoxLayout();
  auto* ok = MakeButton(this, 1, "OK");
  auto* cancel = MakeButton(this, 2, "ｷｬﾝｾﾙ");
  auto* erase = MakeButton(this, 135, "データ消去");
  for (QPushButton* b : {ok, cancel, erase}) buttons->addWidget(b);
  connect(ok, &QPushButton::clicked, this, &CDlgEdit::accept);
  connect(cancel, &QPushButton::clicked, this, &CDlgEdit::reject);
  // Deleting goes through done() and not accept(), so no field is checked and a half-typed date
  // can't block it. The position radio is saved by hand because Run still passes it to the caller.
  connect(erase, &QPushButton::clicked, this, [this] {
    fields_.positionAfterEdit = PositionRadio();
    done(kQsoEditDelete);
  });
  layout->addLayout(buttons);
}

// Keeps the number along with the name, since Exchange takes the band from shownBand_ and can't
// get it back from the text.
void CDlgEdit::ShowBand(int band) {
  shownBand_ = band;
  band_->setText(FromCp932(BandName(band, context_.show18)));
}

// Only the text changes here; whoever calls this sets currentMode_ as well, or Exchange would
// store a mode other than the one shown.
void CDlgEdit::ShowMode(int mode) { mode_->setText(FromCp932(ModeText(static_cast<ModeCode>(mode)))); }

// With no radio checked the stored value is passed on unchanged. That happens when Load gets a
// position outside 0 to 2: a 7 checks nothing and comes back as 7 unless the user picks a radio.
int CDlgEdit::PositionRadio() const {
  for (int i = 0; i < 3; ++i)
    if (position_[i]->isChecked()) return i;
  return fields_.positionAfterEdit;
}

void CDlgEdit::Load(const QsoEditFields& f, const QsoEditContext& context) {
  // The copy is the base for everything that follows: Exchange starts from it, and a picker closed
  // without a choice returns to its band or mode.
  fields_ = f;
  context_ = context;
  zone_->setText(f.utc ? "UTC" : "JST");
  year_->setText(QString::number(f.time.year));
  month_->setText(QString::number(f.time.month));
  day_->setText(QString::number(f.time.day));
  hour_->setText(QString::number(f.time.hour));
  minute_->setText(QString::number(f.time.minute));
  second_->setText(QString::number(f.time.second));
  call_->setText(FromCp932(f.call));
  rcvd_->setText(FromCp932(f.rcvd));
  sent_->setText(FromCp932(f.sent));
  ShowBand(f.band);
  ShowMode(f.mode);
  op_->setText(FromCp932(f.op));
  remarks_->setText(FromCp932(f.remarks));
  dupe_->setChecked(f.dupe);
  removeIllegal_->setChecked(f.removeIllegal == 1);
  autoConv_->setChecked(f.autoReportConversion == 1);
  if (f.positionAfterEdit >= 0 && f.positionAfterEdit < 3) position_[f.positionAfterEdit]->setChecked(true);
  FillOperators(operators_, context.operators);
  operators_->setCurrentIndex(OperatorIndex(context.operators, f.op));
  for (int i = 0; i < 6; ++i) {
    auto* b = static_cast<QPushButton*>(remarkButtons_[i]);
    b->setText(FromCp932(context.remarks.captions[static_cast<std::size_t>(i)]));
    b->setToolTip(FromCp932(context.remarks.texts[static_cast<std::size_t>(i)]));
  }
  // The values at opening are kept apart from fields_ and currentMode_, which the remark and mode
  // buttons change while the dialog is open. accept() needs the originals to see whether the sent
  // number or the mode was altered.
  sentAtOpen_ = CutCp932(f.sent, 29);
  modeAtOpen_ = f.mode;
  currentMode_ = f.mode;
}

// The caller's fields are written only on the two paths below. After a cancel they stay as they
// were, even if a remark button had already updated fields_.
QsoEditEnd CDlgEdit::Run(QsoEditFields& fields, const QsoEditContext& context) {
  Load(fields, context);
  call_->setFocus();
  const int r = exec();
  if (r == QDialog::Accepted) {
    fields = fields_;
    return kQsoEditOk;
  }
  if (r == kQsoEditDelete) {
    fields.positionAfterEdit = fields_.positionAfterEdit;
    return kQsoEditDelete;
  }
  return kQsoEditCancel;
}

bool CDlgEdit::Exchange(QsoEditFields& f) {
  // Starting from the last exchange keeps the members that have no box here, such as the utc flag.
  // Both callers pass a local struct and copy it to fields_ only on success, so a failed check
  // leaves the stored state whole.
  f = fields_;
  // The order the fields are checked in; the first failure keeps the focus.
  const std::vector<FieldRule> rules = {
      {call_, false, 0, 0, 20, nullptr, &f.call},
      {day_, true, 1, 31, 0, &f.time.day, nullptr},
      {hour_, true, 0, 23, 0, &f.time.hour, nullptr},
      {minute_, true, 0, 59, 0, &f.time.minute, nullptr},
      {month_, true, 1, 12, 0, &f.time.month, nullptr},
      {rcvd_, false, 0, 0, 30, nullptr, &f.rcvd},
      {sent_, false, 0, 0, 30, nullptr, &f.sent},
      {year_, true, 1900, 9999, 0, &f.time.year, nullptr},
      {second_, true, 0, 59, 0, &f.time.second, nullptr},
  };
  // Everything after this line needs no check, so it is read only once the rules have passed. Band
  // and mode come from the members and not from their boxes.
  if (!ValidateFields(rules, box_)) return false;
  f.band = shownBand_;
  f.mode = currentMode_;
  f.op = ToCp932(op_->text());
  f.remarks = ToCp932(remarks_->text());
  f.dupe = dupe_->isChecked();
  f.removeIllegal = removeIllegal_->isChecked() ? 1 : 0;
  f.autoReportConversion = autoConv_->isChecked() ? 1 : 0;
  f.positionAfterEdit = PositionRadio();
  return true;
}

void CDlgEdit::OnRemarkButton(int index) {
  QsoEditFields f;
  // The whole dialog is exchanged first, so that remarks typed by hand are in fields_ before the
  // button's text is added. A field that fails its check stops the button, and nothing is
  // appended.
  if (!Exchange(f)) return;
  fields_ = f;
  // The space goes after the text, ready for the next one: two clicks on a button holding "TNX"
  // turn an empty remark into "TNX TNX ".
  fields_.remarks += context_.remarks.texts[static_cast<std::size_t>(index)] + " ";
  remarks_->setText(FromCp932(fields_.remarks));
  remarks_->setFocus();
  // Puts the caret behind the new text without selecting it, so typing goes on from there and
  // doesn't replace the remark.
  remarks_->end(false);
}

void CDlgEdit::OnOperatorSelected(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= context_.operators.size()) return;
  const std::string& name = context_.operators[static_cast<std::size_t>(index)];
  // The first entry stands for no operator and empties the box, which Exchange then stores as an
  // empty name. Other names are cut to 19.
  op_->setText(index == 0 || name == J("個人局") ? QString() : FromCp932(CutCp932(name, 19)));
}

void CDlgEdit::OnFreqButton() {
  // A band the box does not name starts the picker at band 9.
  int band = shownBand_ >= 0 && shownBand_ < kBandCount ? shownBand_ : 9;
  const int result = pickers_ ? pickers_->RunBandPicker(band) : 2;
  const int picked = PickerBandOfResult(result);
  // Without a choice the band of the last exchange returns, not the one just shown. Opened with
  // band 3 and changed to 5, a cancelled second picker shows 3 again; had a remark button been
  // used in between, it would show 5.
  ShowBand(picked >= 0 ? picked : fields_.band);
}

void CDlgEdit::OnModeButton() {
  // Kept because currentMode_ is overwritten below and the report conversion needs both the mode
  // left and the mode entered.
  const int oldMode = currentMode_;
  int mode = oldMode;
  const int result = pickers_ ? pickers_->RunModePicker(mode) : kModePickerCancel;
  const int picked = PickerModeOfResult(result);
  // Without a choice the box shows the mode of the last data exchange again.
  const int newMode = picked >= 0 ? picked : fields_.mode;
  currentMode_ = newMode;
  ShowMode(newMode);
  // This step runs after a cancelled picker too. If mode 1 was changed to 4 and the next picker is
  // cancelled, the mode goes back to 1 and the reports are converted from 4 to 1 along with it.
  if (!autoConv_->isChecked()) return;
  for (QLineEdit* box : {rcvd_, sent_}) {
    // Cutting to 28 before the conversion and to 29 after it leaves room for one more character,
    // as when the RS report 59 becomes the RST report 599.
    std::string text = CutCp932(ToCp932(box->text()), 28);
    ConvertReportForMode(static_cast<ModeCode>(oldMode), static_cast<ModeCode>(newMode), text);
    box->setText(FromCp932(CutCp932(text, 29)));
  }
}

// Reached from the OK button and, through the virtual call in the base class, from F1. The
// question about the sent number works on the raw box text and comes before the field checks; any
// answer but Yes leaves the dialog open with nothing stored.
void CDlgEdit::accept() {
  SentNumberCheck check;
  check.serialMode = context_.serialMode;
  check.sentNow = ToCp932(sent_->text());
  check.modeNow = static_cast<ModeCode>(currentMode_);
  check.sentAtOpen = sentAtOpen_;
  check.modeAtOpen = static_cast<ModeCode>(modeAtOpen_);
  check.entrySent = context_.entrySent;
  check.entryMode = context_.entryMode;
  if (const std::optional<std::string> question = SentNumberQuestion(check)) {
    if (box_.Show(*question, "", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  QsoEditFields f;
  if (!Exchange(f)) return;
  // Must come before QDialog::accept(), which ends exec(): Run then hands fields_ to the caller.
  fields_ = f;
  QDialog::accept();
}

// Keys come here when the focused child doesn't use them. Enter is handled before QDialog sees it,
// so it can't press a default button, and F1 calls the virtual accept(), which runs the checks of
// the dialog in use. Esc goes on to QDialog and ends as a cancel.
void QsoEditDialogBase::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      focusNextChild();
      event->accept();
      return;
    case Qt::Key_F1:
      accept();
      event->accept();
      return;
    default: QDialog::keyPressEvent(event);
  }
}

// ---------------------------------------------------------------- CDlgEditPru

CDlgEditPru::CDlgEditPru(IEntryPickers* pickers, QWidget* parent) : QsoEditDialogBase(parent), pickers_(pickers) {
  setObjectName("CDlgEditPru");
  setWindowTitle(QString::fromUtf8("複数行のQSOデータ編集"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8(
      "指定したデータのみが変更されます。\n変更しないデータは空白のままにしてください。\n\n"
      "複数行の連続選択はShiftを押しながらマウスclick。\n飛び飛びの選択はCtrlを押しながらマウスclick。"),
      this));

  auto* grid = new QGridLayout();
  auto* freqButton = MakeButton(this, 716, "周波数");
  band_ = MakeReadOnly(this, "ctl718");
  auto* modeButton = MakeButton(this, 717, "モード");
  mode_ = MakeReadOnly(this, "ctl719");
  sent_ = MakeField(this, "ctl720", 30, true);
  grid->addWidget(freqButton, 0, 0);
  grid->addWidget(band_, 0, 1);
  grid->addWidget(modeButton, 1, 0);
  grid->addWidget(mode_, 1, 1);
  grid->addWidget(new QLabel("Ur Num", this), 2, 0);
  grid->addWidget(sent_, 2, 1);
  layout->addLayout(grid);
  connect(freqButton, &QPushButton::clicked, this, &CDlgEditPru::OnFreqButton);
  connect(modeButton, &QPushButton::clicked, this, &CDlgEditPru::OnModeButton);

  auto* club = new QGroupBox("Club OP Name", this);
  auto* clubRow = new QHBoxLayout(club);
  operators_ = new QComboBox(club);
  operators_->setObjectName("ctl721");
  op_ = MakeReadOnly(club, "ctl722");
  clubRow->addWidget(operators_);
  clubRow->addWidget(op_);
  layout->addWidget(club);
  // The chosen entry goes into the box as it stands, the first one included. CDlgEdit empties the
  // box for that entry, but here an empty box means that the operator is not changed.
  connect(operators_, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
    if (index >= 0) op_->setText(operators_->itemText(index));
  });

  auto* dupe = new QGroupBox(QString::fromUtf8("Dupe(重複/不正マルチ)"), this);
  auto* dupeRow = new QHBoxLayout(dupe);
  const char* choices[] = {"変更しない", "選択行をDupeにする", "選択行をDupeにしない"};
  // The index is the value of dupeChoice: 0 changes nothing, 1 marks the selected rows as Dupe and
  // 2 takes the mark off.
  for (int i = 0; i < 3; ++i) {
    dupeChoice_[i] = new QRadioButton(QString::fromUtf8(choices[i]), dupe);
    dupeChoice_[i]->setObjectName(QString("ctl%1").arg(1178 + i));
    dupeRow->addWidget(dupeChoice_[i]);
  }
  layout->addWidget(dupe);

  autoConv_ = new QCheckBox(QString::fromUtf8("モード変更時に自動的にRS-RST変換する"), this);
  autoConv_->setObjectName("ctl925");
  layout->addWidget(autoConv_);
  addTx_ = new QCheckBox(QString::fromUtf8("備考欄に2波種目の送信機追加"), this);
  addTx_->setObjectName("ctl1188");
  layout->addWidget(addTx_);
  auto* txRow = new QHBoxLayout();
  // These radios sit directly on the dialog, without a group box of their own, so the button group
  // is what ties the pair together.
  auto* txGroup = new QButtonGroup(this);
  const char* txs[] = {"TX:0(送信波1)", "TX:1(送信波2)"};
  for (int i = 0; i < 2; ++i) {
    tx_[i] = new QRadioButton(QString::fromUtf8(txs[i]), this);
    tx_[i]->setObjectName(QString("ctl%1").arg(1757 + i));
    txGroup->addButton(tx_[i]);
    txRow->addWidget(tx_[i]);
  }
  layout->addLayout(txRow);
  // toggled fires only when the state really changes, so ShowMembers also sets the enabling
  // itself; a box that starts unchecked and stays so would otherwise leave the radios usable.
  connect(addTx_, &QCheckBox::toggled, this, [this](bool on) {
    for (QRadioButton* r : tx_) r->setEnabled(on);
  });

  auto* buttons = new QHBoxLayout();
  auto* ok = MakeButton(this, 1, "OK");
  auto* cancel = MakeButton(this, 2, "ｷｬﾝｾﾙ");
  auto* clear = MakeButton(this, 724, "ｸﾘｱ");
  auto* erase = MakeButton(this, 723, "データ消去");
  for (QPushButton* b : {ok, cancel, clear, erase}) buttons->addWidget(b);
  connect(ok, &QPushButton::clicked, this, &CDlgEditPru::accept);
  connect(cancel, &QPushButton::clicked, this, &CDlgEditPru::reject);
  connect(clear, &QPushButton::clicked, this, &CDlgEditPru::OnClear);
  connect(erase, &QPushButton::clicked, this, [this] { done(kQsoEditDelete); });
  layout->addLayout(buttons);
}

// Writes fields_ into the widgets and brings shownBand_ and shownMode_ back in line with it. A
// negative band or mode shows as a blank box, the sign for no change.
void CDlgEditPru::ShowMembers() {
  shownBand_ = fields_.band;
  shownMode_ = fields_.mode;
  band_->setText(fields_.band < 0 ? QString() : FromCp932(BandName(fields_.band, context_.show18)));
  mode_->setText(fields_.mode < 0 ? QString() : FromCp932(ModeText(static_cast<ModeCode>(fields_.mode))));
  op_->setText(FromCp932(fields_.op));
  sent_->setText(FromCp932(fields_.sent));
  // A value outside 0 to 2 falls back to 0, no change, which also keeps the array index below in
  // range.
  const int choice = fields_.dupeChoice >= 0 && fields_.dupeChoice < 3 ? fields_.dupeChoice : 0;
  dupeChoice_[choice]->setChecked(true);
  autoConv_->setChecked(fields_.autoReportConversion == 1);
  addTx_->setChecked(fields_.addTxMark == 1);
  tx_[fields_.tx == 1 ? 1 : 0]->setChecked(true);
  for (QRadioButton* r : tx_) r->setEnabled(addTx_->isChecked());
}

void CDlgEditPru::Load(const SeveralEditFields& f, const QsoEditContext& context) {
  fields_ = f;
  fields_.addTxMark = 0;  // the transmitter mark starts off, its radios disabled
  context_ = context;
  FillOperators(operators_, context.operators);
  operators_->setCurrentIndex(OperatorIndex(context.operators, f.op));
  ShowMembers();
}

QsoEditEnd CDlgEditPru::Run(SeveralEditFields& fields, const QsoEditContext& context) {
  Load(fields, context);
  const int r = exec();
  if (r == QDialog::Accepted) {
    // Only OK copies anything back. Unlike CDlgEdit, deleting leaves the caller's fields
    // untouched.
    fields = fields_;
    return kQsoEditOk;
  }
  return r == kQsoEditDelete ? kQsoEditDelete : kQsoEditCancel;
}

// Empties band, mode, operator and sent number in fields_ itself, so a picker cancelled afterwards
// also ends at blank. ShowMembers then rewrites all the boxes, so the check boxes and radios
// return to the values loaded, and clicks made on them since are dropped.
void CDlgEditPru::OnClear() {
  fields_.band = -1;
  fields_.mode = -1;
  fields_.op.clear();
  fields_.sent.clear();
  ShowMembers();
}

void CDlgEditPru::OnFreqButton() {
  int band = shownBand_;
  const int result = pickers_ ? pickers_->RunBandPicker(band) : 2;
  const int picked = PickerBandOfResult(result);
  // Without a choice the band of fields_ returns: the one loaded, or -1 after OnClear. Starting
  // blank, picking 7 and then cancelling a second picker gives a blank box again.
  shownBand_ = picked >= 0 ? picked : fields_.band;
  band_->setText(shownBand_ < 0 ? QString() : FromCp932(BandName(shownBand_, context_.show18)));
}

void CDlgEditPru::OnModeButton() {
  int mode = shownMode_;
  const int result = pickers_ ? pickers_->RunModePicker(mode) : kModePickerCancel;
  const int picked = PickerModeOfResult(result);
  // Same fallback as for the band. No report is converted here; the dialog only passes the
  // autoReportConversion flag on.
  shownMode_ = picked >= 0 ? picked : fields_.mode;
  mode_->setText(shownMode_ < 0 ? QString() : FromCp932(ModeText(static_cast<ModeCode>(shownMode_))));
}

// No range check or question stands in the way here, since blank boxes are valid and mean no
// change. The values must be in fields_ before QDialog::accept() ends exec().
void CDlgEditPru::accept() {
  const std::string sent = ToCp932(sent_->text());
  fields_.band = shownBand_;
  fields_.mode = shownMode_;
  fields_.op = ToCp932(op_->text());
  fields_.sent = CutCp932(sent, 30);
  for (int i = 0; i < 3; ++i)
    if (dupeChoice_[i]->isChecked()) fields_.dupeChoice = i;
  fields_.autoReportConversion = autoConv_->isChecked() ? 1 : 0;
  fields_.addTxMark = addTx_->isChecked() ? 1 : 0;
  fields_.tx = tx_[1]->isChecked() ? 1 : 0;
  QDialog::accept();
}


// ---------------------------------------------------------------- the view's dialogs

QsoEditEnd QtQsoEditDialog::RunQsoEdit(QsoEditFields& fields, const QsoEditContext& context) {
  // A new dialog is built for each call, so nothing typed before is carried over except through
  // the caller's fields.
  CDlgEdit dlg(box_, pickers_, parent_);
  return dlg.Run(fields, context);
}

QsoEditEnd QtQsoEditDialog::RunEditSeveral(SeveralEditFields& fields, const QsoEditContext& context) {
  CDlgEditPru dlg(pickers_, parent_);
  return dlg.Run(fields, context);
}

int QtQsoEditDialog::RunDupeChoice(const std::string& message) {
  CDlgDupeSel dlg(parent_);
  // Must be set before exec(), because the dialog reads Message when it is shown. The number
  // returned is one of the three codes of CDlgDupeSel.
  dlg.Message = message;
  return dlg.exec();
}

}  // namespace qbx
