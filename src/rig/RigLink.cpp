/*
 * Keeps up to two radio connections going from the GUI thread. The settings decide which ports
 * open, each serial-family port gets a reader, and what the readers post comes back through
 * OnMessage, which sets the reply flags and ends waits. A write clears both flags, so the order
 * for a caller is Write, then WaitForRig, whose callback runs on the next frame, idle notice or
 * close. Each reader carries the session number it was started in, and a message from another
 * session is dropped. Readers stop before the ports they read are released.
 */
#include "rig/RigLink.h"

#include <cstdio>

#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

constexpr int kFirstPauseTimer = 100;  // the view's timers are 1-40
// Together with the first id this gives 900 pause ids; After wraps around inside this range.
constexpr int kLastPauseTimer = 999;

// For these families Write fills in an expected reply when the caller has set none.
bool IsBinaryFamily(RigFamily f) { return f == RigFamily::kYaesuBinary || f == RigFamily::kYaesuBinaryOld; }

// Depends on the numeric order of RigFamily: values 1 to 7 get a reader and a start-up command in
// OpenRig, so renumbering the enum changes which rigs are read.
bool IsSerialFamily(RigFamily f) {
  const int n = static_cast<int>(f);
  return n >= 1 && n <= 7;
}

// A writer over one rig's port and reader, in the order WriteRigCommand keeps.
class PortCommandLink : public IRigCommandLink {
 public:
  PortCommandLink(ISerialPort& port, RigReader* reader) : port_(port), reader_(reader) {}
  void ResetHandedOverReader() override { reset_ = true; }  // published with the write, below
  void ClearPortErrors() override { port_.ClearErrors(); }
  // Only remembered here. Write hands the length and kind to the reader together with the reset,
  // in one call.
  void SetExpectedReply(int length, int kind) override {
    setExpected_ = true;
    length_ = length;
    kind_ = kind;
  }
  bool Write(std::span<const std::uint8_t> bytes) override {
    // The reset and the expected reply reach the reader before any byte of the answer can.
    if (reader_) reader_->AnnounceWrite(setExpected_, length_, kind_, reset_);
    return port_.Write(bytes);
  }
  // Nothing to do: the flags live in the rig's slot, and RigLink::Write clears them itself.
  void ClearReplyFlags() override {}

 private:
  ISerialPort& port_;
  RigReader* reader_;
  // RigLink::Write builds a new link for each command, so a reset or expected reply never carries
  // over to the next one.
  bool reset_ = false;
  bool setExpected_ = false;
  int length_ = 0;
  int kind_ = 0;
};

}  // namespace

// A missing key takes the default given here: control off, model 0, COM 0, baud index 1. Start
// opens nothing for a rig whose model or COM number is 0.
RigLinkSettings ReadRigLinkSettings(const IniStore& ini) {
  RigLinkSettings s;
  s.onOff = ini.GetInt("RIGCTL", "ONOFF", 0);
  for (int rig = 1; rig <= 2; ++rig) {
    const std::string section = rig == 1 ? "RIG1" : "RIG2";
    RigLinkSettings::Rig& r = s.rigs[static_cast<std::size_t>(rig - 1)];
    r.model = ini.GetInt(section, "TX", 0);
    r.com = ini.GetInt(section, "COM", 0);
    r.baudIndex = ini.GetInt(section, "Baud", 1);
    r.port = ReadRigPortSettings(ini, rig);
  }
  s.poll.icomGet = ini.GetInt("RIGCTL", "IcomGet", 0);
  s.poll.kenwoodGet = ini.GetInt("RIGCTL", "KenwoodGet", 0);
  s.poll.yaesuGet = ini.GetInt("RIGCTL", "YaesuGet", 0);
  s.icomAddresses = ReadIcomAddressSettings(ini);
  s.cwPortType = ini.GetInt("CW", "CW_PORT", 0);
  s.cwCom = ini.GetInt("CW", "COM", 0);
  return s;
}

RigLink::RigLink(const RigModelTable& models, ISerialPortFactory& ports, IMessageQueue& queue,
                 ITimerService& timers, IMessageBox& box)
    : models_(models), ports_(ports), queue_(queue), timers_(timers), box_(box) {
  // Both handlers capture this, so the destructor has to take them out again.
  queue_.SetHandler(kRigLinkWindow, [this](const PostedMessage& m) { OnMessage(m); });
  timers_.SetHandler([this](int id) { OnTimer(id); });
}

