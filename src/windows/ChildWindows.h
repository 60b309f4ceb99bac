// The entry view's side of its child windows: the openers, the slot and open flag of every
// window, the [Window] bookkeeping, the position keys and the commands that put a window
// back at its default place. The windows themselves come from a factory (the Qt windows of
// their subsystems; a fake in tests), which place them through FitChildWindowRect. Reads the
// view's rig-control switch, band and mode through IChildWindowHost.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "windows/ChildWindowSlots.h"
#include "windows/WindowPlacement.h"

namespace qbx {

class IniStore;

// One created window. Destroying the handle never touches the view; DestroyWindow closes the
// window on screen (the handle may stay in its slot, as the view keeps the object).
class IChildWindow {
 public:
  virtual ~IChildWindow() = default;
  virtual void DestroyWindow() = 0;
};

// What a new window is given when it is made.
struct ChildWindowRequest {
  const ChildWindowSlot* slot = nullptr;
  int number = 0;          // window of the family (band map 0-15, telnet 0-9, switch 0-3)
  std::string prefix;      // its position prefix (with the number: "bandmap3", "antsw2")
  WindowPositionKeys keys; // its [Settings] position keys
  WinRect rect;            // stored position (right and bottom unused when not resizable)
  bool minimised = false;  // shown minimised without activation (frequency list)
  bool enabled = true;     // false: takes no input (the F-key bar in display mode)
  int editMode = 0;        // F-key bar: 1 edit mode, 0 display mode
  BandCode band = 0;       // the view's current band and mode (sub-dupe, SO2R)
  ModeCode mode = 0;
  // The screen factors (logical dots per inch / 96): a window that cannot be resized sizes
  // itself from its design size times these (ScaledDesignSize).
  double scaleX = 1.0;
  double scaleY = 1.0;
};

// The size of a window that sizes itself: its design width and height times the horizontal
// and the vertical screen factor (whole pixels, at least 1).
struct DesignSize {
  int width = 0;
  int height = 0;
};
DesignSize ScaledDesignSize(int designWidth, int designHeight, double scaleX, double scaleY);

class IChildWindowFactory {
 public:
  virtual ~IChildWindowFactory() = default;
  // Makes, creates and shows the window; never null.
  virtual std::unique_ptr<IChildWindow> CreateChildWindow(const ChildWindowRequest& request) = 0;
};

// The usable screen for the fit: the virtual screen's size and the taskbar's rectangle.
struct ScreenArea {
  int width = 1920;
  int height = 1080;
  WinRect taskbar;
};

// What the child windows need of the view.
class IChildWindowHost {
 public:
  virtual ~IChildWindowHost() = default;
  virtual bool RigControlOn() const = 0;  // [RIGCTL] ONOFF 1
  virtual BandCode CurrentBand() const = 0;
  virtual ModeCode CurrentMode() const = 0;
  virtual void FocusCallBox() = 0;
  // Fills the frequency list (after its window opened).
  virtual void RebuildFreqList() = 0;
  // Decides the other-band multiplier window's columns (between its construction and creation).
  virtual void SetupOtherBandMultiWindow() = 0;
  // The automatic call take-over of the band maps is switched on (the view's flag).
  virtual void SetAutoCallOn() = 0;
  // The screen factors (logical dots per inch / 96), horizontal and vertical.
  virtual double ScreenScaleX() const { return 1.0; }
  virtual double ScreenScaleY() const { return 1.0; }
  // A window whose opening at start and after a position reset runs through the view (the
  // score window recounts the log first): true when the view opened it.
  virtual bool OpenThroughView(ChildWindowId id, int number) {
    (void)id;
    (void)number;
    return false;
  }
};

// The stored rectangle of window prefix: <prefix>left/top/right/bottom in [Settings], each
// missing key taken from the default; a window that cannot be resized keeps its default size.
WinRect ReadChildWindowRect(const IniStore& ini, const WindowPositionKeys& keys, const WinRect& defaults,
                            bool resizable);
WinRect ReadChildWindowRect(const IniStore& ini, const std::string& prefix, const WinRect& defaults,
                            bool resizable);
// Writes the rectangle's keys (left and top only when not resizable).
void WriteChildWindowRect(IniStore& ini, const WindowPositionKeys& keys, const WinRect& rect, bool resizable);
void WriteChildWindowRect(IniStore& ini, const std::string& prefix, const WinRect& rect, bool resizable);
// Where a window with this stored rectangle and its own size goes: with autoFit (the
// [Settings] WindowAutoFit switch) it is kept on screen, else placed as stored. A window that
// cannot be resized keeps its size.
WinRect FitChildWindowRect(const WinRect& stored, bool resizable, int ownWidth, int ownHeight,
                           bool autoFit, const ScreenArea& screen);

class ChildWindows {
 public:
  ChildWindows(IniStore& ini, IChildWindowFactory& factory, IChildWindowHost& host);
  ~ChildWindows();
  ChildWindows(const ChildWindows&) = delete;
  ChildWindows& operator=(const ChildWindows&) = delete;

