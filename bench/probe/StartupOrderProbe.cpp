// The start-up order's recorder (scripts/startup-order.sh): the program built with every
// function of ours instrumented (StartupOrderHook.cpp), run on the start-up benchmark's program
// folder (a 20,000-QSO log), writing the functions' addresses in first-call order once the
// first main window is shown and what was queued then has run.
//
//   qbx_startup_order_probe <addresses-file>
//
// makes the folder, runs itself on it once to fill it (as the benchmark's first run does, not
// recorded), then again with the record written to the file.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "StartupOrderHook.h"
#include "ui/ProgramBench.h"

namespace {

constexpr const char* kOutVariable = "QBX_STARTUP_ORDER_OUT";

// In the program's run: at the first main window's show, once what was queued then has run,
// the record is written (when a file is named) and the program quits.
class WriteAtFirstShow : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_ || event->type() != QEvent::Show || !qobject_cast<QMainWindow*>(watched)) return false;
    done_ = true;
    QTimer::singleShot(0, qApp, [] {
      const char* out = std::getenv(kOutVariable);
      int code = 0;
      if (out && *out && !qbx::probe::WriteStartupOrder(out)) {
        std::fprintf(stderr, "the start-up order could not be written whole to %s\n", out);
        code = 1;
      }
      QCoreApplication::exit(code);  // no close of the windows: nothing is asked
    });
    return false;
  }

 private:
  bool done_ = false;
};

void InstallRecorder() {
  if (std::getenv(kOutVariable)) qApp->installEventFilter(new WriteAtFirstShow(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(InstallRecorder)

// Runs this program on the folder and log, offscreen, with kOutVariable set to out; its exit
// status (-1: it did not end by itself).
int RunSelf(const std::string& home, const std::string& log, const std::string& out) {
  std::vector<std::string> env = {"QUELBRIX_HOME=" + home, "QT_QPA_PLATFORM=offscreen",
                                  std::string(kOutVariable) + "=" + out};
  for (char** e = environ; *e; ++e) {
    const std::string_view v(*e);
    if (v.starts_with("QUELBRIX_") || v.starts_with("QT_QPA_PLATFORM=") || v.starts_with(kOutVariable)) continue;
    env.emplace_back(v);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  std::string argument = log;
  char* argv[] = {self.data(), argument.data(), nullptr};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execve("/proc/self/exe", argv, envp.data());
    ::_exit(127);
  }
  if (pid < 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int Record(const char* out) {
  qbx::bench::BenchProgram folder;
  if (!folder.PrepareStartup()) {
    std::fprintf(stderr, "the program folder could not be written\n");
    return 1;
  }
  if (RunSelf(folder.folder.path(), folder.log, "") != 0) {
    std::fprintf(stderr, "the program's first run on the folder failed\n");
    return 1;
  }
  if (RunSelf(folder.folder.path(), folder.log, out) != 0) {
    std::fprintf(stderr, "the recorded run failed\n");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv(kOutVariable)) return qbx::RunQuelbrix(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <addresses-file>\n", argv[0]);
    return 2;
  }
  return Record(argv[1]);
}
