// Scoring a logged QSO (the default row, and a row with a trivial rule), the log counters
// on a 100,000-QSO log, the list-file lookup (read through each time, and kept) and the WPX
// call prefix (two calls per iteration).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "contest/MultiKey.h"
#include "platform/Clock.h"
#include "platform/WindowServices.h"
#include "scoring/FakeScoringHost.h"
#include "platform/Files.h"
#include "scoring/CallPrefix.h"
#include "scoring/ListFileReaders.h"
#include "scoring/LogCounters.h"
#include "scoring/ScoringComponent.h"

namespace {

void BM_ScoreLoggedQsoDefaultRow(benchmark::State& state) {
  qbx::FakeScoringHost host;
  host.contestNo = 9;
  qbx::ScoringComponent scoring(host, host.ini);
  // Built once outside the loop, so that making the strings isn't counted as scoring time.
  const std::string rcvd = "59913", call = "JA1ABC", sent = "59910";
  for (auto _ : state) {
    benchmark::DoNotOptimize(scoring.ScoreLoggedQso(qbx::kModeSSB, qbx::kBand14, rcvd, call, sent));
  }
}
BENCHMARK(BM_ScoreLoggedQsoDefaultRow);

void BM_ScoreLoggedQsoTrivialRule(benchmark::State& state) {
  qbx::FakeScoringHost host;
  host.contestNo = 163;  // both exchanges without their reports, main text copied out
  qbx::ScoringComponent scoring(host, host.ini);
  // Replaces the rule for contest 163 with one that does almost nothing: the points are the length
  // of the received text it is given. What remains in the measurement is mainly the path around
  // the rule.
  scoring.SetEvaluator(163, [](qbx::ScoringContext&, qbx::EvaluatorInput& in, qbx::EvaluatorOutput& out) {
    out.points = static_cast<std::int64_t>(in.rcvd.size());
    out.mainText = "JA";
  });
  const std::string rcvd = "59913M", call = "JA1ABC", sent = "59910M";
  for (auto _ : state) {
    benchmark::DoNotOptimize(scoring.ScoreLoggedQso(qbx::kModeSSB, qbx::kBand14, rcvd, call, sent));
  }
}
BENCHMARK(BM_ScoreLoggedQsoTrivialRule);

// Built at the first call and kept, so later calls only return the reference. The benchmarks below
// share it and must not depend on changing it.
const qbx::QsoList& Log100k() {
  static const qbx::QsoList log = [] {
    qbx::QsoList l;
    for (int i = 0; i < 100000; ++i) {
      qbx::CQsoData q;
      q.SetCall("JA1ABC");
      // 23 and 26 share no factor, so any 598 QSOs in a row hold each pairing of these bands and
      // modes once.
      q.SetBand(static_cast<qbx::BandCode>(i % 23));
      q.SetMode(static_cast<qbx::ModeCode>(i % 26));
      // Flags every fiftieth QSO, 2,000 of the 100,000, so that counters which look at the flag
      // meet both cases.
      q.SetDupeFlag(i % 50 == 0 ? 1 : 0);
      q.SetTime(1710039600 + i * 17);
      l.push_back(q);
    }
    return l;
  }();
  return log;
}

void BM_CountQsosPerBand100k(benchmark::State& state) {
  qbx::BandCounts all, counted;
  for (auto _ : state) {
    qbx::CountQsosPerBand(Log100k(), 250, all, counted);
    benchmark::DoNotOptimize(all);
  }
}
BENCHMARK(BM_CountQsosPerBand100k)->Unit(benchmark::kMicrosecond);

void BM_CountCwPhoneQsosPerBand100k(benchmark::State& state) {
  qbx::BandCounts cw, phone;
  for (auto _ : state) {
    qbx::CountCwPhoneQsosPerBand(Log100k(), cw, phone);
    benchmark::DoNotOptimize(cw);
  }
}
BENCHMARK(BM_CountCwPhoneQsosPerBand100k)->Unit(benchmark::kMicrosecond);

void BM_UpdateBandsModesInLog100k(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qbx::UpdateBandsModesInLog(Log100k()));
}
BENCHMARK(BM_UpdateBandsModesInLog100k)->Unit(benchmark::kMicrosecond);

void BM_CountValidQsos100k(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qbx::CountValidQsos(Log100k()));
}
BENCHMARK(BM_CountValidQsos100k)->Unit(benchmark::kMicrosecond);

void BM_GetBandsInLog100k(benchmark::State& state) {
  qbx::ScriptedMessageBox box;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::GetBandsInLog(Log100k(), box));
}
BENCHMARK(BM_GetBandsInLog100k)->Unit(benchmark::kMicrosecond);

