// The desktop's opener (web pages, mail links, files and folders by their associated program)
// and the starter of other programs. Programs start directly, never through a shell: a path
// with blanks or shell characters is one argument as it is.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qbx {

class IDesktopOpener {
 public:
  virtual ~IDesktopOpener() = default;
  // A URL ("https://…", "mailto:…"); false when the desktop reports failure.
  virtual bool OpenUrl(const std::string& url) = 0;
  // A file or folder (UTF-8 path) with the program the desktop associates with it.
  virtual bool OpenPath(const std::string& path) = 0;
};

using ProcessId = int;

class IProcessStarter {
 public:
  virtual ~IProcessStarter() = default;
  // Starts a program detached (not waited for, never left as a zombie); false when it could
  // not be started.
  virtual bool StartDetached(const std::string& program, const std::vector<std::string>& args) = 0;
  // Starts a program whose life is followed; nothing when it could not be started.
  virtual std::optional<ProcessId> Start(const std::string& program,
                                         const std::vector<std::string>& args) = 0;
  // True while a program started by Start runs (an ended one is reaped here).
  virtual bool IsRunning(ProcessId id) = 0;
  // Asks the program to end (a termination request); does not wait.
  virtual void RequestEnd(ProcessId id) = 0;
};

// fork/exec form.
class PosixProcessStarter : public IProcessStarter {
 public:
  bool StartDetached(const std::string& program, const std::vector<std::string>& args) override;
  std::optional<ProcessId> Start(const std::string& program, const std::vector<std::string>& args) override;
  bool IsRunning(ProcessId id) override;
  void RequestEnd(ProcessId id) override;
  // Entries ("NAME=value") added to the environment of the programs Start starts.
  void SetChildEnvironment(std::vector<std::string> entries) { environment_ = std::move(entries); }

 private:
  std::vector<std::string> environment_;
};

// ---- scripted forms for tests ----

class ScriptedDesktopOpener : public IDesktopOpener {
 public:
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return succeed;
  }
  bool OpenPath(const std::string& path) override {
    opened.push_back(path);
    return succeed;
  }
  bool succeed = true;
  std::vector<std::string> opened;
};

class ScriptedProcessStarter : public IProcessStarter {
 public:
  struct Started {
    std::string program;
    std::vector<std::string> args;
  };
  bool StartDetached(const std::string& program, const std::vector<std::string>& args) override {
    started.push_back({program, args});
    return succeed;
  }
  std::optional<ProcessId> Start(const std::string& program, const std::vector<std::string>& args) override {
    started.push_back({program, args});
    if (!succeed) return std::nullopt;
    running = true;
    return 4242;
  }
  bool IsRunning(ProcessId) override { return running; }
  void RequestEnd(ProcessId) override { ++endRequests; }

  bool succeed = true;
  bool running = false;
  int endRequests = 0;
  std::vector<Started> started;
};

}  // namespace qbx
