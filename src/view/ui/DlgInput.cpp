/*
 * Carries one QSO between an OfflineInputFields record and a modal Qt dialog. Load copies the
 * record into the boxes and keeps it in fields_; accept sends the boxes through Exchange, and only
 * a record that passes the check replaces fields_, which Run then hands back. The band and mode
 * buttons return to fields_ when their picker is cancelled. Key presses in the child widgets reach
 * eventFilter first, which gives Enter, Tab, the arrows and F1 their own meaning. The record's
 * text is CP932 and the boxes hold Unicode, so lengths are counted in bytes after conversion.
 */
#include "view/ui/DlgInput.h"

#include <algorithm>
#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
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
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/QtChoosers.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/IEntryPickers.h"
#include "view/PickerLayout.h"
#include "windows/ui/FieldValidationQt.h"

namespace qbx {
namespace {

// A box that puts the caret at the end, with nothing selected, whenever it is entered, so
// that a number is typed after the report already in it.
class EndCaretEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    // The base handler has to run first: on a Tab entry it selects the whole text, and the next
    // digit would then replace the report. The two calls below undo that selection.
    QLineEdit::focusInEvent(event);
    deselect();
    end(false);
  }
};

// Only typed text is raised: textEdited does not fire for setText, so the setText below cannot
// call this handler again, and a text set by Load keeps its case.
void Capitals(QLineEdit* e) {
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
    const QString up = t.toUpper();
    if (up != t) {
      // setText moves the caret to the end, so its place is kept for a correction made in the
      // middle of the text.
      const int caret = e->cursorPosition();
      e->setText(up);
      e->setCursorPosition(caret);
    }
  });
}

// The parent owns the box. The object name is built from the id, so 136 gives ctl136.
QLineEdit* MakeEdit(QWidget* parent, int id, bool endCaret = false) {
  QLineEdit* e = endCaret ? new EndCaretEdit(parent) : new QLineEdit(parent);
  e->setObjectName(QString("ctl%1").arg(id));
  return e;
}

QLineEdit* MakeReadOnly(QWidget* parent, int id) {
  QLineEdit* e = MakeEdit(parent, id);
  e->setReadOnly(true);
  e->setCursor(Qt::ArrowCursor);
  return e;
}

QPushButton* MakeButton(QWidget* parent, int id, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString("ctl%1").arg(id));
  // Qt makes the buttons of a dialog auto-default, which lets Enter press one. Enter is kept for
  // moving between the boxes.
  b->setAutoDefault(false);
  return b;
}

// The combo entry whose text begins with the operator, searched from the second entry on and
// the first entry last; -1 when none does. No operator at all is the first entry.
int InputOperatorIndex(const std::vector<std::string>& names, const std::string& op) {
  if (names.empty()) return -1;
  if (op.empty()) return 0;
  // Only the beginning is compared, so the order decides: with the names X, ABC, AB the operator
  // AB gives 1, the ABC entry, and not 2.
  for (std::size_t i = 1; i < names.size(); ++i)
    if (names[i].compare(0, op.size(), op) == 0) return static_cast<int>(i);
  return names[0].compare(0, op.size(), op) == 0 ? 0 : -1;
}

// A whole number in a box, or false.
bool ReadNumber(const QLineEdit* box, int low, int high, int& out) {
  bool ok = false;
  const int v = box->text().trimmed().toInt(&ok);
  // An empty box fails too, as toInt refuses it. On failure out keeps its old value.
  if (!ok || v < low || v > high) return false;
  out = v;
  return true;
}

}  // namespace

