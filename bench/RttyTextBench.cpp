// The RTTY text core: the scan of received text against a 10,000-QSO log and a 40,000-call
// partial list (a call-like word every 8 characters, as at 100 characters per second), and the
// expansion of the default UR message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "digital/RttyMacros.h"
#include "digital/RttyWordScan.h"
#include "dupe/CallInLog.h"
#include "dupe/DupeSearchIndex.h"
#include "dupe/PartialCheckList.h"

namespace {

std::string CallNumber(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "Q%c%d%c%c%c", 'A' + n % 26, n % 10, 'A' + (n / 10) % 26, 'A' + (n / 260) % 26,
                'A' + (n / 6760) % 26);
  return buf;
}

struct ScanData {
  qbx::QsoList log;
  qbx::DupeIndex index;
  qbx::PartialEntries partial;
  std::string text;  // received text: a call and a blank (8 characters), again and again
  ScanData() {
    std::mt19937 rng(104);
    for (int i = 0; i < 10000; ++i) {
      qbx::CQsoData q;
      q.SetCall(CallNumber(static_cast<int>(rng() % 60000)));
      log.push_back(q);
    }
    index.Rebuild(log);
    for (int i = 0; i < 40000; ++i) partial.push_back({CallNumber(i), "", ""});
    std::sort(partial.begin(), partial.end(), [](const auto& a, const auto& b) { return a.call < b.call; });
    for (int i = 0; i < 1000; ++i) text += CallNumber(static_cast<int>(rng() % 60000)) + "/ ";
  }
};

void BM_ScanRttyWord(benchmark::State& state) {
  static const ScanData d;
  qbx::RttyScanSettings settings;
  qbx::RttyScanLookups l;
  l.ownCall = "QQ1QQQ";
  l.isCallInLog = [](const std::string& w) { return qbx::IsCallInLog(d.log, &d.index, w) == 1; };
  l.inPartialList = [](const std::string& w) {
    int index = 0;
    return qbx::FindCallInSortedList(w, d.partial, static_cast<int>(d.partial.size()) - 1, index) == 1;
  };
  std::vector<std::string> words;
  qbx::RttyWordCollector collector;
  for (const char c : d.text)
    if (auto w = collector.Push(c)) words.push_back(*w);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qbx::ScanRttyWord(words[i], settings, l));
    i = (i + 1) % words.size();
  }
}
BENCHMARK(BM_ScanRttyWord);

void BM_ExpandDefaultUr(benchmark::State& state) {
  qbx::RttyMacroView v;
  v.call = "QQ9ZZ";
  v.sent = "599012";
  v.rstSpacing = 1;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::ExpandRttyMacros("$c UR $u $m BK $$", v, 0, 0));
}
BENCHMARK(BM_ExpandDefaultUr);

}  // namespace
