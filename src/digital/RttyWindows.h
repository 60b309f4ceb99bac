// The RTTY windows as the view's side drives them: the terminal (receive pane, echo pane,
// mirrors of the entry boxes, status box), the 4-button window and the Now-Call list. The
// Qt windows implement these; tests record them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "digital/RttyWordScan.h"

namespace qbx {

enum class RttyPane { kRx, kEcho };

// The colours of the terminal (Windows colour references).
struct RttyWindowColours {
  std::uint32_t text = 0;        // [RTTYColor] Char
  std::uint32_t background = 0;  // [QSOWinColor] Dialog, or the system window colour when System is 1
  bool systemBackground = true;
};

class IRttyTerminalWindow {
 public:
  virtual ~IRttyTerminalWindow() = default;
  // Texts are CP932; lengths count characters of the pane.
  virtual std::size_t PaneLength(RttyPane pane) const = 0;
  virtual std::string PaneText(RttyPane pane) const = 0;
  // Appended at the end in the pane's default format (scrolled into view unless paused).
  virtual void AppendToPane(RttyPane pane, const std::string& text) = 0;
  virtual void ClearPane(RttyPane pane) = 0;
  virtual void RemovePaneFront(RttyPane pane, std::size_t count) = 0;
  // The receive pane's word of `length` characters that ends one character before its end
  // takes the format (the later format of a word wins).
  virtual void FormatWordBeforeEnd(std::size_t length, const RttyWordFormat& format) = 0;
  // Mirrors of the entry form's boxes (0 Call, 1 received exchange, 2 sent exchange) and the
  // current box's mark.
  virtual void SetMirror(int box, const std::string& text) = 0;
  virtual void SetCurrentMirror(int box) = 0;
  virtual void SetStatus(const std::string& text) = 0;
  virtual std::string Status() const = 0;
  virtual void SetCqRepeatCaption(const std::string& text) = 0;
  virtual void EnableQtcButtons(bool enable) = 0;
  virtual void ApplyColours(const RttyWindowColours& colours) = 0;
  virtual void SetScrollPaused(bool paused) = 0;
  // The button captions, tips and options read again (after the settings).
  virtual void ReloadSettings() = 0;
};

class IRttyButtonWindow {
 public:
  virtual ~IRttyButtonWindow() = default;
  // 1 search and pounce, 0 run.
  virtual void SetSpMode(int sp) = 0;
  virtual int SpMode() const = 0;
};

class IRttyCallListWindow {
 public:
  virtual ~IRttyCallListWindow() = default;
  // The five places with their marks shown again.
  virtual void Recolor() = 0;
};

class IRttyWindowFactory {
 public:
  virtual ~IRttyWindowFactory() = default;
  virtual std::unique_ptr<IRttyTerminalWindow> CreateTerminal() = 0;
  virtual std::unique_ptr<IRttyButtonWindow> CreateButtonWindow(IRttyTerminalWindow& terminal) = 0;
  virtual std::unique_ptr<IRttyCallListWindow> CreateCallList(IRttyTerminalWindow& terminal) = 0;
};

}  // namespace qbx