// Readers stop first, because they post to the queue whose handler is removed next. No shut-down
// command is sent and pending waits are not run; Close does both.
RigLink::~RigLink() {
  for (RigSlot& slot : rigs_) {
    if (slot.reader) slot.reader->Stop();
  }
  queue_.SetHandler(kRigLinkWindow, MessageHandler());
  timers_.SetHandler(std::function<void(int)>());
  for (const auto& [id, fn] : pauses_) timers_.KillTimer(id);
}

// A running link is closed first, which ends its waits. The session number moves on and the slots
// and lost ports are wiped even when rig control is off, so nothing from an earlier run stays
// behind.
void RigLink::Start(const RigLinkSettings& settings) {
  if (running_) Close();
  settings_ = settings;
  ++session_;
  for (RigSlot& slot : rigs_) slot = RigSlot();
  lostCom_ = {};
  if (settings.onOff != 1) return;
  running_ = true;
  for (int rig = 1; rig <= 2; ++rig) {
    const RigLinkSettings::Rig& r = settings.rigs[static_cast<std::size_t>(rig - 1)];
    RigSlot& slot = Slot(rig);
    slot.model = r.model > 0 ? models_.Model(r.model) : nullptr;
    slot.com = r.com;
    // A rig reached through a daemon has no port, whatever COM number is set.
    if (slot.model == nullptr || r.com <= 0 || slot.model->family == RigFamily::kRigctld) continue;
    // With both rigs on COM 3 and a model set for rig 1, rig 2 shares. This holds even if rig 1's
    // port has just failed to open, so one busy port gives one error box and not two. Without a
    // model for rig 1, rig 2 opens the port itself.
    if (rig == 2 && r.com == settings.rigs[0].com && Slot(1).model != nullptr) {
      slot.sharesRig1 = true;
      continue;
    }
    if (!OpenRig(rig)) ShowOpenError(rig);
  }
}

// Needs slot.model to be set. The port stays in a local pointer until it is configured, so each
// early return releases it and leaves the slot without a port.
bool RigLink::OpenRig(int rig) {
  RigSlot& slot = Slot(rig);
  const RigLinkSettings::Rig& r = settings_.rigs[static_cast<std::size_t>(rig - 1)];
  const std::string name = "COM" + std::to_string(r.com);
  if (!IsComPortPresent(ports_, name)) return false;
  std::unique_ptr<ISerialPort> port = ports_.Open(name);
  if (!port) return false;
  const RigPortParameters p = RigPortParametersFor(*slot.model, r.baudIndex, r.port);
  if (!port->Configure(SerialSettings{p.baud, p.stopBits, p.rtsCts})) return false;
  // Old bytes are dropped before the reader starts, so they can't be taken for an answer.
  port->Purge();
  // The lines are set as far as the device has them; a port without lines still carries CAT.
  if (p.lines == RigControlLines::kRaise) {
    port->SetDtr(true);
    port->SetRts(true);
  } else if (p.lines == RigControlLines::kLower) {
    port->SetDtr(false);
    port->SetRts(false);
  }
  // The slot must own the port before the reader is made, since the reader gets a reference to
  // that object.
  slot.port = std::move(port);
  if (IsSerialFamily(slot.model->family)) {
    slot.reader = std::make_unique<RigReader>(*slot.port, slot.model->family, queue_, rig, session_);
    // The reader is started before the start-up command goes out, so it is there for the answer.
    slot.reader->Start();
    const RigBytes command = StartupCommand(*slot.model, IcomAddress(rig, true), settings_.poll);
    if (!command.empty()) Write(rig, command);
  }
  return true;
}

void RigLink::SetRigControlLines(int rig) {
  if (rig != 1 && rig != 2) return;
  RigSlot& slot = Slot(rig);
  if (!slot.port || slot.model == nullptr) return;
  const RigLinkSettings::Rig& r = settings_.rigs[static_cast<std::size_t>(rig - 1)];
  const RigPortParameters p = RigPortParametersFor(*slot.model, r.baudIndex, r.port);
  if (p.lines == RigControlLines::kRaise) {
    slot.port->SetDtr(true);
    slot.port->SetRts(true);
  } else if (p.lines == RigControlLines::kLower) {
    slot.port->SetDtr(false);
    slot.port->SetRts(false);
  }
}

