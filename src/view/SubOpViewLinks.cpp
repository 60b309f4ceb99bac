/*
 * Connects the Sub OP link to the entry view. Chat, receive and call-bar texts and the connected
 * state are stored here, and a store ends in Changed(), whose hook lets the role windows read the
 * new value back. Entry boxes and registration calls pass straight on to the view. Incoming QSOs
 * take a longer way: LogQsos queues a run of the logger, which reaches the view's registration
 * through this object's ISubOpLogTarget methods.
 */
#include "view/SubOpViewLinks.h"

#include "platform/Cp932.h"
#include "view/EntryView.h"
#include "view/OutsideLogChanges.h"

namespace qbx {

namespace {

int BoxControl(SubOpEntryBox box) {
  switch (box) {
    case SubOpEntryBox::kCall: return kCtlCallBox;
    case SubOpEntryBox::kRcvd: return kCtlNumberBox;
    case SubOpEntryBox::kSent: return kCtlSentBox;
  }
  // A value without a case above falls back to the Call box.
  return kCtlCallBox;
}

}  // namespace

SubOpViewLinks::SubOpViewLinks(CEntryView& view, OutsideLogChanges& changes, Hooks hooks)
    : view_(view), changes_(changes), hooks_(std::move(hooks)) {}

// The hook carries no detail of what changed, and an unset hook makes this a no-op; callers store
// first, so that a window reading from inside the hook gets the new state.
void SubOpViewLinks::Changed() {
  if (hooks_.changed) hooks_.changed();
}

// Without a hook the window counts as closed; SubWindowOpen follows the same rule.
bool SubOpViewLinks::MainWindowOpen() { return hooks_.mainWindowOpen && hooks_.mainWindowOpen(); }

void SubOpViewLinks::AppendChat(const std::string& text, bool highlight) {
  if (text.empty()) return;  // the sub operator's keep-alive
  chat_.Append(text, highlight);
  Changed();
}

void SubOpViewLinks::ClearChat() {
  chat_.Clear();
  Changed();
}

void SubOpViewLinks::ClearReceive() {
  receive_.Clear();
  Changed();
}

void SubOpViewLinks::SetBarCall(const std::string& call) { ShowBarCall(call); }

void SubOpViewLinks::SetBarMyRst(const std::string& text) { ShowBarMyRst(text); }

void SubOpViewLinks::ShowBarCall(const std::string& call) {
  barCall_ = call;
  Changed();
}

void SubOpViewLinks::ShowBarMyRst(const std::string& text) {
  barMyRst_ = text;
  Changed();
}

// The slots themselves are not kept here, so there is only the change to tell.
void SubOpViewLinks::CallSlotsChanged() { Changed(); }

const QsoList& SubOpViewLinks::Log() { return view_.List().LogQsos(); }

std::string SubOpViewLinks::ComputerName() { return hooks_.computerName ? hooks_.computerName() : std::string(); }

bool SubOpViewLinks::SubWindowOpen() { return hooks_.subWindowOpen && hooks_.subWindowOpen(); }

void SubOpViewLinks::AppendReceive(const std::string& text) {
  receive_.Append(text);
  Changed();
}

void SubOpViewLinks::SetEntryBox(SubOpEntryBox box, const std::string& text) { view_.SetBoxText(BoxControl(box), text); }

std::string SubOpViewLinks::BoxText(SubOpEntryBox box) const { return view_.BoxText(BoxControl(box)); }

// The closure owns the QSOs by move and so does not depend on the caller's vector. It also holds a
// bare this, so this object must still exist whenever the queue runs it.
void SubOpViewLinks::LogQsos(std::vector<CQsoData> qsos) {
  changes_.Push([this, qsos = std::move(qsos)] { logger_.LogSubOpQsos(qsos); });
}

void SubOpViewLinks::ConnectedChanged(bool connected) {
  connected_ = connected;
  Changed();
}

std::optional<std::string> SubOpViewLinks::WorkedBefore(const CQsoData& qso) { return view_.Registration().FindOutsideDupe(qso); }

void SubOpViewLinks::ShowDupe(const std::string& workedBefore) { view_.Registration().ShowOutsideDupe(workedBefore); }

void SubOpViewLinks::ShowNoQsoBefore() { view_.Registration().ShowOutsideNoQsoBefore(); }

bool SubOpViewLinks::Append(const CQsoData& qso) { return view_.Registration().AppendOutsideQso(qso); }

void SubOpViewLinks::AfterOne(const CQsoData& qso) { view_.Registration().RegisterSubOpQso(qso); }

void SubOpViewLinks::AfterRun() { view_.Registration().AfterSubOpQsos(); }

}  // namespace qbx
