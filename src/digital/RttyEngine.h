// The link to the program that modulates and demodulates RTTY (the MMTTY or MMVARI engine):
// what the digital component hands it and asks of it.
#pragma once

#include <functional>
#include <string>

namespace qbx {

class IRttyEngine {
 public:
  virtual ~IRttyEngine() = default;
  // Transmits the text through the open engine ("\" ends the transmission once what stands
  // before it was sent); false when no engine is open (the text is dropped).
  virtual bool SendRttyText(const std::string& text) = 0;
  virtual void StopRttyTx() {}
  // Text typed into the RTTY window's transmit box: sent without the PTT lead-in; false when
  // dropped.
  virtual bool SendTyped(const std::string&) { return false; }
  // The RTTY window's transmit key: the engine goes to transmit with what it holds.
  virtual void StartTx() {}
  // Nothing of ours waits to go out and the engine is not transmitting.
  virtual bool TxIdle() const { return true; }
  // Runs `idle` once the transmission has ended (later, never from within this call); false
  // when the engine cannot tell.
  virtual bool WhenTxIdle(std::function<void()>) { return false; }
  // 0 none, 1 MMTTY, 2 MMVARI.
  virtual int Engine() const { return 0; }
  // MMTTY's reported speed in hundredths of a baud (0: none reported yet).
  virtual int MmttySpeed100() const { return 0; }
  // MMVARI's window exists, and the speed of its main channel in baud.
  virtual bool MmvariWindow() const { return false; }
  virtual double MmvariBaud() const { return 0; }
};

// No engine: every text is dropped.
class NoRttyEngine : public IRttyEngine {
 public:
  bool SendRttyText(const std::string&) override { return false; }
};

}  // namespace qbx
