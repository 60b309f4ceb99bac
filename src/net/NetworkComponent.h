// The program's network side as the entry view meets it: the Sub OP link's two ends (one PC
// plays one role at a time) with their [SubOP] settings, and the hand-over of each logged QSO
// to the UDP contact output.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/SubOpClient.h"
#include "net/SubOpServer.h"
#include "ports/INetwork.h"

namespace qbx {

class IClock;
class IniStore;
class ITcpClientFactory;
class ITcpListenerFactory;

class NetworkComponent : public INetwork {
 public:
  NetworkComponent(ITcpListenerFactory& listeners, ITcpClientFactory& clients, const IClock& clock,
                   const IniStore& ini);
  ~NetworkComponent() override;
  NetworkComponent(const NetworkComponent&) = delete;
  NetworkComponent& operator=(const NetworkComponent&) = delete;

  // The station's sides, once the view exists; boxText reads the entry form's Call,
  // received-exchange and sent-exchange boxes. Until then the senders do nothing.
  void Attach(ISubOpServerView& server, ISubOpClientView& client, std::function<std::string(SubOpEntryBox)> boxText);
  // Where each logged QSO's contact datagram goes; null: nowhere.
  void SetContactOutput(std::function<void(const CQsoData&)> output) { contactOutput_ = std::move(output); }
  bool HasContactOutput() const { return static_cast<bool>(contactOutput_); }

  // ---- INetwork ----
  void SendSubOpCall() override;
  void SendSubOpMy() override;
  void SendSubOpUr() override;
  void SendSubOpQso(const CQsoData& qso) override;
  void SendContactInfo(const CQsoData& qso) override;
  int IsSubOpClientOpen() override;

  // The link module's start: the [SubOP] keys read, the accepted connection closed, both
  // ends' buffers emptied.
  void InitSubOp();
  // The program's end: both ends closed.
  void CloseSubOpLinks();

  // The role windows' buttons: listen on the server port; connect to the client address.
  bool ListenSubOpServer();
  void ConnectSubOpClient();

  // About once a second: the link's keep-alive and time-outs.
  void Tick();
  // How a batch of received frames left over runs in a later turn of the event loop.
  void SetLater(std::function<void(std::function<void()>)> later);
  bool HasLater() const { return static_cast<bool>(later_); }

  int ServerPort() const { return serverPort_; }
  // [SubOP] ServerAddress and ServerAllow as the server window edits them; they apply at the
  // next listen and the next connection.
  const std::string& ServerAddress() const { return serverAddress_; }
  const std::string& ServerAllow() const { return serverAllow_; }
  void SetServerAddress(const std::string& address);
  void SetServerAllow(const std::string& allow);
  int ClientPort() const { return clientPort_; }
  const std::string& ClientAddress() const { return clientAddress_; }
  void SetServerPort(int port) { serverPort_ = port; }
  void SetClientPort(int port) { clientPort_ = port; }
  // Cut to 35 bytes.
  void SetClientAddress(const std::string& address);

  // Null before Attach.
  SubOpServer* Server() { return server_.get(); }
  SubOpClient* Client() { return client_.get(); }

 private:
  ITcpListenerFactory& listeners_;
  ITcpClientFactory& clients_;
  const IClock& clock_;
  const IniStore& ini_;
  ISubOpClientView* clientView_ = nullptr;
  std::function<std::string(SubOpEntryBox)> boxText_;
  std::function<void(const CQsoData&)> contactOutput_;
  std::unique_ptr<SubOpServer> server_;
  std::unique_ptr<SubOpClient> client_;
  void ApplyAccess();

  std::function<void(std::function<void()>)> later_;
  int serverPort_ = 50001;
  std::string serverAddress_;
  std::string serverAllow_;
  int clientPort_ = 50001;
  std::string clientAddress_ = "localhost";
};

}  // namespace qbx
