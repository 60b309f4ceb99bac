// Where the program runs and what stands in for the platform's ports, devices and links: the
// program folder and command line, and the ports and services tests hand in (null: the
// program's own).
#pragma once

#include <functional>

#include <memory>
#include <string>

#include "keying/ui/VoiceDevices.h"

namespace qbx {

class LogBackup;

class IViewStartupLinks;
class ISerialPortFactory;
class IKeyPath;
class IOneShotTimers;
class IOmniRigServer;
class IUsbif4cwLibrary;
class IAudioOutput;
class IFontChooser;
class IColourChooser;
class ICompanionWindow;
class ITcpClientFactory;
class INetworkInterfaces;
class IUdpSocketFactory;
class ITcpListenerFactory;

struct ProgramPlace {
  std::string folder;       // the program folder: settings, logs, copies
  std::string commandLine;  // the log named on the command line, or empty
  // The ports, devices and links of the other subsystems; null: the program's own (tests
  // hand in a recorder).
  IViewStartupLinks* links = nullptr;
  // The serial ports (rig control, keying, accessories); null: the termios ports named by
  // [SerialPorts] (tests hand in a fake).
  ISerialPortFactory* ports = nullptr;
  // The CW keying path and the keyer's one-shot timers; null: the WinKeyer's path (it keys
  // only while a WinKeyer is open) and
  // the real-time timers (tests hand in a recorder and a virtual clock).
  IKeyPath* keyPath = nullptr;
  IOneShotTimers* keyerTimers = nullptr;
  // The OmniRig server; null: none is available on this platform (connecting fails).
  IOmniRigServer* omniRig = nullptr;
  // The USB keying interface's library; null: none on this system (it never opens).
  IUsbif4cwLibrary* usbLibrary = nullptr;
  // The side tone's sound output; null: the sound module's output.
  IAudioOutput* audio = nullptr;
  // The voice keyer's, the recorder's and the memo's sound devices and the free disk space;
  // null members: the sound module's and the file system's.
  VoiceDevices voice{};
  // The font and colour choosers of the font and colour commands; null: Qt's dialogs (tests
  // answer them from a script).
  IFontChooser* fontChooser = nullptr;
  IColourChooser* colourChooser = nullptr;
  // The companion programs' windows (rotator controller, call lookup); null: none runs on this
  // platform (nothing is sent).
  ICompanionWindow* companions = nullptr;
  // The telnet sessions' TCP clients and the network-interface query; null: the network module's.
  ITcpClientFactory* sockets = nullptr;
  INetworkInterfaces* interfaces = nullptr;
  // The UDP contact output's and the WSJT-X receiver's sockets; null: the network module's.
  IUdpSocketFactory* udpSockets = nullptr;
  // The Sub OP link's listener (its client side uses `sockets`); null: the network module's.
  ITcpListenerFactory* listeners = nullptr;
  // Called with the log keeper before the start-up runs (the whole-program tests set their
  // faults and kill points there); empty: nothing.
  std::function<void(LogBackup&)> prepareKeeper{};
};

// The place's part when it names one; else the program's own, an Own made once and kept in
// `own`.
template <class Own, class Part>
Part& PlaceOr(Part* given, std::unique_ptr<Part>& own) {
  if (given != nullptr) return *given;
  if (!own) own = std::make_unique<Own>();
  return *own;
}

}  // namespace qbx
