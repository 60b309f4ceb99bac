// The 10-minute band-change window: the time left on the band of the running period, red while
// it runs and blue at 0:00, in the Timer font; its pop-up switches the start-point rule and the
// warnings (in memory; the warning flag is written as the pop-up opens), clears the countdown
// and runs the Timer font command.
#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include "settings/catalogue/ColorRef.h"
#include "tools/TenMinuteTimerText.h"
#include "windows/ui/ChildWindowQt.h"

class QMenu;

namespace qbx {

class IniStore;

struct TenMinuteWindowLinks {
  IniStore* ini = nullptr;
  // The countdown as the window paints it (a stopped countdown lets go of its band).
  std::function<TenMinuteReading()> reading;
  // The start-point rule and the warning flag of the running program.
  std::function<int&()> rule;
  std::function<int&()> warn;
  std::function<void()> clear;        // "タイマークリア": 0:00, no band, repaint
  std::function<void()> fontCommand;  // the Timer font command (re-creates the window)
  std::function<ColorRef()> background;
  double scaleY = 1.0;
};

class CDlg10mTimer : public ReportingChildWindow {
 public:
  CDlg10mTimer(ChildWindows* windows, TenMinuteWindowLinks links);
  // The links the program handed the window.
  const TenMinuteWindowLinks& Links() const { return l_; }
  ~CDlg10mTimer() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  // The pop-up as it shows now: the warning flag is written first, the items named by the
  // running rule and flag. The caller owns the menu.
  QMenu* BuildPopup();
  // A command of the pop-up.
  void OnPopupCommand(int command);

  // What the last paint drew.
  const QString& PaintedText() const { return painted_; }
  QColor PaintedColour() const { return paintedColour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  ChildWindows* windows_;
  TenMinuteWindowLinks l_;
  QFont font_;
  QString painted_;
  QColor paintedColour_;
  bool reported_ = false;
};

}  // namespace qbx
