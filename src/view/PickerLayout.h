// The band and mode pickers' grids without a window: which buttons [FreqModeSet] offers, in
// the pickers' own order, the cell of each (columns of six, then Cancel in the next cell) and
// the dialog's size for a display scale. The Qt dialogs (view/ui/FreqDlg, view/ui/ModeDlg)
// show what these functions give.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/QsoList.h"

namespace qbx {

class IniStore;

// One button of a picker: the band or mode code it picks, its control id, its caption and, for
// the mode picker, the character that picks it.
struct PickerButton {
  int code;
  int control;
  const char* caption;
  char shortcut;
};

// In layout order (136 kHz first; CW, SSB, FM, AM, RTTY, PSK ...).
const std::array<PickerButton, kBandCount>& FreqPickerButtons();
const std::array<PickerButton, 26>& ModePickerButtons();

constexpr int kFreqPickerCancel = 885;
constexpr int kModePickerCancel = 10001;

struct PickerRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const PickerRect&) const = default;
};

// Cell k (column k div 6, row k mod 6) in the dialog's client area, in pixels, for scale s.
PickerRect PickerCell(int k, double scale);
// The dialog's own size with n buttons shown (Cancel not counted).
struct PickerSize {
  int width = 0, height = 0;
  bool operator==(const PickerSize&) const = default;
};
PickerSize PickerDialogSize(int shown, double scale);

struct PickerSlot {
  const PickerButton* button;
  PickerRect rect;
  std::string caption;  // CP932
  bool marked = false;  // caption in blue: the band is in the log
};

struct PickerLayout {
  std::vector<PickerSlot> buttons;  // the offered buttons, in their cells' order
  PickerRect cancel;
  PickerSize size;
  int current = -1;  // index in buttons of the current band's or mode's button; -1 none
};

struct FreqPickerInput {
  int band = -1;         // the current band code 0-22, or -1
  double scale = 1.0;
  bool show18 = false;   // [CurrentData] 1R8MHz: "1.8MHz" on the 1.9 MHz button
  bool markLoggedBands = false;
  std::array<bool, kBandCount> bandsInLog{};
};

// The picker marks the bands the log holds (MarkLoggedBands): the flags of
// UpdateBandsModesInLog.
void MarkLoggedBands(FreqPickerInput& in, const QsoList& log);

// Read at each opening. The current band's (mode's) key is written 1 first, so it is always
// offered; a key counts only when it reads exactly 1 (missing: the catalogue's default).
PickerLayout LayoutFreqPicker(IniStore& ini, const FreqPickerInput& in);
PickerLayout LayoutModePicker(IniStore& ini, int mode, double scale);

// The band or mode code a picker's result (a button's control id) stands for; -1 for any
// other result (Cancel, Esc, the close box).
int PickerBandOfResult(int result);
int PickerModeOfResult(int result);

// The mode button a typed character picks (upper-cased), when its mode is offered now; null
// otherwise.
const PickerButton* ModePickerShortcut(const IniStore& ini, char typed);

}  // namespace qbx
