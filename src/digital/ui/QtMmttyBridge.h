// The engine link's two channels on this system: a local socket only this user can reach,
// where the engine program connects and the frames of MmttyFrames.h go both ways, and a
// block of shared memory under a key of our own. The engine program finds both through its
// environment (MmttyBridgeEnvironment).
#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedMemory>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "digital/MmttyFrames.h"
#include "digital/MmttyPorts.h"

class QLocalServer;
class QLocalSocket;

namespace qbx {

class QtMmttyTransport : public QObject, public IMmttyTransport {
 public:
  // A name of this process's own; nothing listens until Listen.
  explicit QtMmttyTransport(QObject* parent = nullptr);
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
  void Accept();
  void Read();

  QLocalServer* server_;
  QString name_;
  QPointer<QLocalSocket> engine_;
  MmttyFrameReader reader_;
  std::function<void(int, std::int32_t)> handler_;
};

class QtMmttySharedView : public IMmttySharedView {
 public:
  // A key of this process's own.
  QtMmttySharedView();
  ~QtMmttySharedView() override;

  std::string Key() const;
  bool Create(std::size_t bytes) override;
  std::uint8_t* Data() override;
  void Release() override;

 private:
  QSharedMemory memory_;
};

// The entries ("NAME=value") the engine program is started with.
std::vector<std::string> MmttyBridgeEnvironment(const QtMmttyTransport& transport, const QtMmttySharedView& shared);

}  // namespace qbx
