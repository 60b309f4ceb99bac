// The sub-band dupe window (CDlgSubDupe) without the window: its own call, band and mode, the
// dupe check of its Call box with the result line, the keys it handles, the J-mode edit of its
// Call box, the RTS box of the rig-select output and the layout scaled from its design size.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "settings/catalogue/ColorRef.h"

namespace qbx {

class IniStore;

inline constexpr char kSubDupeNoQsoBefore[] = "OK! No QSO before.";
inline constexpr int kSubDupeDesignWidth = 248;
inline constexpr int kSubDupeDesignHeight = 115;
inline constexpr int kSubDupeCallChars = 64;   // read from the Call box
inline constexpr int kSubDupeCopyChars = 19;   // copied to the entry form
inline constexpr std::uint16_t kSubDupeKeep = 0xFFFF;  // a band or mode left as it is

struct SubDupeLinks {
  // The worked-before line of the QSO that makes call a dupe on this band and mode (with the
  // view's dupe mode and contest, at the current time), or nothing (CP932).
  std::function<std::optional<std::string>(const std::string& call, BandCode band, ModeCode mode)> findWorkedBefore;
  std::function<bool()> jMode;     // the view's JMode
  std::function<bool()> beepMode;  // the view's BeepMode
  std::function<void()> beep;      // the warning beep
};

class SubDupeCheck {
 public:
  // The links as the program has set them.
  const SubDupeLinks& Links() const { return links_; }
  SubDupeCheck(SubDupeLinks links, BandCode band, ModeCode mode)
      : links_(std::move(links)), band_(band), mode_(mode) {
    ResetCall();
  }

  // Checks the Call box: 0 when a dupe was found (the result box holds the worked-before line,
  // the Call box is reset), 1 otherwise (also for an empty box).
  int CheckDupe();
  // Esc or F3: the result emptied and the Call box reset.
  void ClearResult();
  // The Call box back to "J" (J mode) or empty.
  void ResetCall();
  // The Call box as the operator edited it: in J mode two characters "J7" or "J8" lose the J.
  void EditCall(const std::string& text);
  // A band and a mode from the view; kSubDupeKeep leaves one unchanged.
  void SetBandMode(int band, int mode);

  const std::string& Call() const { return call_; }
  const std::string& Result() const { return result_; }
  bool ResultFlag() const { return resultFlag_; }
  BandCode Band() const { return band_; }
  ModeCode Mode() const { return mode_; }

 private:
  SubDupeLinks links_;
  BandCode band_ = 0;
  ModeCode mode_ = 0;
  std::string call_;
  std::string result_;
  bool resultFlag_ = false;
};

// The RTS box: in use when a toggle key is set and rig control is on; green while the line is on.
struct SubDupeRts {
  bool inUse = false;
  bool on = false;
  std::string text;  // [RIGOUT] RTSstatus when in use (CP932)
  static SubDupeRts Read(const IniStore& ini);
};

// A control's design rectangle scaled to the client size.
struct SubDupeRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const SubDupeRect&) const = default;
};
SubDupeRect ScaleSubDupeRect(const SubDupeRect& design, int clientWidth, int clientHeight);

// The window's controls in design units (over 248 by 115).
namespace subdupe_layout {
inline constexpr SubDupeRect kCall{4, 4, 116, 26};
inline constexpr SubDupeRect kBand{124, 4, 58, 26};
inline constexpr SubDupeRect kMode{186, 4, 58, 26};
inline constexpr SubDupeRect kResult{4, 34, 240, 52};
inline constexpr SubDupeRect kRts{4, 90, 90, 22};
}  // namespace subdupe_layout

}  // namespace qbx

namespace qbx {

// The sub-band dupe window as the entry view reaches it (Alt+Enter, band and mode changes).
class ISubDupeWindow {
 public:
  virtual ~ISubDupeWindow() = default;
  virtual bool Exists() const = 0;
  virtual void SetCall(const std::string& call) = 0;
  virtual int CheckDupe() = 0;
  // kSubDupeKeep leaves the band or the mode unchanged.
  virtual void NotifyBandModeChange(int band, int mode) = 0;
};

}  // namespace qbx
