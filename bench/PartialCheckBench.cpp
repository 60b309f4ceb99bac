// The partial-check database: loading MASTER.SCP and a shuffled 500,000-line file, and one
// search per keystroke on each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoData.h"
#include "dupe/PartialCheckList.h"
#include "dupe/PartialSearch.h"
#include "platform/Files.h"

namespace {

// Keeps the raw texts beside the lists loaded from them: the load benchmarks parse the text again
// on each pass, while the search benchmarks use the ready lists.
struct PartialData {
  std::string master;                 // MASTER.SCP as shipped
  std::string big;                    // 500,000 shuffled lines made from it
  qbx::PartialCheckList masterList;
  qbx::PartialCheckList bigList;
  std::vector<qbx::CQsoData> log;     // 50,000 QSOs
};

// Builds the data at the first call and returns the same object afterwards. The benchmarks call it
// ahead of their loops, so reading, shuffling and loading are not timed. It returns null when the
// file can't be read, and each benchmark then skips itself.
const PartialData* Data() {
  static const std::optional<PartialData> data = []() -> std::optional<PartialData> {
    auto scp = qbx::ReadWholeFile("/usr/share/hamradio-files/MASTER.SCP");
    if (!scp) return std::nullopt;
    PartialData d;
    d.master = *scp;
    std::vector<std::string> calls;
    for (std::string& line : qbx::SplitLines(*scp))
      if (!line.empty() && line[0] != '#') calls.push_back(std::move(line));
    // Every call with /1 to /5, two-digit exchanges, one line in ten repeated, shuffled.
    std::mt19937 rng(500000);
    std::vector<std::string> lines;
    for (const std::string& call : calls) {
      // The limit leaves 45,454 places for repeats, a tenth of 454,546. With six forms per call it
      // takes 75,758 calls to reach it; a shorter file gives fewer lines here and more repeats
      // below.
      for (int form = 0; form <= 5 && lines.size() < 454546; ++form) {
        std::string line = form == 0 ? call : call + "/" + std::to_string(form);
        line += " " + std::to_string(10 + rng() % 90);
        lines.push_back(std::move(line));
      }
    }
    // Fixed before the padding starts, so the draw covers the lines made above and not the growing
    // tail of repeats.
    const std::size_t unique = lines.size();
    while (lines.size() < 500000) lines.push_back(lines[rng() % unique]);
    // Without this the six forms of a call would stand together and the repeats would all be at
    // the end.
    std::shuffle(lines.begin(), lines.end(), rng);
    for (const std::string& l : lines) d.big += l + "\r\n";
    d.masterList.LoadText(d.master, true, true);
    d.bigList.LoadText(d.big, true, true);
    // The same generator runs on from the shuffle, so a change to the number of draws above also
    // changes the calls and bands of this log.
    for (int i = 0; i < 50000; ++i) {
      qbx::CQsoData q;
      q.SetCall(calls[rng() % calls.size()]);
      q.SetBand(static_cast<qbx::BandCode>(rng() % 9));
      q.SetMode(qbx::kModeCW);
      q.SetRcvd("59913");
      d.log.push_back(q);
    }
    return d;
  }();
  return data ? &*data : nullptr;
}

void BM_PartialLoadMasterScp(benchmark::State& state) {
  const PartialData* d = Data();
  if (!d) return state.SkipWithError("MASTER.SCP is not installed");
  for (auto _ : state) {
    // A new list each time, so that every load starts from nothing; its destruction falls inside
    // the timing too.
    qbx::PartialCheckList list;
    list.LoadText(d->master, true, true);
    benchmark::DoNotOptimize(list.size());
  }
}
BENCHMARK(BM_PartialLoadMasterScp)->Unit(benchmark::kMillisecond);

void BM_PartialLoadShuffled500k(benchmark::State& state) {
  const PartialData* d = Data();
  if (!d) return state.SkipWithError("MASTER.SCP is not installed");
  for (auto _ : state) {
    qbx::PartialCheckList list;
    list.LoadText(d->big, true, true);
    benchmark::DoNotOptimize(list.size());
  }
}
BENCHMARK(BM_PartialLoadShuffled500k)->Unit(benchmark::kMillisecond);

// The six texts are counted by hand as the 6 in both SetItemsProcessed calls, so a text added here
// must be counted there.
const char* const kTyped[] = {"JA", "JA1", "JA1AB", "K6TU", "DL1", "QQ9ZZ"};

// Each iteration searches every typed text once.
void BM_PartialSearchMasterScp(benchmark::State& state) {
  const PartialData* d = Data();
  if (!d) return state.SkipWithError("MASTER.SCP is not installed");
  qbx::PartialSearchSettings s;
  for (auto _ : state) {
    // The log argument is empty, so this measures the search of the list without any QSOs.
    for (const char* t : kTyped) benchmark::DoNotOptimize(qbx::SearchPartial(t, d->masterList.entries(), {}, s));
  }
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_PartialSearchMasterScp)->Unit(benchmark::kMicrosecond);

void BM_PartialSearch500kWithLog(benchmark::State& state) {
  const PartialData* d = Data();
  if (!d) return state.SkipWithError("MASTER.SCP is not installed");
  qbx::PartialSearchSettings s;
  s.currentBand = qbx::kBand7;
  for (auto _ : state) {
    for (const char* t : kTyped) benchmark::DoNotOptimize(qbx::SearchPartial(t, d->bigList.entries(), d->log, s));
  }
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_PartialSearch500kWithLog)->Unit(benchmark::kMicrosecond);

}  // namespace
