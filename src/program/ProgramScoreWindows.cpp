/*
 * Recounts the log's score and feeds the windows that show it. Bind comes first: it stores the
 * view, scoring and window objects and registers how the two windows are made; many methods test
 * those pointers and give an empty answer until then. OnViewPoints is the full pass, from the
 * recount through the new score window to the repaint, and OnSetPoints ends in it when the score
 * window is open. Where a runner or chooser has been set, it is used in place of the dialog.
 */
#include "program/ProgramScoreWindows.h"


#include "app/BandCode.h"
#include "app/ContestIds.h"
#include "contest/ContestSetup.h"
#include "contest/ContestSetupState.h"
#include "contest/ContestSelectOfficialName.h"
#include "contest/OfficialContestName.h"
#include "contest/UserContestLoad.h"
#include "contest/ui/DlgSelCname.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "scoring/LogCounters.h"
#include "scoring/ScoringComponent.h"
#include "scoring/ui/DlgPSet.h"
#include "scoring/ui/DlgQsyQt.h"
#include "scoring/ui/PointDispQt.h"
#include "scoring/windows/ScoreSheetSource.h"
#include "settings/catalogue/SettingsLoad.h"
#include "windows/ChildWindows.h"
#include "view/EntryView.h"
#include "windows/ui/ChildWindowQt.h"
#include "view/ui/DlgFMset.h"
#include "program/ProgramMultiWindows.h"