  // ---- openers ----
  // Opens window n of a slot: a window already in the slot is destroyed and replaced by a
  // fresh one at its stored place; writes [Window] key = 1 and sets the open flag; gives the
  // focus back to the Call box (not for the keyboard-CW window). Windows that need rig control
  // do nothing without it.
  void Open(ChildWindowId id, int number = 0);
  void OnShowTenMinuteTimer() { Open(ChildWindowId::kTimer); }
  void OnShowEndTimer() { Open(ChildWindowId::kEndTimer); }
  void OnShowFreqList() { Open(ChildWindowId::kFreqList); }
  void OnShowRigBandSelect() { Open(ChildWindowId::kRigBandSel); }
  void OnShowFkeyDisplay() { OpenFkey(0); }
  void OnShowFkeyEdit() { OpenFkey(1); }
  void OnShowSubDupe() { Open(ChildWindowId::kSubDupe); }
  void OnShowOtherBandMulti() { Open(ChildWindowId::kQsy); }
  void OnShowSo2r() { Open(ChildWindowId::kSo2r); }
  void OnShowBandmapCallCopy() { Open(ChildWindowId::kBandmapCall); }
  void OnKeyboardCwWindow() { Open(ChildWindowId::kCwKey); }
  void OpenQtcWindow() { Open(ChildWindowId::kQtc); }
  void OpenBandMapWindow(int n) { Open(ChildWindowId::kBandMap, n); }
  void ShowTelnetWindow(int n) { Open(ChildWindowId::kTelnet, n); }
  // Destroys window n of a slot, if there is one, and empties the slot (its open flag stays).
  void Close(ChildWindowId id, int number = 0);

  // ---- start-up and shut-down ----
  // Opens every window whose [Window] key is 1, in the start-up's order; the telnet windows
  // only with a working network, the SO2R and S-meter windows only with rig control, and the
  // frequency list whenever rig control is on. ethernetUp is asked once, and only when a
  // telnet window is to open (looking at the network interfaces loads the network layer).
  // fkeyEditMode:
  // [FKEY] EDIT_MODE.
  void ReopenWindows(const std::function<bool()>& ethernetUp, int fkeyEditMode);
  // Writes [Window] key = 0 for every window that is not open (open ones keep their 1).
  void WriteClosedWindowKeys();
  // The program ends: every window is destroyed (each stores its place); the open flags and
  // the [Window] keys stay as they are.
  void DestroyAllWindows();

  // ---- position reset (表示 / 元の位置(左上)へ戻す) ----
  // For each window of the command's slot that has a window object: destroy it, empty the
  // slot, write the default position and open it again. False for an unknown command.
  bool ResetPosition(int command);

  // ---- what the windows tell the view ----
  // The operator closed the window: its open flag goes to 0.
  void OnChildWindowClosed(ChildWindowId id, int number = 0);
  // The window was destroyed: it stores its position unless minimised; the frequency list
  // stores [Window] qso_windowMin; the timers' and the frequency list's slots are emptied.
  void OnChildWindowDestroyed(ChildWindowId id, int number, const WinRect& rect, bool minimised);
  // ClearEndTimerWindowPtr and ClearFreqListWindowPtr of the windows' destroy handlers.
  void ClearEndTimerWindowPtr() { Release(ChildWindowId::kEndTimer, 0); }
  void ClearFreqListWindowPtr() { Release(ChildWindowId::kFreqList, 0); }

  // ---- state ----
  bool IsOpen(ChildWindowId id, int number = 0) const;
  bool HasWindow(ChildWindowId id, int number = 0) const;
  IChildWindow* Window(ChildWindowId id, int number = 0) const;
  // The function-key bar's mode when it was last opened (1 edit, 0 display).
  int FkeyEditMode() const;
  // Where window n of a slot is to be created (stored keys, defaults for missing ones).
  WinRect StoredRect(ChildWindowId id, int number = 0) const;

 private:
  struct SlotState {
    std::unique_ptr<IChildWindow> window;
    int open = 0;
    int editMode = 0;  // the F-key bar's mode when it was opened
  };
  SlotState& State(ChildWindowId id, int number);
  const SlotState* FindState(ChildWindowId id, int number) const;
  void OpenFkey(int editMode);
  void OpenWith(ChildWindowId id, int number, int editMode);
  void Release(ChildWindowId id, int number);

  IniStore& ini_;
  IChildWindowFactory& factory_;
  IChildWindowHost& host_;
  std::array<std::vector<SlotState>, static_cast<std::size_t>(ChildWindowId::kCount)> states_;
};

}  // namespace qbx
