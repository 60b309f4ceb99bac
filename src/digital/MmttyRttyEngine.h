// The RTTY engine of the digital component when it is MMTTY: texts go to the link while it
// runs.
#pragma once

#include <functional>
#include <string>

#include "digital/MmttyLink.h"
#include "digital/RttyEngine.h"

namespace qbx {

class MmttyRttyEngine : public IRttyEngine {
 public:
  explicit MmttyRttyEngine(MmttyLink& link) : link_(link) {}
  bool SendRttyText(const std::string& text) override { return link_.Running() && link_.SendRttyText(text); }
  void StopRttyTx() override {
    if (link_.Running()) link_.StopRttyTx();
  }
  bool SendTyped(const std::string& text) override { return link_.Running() && link_.SendRttyTyped(text); }
  void StartTx() override {
    if (link_.Running()) link_.SendRttyText("");
  }
  bool TxIdle() const override { return link_.IsRttyTxIdle() == 1; }
  bool WhenTxIdle(std::function<void()> idle) override { return link_.WhenRttyTxIdle(std::move(idle)); }
  int Engine() const override { return link_.Running() ? 1 : 0; }
  int MmttySpeed100() const override { return link_.State().speed100; }

 private:
  MmttyLink& link_;
};

}  // namespace qbx
