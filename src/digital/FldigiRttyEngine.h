// The RTTY engine of the digital component when fldigi is the chosen program: texts go into
// fldigi's transmit buffer while it answers (with the PTT lead-in when nothing is being sent
// yet), and the RTTY window treats it as its MMTTY-type engine.
#pragma once

#include <functional>
#include <string>

#include "digital/FldigiLink.h"
#include "digital/MmttyLink.h"
#include "digital/RttyEngine.h"

namespace qbx {

class FldigiRttyEngine : public IRttyEngine {
 public:
  struct Links {
    RttyPttPorts ptt;
    std::function<MmttyLinkSettings()> pttSettings;
  };
  FldigiRttyEngine(FldigiLink& link, Links links) : link_(link), links_(std::move(links)) {}

  bool SendRttyText(const std::string& text) override {
    if (!link_.Ready()) return false;
    if (link_.TxState() != 1 && links_.pttSettings) PrepareRttyPtt(links_.ptt, links_.pttSettings());
    return link_.SendText(text, true);
  }
  // Typed text: no lead-in.
  bool SendTyped(const std::string& text) override { return link_.SendText(text, true); }
  void StopRttyTx() override { link_.StopTx(); }
  void StartTx() override { link_.StartTx(); }
  bool TxIdle() const override { return link_.IsTxIdle() == 1; }
  bool WhenTxIdle(std::function<void()> idle) override { return link_.WhenTxIdle(std::move(idle)); }
  int Engine() const override { return link_.Running() ? 1 : 0; }

 private:
  FldigiLink& link_;
  Links links_;
};

}  // namespace qbx
