/*
 * Opens, refreshes and rebuilds the multi windows and supplies the data they show. Contest, band
 * and mode are read from the view, worked multis and names from the scoring component; both arrive
 * through Bind, and until then the getters answer with 0, null or empty values. The windows
 * themselves live in slots_, while ChildWindows sees the whole group as one slot, filled through
 * the factory at the end.
 */
#include "program/ProgramMultiWindows.h"

#include <QApplication>

#include "app/AppStartup.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "scoring/ScoringComponent.h"
#include "scoring/windows/JccWindowModel.h"
#include "view/EntryView.h"
#include "program/ScoreWindowReach.h"

namespace qbx {

namespace {

// The slot "multi" holds no window of its own.
class NoWindow : public IChildWindow {
 public:
  // Nothing to destroy: the real windows are in slots_ and are closed through DestroyMultiWindows.
  void DestroyWindow() override {}
};

// The score, graph and analysis windows that a reopen re-creates, in its order.
constexpr ChildWindowId kRecreatedAfterMultiWindows[] = {
    ChildWindowId::kGraph,         ChildWindowId::kAnalysisBand,  ChildWindowId::kAnalysisArea,
    ChildWindowId::kAnalysisContinent, ChildWindowId::kAnalysisCross, ChildWindowId::kAnalysisMulti,
    ChildWindowId::kAnalysisGetMulti};

}  // namespace

ProgramMultiWindows::ProgramMultiWindows(IniStore& ini, IMessageBox& box, std::string programFolder)
    : ini_(ini), box_(box), folder_(std::move(programFolder)) {
  // The folder is used as a prefix, so "/opt/x" becomes "/opt/x/". An empty one stays empty, or it
  // would turn into the root folder.
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
  // view_ is still null here; the callback looks it up each time it runs, so a later Bind takes
  // effect.
  openers_ = std::make_unique<QtMultiWindowOpeners>(*this, [this] {
    if (view_) view_->FocusCallBox();
  });
}

// Closes the windows while the openers and the other members still exist.
ProgramMultiWindows::~ProgramMultiWindows() { DestroyAll(); }

IMultiWindowOpeners& ProgramMultiWindows::Openers() { return *openers_; }

void ProgramMultiWindows::Bind(CEntryView* view, ScoringComponent* scoring, ChildWindows* windows) {
  view_ = view;
  scoring_ = scoring;
  windows_ = windows;
}

void ProgramMultiWindows::MultiCaptionDispatch(BandCode band) {
  if (scoring_ && view_) view_->ShowMultiCaption(scoring_->MultiCaptionDispatch(band));
}

void ProgramMultiWindows::RefreshAllWindows() {
  slots_.RefreshAllWindows();
  if (score_) score_->RefreshWindows();
  if (graphRepaint_) graphRepaint_();
}

void ProgramMultiWindows::OnViewPoints(bool onlyIfOpen) {
  if (score_) score_->OnViewPoints(onlyIfOpen);
}

void ProgramMultiWindows::OnShowMultiWindow() {
  // With ChildWindows bound the request goes through its slot, and the factory answers it with
  // ShowMultiWindows. Without it the windows are opened directly.
  if (windows_) windows_->Open(ChildWindowId::kMulti);
  else ShowMultiWindows();
}

void ProgramMultiWindows::OnMultiBoxFocus() {
  if (view_) view_->FocusCallBox();
  OnShowMultiWindow();
}

void ProgramMultiWindows::ShowMultiWindows() {
  if (!view_) return;
  MultiWindowContext context;
  context.contest = view_->State().contest;
  context.band = view_->State().band;
  context.programFolder = folder_;
  // The path is delivered in CP932, but the context takes UTF-8.
  if (userContestPath_) context.userContestPath = Cp932ToUtf8(userContestPath_());
  // The windows must be in slots_ first, then the band's points are recalculated, and only then
  // does the refresh draw them; another order would leave new windows undrawn or showing old
  // points.
  OpenMultiWindows(*openers_, slots_, context);
  if (scoring_) scoring_->RecalcBandPoints(view_->State().band);
  RefreshAllWindows();
  // The open state is recorded twice: in the settings file, and in slots_ for BeforeShutDown.
  ini_.WriteInt("Window", "multi", 1);
  slots_.SetMultiWindowsShown(1);
}

void ProgramMultiWindows::ReopenMultiWindows() {
  // The score window through the points box: the Call box, then the recount and the window.
  if (score_ && score_->PointWindowExists()) {
    if (view_) view_->FocusCallBox();
    score_->OnViewPoints(false);
  }
  // The group is opened again only if DestroyMultiWindows returns true, so a reopen does not bring
  // up windows the operator had not opened.
  if (DestroyMultiWindows(slots_)) OnMultiBoxFocus();
  if (!windows_) return;
  for (ChildWindowId id : kRecreatedAfterMultiWindows)
    if (windows_->HasWindow(id)) windows_->Open(id);
}

void ProgramMultiWindows::BeforeShutDown() {
  // The placeholder in the slot cannot report a closing itself, so a group that is no longer shown
  // is reported here. A group still shown keeps its slot as it is.
  if (windows_ && slots_.MultiWindowsShown() == 0) windows_->OnChildWindowClosed(ChildWindowId::kMulti);
}

void ProgramMultiWindows::DestroyAll() {
  DestroyMultiWindows(slots_);
}

int ProgramMultiWindows::ContestNo() const { return view_ ? view_->State().contest : 0; }
BandCode ProgramMultiWindows::Band() const { return view_ ? view_->State().band : 0; }
ModeCode ProgramMultiWindows::Mode() const { return view_ ? view_->State().mode : 0; }
bool ProgramMultiWindows::Show18() const { return view_ && view_->Settings().band18MHz == 1; }

const WorkedMultiList* ProgramMultiWindows::Worked() const {
  // Points into the scoring component's own list, not a copy, so it must not be kept beyond that
  // component's life.
  return scoring_ ? &scoring_->Worked().list : nullptr;
}

const WorkedMultiFlags* ProgramMultiWindows::Flags() const {
  return scoring_ ? &scoring_->Worked().flags : nullptr;
}

void ProgramMultiWindows::ShowListWarning(const std::string& textCp932) {
  QApplication::beep();
  box_.Show(textCp932, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
}

std::optional<std::string> ProgramMultiWindows::ReadListFile(const std::string& path) {
  // The name is matched without regard to case; if nothing matches, the path is tried as given.
  // The read is limited to kListFileMaxBytes.
  return ReadRegularFile(FindFileNoCase(FolderOf(path), FileNameOf(path)).value_or(path), kListFileMaxBytes);
}

std::vector<std::string> ProgramMultiWindows::MultiNames() const {
  std::vector<std::string> names;
  if (!scoring_) return names;
  const MultiNameTable& table = scoring_->Names();
  for (int i = 0; i < table.Count(); ++i) names.push_back(table.Name(i));
  return names;
}

std::string ProgramMultiWindows::OwnContinent() const {
  return scoring_ ? scoring_->Host().MyLocation().CONTINENT : std::string();
}

bool ProgramMultiWindows::OldRuleLog() const { return view_ && view_->StartupState().oldRuleFlag != 0; }

ColorRef ProgramMultiWindows::Background() const {
  // The "Dialog" colour counts only while "System" is 0; any other value selects the system's
  // window colour.
  if (ReadIntSetting(ini_, "QSOWinColor", "System") == 0)
    return static_cast<ColorRef>(ReadIntSetting(ini_, "QSOWinColor", "Dialog"));
  return kSystemWindowColour;
}

void ProgramMultiWindows::RefocusCurrentBox() {
  if (view_) view_->RefocusCurrentBox();
}

void ProgramMultiWindows::ShowExchangeInJccWindow(const std::string& rcvd) {
  // The qualification is needed: inside the class the member of the same name hides the free
  // function.
  qbx::ShowExchangeInJccWindow(slots_, rcvd, Mode());
}

std::unique_ptr<IChildWindow> ProgramMultiWindows::Factory::CreateChildWindow(const ChildWindowRequest& request) {
  // A request may come without a slot, so that is tested first; whatever is not the multi slot
  // goes to the inner factory.
  if (request.slot && request.slot->id == ChildWindowId::kMulti) {
    multi_.ShowMultiWindows();
    return std::make_unique<NoWindow>();
  }
  return inner_.CreateChildWindow(request);
}

}  // namespace qbx