// Builds the widgets without data; Load fills them. Their parents own them, so no destructor is
// needed.
CDlgInput::CDlgInput(IniStore& ini, IMessageBox& box, IEntryPickers* pickers, QWidget* parent)
    : QDialog(parent), ini_(ini), box_(box), pickers_(pickers) {
  setObjectName("CDlgInput");
  setWindowTitle(QString::fromUtf8("データ連続入力(OFFLINE入力)"));
  auto* layout = new QVBoxLayout(this);

  auto* timeRow = new QHBoxLayout();
  year_ = MakeEdit(this, 136);
  month_ = MakeEdit(this, 137);
  day_ = MakeEdit(this, 138);
  hour_ = MakeEdit(this, 146);
  minute_ = MakeEdit(this, 147);
  second_ = MakeEdit(this, 150);
  // The units run parallel to the box list of the loop below; a change to one order needs the same
  // change to the other.
  const char* units[] = {"年", "月", "日", "時", "分", "秒"};
  int u = 0;
  for (QLineEdit* e : {year_, month_, day_, hour_, minute_, second_}) {
    timeRow->addWidget(e);
    timeRow->addWidget(new QLabel(QString::fromUtf8(units[u++]), this));
  }
  // Both radios have the same parent, so Qt lets only one be checked, and utc_ alone is enough to
  // read the zone.
  jst_ = new QRadioButton("JST", this);
  jst_->setObjectName("ctl1617");
  utc_ = new QRadioButton("UTC", this);
  utc_->setObjectName("ctl1618");
  timeRow->addWidget(jst_);
  timeRow->addWidget(utc_);
  layout->addLayout(timeRow);

  auto* grid = new QGridLayout();
  call_ = MakeEdit(this, 104, true);
  rcvd_ = MakeEdit(this, 141, true);
  sent_ = MakeEdit(this, 142, true);
  for (QLineEdit* e : {call_, rcvd_, sent_}) Capitals(e);
  remarks_ = MakeEdit(this, 143);
  grid->addWidget(new QLabel("Call Sign", this), 0, 0);
  grid->addWidget(call_, 0, 1);
  grid->addWidget(new QLabel("My Num", this), 1, 0);
  grid->addWidget(rcvd_, 1, 1);
  grid->addWidget(new QLabel("Ur Num", this), 2, 0);
  grid->addWidget(sent_, 2, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("備考"), this), 3, 0);
  grid->addWidget(remarks_, 3, 1);
  auto* freqButton = MakeButton(this, 105, QString::fromUtf8("周波数"));
  // The band and mode boxes are read-only: their text comes from Load or from the pickers, which
  // is why Exchange has no rule for them.
  band_ = MakeReadOnly(this, 148);
  auto* modeButton = MakeButton(this, 106, QString::fromUtf8("モード"));
  mode_ = MakeReadOnly(this, 149);
  grid->addWidget(freqButton, 4, 0);
  grid->addWidget(band_, 4, 1);
  grid->addWidget(modeButton, 5, 0);
  grid->addWidget(mode_, 5, 1);
  layout->addLayout(grid);
  connect(freqButton, &QPushButton::clicked, this, &CDlgInput::OnFreqButton);
  connect(modeButton, &QPushButton::clicked, this, &CDlgInput::OnModeButton);
  // textChanged also fires for setText, so a call set by Load or taken from the partial-check
  // window goes through OnCallChanged just like a typed one.
  connect(call_, &QLineEdit::textChanged, this, &CDlgInput::OnCallChanged);

  auto* remarkRow = new QHBoxLayout();
  for (int i = 0; i < 6; ++i) {
    // The ids run from 1759 to 1764. The captions stay empty until Load brings them with the
    // context.
    remarkButtons_[i] = MakeButton(this, 1759 + i, QString());
    // The focus stays in the box being typed in.
    remarkButtons_[i]->setFocusPolicy(Qt::NoFocus);
    remarkRow->addWidget(remarkButtons_[i]);
    connect(remarkButtons_[i], &QPushButton::clicked, this, [this, i] { OnRemarkButton(i); });
  }
  layout->addLayout(remarkRow);

  auto* club = new QGroupBox("Club OP Name", this);
  auto* clubRow = new QHBoxLayout(club);
  operators_ = new QComboBox(club);
  operators_->setObjectName("ctl685");
  clubRow->addWidget(operators_);
  layout->addWidget(club);
  clearRemarks_ = new QCheckBox(QString::fromUtf8("登録毎に備考を消す"), this);
  clearRemarks_->setObjectName("ctl925");
  layout->addWidget(clearRemarks_);

  auto* buttons = new QHBoxLayout();
  auto* confirm = MakeButton(this, 1, QString::fromUtf8("データ登録\n(F1)"));
  auto* endSeries = MakeButton(this, 500, QString::fromUtf8("連続入力終了"));
  auto* font = MakeButton(this, 1887, "Font");
  for (QPushButton* b : {confirm, endSeries, font}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(confirm, &QPushButton::clicked, this, &CDlgInput::accept);
  // Ending the series skips Exchange, so half-typed boxes cannot hold the dialog open.
  connect(endSeries, &QPushButton::clicked, this, [this] { done(kOfflineEndSeries); });
  connect(font, &QPushButton::clicked, this, &CDlgInput::OnFontButton);

  // The boxes typed in for every QSO come first.
  setTabOrder(minute_, call_);
  setTabOrder(call_, rcvd_);
  setTabOrder(rcvd_, sent_);
  setTabOrder(sent_, remarks_);
  setTabOrder(remarks_, year_);
  setTabOrder(year_, month_);
  setTabOrder(month_, day_);
  setTabOrder(day_, hour_);
  // The chain puts the second after the hour, but eventFilter catches Tab and Enter on the hour
  // box and goes to the minute instead.
  setTabOrder(hour_, second_);
  // This has to come last, because findChildren returns just the widgets that exist by now. The
  // search is recursive, so it also finds the combo inside the club group.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void CDlgInput::Load(const OfflineInputFields& f, const OfflineEntryContext& context) {
  fields_ = f;
  // The context must be stored before the call box is filled: that setText runs OnCallChanged,
  // which reads jMode and partialRefill from it.
  context_ = context;
  year_->setText(QString::number(f.time.year));
  month_->setText(QString::number(f.time.month));
  day_->setText(QString::number(f.time.day));
  hour_->setText(QString::number(f.time.hour));
  minute_->setText(QString::number(f.time.minute));
  second_->setText(QString::number(f.time.second));
  (f.timeZone == 1 ? utc_ : jst_)->setChecked(true);
  call_->setText(FromCp932(f.call));
  rcvd_->setText(FromCp932(f.rcvd));
  sent_->setText(FromCp932(f.sent));
  remarks_->setText(FromCp932(f.remarks));
  band_->setText(FromCp932(f.freqText));
  mode_->setText(FromCp932(f.modeText));
  clearRemarks_->setChecked(f.clearRemarks);
  operators_->clear();
  for (const std::string& n : context.operators) operators_->addItem(FromCp932(n));
  // An index of -1 leaves the combo without a selection; its current text is then empty, and
  // Exchange stores an empty operator.
  operators_->setCurrentIndex(InputOperatorIndex(context.operators, f.op));
  for (int i = 0; i < 6; ++i) {
    remarkButtons_[i]->setText(FromCp932(context.remarks.captions[static_cast<std::size_t>(i)]));
    remarkButtons_[i]->setToolTip(FromCp932(context.remarks.texts[static_cast<std::size_t>(i)]));
  }
  // move places the corner of the window frame, the same corner that SavePlace stores, so the
  // dialog does not creep by the height of its title bar from one QSO to the next.
  move(ReadIntSetting(ini_, "Settings", "offlineinputleft"), ReadIntSetting(ini_, "Settings", "offlineinputtop"));
  ApplyFont();
}

