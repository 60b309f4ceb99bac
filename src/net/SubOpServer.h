// The main operator's end of the Sub OP link: the listener, the one accepted connection (a new
// sub operator replaces the old one), the senders that mirror the entry form and every logged
// QSO, and the executors of the sub operator's frames (requests, calls, chat, reports).
#pragma once

#include <memory>
#include <string>

#include "app/QsoList.h"
#include "net/SubOpCallSlots.h"
#include "net/SubOpChannel.h"
#include "platform/TcpListener.h"

namespace qbx {

class IClock;

// What the server reaches of the main station. Texts are CP932.
class ISubOpServerView {
 public:
  virtual ~ISubOpServerView() = default;
  // The main-operator window exists: frames act only then, and QSOs are sent only then.
  virtual bool MainWindowOpen() = 0;
  // Appends to the chat box, no line break added; highlighted: bold red.
  virtual void AppendChat(const std::string& text, bool highlight) = 0;
  // The call bar's call and MyRST buttons.
  virtual void ShowBarCall(const std::string& call) = 0;
  virtual void ShowBarMyRst(const std::string& text) = 0;
  // The slot buttons show the table anew.
  virtual void CallSlotsChanged() = 0;
  virtual const QsoList& Log() = 0;
  virtual std::string ComputerName() = 0;
};

class SubOpServer : private ITcpListenerEvents, private ITcpConnectionEvents {
 public:
  SubOpServer(ITcpListenerFactory& sockets, ISubOpServerView& view, const IClock& clock);
  ~SubOpServer() override;
  SubOpServer(const SubOpServer&) = delete;
  SubOpServer& operator=(const SubOpServer&) = delete;

  // The link module's start: the accepted connection closed, the buffers emptied.
  void Init();
  // Listens on the port (all interfaces); a failure: the error text in the chat box.
  bool ListenSubOpServer(int port);
  int ListeningPort() const;
  // Closes the accepted connection (listening goes on).
  void CloseSubOpServerLink();
  // The program's end: the connection and the listener.
  void CloseAll();
  bool Connected() const { return connection_ != nullptr; }

  // Mirror the entry form's boxes; silently nothing while no sub operator is connected.
  void SendSubOpCall(const std::string& callBox);
  void SendSubOpMy(const std::string& rcvdBox);
  void SendSubOpUr(const std::string& sentBox);
  // A chat text ("TS").
  void SendSubOpText(const std::string& text);
  // One logged QSO ("QS"); nothing unless the main-operator window exists.
  void SendSubOpQso(const CQsoData& qso);

  CallSlotTable& Slots() { return slots_; }
  // The slot's call for the Call box, the slot removed; nullopt for an unused slot.
  std::optional<std::string> TakeCallSlot(std::size_t index);
  void PurgeOldCallSlots();

 private:
  void OnTcpIncoming() override;
  void OnTcpListenError(const std::string& reason) override;
  void OnTcpBytes(std::string_view bytes) override;
  void OnTcpPeerClosed() override;
  void OnTcpReadError(const std::string& reason) override;

  bool Execute(const SubOpFrame& frame);
  // Queues a whole frame and hands what is queued to the connection.
  bool Transmit(const std::string& frame);
  void Report(const std::string& text);
  void ReportError(const std::string& reason);
  void NotConnected();

  ITcpListenerFactory& sockets_;
  ISubOpServerView& view_;
  const IClock& clock_;
  SubOpChannel channel_{SubOpSide::kServer};
  std::unique_ptr<ITcpListener> listener_;
  std::unique_ptr<ITcpConnection> connection_;
  CallSlotTable slots_;
};

// "Error:" and the reason cut to 128 bytes.
std::string SubOpErrorText(const std::string& reason);

}  // namespace qbx
