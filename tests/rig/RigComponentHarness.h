// Rig control's component against radios on in-memory ports that answer scripted requests:
// the settings file, the link, the reply parsers and a view that records what it was asked.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "fakes/FakeSerialPort.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "rig/RigComponent.h"
#include "rig/RigReplyDispatcher.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/ByteString.h"
#include "support/TempFolder.h"

namespace qbx {
namespace rig_test {

// Model numbers as the TX= line of a [RIG1] or [RIG2] section takes them: TX=46 makes the rig an
// FT-817.
inline constexpr int kFt450 = 45, kFt817 = 46, kKenwood = 55, kK3 = 59, kFt991 = 62;

using test::Bytes;

// The frequency list's VFO row with the entries added.
class RecordingFreqList : public VfoRowOnlyFreqList {
 public:
  // Entries are copied and kept in the order of the calls; a rebuild is only counted, and its
  // arguments are dropped.
  void AddToFreqList(const FreqListAdd& e) override { added.push_back(e); }
  void RebuildFreqList(int, int) override { ++rebuilds; }
  // Replaces the whole row at once, so a test can start from a known one without going through an
  // update.
  void SetRow(const VfoRow& row) { row_ = row; }
  std::vector<FreqListAdd> added;
  int rebuilds = 0;
};

// The view as the parsers and the reads reach it.
class FakeView : public IRigReplyTarget, public IRigViewHost {
 public:
  // Keeps references only, so the list and the active rig must outlive the view; the harness
  // declares them before it.
  FakeView(IFreqList& list, qbx::ActiveRig& active) : list_(list), active_(active) {}
  int ActiveRig() const override { return active_.Get(); }
  int CurrentBand() const override { return band; }
  int CurrentMode() const override { return mode; }
  std::string VfoRowMode() const override { return {}; }
  bool JrcReplyWait() const override { return false; }
  bool YaesuReadWait() const override { return false; }
  // Moves the active rig without an entry in calls, unlike SelectRig. A test sees an automatic
  // selection in the active rig alone.
  void AutoSelectRig(int rig) override { active_.Set(rig); }
  void RefreshRigSelectOutputs(bool) override {}
  void QueryIcomMode(int) override {}
  // Passed on to the list, so what a parser reports can be read back with GetVfoRow.
  void UpdateVfoRow(const VfoRowUpdate& r) override { list_.UpdateVfoRow(r.freqText, r.modeText, r.vfoText, r.rig); }
  void SetCurrentBand(int b) override { band = b; }
  void SetModeFromRig(int m) override {
    // A mode outside 0 to kModeCount - 1 is dropped, which keeps the last good one. ChangeMode
    // below has no such check and takes what it is given.
    if (!modeChangeOff && m >= 0 && m < kModeCount) mode = m;
  }
  // This overload with the other rig's change is ignored; the one without arguments is what
  // bandModeNotices counts.
  void NotifyBandModeChange(const OtherRigChange&) override {}
  void SetTransverterOn(int, int) override {}
  void UpdateSmeterPower(int) override {}
  void UpdateSmeterLevel(int) override {}
  void StartJrcLatch() override {}
  void StartYaesuHoldOff(int) override {}
  void ShowRigError(const std::string&) override {}
  bool RunMode() const override { return runMode; }
  std::string RemarksText() const override { return remarks; }
  void SetRemarksText(const std::string& t) override { remarks = t; }
  void WarningBeep() override { ++beeps; }
  void FocusCallBox() override { ++focused; }
  void SelectRig(int rig) override {
    active_.Set(rig);
    calls.push_back("SelectRig" + std::to_string(rig));
  }
  void SelectNoRig() override {
    active_.Set(0);
    calls.push_back("SelectNoRig");
  }
  void ChangeMode(int m) override {
    mode = m;
    calls.push_back("ChangeMode" + std::to_string(m));
  }
  void ChangeBand(int b) override {
    band = b;
    calls.push_back("ChangeBand" + std::to_string(b));
  }
  void ShowVfoRowInFreqList() override { calls.push_back("ShowVfoRow"); }
  void EndCqRepeat() override { calls.push_back("EndCqRepeat"); }
  void StartRigVoiceCq() override { calls.push_back("StartRigVoiceCq"); }
  void SwitchHeadphoneForTx(int on) override { calls.push_back("Headphone" + std::to_string(on)); }
  bool So2rMode2() const override { return so2rMode2; }
  void EndRunMode() override {
    runMode = false;
    calls.push_back("EndRunMode");
  }
  void AssignActiveRig(int rig) override {
    active_.Set(rig);
    calls.push_back("AssignRig" + std::to_string(rig));
  }
  // Names the rig that is active at the moment of the call, so a refresh made before the new rig
  // is assigned shows up with the old number.
  void RefreshActiveRigOutputs() override { calls.push_back("Outputs" + std::to_string(active_.Get())); }
  void SetCurrentBandKeepAntenna(int b) override {
    band = b;
    calls.push_back("BandKeepAnt" + std::to_string(b));
  }
  void SelectAntennasForBand(int b) override { calls.push_back("Antennas" + std::to_string(b)); }
  bool StopYaesuPolling() override {
    calls.push_back("StopYaesu");
    // The state is saved before it is cleared: the caller learns whether polling was running and
    // so whether there is anything to restart.
    const bool was = yaesuPolling;
    yaesuPolling = false;
    return was;
  }
  void RestartYaesuPolling() override {
    calls.push_back("RestartYaesu");
    yaesuPolling = true;
  }
  void NotifyBandModeChange() override { ++bandModeNotices; }
  // Calls in the order they came. Some tests compare the whole list or its last entry, so
  // recording a further method here can change what they expect.
  std::vector<std::string> calls;
  int bandModeNotices = 0;  // the second-radio windows told the current band and mode

