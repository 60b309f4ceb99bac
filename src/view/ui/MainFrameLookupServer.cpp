#include "view/ui/MainFrameLookupServer.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include <QSocketNotifier>
#include <QTimer>

#include "platform/LocalListenSocket.h"
#include "platform/ui/ModuleNet.h"

namespace qbx {
namespace {

constexpr std::size_t kMaxMessageBytes = 512;
constexpr int kIdleMs = 5000;

}  // namespace

// One client: what it sends (the first 512 bytes kept) is one text, taken at its end or
// when it has been idle too long.
class FrameLookupServer::Client : private ILocalConnectionEvents {
 public:
  Client(FrameLookupServer& owner, ILocalServer& server) : owner_(owner), connection_(server.Accept(*this)) {
    if (!connection_) return;
    // A client that never disconnects is dropped; what it sent is still taken.
    idle_.setSingleShot(true);
    QObject::connect(&idle_, &QTimer::timeout, [this] { Finish(); });
    idle_.start(kIdleMs);
  }
  bool Accepted() const { return connection_ != nullptr; }
  bool Done() const { return done_; }

 private:
  void OnLocalBytes(std::string_view bytes) override {
    const std::size_t room = kMaxMessageBytes - std::min(kMaxMessageBytes, text_.size());
    text_.append(bytes.substr(0, std::min(room, bytes.size())));
  }
  void OnLocalEnd() override { Finish(); }
  void Finish() {
    if (done_) return;
    done_ = true;
    idle_.stop();
    connection_->Abort();
    if (auto text = LookupReplyFromCopyData(text_)) owner_.sink_.OnLookupReply(*text);
    owner_.Sweep();
  }

  FrameLookupServer& owner_;
  std::unique_ptr<ILocalConnection> connection_;
  QTimer idle_;
  std::string text_;
  bool done_ = false;
};

FrameLookupServer::FrameLookupServer(ILookupReplySink& sink, QObject* parent, ILocalServerFactory* servers)
    : QObject(parent),
      sink_(sink),
      ownServers_(servers ? nullptr : std::make_unique<ModuleLocalServerFactory>()),
      servers_(servers ? *servers : *ownServers_) {}

FrameLookupServer::~FrameLookupServer() { Close(); }

bool FrameLookupServer::Listen(const std::string& path, std::string* reason) {
  Close();
  std::string why;
  descriptor_ = ListenLocalSocket(path, why);
  if (descriptor_ < 0) {
    if (reason) *reason = why;
    return false;
  }
  path_ = path;
  knock_ = new QSocketNotifier(static_cast<qintptr>(descriptor_), QSocketNotifier::Read, this);
  connect(knock_, &QSocketNotifier::activated, this, &FrameLookupServer::OnKnock);
  return true;
}

void FrameLookupServer::OnKnock() {
  if (refusing_) {
    RefuseWaitingConnections(descriptor_);
    return;
  }
  // Once: from here on the server watches the descriptor.
  knock_->setEnabled(false);
  server_ = servers_.CreateLocalServer(*this);
  std::string reason;
  if (server_->Adopt(descriptor_, reason)) {
    descriptor_ = -1;
    knock_->deleteLater();
    knock_ = nullptr;
    return;
  }
  // Without the server, whoever knocks is let in and sent away at once, so the notifier does
  // not fire again and again for the same client.
  server_.reset();
  std::fprintf(stderr, "quelbrix: texts from companion programs cannot be taken (%s)\n", reason.c_str());
  refusing_ = true;
  RefuseWaitingConnections(descriptor_);
  knock_->setEnabled(true);
}

void FrameLookupServer::OnLocalIncoming() {
  for (;;) {
    auto client = std::make_unique<Client>(*this, *server_);
    if (!client->Accepted()) return;
    clients_.push_back(std::move(client));
  }
}

void FrameLookupServer::Sweep() {
  // Later: the client that asked may still be on the stack.
  QTimer::singleShot(0, this, [this] {
    std::erase_if(clients_, [](const std::unique_ptr<Client>& c) { return c->Done(); });
  });
}

void FrameLookupServer::Close() {
  clients_.clear();
  if (knock_ != nullptr) {
    delete knock_;
    knock_ = nullptr;
  }
  if (descriptor_ >= 0) {
    ::close(descriptor_);
    descriptor_ = -1;
  }
  if (server_) {
    server_->Close();
    server_.reset();
  }
  if (!path_.empty()) ::unlink(path_.c_str());
  refusing_ = false;
  path_.clear();
}

}  // namespace qbx