void RigLink::ShowOpenError(int rig) {
  const RigLinkSettings::Rig& r = settings_.rigs[static_cast<std::size_t>(rig - 1)];
  char text[64];
  std::snprintf(text, sizeof text, "リグ %d COM%d port open error", rig, r.com);
  std::string message = J(text);
  if ((settings_.cwPortType == 1 || settings_.cwPortType == 3) && settings_.cwCom == r.com) {
    message += J("\r\nCW用にCOMポートが使われています");
  }
  box_.Show(message, "Error", MB_OK);
}

// Works in passes over both rigs: shut-down commands, readers stopped, queues cleared, objects
// freed. The waits end last, with running_ already false, so a callback that waits again gets
// kClosed at once.
void RigLink::Close() {
  if (!running_) return;
  // A shut-down command that has left is never thrown away with the output queue (a
  // pseudo-terminal or USB bridge may still hold it after the driver's queue is empty); only
  // output stuck behind a held handshake is dropped, so closing does not wait for it.
  bool drained[2] = {true, true};
  for (int rig = 1; rig <= 2; ++rig) {
    RigSlot& slot = Slot(rig);
    if (!slot.port || slot.model == nullptr) continue;
    const RigBytes command = ShutdownCommand(*slot.model);
    if (!command.empty()) {
      Write(rig, command);
      // False means output is still stuck, and the rig gets the full purge below. A rig with no
      // shut-down command keeps true and loses only its input.
      drained[rig - 1] = slot.port->Drain();
    }
  }
  // Every reader has ended before its descriptor closes (a reused descriptor would otherwise
  // feed a stale reader another device's bytes).
  for (RigSlot& slot : rigs_) {
    if (slot.reader) slot.reader->Stop();
  }
  for (std::size_t i = 0; i < std::size(rigs_); ++i) {
    RigSlot& slot = rigs_[i];
    if (slot.port) {
      slot.port->ClearErrors();
      if (drained[i]) {
        slot.port->PurgeInput();
      } else {
        slot.port->Purge();
      }
    }
  }
  // Each reader is freed before the port it refers to.
  for (RigSlot& slot : rigs_) {
    slot.reader.reset();
    slot.port.reset();
  }
  running_ = false;
  ++session_;  // what the old readers posted is no longer applied
  for (RigSlot& slot : rigs_) EndWaits(slot, RigWaitEnd::kClosed);
  // Pending pauses are dropped without running their callbacks, unlike waits, which are all told
  // kClosed.
  for (const auto& [id, fn] : pauses_) timers_.KillTimer(id);
  pauses_.clear();
}

// Switching control on here only marks the link as running, so that OnMessage accepts what the
// readers post; the ports are opened by ReopenRig. Switching it off here closes nothing.
void RigLink::SetSettings(const RigLinkSettings& settings) {
  settings_ = settings;
  if (!running_ && settings.onOff == 1) {
    running_ = true;
    ++session_;
  }
}

// Leaves lostCom_ alone: OnMessage records the lost port after this call, and ReopenRig clears it.
void RigLink::CloseRig(int rig) {
  if (rig != 1 && rig != 2) return;
  RigSlot& slot = Slot(rig);
  if (slot.reader) slot.reader->Stop();
  if (slot.port) {
    slot.port->ClearErrors();
    slot.port->Purge();
  }
  slot.reader.reset();
  slot.port.reset();
  slot.model = nullptr;
  slot.com = 0;
  slot.sharesRig1 = false;
  slot.frameFlag = slot.idleFlag = false;
  // Done last, when the slot is already empty, so a callback sees the rig as closed.
  EndWaits(slot, RigWaitEnd::kClosed);
}

// True does not prove that a port is open: a rig with no model, no COM number or a daemon needs
// none and answers true as well. ReopenLostRigs therefore checks the port too.
bool RigLink::ReopenRig(int rig) {
  if (rig != 1 && rig != 2) return false;
  CloseRig(rig);
  lostCom_[static_cast<std::size_t>(rig - 1)] = 0;
  RigSlot& slot = Slot(rig);
  const RigLinkSettings::Rig& r = settings_.rigs[static_cast<std::size_t>(rig - 1)];
  slot.model = r.model > 0 ? models_.Model(r.model) : nullptr;
  slot.com = r.com;
  if (slot.model == nullptr || r.com <= 0 || slot.model->family == RigFamily::kRigctld) return true;
  if (rig == 2 && r.com == settings_.rigs[0].com) return false;
  return OpenRig(rig);
}

