// Looking a key up in the settings catalogue, as every settings read does: keys spread over the
// table, some spelt in another case than the row's, and keys the table does not hold.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string_view>

#include "settings/catalogue/SettingsTable.h"

namespace {

struct Lookup {
  std::string_view section, key;
};

constexpr Lookup kKeys[] = {
    {"CurrentData", "Mode"},         {"CWTX", "MSGTXT10"},
    {"RIGCTL", "RIGF14M17"},         {"RIGCTL", "ANTF07M01"},
    {"rigctl", "antf22m11"},         {"CWModeTelnet", "50ME"},
    {"Fpath", "CabrilloLog"},        {"RIGCTL", "FREQF10M01"},
    {"PartColor", "BackOBand"},      {"Font", "SizeMMTTY"},
    {"TELNETSETTING", "SKimmerScanRTS112"},
    {"TelnetSetting", "SKimmerScanTXD096"},
    {"Settings", "QTCwsizex"},       {"CurrentData", "PckSameDatDel"},
    {"ADIF", "14MCW"},               {"BandMap", "AllLimitmax"},
};

constexpr Lookup kMissing[] = {
    {"RIGCTL", "RIGF23M00"}, {"CurrentData", "NoSuchKey"}, {"NoSuchSection", "Mode"},
    {"Font", "SizeMMTTYX"},
};

void BM_FindSetting(benchmark::State& state) {
  benchmark::DoNotOptimize(qbx::FindSetting("CurrentData", "Mode"));  // the table and its index
  for (auto _ : state) {
    for (const Lookup& l : kKeys) benchmark::DoNotOptimize(qbx::FindSetting(l.section, l.key));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(std::size(kKeys)));
}
BENCHMARK(BM_FindSetting);

void BM_FindSettingMissing(benchmark::State& state) {
  benchmark::DoNotOptimize(qbx::FindSetting("CurrentData", "Mode"));
  for (auto _ : state) {
    for (const Lookup& l : kMissing) benchmark::DoNotOptimize(qbx::FindSetting(l.section, l.key));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(std::size(kMissing)));
}
BENCHMARK(BM_FindSettingMissing);

}  // namespace
