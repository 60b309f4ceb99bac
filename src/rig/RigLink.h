// The serial links of rig 1 and rig 2: opening the configured ports with each model's line
// settings, one reader per open port, the start-up and shut-down commands, the restart of a
// rig's reports, the writers, and the GUI thread's reply flags with the waits built on them.
// All of it runs on the GUI thread except the readers, which only post what they read.
//
// Rig 2 on rig 1's COM number is not opened: both radios share rig 1's port and reader (two
// radios on one CI-V bus) and rig 2's replies arrive as rig 1's, told apart by address.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/SerialPort.h"
#include "platform/WindowServices.h"
#include "rig/CivFrame.h"
#include "rig/RigModels.h"
#include "rig/RigPortSetup.h"
#include "rig/RigReader.h"
#include "rig/RigRequests.h"

namespace qbx {

class IniStore;

// The keys the link reads when rig control starts.
struct RigLinkSettings {
  int onOff = 0;  // [RIGCTL] ONOFF
  struct Rig {
    int model = 0;      // [RIGn] TX
    int com = 0;        // [RIGn] COM
    int baudIndex = 1;  // [RIGn] Baud
    RigPortSettings port;
  };
  std::array<Rig, 2> rigs;
  RigPollSwitches poll;
  IcomAddressSettings icomAddresses;
  int cwPortType = 0;  // [CW] CW_PORT: 1 serial, 3 WinKeyer use [CW] COM
  int cwCom = 0;       // [CW] COM
};
RigLinkSettings ReadRigLinkSettings(const IniStore& ini);

// Where a posted frame goes once the GUI thread applies it: the reply parsers. Answers
// whether the frame counts as a reply (sets the rig's FrameFlag).
class IRigReplySink {
 public:
  virtual ~IRigReplySink() = default;
  virtual bool OnRigFrame(int portRig, RigFamily family, int requestKind, const std::string& frame) = 0;
};

// Why a wait for a rig ended.
enum class RigWaitEnd { kFrame, kIdle, kClosed };

class RigLink {
 public:
  // timers: a timer service of the link's own (for its one-shot pauses).
  RigLink(const RigModelTable& models, ISerialPortFactory& ports, IMessageQueue& queue,
          ITimerService& timers, IMessageBox& box);
  ~RigLink();
  RigLink(const RigLink&) = delete;
  RigLink& operator=(const RigLink&) = delete;

  void SetReplySink(IRigReplySink* sink) { sink_ = sink; }
  // Told once when a rig's port goes away (its reader's lost notice): the rig number and its
  // COM number. The rig is closed by then; ReopenRig opens it again.
  void SetPortLostHandler(std::function<void(int rig, int com)> handler) { onPortLost_ = std::move(handler); }
  bool HasPortLostHandler() const { return static_cast<bool>(onPortLost_); }

  // Opens rig 1 and rig 2 as configured (nothing when rig control is off), shows the open
  // error box for a port that is missing or busy, starts the readers and sends the start-up
  // commands.
  void Start(const RigLinkSettings& settings);
  // Sends the shut-down commands, drains, stops every reader and closes the ports.
  void Close();
  // Resets the rig's reader and sends its start-up command again (the port stays open).
  void RestartTransceive(int rig);

  // ---- applying the rig settings while the link runs ----
  // The settings in force from now on; open ports stay as they are.
  void SetSettings(const RigLinkSettings& settings);
  const RigLinkSettings& Settings() const { return settings_; }
  // Stops rig n's reader (waiting for it) and closes its port; nothing is sent.
  void CloseRig(int rig);
  // Opens rig n as the settings in force say (a rig 2 on rig 1's number is not opened);
  // false when the port does not open. No message is shown.
  bool ReopenRig(int rig);
  // True while rig n's port is lost (closed after its device went away, not reopened since).
  bool IsLost(int rig) const { return (rig == 1 || rig == 2) && lostCom_[static_cast<std::size_t>(rig - 1)] != 0; }
  // The COM number of rig n's lost port, 0 when it is not lost.
  int LostCom(int rig) const { return IsLost(rig) ? lostCom_[static_cast<std::size_t>(rig - 1)] : 0; }
  // Opens every lost rig again (Ctrl+P); one that still does not open stays lost, and the
  // open error is not shown. True when something was reopened.
  bool ReopenLostRigs();
  // "リグ n COM%d port open error" (with the CW note when the CW port has that number).
  void ShowOpenError(int rig);
  // DTR and RTS of rig n's open port set again as the settings in force say (a port whose
  // lines belong to the RTS/CTS handshake is left alone).
  void SetRigControlLines(int rig);

  bool Running() const { return running_; }
  // The rig has a port (its own, or rig 1's for a rig 2 on the same COM number).
  bool IsOpen(int rig) const;
  // The rig's port is its own (rig 2 sharing rig 1's port answers false).
  bool HasOwnPort(int rig) const;
  const RigModel* Model(int rig) const;
  std::uint8_t IcomAddress(int portRig, bool own) const;
  // The number of ports and readers open now.
  int OpenPortCount() const;
  int RunningReaderCount() const;

  // Writes a command on the port of rig `portRig` in the writers' order. False when the rig
  // has no port of its own or the write failed.
  bool Write(int portRig, const RigRequest& request);
  bool Write(int portRig, std::span<const std::uint8_t> bytes);

  // GUI-thread reply flags of a port rig.
  bool FrameFlag(int rig) const { return Slot(rig).frameFlag; }
  bool IdleFlag(int rig) const { return Slot(rig).idleFlag; }

  // Runs `then` when the next frame of the rig is applied or its idle notice arrives (at once
  // when a flag is already set or the link is closed).
  void WaitForRig(int rig, std::function<void(RigWaitEnd)> then);
  // Runs `then` after `ms` on the link's timer service.
  void After(int ms, std::function<void()> then);

  // The serial port of a rig (its own), for the accessories that share it; nullptr when none.
  ISerialPort* Port(int rig);

 private:
  struct RigSlot {
    std::unique_ptr<ISerialPort> port;
    std::unique_ptr<RigReader> reader;
    const RigModel* model = nullptr;
    int com = 0;
    bool sharesRig1 = false;
    bool frameFlag = false;
    bool idleFlag = false;
    std::vector<std::function<void(RigWaitEnd)>> waiters;
  };
  RigSlot& Slot(int rig) { return rigs_[rig == 2 ? 1 : 0]; }
  const RigSlot& Slot(int rig) const { return rigs_[rig == 2 ? 1 : 0]; }

  bool OpenRig(int rig);
  void OnMessage(const PostedMessage& msg);
  void EndWaits(RigSlot& slot, RigWaitEnd why);
  void OnTimer(int id);

  const RigModelTable& models_;
  ISerialPortFactory& ports_;
  IMessageQueue& queue_;
  ITimerService& timers_;
  IMessageBox& box_;
  IRigReplySink* sink_ = nullptr;
  std::function<void(int rig, int com)> onPortLost_;
  std::array<int, 2> lostCom_{};  // the COM number of each rig's lost port, 0: not lost
  RigLinkSettings settings_;
  std::array<RigSlot, 2> rigs_;
  bool running_ = false;
  int session_ = 0;
  int nextTimer_ = 0;
  std::map<int, std::function<void()>> pauses_;
};

}  // namespace qbx
