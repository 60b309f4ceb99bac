// The colours of the entry form's boxes: which box shows which text and background colour for
// the view's present state (a dupe on the status line, a multiplier error on the information
// line, the box with the cursor, a partial-check match for the Call box, the marked sent
// number, the run box in run mode).
//
// Threads: any (pure function).
#pragma once

#include <optional>
#include <span>

#include "app/ModeCode.h"
#include "settings/catalogue/ColorRef.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

// What the colouring reads of the view (and which box has the focus).
struct FormColourState {
  int dupeShown = 0;          // the status line shows a dupe
  int multiShown = 0;         // the information line shows a multiplier error
  int partialFound = 0;       // the partial check has the Call box's call
  int enableFindPartial = 1;  // [Partial] EnableFindPartial
  int sentNumberMarked = 0;   // the sent exchange holds a marked serial number
  int currentBox = 0;         // EntryBox: 0 Call, 1 received, 2 sent
  int runMode = 0;
  ModeCode mode = 0;
  bool remarksFocused = false;  // the remarks box has the focus
};

// A box's colours; an empty one keeps the style's own.
struct BoxColours {
  std::optional<ColorRef> text;
  std::optional<ColorRef> background;
  bool operator==(const BoxColours&) const = default;
};

// The run box's green in run mode.
inline constexpr ColorRef kRunBoxGreen = MakeColorRef(0, 250, 0);

// The boxes the rules colour.
std::span<const int> ColouredFormBoxes();

// The colours of one box of the form.
BoxColours EntryFormBoxColours(int ctl, const FormColourState& state, const ColourSettings& colours);

}  // namespace qbx
