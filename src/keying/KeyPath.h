// The line the keyer keys: key and PTT of the configured keying path (serial control lines,
// the USB keying interface), and what the keyer hands to a WinKeyer, which times the code
// itself. The keyer calls a path only on a change (key down after key up, PTT on after off).
// Paths come with their own ports and devices; NullKeyPath keys nothing.
#pragma once

#include <functional>
#include <string>

#include "keying/WinKeyerProtocol.h"

namespace qbx {

// [CW] CW_PORT.
enum CwPortType : int { kCwPortNone = 0, kCwPortSerial = 1, kCwPortUsb = 2, kCwPortWinKeyer = 3 };

class IKeyPath {
 public:
  virtual ~IKeyPath() = default;
  virtual void Key(bool down) = 0;
  virtual void Ptt(bool on) = 0;
  // A message starts (the USB interface empties its buffer).
  virtual void BeginMessage() {}
  // The sending was stopped by hand: the USB interface's microphone switch is released.
  virtual void ReleaseAudioSwitch() {}
  // The keying speed changed (WinKeyer, USB interface), in WPM.
  virtual void SetSpeed(int wpm) { (void)wpm; }
  // WinKeyer: empty its buffer; send a text (first-element extension in ms, 0 none); key
  // down for tuning.
  virtual void WinKeyerClearBuffer() {}
  // WinKeyer: its key output set for the active rig again (after sending stopped).
  virtual void WinKeyerSelectOutput() {}
  virtual void WinKeyerSendText(const std::string& text, int firstExtensionMs) { (void)text; (void)firstExtensionMs; }
  virtual void WinKeyerKeyDown() {}
  // WinKeyer: the text with the keyer's speeds at the message start (for its speed marks).
  virtual void WinKeyerSendMessage(const std::string& text, int firstExtensionMs, const WinKeyerTextSpeeds& speeds) {
    (void)speeds;
    WinKeyerSendText(text, firstExtensionMs);
  }
  // WinKeyer: runs `idle` on the GUI thread once the keyer has sent everything (never from
  // within this call); false when the path cannot tell, and the message counts as ended.
  virtual bool WinKeyerWhenIdle(std::function<void()> idle) {
    (void)idle;
    return false;
  }
};

class NullKeyPath : public IKeyPath {
 public:
  void Key(bool) override {}
  void Ptt(bool) override {}
};

// The side tone: started on key down, stopped and rewound on key up.
class ISideTone {
 public:
  virtual ~ISideTone() = default;
  virtual void Start() = 0;
  virtual void StopAndRewind() = 0;
};

}  // namespace qbx
