// For the start-up benchmarks: a program that reports, on its first line of output, when its
// first main window was shown (CLOCK_MONOTONIC, which the benchmark shares) and the resident
// memory then, and again once the event loop has run what was waiting at that moment; then it
// quits. Installed as the application starts, so the program itself is not changed.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <malloc.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace qbx::probe {

// VmRSS and VmHWM of this process in kB (0 when /proc can't be read).
inline void ResidentKb(long& rss, long& hwm) {
  rss = hwm = 0;
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) rss = std::atol(line + 6);
    if (std::strncmp(line, "VmHWM:", 6) == 0) hwm = std::atol(line + 6);
  }
  std::fclose(f);
}

// With QBX_PROBE_DUMP naming a folder: this process's memory map (/proc/self/smaps) and the
// allocator's figures (malloc_info) at the moment given, as <program>-<moment>.smaps and
// .malloc there, for a breakdown by cause.
inline void DumpMemory(const char* moment) {
  const char* folder = std::getenv("QBX_PROBE_DUMP");
  if (!folder || !*folder) return;
  const std::string base = std::string(folder) + "/" + program_invocation_short_name + "-" + moment;
  if (std::FILE* out = std::fopen((base + ".smaps").c_str(), "w")) {
    if (std::FILE* in = std::fopen("/proc/self/smaps", "r")) {
      char buffer[4096];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) std::fwrite(buffer, 1, n, out);
      std::fclose(in);
    }
    std::fclose(out);
  }
  if (std::FILE* out = std::fopen((base + ".malloc").c_str(), "w")) {
    ::malloc_info(0, out);
    std::fclose(out);
  }
}

inline long long MonotonicNs() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class FirstShow : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_ || event->type() != QEvent::Show || !qobject_cast<QMainWindow*>(watched)) return false;
    done_ = true;
    const long long shown = MonotonicNs();
    long rss = 0, hwm = 0;
    ResidentKb(rss, hwm);
    DumpMemory("shown");
    // For a heap profiler: what is allocated when the window is shown is what the process
    // leaves when it ends here (_Exit runs no destructor, not even of statics).
    if (const char* at = std::getenv("QBX_PROBE_EXIT_AT_SHOWN"); at && *at == '1') std::_Exit(0);
    // What was queued before the window came up (work left for after the show) runs first.
    QTimer::singleShot(0, qApp, [shown, rss, hwm] {
      long settledRss = 0, settledHwm = 0;
      ResidentKb(settledRss, settledHwm);
      DumpMemory("settled");
      std::printf("shown_ns=%lld rss_kb=%ld hwm_kb=%ld settled_rss_kb=%ld settled_hwm_kb=%ld\n", shown, rss, hwm,
                  settledRss, settledHwm);
      std::fflush(stdout);
      QCoreApplication::exit(0);  // no close of the windows: nothing is asked
    });
    return false;
  }

 private:
  bool done_ = false;
};

inline void InstallFirstShowProbe() { qApp->installEventFilter(new FirstShow(qApp)); }

}  // namespace qbx::probe
