// The link to a WinKeyer on a serial port: the port at 1200 baud 8N2 with DTR and RTS raised,
// the opening handshake, the settings, the senders, the idle poll, PTT, and the reader thread
// that hands every received byte to the GUI thread. Everything but the reader runs on the GUI
// thread; the reader only reads, posts what it read and, after 300 idle reads, writes one null
// command and posts a time-out notice. A port whose reads keep failing (the keyer unplugged)
// gets one lost notice and the reader ends; the link then closes the port and says so once.
//
// Nothing waits: the 100 ms settle after opening, the echo test and the host open are steps
// that continue on a timer, on the reader's posted byte or on its time-out notice. Settings
// applied while the handshake runs are sent once the firmware version is known.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "keying/WinKeyerProtocol.h"
#include "platform/SerialPort.h"
#include "platform/WindowServices.h"

namespace qbx {

// What the received bytes set off, on the GUI thread.
class IWinKeyerEvents {
 public:
  virtual ~IWinKeyerEvents() = default;
  // 0xC6: the operator broke in with the paddle (CQ repeat stops).
  virtual void OnWinKeyerBreakIn() {}
  // A pushbutton's WinKeyerButtonAction (not 0).
  virtual void OnWinKeyerButton(int action) { (void)action; }
  // The speed knob (WINKEY_SPDCHG 1): the new base element time in ms.
  virtual void OnWinKeyerKnob(int baseDotMs) { (void)baseDotMs; }
  // A character the keyer sent (for the CW monitor).
  virtual void OnWinKeyerEcho(char c) { (void)c; }
};

// What the reader posts (window kWinKeyerWindow): wParam the link's session, payload the
// bytes read, or for a time-out lParam the wait it ended.
inline constexpr int kWinKeyerWindow = 0x574B;
inline constexpr unsigned kWinKeyerBytesMessage = WM_USER + 1;
inline constexpr unsigned kWinKeyerTimeoutMessage = WM_USER + 2;
inline constexpr unsigned kWinKeyerLostMessage = WM_USER + 3;
inline constexpr int kWinKeyerIdleReads = 300;
// Failed reads in a row that make the port lost (each failure waits about 1 ms).
inline constexpr int kWinKeyerLostReads = 50;

class WinKeyerLink {
 public:
  // timers: a timer service of the link's own.
  WinKeyerLink(ISerialPortFactory& ports, IMessageQueue& queue, ITimerService& timers, IMessageBox& box);
  ~WinKeyerLink();
  WinKeyerLink(const WinKeyerLink&) = delete;
  WinKeyerLink& operator=(const WinKeyerLink&) = delete;

  void SetEvents(IWinKeyerEvents* events) { events_ = events; }
  void SetSettings(const WinKeyerSettings& settings) { set_ = settings; }
  const WinKeyerSettings& Settings() const { return set_; }
  // The active rig (0 none, 1-4) and the keyer's element time D (ms), read when sending.
  void SetActiveRigSource(std::function<int()> f) { activeRig_ = std::move(f); }
  void SetDotSource(std::function<int()> f) { dot_ = std::move(f); }
  // Told once when the keyer's port goes away ("COMn"); the port is closed by then and opens
  // again with ReopenLostPort (or OpenWinKeyerPort).
  void SetPortLostHandler(std::function<void(const std::string& comName)> f) { onPortLost_ = std::move(f); }

  // ---- start-up and shut-down ----
  // Closes an open port and forgets the firmware version.
  void ResetWinKeyerLink();
  // Opens "COMn" (listed ports only), sets the line and raises DTR and RTS; false when the
  // port is not listed or does not open.
  bool OpenWinKeyerPort(const std::string& comName);
  // Starts the reader and the handshake (after the settle of the port).
  void OpenWinKeyer();
  void WinKeyerApplySettings();
  // Host close, then the reader ends and the port closes.
  void CloseWinKeyer();

  bool IsOpen() const { return port_ != nullptr; }
  // The port went away and has not been opened or reset since.
  bool IsLost() const { return !lostCom_.empty(); }
  // Opens a lost port again as the start-up does (port, handshake, settings); false when
  // nothing was lost or the port is still gone (it then stays lost).
  bool ReopenLostPort();
  // The handshake is done: the senders write.
  bool Ready() const { return state_ == State::kReady; }
  int Version() const { return version_; }
  int RunningReaderCount() const;

  // ---- senders (nothing unless Ready) ----
  void WinKeyerSelectOutput();
  void WinKeyerSetPinConfig();
  void WinKeyerSetSpeed(int dotMs);
  // 18 01 when off is 0, else 18 00.
  void WinKeyerSetPtt(int off);
  // 0A: the keyer's buffer is emptied.
  void ClearBuffer();
  // 10 nn (the first-element extension, 0 none), then the message's bytes.
  void SendMessage(const std::string& text, int firstExtensionMs, const WinKeyerTextSpeeds& speeds);
  // 0B 01: key down for tuning.
  void TuneKeyDown();

  // The in-memory PTTCtl the pin configuration uses (the PTT key and voice set it to 0).
  int PttCtl() const { return set_.pttCtl; }
  void SetPttCtl(int value) { set_.pttCtl = value; }
  // PTT for voice, digital modes: the keyer's own PTT output off, then 18 01; at the end 18 00
  // and PTTCtl back as the settings file has it.
  void ExternalPttOn();
  void ExternalPttOff(int pttCtlFromSettings);

  // Runs `idle` once the keyer reports idle (status without the busy bit), asking with 15
  // again after a busy or other reply and 100 ms after an unanswered request. At once when no
  // port is open; a request made during the handshake goes out when it is done; the link's
  // close ends every wait.
  void PollKeyerIdle(std::function<void()> idle);

 private:
  enum class State { kClosed, kSettling, kEchoWait, kVersionWait, kReady };
  class Reader;

  void Write(const WinKeyerBytes& bytes);
  void StartHandshake();
  void NewWait();
  void OnMessage(const PostedMessage& msg);
  void OnByte(std::uint8_t b);
  void OnTimeout();
  void FinishHandshake();
  void HandshakeFailed();
  void OnTimer(int id);
  void SendPoll();
  void EndIdleWaits();
  // Stops the reader and closes the port (after the host close, when given).
  void ClosePort(bool hostClose);
  int ActiveRig() const { return activeRig_ ? activeRig_() : 0; }
  int Dot() const { return dot_ ? dot_() : 50; }

  ISerialPortFactory& ports_;
  IMessageQueue& queue_;
  ITimerService& timers_;
  IMessageBox& box_;
  IWinKeyerEvents* events_ = nullptr;
  WinKeyerSettings set_;
  std::function<int()> activeRig_;
  std::function<int()> dot_;
  std::function<void(const std::string&)> onPortLost_;
  std::string comName_;  // the port open now
  std::string lostCom_;  // the port that went away, until it is opened again or reset

  std::unique_ptr<ISerialPort> port_;
  std::unique_ptr<Reader> reader_;
  State state_ = State::kClosed;
  bool settled_ = false;
  bool openRequested_ = false;
  bool applyRequested_ = false;
  int version_ = 0;
  int session_ = 0;
  std::uint32_t wait_ = 0;
  bool pollOutstanding_ = false;
  std::vector<std::function<void()>> idleWaiters_;
};

}  // namespace qbx
