// The start-up on a 20,000-QSO log: the work before the first window (the program built on the
// log: settings, tables, the log read, the view's first update) and the window shown.
// build_ms is the part before the window is shown.
// The whole process too: from the exec of the program (with a probe that reports its first
// window) to the main window shown, and the resident memory then, against Qt's floor measured
// the same way on a bare application whose main window shows one line of Japanese text (the
// CJK font and the text engine loaded, as in the program).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ProgramBench.h"

namespace qbx {
namespace {

void BM_StartupOn20kLog(benchmark::State& state) {
  bench::BenchProgram p;
  if (!p.PrepareStartup())
    return state.SkipWithError("the program folder could not be written");
  double buildMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    p.Build();
    buildMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    p.Show();
    state.PauseTiming();
    if (p.program->Doc().GetQsoList().size() != 20000u) state.SkipWithError("the log was not read");
    p.Stop();
    state.ResumeTiming();
  }
  state.counters["build_ms"] = buildMs / static_cast<double>(state.iterations());
  state.counters["goal_ms"] = 500;
}
BENCHMARK(BM_StartupOn20kLog)->Iterations(10)->Unit(benchmark::kMillisecond);

// What a probe program reported about its first window.
struct FirstShowFigures {
  double startMs = 0;     // exec to the window shown
  double rssMb = 0;       // VmRSS when it was shown
  double hwmMb = 0;       // VmHWM when it was shown
  double settledMb = 0;   // VmRSS once what was queued then has run
  bool ok = false;
};

// Runs the probe program (argument: the log) on the program folder under the offscreen
// platform and reads its one line.
FirstShowFigures RunProbe(const char* program, const std::string& home, const std::string& argument) {
  FirstShowFigures f;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return f;
  // The child's environment and arguments are made before the fork: the child only execs.
  std::vector<std::string> env = {"QUELBRIX_HOME=" + home, "QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e; ++e) {
    const std::string_view v(*e);
    if (v.starts_with("QUELBRIX_") || v.starts_with("QT_QPA_PLATFORM=")) continue;
    env.emplace_back(v);
  }
  std::vector<char*> envp, argv = {const_cast<char*>(program)};
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  if (!argument.empty()) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const int null = ::open("/dev/null", O_WRONLY);
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    ::execve(program, argv.data(), envp.data());
    ::_exit(127);
  }
  if (null >= 0) ::close(null);
  ::close(out[1]);
  if (pid < 0) {
    ::close(out[0]);
    return f;
  }
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  long long shownNs = 0;
  long rss = 0, hwm = 0, settledRss = 0, settledHwm = 0;
  const std::size_t at = text.find("shown_ns=");
  if (at == std::string::npos ||
      std::sscanf(text.c_str() + at, "shown_ns=%lld rss_kb=%ld hwm_kb=%ld settled_rss_kb=%ld settled_hwm_kb=%ld",
                  &shownNs, &rss, &hwm, &settledRss, &settledHwm) != 5)
    return f;
  const long long startNs = static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec;
  f.startMs = static_cast<double>(shownNs - startNs) / 1e6;
  f.rssMb = static_cast<double>(rss) / 1024.0;
  f.hwmMb = static_cast<double>(hwm) / 1024.0;
  f.settledMb = static_cast<double>(settledRss) / 1024.0;
  f.ok = true;
  return f;
}

// The program from exec to its main window on a 20,000-QSO log, and its memory then; Qt's
// floor from the bare window. The first run of each fills the program folder and warms the
// file cache and is not counted.
void BM_ProcessStartOn20kLog(benchmark::State& state) {
  bench::BenchProgram p;
  if (!p.PrepareStartup())
    return state.SkipWithError("the program folder could not be written");
  const std::string home = p.folder.path();
  RunProbe(QBX_FLOOR_PROBE, home, {});
  RunProbe(QBX_STARTUP_PROBE, home, p.log);
  double startMs = 0, rssMb = 0, hwmMb = 0, settledMb = 0, floorMs = 0, floorMb = 0;
  for (auto _ : state) {
    const FirstShowFigures floor = RunProbe(QBX_FLOOR_PROBE, home, {});
    const FirstShowFigures run = RunProbe(QBX_STARTUP_PROBE, home, p.log);
    if (!floor.ok || !run.ok) return state.SkipWithError("a probe program did not report its window");
    floorMs += floor.startMs;
    floorMb += floor.rssMb;
    startMs += run.startMs;
    rssMb += run.rssMb;
    hwmMb += run.hwmMb;
    settledMb += run.settledMb;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["start_ms"] = startMs / n;
  state.counters["goal_ms"] = 500;
  state.counters["floor_start_ms"] = floorMs / n;
  state.counters["rss_mb"] = rssMb / n;
  state.counters["hwm_mb"] = hwmMb / n;
  state.counters["settled_rss_mb"] = settledMb / n;
  state.counters["floor_rss_mb"] = floorMb / n;
  state.counters["goal_rss_mb"] = floorMb / n + 10;
}
BENCHMARK(BM_ProcessStartOn20kLog)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qbx
