/*
 * Connects the analysis windows to the menu, the view and the child-window factory. The
 * constructor registers a creator for each kind; when a slot is opened, the creator makes the
 * window and notes it both in windows_ and in the refresh object. Refreshes run the other way:
 * PostRefresh hands the kind to AnalysisRefresh, whose callback lets the window, if still there,
 * show its table anew. The windows read the log, band and contest through the host interface,
 * which answers with an empty list or zero while there is no view.
 */
#include "program/wiring/AnalysisWiring.h"

#include "app/MenuCommandIds.h"
#include "logio/LogSheet.h"
#include "platform/Cp932.h"
#include "scoring/ScoringComponent.h"
#include "settings/appearance/FontFamilies.h"
#include "settings/ui/WindowFonts.h"
#include "tools/MultiWindowReset.h"
#include "tools/ui/DlgAnalysis.h"
#include "program/ProgramMultiWindows.h"
#include "view/AnalysisRefresh.h"
#include "view/EntryView.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/ProgramParts.h"
#include "dupe/EntityLookup.h"
#include "program/wiring/ScoringWiring.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

AnalysisWiring::AnalysisWiring(ProgramParts& p, LogIoWiring& logio, ScoringWiring& scoring)
    : p_(p), scoring_(scoring), logio_(logio) {
  p_.commands.AddAll(Commands(), "analysis", [this](int c) { return OnCommand(c); });
  // A missing key reads as 1, so the flag starts on; a stored value other than 1, such as 0 or 2,
  // turns it off.
  areaJa_ = p_.ini.GetInt("Settings", "AnalysysAreaJA", 1) == 1;
  // The window is looked up when the callback runs, not when the refresh is posted, so a window
  // closed in between is skipped.
  refresh_ = std::make_unique<AnalysisRefresh>(p_.queue, [this](AnalysisKind kind) {
    if (DlgAnalysis* w = Window(kind)) w->ShowTable();
  });
  if (p_.view) p_.view->Links().analysis = refresh_.get();
  for (AnalysisKind kind : kAnalysisKinds) {
    p_.childFactory->SetCreator(AnalysisSlot(kind), [this, kind](const ChildWindowRequest& request) -> QWidget* {
      AnalysisWindowServices s;
      s.host = this;
      s.files = &p_.dialog;
      s.box = &p_.box;
      s.warningBeep = [this] {
        if (p_.view) p_.view->Lines().WarningBeep();
      };
      s.font = [this] { return WindowFont(p_.ini, "AnalysysBand", 1.0); };
      s.fontCommand = [this] { OnFontCommand(); };
      // A replacement may already be noted when the old window reports its end. The slot is
      // cleared only if it still holds the reporting window; otherwise the new window would be
      // forgotten and its refreshes switched off.
      s.gone = [this](AnalysisKind k, const QWidget* w) {
        auto& slot = windows_[static_cast<std::size_t>(k)];
        if (slot != w) return;
        slot = nullptr;
        refresh_->SetExists(k, false);
      };
      auto* window = new DlgAnalysis(kind, std::move(s), p_.windows, request);
      windows_[static_cast<std::size_t>(kind)] = window;
      refresh_->SetExists(kind, true);
      return window;
    });
  }
}

AnalysisWiring::~AnalysisWiring() {
  if (p_.view) p_.view->Links().analysis = nullptr;
  // windows_ holds plain pointers and deletes nothing. A window still open is cut off from its
  // services, because their lambdas capture this object.
  for (DlgAnalysis*& w : windows_) {
    if (w) w->DetachServices();
    w = nullptr;
  }
  // The creators capture this object too, so each is replaced by one that makes no window.
  if (p_.childFactory) {
    for (AnalysisKind kind : kAnalysisKinds)
      p_.childFactory->SetCreator(AnalysisSlot(kind), [](const ChildWindowRequest&) -> QWidget* { return nullptr; });
  }
}

