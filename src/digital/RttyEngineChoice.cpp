/*
 * Routes RTTY traffic to one engine at a time. Each kind has a slot with its engine and its start
 * and stop callbacks; opening a window picks the kind, stops a different one first and starts the
 * new one. Without an engine, callers get none_.
 */
#include "digital/RttyEngineChoice.h"

#include "digital/RttySettings.h"

namespace qbx {

RttyEngineKind ChooseRttyEngine(int window, const RttySettings& settings) {
  switch (window) {
    case kRttyMmttyWindow: return settings.fldigi == 1 ? RttyEngineKind::kFldigi : RttyEngineKind::kMmtty;
    case kRttyMmvariWindow: return RttyEngineKind::kMmvari;
    default: return RttyEngineKind::kNone;
  }
}

void RttyEngineChoice::SetSlot(RttyEngineKind kind, RttyEngineSlot slot) {
  if (kind != RttyEngineKind::kNone) Slot(kind) = std::move(slot);
}

IRttyEngine& RttyEngineChoice::Current() {
  IRttyEngine* engine = Slot(kind_).engine;
  return engine ? *engine : none_;
}

const IRttyEngine& RttyEngineChoice::Current() const {
  const IRttyEngine* engine = Slot(kind_).engine;
  return engine ? *engine : none_;
}

void RttyEngineChoice::Stop(bool wait) {
  const RttyEngineSlot& slot = Slot(kind_);
  // The state is cleared before the callback runs, so Current() already answers none_ if the
  // callback asks.
  kind_ = RttyEngineKind::kNone;
  window_ = kRttyNoWindow;
  if (slot.stop) slot.stop(wait);
}

bool RttyEngineChoice::Open(int window, const RttySettings& settings) {
  const RttyEngineKind chosen = ChooseRttyEngine(window, settings);
  // Has to come before the assignments below, since Stop works on the old kind_ and resets both
  // fields.
  if (kind_ != RttyEngineKind::kNone && kind_ != chosen) Stop(true);
  kind_ = chosen;
  window_ = chosen == RttyEngineKind::kNone ? kRttyNoWindow : window;
  const RttyEngineSlot& slot = Slot(chosen);
  return slot.start && slot.start();
}

void RttyEngineChoice::Close(int window, bool wait) {
  // Closing a window that is not the open one leaves the running engine alone.
  if (kind_ != RttyEngineKind::kNone && window_ == window) Stop(wait);
}

}  // namespace qbx
