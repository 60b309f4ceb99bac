// A keyer on a virtual clock: the one-shot timers and the view's timers advance together,
// the keying path records, notices are delivered when the test runs the clock.
#pragma once

#include <memory>
#include <string>

#include "fakes/RecordingKeyPath.h"
#include "keying/CwKeyer.h"
#include "platform/Clock.h"
#include "platform/OneShotTimers.h"
#include "platform/WindowServices.h"

namespace qbx {

// Speed 50, Pitch 5, SPC 3, 1ST_EXT 5, no PTT lead, PTTDELAY 20, the serial path.
inline CwKeyerSettings PlainKeyerSettings() {
  CwKeyerSettings s;
  s.cwPort = kCwPortSerial;
  s.speed = 50;
  s.speedChange = 70;
  s.secondSpeed = 35;
  s.thirdSpeed = 71;
  s.pitch = 5;
  s.spc = 3;
  s.firstExt = 5;
  s.txDelay = 0;
  s.pttDelay = 20;
  s.pttCtl = 1;
  return s;
}

class RecordingKeyerView : public IKeyerView {
 public:
  void UpdateMainFrameTitle() override { notes += "title "; }
  void ShowCwSpeed() override { notes += "speedbox "; }
  void SetRigKeyerSpeed(int wpm) override { notes += "rig" + std::to_string(wpm) + " "; }
  void OnCwMessageEnded() override { notes += "ended "; }
  void OnCwMessageStarted() override { ++started; }
  void OnPttReleased() override { notes += "released "; }
  CwMacroView MacroView() override { return macro; }
  std::string notes;
  int started = 0;  // messages other than the CQ that started
  CwMacroView macro;  // what the macros read of the view
};

struct KeyerRig {
  explicit KeyerRig(const CwKeyerSettings& settings = PlainKeyerSettings()) { Make(settings); }
  void Make(const CwKeyerSettings& settings) {
    keyer.reset();
    keyer = std::make_unique<CwKeyer>(CwKeyerServices{timers, viewTimers, queue, box, path}, settings);
    keyer->SetView(&view);
    path.Start();
  }
  // Moves the clock; notices are delivered as the GUI thread would.
  void Run(std::int64_t ms) {
    timers.Advance(ms);
    queue.Pump();
  }
  // A message from now, run until well after its PTT tail.
  std::string Keyed(const std::string& text) {
    path.Start();
    keyer->StartCwSend(text, 1);
    Run(5000);
    return path.Trace();
  }

  ManualClock clock;
  ManualTimerService viewTimers{clock};
  ManualOneShotTimers timers{clock, &viewTimers};
  TestMessageQueue queue;
  ScriptedMessageBox box;
  RecordingKeyPath path{clock};
  RecordingKeyerView view;
  std::unique_ptr<CwKeyer> keyer;
};

}  // namespace qbx
