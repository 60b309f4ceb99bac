// The keying path the keyer keys: the one [CW] CW_PORT names now (serial lines, the USB
// interface, the WinKeyer); no path keys nothing. The choice is read at each call, so a path
// changed in the CW settings takes effect at the next element.
#pragma once

#include <functional>

#include "keying/KeyPath.h"

namespace qbx {

class KeyPathSwitch : public IKeyPath {
 public:
  KeyPathSwitch(std::function<int()> cwPort, IKeyPath& serial, IKeyPath& usb, IKeyPath& winKeyer)
      : cwPort_(std::move(cwPort)), serial_(serial), usb_(usb), winKeyer_(winKeyer) {}

  void Key(bool down) override { Path().Key(down); }
  void Ptt(bool on) override { Path().Ptt(on); }
  void BeginMessage() override { Path().BeginMessage(); }
  void SetSpeed(int wpm) override { Path().SetSpeed(wpm); }
  void ReleaseAudioSwitch() override { Path().ReleaseAudioSwitch(); }
  void WinKeyerClearBuffer() override { Path().WinKeyerClearBuffer(); }
  void WinKeyerSelectOutput() override { Path().WinKeyerSelectOutput(); }
  void WinKeyerSendText(const std::string& text, int ext) override { Path().WinKeyerSendText(text, ext); }
  void WinKeyerKeyDown() override { Path().WinKeyerKeyDown(); }
  void WinKeyerSendMessage(const std::string& text, int ext, const WinKeyerTextSpeeds& speeds) override {
    Path().WinKeyerSendMessage(text, ext, speeds);
  }
  bool WinKeyerWhenIdle(std::function<void()> idle) override { return Path().WinKeyerWhenIdle(std::move(idle)); }

 private:
  IKeyPath& Path() {
    switch (cwPort_ ? cwPort_() : kCwPortNone) {
      case kCwPortSerial: return serial_;
      case kCwPortUsb: return usb_;
      case kCwPortWinKeyer: return winKeyer_;
      default: return none_;
    }
  }
  std::function<int()> cwPort_;
  IKeyPath& serial_;
  IKeyPath& usb_;
  IKeyPath& winKeyer_;
  NullKeyPath none_;
};

}  // namespace qbx
