/*
 * Joins the WSJT-X input to the entry view by forwarding alone. The log is read from the view's
 * list, the QSO steps go to its registration, notes go to its status lines and distance texts come
 * from the scoring. The timer target stands in front of another target, takes two commands for the
 * input and hands the rest on.
 */
#include "view/WsjtxViewLinks.h"

#include "view/EntryView.h"
#include "ports/IScoring.h"

namespace qbx {

const QsoList& WsjtxViewTarget::Log() const { return view_.List().LogQsos(); }

bool WsjtxViewTarget::AppendImportedQso(const CQsoData& qso) { return view_.Registration().AppendOutsideQso(qso); }

void WsjtxViewTarget::AfterOneQsoImported(const CQsoData& qso) { view_.Registration().AfterOutsideQso(qso); }

void WsjtxViewTarget::AfterQsosImported() { view_.Registration().AfterOutsideQsos(); }

bool WsjtxViewTarget::LogReceivedQso(CQsoData& qso) { return view_.Registration().LogReceivedQso(qso); }

void WsjtxViewTarget::ShowInputNote(const std::string& text) { view_.Lines().SetMultiStatus(text, 1); }

std::string WsjtxViewTarget::DistanceText(int contest, ModeCode mode, const std::string& rcvd,
                                          const std::string& sent) {
  return scoring_.GridDistanceText(contest, mode, rcvd, sent);
}

TimerReply WsjtxTimerTarget::Run(const TimerCommand& command) {
  switch (command.action) {
    case TimerAction::HasWsjtxLogChanged: return TimerReply{input_.HasWsjtxLogChanged(), 0, 0, {}};
    // The import gives no result of its own, so the reply is empty.
    case TimerAction::ImportLastWsjtxQso: input_.ImportLastWsjtxQsoWhenFree(command.arg); return {};
    default: return next_.Run(command);
  }
}

}  // namespace qbx
