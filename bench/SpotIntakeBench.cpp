// A telnet spot line through the whole intake (parse, mode decision, band and mode switches,
// the continent and worked-before filters, the rig and report choice) into a full frequency
// list, with a table of about 400 entity prefixes and a 10,000-QSO worked set behind the
// worked-before filter. A contest weekend brings some thousands of spots a minute.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchCalls.h"
#include "cluster/FreqListComponent.h"
#include "cluster/SpotIntake.h"
#include "settings/catalogue/SettingsLoad.h"

namespace {

using namespace qbx;

// Longest-prefix lookup over about 400 prefixes, the way a country table answers.
class PrefixTable : public IEntityLookup {
 public:
  PrefixTable() {
    static const char* const kContinents[] = {"AF", "AS", "EU", "NA", "OC", "SA"};
    for (int i = 0; i < 400; ++i) {
      std::string prefix;
      prefix += static_cast<char>('A' + i % 26);
      prefix += static_cast<char>('A' + (i / 26) % 26);
      if (i >= 26 * 13) prefix += static_cast<char>('0' + i % 10);
      rows_.push_back({prefix, kContinents[i % 6]});
    }
    std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.prefix < b.prefix; });
  }
  int LookupEntity(std::string_view call, int, EntityInfo& out) override {
    out.Clear();
    for (std::size_t n = std::min<std::size_t>(call.size(), 4); n > 0; --n) {
      const std::string key(call.substr(0, n));
      auto it = std::lower_bound(rows_.begin(), rows_.end(), key,
                                 [](const Row& r, const std::string& k) { return r.prefix < k; });
      if (it != rows_.end() && it->prefix == key) {
        out.prefix = it->prefix;
        out.continent = it->continent;
        return 1;
      }
    }
    return -1;
  }
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override {
    LookupEntity(call, 0, out);
    return 1;
  }

 private:
  struct Row {
    std::string prefix;
    std::string continent;
  };
  std::vector<Row> rows_;
};

std::string SpotLine(const std::string& call, double khz, int n) {
  char line[128];
  std::snprintf(line, sizeof line, "DX de QQ1ABC:    %7.1f  %-12s CW 25 dB 28 WPM CQ %05d     1234Z", khz,
                call.c_str(), n);
  return line;
}

struct IntakeBench {
  std::int64_t now = 1'700'000'000;
  ViewSettings settings = DefaultViewSettings();
  PrefixTable entities;
  FreqListComponent list{[this] { return now; }, FreqListSettings{}};
  std::unordered_set<std::string> worked;  // call + band + mode of the 10,000 logged QSOs
  SpotIntake intake;
  std::vector<std::string> lines;

  IntakeBench() {
    auto& t = settings.cluster.telnetSetting;
    t.FLIST = 1;
    t.NoDupeONLY = 1;
    t.CO_AF = t.CO_AS = t.CO_EU = t.CO_NA = t.CO_OC = t.CO_SA = 1;
    settings.station.rigctl.ONOFF = 1;
    settings.entry.myLoc.CALL = "JA1OWN";
    std::fill(settings.cluster.freqModeTelnet.Mode.begin(), settings.cluster.freqModeTelnet.Mode.end(), 1);
    std::fill(settings.cluster.freqModeTelnet.Band.begin(), settings.cluster.freqModeTelnet.Band.end(), 1);

    std::mt19937 rng(7);
    for (int i = 0; i < 10000; ++i) worked.insert(bench::RandomCall(rng, false) + "|14|CW");
    SpotIntakeLinks links;
    links.settings = &settings;
    links.entities = &entities;
    links.listOpen = [] { return 1; };
    links.workedBefore = [this](const std::string& call, BandCode band, ModeCode mode) {
      return worked.count(call + "|" + std::to_string(static_cast<int>(band)) + "|" +
                          std::to_string(static_cast<int>(mode))) != 0;
    };
    links.noReportContest = [] { return 0; };
    links.addSpot = [this](const FreqListSpot& s) { list.AddSpot(s); };
    links.bandMapRange = [](int index, double& low, double& high) {
      if (index != 0) return false;
      low = 14.0;
      high = 14.35;
      return true;
    };
    links.refreshBandMap = [](int) {};
    intake.SetLinks(std::move(links));

    // Fill the list, then keep a set of lines that land on its entries and beyond.
    for (int i = 0; i < 4096; ++i) {
      lines.push_back(SpotLine(bench::RandomCall(rng, false), 14000.0 + (i % 2300) * 0.1, i));
      intake.TakeSpotLine(lines.back(), 0, 1, 0);
    }
  }
};

void BM_TakeSpotLine_EndToEnd(benchmark::State& state) {
  IntakeBench b;
  std::size_t i = 0;
  for (auto _ : state) {
    b.intake.TakeSpotLine(b.lines[i], 0, 1, 0);
    i = (i + 1) % b.lines.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TakeSpotLine_EndToEnd);

}  // namespace
