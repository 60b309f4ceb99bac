/*
 * Supplies the contents and commands of the multiplier check-list windows, while the common base
 * does the frame and scrolling. Painting asks a window for its model, which a paint function
 * builds from the current view, the geometry and, for some windows, a list file; several windows
 * keep the text of that paint for copying or searching. Most openers replace the window in a fixed
 * slot, but the JCC openers add a further window to the open-window list.
 */
#include "scoring/ui/CheckListWindowsQt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QPixmap>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "scoring/ui/DlgUsertestxpitch.h"
#include "scoring/windows/ArrlWindowModel.h"
#include "scoring/windows/ColumnSpacing.h"
#include "scoring/windows/PairListWindowModels.h"
#include "scoring/windows/PrefWindowModel.h"
#include "scoring/windows/UserTestPointWindowModel.h"
#include "scoring/windows/ZoneWindowModels.h"

namespace qbx {
namespace {

// Works on its own copy of the geometry, so the caller's pitch stays as it was.
ListGeometry WithPitch(ListGeometry geo, int pitch, int offset) {
  geo.pitch = pitch;
  geo.pitchOffset = offset;
  return geo;
}

// The old window is destroyed and its slot emptied before the new one is made, so the slot does
// not point to a destroyed window while the constructor runs. The new window is in its slot before
// Create, so a lookup made during Create finds it. A pointer returned earlier for the same slot
// must not be used after this call.
template <typename Window>
Window* OpenIn(IMultiWindowHost& host, MultiWindowSlot slot) {
  MultiWindowSlots& windowSlots = host.Slots();
  if (IMultiListWindow* old = windowSlots.Slot(slot)) {
    old->DestroyWindow();
    windowSlots.SetSlot(slot, nullptr);
  }
  auto* window = new Window(host);
  windowSlots.SetSlot(slot, window);
  window->Create();
  return window;
}

}  // namespace

// ---- zone ----

DlgWW::DlgWW(IMultiWindowHost& host) : MultiListWindowQt(host, kZoneWindowKeys) {
  setWindowTitle(QStringLiteral("Multi ZONE"));
  SetNoScrolling();
}

PaintModel DlgWW::Model(const ListGeometry& geo) { return PaintZoneWindow(View(), geo); }

// The base handles the new size first; the repaint is queued after it and covers the whole window.
void DlgWW::resizeEvent(QResizeEvent* event) {
  MultiListWindowQt::resizeEvent(event);
  update();
}

DlgJa3vhf::DlgJa3vhf(IMultiWindowHost& host) : MultiListWindowQt(host, kZoneWindowKeys) {
  setWindowTitle(QStringLiteral("Multi ZONE"));
  SetNoScrolling();
}

PaintModel DlgJa3vhf::Model(const ListGeometry& geo) { return PaintJa3vhfWindow(View(), geo); }

// ---- Tokyo and JA0 VHF ----

DlgTokyo::DlgTokyo(IMultiWindowHost& host)
    : MultiListWindowQt(host, kTokyoWindowKeys), path_(host.ProgramFolder() + "tokyo.md") {
  setWindowTitle(QString::fromUtf8("東京CW,UHF"));
  ScrollState().countPlusOne = false;
}

// Painting and height both start from ReadList(), so the scroll range is measured on the same list
// that is drawn.
PaintModel DlgTokyo::Model(const ListGeometry& geo) { return PaintTokyoWindow(View(), geo, ReadList()); }
int DlgTokyo::ContentHeight(const ListGeometry& geo) { return TokyoContentHeight(geo, ReadList()); }

DlgJa0vhf::DlgJa0vhf(IMultiWindowHost& host)
    : MultiListWindowQt(host, kJa0vhfWindowKeys), path_(host.ProgramFolder() + "ja0vhf.md") {
  setWindowTitle(QString::fromUtf8("JA0 VHF　"));
  ScrollState().countPlusOne = false;
}

PaintModel DlgJa0vhf::Model(const ListGeometry& geo) { return PaintJa0vhfWindow(View(), geo, ReadList()); }
int DlgJa0vhf::ContentHeight(const ListGeometry& geo) { return Ja0vhfContentHeight(View(), geo, ReadList()); }

// ---- list with points ----

DlgUserTestPoint::DlgUserTestPoint(IMultiWindowHost& host)
    : MultiListWindowQt(host, kUserTestPointWindowKeys), listPath_(host.Slots().MultiListPath()) {
  setWindowTitle(QString::fromUtf8("ﾕｰｻﾞ定義ｺﾝﾃｽﾄ"));
  // Both spacings are read whatever the contest is, since the paint and height functions are given
  // both. The list path is also copied at construction, so a window already open keeps its list
  // when the host's path changes.
  pitch_ = ReadUserTestPointPitch(host.Ini());
  pitchOffset_ = ReadUserTestPitchOffset(host.Ini());
}

PaintModel DlgUserTestPoint::Model(const ListGeometry& geo) {
  return PaintUserTestPointList(View(), WithPitch(geo, pitch_, pitchOffset_), ReadList());
}

// Needs the same pitch and offset as Model; with other values the scroll range would not fit the
// painted rows.
int DlgUserTestPoint::ContentHeight(const ListGeometry& geo) {
  return UserTestPointContentHeight(View(), WithPitch(geo, pitch_, pitchOffset_), ReadList());
}

const char* DlgUserTestPoint::MissingListText() const { return UserTestPointMissingTextUtf8(host().ContestNo()); }

void DlgUserTestPoint::AddPopupCommands(QMenu* menu) {
  menu->addAction(QString::fromUtf8("表示間隔変更"), this, [this] { OnSpacingChange(); });
}

// Blocks until the dialog closes. The caller reads the spacing back from the ini, so an override
// that returns true must have stored the new value there.
bool DlgUserTestPoint::RunSpacingDialog(int contest) {
  DlgUsertestxpitch dialog(host().Ini(), contest);
  return dialog.exec() == QDialog::Accepted;
}

void DlgUserTestPoint::OnSpacingChange() {
  // The contest number is taken once, before the modal dialog, so the value read back belongs to
  // the contest the dialog was opened for.
  const int contest = host().ContestNo();
  if (!RunSpacingDialog(contest)) return;
  // Only the spacing that belongs to this contest is read again: the pitch for the contest with
  // points, the offset for the others.
  if (contest == kContestUserDefinedWithPoints)
    pitch_ = ReadUserTestPointPitch(host().Ini());
  else pitchOffset_ = ReadUserTestPitchOffset(host().Ini());
  update();
}

// ---- worked countries ----

DlgDxcc::DlgDxcc(IMultiWindowHost& host) : MultiListWindowQt(host, kDxccWindowKeys) {
  setWindowTitle(QStringLiteral("Worked countries"));
  ScrollState().fixedPage = 5;
}

PaintModel DlgDxcc::Model(const ListGeometry& geo) {
  DxccPaint paint = PaintDxccWindow(View(), geo);
  // Keeps the text of this paint for the copy command. The explicit moves matter because members
  // of a local are not moved implicitly on return and would be copied.
  copyText_ = std::move(paint.copyText);
  return std::move(paint.model);
}

int DlgDxcc::ContentHeight(const ListGeometry& geo) { return DxccContentHeight(View(), geo); }

void DlgDxcc::AddPopupCommands(QMenu* menu) {
  menu->addSeparator();
  menu->addAction(QString::fromUtf8("画像コピー"), this, [this] { OnCopyImage(); });
  menu->addAction(QString::fromUtf8("文字コピー"), this, [this] { OnCopyText(); });
}

// The clipboard takes Unicode, so the CP932 text is converted here. Before the first paint the
// text is empty.
void DlgDxcc::OnCopyText() { QApplication::clipboard()->setText(FromCp932(copyText_)); }

// grab() renders the widget itself, so windows lying over it do not show in the picture.
void DlgDxcc::OnCopyImage() { QApplication::clipboard()->setPixmap(grab()); }

// ---- states and provinces ----

DlgArrl::DlgArrl(IMultiWindowHost& host) : MultiListWindowQt(host, kArrlWindowKeys) {
  setWindowTitle(QStringLiteral("State/Province"));
  SetNoScrolling();
  // Read before the first paint, since Model passes the setting on to the paint function.
  canadaBreak_ = ReadCanadaLineBreak(host.Ini());
}

PaintModel DlgArrl::Model(const ListGeometry& geo) {
  ArrlPaint paint = PaintArrlWindow(View(), geo, host().MultiNames(), canadaBreak_);
  copyText_ = std::move(paint.copyText);
  return std::move(paint.model);
}

void DlgArrl::AddPopupCommands(QMenu* menu) {
  menu->addSeparator();
  menu->addAction(QString::fromUtf8("画像コピー"), this, [this] { QApplication::clipboard()->setPixmap(grab()); });
  menu->addAction(QString::fromUtf8("文字コピー"), this,
                  [this] { QApplication::clipboard()->setText(FromCp932(copyText_)); });
  menu->addSeparator();
  // The tick shows the state at the time the menu is built; the command takes its new state from
  // the ini toggle, not from the tick.
  QAction* canada = menu->addAction(QString::fromUtf8("カナダ改行"), this, [this] { OnCanadaLineBreak(); });
  canada->setCheckable(true);
  canada->setChecked(canadaBreak_);
  canada->setEnabled(ArrlHasCallAreas(host().ContestNo()));
}

void DlgArrl::OnCanadaLineBreak() {
  // The toggle works on the ini and returns the state now in force, so the field and the stored
  // setting stay equal.
  canadaBreak_ = ToggleCanadaLineBreak(host().Ini());
  update();
}

DlgArrl* OpenArrlWindow(IMultiWindowHost& host) { return OpenIn<DlgArrl>(host, MultiWindowSlot::kArrl); }

// ---- prefectures ----

DlgPref::DlgPref(IMultiWindowHost& host) : MultiListWindowQt(host, kPrefWindowKeys) {
  setWindowTitle(QString::fromUtf8("県マルチ"));
}

PaintModel DlgPref::Model(const ListGeometry& geo) {
  PrefPaint paint = PaintPrefWindow(View(), geo, ReadList(), host().OldRuleLog());
  copyText_ = std::move(paint.copyText);
  return std::move(paint.model);
}

int DlgPref::ContentHeight(const ListGeometry& geo) { return PrefContentHeight(geo); }

void DlgPref::AddPopupCommands(QMenu* menu) {
  menu->addSeparator();
  menu->addAction(QString::fromUtf8("画像コピー"), this, [this] { QApplication::clipboard()->setPixmap(grab()); });
  menu->addAction(QString::fromUtf8("文字コピー"), this,
                  [this] { QApplication::clipboard()->setText(FromCp932(copyText_)); });
}

DlgPref* OpenPrefWindow(IMultiWindowHost& host) { return OpenIn<DlgPref>(host, MultiWindowSlot::kPref); }

// ---- JCC/JCG ----

DlgJcc::DlgJcc(IMultiWindowHost& host, std::string listPath, std::string selectorCp932)
    : MultiListWindowQt(host, kJccWindowKeys), listPath_(std::move(listPath)), selector_(std::move(selectorCp932)) {
  setWindowTitle(QString::fromUtf8("市郡区"));
}

// The selector decides what listPath_ means. For a single prefecture it is a complete file path;
// for an area it is a folder, and one file per prefecture is read from it. A file that cannot be
// read stays in the result as an empty optional, so the entries keep the order of the prefectures.
std::vector<std::optional<std::string>> DlgJcc::ReadFiles() {
  std::vector<std::optional<std::string>> files;
  if (!IsJccAreaSelector(selector_)) {
    files.push_back(host().ReadListFile(listPath_));
    return files;
  }
  // The parts are simply joined, so the folder must already end with its separator.
  for (int p : JccAreaPrefectures(selector_)) files.push_back(host().ReadListFile(listPath_ + JccFileName(p)));
  return files;
}

PaintModel DlgJcc::Model(const ListGeometry& geo) {
  JccPaint paint = PaintJccWindow(View(), geo, selector_, ReadFiles());
  // FindMultiInJccWindow searches this text, so it must come from the same layout as the model
  // returned here.
  windowText_ = std::move(paint.windowText);
  return std::move(paint.model);
}

int DlgJcc::ContentHeight(const ListGeometry& geo) { return JccContentHeight(geo, ReadFiles()); }

// One warning per unreadable file: an area with three lists missing warns three times.
void DlgJcc::ReportMissingLists() {
  for (const std::optional<std::string>& file : ReadFiles())
    if (!file) host().ShowListWarning(Utf8ToCp932("JCC fileが開けません"));
}

// Ignoring the event stops Qt from closing the window. The object lives on hidden, and with it its
// scroll position.
void DlgJcc::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

// Building the model first refreshes windowText_, which is a single blank until then. The line
// found in it is used as the thumb position, which scrolls the window there.
void DlgJcc::FindMultiInJccWindow(const std::string& text) {
  CurrentModel();  // the window text of the current layout
  VScroll(ScrollCode::kThumbTrack, FindMultiLineInJccText(windowText_, text));
}

// Nothing is replaced here, so several prefecture windows can be open together. The window is
// listed before Create, as in the slot openers.
DlgJcc* OpenJccPrefectureWindow(IMultiWindowHost& host, int prefecture) {
  auto* window = new DlgJcc(host, host.ProgramFolder() + JccFileName(prefecture), PrefectureName(prefecture));
  host.Slots().AddToOpenWindowList(window);
  window->Create();
  return window;
}

DlgJcc* OpenJccAreaWindow(IMultiWindowHost& host, const std::string& selector) {
  auto* window = new DlgJcc(host, host.ProgramFolder(), selector);
  host.Slots().AddToOpenWindowList(window);
  // Recorded besides the list, so the host can reach the area window directly.
  host.Slots().SetJccAreaWindow(window);
  window->Create();
  return window;
}

DlgWW* OpenZoneWindow(IMultiWindowHost& host) { return OpenIn<DlgWW>(host, MultiWindowSlot::kZone); }
DlgJa3vhf* OpenJa3vhfWindow(IMultiWindowHost& host) { return OpenIn<DlgJa3vhf>(host, MultiWindowSlot::kJa3vhf); }
DlgTokyo* OpenTokyoWindow(IMultiWindowHost& host) { return OpenIn<DlgTokyo>(host, MultiWindowSlot::kTokyo); }
DlgJa0vhf* OpenJa0vhfWindow(IMultiWindowHost& host) { return OpenIn<DlgJa0vhf>(host, MultiWindowSlot::kJa0vhf); }
DlgDxcc* OpenDxccWindow(IMultiWindowHost& host) { return OpenIn<DlgDxcc>(host, MultiWindowSlot::kDxcc); }

// The slot follows the contest at the moment of opening. Only the window in that slot is replaced;
// one opened under the other kind of contest stays in its own slot.
DlgUserTestPoint* OpenUserTestPointWindow(IMultiWindowHost& host) {
  const MultiWindowSlot slot = host.ContestNo() == kContestUserDefinedWithPoints
                                   ? MultiWindowSlot::kUserTestPoint
                                   : MultiWindowSlot::kUserTest;
  return OpenIn<DlgUserTestPoint>(host, slot);
}

}  // namespace qbx
