// The band-switch window ("リグバンド切替"): one button per stored preset, laid out by
// [RIGCTL] BandSelDispMode and scaled by [Settings] rigwinratex / rigwinratey; a button makes
// its band and mode current and tunes the preset's rig; "設定" runs the preset dialog and
// "表示変更" the display dialog, each re-creating the window on OK. The window tells the
// view's child-window bookkeeping when it is closed and destroyed (its position keys).
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "app/MenuCommandIds.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

class QPushButton;

namespace qbx {

class IniStore;

// The menu command that opens the window (リグバンド切替表示).

struct BandSelectServices {
  IniStore* ini = nullptr;
  // A preset button: (mode, band).
  std::function<void(int mode, int band)> selectBandButton;
  // The preset dialog; true when it ended with OK.
  std::function<bool(QWidget* parent)> runPresetDialog;
  // The display dialog (layout mode, ratio in/out); true on OK. Null runs the real one.
  std::function<bool(QWidget* parent, int& mode, int& ratio)> runDisplayDialog;
  // Re-creates the window (the view's OnShowRigBandSelect).
  std::function<void()> reopen;
  bool show18 = false;
};

class CDlgRigBandSel : public QWidget, public IReportingChildWindow {
  Q_OBJECT
 public:
  CDlgRigBandSel(ChildWindows* windows, const ChildWindowRequest& request, const BandSelectServices& services);
  ~CDlgRigBandSel() override;

  void LayoutButtons();
  void ApplyButtonFont();
  void OnSettings();
  void OnDisplaySettings();
  // The view's slot let go of the window: no more reports.
  void Detach() override { windows_ = nullptr; }
  void ReportDestroyed() override;

  // A band button by its id (966-997).
  QPushButton* Button(int id) const;
  const std::vector<std::pair<int, int>>& Presets() const { return presets_; }
  // The services the program handed the window.
  const BandSelectServices& Services() const { return s_; }
  // The size the layout gives the window's client area (pixels).
  QSize LayoutSize() const { return layoutSize_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  ChildWindows* windows_;
  BandSelectServices s_;
  int number_;
  bool reported_ = false;
  int layoutMode_ = 16;
  int ratioX_ = 100, ratioY_ = 100;
  std::vector<std::pair<int, int>> presets_;
  std::array<QPushButton*, 32> buttons_{};
  std::array<bool, 32> inUse_{};
  QSize layoutSize_;
};

}  // namespace qbx
