/*
 * Keeps the call, band, mode and result boxes in step with a SubDupeCheck, which holds the real
 * state. One event filter on the five boxes sees each key before the box does and turns focus on
 * the band or mode box into a picker. After a check, Show writes the model back to the boxes and
 * recolours the result. The RTS box stands apart: its text and state are read from the ini, and
 * the text goes back there when the box loses focus and when the window ends. Teardown runs
 * through ReportDestroyed, from the close event or the destructor, whichever comes first.
 */
#include "dupe/ui/DlgSubDupe.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "settings/ui/WindowFonts.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "windows/ChildWindows.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {
namespace {

void SetBackground(QLineEdit* box, ColorRef colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, QColorOfColorRef(colour));
  box->setPalette(p);
}

void SetTextColour(QLineEdit* box, ColorRef colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Text, QColorOfColorRef(colour));
  box->setPalette(p);
}

}  // namespace

CDlgSubDupe::CDlgSubDupe(SubDupeWindowLinks links, BandCode band, ModeCode mode)
    : ReportingChildWindow(nullptr, Qt::Tool), links_(std::move(links)), check_(links_.check, band, mode) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QStringLiteral("Sub Dupe Check"));
  const auto box = [this](const char* tip) {
    auto* edit = new QLineEdit(this);
    if (tip) edit->setToolTip(QString::fromUtf8(tip));
    edit->installEventFilter(this);
    return edit;
  };
  call_ = box(nullptr);
  call_->setMaxLength(kSubDupeCallChars);
  band_ = box("バンド変更");
  mode_ = box("モード変更");
  result_ = box("Alt+Enterでメイン画面へCallをコピー");
  rts_ = box(nullptr);
  for (QLineEdit* e : {band_, mode_, result_}) e->setReadOnly(true);
  // textEdited fires for the operator's edits and not for setText, so writing the model's form of
  // the call back does not re-enter this slot. The box is rewritten only when the model changed
  // the text, because setText would move the cursor away from an edit in the middle of the call.
  QObject::connect(call_, &QLineEdit::textEdited, this, [this](const QString& text) {
    check_.EditCall(ToCp932(text));
    const QString now = FromCp932(check_.Call());
    if (now != text) {
      call_->setText(now);
      call_->setCursorPosition(static_cast<int>(now.size()));
    } else if (text.size() == 2 && links_.check.jMode && links_.check.jMode()) {
      call_->setCursorPosition(2);
    }
  });

  const IniStore& ini = *links_.ini;
  const double scale = links_.screenScale ? links_.screenScale() : 1.0;
  const QFont disp = WindowFont(ini, "Disp", scale);
  for (QLineEdit* e : {call_, band_, mode_, rts_}) e->setFont(disp);
  result_->setFont(WindowFont(ini, "Dupe", 1.0));
  if (links_.bandModeColour) {
    SetTextColour(band_, links_.bandModeColour());
    SetTextColour(mode_, links_.bandModeColour());
  }
  rtsState_ = SubDupeRts::Read(ini);
  rts_->setText(FromCp932(rtsState_.text));
  rts_->setEnabled(rtsState_.inUse);
  SetBackground(rts_, RtsBackground());
  SetBackground(result_, ResultBackground());

  // A stored size of 0 or less is raised to 1 before it reaches resize.
  const int w = std::max(1, ReadIntSetting(ini, "Settings", "SubDupewsizex"));
  const int h = std::max(1, ReadIntSetting(ini, "Settings", "SubDupewsizey"));
  resize(w, h);
  call_->setText(FromCp932(check_.Call()));
  ShowBandMode();
  // LayOut returns at once until this is set, so no resize event can place missing boxes or
  // overwrite the stored size during construction.
  created_ = true;
  LayOut();
}

CDlgSubDupe::~CDlgSubDupe() { ReportDestroyed(); }