// Rig 1 goes first, so a rig 2 on the same number can join its port. If both were lost on COM 3
// and rig 1 opens, rig 2 takes the sharing branch; if rig 1 fails, rig 2 stays lost with it.
bool RigLink::ReopenLostRigs() {
  if (!running_) return false;
  bool reopened = false;
  for (int rig = 1; rig <= 2; ++rig) {
    const int com = LostCom(rig);
    if (com == 0) continue;
    const RigLinkSettings::Rig& r = settings_.rigs[static_cast<std::size_t>(rig - 1)];
    if (rig == 2 && r.com == settings_.rigs[0].com && Slot(1).port) {
      // Back on rig 1's bus.
      lostCom_[1] = 0;
      Slot(2).model = r.model > 0 ? models_.Model(r.model) : nullptr;
      Slot(2).com = r.com;
      Slot(2).sharesRig1 = Slot(2).model != nullptr;
      reopened = true;
      continue;
    }
    if (ReopenRig(rig) && Slot(rig).port) {
      reopened = true;
    } else {
      // ReopenRig has set the model and zeroed the lost number, so the slot is emptied again and
      // the number put back for the next try.
      CloseRig(rig);
      lostCom_[static_cast<std::size_t>(rig - 1)] = com;
    }
  }
  return reopened;
}

void RigLink::RestartTransceive(int rig) {
  RigSlot& slot = Slot(rig);
  if (!slot.port || !slot.reader || slot.model == nullptr) return;
  slot.reader->RequestRestart();
  const RigBytes command = StartupCommand(*slot.model, IcomAddress(rig, true), settings_.poll);
  if (!command.empty()) Write(rig, command);
}

bool RigLink::IsOpen(int rig) const {
  if (rig != 1 && rig != 2) return false;
  const RigSlot& slot = Slot(rig);
  if (slot.sharesRig1) return Slot(1).port != nullptr;
  return slot.port != nullptr;
}

bool RigLink::HasOwnPort(int rig) const {
  return (rig == 1 || rig == 2) && Slot(rig).port != nullptr;
}

const RigModel* RigLink::Model(int rig) const {
  return (rig == 1 || rig == 2) ? Slot(rig).model : nullptr;
}

// Takes the model numbers from the settings and not from the slots, so closing a rig does not
// change the answer.
std::uint8_t RigLink::IcomAddress(int portRig, bool own) const {
  const IcomAddressInput in{&models_, settings_.rigs[0].model, settings_.rigs[1].model, settings_.icomAddresses};
  return GetIcomAddress(in, portRig, own);
}

int RigLink::OpenPortCount() const {
  int n = 0;
  for (const RigSlot& slot : rigs_) n += slot.port ? 1 : 0;
  return n;
}

int RigLink::RunningReaderCount() const {
  int n = 0;
  for (const RigSlot& slot : rigs_) n += (slot.reader && slot.reader->Running()) ? 1 : 0;
  return n;
}

ISerialPort* RigLink::Port(int rig) {
  return (rig == 1 || rig == 2) ? Slot(rig).port.get() : nullptr;
}

// Works on a copy, because the expected reply may be filled in. An FT-817 command without one goes
// out with length 0 and kind 0.
bool RigLink::Write(int portRig, const RigRequest& request) {
  if (portRig != 1 && portRig != 2) return false;
  RigSlot& slot = Slot(portRig);
  if (!slot.port) return false;
  RigRequest r = request;
  // Every Yaesu binary command says what it expects back (0: the reader drops the answer).
  if (slot.model != nullptr && IsBinaryFamily(slot.model->family) && !r.setsExpectedReply) {
    r.setsExpectedReply = true;
    r.expectedLength = 0;
    r.requestKind = 0;
  }
  PortCommandLink link(*slot.port, slot.reader.get());
  const bool ok = WriteRigCommand(link, r);
  // Posted messages are applied on this same thread, so no answer to this command can have set a
  // flag yet; what is cleared belongs to earlier traffic. A failed write clears the flags as well.
  slot.idleFlag = false;
  slot.frameFlag = false;
  return ok;
}

bool RigLink::Write(int portRig, std::span<const std::uint8_t> bytes) {
  RigRequest r;
  r.bytes.assign(bytes.begin(), bytes.end());
  return Write(portRig, r);
}

