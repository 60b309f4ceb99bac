// The USB CW/PTT keying interface (USBIF4CW): the program times every element itself and only
// switches the interface's output bits; the interface's own keyer (its paddle input) is set up
// with a speed, PTT times and the paddle orientation, and it can report paddle activity.
//
// The maker's library is not available on this system: `IUsbif4cwLibrary` is its ten calls,
// `UnavailableUsbif4cw` the library as this system has it (opening fails), tests use a
// recording fake. `Usbif4cwLink` holds the interface's state (handle, ROM version, output
// byte) and the operations of the view on it; `UsbKeyPath` is the keying path over the link.
//
// Output bits are active low: bit 0 the key (with USBIF_PTTRIG2 the key of rig 1), bit 1 PTT
// (with USBIF_PTTRIG2 the key of rig 2), bit 3 the microphone switch of a third-generation
// interface (USBIF_GEN3AUDIO). All released: 0xFF. GUI thread and the keyer's timer thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "keying/KeyPath.h"

namespace qbx {

class IMessageQueue;
struct PostedMessage;
struct StationSettings;

class IUsbif4cwLibrary {
 public:
  virtual ~IUsbif4cwLibrary() = default;
  virtual int Open(int device) = 0;  // the handle, -1 on failure
  virtual void WriteData(int handle, int port, int value) = 0;
  virtual void SetWpm(int handle, int wpm) = 0;
  virtual void SetPttParam(int handle, int lead, int tail) = 0;
  virtual int GetVersion(int handle) = 0;  // ROM version × 10
  // Where the interface posts its paddle report (a window of the message queue).
  virtual void SetCallbackWindow(int handle, int window) = 0;
  virtual void SetPaddle(int handle, int reverse) = 0;
  virtual void PutChar(int handle, int c) = 0;
  virtual void TxCancel(int handle) = 0;
  virtual void Close(int handle) = 0;
};

// No library on this system: the interface never opens.
class UnavailableUsbif4cw : public IUsbif4cwLibrary {
 public:
  int Open(int) override { return -1; }
  void WriteData(int, int, int) override {}
  void SetWpm(int, int) override {}
  void SetPttParam(int, int, int) override {}
  int GetVersion(int) override { return 0; }
  void SetCallbackWindow(int, int) override {}
  void SetPaddle(int, int) override {}
  void PutChar(int, int) override {}
  void TxCancel(int) override {}
  void Close(int) override {}
};

struct Usbif4cwSettings {
  int amdKey = 0;        // [CW] AMD_KEY: no version, speed, PTT-time, callback or paddle call
  int padRev = 0;        // USBIF_PADREV
  int pttRig2 = 0;       // USBIF_PTTRIG2
  int callback = 0;      // USBIF_CALLBACK
  int gen3Audio = 0;     // USBIF_GEN3AUDIO
  int pttCtl = 1;        // PTTCtl
  int txDelay = 5;       // TXDELAY (10 ms)
  int pttDelay = 20;     // PTTDELAY (10 ms)
  int speedLow = 12;     // WINKEY_SPEEDL
  int speedHigh = 60;    // WINKEY_SPEEDH
};

Usbif4cwSettings Usbif4cwSettingsFrom(const StationSettings& station);

// The window id of the interface's callback message on the message queue, and the message.
inline constexpr int kUsbif4cwWindow = 0x5534;
inline constexpr unsigned kUsbif4cwCallbackMessage = 0xC000 + 0x34;  // "USBIF4CW.DLL"

class Usbif4cwLink {
 public:
  explicit Usbif4cwLink(IUsbif4cwLibrary& library);
  ~Usbif4cwLink();
  Usbif4cwLink(const Usbif4cwLink&) = delete;
  Usbif4cwLink& operator=(const Usbif4cwLink&) = delete;

  void SetSettings(const Usbif4cwSettings& settings);
  const Usbif4cwSettings& Settings() const { return set_; }
  // The active rig (with USBIF_PTTRIG2 the key goes to rig 1's or rig 2's output) and whether
  // rig control runs.
  void SetRigSource(std::function<int()> activeRig, std::function<bool()> rigOn);
  // The paddle report: while `sending` tells the software keyer is busy, `abort` stops the
  // message first. The callback message arrives on `queue` (GUI thread).
  void SetCallbackTarget(IMessageQueue* queue, std::function<bool()> sending, std::function<void()> abort);

  // Opening: the handle, -1 when the interface does not open.
  int Usbif4cwOpen(int device);
  void Usbif4cwClose();
  void Usbif4cwReleaseOutputs();
  // The interface keyer's speed from the element time D (ms), or as WPM already held in the
  // speed range.
  void Usbif4cwSetSpeed(int dotMs);
  void Usbif4cwSetWpm(int wpm);
  void Usbif4cwSetPttTimes();
  void Usbif4cwGetVersion();
  void Usbif4cwSetCallbackWindow();
  void Usbif4cwSetPaddle(int reverse);
  // 1: the microphone switch released (and the keyer's PTT flag cleared by the caller),
  // 0: switched for a voice message.
  void Usbif4cwSetAudioSwitch(int state);
  // A message starts: the interface's own keyer empties its buffer.
  void CancelInterfaceSending();

  // Key and PTT of the software keyer (only on a change).
  void KeyDown();
  void KeyUp();
  void PttOn();
  void PttOff();

  // The interface's paddle report (GUI thread).
  void OnCallbackMessage(unsigned wParam, long lParam);

  bool IsOpen() const { return !closed_; }
  int Handle() const { return handle_; }
  int RomVersion() const { return romVersion_; }
  unsigned OutputByte() const;

 private:
  void Write();
  void OnPosted(const PostedMessage& msg);

  IUsbif4cwLibrary& lib_;
  Usbif4cwSettings set_;
  std::function<int()> activeRig_;
  std::function<bool()> rigOn_;
  IMessageQueue* queue_ = nullptr;
  std::function<bool()> sending_;
  std::function<void()> abort_;
  int handle_ = 0;
  bool closed_ = true;
  int romVersion_ = 0;
  bool callbackRegistered_ = false;
  mutable std::mutex lock_;  // the output byte, written from the GUI and the timer thread
  unsigned out_ = 0xFF;
};

// The status line of the interface's settings dialog: connected or not, the ROM version and handle.
std::string Usbif4cwStatusText(int romVersion, int handle);

class UsbKeyPath : public IKeyPath {
 public:
  explicit UsbKeyPath(Usbif4cwLink& link) : link_(link) {}
  void Key(bool down) override { down ? link_.KeyDown() : link_.KeyUp(); }
  void Ptt(bool on) override { on ? link_.PttOn() : link_.PttOff(); }
  void BeginMessage() override { link_.CancelInterfaceSending(); }
  void SetSpeed(int wpm) override { link_.Usbif4cwSetWpm(wpm); }
  void ReleaseAudioSwitch() override { link_.Usbif4cwSetAudioSwitch(1); }

 private:
  Usbif4cwLink& link_;
};

}  // namespace qbx
