// The colour settings of the colour dialog ("色設定"): every colour key of the dialog with its
// group, buttons, default and reset value, the three flags, the custom colours each button
// offers, and the dialog's values read from and written to the settings file. The keys that
// the dialog leaves alone (the QTC receive error colour, the end timer's and the function-key
// bar's colours) are not here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "settings/catalogue/ColorRef.h"

namespace qbx {

class IniStore;
struct ViewSettings;

struct ColourKeyRow {
  const char* group;    // the group box (UTF-8)
  int button;           // the button that chooses the colour
  const char* caption;  // its caption (UTF-8)
  int swatch;           // the control that shows the colour
  const char* section;
  const char* key;
  ColorRef def;         // default when the key is absent (system colours as their fixed values)
  int resetButton;      // the group's "標準色に戻す" button; 0: the colour is never reset
  ColorRef reset;       // what that button sets
};

struct ColourFlagRow {
  int checkBox;
  const char* caption;  // UTF-8
  const char* section;
  const char* key;
  int def;
};

// Rows in the dialog's order; 49 colours and 3 flags, 52 keys in all.
std::span<const ColourKeyRow> ColourKeyRows();
std::span<const ColourFlagRow> ColourFlagRows();
// The row of a button or a swatch; nullptr for other numbers.
const ColourKeyRow* ColourRowOfButton(int button);
const ColourKeyRow* ColourRowOfSwatch(int swatch);
// The reset buttons in the dialog's order.
std::span<const int> ColourResetButtons();

inline constexpr int kColourFlagSystem = 925;     // "標準色(System)": QSOWinColor System
inline constexpr int kColourFlagPartUser = 926;   // "背景色指定": PartColor User
inline constexpr int kColourFlagFocus = 927;      // "Focus色指定": MainColor FocusColorON
inline constexpr int kColourButtonDialog = 842;   // QSOWinColor Dialog
inline constexpr int kColourButtonPckBack = 895;  // PartColor PckBack, reset 896
inline constexpr int kColourButtonFocus = 900;    // MainColor FocusEditBox, reset 901

// The values the dialog edits: one colour per row and the three flags (0 or 1).
struct ColourDialogValues {
  std::vector<ColorRef> colours;  // by row of ColourKeyRows()
  int system = 1;
  int partUser = 0;
  int focusOn = 0;

  ColorRef& Of(int button);
  ColorRef Of(int button) const;
  int& Flag(int checkBox);
  int Flag(int checkBox) const;
  bool operator==(const ColourDialogValues&) const = default;
};

// Every key from the file, absent ones at the rows' defaults.
ColourDialogValues ReadColourDialogValues(const IniStore& ini);
// Writes all 52 keys in one write of the file; false when the file could not be written.
bool WriteColourDialogValues(IniStore& ini, const ColourDialogValues& values);
// A reset button: the colours of its group back to their reset values. False for any other
// number.
bool ResetColourGroup(ColourDialogValues& values, int resetButton);
// The custom colours a button's chooser offers: the saved values (from the file, with the
// rows' defaults) of the button's set in order, then white.
std::array<ColorRef, 16> CustomColoursOf(const IniStore& ini, int button);
// What a swatch shows: its row's value, except the background (the system window colour
// while "標準色(System)" is set), the selected row (the system inactive-border colour unless
// "背景色指定") and the focus colour (the system window colour unless "Focus色指定").
ColorRef SwatchColour(const ColourDialogValues& values, int swatch);
// Whether a button of the dialog is enabled under the flags (842 without System, 895 and 896
// with User, 900 and 901 with FocusColorON; every other button is).
bool ColourButtonEnabled(const ColourDialogValues& values, int button);

// The running copies of the colour keys (the view's ColourSettings) read again from the file.
void ReloadViewColours(const IniStore& ini, ViewSettings& settings);

}  // namespace qbx
