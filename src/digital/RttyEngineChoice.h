// The one RTTY engine of the digital windows: chosen from the window being opened and the
// settings, started with it, and stopped when its window closes or another engine takes its
// place. The digital component, the RTTY windows and the one-key QSO sequence reach the
// engine in use through this one object.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "digital/RttyEngine.h"

namespace qbx {

struct RttySettings;

enum class RttyEngineKind { kNone, kMmtty, kFldigi, kMmvari };

// The windows that choose an engine (RttyTerminal's engine numbers).
inline constexpr int kRttyNoWindow = 0;
inline constexpr int kRttyMmttyWindow = 1;   // the MMTTY button's RTTY window
inline constexpr int kRttyMmvariWindow = 2;  // the multi-mode window

// The engine for the window: the MMTTY button's window runs fldigi while [RTTY] Fldigi is 1
// and the engine program otherwise; the multi-mode window runs its own modem (which takes
// fldigi by itself).
RttyEngineKind ChooseRttyEngine(int window, const RttySettings& settings);

// How one engine is started and stopped (its program or window is the caller's).
struct RttyEngineSlot {
  IRttyEngine* engine = nullptr;
  std::function<bool()> start;  // false: it could not be started
  std::function<void(bool wait)> stop;
};

class RttyEngineChoice final : public IRttyEngine {
 public:
  void SetSlot(RttyEngineKind kind, RttyEngineSlot slot);
  // The window opens (again): the engine the settings choose for it starts anew; another
  // engine that ran is stopped first, waiting for its end. False: it could not be started.
  bool Open(int window, const RttySettings& settings);
  // The window's engine stops; nothing happens while another window's engine is in use.
  void Close(int window, bool wait);
  RttyEngineKind Kind() const { return kind_; }
  int Window() const { return window_; }
  IRttyEngine& Current();
  const IRttyEngine& Current() const;

  bool SendRttyText(const std::string& text) override { return Current().SendRttyText(text); }
  void StopRttyTx() override { Current().StopRttyTx(); }
  bool SendTyped(const std::string& text) override { return Current().SendTyped(text); }
  void StartTx() override { Current().StartTx(); }
  bool TxIdle() const override { return Current().TxIdle(); }
  bool WhenTxIdle(std::function<void()> idle) override { return Current().WhenTxIdle(std::move(idle)); }
  int Engine() const override { return Current().Engine(); }
  int MmttySpeed100() const override { return Current().MmttySpeed100(); }
  bool MmvariWindow() const override { return Current().MmvariWindow(); }
  double MmvariBaud() const override { return Current().MmvariBaud(); }

 private:
  RttyEngineSlot& Slot(RttyEngineKind kind) { return slots_[static_cast<std::size_t>(kind)]; }
  const RttyEngineSlot& Slot(RttyEngineKind kind) const { return slots_[static_cast<std::size_t>(kind)]; }
  void Stop(bool wait);

  std::array<RttyEngineSlot, 4> slots_;
  NoRttyEngine none_;
  RttyEngineKind kind_ = RttyEngineKind::kNone;
  int window_ = kRttyNoWindow;
};

}  // namespace qbx
