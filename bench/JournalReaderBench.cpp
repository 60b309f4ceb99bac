// The journal reader on damaged journals made to hold the start: megabytes of frame heads, each
// claiming more bytes than the next head is away (a file filled with one head, or with heads of
// two claims in turn), then a whole segment of one QSO. The reader passes over them to the
// segment; its time should follow the journal's bytes, not what the heads claim. Whole journals
// of the same size for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/LogRecordBytes.h"
#include "app/QsoData.h"
#include "keeper/LogJournal.h"

namespace qbx {
namespace {

// A frame head: its mark and the length it claims, as the journal stores them.
std::string Head(const char* mark, std::uint32_t claimed) {
  std::string head(mark, 4);
  for (int i = 0; i < 4; ++i) head += static_cast<char>((claimed >> (8 * i)) & 0xFF);
  return head;
}

// A segment of one QSO at the end.
std::string GoodSegment() {
  CQsoData q;
  q.SetCall("JA1GOD");
  q.SetTime(1709629620);
  const std::vector<std::string> records{LogRecordBytes::RecordOf(q)};
  return JournalIdentityFrame("/logs/field.lg8") + JournalBaseFrame(LogStateId{}) +
         JournalSpliceFrame(0, 0, records, StateOfRecords(records));
}

// That many MB (range 1) of the heads repeated, then the good segment.
std::string HeadsThenSegment(std::size_t megabytes, const std::string& heads) {
  std::string journal;
  const std::size_t bytes = megabytes << 20;
  journal.reserve(bytes + 1024);
  while (journal.size() < bytes) journal += heads;
  return journal + GoodSegment();
}

void Read(benchmark::State& state, const std::string& journal) {
  for (auto _ : state) {
    const JournalContents read = ReadJournalContents(journal);
    if (read.qsos.size() != 1) state.SkipWithError("the good segment was not read");
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(journal.size()));
}

// Identity heads claiming range(0) bytes each, range(1) MB of them.
void BM_JournalReadIdentityHeads(benchmark::State& state) {
  Read(state, HeadsThenSegment(static_cast<std::size_t>(state.range(1)),
                               Head("QBXI", static_cast<std::uint32_t>(state.range(0)))));
}
BENCHMARK(BM_JournalReadIdentityHeads)->Args({4096, 60})->Args({16, 60})->Unit(benchmark::kMillisecond);

// Change heads claiming the most a change may hold (1,024 records), range(0) MB of them.
void BM_JournalReadLargestChangeHeads(benchmark::State& state) {
  const auto record = static_cast<std::uint32_t>(CQsoData::SerializedSize('8'));
  Read(state, HeadsThenSegment(static_cast<std::size_t>(state.range(0)),
                               Head("QBXS", 24 + static_cast<std::uint32_t>(kMaxSpliceRecords) * record)));
}
BENCHMARK(BM_JournalReadLargestChangeHeads)->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

// Identity heads claiming 4,096 and 2,048 bytes in turn, range(0) MB of them.
void BM_JournalReadHeadsOfTwoClaims(benchmark::State& state) {
  Read(state, HeadsThenSegment(static_cast<std::size_t>(state.range(0)), Head("QBXI", 4096) + Head("QBXI", 2048)));
}
BENCHMARK(BM_JournalReadHeadsOfTwoClaims)->Arg(60)->Unit(benchmark::kMillisecond);

// Identity heads each claiming a length of its own (up to 4,096 bytes), range(0) MB of them:
// no head repeats another, so each claim is summed (the sum has no shortcut) until the check
// budget is spent; past it only heads whose claim ends at a frame mark are summed, so the time
// follows the journal's bytes.
void BM_JournalReadHeadsOfClaimsOfTheirOwn(benchmark::State& state) {
  std::string heads;
  std::uint32_t claim = 1;
  for (int i = 0; i < 4096; ++i) {
    claim = claim * 1103515245u + 12345u;
    heads += Head("QBXI", (claim >> 8) % 4097);
  }
  Read(state, HeadsThenSegment(static_cast<std::size_t>(state.range(0)), heads));
}
BENCHMARK(BM_JournalReadHeadsOfClaimsOfTheirOwn)->Arg(4)->Arg(60)->Unit(benchmark::kMillisecond);

// A whole journal of one-QSO changes of the same size, for comparison.
void BM_JournalReadWholeChanges(benchmark::State& state) {
  std::string journal = JournalIdentityFrame("/logs/field.lg8") + JournalBaseFrame(LogStateId{});
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
  std::vector<std::string> records{std::string(static_cast<std::size_t>(CQsoData::SerializedSize('8')), 'A')};
  for (std::uint32_t i = 0; journal.size() < bytes; ++i) {
    records[0][0] = static_cast<char>('A' + i % 26);
    journal += JournalSpliceFrame(i, 0, records, LogStateId{i, i});
  }
  journal += GoodSegment();
  Read(state, journal);
}
BENCHMARK(BM_JournalReadWholeChanges)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
