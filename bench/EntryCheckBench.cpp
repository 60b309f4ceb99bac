// The road the operator feels on a 100,000-QSO log: a call typed into the Call box and Enter,
// through the entry view, the dupe check and its call index, to the status line of the
// window (a recording one). Argument 0: a station not in the log; 1: a worked station; 2: a
// worked station checked right after a change the call index cannot follow (another log, an
// edit, the log sorted), before the rebuild the change queued has run.
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "BenchCalls.h"
#include "fakes/MemoryLogDocument.h"
#include "fakes/RecordingEntryWindow.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "view/EntryView.h"
#include "view/CatalogueContestService.h"
#include "view/LogDupeCheck.h"

namespace {

using namespace qbx;

constexpr int kLogSize = 100000;

struct CheckRoad {
  MemoryLogDocument doc;
  ManualClock clock{1700000000 + kLogSize * 10};
  ScriptedMessageBox box;
  TestMessageQueue queue;
  IniStore ini;
  std::unique_ptr<LogDupeCheck> dupe;
  std::unique_ptr<CatalogueContestService> contest;
  RecordingEntryWindow win;
  std::unique_ptr<CEntryView> view;
  CQsoData worked;

  CheckRoad() {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> band(0, 8), mode(0, 3);
    for (int i = 0; i < kLogSize; ++i) {
      CQsoData q;
      q.SetCall(bench::RandomCall(rng, false));
      q.SetBand(static_cast<BandCode>(band(rng)));
      q.SetMode(static_cast<ModeCode>(mode(rng)));
      q.SetTime(1700000000 + i * 10);
      q.SetRcvd("59913");
      q.SetSent("59913");
      doc.log.push_back(q);
    }
    worked = *std::next(doc.log.begin(), kLogSize / 2);
    dupe = std::make_unique<LogDupeCheck>(doc, clock, box, [] { return DupeSettings{}; });
    dupe->RebuildThroughQueue(queue);
    queue.Pump();  // the index as the program has it once the log is open
    EntryServices s;
    s.doc = &doc;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    s.dupe = dupe.get();
    contest = std::make_unique<CatalogueContestService>([this] { return view ? view->State().contest : 0; });
    s.contest = contest.get();
    view = std::make_unique<CEntryView>(s, EntryViewSettings{});
    view->AttachWindow(&win);
    view->State().band = worked.GetBand();
    view->State().mode = worked.GetMode();
  }

  // Call box, typed call, Enter; the status line it leaves.
  const std::string& Check(const std::string& call) {
    view->OnBoxFocused(kCtlCallBox);
    view->OnBoxTextChanged(kCtlCallBox, call);
    view->OnEnterKey({});
    return win.texts[kCtlStatus];
  }
};

CheckRoad& Road() {
  static CheckRoad road;
  return road;
}

void BM_CallCheckThroughView(benchmark::State& state) {
  CheckRoad& road = Road();
  const bool dupe = state.range(0) != 0;
  const bool afterChange = state.range(0) == 2;
  const std::string call = dupe ? road.worked.GetCall() : "JA1ZZZ/P";
  const bool noQsoBefore = road.Check(call) == CEntryView::kNoQsoBefore;
  if (noQsoBefore == dupe) state.SkipWithError("the check did not give the expected answer");
  for (auto _ : state) {
    if (afterChange) {
      state.PauseTiming();
      road.dupe->OnLogReplaced();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(road.Check(call).size());
    if (afterChange) {
      state.PauseTiming();
      road.queue.Pump();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CallCheckThroughView)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
