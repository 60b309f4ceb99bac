/*
 * Drives the USB interface as an active-low output byte plus calls that set up the interface's own
 * keyer. Opening comes first: a failed or missing open leaves the link closed, and hardware calls
 * then do nothing. The key and PTT methods change bits of one shared byte under a lock, because
 * the GUI thread and the timer thread both write it, and send the whole byte after each change.
 * The setup calls for speed, PTT times, version, callback and paddle also stop when AMD_KEY is
 * set. Paddle reports come back through the message queue and can abort a running software
 * message.
 */
#include "keying/Usbif4cw.h"

#include <algorithm>
#include <cstdio>

#include "keying/CwSpeed.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

namespace {
constexpr unsigned kBitKey = 0x01;
constexpr unsigned kBitPtt = 0x02;  // rig 2's key with USBIF_PTTRIG2
constexpr unsigned kBitAudio = 0x08;
constexpr int kPaddleReport = 15;
}  // namespace

// TXDELAY and PTTDELAY are copied in their stored 10 ms units; the scaling happens when the PTT
// times are sent.
Usbif4cwSettings Usbif4cwSettingsFrom(const StationSettings& station) {
  const StationSettings::Cw& cw = station.cw;
  Usbif4cwSettings s;
  s.amdKey = cw.AMD_KEY;
  s.padRev = cw.USBIF_PADREV;
  s.pttRig2 = cw.USBIF_PTTRIG2;
  s.callback = cw.USBIF_CALLBACK;
  s.gen3Audio = cw.USBIF_GEN3AUDIO;
  s.pttCtl = cw.PTTCtl;
  s.txDelay = cw.TXDELAY;
  s.pttDelay = cw.PTTDELAY;
  s.speedLow = cw.WINKEY_SPEEDL;
  s.speedHigh = cw.WINKEY_SPEEDH;
  return s;
}

// A version of 0 counts as not connected, which is also what an open interface shows when AMD_KEY
// kept the version from being read. A value of 21 prints as 2.1.
std::string Usbif4cwStatusText(int romVersion, int handle) {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "ROM Ver=%3.1f, nId=%d", romVersion / 10.0, handle);
  if (romVersion != 0) return "USBIF4CWが接続されています\r\n" + std::string(numbers);
  return "USBIF4CWが接続されていないか、\r\nバージョン取得が無効に設定されています\r\n" + std::string(numbers);
}

Usbif4cwLink::Usbif4cwLink(IUsbif4cwLibrary& library) : lib_(library) {}

// The registered handler captures this, so an empty one replaces it before the link goes away;
// otherwise a later report would call into a destroyed object.
Usbif4cwLink::~Usbif4cwLink() {
  if (queue_ && callbackRegistered_) queue_->SetHandler(kUsbif4cwWindow, MessageHandler());
}

void Usbif4cwLink::SetSettings(const Usbif4cwSettings& settings) { set_ = settings; }

void Usbif4cwLink::SetRigSource(std::function<int()> activeRig, std::function<bool()> rigOn) {
  activeRig_ = std::move(activeRig);
  rigOn_ = std::move(rigOn);
}

// Set the queue before Usbif4cwSetCallbackWindow: without one, that call registers no handler and
// reports are not received.
void Usbif4cwLink::SetCallbackTarget(IMessageQueue* queue, std::function<bool()> sending, std::function<void()> abort) {
  queue_ = queue;
  sending_ = std::move(sending);
  abort_ = std::move(abort);
}

int Usbif4cwLink::Usbif4cwOpen(int device) {
  handle_ = lib_.Open(device);
  if (handle_ == -1) {
    // After a failure the handle stays -1, and closed_ is what keeps the later calls away from the
    // library.
    closed_ = true;
    romVersion_ = 0;
    return -1;
  }
  closed_ = false;
  return handle_;
}

void Usbif4cwLink::Usbif4cwClose() {
  if (!closed_) lib_.Close(handle_);
  closed_ = true;
  handle_ = 0;
  romVersion_ = 0;
}

unsigned Usbif4cwLink::OutputByte() const {
  std::lock_guard<std::mutex> g(lock_);
  return out_;
}

// With lock_ held.
void Usbif4cwLink::Write() {
  // While closed, the byte may still change in memory but nothing is sent.
  if (!closed_) lib_.WriteData(handle_, 0, static_cast<int>(out_));
}

void Usbif4cwLink::Usbif4cwReleaseOutputs() {
  std::lock_guard<std::mutex> g(lock_);
  out_ = 0xFF;
  Write();
}

void Usbif4cwLink::Usbif4cwSetSpeed(int dotMs) {
  Usbif4cwSetWpm(UsbInterfaceWpm(dotMs, set_.speedLow, set_.speedHigh));
}

void Usbif4cwLink::Usbif4cwSetWpm(int wpm) {
  if (closed_ || set_.amdKey != 0) return;
  lib_.SetWpm(handle_, wpm);
}

