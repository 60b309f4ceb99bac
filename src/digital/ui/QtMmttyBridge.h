// The engine link's two channels on this system: a local socket only this user can reach,
// where the engine program connects and the frames of MmttyFrames.h go both ways, and a
// block of shared memory only this user may write. Both are named afresh for every run with
// 128 random bits, so no other local user can plant either first; a block found under the name
// that another user owns or others may write is refused. The engine program finds both
// through its environment (MmttyBridgeEnvironment).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "digital/MmttyFrames.h"
#include "digital/MmttyPorts.h"
#include "platform/LocalServer.h"
#include "platform/SharedBlock.h"

namespace qbx {

class QtMmttyTransport : public IMmttyTransport, private ILocalServerEvents, private ILocalConnectionEvents {
 public:
  // A name of this process's own; nothing listens (and nothing of the network layer is
  // loaded) until Listen. Null servers: the network module's.
  explicit QtMmttyTransport(ILocalServerFactory* servers = nullptr);
  // Listens under the name (once; later calls keep the socket); false when it cannot.
  bool Listen();
  ~QtMmttyTransport() override;

  // Messages from the engine, on the GUI thread.
  void SetHandler(std::function<void(int code, std::int32_t value)> handler) { handler_ = std::move(handler); }
  // The socket's full path; empty when it could not listen.
  std::string SocketPath() const;
  bool EngineConnected() const;

  std::uint32_t OwnWindow() const override { return 1; }
  bool Post(std::uint32_t window, int code, std::int32_t value) override;
  void RequestClose(std::uint32_t window) override;

 private:
  void OnLocalIncoming() override;
  void OnLocalBytes(std::string_view bytes) override;
  void OnLocalEnd() override;

  std::unique_ptr<ILocalServerFactory> ownServers_;
  std::unique_ptr<ILocalServer> server_;
  std::string name_;
  std::string path_;  // empty until listening
  std::unique_ptr<ILocalConnection> engine_;
  MmttyFrameReader reader_;
  std::function<void(int, std::int32_t)> handler_;
};

class QtMmttySharedView : public IMmttySharedView {
 public:
  // An unguessable name of this run's own.
  QtMmttySharedView();
  ~QtMmttySharedView() override;

  // The block's name (a POSIX shared-memory name).
  std::string Key() const { return name_; }
  bool Create(std::size_t bytes) override;
  std::uint8_t* Data() override;
  void Release() override;
  // Why the last Create failed.
  std::string LastError() const override { return error_; }

 private:
  std::string name_;
  SharedBlock block_;
  std::string error_;
};

// The entries ("NAME=value") the engine program is started with.
std::vector<std::string> MmttyBridgeEnvironment(const QtMmttyTransport& transport, const QtMmttySharedView& shared);

}  // namespace qbx
