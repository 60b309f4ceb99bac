// The score window and the other-band multiplier window in the running program: the view's
// OnViewPoints (the recount of every band of the log, then the window made anew), the point
// settings, the official contest name, and the other-band window's band list and marks.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scoring/windows/OtherBandWindowModel.h"
#include "scoring/windows/PointDispHost.h"
#include "ports/NullServices.h"
#include "program/ScoreWindowReach.h"
#include "view/ui/PopupAppearanceCommands.h"

class QWidget;

namespace qbx {

class CEntryView;
class CDlgQsy;
class CPointDisp;
class ChildWindows;
class IClock;
class IMessageBox;
class IniStore;
class ProgramMultiWindows;
class QtChildWindowFactory;
class ScoringComponent;
struct PointSetValues;
struct ViewSettings;

class ProgramScoreWindows : public IPointDispHost, public IOtherBandWindowHost, public IScoreWindowReach {
 public:
  using NameChooser = std::function<std::optional<int>(const std::vector<std::string>&)>;
  // The point settings dialog: true after OK with the values taken.
  using PointSetRunner =
      std::function<bool(PointSetValues& values, int contest, std::function<PointSetValues()> readUserContest)>;
  using BandSettingsRunner = std::function<bool(std::vector<int>& bandFlags)>;

  ProgramScoreWindows(IniStore& ini, IMessageBox& box, const IClock& clock, std::string programFolder,
                      const ViewSettings& settings);

  // Set once the view, its scoring, its child windows and the multiplier windows exist; the
  // two windows are registered with the factory.
  void Bind(CEntryView* view, ScoringComponent* scoring, ChildWindows* windows, ProgramMultiWindows* multi,
            QtChildWindowFactory& factory, std::function<QWidget*()> parent);

  // The recount of every band of the log, [CurrentData] TargetPoint, the window made anew,
  // contest 18's per-mode pass, the current band again, the repaint and the Call box. With
  // onlyIfOpen nothing happens unless the window is there.
  void OnViewPoints(bool onlyIfOpen) override;
  // The score window is there (made and not closed by the operator).
  bool PointWindowExists() const override;
  // "点数セット" of the menu and of the score window.
  void OnSetPoints() override;
  // The band list of the other-band window for the running contest (a contest without a
  // list keeps the window's); a window made next starts from it.
  void SetupOtherBandMultiWindow();
  CDlgQsy* OtherBandWindow() const { return qsy_; }
  // The QTC counts of the score (none until set).
  void SetContestTools(IContestTools* tools) { tools_ = tools ? tools : &nullTools_; }
  // Repaint of the score and other-band windows (the view's RefreshAllWindows).
  void RefreshWindows() override;
  // The score window while it is there (tests read it).
  CPointDisp* PointWindow() const;

  // Test seams: the official-name chooser, the point settings and the band settings (null:
  // the dialogs).
  void SetNameChooser(NameChooser f) { nameChooser_ = std::move(f); }
  void SetPointSetRunner(PointSetRunner f) { pointSetRunner_ = std::move(f); }
  void SetBandSettingsRunner(BandSettingsRunner f) { bandSettingsRunner_ = std::move(f); }

  // ---- IPointDispHost and IOtherBandWindowHost ----
  IniStore& Ini() override { return ini_; }
  double ScreenScale() const override;
  ColorRef Background() const override;
  ScoreSheet BuildSheet() override;
  PointDispInput PaintInput() override;
  std::string OwnCall() const override;
  int FirstQsoYearOfLog() const override;
  std::string ChooseOfficialContestName() override;
  void ClearTarget() override;
  void RefocusCurrentBox() override;
  int ContestNo() const override;
  bool Show18() const override;
  std::string ExchangeText() const override;
  int WorkedOnBand(BandCode band) const override;
  bool RunBandSettings(std::vector<int>& bandFlags) override;
  // The pop-ups' "ﾌｫﾝﾄ変更" and "文字色変更": the menu's Multi font command and colour dialog.
  void OnFontMulti() override { popupAppearance_.Font(); }
  void OnColorSettings() override { popupAppearance_.Colours(); }
  PopupAppearanceCommands& PopupAppearance() { return popupAppearance_; }

 private:
  PopupAppearanceCommands popupAppearance_;
  void Recount(BandCode band);

  IniStore& ini_;
  IMessageBox& box_;
  const IClock& clock_;
  std::string folder_;
  const ViewSettings& settings_;
  NullContestTools nullTools_;
  IContestTools* tools_ = &nullTools_;
  CEntryView* view_ = nullptr;
  ScoringComponent* scoring_ = nullptr;
  ChildWindows* windows_ = nullptr;
  ProgramMultiWindows* multi_ = nullptr;
  std::function<QWidget*()> parent_;
  CDlgQsy* qsy_ = nullptr;
  QPointer<QWidget> point_;
  std::vector<BandCode> pendingBands_;
  NameChooser nameChooser_;
  PointSetRunner pointSetRunner_;
  BandSettingsRunner bandSettingsRunner_;
};

}  // namespace qbx
