// An RTTY engine that records every text handed to it (and answers as an open engine).
#pragma once

#include <string>
#include <vector>

#include "digital/RttyEngine.h"

namespace qbx {

class RecordingRttyEngine : public IRttyEngine {
 public:
  bool SendRttyText(const std::string& text) override {
    sent.push_back(text);
    return open;
  }
  void StopRttyTx() override { ++stops; }
  int Engine() const override { return engine; }
  int MmttySpeed100() const override { return mmttySpeed100; }
  bool MmvariWindow() const override { return mmvariWindow; }
  double MmvariBaud() const override { return mmvariBaud; }

  std::vector<std::string> sent;
  int stops = 0;
  bool open = true;
  int engine = 1;
  int mmttySpeed100 = 4545;
  bool mmvariWindow = false;
  double mmvariBaud = 0;
};

}  // namespace qbx
