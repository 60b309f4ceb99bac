/*
 * Keys the transmitter through one of three callbacks and remembers in keyed_ which port was used.
 * On and Off must alternate: a second On, or an Off without a keyed path, does nothing.
 */
#include "keying/VoicePtt.h"

#include <memory>

#include "keying/KeyPath.h"
#include "keying/SerialKeyPath.h"
#include "keying/Usbif4cw.h"
#include "keying/WinKeyerLink.h"

namespace qbx {

std::function<void(bool)>* VoicePtt::PathOf(int port) {
  switch (port) {
    case kCwPortSerial: return &p_.serial;
    case kCwPortUsb: return &p_.usb;
    case kCwPortWinKeyer: return &p_.winKeyer;
    default: return nullptr;
  }
}

void VoicePtt::On() {
  if (keyed_ != 0) return;
  const int port = p_.cwPort ? p_.cwPort() : kCwPortNone;
  auto* path = PathOf(port);
  if (!path || !*path) return;
  keyed_ = port;
  (*path)(true);
}

// Releases the remembered port rather than asking cwPort again, so a port setting changed during
// the message cannot leave the old path keyed.
void VoicePtt::Off() {
  if (keyed_ == 0) return;
  auto* path = PathOf(keyed_);
  keyed_ = 0;
  if (path && *path) (*path)(false);
}

// The lambdas hold references, so the three links must outlive the returned paths.
VoicePttPaths MakeVoicePttPaths(std::function<int()> cwPort, SerialKeyPath& serial, Usbif4cwLink& usb,
                                WinKeyerLink& winKeyer, std::function<int()> pttCtl) {
  VoicePttPaths p;
  p.cwPort = std::move(cwPort);
  p.serial = [&serial](bool on) { serial.Ptt(on); };
  p.usb = [&usb](bool on) {
    if (on) {
      usb.PttOn();
      usb.Usbif4cwSetAudioSwitch(0);  // the microphone input goes to the transmitter
    } else {
      usb.Usbif4cwSetAudioSwitch(1);
      usb.PttOff();
    }
  };
  // Shared so that copies of the std::function see the same flag.
  auto taken = std::make_shared<bool>(false);
  p.winKeyer = [&winKeyer, pttCtl = std::move(pttCtl), taken](bool on) {
    if (on) {
      *taken = winKeyer.PttCtl() == 1;
      if (*taken) winKeyer.ExternalPttOn();
    } else if (*taken) {
      *taken = false;
      winKeyer.ExternalPttOff(pttCtl ? pttCtl() : 1);
    }
  };
  return p;
}

}  // namespace qbx
