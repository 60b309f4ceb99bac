// Sending a 3000-character macro to the RTTY engine: the link queues the text and posts it
// character by character into an in-process engine whose transmit queue never fills, so no
// flow-control wait is taken.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "digital/MmttyLink.h"
#include "fakes/FakeMmttyEngine.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/WindowServices.h"

namespace {

constexpr int kStepTimer = 1;

void BM_MmttyPost3000Chars(benchmark::State& state) {
  std::string text;
  while (text.size() < 3000) text += "CQ TEST DE QQ1QQQ QQ1QQQ CQ ";
  text.resize(3000);
  for (auto _ : state) {
    state.PauseTiming();
    qbx::ManualClock clock;
    qbx::ManualTimerService timers{clock};
    qbx::MemorySharedView shared;
    qbx::FakeMmttyEngine engine{shared};
    qbx::ScriptedProcessStarter starter;
    qbx::ScriptedMessageBox box;
    qbx::MmttyLink link{engine, shared, starter, timers, kStepTimer, box, clock};
    qbx::MmttyLinkHooks hooks;
    hooks.settings = [] {
      qbx::MmttyLinkSettings s;
      s.pttCw = 0;
      return s;
    };
    link.SetHooks(std::move(hooks));
    link.StartMmtty();
    engine.Announce();
    engine.Deliver(link);
    engine.posted.clear();
    engine.SetCount(0);  // the engine's queue reads empty throughout
    state.ResumeTiming();

    const bool sent = link.SendRttyTyped(text);
    benchmark::DoNotOptimize(sent);
    if (engine.posted.size() < text.size()) state.SkipWithError("the text waited for the engine");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_MmttyPost3000Chars)->Unit(benchmark::kMillisecond);

}  // namespace
