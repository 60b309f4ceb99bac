// The entry form's 29 controls: their design rectangles at the design client size 542 x 361,
// and the layout for another client size with each row as high as its font needs.
//
// Threads: any (pure functions).
#pragma once

#include <array>
#include <cstddef>

namespace qbx {

// A control's rectangle in client pixels (right and bottom exclusive, as the form stores them).
struct FormRect {
  int top = 0, left = 0, right = 0, bottom = 0;
  bool operator==(const FormRect&) const = default;
};

struct FormControlPlace {
  int id = 0;  // the control's id on the entry form
  FormRect rect;
  bool operator==(const FormControlPlace&) const = default;
};

inline constexpr std::size_t kFormControlCount = 29;
using FormPlacement = std::array<FormControlPlace, kFormControlCount>;

// The design client size, the form's size after "元のWindow Size".
inline constexpr int kFormDesignWidth = 542;
inline constexpr int kFormDesignHeight = 361;

// The form's size modes ([Settings] wsize).
inline constexpr int kFormDesignMode = 0;  // every control at its design rectangle
inline constexpr int kFormStretchMode = 1;  // laid out for the client size

// The operator combo's list: its dropped width and the height of its selection field.
inline constexpr int kOperatorDroppedWidth = 100;
inline constexpr int kOperatorFieldHeight = 100;

// The font sizes in points the rows are measured with ([Font] SizeDupe, SizeFreq, SizeButton,
// SizeDisp).
struct FormFontSizes {
  int dupe = 16;
  int freq = 24;
  int button = 15;
  int disp = 20;
};

// The design rectangles, in the form's control order (QSO list first, status row last).
const FormPlacement& FormDesignLayout();

// The index of a control in a placement, or kFormControlCount when it has none.
std::size_t FormControlIndex(int id);

// The placement for the mode: design mode gives the design rectangles, stretch mode lays the
// form out for the client size at the form's vertical dots per inch (a dpi of 0 or less counts
// as 96), any other mode gives `current` back unchanged.
FormPlacement LayoutForm(const FormPlacement& current, int mode, int width, int height, int dpi,
                         const FormFontSizes& fonts);

}  // namespace qbx
