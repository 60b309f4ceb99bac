// The entry through which companion programs hand texts to the main window: a local socket
// in the program folder that only the user's own processes can reach. Each connection
// carries one text (the client writes it and disconnects); only "S:" results act, every other
// text is ignored. The socket listens from the start, but the network layer is loaded only
// when the first client knocks: until then the event loop merely watches the descriptor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QObject>

#include "platform/LocalServer.h"
#include "view/MainFrameLogic.h"

class QSocketNotifier;

namespace qbx {

class FrameLookupServer : public QObject, private ILocalServerEvents {
  Q_OBJECT
 public:
  // Null servers: the network module's.
  explicit FrameLookupServer(ILookupReplySink& sink, QObject* parent = nullptr, ILocalServerFactory* servers = nullptr);
  ~FrameLookupServer() override;

  // Listens on the socket file at path (a stale one from a crashed run is replaced); false
  // with the reason when it cannot.
  bool Listen(const std::string& path, std::string* reason = nullptr);
  void Close();
  std::string Path() const { return path_; }

 private:
  class Client;

  void OnKnock();
  void OnLocalIncoming() override;
  void Sweep();

  ILookupReplySink& sink_;
  std::unique_ptr<ILocalServerFactory> ownServers_;
  ILocalServerFactory& servers_;
  std::unique_ptr<ILocalServer> server_;   // made at the first client
  int descriptor_ = -1;                    // ours until the server takes it
  QSocketNotifier* knock_ = nullptr;       // watches the descriptor until then
  bool refusing_ = false;                  // the server could not be had: clients are closed
  std::vector<std::unique_ptr<Client>> clients_;
  std::string path_;
};

}  // namespace qbx
