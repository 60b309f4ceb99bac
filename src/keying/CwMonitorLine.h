// The CW monitor's one line: each message starts a bracketed entry, each keyed character is
// added at the end, and characters drop off the left so that the newest stay in view. The
// window measures the text with its font and shows the line; without a window nothing is
// collected.
#pragma once

#include <functional>
#include <string>

namespace qbx {

class CwMonitorLine {
 public:
  static constexpr std::size_t kMaxLine = 1023;

  // The window: its text width in pixels of a text, and where the line is shown.
  struct Window {
    std::function<int(const std::string&)> measure;
    std::function<void(const std::string&)> show;
  };
  void Attach(Window window) {
    window_ = std::move(window);
    if (openChanged_) openChanged_(true);
  }
  void Detach() {
    window_ = Window{};
    line_.clear();
    if (openChanged_) openChanged_(false);
  }
  // Told when the window comes and goes (the paddle decodes only while it is there).
  void SetOpenChanged(std::function<void(bool)> changed) { openChanged_ = std::move(changed); }
  bool IsCwMonitorOpen() const { return static_cast<bool>(window_.show); }
  // The text box's width in pixels.
  void SetBoxWidth(int width) { boxWidth_ = width; }
  // The keying path is the WinKeyer's (its echo carries no end mark).
  void SetWinKeyerPath(std::function<bool()> winKeyer) { winKeyer_ = std::move(winKeyer); }

  // A message starts: a non-empty text opens a new entry, an empty one empties the line.
  void MarkCwMonitorMessage(const std::string& text);
  // A keyed character: '^' (the end mark) shows as "]", '_' and '`' as a blank.
  void AppendCwMonitorChar(char c);

  const std::string& Line() const { return line_; }

 private:
  void FitAndShow();

  Window window_;
  std::function<bool()> winKeyer_;
  std::function<void(bool)> openChanged_;
  int boxWidth_ = 0;
  std::string line_;
};

}  // namespace qbx
