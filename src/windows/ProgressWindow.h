// The file-progress window (CDlgProgressFile) and its one holder. The view owns the holder
// and hands it to the subsystems that show progress around long file reads and writes; at most
// one window exists, a new one first closes the old, Esc closes it (its users then go on
// without it) and the view's shut-down closes a window that is still there.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qbx {

class IProgressWindow {
 public:
  virtual ~IProgressWindow() = default;  // closes the window
  virtual void SetCaption(const std::string& cp932) = 0;
  virtual void SetRange(int low, int high) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void Hide() = 0;
};

class IProgressWindowFactory {
 public:
  virtual ~IProgressWindowFactory() = default;
  // A new window, shown; escClosed runs when the operator closes it with Esc (after which the
  // window shows nothing more).
  virtual std::unique_ptr<IProgressWindow> Create(std::function<void()> escClosed) = 0;
};

class ProgressWindowHolder {
 public:
  explicit ProgressWindowHolder(IProgressWindowFactory* factory) : factory_(factory) {}
  ~ProgressWindowHolder() { Close(); }
  ProgressWindowHolder(const ProgressWindowHolder&) = delete;
  ProgressWindowHolder& operator=(const ProgressWindowHolder&) = delete;

  // Closes the window there is and opens a new one with the caption (none without a factory).
  IProgressWindow* Open(const std::string& captionCp932);
  // The window, or null when there is none (never opened, closed by Esc, closed).
  IProgressWindow* Window() const { return window_.get(); }
  // Progress steps; skipped when there is no window.
  void SetRange(int low, int high);
  void SetPosition(int position);
  void Hide();
  // DeleteProgressWindow: closes the window when it is there.
  void Close() { window_.reset(); }

 private:
  IProgressWindowFactory* factory_;
  std::unique_ptr<IProgressWindow> window_;
  unsigned generation_ = 0;  // which window an Esc belongs to
};

}  // namespace qbx