// The constructor registers exactly these ids, so a command added to OnCommand must be added here
// as well.
std::span<const int> AnalysisWiring::Commands() {
  static const std::vector<int> kCommands = [] {
    std::vector<int> ids;
    for (AnalysisKind kind : kAnalysisKinds) ids.push_back(AnalysisInfo(kind).openCommand);
    ids.insert(ids.end(), std::begin(kCmdResetAnalysis), std::end(kCmdResetAnalysis));
    ids.insert(ids.end(), {kCmdViewAnalysisFont, kCmdResetMultiWindows, kCmdReopenDxccWindow});
    return ids;
  }();
  return kCommands;
}

bool AnalysisWiring::OnCommand(int command) {
  // Without the child windows every command is declined, even those that go to the multiplier
  // windows.
  if (!p_.windows) return false;
  for (AnalysisKind kind : kAnalysisKinds) {
    if (AnalysisInfo(kind).openCommand == command) {
      p_.windows->Open(AnalysisSlot(kind));
      return true;
    }
  }
  for (int reset : kCmdResetAnalysis) {
    if (reset == command) {
      p_.windows->ResetPosition(command);
      return true;
    }
  }
  if (command == kCmdViewAnalysisFont) {
    OnFontCommand();
    return true;
  }
  if (command == kCmdResetMultiWindows) {
    ProgramMultiWindows& multi = scoring_.MultiWindows();
    // The multiplier windows are shown again only when the reset answers true; the command counts
    // as carried out either way.
    if (ResetMultiWindowPlaces(multi.Slots(), p_.ini)) multi.OnShowMultiWindow();
    return true;
  }
  if (command == kCmdReopenDxccWindow) {
    // Made afresh also when it was closed; no key and no open flag.
    scoring_.MultiWindows().Openers().Open(MultiWindowKind::kDxcc);
    if (p_.view) p_.view->FocusCallBox();
    return true;
  }
  return false;
}

void AnalysisWiring::OnFontCommand() {
  if (const FontFamilyRow* row = FontFamilyOfCommand(kCmdViewAnalysisFont)) RunFontCommand(p_.ini, p_.fontChooser, *row);
  // OK or Cancel: every open window is made again with the family's font, in the reopening
  // order; their [Window] keys stay 1.
  for (AnalysisKind kind : kAnalysisKinds)
    if (Window(kind) && p_.windows) p_.windows->Open(AnalysisSlot(kind));
}

const QsoList& AnalysisWiring::Log() const {
  // The function returns a reference, so the list used without a view has to be static to outlive
  // the call.
  static const QsoList kEmpty;
  return p_.view ? p_.view->List().LogQsos() : kEmpty;
}

IniStore& AnalysisWiring::Ini() { return p_.ini; }

BandCode AnalysisWiring::CurrentBand() const { return p_.view ? p_.view->State().band : 0; }

bool AnalysisWiring::Show18() const { return p_.view && p_.view->Settings().band18MHz != 0; }

int AnalysisWiring::ContestNumber() const { return p_.view ? p_.view->State().contest : 0; }

IEntityLookup& AnalysisWiring::Entities() { return scoring_.Entities(); }

std::optional<std::string> AnalysisWiring::ReadList(std::string_view fileName) {
  return scoring_.Scoring().Lists().ReadList(fileName, MissingListReport::Fixed(J("ｺﾝﾃｽﾄFile %sが開けません")));
}

std::string AnalysisWiring::LogSheetText() {
  ILogSheetScoring* scoring = logio_.SheetScoring();
  // Without the sheet's scoring no list can be written, and the caller gets an empty text.
  if (!scoring) return {};
  LogSheetOptions options;
  options.format = 0;  // every switch off: the plain QSO list
  return WriteLogSheet(Log(), ContestNumber(), options, *scoring);
}

void AnalysisWiring::PostRefresh(AnalysisKind kind) { refresh_->Post(kind); }

}  // namespace qbx