void BM_GetFirstQsoYear100k(benchmark::State& state) {
  qbx::ManualClock clock;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::GetFirstQsoYear(Log100k(), clock));
}
BENCHMARK(BM_GetFirstQsoYear100k)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A 2,000-line "%s%s" list with 50 wildcard lines spread through it; the file is made old so
// that its kept reading is trusted.
struct BigList {
  // The host comes first because the list files are constructed from it, and members are built in
  // declaration order.
  qbx::FakeScoringHost host;
  qbx::MultiListFiles files{host};
  BigList() {
    std::string text;
    for (int i = 0; i < 2000; ++i) {
      if (i % 40 == 20) text += "W" + std::to_string(i) + "?? Wild" + std::to_string(i) + "\r\n";
      else text += "C" + std::to_string(i) + " Name" + std::to_string(i) + "\r\n";
    }
    const std::string path = host.ListFolder() + "/big.md";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file. That has to happen before the time is set back, as a later write would make the
    // file new again.
    std::ofstream(path, std::ios::binary) << text;
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  }
};

// cached: within one operation (warm: the file checked once); checked: a new operation per
// lookup (the file's identity checked every time); else the plain reading.
void LookupBench(benchmark::State& state, const char* key, bool cached, bool checkEach = false) {
  BigList list;
  // Declared after the list so that it is destroyed before it. When filled, the operation stays
  // open over the whole loop, which is what lets the kept lookups share one check of the file.
  std::optional<qbx::MultiListFiles::Operation> warm;
  if (!checkEach) warm.emplace(list.files);
  const qbx::ListLookup how{qbx::ListForm::Pairs, qbx::ListMatch::Wildcard, false};
  std::string name;
  int points = 0;
  for (auto _ : state) {
    // The copy is made in all three branches' timing, so it adds the same cost to each and the
    // results stay comparable.
    std::string k = key;
    if (checkEach) {
      // Lives for this one iteration, so opening and closing the operation are part of the
      // measured time.
      qbx::MultiListFiles::Operation once(list.files);
      benchmark::DoNotOptimize(list.files.LookupMultiList("big.md", how, k, name, points, qbx::MissingListReport::Silent()));
    } else if (cached) {
      benchmark::DoNotOptimize(list.files.LookupMultiList("big.md", how, k, name, points, qbx::MissingListReport::Silent()));
    } else {
      // The plain reading: the file read through and walked for every lookup.
      const auto text = qbx::ReadWholeFile(list.host.ListFolder() + "/big.md");
      int found = 0;
      for (const auto& p : qbx::ListWordPairs(*text)) {
        // The list's code, which may hold wildcards, goes first and the searched key second. The
        // walk stops at the first match, so the position of the line decides the cost of a hit.
        if (qbx::CompareMultiKey(p.code, k) == 0) {
          name = p.name;
          found = 1;
          break;
        }
      }
      benchmark::DoNotOptimize(found);
    }
  }
}

// C1999 is the last line of the list, so the plain reading has to walk all 2,000 entries to find
// it.
void BM_ListLookupPlainHit(benchmark::State& s) { LookupBench(s, "C1999", false); }
// No line starts with X, so the walk ends without a match after every entry has been compared.
void BM_ListLookupPlainMiss(benchmark::State& s) { LookupBench(s, "X1", false); }
void BM_ListLookupKeptHit(benchmark::State& s) { LookupBench(s, "C1999", true); }
// The key has two letters where the list line has its question marks, so it can't be found as an
// exact text and needs the wildcard match.
void BM_ListLookupKeptWildcardHit(benchmark::State& s) { LookupBench(s, "W1980AB", true); }
void BM_ListLookupKeptMiss(benchmark::State& s) { LookupBench(s, "X1", true); }
// Same key as the kept hit, so the difference between the two is the cost of a new operation per
// lookup.
void BM_ListLookupCheckedEachHit(benchmark::State& s) { LookupBench(s, "C1999", true, true); }
BENCHMARK(BM_ListLookupPlainHit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListLookupPlainMiss)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListLookupKeptHit);
BENCHMARK(BM_ListLookupKeptWildcardHit);
BENCHMARK(BM_ListLookupKeptMiss);
BENCHMARK(BM_ListLookupCheckedEachHit);

void BM_GetWpxCallPrefix(benchmark::State& state) {
  for (auto _ : state) {
    // One call has a digit after the slash, the other a part before the call proper. The reported
    // time is for the pair, not for a single prefix.
    benchmark::DoNotOptimize(qbx::GetWpxCallPrefix("JA1ABC/3", 1));
    benchmark::DoNotOptimize(qbx::GetWpxCallPrefix("VP2E/W1AW", 1));
  }
}
BENCHMARK(BM_GetWpxCallPrefix);

}  // namespace
