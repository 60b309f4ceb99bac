// The two timer windows of the running program: the 10-minute band-change window and the
// end-of-contest window as the makers of their child-window slots, their repaints for the
// view, the end-time setting, their font commands, and the log check of the ten-minute rule.
#pragma once

#include <span>

#include <QPointer>
#include <functional>
#include <memory>

#include "tools/ui/DlgDateTime.h"

namespace qbx {

struct ProgramParts;
class StartupWiring;
class LogIoWiring;
class AppearanceWiring;
class CDlg10mTimer;
class CDlgEndTimer;
class ITimerService;
struct TenMinuteCheckLinks;

class TimerWiring {
 public:
  // Registers the two windows with the child-window factory.
  TimerWiring(ProgramParts& parts, LogIoWiring& logio, AppearanceWiring& appearance, StartupWiring& startup);
  ~TimerWiring();
  TimerWiring(const TimerWiring&) = delete;
  TimerWiring& operator=(const TimerWiring&) = delete;

  // The menu commands of the two windows and the log check; false for any other command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  // The view's repaints of the windows (nothing when they are not there).
  void RepaintTenMinuteWindow();
  void RepaintEndTimerWindow();
  // "コンテスト終了時刻設定" and the end timer's "終了時刻設定": the dialog; then the window paints afresh.
  void OnSetEndTime();
  // The 10-minute rule check: the whole log checked, holding the file-command gate.
  void CheckTenMinuteRule();
  // The links that check gets.
  TenMinuteCheckLinks TenMinuteCheck();

  // The windows while they exist (else null).
  CDlg10mTimer* TenMinuteWindow() const;
  CDlgEndTimer* EndTimerWindow() const;

  // Test seams: the end-time dialog answered by the test, and the end timer's own timers.
  void SetDateTimeRunner(DateTimeDialogRunner run) { dateTimeRun_ = std::move(run); }
  void SetEndTimerServices(std::function<std::unique_ptr<ITimerService>()> make) { makeTimers_ = std::move(make); }

 private:
  void OnFontCommand(int command);

  ProgramParts& p_;
  StartupWiring& startup_;
  LogIoWiring& logio_;
  AppearanceWiring& appearance_;
  QPointer<CDlg10mTimer> tenMinute_;
  QPointer<CDlgEndTimer> endTimer_;
  DateTimeDialogRunner dateTimeRun_;
  std::function<std::unique_ptr<ITimerService>()> makeTimers_;
};

}  // namespace qbx