// wParam packs three fields: the port rig in bits 0-7, the request kind in bits 8-15 and the
// session from bit 16 up. 0x30201 is session 3, kind 2, rig 1.
void RigLink::OnMessage(const PostedMessage& msg) {
  const int portRig = static_cast<int>(msg.wParam & 0xFF);
  const int kind = static_cast<int>((msg.wParam >> 8) & 0xFF);
  const int session = static_cast<int>(msg.wParam >> 16);
  if (!running_ || session != session_ || (portRig != 1 && portRig != 2)) return;
  RigSlot& slot = Slot(portRig);
  if (!slot.reader) return;
  if (msg.message == kRigFrameMessage) {
    // Without a sink each frame counts as a reply.
    bool reply = true;
    if (sink_) reply = sink_->OnRigFrame(portRig, slot.model->family, kind, msg.payload);
    if (reply) {
      // Set before the waiters run, so a callback that waits again without writing is answered at
      // once by this same frame.
      slot.frameFlag = true;
      EndWaits(slot, RigWaitEnd::kFrame);
    }
  } else if (msg.message == kRigIdleMessage) {
    // A notice from before the last write says nothing about the answer to it.
    if (static_cast<std::uint32_t>(msg.lParam) != slot.reader->Writes()) return;
    slot.idleFlag = true;
    EndWaits(slot, RigWaitEnd::kIdle);
  } else if (msg.message == kRigPortLostMessage) {
    // The device went away: the rig is closed (a rig 2 on the same bus goes with it).
    const int com = slot.com;
    const bool shared = portRig == 1 && Slot(2).sharesRig1;
    // CloseRig zeroes slot.com, which is why the number was copied first.
    CloseRig(portRig);
    lostCom_[static_cast<std::size_t>(portRig - 1)] = com;
    if (shared) {
      CloseRig(2);
      lostCom_[1] = com;
    }
    // Called once per lost port, with rig 1's number when both rigs were on it, and last, so that
    // IsLost is already true for the handler.
    if (onPortLost_) onPortLost_(portRig, com);
  }
}

// The list is swapped out before the loop, so a callback can add a new wait without disturbing it;
// that wait is left for the next event.
void RigLink::EndWaits(RigSlot& slot, RigWaitEnd why) {
  std::vector<std::function<void(RigWaitEnd)>> waiters;
  waiters.swap(slot.waiters);
  for (auto& w : waiters) w(why);
}

// A rig 2 on rig 1's port has no reader and gets kClosed at once, so wait on the port rig instead.
// When both flags are set, the frame wins over the idle notice.
void RigLink::WaitForRig(int rig, std::function<void(RigWaitEnd)> then) {
  if (!running_ || (rig != 1 && rig != 2) || !Slot(rig).reader) {
    then(RigWaitEnd::kClosed);
    return;
  }
  RigSlot& slot = Slot(rig);
  if (slot.frameFlag) {
    then(RigWaitEnd::kFrame);
    return;
  }
  if (slot.idleFlag) {
    then(RigWaitEnd::kIdle);
    return;
  }
  slot.waiters.push_back(std::move(then));
}

// Ids go round in a ring, 100 following 999, and one still pending is skipped. With nextTimer_ at
// 5 and id 105 in use, the pause gets 106 and nextTimer_ ends at 7.
void RigLink::After(int ms, std::function<void()> then) {
  int id = kFirstPauseTimer + nextTimer_;
  for (int tries = 0; pauses_.count(id) != 0 && tries <= kLastPauseTimer - kFirstPauseTimer; ++tries) {
    nextTimer_ = (nextTimer_ + 1) % (kLastPauseTimer - kFirstPauseTimer + 1);
    id = kFirstPauseTimer + nextTimer_;
  }
  nextTimer_ = (nextTimer_ + 1) % (kLastPauseTimer - kFirstPauseTimer + 1);
  pauses_[id] = std::move(then);
  timers_.SetTimer(id, ms);
}

// Killing the timer first makes each pause one-shot. The callback is moved out and its entry
// erased before it runs, so it may call After or Close, which change the map.
void RigLink::OnTimer(int id) {
  auto it = pauses_.find(id);
  if (it == pauses_.end()) return;
  timers_.KillTimer(id);
  std::function<void()> fn = std::move(it->second);
  pauses_.erase(it);
  fn();
}

}  // namespace qbx
