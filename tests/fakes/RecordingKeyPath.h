// A keying path that notes every key and PTT change with the clock's time, as a trace
// "K+0 P+0 K-55 P-405" (K key, P PTT, + on, - off, ms since Start()), and what a WinKeyer or
// the USB interface was handed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keying/KeyPath.h"
#include "platform/Clock.h"

namespace qbx {

class RecordingKeyPath : public IKeyPath {
 public:
  explicit RecordingKeyPath(const IClock& clock) : clock_(clock) {}
  void Key(bool down) override { Note(down ? "K+" : "K-"); }
  void Ptt(bool on) override { Note(on ? "P+" : "P-"); }
  void BeginMessage() override { calls.push_back("BeginMessage"); }
  void SetSpeed(int wpm) override { speeds.push_back(wpm); }
  void WinKeyerClearBuffer() override { calls.push_back("WinKeyerClearBuffer"); }
  void WinKeyerSelectOutput() override { calls.push_back("WinKeyerSelectOutput"); }
  void WinKeyerSendText(const std::string& text, int ext) override {
    calls.push_back("WinKeyerSendText(" + text + "," + std::to_string(ext) + ")");
  }
  void WinKeyerKeyDown() override { calls.push_back("WinKeyerKeyDown"); }

  // Times count from now; the trace starts empty.
  void Start() {
    origin_ = clock_.NowMs();
    trace_.clear();
  }
  const std::string& Trace() const { return trace_; }

  std::vector<int> speeds;
  std::vector<std::string> calls;

 private:
  void Note(const char* what) {
    if (!trace_.empty()) trace_ += ' ';
    trace_ += what + std::to_string(clock_.NowMs() - origin_);
  }
  const IClock& clock_;
  std::int64_t origin_ = 0;
  std::string trace_;
};

}  // namespace qbx
