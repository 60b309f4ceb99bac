// Entity lookups of calls from MASTER.SCP against DXCC.md converted from the installed cty.dat.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dupe/CtyDatConvert.h"
#include "dupe/DxccMdTable.h"
#include "dupe/EntityLookup.h"
#include "platform/Files.h"

namespace {

// Times one million entity lookups per iteration, once with the default options and once with the
// caches switched off. The table and the sample of calls are built together on first use and kept,
// so both benchmarks look up the same calls in the same order against one shared table. Each run
// makes its own lookup object and reports its cache count at the end. If either file can't be
// read, or no calls are left after filtering, the run ends with an error and no timing.
struct EntityData {
  std::shared_ptr<const qbx::DxccMdTable> table;
  std::vector<std::string> calls;  // 1,000,000 calls drawn from MASTER.SCP
};

const EntityData* Data() {
  static const std::optional<EntityData> data = []() -> std::optional<EntityData> {
    const auto cty = qbx::ReadWholeFile("/usr/share/hamradio-files/cty.dat");
    const auto scp = qbx::ReadWholeFile("/usr/share/hamradio-files/MASTER.SCP");
    if (!cty || !scp) return std::nullopt;
    EntityData d;
    d.table = std::make_shared<const qbx::DxccMdTable>(
        qbx::DxccMdTable::FromText(qbx::ConvertCtyDatText(*cty, qbx::kCtyAllEntries, false).output));
    std::vector<std::string> master;
    // The empty test must come first, as line[0] is read next; lines starting with '#' are left
    // out.
    for (std::string& line : qbx::SplitLines(*scp))
      if (!line.empty() && line[0] != '#') master.push_back(std::move(line));
    if (master.empty()) return std::nullopt;
    // The seed is fixed, so runs of one build draw the same sample. Draws are with replacement, so
    // a call can come up again.
    std::mt19937 rng(20230502);
    std::uniform_int_distribution<std::size_t> pick(0, master.size() - 1);
    d.calls.reserve(1000000);
    for (int i = 0; i < 1000000; ++i) d.calls.push_back(master[pick(rng)]);
    return d;
  }();
  return data ? &*data : nullptr;
}

// Each iteration is one million lookups.
void RunLookups(benchmark::State& state, qbx::EntityLookupOptions options) {
  const EntityData* data = Data();
  if (data == nullptr) {
    state.SkipWithError("cty.dat or MASTER.SCP is not installed");
    return;
  }
  qbx::EntityLookup lookup(options);
  // The lookup is new in each run, so nothing cached carries over from the other benchmark; only
  // the table is shared.
  lookup.SetTable(data->table);
  qbx::EntityInfo info;
  for (auto _ : state) {
    for (const std::string& call : data->calls) benchmark::DoNotOptimize(lookup.LookupEntity(call, 0, info));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data->calls.size()));
  state.counters["cached"] = static_cast<double>(lookup.CacheCount());
}

void BM_EntityLookupCached(benchmark::State& state) { RunLookups(state, {}); }
void BM_EntityLookupUncached(benchmark::State& state) {
  RunLookups(state, {.cache = false, .cacheNoJa = false, .seek = true});
}

}  // namespace

BENCHMARK(BM_EntityLookupCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntityLookupUncached)->Unit(benchmark::kMillisecond);