// The flag makes this run once, although both closeEvent and the destructor call it. It needs the
// RTS box and the window's rectangle, so it must come before the widget is torn down.
void CDlgSubDupe::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  // Detach compares the pointer, so if another window has attached in the meantime, the end of
  // this one leaves that reference alone.
  if (links_.ref) links_.ref->Detach(this);
  if (links_.ini && rtsState_.inUse) WriteTextSetting(*links_.ini, "RIGOUT", "RTSstatus", ToCp932(rts_->text()));
  if (links_.windows) links_.windows->OnChildWindowDestroyed(ChildWindowId::kSubDupe, 0, WindowRectOf(this), isMinimized());
}

void CDlgSubDupe::closeEvent(QCloseEvent* event) {
  if (links_.windows) links_.windows->OnChildWindowClosed(ChildWindowId::kSubDupe, 0);
  event->accept();
  ReportDestroyed();
  // Deletion is deferred because this object is still handling its own event; links_ is therefore
  // still alive for the focus call below.
  deleteLater();
  if (links_.focusEntryCall) links_.focusEntryCall();
}

ColorRef CDlgSubDupe::ResultBackground() const {
  if (check_.ResultFlag() && links_.dupeColour) return links_.dupeColour();
  return kSystemButtonFaceColour;
}

ColorRef CDlgSubDupe::RtsBackground() const {
  return rtsState_.inUse && rtsState_.on ? MakeColorRef(0, 250, 0) : kSystemButtonFaceColour;
}

void CDlgSubDupe::Show() {
  call_->setText(FromCp932(check_.Call()));
  call_->setCursorPosition(static_cast<int>(call_->text().size()));
  result_->setText(FromCp932(check_.Result()));
  SetBackground(result_, ResultBackground());
}

// Feeds the box's text to the model first, so the check runs on what is shown. OnKey takes a
// nonzero return as a new call, and SubDupeWindowRef answers 1 as well when there is no window.
int CDlgSubDupe::CheckDupe() {
  check_.EditCall(ToCp932(call_->text()));
  const int r = check_.CheckDupe();
  Show();
  return r;
}

// Rewrites only the call box. The result line and its colour stay as they were until CheckDupe or
// the clear keys run Show.
void CDlgSubDupe::SetCall(const std::string& call) {
  check_.EditCall(CutCp932(call, kSubDupeCopyChars));
  call_->setText(FromCp932(check_.Call()));
}

void CDlgSubDupe::ShowBandMode() {
  band_->setText(FromCp932(links_.bandText ? links_.bandText(check_.Band()) : std::string()));
  mode_->setText(FromCp932(ModeText(check_.Mode())));
}

void CDlgSubDupe::NotifyBandModeChange(int band, int mode) {
  check_.SetBandMode(band, mode);
  ShowBandMode();
}

void CDlgSubDupe::RefreshRts() {
  if (!links_.ini) return;
  const std::string text = rtsState_.text;
  rtsState_ = SubDupeRts::Read(*links_.ini);
  rtsState_.text = text;  // the box keeps what the operator typed into it
  SetBackground(rts_, RtsBackground());
}

// The focus goes to the call box before the picker opens; left on the band box, it would return
// there when the picker closes and open it again. picking_ stops a second picker if focus events
// arrive while the first is up. Without a pick the band stays, and with one kSubDupeKeep stands in
// for the mode. PickMode mirrors this.
void CDlgSubDupe::PickBand() {
  if (picking_ || !links_.pickBand) return;
  picking_ = true;
  call_->setFocus();
  if (const std::optional<int> band = links_.pickBand(check_.Band())) check_.SetBandMode(*band, kSubDupeKeep);
  ShowBandMode();
  picking_ = false;
}

void CDlgSubDupe::PickMode() {
  if (picking_ || !links_.pickMode) return;
  picking_ = true;
  call_->setFocus();
  if (const std::optional<int> mode = links_.pickMode(check_.Mode())) check_.SetBandMode(kSubDupeKeep, *mode);
  ShowBandMode();
  picking_ = false;
}

