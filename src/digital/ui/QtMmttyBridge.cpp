#include "digital/ui/QtMmttyBridge.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <atomic>

namespace qbx {
namespace {

// One name per link of this process (tests run several programs in one process).
QString NextName(const char* kind) {
  static std::atomic<int> serial{0};
  return QStringLiteral("quelbrix-%1-%2-%3")
      .arg(QLatin1String(kind))
      .arg(QCoreApplication::applicationPid())
      .arg(serial.fetch_add(1));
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

QtMmttySharedView::QtMmttySharedView() : memory_(NextName("mmtty-shared")) {}

QtMmttySharedView::~QtMmttySharedView() { Release(); }

std::string QtMmttySharedView::Key() const { return memory_.key().toStdString(); }

bool QtMmttySharedView::Create(std::size_t bytes) {
  Release();
  if (!memory_.create(static_cast<qsizetype>(bytes))) {
    // Left over by an earlier run of this process id: take it over.
    if (memory_.error() != QSharedMemory::AlreadyExists || !memory_.attach()) return false;
    if (memory_.size() < static_cast<qsizetype>(bytes)) {
      memory_.detach();
      return false;
    }
  }
  return true;
}

std::uint8_t* QtMmttySharedView::Data() {
  return memory_.isAttached() ? static_cast<std::uint8_t*>(memory_.data()) : nullptr;
}

void QtMmttySharedView::Release() {
  if (memory_.isAttached()) memory_.detach();
}

std::vector<std::string> MmttyBridgeEnvironment(const QtMmttyTransport& transport, const QtMmttySharedView& shared) {
  return {std::string(kMmttyLinkEnv) + "=" + transport.SocketPath(),
          std::string(kMmttySharedEnv) + "=" + shared.Key()};
}

}  // namespace qbx
