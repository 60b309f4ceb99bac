// The WinKeyer as the keyer's key path: the keyer hands it whole messages, the buffer clears,
// the tune and the speed; the WinKeyer times and keys the code itself, so key and PTT calls
// do nothing. Every call does nothing until the link's handshake is done.
#pragma once

#include "keying/KeyPath.h"
#include "keying/WinKeyerLink.h"

namespace qbx {

class WinKeyerKeyPath : public IKeyPath {
 public:
  explicit WinKeyerKeyPath(WinKeyerLink& link) : link_(link) {}
  void Key(bool) override {}
  void Ptt(bool) override {}
  void SetSpeed(int wpm) override {
    if (wpm > 0) link_.WinKeyerSetSpeed(1200 / wpm);  // 1200 / (1200 / wpm) is wpm again
  }
  void WinKeyerClearBuffer() override { link_.ClearBuffer(); }
  void WinKeyerSelectOutput() override { link_.WinKeyerSelectOutput(); }
  void WinKeyerSendText(const std::string& text, int firstExtensionMs) override {
    link_.SendMessage(text, firstExtensionMs, WinKeyerTextSpeeds{});
  }
  void WinKeyerSendMessage(const std::string& text, int firstExtensionMs, const WinKeyerTextSpeeds& speeds) override {
    link_.SendMessage(text, firstExtensionMs, speeds);
  }
  void WinKeyerKeyDown() override { link_.TuneKeyDown(); }
  bool WinKeyerWhenIdle(std::function<void()> idle) override {
    if (!link_.Ready()) return false;
    link_.PollKeyerIdle(std::move(idle));
    return true;
  }

 private:
  WinKeyerLink& link_;
};

}  // namespace qbx
