// The display after a dupe check (entity, zone, bearing and the arrow) for a DX call, with a
// grid-locator store of 500,000 calls loaded: it runs at every check, so it must stay instant.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "BenchCalls.h"
#include "dupe/EntityCallMatch.h"
#include "dupe/GridLocatorStore.h"
#include "fakes/TableEntityLookup.h"
#include "platform/WindowServices.h"
#include "ports/ActiveRig.h"
#include "station/EntityBearingDisplay.h"
#include "station/StationGeography.h"
#include "station/StationRigSelect.h"
#include "support/TempFolder.h"

namespace {

using namespace qbx;

// The entry form's two lines as plain strings, the store and the entity table behind them.
class BenchHost : public IEntityDisplayHost {
 public:
  // Both arguments are held by reference, so they must outlive the host; Fixture declares them
  // before it.
  BenchHost(IEntityLookup& entities, GridLocatorStore& grid) : entities_(entities), grid_(grid) {}
  EntityDisplaySwitches Switches() override { return {}; }
  std::string CallBoxText() override { return call; }
  std::string StatusLineText() override { return status; }
  void SetStatusLine(const std::string& text, bool) override { status = text; }
  void SetInfoLine(const std::string& text, bool) override { info = text; }
  void RepaintForm() override {}
  void LookupEntityInfo(std::string_view c, EntityInfo& out) override { entities_.LookupEntityInfo(c, out); }
  // The qbx:: is needed because this member hides the free function of the same name. Only a
  // result of exactly 1 counts as yes.
  bool IsJaCall(std::string_view c) override { return qbx::IsJaCall(c, 0) == 1; }
  int LookupGridLocator(std::string_view prefix, std::string& locator, std::string_view c) override {
    return grid_.LookupGridLocator(prefix, locator, c);
  }
  // The store answers with a pointer, null when the call has no locator of its own; locator is
  // then left untouched and the result is false.
  bool CallLocator(std::string_view c, std::string& locator) override {
    const std::string* own = grid_.CallLocator(c);
    if (own) locator = *own;
    return own != nullptr;
  }
  bool SelectedPartialCall(std::string&, bool& rows) override {
    rows = false;
    return false;
  }
  void AddGridFileRow(const std::string&, const std::string&) override {}
  bool GridFileRows() override { return false; }

  // Public, so the benchmark can set the call and status before a check and read the info line
  // after it.
  std::string call, status, info;

 private:
  IEntityLookup& entities_;
  GridLocatorStore& grid_;
};

// The member order matters: members are built from top to bottom, and grid needs folder and box,
// station needs activeRig, and host needs entities and grid. Destruction runs the other way, so
// each user goes before what it refers to.
struct Fixture {
  TempFolder folder;
  ScriptedMessageBox box;
  GridLocatorStore grid{folder.path(), box};
  TableEntityLookup entities = TableEntityLookup::Standard();
  StationGeography geo{box};
  ActiveRig activeRig;
  StationRigSelect station{activeRig, [] {}};
  BenchHost host{entities, grid};

  Fixture() {
    // The file has to be in the folder before LoadEntityLocators is called on the next line.
    folder.Write("Hamlog_dx_code.md", "K x FN31\r\nDL x JO50\r\nJA x PM95\r\n");
    grid.LoadEntityLocators();
    std::mt19937 rng(7);
    GridLocatorRows rows;
    rows.reserve(500000);
    for (int i = 0; i < 500000; ++i) {
      // Two letters from A to R, then two digits: draws that leave 15, 12, 9 and 5 give PM95.
      std::string locator = {static_cast<char>('A' + rng() % 18), static_cast<char>('A' + rng() % 18),
                             static_cast<char>('0' + rng() % 10), static_cast<char>('0' + rng() % 10)};
      rows.push_back({bench::RandomCall(rng, false) + std::to_string(i % 10), locator});
    }
    // Added before the sort, so this call takes its place in order like the others.
    rows.push_back({"K1ABC", "FN42"});
    // Sorting puts equal calls side by side, which std::unique needs, as it drops only
    // neighbouring repeats. The order among equal calls is not fixed, so any one of their locators
    // may be the one kept, and the store can end up with fewer rows than were drawn.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.call < b.call; });
    rows.erase(std::unique(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.call == b.call; }),
               rows.end());
    grid.SetRows(std::move(rows));
    geo.SetStationLocator("PM95VQ");
    // station is given the addresses of geo and host, which are members here, so a Fixture must
    // stay where it was built.
    station.SetGeography(&geo, nullptr);
    station.SetEntityDisplay(&host, nullptr);
  }
};

// A DX call with its own locator in the store, and one that takes its entity's locator.
void BM_ShowEntityInfo(benchmark::State& state) {
  // Static, because the library may call this function several times while it settles the
  // iteration count, and the large store should be built once.
  static Fixture f;
  const char* calls[] = {"K1ABC", "DL9ZZZ"};
  std::size_t i = 0;
  for (auto _ : state) {
    // The low bit of i alternates the two calls, K1ABC on even passes and DL9ZZZ on odd ones, so
    // the time reported is an average of both cases.
    f.host.call = calls[i++ & 1];
    // Set again on each pass, because SetStatusLine writes to the same string and a changed text
    // would otherwise be the next check's input.
    f.host.status = "OK! No QSO before.";
    f.station.ShowEntityInfo();
    benchmark::DoNotOptimize(f.host.info);
  }
}
BENCHMARK(BM_ShowEntityInfo)->Unit(benchmark::kMicrosecond);

}  // namespace
