#include "view/ui/MainFrameLookupServer.h"

#include <algorithm>
#include <memory>
#include <sys/stat.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace qbx {
namespace {

constexpr qsizetype kMaxMessageBytes = 512;
constexpr int kIdleMs = 5000;

}  // namespace

FrameLookupServer::FrameLookupServer(ILookupReplySink& sink, QObject* parent)
    : QObject(parent), sink_(sink), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) Accept(socket);
  });
}

FrameLookupServer::~FrameLookupServer() { Close(); }

bool FrameLookupServer::Listen(const std::string& path) {
  Close();
  const QString name = QString::fromStdString(path);
  QLocalServer::removeServer(name);
  if (!server_->listen(name)) return false;
  ::chmod(path.c_str(), 0600);
  path_ = path;
  return true;
}

void FrameLookupServer::Close() {
  if (server_->isListening()) server_->close();
  path_.clear();
}

void FrameLookupServer::Accept(QLocalSocket* socket) {
  socket->setParent(this);
  auto buffer = std::make_shared<QByteArray>();
  auto done = std::make_shared<bool>(false);
  auto finish = [this, socket, buffer, done] {
    if (*done) return;
    *done = true;
    if (auto text = LookupReplyFromCopyData(std::string_view(buffer->constData(), buffer->size())))
      sink_.OnLookupReply(*text);
    socket->deleteLater();
  };
  auto take = [socket, buffer] {
    const QByteArray data = socket->readAll();
    const qsizetype room = kMaxMessageBytes - buffer->size();
    if (room > 0) buffer->append(data.first(std::min(room, data.size())));
  };
  connect(socket, &QLocalSocket::readyRead, this, take);
  connect(socket, &QLocalSocket::disconnected, this, [take, finish] {
    take();
    finish();
  });
  // A client that never disconnects is dropped; what it sent is still taken.
  QTimer::singleShot(kIdleMs, socket, [socket, finish] {
    finish();
    socket->abort();
  });
}

}  // namespace qbx
