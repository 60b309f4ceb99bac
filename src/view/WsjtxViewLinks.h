// The WSJT-X input as the entry view meets it: the view as the target of its imports, and
// the view's timer 22 answered by it (the change test at once, the import through the
// input's log-change gate). Every other timer command goes on to the next target.
#pragma once

#include "logio/WsjtxImport.h"
#include "view/ViewTimers.h"

namespace qbx {

class CEntryView;
class IScoring;

class WsjtxViewTarget : public IWsjtxLogTarget {
 public:
  WsjtxViewTarget(CEntryView& view, IScoring& scoring) : view_(view), scoring_(scoring) {}
  const QsoList& Log() const override;
  bool AppendImportedQso(const CQsoData& qso) override;
  void AfterOneQsoImported(const CQsoData& qso) override;
  void AfterQsosImported() override;
  bool LogReceivedQso(CQsoData& qso) override;
  std::string DistanceText(int contest, ModeCode mode, const std::string& rcvd, const std::string& sent) override;
  // On the second status line, in the error colour.
  void ShowInputNote(const std::string& text) override;

 private:
  CEntryView& view_;
  IScoring& scoring_;
};

class WsjtxTimerTarget : public IViewTimerTarget {
 public:
  WsjtxTimerTarget(IViewTimerTarget& next, WsjtxInput& input) : next_(next), input_(input) {}
  TimerReply Run(const TimerCommand& command) override;

 private:
  IViewTimerTarget& next_;
  WsjtxInput& input_;
};

}  // namespace qbx