OfflineEntryEnd CDlgInput::Run(OfflineInputFields& fields, const OfflineEntryContext& context) {
  Load(fields, context);
  // The focus is set before exec, since exec returns only when the dialog has ended.
  FocusSelected(minute_);
  const int r = exec();
  if (r == kOfflineConfirm) {
    fields = fields_;
    return kOfflineConfirm;
  }
  // Without a confirmation only the typed time (when it reads as one) and the zone come back.
  ReadTime(fields);
  // Any result other than the two named ones counts as a cancel.
  return r == kOfflineEndSeries ? kOfflineEndSeries : kOfflineCancel;
}

void CDlgInput::ReadTime(OfflineInputFields& out) const {
  // The six numbers go into a copy, so the time is taken whole or not at all: with 75 in the
  // minute box even a changed year is dropped. The zone is taken in either case.
  TimeFields t = out.time;
  if (ReadNumber(year_, 1900, 9999, t.year) && ReadNumber(month_, 1, 12, t.month) &&
      ReadNumber(day_, 1, 31, t.day) && ReadNumber(hour_, 0, 23, t.hour) && ReadNumber(minute_, 0, 59, t.minute) &&
      ReadNumber(second_, 0, 59, t.second))
    out.time = t;
  out.timeZone = utc_->isChecked() ? 1 : 0;
}

bool CDlgInput::Exchange(OfflineInputFields& f) {
  // Starting from fields_ keeps members that have no box. It also overwrites f when the check
  // fails, so the caller has to pass a record it can throw away.
  f = fields_;
  // A number rule gives a range and an int to fill; a text rule gives a byte limit, 20 for the
  // call and 30 for both numbers, and a string to fill.
  const std::vector<FieldRule> rules = {
      {call_, false, 0, 0, 20, nullptr, &f.call},
      {day_, true, 1, 31, 0, &f.time.day, nullptr},
      {hour_, true, 0, 23, 0, &f.time.hour, nullptr},
      {minute_, true, 0, 59, 0, &f.time.minute, nullptr},
      {month_, true, 1, 12, 0, &f.time.month, nullptr},
      {rcvd_, false, 0, 0, 30, nullptr, &f.rcvd},
      {second_, true, 0, 59, 0, &f.time.second, nullptr},
      {sent_, false, 0, 0, 30, nullptr, &f.sent},
      {year_, true, 1900, 9999, 0, &f.time.year, nullptr},
  };
  if (!ValidateFields(rules, box_)) return false;
  f.timeZone = utc_->isChecked() ? 1 : 0;
  f.remarks = ToCp932(remarks_->text());
  f.freqText = ToCp932(band_->text());
  f.modeText = ToCp932(mode_->text());
  f.op = ToCp932(operators_->currentText());
  f.clearRemarks = clearRemarks_->isChecked();
  return true;
}

