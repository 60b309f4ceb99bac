// Lateness of the keyer on the real-time timer service: "PARIS " keyed at 24 and 48 WPM, each
// key change compared with its planned time. The plan is the same text keyed on the virtual
// clock; every element is timed from the one before it, so the lateness of one key change is
// measured against the change before it (the length of the element or gap as heard), and the
// drift is how late the last change came against the whole plan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "keying/CwKeyer.h"
#include "platform/OneShotTimers.h"
#include "platform/WindowServices.h"

namespace {

using namespace qbx;

class TimedPath : public IKeyPath {
 public:
  explicit TimedPath(std::function<std::int64_t()> now) : now_(std::move(now)) {}
  void Key(bool) override {
    std::lock_guard<std::mutex> guard(lock_);
    times_.push_back(now_());
    changed_.notify_all();
  }
  void Ptt(bool) override {}
  std::vector<std::int64_t> WaitFor(std::size_t count) {
    std::unique_lock<std::mutex> guard(lock_);
    changed_.wait(guard, [&] { return times_.size() >= count; });
    return times_;
  }
  std::vector<std::int64_t> Times() {
    std::lock_guard<std::mutex> guard(lock_);
    return times_;
  }

 private:
  std::function<std::int64_t()> now_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::int64_t> times_;
};

CwKeyerSettings BenchSettings(int wpm) {
  CwKeyerSettings s;
  s.cwPort = kCwPortSerial;
  s.speed = 1200 / wpm;
  s.secondSpeed = s.speed * 70 / 100;
  s.thirdSpeed = s.speed * 100 / 70;
  s.txDelay = 0;
  s.beep = 0;
  return s;
}

// Key-change times in ns from the first one.
std::vector<std::int64_t> Planned(const std::string& text, int wpm) {
  ManualClock clock;
  ManualTimerService view(clock);
  ManualOneShotTimers timers(clock, &view);
  TestMessageQueue queue;
  ScriptedMessageBox box;
  TimedPath path([&clock] { return clock.NowMs() * 1000000; });
  CwKeyer keyer(CwKeyerServices{timers, view, queue, box, path}, BenchSettings(wpm));
  keyer.StartCwSend(text, 0);
  timers.Advance(600000);
  return path.Times();
}

void BM_KeyerLateness(benchmark::State& state) {
  const int wpm = static_cast<int>(state.range(0));
  const std::string text = "PARIS PARIS ";
  const std::vector<std::int64_t> plan = Planned(text, wpm);
  std::vector<double> lateUs;
  double driftUs = 0;
  for (auto _ : state) {
    RealTimeOneShotTimers timers;
    ManualClock clock;
    ManualTimerService view(clock);
    TestMessageQueue queue;
    ScriptedMessageBox box;
    TimedPath path([] { return RealTimeOneShotTimers::NowNs(); });
    {
      CwKeyer keyer(CwKeyerServices{timers, view, queue, box, path}, BenchSettings(wpm));
      keyer.StartCwSend(text, 0);
      const std::vector<std::int64_t> real = path.WaitFor(plan.size());
      for (std::size_t i = 1; i < plan.size(); ++i) {
        const std::int64_t planned = plan[i] - plan[i - 1];
        const std::int64_t heard = real[i] - real[i - 1];
        lateUs.push_back(static_cast<double>(heard - planned) / 1000.0);
      }
      driftUs = static_cast<double>((real.back() - real.front()) - (plan.back() - plan.front())) / 1000.0;
      keyer.OnAbortSending();
    }
  }
  std::sort(lateUs.begin(), lateUs.end());
  state.counters["median_late_us"] = lateUs.empty() ? 0 : lateUs[lateUs.size() / 2];
  state.counters["worst_late_us"] = lateUs.empty() ? 0 : lateUs.back();
  state.counters["drift_us"] = driftUs;
}
BENCHMARK(BM_KeyerLateness)->Arg(24)->Arg(48)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
