// The sub operator's end of the Sub OP link: the connection to the main station, the senders
// of copied calls, reports, chat and the request for every QSO, and the executors of the main
// station's frames (the mirrored entry form, texts and logged QSOs). After every connect it
// asks for the whole log, so that what the main station logged meanwhile arrives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/QsoData.h"
#include "net/SubOpChannel.h"
#include "platform/TcpClient.h"

namespace qbx {

enum class SubOpEntryBox { kCall, kRcvd, kSent };

// What the client reaches of the sub operator's station. Texts are CP932.
class ISubOpClientView {
 public:
  virtual ~ISubOpClientView() = default;
  // The sub-operator window exists: frames act only then.
  virtual bool SubWindowOpen() = 0;
  // Appends to the receive box, no line break added.
  virtual void AppendReceive(const std::string& text) = 0;
  // The mirrored entry form: the box takes the text and runs its change handling.
  virtual void SetEntryBox(SubOpEntryBox box, const std::string& text) = 0;
  // QSOs that arrived together, in order, for logging (they wait behind the log's gates).
  virtual void LogQsos(std::vector<CQsoData> qsos) = 0;
  // The connect button's colour.
  virtual void ConnectedChanged(bool connected) = 0;
};

class SubOpClient : private ITcpClientEvents {
 public:
  SubOpClient(ITcpClientFactory& sockets, ISubOpClientView& view);
  ~SubOpClient() override;
  SubOpClient(const SubOpClient&) = delete;
  SubOpClient& operator=(const SubOpClient&) = delete;

  // The link module's start: any connection closed, the buffers emptied, chat highlight off.
  void Init();
  // Closes any connection and connects anew; the outcome arrives through the event loop.
  void ConnectSubOpClient(const std::string& host, int port);
  void CloseSubOpClient();
  bool Connected() const { return connected_; }

  // The window's opening: the call ids start again at 0.
  void ResetCallCounter() { callCounter_ = 0; }
  int CallCounter() const { return callCounter_; }
  void SetChatHighlight(bool on) { chatHighlight_ = on; }
  bool ChatHighlight() const { return chatHighlight_; }

  // "CI" under the next id (the counter moves on); returns the id used.
  int SendSubOpCallInfo(const std::string& call);
  // "CI" under a row's own id (an edited call).
  void SendSubOpCallInfoWithId(int id, const std::string& call);
  // "DC" for each id, in order.
  void DeleteSelectedCalls(const std::vector<int>& ids);
  void SendSubOpMyRst(const std::string& text);
  void SendSubOpChat(const std::string& text);
  void SendSubOpRequestAll();
  // While connected, an empty chat frame every kSubOpPingMs tells the main station that the
  // link answers; the program calls it about once a second.
  void Tick(std::int64_t nowMs);

 private:
  void OnTcpConnected() override;
  void OnTcpConnectFailed(TcpFailure failure, const std::string& reason) override;
  void OnTcpBytes(std::string_view bytes) override;
  void OnTcpPeerClosed() override;
  void OnTcpReadError(const std::string& reason) override;

  bool Execute(const SubOpFrame& frame);
  bool Transmit(const std::string& frame);
  void ReportError(const std::string& reason);

  ITcpClientFactory& sockets_;
  ISubOpClientView& view_;
  SubOpChannel channel_{SubOpSide::kClient};
  std::unique_ptr<ITcpClient> client_;
  bool connected_ = false;
  int callCounter_ = 0;
  bool chatHighlight_ = false;
  std::vector<CQsoData> arrived_;  // QSOs of the bytes being split
  std::int64_t pingMs_ = -1;       // the last empty chat frame went; -1: none on this link
};

}  // namespace qbx
