// CW keying: the WinKeyer, the serial keying lines, the USB keying interface and the switch
// between them, the side tone, the keyer with its view and the paddle, the CW monitor's line,
// the keyboard CW, CW monitor and function-key windows, and the CW settings commands.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "keying/CwMonitorLine.h"
#include "keying/KeyPath.h"
#include "keying/KeyingGuiState.h"
#include "keying/ui/CwSettingsCommand.h"

class QFont;

namespace qbx {

struct ProgramParts;
class RigWiring;
struct ProgramPlace;
class QtTimerService;
class WinKeyerLink;
class WinKeyerKeyPath;
class IWinKeyerEvents;
class SerialKeyPath;
class IUsbif4cwLibrary;
class Usbif4cwLink;
class UsbKeyPath;
class KeyPathSwitch;
class IOneShotTimers;
class RealTimeOneShotTimers;
class IAudioOutput;
class CwSideTone;
class CwKeyer;
class EntryKeyerView;
class SerialPaddle;

class KeyingWiring {
 public:
  // The keying paths, the side tone and the keyer (before the view, which sends with it).
  KeyingWiring(ProgramParts& parts, const ProgramPlace& place, RigWiring& rig);
  ~KeyingWiring();
  KeyingWiring(const KeyingWiring&) = delete;
  KeyingWiring& operator=(const KeyingWiring&) = delete;

  // The keying paths' copy of the view's state, taken now and whenever the GUI thread waits.
  void AttachView();
  // The keyer's view, the paddle on rig 1's serial CW port and the USB interface's callbacks.
  void WirePaddle();
  // The keyboard CW window and the CW monitor: their windows, the monitor's line fed by the
  // keyer and the WinKeyer's echo, and Ctrl+K's view of the keyboard window.
  void WireCwWindows();
  // The keyer and the WinKeyer's events into the view.
  void ConnectView();
  // Everything that reaches the view let go (before the view goes).
  void Detach();

  // The current contest's CW message file into the keyer; the contest, or -1.
  int LoadCwMessageFile();
  void SaveCwMessageFile();
  // "CWﾊﾟﾗﾒｰﾀ設定": the CW settings dialog, run by `run` (null runs it modally).
  void OnCwSettings(const CwDialogRunner& run = {});
  // The links the CW settings dialog gets when it opens now.
  CwSettingsLinks CwSettingsLinksNow();
  // The CW monitor's font command; an open monitor is made again with the new font.
  // The sub-dialog buttons of the CW settings dialog that other windows provide.
  void SetCwSubDialogs(CwSettingsSubDialog serialSet, CwSettingsSubDialog usbSet) {
    cwSerialSet_ = std::move(serialSet);
    cwUsbSet_ = std::move(usbSet);
  }
  // Copies rig control, the phone mode and the keying path into the keying paths' state.
  void RefreshKeyingGuiState();
  // The serial lines, the paddle and the USB interface take the settings as the view has them.
  void TakePortSettings();

  CwKeyer& Keyer() { return *keyer_; }
  WinKeyerLink& WinKeyer() { return *winKeyer_; }
  SerialKeyPath& SerialKeying() { return *serialPath_; }
  SerialPaddle& Paddle() { return *paddle_; }
  Usbif4cwLink& UsbKeyer() { return *usbLink_; }
  CwSideTone& SideTone() { return *sideTone_; }
  CwMonitorLine& CwMonitor() { return cwMonitor_; }
  QWidget* CwKeyWindow() const { return cwKeyWindow_.data(); }
  QWidget* CwMonitorWindow() const { return cwMonWindow_.data(); }

 private:
  ProgramParts& p_;
  RigWiring& rig_;
  // The view's state as the keying paths read it from the keyer's timer thread.
  KeyingGuiState keyingGui_;
  QMetaObject::Connection keyingGuiRefresh_;
  // The WinKeyer link and its key path, on timers of its own.
  std::unique_ptr<QtTimerService> winKeyerTimers_;
  std::unique_ptr<WinKeyerLink> winKeyer_;
  std::unique_ptr<WinKeyerKeyPath> winKeyerPath_;
  std::unique_ptr<IWinKeyerEvents> winKeyerEvents_;
  // The serial keying lines and the USB keying interface; the keyer keys the path that
  // [CW] CW_PORT names through the switch.
  std::unique_ptr<SerialKeyPath> serialPath_;
  std::unique_ptr<IUsbif4cwLibrary> ownUsbLibrary_;
  std::unique_ptr<Usbif4cwLink> usbLink_;
  std::unique_ptr<UsbKeyPath> usbPath_;
  std::unique_ptr<KeyPathSwitch> keyPathSwitch_;
  std::unique_ptr<RealTimeOneShotTimers> ownKeyerTimers_;
  IOneShotTimers* keyerTimers_ = nullptr;
  NullKeyPath noKeyPath_;
  // The side tone and the CW monitor's line (before the keyer, which sounds and shows them).
  std::unique_ptr<IAudioOutput> ownAudio_;
  std::unique_ptr<CwSideTone> sideTone_;
  CwMonitorLine cwMonitor_;
  QPointer<QWidget> cwKeyWindow_;
  CwSettingsSubDialog cwSerialSet_, cwUsbSet_;
  QPointer<QWidget> cwMonWindow_;
  std::unique_ptr<CwKeyer> keyer_;
  std::unique_ptr<EntryKeyerView> keyerView_;
  // The paddle on rig 1's serial CW port, on the keyer's timers (gone before the keyer).
  std::unique_ptr<SerialPaddle> paddle_;
};

}  // namespace qbx