  bool yaesuPolling = false;
  bool modeChangeOff = false;  // [RIGCTL] MODECHANGE 0: a rig-reported mode is not taken
  int band = kBand7;
  int mode = kModeCW;
  bool runMode = false;
  bool so2rMode2 = false;
  std::string remarks;
  int beeps = 0;
  int focused = 0;

 private:
  IFreqList& list_;
  qbx::ActiveRig& active_;
};

// Wires the real link, parsers and component to two in-memory ports, a manual clock and a
// recording view. The order of the members matters: timers uses clock, view uses list and active,
// and com3 and com4 come from ports, so each must follow what it is built on.
struct Harness {
  TempFolder dir;
  IniStore ini;
  TestMessageQueue queue;
  ManualClock clock;
  ManualTimerService timers{clock};
  ScriptedMessageBox box;
  RigModelTable models;
  test::FakePortFactory ports;
  std::shared_ptr<test::FakeSerialPort::Shared> com3 = ports.Add("COM3");
  std::shared_ptr<test::FakeSerialPort::Shared> com4 = ports.Add("COM4");
  ViewSettings settings = DefaultViewSettings();
  ActiveRig active;
  RecordingFreqList list;
  FakeView view{list, active};
  std::unique_ptr<RigLink> link;
  std::unique_ptr<RigReplyDispatcher> replies;
  std::unique_ptr<RigComponent> rig;

  // settings: the lines of the settings file besides ONOFF=1.
  explicit Harness(const std::string& lines, int activeRig = 1) {
    // The test's lines continue the [RIGCTL] section until they open one of their own, so keys for
    // [RIGCTL] have to come first.
    dir.Write("q.ini", "[RIGCTL]\r\nONOFF=1\r\n" + lines);
    ini.SetPath(dir.File("q.ini"));
    LoadSettings(ini, settings, true);
    link = std::make_unique<RigLink>(models, ports, queue, timers, box);
    replies = std::make_unique<RigReplyDispatcher>(models, view);
    replies->ConfigureFrom(ini);
    // The sink is set before the link starts, so that no reply can arrive without a receiver.
    link->SetReplySink(replies.get());
    link->Start(ReadRigLinkSettings(ini));
    rig = std::make_unique<RigComponent>(*link, active, settings, list, box);
    rig->Bind(&replies->Readout(), &view);
    rig->SetSettingsFile(&ini);
    // The active rig is set last, directly and without a selection through the component, so no
    // read or view call comes with it.
    active.Set(activeRig);
    // Drops what starting the link left in the port logs, so Writes returns only what the test
    // causes.
    Clear(com3);
    Clear(com4);
  }
  // Members are destroyed from the last to the first, so the reply sink goes before the link.
  // Closing the link here stops it from delivering to a sink that is gone.
  ~Harness() { link->Close(); }

  static void Clear(const std::shared_ptr<test::FakeSerialPort::Shared>& port) {
    // The link's readers use the port as well, so its log is touched only under the lock.
    std::lock_guard<std::mutex> g(port->lock);
    port->lines.clear();
  }
  static std::vector<std::string> Writes(const std::shared_ptr<test::FakeSerialPort::Shared>& port) {
    std::lock_guard<std::mutex> g(port->lock);
    std::vector<std::string> out;
    for (const std::string& line : port->lines) {
      // The log holds other lines besides the writes. Only those that begin with the six
      // characters "write " count, and the rest of the line is the data: "write TX1;" gives
      // "TX1;".
      if (line.rfind("write ", 0) == 0) out.push_back(line.substr(6));
    }
    return out;
  }
  static void Reply(const std::shared_ptr<test::FakeSerialPort::Shared>& port, std::string request, std::string reply) {
    std::lock_guard<std::mutex> g(port->lock);
    // A second reply for the same request replaces the first.
    port->replies[std::move(request)] = std::move(reply);
  }
  // Delivers what the readers post until the condition holds (a few seconds at most).
  bool PumpUntil(const std::function<bool()>& done) {
    // The manual clock stands still here: only real time passes, for the readers to post.
    // Something held back by a timer does not come out, which lets a test pin down a pause.
    for (int i = 0; i < 5000; ++i) {
      queue.Pump();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The same with the pauses running on the manual clock.
  bool RunUntil(const std::function<bool()>& done) {
    // Each pass moves the manual clock on by 1 ms, so up to 8 seconds of pauses can run off. If
    // the condition already holds, nothing is pumped and the clock stays where it is.
    for (int i = 0; i < 8000 && !done(); ++i) {
      queue.Pump();
      timers.Advance(1);
      // The real pause gives the readers time to answer; without it the manual clock could run
      // through a reply's time limit before the reply is there.
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Pumps the queue while the manual clock moves on `ms` milliseconds, without real pauses:
  // for cases where nothing is expected, long past every wait the settings give.
  void RunFor(int ms) {
    for (int i = 0; i < ms; ++i) {
      queue.Pump();
      timers.Advance(1);
    }
  }
  // Takes the flag by reference, because the callback sets it while this waits; a copy would stay
  // false. The result is false when time runs out, so tests assert it.
  bool Finish(const bool& done) {
    return RunUntil([&] { return done; });
  }
  // The readout the parsers fill and the component is bound to, so a value a test puts in is seen
  // by both.
  RigReadout& Readout() { return replies->Readout(); }
};

}  // namespace rig_test
}  // namespace qbx
