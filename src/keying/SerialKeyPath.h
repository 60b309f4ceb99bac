// The serial keying path: the CW key and PTT on the DTR and RTS lines of a serial port, one
// port per rig when [CW] SerialTX2 is on (the active rig's port is keyed), else rig 1's port;
// and the break state of rig 1's port marking that rig 2 is selected.
//
// Line logic: with DTR 1 the key is DTR and PTT is RTS, else the other way round; with
// Polarity 1 a line is asserted for key down and PTT on, else released. An idle line is the
// opposite. Ports open and close through the one serial layer; a port that refuses its lines
// (a device without them) makes the path unusable, which the path reports, and nothing more.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <functional>
#include <memory>
#include <string>

#include "keying/KeyPath.h"

namespace qbx {

class ActiveRig;
class ISerialPort;
class ISerialPortFactory;
struct StationSettings;

struct SerialKeySettings {
  int polarity = 1;           // [CW] Polarity
  int dtr = 1;                // [CW] DTR
  int serialTx2 = 0;          // [CW] SerialTX2
  int pttPhoneOnly = 0;       // [CW] SerialPTTPhoneOnly
  int serialTxDRig = 0;       // [CW] SerialTxDRig
  std::array<int, 4> com{};   // [CW] COM, COMTX2, COMTX3, COMTX4 (0: none)
};

// The settings as the view holds them (the program takes SerialTxDRig from the settings file
// at start-up and from the CW settings dialog's OK).
SerialKeySettings SerialKeySettingsFrom(const StationSettings& station);

class SerialKeyPath : public IKeyPath {
 public:
  // `rigOn` tells whether rig control runs, `phoneMode` whether the current mode is a phone
  // mode; both are read at each use.
  SerialKeyPath(ISerialPortFactory& ports, const ActiveRig& active, SerialKeySettings settings,
                std::function<bool()> rigOn, std::function<bool()> phoneMode);
  ~SerialKeyPath() override;

  // Rig 1-4's CW port, opened at 9600 8N1 without flow control, queues purged, both lines
  // idle (RTS first) and the break cleared. False when the port does not open (or the rig
  // has no port set).
  bool OpenCwPort(int rig);
  void CloseCwPort(int rig);
  bool IsOpen(int rig) const;
  // The name of rig n's port ("COM3").
  std::string PortName(int rig) const;

  void Key(bool down) override;
  void Ptt(bool on) override;
  // Both lines of the chosen port idle.
  void SerialKeyUp() { Key(false); }
  void SerialPttOff() { Ptt(false); }
  // Key up (keyLine) or PTT off on rig n's own port (after it opened).
  void ReleaseLine(int rig, bool keyLine);

  // The active rig changed: rig 1's port sets its break for rig 2, clears it for rig 1,
  // with no rig follows `nonTxRig1` ([RIGOUT] NONTXRIG1); rigs 3 and 4 leave it.
  void SetRig2SelectBreakLine(int nonTxRig1);

  // The paddle's contacts on rig 1's port: CTS the dot, DSR the dash. False when the port is
  // not open or its status cannot be read.
  bool ReadPaddle(bool& cts, bool& dsr);

  // New settings (the CW settings dialog); open ports stay open.
  void SetSettings(const SerialKeySettings& settings) {
    std::lock_guard<std::mutex> g(lock_);
    set_ = settings;
  }
  const SerialKeySettings& Settings() const { return set_; }

  // False once a port refused a line change.
  bool Usable() const { return usable_; }

 private:
  ISerialPort* Chosen() const;  // with lock_ held
  void Line(ISerialPort* port, bool keyLine, bool active);

  ISerialPortFactory& ports_;
  const ActiveRig& active_;
  SerialKeySettings set_;
  std::function<bool()> rigOn_;
  std::function<bool()> phoneMode_;
  // The ports are keyed from the keyer's timer thread and opened on the GUI thread.
  mutable std::mutex lock_;
  std::array<std::unique_ptr<ISerialPort>, 4> open_;
  std::atomic<bool> usable_{true};
};

}  // namespace qbx
