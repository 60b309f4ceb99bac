// The entry view as both stations of the Sub OP link see it: the main operator's chat box,
// call bar and slot buttons, the sub operator's receive box and mirrored entry form, and the
// sub operator's log, which takes the main station's QSOs through the outside-input queue.
// The role windows show the texts kept here and are told when they change.
#pragma once

#include <functional>
#include <string>

#include "net/SubOpClient.h"
#include "net/SubOpQsoLogger.h"
#include "net/SubOpServer.h"
#include "net/SubOpTextBox.h"

namespace qbx {

class CEntryView;
class OutsideLogChanges;

class SubOpViewLinks : public ISubOpServerView, public ISubOpClientView, public ISubOpLogTarget {
 public:
  struct Hooks {
    std::function<bool()> mainWindowOpen;  // the main-operator window exists
    std::function<bool()> subWindowOpen;   // the sub-operator window exists
    std::function<std::string()> computerName;
    std::function<void()> changed;  // a text, the slots or the connected state changed
  };
  // The links as the program has set them.
  const Hooks& CurrentHooks() const { return hooks_; }
  SubOpViewLinks(CEntryView& view, OutsideLogChanges& changes, Hooks hooks);

  // The boxes' texts, each kept under the control's limit.
  const SubOpTextBox& Chat() const { return chat_; }
  const SubOpTextBox& Receive() const { return receive_; }
  std::string ChatText() const { return chat_.Text(); }
  std::string ReceiveText() const { return receive_.Text(); }
  const std::string& BarCall() const { return barCall_; }
  const std::string& BarMyRst() const { return barMyRst_; }
  bool ClientConnected() const { return connected_; }
  void ClearChat();
  void ClearReceive();
  // The call bar's buttons as its clicks and its opening leave them.
  void SetBarCall(const std::string& call);
  void SetBarMyRst(const std::string& text);

  // ---- ISubOpServerView ----
  bool MainWindowOpen() override;
  void AppendChat(const std::string& text, bool highlight) override;
  void ShowBarCall(const std::string& call) override;
  void ShowBarMyRst(const std::string& text) override;
  void CallSlotsChanged() override;
  const QsoList& Log() override;
  std::string ComputerName() override;

  // ---- ISubOpClientView ----
  bool SubWindowOpen() override;
  void AppendReceive(const std::string& text) override;
  void SetEntryBox(SubOpEntryBox box, const std::string& text) override;
  void LogQsos(std::vector<CQsoData> qsos) override;
  void ConnectedChanged(bool connected) override;

  // ---- ISubOpLogTarget ----
  std::optional<std::string> WorkedBefore(const CQsoData& qso) override;
  void ShowDupe(const std::string& workedBefore) override;
  void ShowNoQsoBefore() override;
  bool Append(const CQsoData& qso) override;
  void AfterOne(const CQsoData& qso) override;
  void AfterRun() override;

  // A box's text as the entry form holds it.
  std::string BoxText(SubOpEntryBox box) const;

 private:
  void Changed();

  CEntryView& view_;
  OutsideLogChanges& changes_;
  Hooks hooks_;
  SubOpQsoLogger logger_{*this};
  SubOpTextBox chat_;
  SubOpTextBox receive_;
  std::string barCall_;
  std::string barMyRst_;
  bool connected_ = false;
};

}  // namespace qbx
