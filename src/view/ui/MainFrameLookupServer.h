// The entry through which companion programs hand texts to the main window: a local socket
// in the program folder that only the user's own processes can reach. Each connection
// carries one text (the client writes it and disconnects); only "S:" results act, every other
// text is ignored.
#pragma once

#include <string>

#include <QObject>

#include "view/MainFrameLogic.h"

class QLocalServer;
class QLocalSocket;

namespace qbx {

class FrameLookupServer : public QObject {
  Q_OBJECT
 public:
  explicit FrameLookupServer(ILookupReplySink& sink, QObject* parent = nullptr);
  ~FrameLookupServer() override;

  // Listens on the socket file at path (a stale one from a crashed run is replaced).
  bool Listen(const std::string& path);
  void Close();
  std::string Path() const { return path_; }

 private:
  void Accept(QLocalSocket* socket);

  ILookupReplySink& sink_;
  QLocalServer* server_;
  std::string path_;
};

}  // namespace qbx
