/*
 * Connects the QTC component to the document, the backup and the view, and later to its window and
 * the score windows. The constructor makes the traffic object from a set of links, and WireWindows
 * registers a maker that builds the window on request around that same object. WireWindows needs
 * the child factory and the score windows to exist already.
 */
#include "program/wiring/QtcWiring.h"

#include "app/QtcFilePath.h"
#include "settings/catalogue/SettingsLoad.h"
#include "tools/QtcTraffic.h"
#include "tools/ui/DlgQtc.h"
#include "view/EntryView.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/ScoringWiring.h"
#include "view/EntryControls.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

// The lambdas look up the view and windows when called, not now, so they may still be null here;
// the contest then reads as 0.
QtcWiring::QtcWiring(ProgramParts& p, ScoringWiring& scoring) : p_(p), scoring_(scoring) {
  QtcLinks l;
  l.doc = &p.documentLog;
  l.clock = &p.clock;
  l.box = &p.box;
  l.contest = [&p] { return p.view ? p.view->State().contest : 0; };
  l.show18 = [&p] { return p.view && p.view->Settings().band18MHz; };
  l.qtcFilePath = [&p] { return QtcFilePath(p.doc.GetPathName(), p.doc.LogFolder()); };
  l.programFolder = p.folder;
  l.copySeries = [&p] { return p.backup.Series(); };
  l.backupEveryLine = [&p] { return ReadIntSetting(p.ini, "CurrentData", "FSMode") == 1; };
  l.remarksChanged = [&p](std::int64_t index, QsoPos pos) {
    // The index counts from 0 and the list model's numbers from 1, so index 0 updates QSO number
    // 1.
    if (p.view) p.view->List().Model().UpdateQsoByNumber(static_cast<int>(index + 1), *pos);
  };
  l.openWindow = [&p] {
    if (p.windows) p.windows->OpenQtcWindow();
  };
  traffic_ = std::make_unique<QtcTraffic>(std::move(l));
}

QtcWiring::~QtcWiring() {
  // The window holds a raw pointer to the traffic object, so it goes first. The QPointer is null
  // if Qt has already destroyed it, which prevents a second delete.
  if (window_) delete window_.data();
  traffic_->SetSession(nullptr);
}

CDlgQTC* QtcWiring::Window() const { return window_.data(); }

void QtcWiring::WireWindows() {
  p_.childFactory->SetCreator(ChildWindowId::kQtc, [this](const ChildWindowRequest&) -> QWidget* {
    QtcWindowLinks l;
    l.windows = p_.windows;
    l.ini = &p_.ini;
    l.traffic = traffic_.get();
    l.keyer = p_.view ? &p_.view->Sending().Keyer() : nullptr;
    l.fontChooser = &p_.fontChooser;
    l.focusEntry = [this] {
      if (!p_.view) return;
      if (p_.view->State().currentBox == kBoxNumber) p_.view->FocusNumberBox();
      else p_.view->FocusCallBox();
    };
    l.repaintScore = [this] { scoring_.ScoreWindows().RefreshWindows(); };
    l.stopAllSending = [this] {
      if (p_.view) p_.view->Sending().StopAllSending();
    };
    l.scaleY = p_.view ? p_.view->Layout().DisplayScaleY() : 1.0;
    auto* window = new CDlgQTC(std::move(l));
    window_ = window;
    return window;
  });
  scoring_.ScoreWindows().SetContestTools(traffic_.get());
}

}  // namespace qbx
