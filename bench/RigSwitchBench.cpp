// A rig switch from the rig's report to the last control line: a Kenwood frequency report of
// the inactive rig goes through the reply sink to the station, which takes the rig and sets
// the rig-select and headphone lines on fake ports. Target: under 100 µs per switch.
#include <benchmark/benchmark.h>

#include <string>

#include "fakes/FakeSerialPort.h"
#include "platform/IniStore.h"
#include "rig/RigReplyDispatcher.h"
#include "station/RigSelectLines.h"
#include "station/StationRigSelect.h"
#include "support/TempFolder.h"

namespace {

using namespace qbx;

int ModelIndex(const RigModelTable& t, const std::string& name) {
  for (int i = 0; i < t.Count(); ++i) {
    if (t.Model(i) && t.Model(i)->name == name) return i;
  }
  return 0;
}

// The view as the parsers reach it, passing the selection to the station.
struct StationTarget : IRigReplyTarget {
  qbx::ActiveRig& active;
  StationRigSelect& station;
  StationTarget(qbx::ActiveRig& a, StationRigSelect& s) : active(a), station(s) {}
  int ActiveRig() const override { return active.Get(); }
  int CurrentBand() const override { return 4; }
  int CurrentMode() const override { return 0; }
  std::string VfoRowMode() const override { return {}; }
  bool JrcReplyWait() const override { return false; }
  bool YaesuReadWait() const override { return false; }
  void AutoSelectRig(int rig) override { station.TakeRig(rig); }
  void RefreshRigSelectOutputs(bool winKeyer) override { station.RefreshRigSelectOutputs(winKeyer); }
  void QueryIcomMode(int) override {}
  void UpdateVfoRow(const VfoRowUpdate&) override {}
  void SetCurrentBand(int) override {}
  void SetModeFromRig(int) override {}
  void NotifyBandModeChange(const OtherRigChange&) override {}
  void SetTransverterOn(int, int) override {}
  void UpdateSmeterPower(int) override {}
  void UpdateSmeterLevel(int) override {}
  void StartJrcLatch() override {}
  void StartYaesuHoldOff(int) override {}
  void ShowRigError(const std::string&) override {}
};

void BM_RigSwitchToLastLine(benchmark::State& state) {
  TempFolder dir;
  dir.Write("q.ini", "[RIGOUT]\r\nCOM=5\r\n[HEADPHONE]\r\nCOM=6\r\n");
  IniStore ini(dir.File("q.ini"));
  test::FakePortFactory ports;
  auto rigOut = ports.Add("COM5");
  auto phones = ports.Add("COM6");
  ActiveRig active;
  active.Set(1);
  NullSo2rConsole so2r;
  RigSelectLines lines(ini, ports, active, so2r, {[] { return true; }, {}, {}});
  lines.OpenRigOutPort();
  lines.OpenHeadphonePort();
  StationRigSelect station(active, [] {});
  station.SetAccessories(&lines, nullptr, &so2r, nullptr);
  StationTarget target(active, station);
  const RigModelTable models;
  RigReplyDispatcher sink(models, target);
  RigReplySettings s;
  const int model = ModelIndex(models, "K3");
  sink.Configure(s, {model, {}, 0, 3}, {model, {}, 0, 4});
  int rig = 2;
  for (auto _ : state) {
    sink.OnRigFrame(rig, RigFamily::kKenwood, 0, "FA00014025000;");
    rig = 3 - rig;
    if (rigOut->lines.size() > 4096) {
      state.PauseTiming();
      rigOut->lines.clear();
      rigOut->times.clear();
      phones->lines.clear();
      phones->times.clear();
      state.ResumeTiming();
    }
  }
  if (active.Get() != 3 - rig) state.SkipWithError("the rig did not switch");
}
BENCHMARK(BM_RigSwitchToLastLine);

}  // namespace