// Returns true for a key it has used up, which keeps that key from the box. Alt+Enter must be
// tested before plain Enter, since the second test ignores modifiers and would take both.
bool CDlgSubDupe::OnKey(QKeyEvent* e) {
  const int key = e->key();
  const bool alt = e->modifiers() & Qt::AltModifier;
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && alt) {
    // The call is copied only when the check returns nonzero, but the focus moves to the entry
    // form either way.
    const bool fresh = CheckDupe() != 0;
    if (fresh && links_.copyToEntryCall) {
      const std::string call = CutCp932(ToCp932(call_->text()), kSubDupeCopyChars);
      links_.copyToEntryCall(call);
    }
    if (links_.focusEntryCall) links_.focusEntryCall();
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    CheckDupe();
    return true;
  }
  // Space is taken here too, so it cannot be typed into any of the five boxes.
  if (key == Qt::Key_Tab || key == Qt::Key_Space) {
    if (links_.focusEntryCall) links_.focusEntryCall();
    return true;
  }
  if (key == Qt::Key_Escape || key == Qt::Key_F3) {
    check_.ClearResult();
    Show();
    return true;
  }
  if (key == Qt::Key_T && ctrl) {
    if (links_.rigOn && links_.rigOn() && links_.cycleRig) links_.cycleRig();
    return true;
  }
  // Read again at each key that gets this far, so a changed RTSKEY works without reopening the
  // window.
  const int rtsKey = links_.ini ? ReadIntSetting(*links_.ini, "RIGOUT", "RTSKEY") : 0;
  // With RTSKEY 2 only Backslash matches. Other keys map to 0, and the test for 0 below keeps them
  // from matching when RTSKEY is itself 0.
  const int pressed = key == Qt::Key_Home ? 1 : key == Qt::Key_Backslash ? 2 : key == Qt::Key_Muhenkan ? 3 : 0;
  if (pressed != 0 && pressed == rtsKey) {
    if (links_.toggleRts) links_.toggleRts();
    // Must follow the toggle, because the new state is read back from the ini.
    RefreshRts();
    return true;
  }
  return false;
}

bool CDlgSubDupe::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (OnKey(static_cast<QKeyEvent*>(event))) return true;
  } else if (event->type() == QEvent::ShortcutOverride) {
    // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary KeyPress instead of
    // firing a shortcut, so Escape and Enter get to OnKey.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      event->accept();
      return true;
    }
  } else if (event->type() == QEvent::FocusIn) {
    if (watched == band_) PickBand();
    else if (watched == mode_) PickMode();
  } else if (event->type() == QEvent::FocusOut && watched == rts_ && rtsState_.inUse && links_.ini) {
    WriteTextSetting(*links_.ini, "RIGOUT", "RTSstatus", ToCp932(rts_->text()));
  }
  return ReportingChildWindow::eventFilter(watched, event);
}

void CDlgSubDupe::LayOut() {
  if (!created_) return;
  const int w = width();
  const int h = height();
  const auto place = [w, h](QLineEdit* box, const SubDupeRect& design) {
    const SubDupeRect r = ScaleSubDupeRect(design, w, h);
    box->setGeometry(r.x, r.y, r.w, r.h);
  };
  place(call_, subdupe_layout::kCall);
  place(band_, subdupe_layout::kBand);
  place(mode_, subdupe_layout::kMode);
  place(result_, subdupe_layout::kResult);
  place(rts_, subdupe_layout::kRts);
  // The size is stored on each layout, the first included, but not while minimised, so the ini
  // keeps the size of the normal window.
  if (links_.ini && !isMinimized()) {
    WriteIntSetting(*links_.ini, "Settings", "SubDupewsizex", w);
    WriteIntSetting(*links_.ini, "Settings", "SubDupewsizey", h);
  }
}

// Runs on moves only; a resize stores its size through LayOut. Moves made while the window is
// hidden or minimised are not stored.
void CDlgSubDupe::SaveRect() {
  if (!links_.ini || isMinimized() || !isVisible()) return;
  WriteChildWindowRect(*links_.ini, "subdupe", WindowRectOf(this), true);
}

void CDlgSubDupe::resizeEvent(QResizeEvent* event) {
  ReportingChildWindow::resizeEvent(event);
  LayOut();
}

void CDlgSubDupe::moveEvent(QMoveEvent* event) {
  ReportingChildWindow::moveEvent(event);
  SaveRect();
}

}  // namespace qbx