void Usbif4cwLink::Usbif4cwSetPttTimes() {
  if (closed_ || set_.amdKey != 0) return;
  int lead = 0, tail = 0;
  if (set_.pttCtl == 1) {
    // The 10 ms units become milliseconds held to 1 to 254: 5 gives 50, 30 gives 300 and is cut to
    // 254, 0 gives 1. The long long factor keeps a large setting from overflowing before the
    // clamp. Without PTT control both times stay 0.
    lead = static_cast<int>(std::clamp(set_.txDelay * 10LL, 1LL, 254LL));
    tail = static_cast<int>(std::clamp(set_.pttDelay * 10LL, 1LL, 254LL));
  }
  lib_.SetPttParam(handle_, lead, tail);
}

void Usbif4cwLink::Usbif4cwGetVersion() {
  if (closed_ || set_.amdKey != 0) return;
  romVersion_ = lib_.GetVersion(handle_);
}

void Usbif4cwLink::Usbif4cwSetCallbackWindow() {
  if (closed_ || set_.amdKey != 0) return;
  // The handler is registered once; repeated calls only tell the library the window again.
  if (queue_ && !callbackRegistered_) {
    queue_->SetHandler(kUsbif4cwWindow, [this](const PostedMessage& msg) { OnPosted(msg); });
    callbackRegistered_ = true;
  }
  lib_.SetCallbackWindow(handle_, kUsbif4cwWindow);
}

void Usbif4cwLink::Usbif4cwSetPaddle(int reverse) {
  if (closed_ || set_.amdKey != 0) return;
  lib_.SetPaddle(handle_, reverse);
}

void Usbif4cwLink::Usbif4cwSetAudioSwitch(int state) {
  if (set_.gen3Audio != 1 || set_.amdKey != 0) return;
  std::lock_guard<std::mutex> g(lock_);
  // Starting from 0xFF, state 0 gives 0xF7 and state 1 gives 0xFF again.
  if (state == 1) out_ |= kBitAudio;
  else out_ &= ~kBitAudio;
  Write();
}

void Usbif4cwLink::CancelInterfaceSending() {
  if (closed_) return;
  lib_.PutChar(handle_, '!');
  lib_.TxCancel(handle_);
}

void Usbif4cwLink::KeyDown() {
  std::lock_guard<std::mutex> g(lock_);
  if (closed_) return;
  if (set_.pttRig2 != 1) {
    out_ &= ~kBitKey;
    Write();
    return;
  }
  // Both callbacks run with lock_ held, so they must not call back into a method of the link that
  // takes the lock. Without a rig source the rig is 0 and neither output is keyed.
  const int rig = activeRig_ ? activeRig_() : 0;
  const bool rigOn = rigOn_ && rigOn_();
  if (rig == 1) {
    // The other rig's key is released in a write of its own before this one goes down, so both are
    // never keyed together. From 0xFF, rig 1 ends at 0xFE and rig 2 at 0xFD.
    out_ |= kBitPtt;
    Write();
    out_ &= ~kBitKey;
    Write();
  } else if (rig == 2 && rigOn) {
    out_ |= kBitKey;
    Write();
    out_ &= ~kBitPtt;
    Write();
  } else {  // nothing keyed
    out_ |= kBitKey;
    Write();
    out_ |= kBitPtt;
    Write();
  }
}

void Usbif4cwLink::KeyUp() {
  std::lock_guard<std::mutex> g(lock_);
  if (closed_) return;
  if (set_.pttRig2 != 1) {
    out_ |= kBitKey;
    Write();
    return;
  }
  // Both keys are released whichever rig is active, so a rig change during an element leaves none
  // down; the rig only decides the order.
  const int rig = activeRig_ ? activeRig_() : 0;
  if (rig == 1) {
    out_ |= kBitPtt;
    Write();
    out_ |= kBitKey;
    Write();
  } else {
    out_ |= kBitKey;
    Write();
    out_ |= kBitPtt;
    Write();
  }
}

void Usbif4cwLink::PttOn() {
  std::lock_guard<std::mutex> g(lock_);
  // With USBIF_PTTRIG2 this bit is rig 2's key, so a PTT call must not touch it.
  if (closed_ || set_.pttRig2 == 1 || set_.pttCtl != 1) return;
  out_ &= ~kBitPtt;
  Write();
}

void Usbif4cwLink::PttOff() {
  std::lock_guard<std::mutex> g(lock_);
  // PTTCtl is not tested here, so a PTT switched on before the setting changed can still be
  // released.
  if (closed_ || set_.pttRig2 == 1) return;
  if ((out_ & kBitKey) == 0) return;  // never under a key that is down
  out_ |= kBitPtt;
  Write();
}

void Usbif4cwLink::OnPosted(const PostedMessage& msg) {
  if (msg.message == kUsbif4cwCallbackMessage)
    OnCallbackMessage(static_cast<unsigned>(msg.wParam), static_cast<long>(msg.lParam));
}

void Usbif4cwLink::OnCallbackMessage(unsigned wParam, long lParam) {
  if (closed_ || set_.amdKey != 0 || wParam != 0 || lParam != kPaddleReport) return;
  if (sending_ && sending_()) {
    if (abort_) abort_();
    lib_.PutChar(handle_, '!');
    lib_.TxCancel(handle_);
    return;
  }
  lib_.PutChar(handle_, '!');
}

}  // namespace qbx
