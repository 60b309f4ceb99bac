#include "digital/ui/QtMmttyBridge.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>


namespace qbx {
namespace {

// One name per link and run, 128 random bits: another local user can neither guess it nor
// plant a socket or a block under it first.
QString NextName(const char* kind) {
  return QString::fromStdString(UnguessableName(std::string("quelbrix-") + kind + "-"));
}

}  // namespace

QtMmttyTransport::QtMmttyTransport(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), name_(NextName("mmtty")) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &QtMmttyTransport::Accept);
}

bool QtMmttyTransport::Listen() {
  if (server_->isListening()) return true;
  QLocalServer::removeServer(name_);
  return server_->listen(name_);
}

QtMmttyTransport::~QtMmttyTransport() {
  if (engine_) engine_->abort();
  server_->close();
}

std::string QtMmttyTransport::SocketPath() const {
  return server_->isListening() ? server_->fullServerName().toStdString() : std::string();
}

bool QtMmttyTransport::EngineConnected() const {
  return engine_ && engine_->state() == QLocalSocket::ConnectedState;
}

void QtMmttyTransport::Accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    // One engine at a time: a new program replaces the one before (which has ended or hangs).
    if (engine_) {
      engine_->disconnect(this);
      engine_->abort();
      engine_->deleteLater();
    }
    reader_.Clear();
    engine_ = socket;
    connect(socket, &QLocalSocket::readyRead, this, &QtMmttyTransport::Read);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void QtMmttyTransport::Read() {
  if (!engine_) return;
  const QByteArray bytes = engine_->readAll();
  reader_.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
               [this](int code, std::int32_t value) {
                 if (handler_) handler_(code, value);
               });
}

bool QtMmttyTransport::Post(std::uint32_t, int code, std::int32_t value) {
  if (!EngineConnected()) return false;
  const std::string frame = EncodeMmttyFrame(code, value);
  return engine_->write(frame.data(), static_cast<qint64>(frame.size())) == static_cast<qint64>(frame.size());
}

void QtMmttyTransport::RequestClose(std::uint32_t window) {
  Post(window, kMmttyCmdClose, 0);
  if (engine_) engine_->flush();
}

QtMmttySharedView::QtMmttySharedView() : name_(UnguessableName("/quelbrix-mmtty-shared-")) {}

QtMmttySharedView::~QtMmttySharedView() { Release(); }

bool QtMmttySharedView::Create(std::size_t bytes) {
  Release();
  error_.clear();
  if (name_.empty()) {
    error_ = "no random name for the shared block";
    return false;
  }
  return block_.Create(name_, bytes, error_);
}

std::uint8_t* QtMmttySharedView::Data() { return block_.Data(); }

void QtMmttySharedView::Release() { block_.Release(); }

std::vector<std::string> MmttyBridgeEnvironment(const QtMmttyTransport& transport, const QtMmttySharedView& shared) {
  return {std::string(kMmttyLinkEnv) + "=" + transport.SocketPath(),
          std::string(kMmttySharedEnv) + "=" + shared.Key()};
}

}  // namespace qbx
