/*
 * Connects the QSO-rate graph to the program: its menu commands, the maker of its window and its
 * repaints. The window reads the log, contest, colours and limits through links when it needs
 * them, so it keeps no copy that could grow old. Repaint is reached from the redrawn-scores event,
 * the multi windows and the contest chooser, and does nothing while no graph is showing. The
 * output-limit flag lives here, so it outlasts a closed window.
 */
#include "program/wiring/GraphWiring.h"

#include "app/MenuCommandIds.h"
#include "scoring/LogCounters.h"
#include "scoring/ScoringComponent.h"
#include "view/EntryView.h"
#include "view/MainFrameLogic.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/ScoringWiring.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

namespace {
}  // namespace

// p_.childFactory is used unchecked, so the entry windows must be built before this. The event
// subscriptions carry this as their key, by which the destructor removes them.
GraphWiring::GraphWiring(ProgramParts& p, ScoringWiring& scoring) : p_(p), scoring_(scoring) {
  p_.commands.AddAll(Commands(), "graph", [this](int c) { return OnCommand(c); });
  p_.events.initialUpdate.Subscribe([this] { ResetOutputLimit(); }, this);
  p_.events.scoresRedrawn.Subscribe([this] { Repaint(); }, this);
  p_.childFactory->SetCreator(ChildWindowId::kGraph, [this](const ChildWindowRequest&) -> QWidget* {
    GraphWindowLinks l;
    l.ini = &p_.ini;
    l.box = &p_.box;
    l.programFolder = p_.folder;
    l.log = [this]() -> const QsoList* { return &p_.doc.GetQsoList(); };
    l.contest = [this] { return p_.view ? p_.view->State().contest : 0; };
    l.excluded = [this](ModeCode mode, BandCode band) {
      return scoring_.Scoring().IsExcludedByFreqModeLimit(mode, band) != 0;
    };
    // Handed out as a reference, so a change made by the window lands in limitFlag_ and is found
    // again by the next window. The initial update sets it back to 0.
    l.limitFlag = [this]() -> int& { return limitFlag_; };
    l.caption = [this]() -> std::string {
      // Without a view or an official name the caption is empty; otherwise it is the name, a space
      // and the year of the first QSO.
      if (!p_.view || p_.view->State().officialContestName.empty()) return {};
      return p_.view->State().officialContestName + " " + GetFirstQsoYear(p_.doc.GetQsoList(), p_.clock);
    };
    // The score window's chooser, then the score window and the graph repainted.
    l.contestName = [this] {
      ProgramScoreWindows& score = scoring_.ScoreWindows();
      // An empty name means nothing was chosen, so neither the score windows nor the graph is
      // redrawn.
      if (score.ChooseOfficialContestName().empty()) return;
      score.RefreshWindows();
      Repaint();
    };
    l.fontCommand = [this] { scoring_.ScoreWindows().PopupAppearance().Font(); };
    l.colourCommand = [this] { scoring_.ScoreWindows().PopupAppearance().Colours(); };
    l.background = [this] { return p_.settings.colours.QsoListBackground(); };
    // Copied when the window is made; a runner set later reaches the next window, not one already
    // open.
    l.askTitle = titleRun_;
    l.scaleY = p_.view ? p_.view->Layout().DisplayScaleY() : 1.0;
    auto* window = new CDlgGraph(p_.windows, std::move(l));
    // A QPointer becomes null when the window is deleted, so Repaint and Window() need no notice
    // of its closing.
    window_ = window;
    return window;
  });
  scoring_.MultiWindows().SetGraphRepaint([this] { Repaint(); });
}

// The events and the multi windows would otherwise go on calling lambdas that hold a destroyed
// this.
GraphWiring::~GraphWiring() {
  p_.events.initialUpdate.Leave(this);
  p_.events.scoresRedrawn.Leave(this);
  scoring_.MultiWindows().SetGraphRepaint(nullptr);
}

std::span<const int> GraphWiring::Commands() {
  // Static, because the returned span points into the array and must stay valid after the return.
  static constexpr int kCommands[] = {frame_cmd::kRateGraph, kCmdResetGraphWindow};
  return kCommands;
}

bool GraphWiring::OnCommand(int command) {
  if (!p_.windows) return false;
  if (command == frame_cmd::kRateGraph) {
    p_.windows->Open(ChildWindowId::kGraph);
    return true;
  }
  if (command == kCmdResetGraphWindow) {
    p_.windows->ResetPosition(command);
    return true;
  }
  return false;
}

void GraphWiring::Repaint() {
  // update() queues a paint in Qt, so several calls in one turn of the event loop can end in a
  // single redraw.
  if (window_ && window_->isVisible()) window_->Canvas()->update();
}

}  // namespace qbx