namespace qbx {


ProgramScoreWindows::ProgramScoreWindows(IniStore& ini, IMessageBox& box, const IClock& clock,
                                         std::string programFolder, const ViewSettings& settings)
    : ini_(ini), box_(box), clock_(clock), folder_(std::move(programFolder)), settings_(settings) {}

void ProgramScoreWindows::Bind(CEntryView* view, ScoringComponent* scoring, ChildWindows* windows,
                               ProgramMultiWindows* multi, QtChildWindowFactory& factory,
                               std::function<QWidget*()> parent) {
  view_ = view;
  scoring_ = scoring;
  windows_ = windows;
  multi_ = multi;
  parent_ = std::move(parent);
  // Both creators capture this, so this object must outlive the factory's use of them.
  factory.SetCreator(ChildWindowId::kPointDisp,
                     [this](const ChildWindowRequest&) -> QWidget* {
                       auto* window = new CPointDisp(*this, windows_);
                       // point_ is a QPointer and becomes null by itself when the widget is
                       // destroyed.
                       point_ = window;
                       return window;
                     });
  factory.SetCreator(ChildWindowId::kQsy, [this](const ChildWindowRequest&) -> QWidget* {
    std::vector<BandCode> bands;
    // The swap takes the prepared list and leaves the pending one empty, so that a later window
    // cannot start from an old list.
    bands.swap(pendingBands_);
    auto* window = new CDlgQsy(*this, windows_, std::move(bands));
    qsy_ = window;
    window->SetOnGone([this, window] {
      // qsy_ is a plain pointer, so the window has to report its end. The comparison keeps a late
      // report from an old window from clearing the pointer to its successor.
      if (qsy_ == window) qsy_ = nullptr;
    });
    return window;
  });
}

bool ProgramScoreWindows::PointWindowExists() const {
  return windows_ && windows_->HasWindow(ChildWindowId::kPointDisp) && windows_->IsOpen(ChildWindowId::kPointDisp);
}

void ProgramScoreWindows::Recount(BandCode band) {
  // scoring_ is not tested here; OnViewPoints has done so before it calls.
  scoring_->RecalcBandPoints(band);
  if (multi_) multi_->MultiCaptionDispatch(band);
}

void ProgramScoreWindows::OnViewPoints(bool onlyIfOpen) {
  if (!view_ || !scoring_ || !windows_) return;
  if (onlyIfOpen && !PointWindowExists()) return;
  // 1-2. Every band of the log recounted, its multiplier counts stored.
  const BandFlags inLog = GetBandsInLog(view_->List().LogQsos(), box_);
  for (int b = 0; b < kBandCount; ++b) {
    if (inLog[b] != 0) Recount(static_cast<BandCode>(b));
  }
  // 3-5. The target as the settings hold it; the window made anew at its stored place.
  scoring_->SetTargetPoint(ReadIntSetting(ini_, "CurrentData", "TargetPoint"));
  windows_->Open(ChildWindowId::kPointDisp);
  // 6. ARRL 10 m counts its CW and phone multipliers apart, each in its own entry mode.
  if (view_->State().contest == kContestArrl10m) {
    // Recount takes only a band, so the mode goes in through the view's state: five passes over
    // band 8 with modes 0 to 4. The operator's mode is kept here and put back before the current
    // band is recounted.
    const ModeCode mode = view_->State().mode;
    for (ModeCode m = 0; m <= 4; ++m) {
      view_->State().mode = m;
      Recount(8);
    }
    view_->State().mode = mode;
  }
  // 7. The worked state and the caption of the band being worked.
  Recount(view_->State().band);
  // 8.
  if (multi_) multi_->RefreshAllWindows();
  view_->FocusCallBox();
}

double ProgramScoreWindows::ScreenScale() const { return view_ ? view_->Layout().DisplayScaleY() : 1.0; }

ColorRef ProgramScoreWindows::Background() const {
  if (ReadIntSetting(ini_, "QSOWinColor", "System") == 0)
    return static_cast<ColorRef>(ReadIntSetting(ini_, "QSOWinColor", "Dialog"));
  return kSystemWindowColour;
}

ScoreSheet ProgramScoreWindows::BuildSheet() {
  if (!view_ || !scoring_) return {};
  // tools_ is never null: it starts at nullTools_, and SetContestTools(nullptr) sets it back
  // there.
  return BuildScoreSheetFromLog(*scoring_, view_->List().LogQsos(), *tools_);
}

PointDispInput ProgramScoreWindows::PaintInput() {
  PointDispInput in;
  if (!view_ || !scoring_) return in;
  in.contest = view_->State().contest;
  in.targetPoint = scoring_->TargetPoint();
  ListExcludedModesAndBands(settings_.entry, Show18(), in.excluded);
  in.officialName = view_->State().officialContestName;
  in.firstQsoYear = GetFirstQsoYear(view_->List().LogQsos(), clock_);
  return in;
}

std::string ProgramScoreWindows::OwnCall() const { return settings_.entry.myLoc.CALL; }

int ProgramScoreWindows::FirstQsoYearOfLog() const {
  if (!view_ || view_->List().LogQsos().empty()) return 0;
  // The year comes as text: "2014" gives 2014, and text without a leading number gives 0, as an
  // empty log does.
  return std::atoi(GetFirstQsoYear(view_->List().LogQsos(), clock_).c_str());
}

std::string ProgramScoreWindows::ChooseOfficialContestName() {
  if (!view_) return {};
  std::vector<std::string> names;
  // Without a successful lookup and at least one name, the chooser is not asked.
  if (LookupOfficialContestName(folder_, view_->State().contest, ini_, names) != 1 || names.empty()) return {};
  NameChooser chooser = nameChooser_;
  if (!chooser) {
    chooser = [this](const std::vector<std::string>& candidates) {
      return CDlgSelCname::Choose(candidates, parent_ ? parent_() : nullptr);
    };
  }
  const std::string name = qbx::ChooseOfficialContestName(names, chooser);
  // An empty choice leaves the name in the view's state as it was.
  if (!name.empty()) view_->State().officialContestName = name;
  return name;
}

void ProgramScoreWindows::OnSetPoints() {
  if (!view_ || !scoring_) return;
  const bool show18 = Show18();
  PointSetValues values;
  values.points = scoring_->Totals().pointValues;
  // The dialog shows the coefficient, scoring holds it less one: a stored 0 is shown as 1, and an
  // entered 2 is stored as 1.
  values.coefficient = scoring_->PointTwice() + 1;
  values.target = ReadIntSetting(ini_, "CurrentData", "TargetPoint");
  // The points dialog's re-read button: the user-defined contest's directives go straight into the
  // point values.
  auto readUserContest = [this]() {
    ContestSetupState state;
    state.userContestPath = settings_.entry.currentData.MultiUSERTEST;
    // Seeded with the present values, so what the reload does not touch comes back unchanged.
    state.points = scoring_->Totals().pointValues;
    state.pointTwice = scoring_->PointTwice();
    ReloadUserContestDirectives(state, ini_);
    // Takes effect at once, so the values read stay even if the dialog is then cancelled.
    scoring_->SetPointValues(state.points, state.pointTwice);
    PointSetValues read;
    read.points = state.points;
    read.coefficient = state.pointTwice + 1;
    return read;
  };
  PointSetRunner runner = pointSetRunner_;
  if (!runner) {
    runner = [this](PointSetValues& v, int contest, std::function<PointSetValues()> read) {
      CDlgPSet dialog(v, contest, box_, std::move(read), parent_ ? parent_() : nullptr);
      if (dialog.exec() != QDialog::Accepted) return false;
      v = dialog.Values();
      return true;
    };
  }
  if (runner(values, view_->State().contest, readUserContest)) {
    scoring_->SetPointValues(values.points, values.coefficient - 1);
    // The target goes to the settings as well as to scoring, because OnViewPoints reads it back
    // from the settings.
    WriteIntSetting(ini_, "CurrentData", "TargetPoint", values.target);
    scoring_->SetTargetPoint(values.target);
  }
  // OK or Cancel: the values are written, an open score window is made anew.
  SavePointSettings(ini_, scoring_->Totals().pointValues, scoring_->PointTwice(), show18);
  if (PointWindowExists()) OnViewPoints(false);
}

void ProgramScoreWindows::ClearTarget() {
  if (scoring_) scoring_->SetTargetPoint(0);
  // Cleared in the settings too, or the next OnViewPoints would bring the old target back.
  WriteIntSetting(ini_, "CurrentData", "TargetPoint", 0);
}

void ProgramScoreWindows::RefocusCurrentBox() {
  if (view_) view_->RefocusCurrentBox();
}

int ProgramScoreWindows::ContestNo() const { return view_ ? view_->State().contest : 0; }

bool ProgramScoreWindows::Show18() const { return view_ && view_->Settings().band18MHz == 1; }

std::string ProgramScoreWindows::ExchangeText() const { return scoring_ ? scoring_->ExchangeWorkedText() : ""; }

int ProgramScoreWindows::WorkedOnBand(BandCode band) const { return scoring_ ? scoring_->ExchangeWorkedBand(band) : 0; }

bool ProgramScoreWindows::RunBandSettings(std::vector<int>& bandFlags) {
  if (bandSettingsRunner_) return bandSettingsRunner_(bandFlags);
  CDlgFMset dialog(3, false, false, parent_ ? parent_() : nullptr);
  dialog.modeFlags.fill(0);
  // Copies only as many flags as both sides hold.
  for (int b = 0; b < CDlgFMset::kBandCount && b < static_cast<int>(bandFlags.size()); ++b)
    dialog.bandFlags[b] = bandFlags[b];
  if (dialog.exec() != QDialog::Accepted) return false;
  // The caller's list takes the dialog's whole array, so its length may change; after Cancel it is
  // untouched.
  bandFlags.assign(dialog.bandFlags.begin(), dialog.bandFlags.end());
  return true;
}

void ProgramScoreWindows::SetupOtherBandMultiWindow() {
  const int contest = ContestNo();
  if (qsy_) {
    std::vector<BandCode> bands = qsy_->Bands();
    // Works on a copy, so a contest without a list leaves the window's bands alone.
    if (SetupOtherBandList(contest, bands)) qsy_->SetBands(std::move(bands));
    return;
  }
  // The window about to be made starts from an empty list.
  pendingBands_.clear();
  // Held until the creator registered in Bind takes it for the next window.
  SetupOtherBandList(contest, pendingBands_);
}

void ProgramScoreWindows::RefreshWindows() {
  // update() only schedules a paint, so repeated calls before the event loop runs merge into one.
  if (qsy_) qsy_->update();
  if (point_) point_->update();
}

CPointDisp* ProgramScoreWindows::PointWindow() const {
  // A destroyed window leaves point_ null, and the cast then gives null as well.
  return PointWindowExists() ? dynamic_cast<CPointDisp*>(point_.data()) : nullptr;
}

}  // namespace qbx