// The confirm button and F1 both end here. A failed check leaves fields_ as it was and the dialog
// open; QDialog::accept is not called, because Run expects kOfflineConfirm as the result.
void CDlgInput::accept() {
  OfflineInputFields f;
  if (!Exchange(f)) return;
  fields_ = f;
  done(kOfflineConfirm);
}

void CDlgInput::done(int result) {
  // QDialog's reject comes through done as well, so a cancelled dialog also stores its place.
  SavePlace();
  QDialog::done(result);
}

void CDlgInput::SavePlace() {
  // A minimized window has no useful place, so the stored one is kept.
  if (isMinimized()) return;
  const QRect r = frameGeometry();
  WriteIntSetting(ini_, "Settings", "offlineinputleft", r.left());
  WriteIntSetting(ini_, "Settings", "offlineinputtop", r.top());
  // QRect::right() is one less than left plus width. With left 100 and width 400 this stores 500,
  // not 499.
  WriteIntSetting(ini_, "Settings", "offlineinputright", r.left() + r.width());
  WriteIntSetting(ini_, "Settings", "offlineinputbottom", r.top() + r.height());
}

void CDlgInput::FocusSelected(QLineEdit* box) {
  // With this focus reason QLineEdit selects nothing by itself; selectAll then lets the next digit
  // replace the old value.
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

void CDlgInput::OnCallChanged(const QString& text) {
  // In jMode 1 the text J7 becomes 7. The inner call refills the partial list with 7, and the
  // return below keeps this outer call from refilling it again with J7.
  if (context_.jMode == 1 && (text == "J7" || text == "J8")) {
    call_->setText(text.right(1));  // comes back here with the one digit
    return;
  }
  if (context_.jMode == 1 && text.size() == 2) call_->end(false);
  if (context_.partialRefill) context_.partialRefill(CutCp932(ToCp932(text), 18));
}

void CDlgInput::OnRemarkButton(int index) {
  // The old text is cut to 48 bytes and the sum to 49, so at least one byte is left for the
  // addition. With 10 bytes in the box a text of 5 gives 16, ending in the space that parts it
  // from the next one.
  std::string text = CutCp932(ToCp932(remarks_->text()), 48);
  text += context_.remarks.texts[static_cast<std::size_t>(index)] + " ";
  remarks_->setText(FromCp932(CutCp932(text, 49)));
}

void CDlgInput::OnFreqButton() {
  int band = BandTextToCode(CutCp932(ToCp932(band_->text()), 29));
  // Without pickers the result 2 takes the cancel path. That path shows the text of fields_, not a
  // band picked earlier in the same entry.
  const int result = pickers_ ? pickers_->RunBandPicker(band) : 2;
  const int picked = PickerBandOfResult(result);
  if (picked >= 0 && picked < kBandCount)
    band_->setText(FromCp932(BandText(static_cast<BandCode>(picked), context_.show18)));
  else
    band_->setText(FromCp932(fields_.freqText));
}

void CDlgInput::OnModeButton() {
  // The old mode text is read before the box changes, since the report conversion below needs both
  // the old and the new mode.
  const std::string oldText = ToCp932(mode_->text());
  int mode = ParseModeText(CutCp932(oldText, 29));
  const int result = pickers_ ? pickers_->RunModePicker(mode) : kModePickerCancel;
  const int picked = PickerModeOfResult(result);
  ModeCode newMode;
  if (picked >= 0) {
    newMode = static_cast<ModeCode>(picked);
    mode_->setText(FromCp932(ModeText(newMode)));
  } else {
    mode_->setText(FromCp932(fields_.modeText));
    // A cancel may also change the mode shown. If CW was loaded and SSB picked, a later cancel
    // brings CW back, and the reports are converted from SSB to CW with it.
    newMode = ParseModeText(fields_.modeText);
  }
  for (QLineEdit* box : {rcvd_, sent_}) {
    std::string text = CutCp932(ToCp932(box->text()), 28);
    ConvertOfflineReport(oldText, newMode, text);
    box->setText(FromCp932(text));
  }
  FocusSelected(minute_);
}

void CDlgInput::ApplyFont() {
  QFont font = call_->font();
  font.setFamily(InstalledFontFamily(ReadTextSetting(ini_, "Font", "FontOffine")));
  // Font heights may be stored as negative numbers, as Windows does: -20 means 20 pixels here.
  // Zero or a missing value leaves the size alone.
  const int height = std::abs(ReadIntSetting(ini_, "Font", "SizeOffine"));
  if (height > 0) font.setPixelSize(height);
  font.setItalic(ReadIntSetting(ini_, "Font", "ItalicOffine") != 0);
  const int weight = std::abs(ReadIntSetting(ini_, "Font", "WeightOffine"));
  // QFont takes weights up to 1000, so a larger stored value is capped.
  if (weight > 0) font.setWeight(static_cast<QFont::Weight>(std::min(weight, 1000)));
  for (QLineEdit* e : {call_, sent_, rcvd_, year_, month_, day_, hour_, minute_, second_, remarks_, mode_, band_})
    e->setFont(font);
}

void CDlgInput::OnFontButton() {
  QFont start = call_->font();
  start.setFamily(InstalledFontFamily(ReadTextSetting(ini_, "Font", "FontOffine")));
  // The 20 pixels apply only when no size has been stored; a stored 0 keeps the size of the call
  // box.
  const int height = ini_.HasKey("Font", "SizeOffine") ? std::abs(ReadIntSetting(ini_, "Font", "SizeOffine")) : 20;
  if (height > 0) start.setPixelSize(height);
  start.setItalic(ReadIntSetting(ini_, "Font", "ItalicOffine") != 0);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, start, this);
  if (ok) {
    // The stored face name and the pixel height (a point size taken at 96 dots per inch).
    const ChooserFont stored = ChooserFontOfQFont(chosen);
    WriteTextSetting(ini_, "Font", "FontOffine", stored.face);
    // The size is at least 1, because ApplyFont reads 0 as no size at all.
    WriteIntSetting(ini_, "Font", "SizeOffine", std::max(1, stored.height));
    WriteIntSetting(ini_, "Font", "ItalicOffine", chosen.italic() ? 1 : 0);
    WriteIntSetting(ini_, "Font", "WeightOffine", std::abs(static_cast<int>(chosen.weight())));
  }
  // After a cancel this just sets the stored font again.
  ApplyFont();
}

