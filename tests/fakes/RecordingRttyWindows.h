// RTTY windows that keep their panes as text and record what the view's side did to them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "digital/RttyWindows.h"

namespace qbx {

// Stands in for the RTTY terminal, button and call list windows, holding their state in plain
// fields. The factory hands ownership of each new window to the caller and keeps a raw pointer,
// through which a test reaches the fields. That pointer follows the window's lifetime because the
// factory creates a Tracked subclass, whose constructor and destructor update it.
class RecordingRttyTerminal : public IRttyTerminalWindow {
 public:
  struct Formatted {
    std::string word;
    RttyWordFormat format;
  };
  std::size_t PaneLength(RttyPane p) const override { return Pane(p).size(); }
  std::string PaneText(RttyPane p) const override { return Pane(p); }
  void AppendToPane(RttyPane p, const std::string& text) override { Pane(p) += text; }
  void ClearPane(RttyPane p) override { Pane(p).clear(); }
  // A count beyond the pane's length just empties it, since erase stops at the end.
  void RemovePaneFront(RttyPane p, std::size_t count) override { Pane(p).erase(0, count); }
  void FormatWordBeforeEnd(std::size_t length, const RttyWordFormat& format) override {
    const std::string& t = rx;
    // Needs the word plus one character after it; without this check the unsigned subtraction
    // below would wrap round on a short pane.
    if (t.size() < length + 1) return;
    // The last character of rx is skipped as the one following the word. With rx "CQ TEST " and
    // length 4, the start is 8 - 1 - 4 = 3 and the word recorded is "TEST".
    formatted.push_back({t.substr(t.size() - 1 - length, length), format});
  }
  // box must be 0 to 2, as the array access is unchecked.
  void SetMirror(int box, const std::string& text) override { mirrors[static_cast<std::size_t>(box)] = text; }
  void SetCurrentMirror(int box) override { currentMirror = box; }
  void SetStatus(const std::string& text) override { status = text; }
  std::string Status() const override { return status; }
  void SetCqRepeatCaption(const std::string& text) override { cqCaption = text; }
  void EnableQtcButtons(bool enable) override { qtcEnabled = enable; }
  void ApplyColours(const RttyWindowColours& c) override { colours = c; ++colourApplied; }
  void SetScrollPaused(bool paused) override { scrollPaused = paused; }
  void ReloadSettings() override { ++reloads; }

  std::string rx, echo, status, cqCaption;
  std::array<std::string, 3> mirrors;
  int currentMirror = -1;
  bool qtcEnabled = false;
  bool scrollPaused = false;
  RttyWindowColours colours;
  int colourApplied = 0, reloads = 0;
  std::vector<Formatted> formatted;

 private:
  // Any pane other than kRx maps to echo.
  std::string& Pane(RttyPane p) { return p == RttyPane::kRx ? rx : echo; }
  const std::string& Pane(RttyPane p) const { return p == RttyPane::kRx ? rx : echo; }
};

class RecordingRttyButtons : public IRttyButtonWindow {
 public:
  void SetSpMode(int s) override { sp = s; }
  int SpMode() const override { return sp; }
  int sp = 1;
};

class RecordingRttyCallList : public IRttyCallListWindow {
 public:
  void Recolor() override { ++recolors; }
  int recolors = 0;
};

// Makes the recording windows and keeps pointers to the live ones (null once destroyed).
class RecordingRttyWindowFactory : public IRttyWindowFactory {
 public:
  std::unique_ptr<IRttyTerminalWindow> CreateTerminal() override {
    ++terminals;
    // The member pointer is passed by reference, so Tracked updates the factory's own field and
    // not a copy.
    auto w = std::make_unique<Tracked<RecordingRttyTerminal>>(terminal);
    return w;
  }
  std::unique_ptr<IRttyButtonWindow> CreateButtonWindow(IRttyTerminalWindow&) override {
    ++buttonWindows;
    return std::make_unique<Tracked<RecordingRttyButtons>>(buttons);
  }
  std::unique_ptr<IRttyCallListWindow> CreateCallList(IRttyTerminalWindow&) override {
    ++callLists;
    return std::make_unique<Tracked<RecordingRttyCallList>>(callList);
  }

  // Not owned; test for null before use, as the caller may have destroyed the window.
  RecordingRttyTerminal* terminal = nullptr;
  RecordingRttyButtons* buttons = nullptr;
  RecordingRttyCallList* callList = nullptr;
  int terminals = 0, buttonWindows = 0, callLists = 0;

 private:
  // Registers itself in the slot while alive. The slot is a reference into the factory, so the
  // factory must outlive its windows.
  template <typename W>
  class Tracked : public W {
   public:
    explicit Tracked(W*& slot) : slot_(slot) { slot_ = this; }
    ~Tracked() override {
      // Clears the slot only if it still points here: when a replacement is created before the old
      // window is destroyed, the newer pointer survives.
      if (slot_ == this) slot_ = nullptr;
    }

   private:
    W*& slot_;
  };
};

}  // namespace qbx
