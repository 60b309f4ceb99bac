// The transmitter keyed for a voice message, on the keying path that [CW] CW_PORT names:
// the serial PTT line of the active rig's CW port, the USB keying interface (PTT bit and,
// with a third-generation audio switch, the microphone-input bit) or the WinKeyer (its own
// PTT taken out of the pin configuration for the message, then its PTT command).
#pragma once

#include <functional>

namespace qbx {

class SerialKeyPath;
class Usbif4cwLink;
class WinKeyerLink;

struct VoicePttPaths {
  std::function<int()> cwPort;  // [CW] CW_PORT
  // Each keys (true) or releases (false) its path.
  std::function<void(bool)> serial, usb, winKeyer;
};

class VoicePtt {
 public:
  explicit VoicePtt(VoicePttPaths paths) : p_(std::move(paths)) {}
  virtual ~VoicePtt() = default;
  // Keys the path named now; Off releases the path that was keyed.
  virtual void On();
  virtual void Off();
  bool IsOn() const { return keyed_ != 0; }

 private:
  std::function<void(bool)>* PathOf(int port);
  VoicePttPaths p_;
  int keyed_ = 0;  // the port keyed, 0 none
};

// The three paths on the program's links. pttCtl reads [CW] PTTCtl as stored.
VoicePttPaths MakeVoicePttPaths(std::function<int()> cwPort, SerialKeyPath& serial, Usbif4cwLink& usb,
                                WinKeyerLink& winKeyer, std::function<int()> pttCtl);

}  // namespace qbx
