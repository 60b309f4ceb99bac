/*
 * Connects the program to an MMTTY engine in another process through a local socket and a shared
 * memory block. The transport listens, takes the engine's connection, feeds its bytes through the
 * frame reader to the handler and sends commands back as frames. MmttyBridgeEnvironment hands both
 * names to the engine as environment entries, so Listen must have succeeded before it is called,
 * or the socket path is empty.
 */
#include "digital/ui/QtMmttyBridge.h"

#include "platform/ui/ModuleNet.h"

namespace qbx {
namespace {

// One name per link and run, 128 random bits: another local user can neither guess it nor
// plant a socket or a block under it first.
std::string NextName(const char* kind) { return UnguessableName(std::string("quelbrix-") + kind + "-"); }

}  // namespace

QtMmttyTransport::QtMmttyTransport(ILocalServerFactory* servers) : name_(NextName("mmtty")) {
  if (servers == nullptr) {
    ownServers_ = std::make_unique<ModuleLocalServerFactory>();
    servers = ownServers_.get();
  }
  server_ = servers->CreateLocalServer(*this);
}

bool QtMmttyTransport::Listen() {
  // A filled path_ marks a server that already listens, so a second call changes nothing.
  if (!path_.empty()) return true;
  std::string reason;
  if (!server_->Listen(name_, reason)) return false;
  path_ = server_->FullPath();
  return true;
}

QtMmttyTransport::~QtMmttyTransport() {
  engine_.reset();
  server_->Close();
}

std::string QtMmttyTransport::SocketPath() const { return path_; }

bool QtMmttyTransport::EngineConnected() const { return engine_ && engine_->Connected(); }

void QtMmttyTransport::OnLocalIncoming() {
  // Takes all waiting connections; the last one stays.
  while (std::unique_ptr<ILocalConnection> engine = server_->Accept(*this)) {
    // One engine at a time: a new program replaces the one before (which has ended or hangs).
    reader_.Clear();
    engine_ = std::move(engine);
  }
}

void QtMmttyTransport::OnLocalBytes(std::string_view bytes) {
  reader_.Feed(bytes, [this](int code, std::int32_t value) {
    if (handler_) handler_(code, value);
  });
}

// engine_ is kept here, and EngineConnected asks the connection itself.
void QtMmttyTransport::OnLocalEnd() {}

bool QtMmttyTransport::Post(std::uint32_t, int code, std::int32_t value) {
  if (!EngineConnected()) return false;
  const std::string frame = EncodeMmttyFrame(code, value);
  // A frame written in part counts as a failure.
  return engine_->Write(frame) == static_cast<long long>(frame.size());
}

void QtMmttyTransport::RequestClose(std::uint32_t window) { Post(window, kMmttyCmdClose, 0); }

QtMmttySharedView::QtMmttySharedView() : name_(UnguessableName("/quelbrix-mmtty-shared-")) {}

QtMmttySharedView::~QtMmttySharedView() { Release(); }

bool QtMmttySharedView::Create(std::size_t bytes) {
  // The name stays the same for the object's life, so the old block goes before a new one is made.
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
