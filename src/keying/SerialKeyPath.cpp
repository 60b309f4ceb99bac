/*
 * Carries key and PTT changes to the DTR and RTS lines of up to four serial ports, held in open_
 * at index rig - 1. Key and Ptt let Chosen pick a port and hand it to Line, the one place where
 * wiring and polarity become a physical level. An empty slot is legal, as Line ignores a null
 * port. rigOn_ and phoneMode_ are called with lock_ held, so they must not call back into the
 * path.
 */
#include "keying/SerialKeyPath.h"

#include "platform/SerialPort.h"
#include "settings/catalogue/ViewSettings.h"
#include "ports/ActiveRig.h"

namespace qbx {

SerialKeySettings SerialKeySettingsFrom(const StationSettings& station) {
  const StationSettings::Cw& cw = station.cw;
  SerialKeySettings s;
  s.polarity = cw.Polarity;
  s.dtr = cw.DTR;
  s.serialTx2 = cw.SerialTX2;
  s.pttPhoneOnly = cw.SerialPTTPhoneOnly;
  s.serialTxDRig = cw.SerialTxDRig;
  s.com = {cw.COM, cw.COMTX2, cw.COMTX3, cw.COMTX4};
  return s;
}

SerialKeyPath::SerialKeyPath(ISerialPortFactory& ports, const ActiveRig& active, SerialKeySettings settings,
                             std::function<bool()> rigOn, std::function<bool()> phoneMode)
    : ports_(ports),
      active_(active),
      set_(settings),
      rigOn_(std::move(rigOn)),
      phoneMode_(std::move(phoneMode)) {}

SerialKeyPath::~SerialKeyPath() = default;

std::string SerialKeyPath::PortName(int rig) const {
  if (rig < 1 || rig > 4) return {};
  return "COM" + std::to_string(set_.com[static_cast<std::size_t>(rig - 1)]);
}

bool SerialKeyPath::OpenCwPort(int rig) {
  if (rig < 1 || rig > 4) return false;
  const std::size_t i = static_cast<std::size_t>(rig - 1);
  std::lock_guard<std::mutex> g(lock_);
  // The old port is dropped before the new one is opened, so the same COM name can be opened
  // again, and a failure leaves the slot empty.
  open_[i].reset();
  if (set_.com[i] <= 0) return false;
  std::unique_ptr<ISerialPort> port = ports_.Open(PortName(rig));
  if (!port) return false;
  port->Purge();
  SerialSettings serial;
  serial.baud = 9600;
  serial.stopBits = 1;
  serial.rtsCts = false;
  port->Configure(serial);
  port->ClearErrors();
  // Both lines idle, RTS first.
  const bool rtsIsKey = set_.dtr != 1;
  // keyLine equal to rtsIsKey resolves to RTS in Line under either wiring: with DTR 1 it is false
  // (PTT on RTS), else true (key on RTS).
  Line(port.get(), rtsIsKey, false);
  Line(port.get(), !rtsIsKey, false);
  port->SetBreak(false);
  open_[i] = std::move(port);
  return true;
}

void SerialKeyPath::CloseCwPort(int rig) {
  std::lock_guard<std::mutex> g(lock_);
  if (rig >= 1 && rig <= 4) open_[static_cast<std::size_t>(rig - 1)].reset();
}

void SerialKeyPath::ReleaseLine(int rig, bool keyLine) {
  std::lock_guard<std::mutex> g(lock_);
  if (rig < 1 || rig > 4) return;
  Line(open_[static_cast<std::size_t>(rig - 1)].get(), keyLine, false);
}

bool SerialKeyPath::IsOpen(int rig) const {
  std::lock_guard<std::mutex> g(lock_);
  return rig >= 1 && rig <= 4 && open_[static_cast<std::size_t>(rig - 1)] != nullptr;
}

ISerialPort* SerialKeyPath::Chosen() const {
  if (set_.serialTx2 == 1 && rigOn_ && rigOn_()) {
    const int rig = active_.Get();
    if (rig < 1 || rig > 4) return nullptr;  // no active rig: nothing is keyed
    return open_[static_cast<std::size_t>(rig - 1)].get();
  }
  return open_[0].get();
}

// keyLine: the line that carries the key (true) or PTT (false); active: key down or PTT on.
void SerialKeyPath::Line(ISerialPort* port, bool keyLine, bool active) {
  if (!port) return;
  // With DTR 1 and Polarity 0, key down gives onDtr true and level false, so DTR drops for key
  // down and rises for key up.
  const bool onDtr = (set_.dtr == 1) == keyLine;
  const bool level = (set_.polarity == 1) == active;
  const bool ok = onDtr ? port->SetDtr(level) : port->SetRts(level);
  if (!ok) usable_ = false;
}

void SerialKeyPath::Key(bool down) {
  std::lock_guard<std::mutex> g(lock_);
  Line(Chosen(), true, down);
}

void SerialKeyPath::Ptt(bool on) {
  std::lock_guard<std::mutex> g(lock_);
  // Only PTT on is held back outside phone modes; off passes in every mode, so a line asserted in
  // phone can still be released after a mode change.
  if (on && set_.pttPhoneOnly == 1 && !(phoneMode_ && phoneMode_())) return;
  Line(Chosen(), false, on);
}

bool SerialKeyPath::ReadPaddle(bool& cts, bool& dsr) {
  std::lock_guard<std::mutex> g(lock_);
  if (!open_[0]) return false;
  // DSR is read only after CTS succeeded, so on false the outputs may be half filled and must not
  // be used.
  return open_[0]->GetCts(cts) && open_[0]->GetDsr(dsr);
}

void SerialKeyPath::SetRig2SelectBreakLine(int nonTxRig1) {
  std::lock_guard<std::mutex> g(lock_);
  if (set_.serialTxDRig != 1 || !(rigOn_ && rigOn_()) || !open_[0]) return;
  switch (active_.Get()) {
    case 1: open_[0]->SetBreak(false); break;
    case 2: open_[0]->SetBreak(true); break;
    case 0: open_[0]->SetBreak(nonTxRig1 == 1); break;
    default: break;  // rigs 3 and 4 leave the mark as it is
  }
}

}  // namespace qbx
