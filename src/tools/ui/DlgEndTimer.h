// The end-of-contest window: line 1 the time left to the stored end ("Ended" in blue after it),
// line 2 the number of the next CQ of a CQ repeat and the seconds to it. Its own timers: 1 (1 s)
// for the time left and 39 (100 ms) for the CQ countdown, through the timer service it is given.
// Its pop-up sets the end time, runs the EndTimer font command and chooses the text colour.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "settings/catalogue/ColorRef.h"
#include "windows/ui/ChildWindowQt.h"

class QMenu;

namespace qbx {

class IniStore;
class IClock;
class IColourChooser;
class ITimerService;
struct CqRepeatState;

struct EndTimerWindowLinks {
  IniStore* ini = nullptr;
  const IClock* clock = nullptr;
  // The CQ repeat state (null: none) and the voice-memory time added in phone modes (tenths).
  std::function<const CqRepeatState*()> cqRepeat;
  std::function<int()> voiceExtraTenths;
  std::function<void()> setEndTime;   // "終了時刻設定"
  std::function<void()> fontCommand;  // "FONT変更" (re-creates the window)
  IColourChooser* colours = nullptr;  // "色変更" (null: the one on screen)
  std::function<ColorRef()> background;
  double scaleY = 1.0;
};

class CDlgEndTimer : public ReportingChildWindow {
 public:
  static constexpr int kSecondTimer = 1;
  static constexpr int kCqTimer = 39;

  CDlgEndTimer(ChildWindows* windows, EndTimerWindowLinks links, std::unique_ptr<ITimerService> timers);
  // The links the program handed the window.
  const EndTimerWindowLinks& Links() const { return l_; }
  ~CDlgEndTimer() override;

  void ReportDestroyed() override;
  void Detach() override;

  // The timers' steps.
  void OnTimer(int id);
  // A new end time was set: the next tick paints the window afresh.
  void ClearEnded() { ended_ = 0; }
  bool Ended() const { return ended_ == 1; }

  QMenu* BuildPopup();
  void OnPopupCommand(int command);

  // What the last paint drew.
  const QString& PaintedLine1() const { return line1_; }
  const QString& PaintedLine2() const { return line2_; }
  QColor PaintedColour() const { return paintedColour_; }
  ColorRef TextColour() const { return textColour_; }
  // Paints made since the window was shown (a paint of each repaint request).
  int PaintCount() const { return paints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void StopTimers();
  void ChooseColour();

  ChildWindows* windows_;
  EndTimerWindowLinks l_;
  std::unique_ptr<ITimerService> timers_;
  QFont font_;
  int fontHeight_ = 0;
  ColorRef textColour_ = 0;
  int ended_ = 0;
  int endedBefore_ = 0;
  std::string countdown_;      // the CQ countdown text
  std::string countdownShown_; // the countdown text of the last repaint
  QString line1_, line2_;
  QColor paintedColour_;
  int paints_ = 0;
  bool reported_ = false;
};

}  // namespace qbx
