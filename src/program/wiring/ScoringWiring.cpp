/*
 * Builds the scoring objects in stages and links them to the view, the log, the dupe check and the
 * child windows. The constructor makes what needs no view; the other methods need p_.view, and
 * WireWindows must run before a score window command can work. A recount marks the log modified,
 * informs the dupe check and queues a fresh view update, while a saved log leads to a recount of
 * the score window.
 */
#include "program/wiring/ScoringWiring.h"
#include "view/MainFrameLogic.h"
#include "app/MenuCommandIds.h"

#include <QApplication>

#include "dupe/EntityLookup.h"
#include "dupe/KcjConvTable.h"
#include "scoring/RecountAllBands.h"
#include "scoring/ScoringComponent.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/EntryViewScoringHost.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/ProgramParts.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"
#include "view/ViewMessages.h"

namespace qbx {

namespace {

// Turns the integer settings into flags, any nonzero value meaning on. The constructor is the one
// caller, so the settings are read here once, at start.
EntityLookupOptions EntityOptionsOf(const ViewSettings& settings) {
  const EntrySettings::CurrentData& cd = settings.entry.currentData;
  EntityLookupOptions o;
  o.cache = cd.DXCCcache != 0;
  o.cacheNoJa = cd.DXCCcacheNoJA != 0;
  o.seek = cd.DXCCseek != 0;
  return o;
}

}  // namespace

ScoringWiring::ScoringWiring(ProgramParts& p) : p_(p) {
  // The handlers fetch the windows when the command runs, which lets them be registered before
  // either window object exists.
  p_.commands.Add(frame_cmd::kShowMultiWindow, "multi windows", CommandTable::Always([this] { MultiWindows().OnShowMultiWindow(); }));
  p_.commands.Add(kCmdViewPoints, "score windows", CommandTable::Always([this] { ScoreWindows().OnViewPoints(false); }));
  p_.commands.Add(kCmdSetPoints, "score windows", CommandTable::Always([this] { ScoreWindows().OnSetPoints(); }));
  // Each object takes a reference to an earlier one: the host to the entity lookup, the scoring
  // rules to the host. The members are declared in an order that destroys the users first.
  entities_ = std::make_unique<EntityLookup>(EntityOptionsOf(p_.settings), &p_.box);
  scoringHost_ = std::make_unique<EntryViewScoringHost>(p_.settings, p_.box, p_.folder, *entities_);
  scoring_ = std::make_unique<ScoringComponent>(*scoringHost_, p_.ini);
  multiWindows_ = std::make_unique<ProgramMultiWindows>(p_.ini, p_.box, p_.folder);
}

// The saved-log callback captures this object and uses scoreWindows_, so it is removed before the
// members go.
ScoringWiring::~ScoringWiring() { p_.logHost.SetAfterLogSaved(nullptr); }

void ScoringWiring::AttachView() {
  scoringHost_->Bind(p_.view);
  // Qt stacks override cursors, so each call with true needs a matching one with false, or the
  // wait cursor stays.
  scoringHost_->SetRecountLinks({[](bool on) {
                                   if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
                                   else QApplication::restoreOverrideCursor();
                                 },
                                 [this] {
                                   // The log is marked and the dupe check told before the view's
                                   // update is queued, so that update finds both current.
                                   p_.documentLog.SetModified();
                                   p_.dupe.OnLogEdited();
                                   p_.queue.Post(PostedMessage{kEntryViewWindow, WM_RERUN_INITIAL_UPDATE, 0, 0, {}});
                                 }});
  scoringHost_->BindLog(&p_.documentLog, &p_.dupe);
}

void ScoringWiring::WireExchangeConversion() {
  p_.contest.AttachView(p_.view);
  p_.contest.SetFillLinks(p_.folder, entities_.get(), &p_.dupe.Cache());
  // The callbacks read the beep mode and the contest when called, so later changes count. Both
  // dereference p_.view without a test, so the view must outlast their use.
  kcj_ = std::make_unique<KcjConvTable>(p_.folder, &p_.box, [this] {
    if (p_.view->Settings().beepMode == 1) QApplication::beep();
  });
  p_.dupe.AttachExchangeConversion(kcj_.get(), entities_.get(), [this] { return p_.view->State().contest; });
}

void ScoringWiring::WireWindows(EntryChildWindowHost& host) {
  // The multiplier windows are bound before the score windows receive them, and get the score
  // windows back afterwards, since each side calls the other.
  multiWindows_->Bind(p_.view, scoring_.get(), p_.windows);
  multiWindows_->SetUserContestPath([this] { return p_.settings.entry.currentData.MultiUSERTEST; });
  scoreWindows_ = std::make_unique<ProgramScoreWindows>(p_.ini, p_.box, p_.clock, p_.folder, p_.settings);
  scoreWindows_->Bind(p_.view, scoring_.get(), p_.windows, multiWindows_.get(), *p_.childFactory,
                      [this] { return p_.FrameWidget(); });
  multiWindows_->SetScoreWindows(scoreWindows_.get());
  // A saved log: an open score window is recounted and shows the saved totals.
  p_.logHost.SetAfterLogSaved([this] { scoreWindows_->OnViewPoints(true); });
  host.SetOtherBandSetup([this] { scoreWindows_->SetupOtherBandMultiWindow(); });
  // The score window opens at start and after its position reset through the recount.
  host.SetOpenThroughView([this](ChildWindowId id, int) {
    // False tells the host that this window was not opened here.
    if (id != ChildWindowId::kPointDisp) return false;
    scoreWindows_->OnViewPoints(false);
    return true;
  });
}

void ScoringWiring::RecountEveryBandForSheets(BandCounts& counts) {
  CEntryView& view = *p_.view;
  RecountAllBands(*scoring_, *multiWindows_, p_.doc.GetQsoList(), view.State().contest, counts);
  // The recount ran on the same scoring and multiplier objects the screen uses, so they are
  // brought back to the view's band. Points come first, then the caption, and the windows are
  // redrawn last, from the restored state.
  const BandCode band = view.State().band;
  scoring_->RecalcBandPoints(band);
  multiWindows_->MultiCaptionDispatch(band);
  multiWindows_->RefreshAllWindows();
}

}  // namespace qbx
