// The WSJT-X input: its view target, dialog and timer answers; the timer's imports wait in
// the program's one queue of outside log changes (the view's gate, then the file commands').
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/WindowServices.h"

namespace qbx {

struct ProgramParts;
class ScoringWiring;
class StartupWiring;
class LogIoWiring;
class WsjtxViewTarget;
class WsjtxInput;
class IWsjtxLogDialog;
class WsjtxTimerTarget;
class IViewTimerTarget;
class OutsideLogChanges;

class WsjtxWiring {
 public:
  // viewTimers: what the view's timers answer besides the WSJT-X input; outside: the one queue
  // the timer's imports wait in.
  WsjtxWiring(ProgramParts& parts, LogIoWiring& logio, IViewTimerTarget& viewTimers, OutsideLogChanges& outside,
              ScoringWiring& scoring, StartupWiring& startup);
  ~WsjtxWiring();
  WsjtxWiring(const WsjtxWiring&) = delete;
  WsjtxWiring& operator=(const WsjtxWiring&) = delete;

  WsjtxInput& Input() { return *wsjtx_; }
  WsjtxTimerTarget& TimerTarget() { return *wsjtxTimers_; }

 private:
  ProgramParts& p_;
  ScoringWiring& scoring_;
  StartupWiring& startup_;
  LogIoWiring& logio_;
  std::unique_ptr<WsjtxViewTarget> wsjtxTarget_;
  std::unique_ptr<WsjtxInput> wsjtx_;
  std::unique_ptr<IWsjtxLogDialog> wsjtxDialog_;
  std::unique_ptr<WsjtxTimerTarget> wsjtxTimers_;
};

}  // namespace qbx
