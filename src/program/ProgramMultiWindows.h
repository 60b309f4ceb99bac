// The entry view's multiplier windows in the running program: the windows' host (the view's
// contest, band, worked state, lists and settings), the window slots, the show command and
// the reopen, and the view's side of the windows (repaint, the JCC window's scroll to the
// exchange). The show command runs through the view's child-window slot "multi", so that
// [Window] multi follows whether the windows are wanted: 1 after the command, 0 at the end
// when a multiplier window was closed.
#pragma once

#include <functional>
#include <memory>

#include "scoring/ui/MultiWindowOpenersQt.h"
#include "scoring/windows/MultiWindowHost.h"
#include "scoring/windows/MultiWindowSlots.h"
#include "windows/ChildWindows.h"
#include "platform/WindowServices.h"
#include "ports/IMultiWindows.h"
#include "view/ui/PopupAppearanceCommands.h"

namespace qbx {

class CEntryView;
class ScoringComponent;
class IScoreWindowReach;

class ProgramMultiWindows : public IMultiWindowHost, public IMultiWindows {
 public:
  ProgramMultiWindows(IniStore& ini, IMessageBox& box, std::string programFolder);
  ~ProgramMultiWindows() override;

  // Set once the view, its scoring and its child windows exist.
  void Bind(CEntryView* view, ScoringComponent* scoring, ChildWindows* windows);
  // The prefecture chooser (tests script it); null: the dialog.
  void SetChooser(std::function<int(int&)> chooser) { openers_->SetChooser(std::move(chooser)); }
  // The openers of the multiplier windows (one window made afresh).
  IMultiWindowOpeners& Openers();
  // The score and other-band windows (set once they exist).
  void SetScoreWindows(IScoreWindowReach* score) { score_ = score; }
  // The user-contest file of contests 14 and 16 (CP932).
  void SetUserContestPath(std::function<std::string()> path) { userContestPath_ = std::move(path); }

  // The multiplier window command and the click into the multiplier box: through the child-window
  // slot.
  void OnShowMultiWindow();
  void OnMultiBoxFocus();
  // What the slot's opening runs: the current contest's windows, the recount and repaint.
  void ShowMultiWindows();
  // Destroys the open windows and opens the current contest's again (contest change, user
  // file, multiplier font, start-up); the score, graph and analysis windows are re-created.
  void ReopenMultiWindows();
  // The program ends: a closed multiplier window leaves [Window] multi 0.
  void BeforeShutDown();
  // The program ends: every multiplier window goes.
  void DestroyAll();

  // ---- IMultiWindowHost ----
  int ContestNo() const override;
  BandCode Band() const override;
  ModeCode Mode() const override;
  bool Show18() const override;
  const WorkedMultiList* Worked() const override;
  const WorkedMultiFlags* Flags() const override;
  std::string ProgramFolder() const override { return folder_; }
  void ShowListWarning(const std::string& textCp932) override;
  std::optional<std::string> ReadListFile(const std::string& path) override;
  IniStore& Ini() override { return ini_; }
  MultiWindowSlots& Slots() override { return slots_; }
  void RefocusCurrentBox() override;
  // The oblast and area names the scoring component loaded (contests 43, 146 and 147).
  std::vector<std::string> MultiNames() const override;
  // [MYLOC] CONTINENT as the view loaded it.
  std::string OwnContinent() const override;
  // The log's first QSO is dated 2014 or earlier (the view's start-up decides it).
  bool OldRuleLog() const override;
  // [QSOWinColor] Dialog when [QSOWinColor] System is 0, else the system window colour.
  ColorRef Background() const override;
  // The pop-ups' "ﾌｫﾝﾄ変更" and "文字色変更": the menu's Multi font command and colour dialog.
  void OnFontMulti() override { popupAppearance_.Font(); }
  void OnColorSettings() override { popupAppearance_.Colours(); }
  PopupAppearanceCommands& PopupAppearance() { return popupAppearance_; }

  // ---- IMultiWindows ---- The band's multiplier counts stored by the contest's caption rule, its
  // text in the multiplier box.
  void MultiCaptionDispatch(BandCode band) override;
  void RefreshAllWindows() override;
  // The rate graph's repaint, run with the others (null: none).
  void SetGraphRepaint(std::function<void()> repaint) { graphRepaint_ = std::move(repaint); }
  // The score window recounted and made anew (the score windows).
  void OnViewPoints(bool onlyIfOpen) override;
  // The other-band window's slot (OtherBandWindowShown).
  int IsOtherBandWindowOpen() override { return windows_ && windows_->IsOpen(ChildWindowId::kQsy) ? 1 : 0; }
  void ShowExchangeInJccWindow(const std::string& rcvd) override;

  // The child-window factory of the program with the slot "multi" answered here (no window
  // of its own: the slot's opening shows the multiplier windows).
  class Factory : public IChildWindowFactory {
   public:
    Factory(IChildWindowFactory& inner, ProgramMultiWindows& multi) : inner_(inner), multi_(multi) {}
    std::unique_ptr<IChildWindow> CreateChildWindow(const ChildWindowRequest& request) override;

   private:
    IChildWindowFactory& inner_;
    ProgramMultiWindows& multi_;
  };

 private:
  PopupAppearanceCommands popupAppearance_;
  IniStore& ini_;
  IMessageBox& box_;
  std::string folder_;
  MultiWindowSlots slots_;
  std::unique_ptr<QtMultiWindowOpeners> openers_;
  CEntryView* view_ = nullptr;
  ScoringComponent* scoring_ = nullptr;
  ChildWindows* windows_ = nullptr;
  IScoreWindowReach* score_ = nullptr;
  std::function<std::string()> userContestPath_;
  std::function<void()> graphRepaint_;
};

}  // namespace qbx
