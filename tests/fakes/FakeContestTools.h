// A contest-tools fake: the QTC counts are set by the test, and every question is recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ports/IContestTools.h"

namespace qbx {

class FakeContestTools : public IContestTools {
 public:
  std::string QtcAvailabilityText() override {
    calls.push_back("QtcAvailabilityText");
    return qtcText;
  }
  std::int64_t CountQtcs() override {
    calls.push_back("CountQtcs");
    return qtcs;
  }
  std::int64_t CountReceivedQtcLines() override {
    calls.push_back("CountReceivedQtcLines");
    return receivedQtcLines;
  }

  std::string qtcText;
  std::int64_t qtcs = 0;
  std::int64_t receivedQtcLines = 0;
  std::vector<std::string> calls;
};

}  // namespace qbx
