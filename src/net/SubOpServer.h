// The main operator's end of the Sub OP link: the listener, the one accepted connection, the
// senders that mirror the entry form and every logged QSO, and the executors of the sub
// operator's frames (requests, calls, chat, reports).
//
// One sub operator at a time: while its link answers (something arrived within the keep-alive
// time; the sub operator's program sends an empty chat frame every kSubOpPingMs), a second
// connection is refused and named in the chat box; a link silent past the keep-alive time is
// dropped, so a sub operator whose cable was pulled gets back in. A frame begun and not
// finished within the read time-out ends the link too. Only the allowed peer addresses get in
// (none listed: any). Refusals are told at most once a second, with the count of those between;
// a peer that leaves before its first whole frame counts as one when the chat box had not named
// it yet, and after such a peer the next link is named only once it sends a frame or stays a
// second, so that peers knocking in a burst never fill the chat box. Received frames are handed
// on in bounded batches, each batch in its own turn of the event loop, so that the operator's
// typing never waits behind a flood; chat text is cut per frame and per second.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "net/SubOpCallSlots.h"
#include "net/SubOpChannel.h"
#include "platform/TcpListener.h"

namespace qbx {

class IClock;

// Frames handed on per turn of the event loop.
constexpr std::size_t kSubOpFramesPerTurn = 16;
// A link with nothing received for this long is dropped.
constexpr std::int64_t kSubOpKeepAliveMs = 30000;
// The sub operator's program sends its empty chat frame this often.
constexpr std::int64_t kSubOpPingMs = 10000;
// A frame begun must be whole within this time.
constexpr std::int64_t kSubOpReadTimeoutMs = 10000;
// Chat text from the sub operator: bytes shown of one frame, and of all frames in one second.
constexpr std::size_t kSubOpChatFrameBytes = 254;
constexpr std::size_t kSubOpChatBytesPerSecond = 1024;

// Where the server listens and whom it lets in ([SubOP] ServerAddress, ServerAllow).
struct SubOpServerAccess {
  std::string listenAddress;         // empty: every IPv4 interface
  std::vector<std::string> allowed;  // peer addresses; empty: any
};
// The addresses of a list separated by commas, semicolons or blanks.
std::vector<std::string> ParseSubOpAllowList(const std::string& text);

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
  // Listens on the port (on the access's address); a failure: the error text in the chat box.
  bool ListenSubOpServer(int port);
  void SetAccess(SubOpServerAccess access) { access_ = std::move(access); }
  const SubOpServerAccess& Access() const { return access_; }
  // How a batch left over runs later: `later` runs its function in a later turn of the event
  // loop. Without it every frame received is handed on at once.
  void SetLater(std::function<void(std::function<void()>)> later);
  // The next batch of frames received and waiting (what `later` runs).
  void ContinueReceiving();
  // Checks the keep-alive and read time-outs; the program calls it about once a second.
  void Tick();
  int ListeningPort() const;
  // Closes the accepted connection (listening goes on).
  void CloseSubOpServerLink();
  // The program's end: the connection and the listener.
  void CloseAll();
  bool Connected() const { return connection_ != nullptr; }
  // Received bytes not yet handed on.
  std::size_t Backlog() const { return channel_.Waiting(); }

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
  void ShowChat(const std::string& text, bool highlight);
  // Hands on a batch and arranges the next.
  void ReceiveBatch(std::string_view bytes);
  bool PeerAllowed(const std::string& address) const;
  void Refuse(ITcpConnection& incoming, const std::string& address, const char* why);
  // The refusal's line in the chat box, one a second at most with the count of those between.
  void TellRefused(const std::string& address, const std::string& why);
  // "Sub OPに接続しました" and the peer's address in the chat box.
  void NameLink();
  // Ends the link for the reason (with "Error:" when `error`): a link the chat box named tells
  // its end; one not yet named is told as a refused peer.
  void EndLink(const std::string& reason, bool error);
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
  SubOpServerAccess access_;
  std::function<void(std::function<void()>)> later_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool continuing_ = false;          // a later batch is arranged
  std::int64_t heardMs_ = 0;         // the last bytes arrived
  std::int64_t frameSinceMs_ = -1;   // bytes wait without a frame finished since; -1 none
  std::int64_t chatSecondMs_ = -1;   // the chat cap's second began
  std::size_t chatBytes_ = 0;        // chat bytes shown in that second
  bool chatCut_ = false;             // the cut was told in that second
  std::int64_t refusedMs_ = -1;      // the last refusal was told
  std::int64_t linkSinceMs_ = 0;     // the link was accepted
  std::string linkAddress_;          // the link's peer
  bool linkSpoke_ = false;           // a whole frame arrived on the link
  bool linkNamed_ = false;           // the chat box named the link
  bool holdNaming_ = false;          // a link ended before its first frame; none spoke since
  int refusedQuiet_ = 0;             // refusals since, not told
};

// "Error:" and the reason cut to 128 bytes.
std::string SubOpErrorText(const std::string& reason);

}  // namespace qbx