// Returning true swallows the key; false lets the widget and Qt's own focus handling have it.
bool CDlgInput::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  QWidget* focus = qobject_cast<QWidget*>(watched);
  const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
  switch (key->key()) {
    case Qt::Key_Tab:
      if (focus == hour_) return FocusSelected(minute_), true;
      if (focus == month_) return FocusSelected(day_), true;
      if (focus == minute_ && shift) return FocusSelected(hour_), true;
      return false;
    case Qt::Key_Backtab:
      // The minute box is first in the tab chain, so going back from it would otherwise wrap round
      // to the far end.
      if (focus == minute_) return FocusSelected(hour_), true;
      return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (focus == hour_) return FocusSelected(minute_), true;
      if (focus == month_) return FocusSelected(day_), true;
      // Enter takes the selected call from whichever box it is pressed in, hour and month aside.
      // The cut to 20 bytes matches the limit in Exchange.
      if (context_.selectedPartialCall) {
        if (const std::optional<std::string> picked = context_.selectedPartialCall())
          call_->setText(FromCp932(CutCp932(*picked, 20)));
      }
      focusNextChild();
      // The call and both numbers are left out: selecting their text would undo EndCaretEdit, and
      // the next key would wipe the report.
      if (auto* e = qobject_cast<QLineEdit*>(focusWidget()); e && e != call_ && e != rcvd_ && e != sent_) e->selectAll();
      return true;
    // Up and Down are swallowed even without a callback, so they do not step the closed operator
    // combo.
    case Qt::Key_Up:
      if (context_.selectPrevPartialRow) context_.selectPrevPartialRow();
      return true;
    case Qt::Key_Down:
      if (context_.selectNextPartialRow) context_.selectNextPartialRow();
      return true;
    case Qt::Key_F1:
      accept();
      return true;
    default:
      return false;
  }
}

OfflineEntryEnd QtOfflineEntryDialog::RunOfflineEntry(OfflineInputFields& fields, const OfflineEntryContext& context) {
  // Each entry gets a new dialog, so values pass from one QSO to the next only through fields, the
  // context and the settings.
  CDlgInput dialog(ini_, box_, pickers_, parent_);
  return dialog.Run(fields, context);
}

}  // namespace qbx
