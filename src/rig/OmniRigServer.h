// The outside rig-control server (OmniRig) as the program talks to it: two rigs, each with its
// type, status, VFO A frequency, mode flags, TX and clear-RIT; the server's own settings window;
// and its five events, which arrive on the GUI thread as messages of kOmniRigWindow on the
// message queue handed over at connect.
//
// Two back ends live here: the one that says no server is available (the program's own: the
// server is a Windows program) and a scripted one that stands in for it in tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/WindowServices.h"

namespace qbx {

// OmniRig's parameter bits as the program uses them.
namespace omnirig_params {
constexpr std::uint32_t kVfoA = 0x4;
constexpr std::uint32_t kReceive = 0x200000;
constexpr std::uint32_t kTransmit = 0x400000;
constexpr std::uint32_t kModeMask = 0x7F800000;
}  // namespace omnirig_params

// The events by their dispatch ids; posted as PostedMessage{kOmniRigWindow, event, rig, params}.
enum OmniRigEvent : unsigned {
  kOmniRigVisibleChange = 1,
  kOmniRigRigTypeChange = 2,
  kOmniRigStatusChange = 3,
  kOmniRigParamsChange = 4,
  kOmniRigCustomReply = 5,
};
constexpr int kOmniRigWindow = 0x4F52;

class IOmniRigServer {
 public:
  virtual ~IOmniRigServer() = default;
  // Finds the running server or starts one and subscribes its events to `queue`; false when
  // there is no server.
  virtual bool Connect(IMessageQueue& queue) = 0;
  // Ends the subscription; no further events are posted.
  virtual void Disconnect() = 0;
  // The server's settings window.
  virtual bool DialogVisible() = 0;
  virtual void SetDialogVisible(bool visible) = 0;
  // Rig 1 or 2: false when its rig object cannot be obtained (or a read or write fails).
  virtual bool HasRig(int rig) = 0;
  virtual bool RigType(int rig, std::string& type) = 0;
  virtual bool Status(int rig, int& status) = 0;
  virtual bool ReadFrequency(int rig, std::int32_t& hz) = 0;
  virtual bool WriteFrequency(int rig, std::int32_t hz) = 0;
  virtual bool ReadMode(int rig, std::uint32_t& flags) = 0;
  virtual bool WriteMode(int rig, std::uint32_t flags) = 0;
  virtual bool WriteTx(int rig, std::uint32_t flags) = 0;
  virtual bool ClearRit(int rig) = 0;
};

// No server on this platform: every connect fails.
class UnavailableOmniRigServer : public IOmniRigServer {
 public:
  bool Connect(IMessageQueue&) override { return false; }
  void Disconnect() override {}
  bool DialogVisible() override { return false; }
  void SetDialogVisible(bool) override {}
  bool HasRig(int) override { return false; }
  bool RigType(int, std::string&) override { return false; }
  bool Status(int, int&) override { return false; }
  bool ReadFrequency(int, std::int32_t&) override { return false; }
  bool WriteFrequency(int, std::int32_t) override { return false; }
  bool ReadMode(int, std::uint32_t&) override { return false; }
  bool WriteMode(int, std::uint32_t) override { return false; }
  bool WriteTx(int, std::uint32_t) override { return false; }
  bool ClearRit(int) override { return false; }
};

// A server whose rigs a test scripts. Writes are recorded as lines ("rig1 freq 7025500",
// "rig1 mode 02000000", "rig1 tx 00400000", "rig1 clearrit", "visible 1"); a written frequency
// or mode becomes the rig's. Events are posted only while connected.
class ScriptedOmniRigServer : public IOmniRigServer {
 public:
  struct Rig {
    bool present = true;
    std::string type;
    int status = 4;  // online
    std::int32_t hz = 0;
    std::uint32_t mode = 0;
  };

  bool Connect(IMessageQueue& queue) override;
  void Disconnect() override { queue_ = nullptr; }
  bool DialogVisible() override { return visible; }
  void SetDialogVisible(bool v) override;
  bool HasRig(int rig) override { return Get(rig) != nullptr; }
  bool RigType(int rig, std::string& type) override;
  bool Status(int rig, int& status) override;
  bool ReadFrequency(int rig, std::int32_t& hz) override;
  bool WriteFrequency(int rig, std::int32_t hz) override;
  bool ReadMode(int rig, std::uint32_t& flags) override;
  bool WriteMode(int rig, std::uint32_t flags) override;
  bool WriteTx(int rig, std::uint32_t flags) override;
  bool ClearRit(int rig) override;

  // Posts an event as the server would (nothing while not connected).
  void Fire(OmniRigEvent event, int rig = 0, std::uint32_t params = 0);
  bool Connected() const { return queue_ != nullptr; }

  bool available = true;  // false: connecting fails as without a server
  bool visible = false;   // the settings window
  // With answerOwnWindow the server reports its window's change with VisibleChange.
  bool answerOwnWindow = true;
  std::array<Rig, 2> rigs;
  std::vector<std::string> writes;
  int connects = 0;

 private:
  Rig* Get(int rig);
  IMessageQueue* queue_ = nullptr;
};

}  // namespace qbx
