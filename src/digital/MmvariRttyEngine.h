// The RTTY engine of the digital component while the multi-mode modem is the chosen program:
// texts go to the host window's modem (with the PTT lead-in when nothing is being sent yet).
#pragma once

#include <functional>
#include <string>

#include "digital/MmttyLink.h"
#include "digital/MmvariControls.h"
#include "digital/MmvariHost.h"
#include "digital/RttyEngine.h"

namespace qbx {

class MmvariRttyEngine : public IRttyEngine {
 public:
  struct Links {
    std::function<MmvariHost*()> host;  // null while the window is closed
    std::function<int()> txState;       // the view's transmit state (1 transmitting)
    RttyPttPorts ptt;
    std::function<MmttyLinkSettings()> pttSettings;
    // Runs its argument once the window's modem has ended its transmission; false when the
    // modem cannot tell.
    std::function<bool(std::function<void()>)> whenTxIdle;
  };
  explicit MmvariRttyEngine(Links links) : links_(std::move(links)) {}
  const Links& LinkSet() const { return links_; }

  bool SendRttyText(const std::string& text) override {
    MmvariHost* host = Sender();
    if (!host) return false;
    if ((!links_.txState || links_.txState() == 0) && links_.pttSettings)
      PrepareRttyPtt(links_.ptt, links_.pttSettings());
    host->TransmitText(text, 1);
    return true;
  }
  // Typed text: no lead-in.
  bool SendTyped(const std::string& text) override {
    MmvariHost* host = Sender();
    if (!host) return false;
    host->TransmitText(text, 0);
    return true;
  }
  void StopRttyTx() override {
    if (MmvariHost* host = Host()) host->StopTransmit();
  }
  // The window's transmit key: its modem goes to transmit.
  void StartTx() override {
    MmvariHost* host = Host();
    if (host && host->Running()) host->Modem().Set(mmvari::kTransmitting, true);
  }
  bool Busy() const {
    MmvariHost* host = Host();
    return host && host->Transmitting();
  }
  bool TxIdle() const override { return !Busy(); }
  bool WhenTxIdle(std::function<void()> idle) override {
    return links_.whenTxIdle && links_.whenTxIdle(std::move(idle));
  }
  int Engine() const override { return 2; }
  bool MmvariWindow() const override { return Host() != nullptr; }
  double MmvariBaud() const override {
    MmvariHost* host = Host();
    return host ? host->Speed() : 0;
  }

 private:
  MmvariHost* Host() const { return links_.host ? links_.host() : nullptr; }
  // The host while it runs and its engine is there (an engine that went away refuses texts).
  MmvariHost* Sender() const {
    MmvariHost* host = Host();
    return host && host->Running() && MmvariHasHandle(host->Modem()) ? host : nullptr;
  }
  Links links_;
};

}  // namespace qbx
