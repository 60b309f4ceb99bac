// The main operator's call bar: the last call and the last report the sub operator sent, each
// taken into the entry form with one click, and the bar's opacity. The layout is scaled from
// the design client size 480 x 44.
#pragma once

#include <string>

namespace qbx {

class IniStore;

struct BarRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const BarRect&) const = default;
};

struct CallBarLayout {
  BarRect call, opacity, myRst;
  int fontHeight = 1;  // 19/20 of the call button's height
};

inline constexpr int kCallBarDesignWidth = 480;
inline constexpr int kCallBarDesignHeight = 44;
inline constexpr int kCallBarOpacityDefault = 200;
inline constexpr int kCallBarOpacityMin = 120;
inline constexpr int kCallBarOpacityMax = 255;

CallBarLayout LayOutCallBar(int width, int height);
// A client point that drags the bar: less than 10 pixels below the top, or nearer the left
// edge than the call button's scaled left offset (at least 2) plus 10.
bool IsCallBarDragPoint(int x, int y, int width);

// [SubOP] CallRSTBtTransp; a stored value outside 120-255 reads as 200.
int ReadCallBarOpacity(const IniStore& ini);
// One step of the up-down (up: +5, down: -5), kept within 120-255, written back.
int StepCallBarOpacity(IniStore& ini, int opacity, bool up);

// The report button's reset text: "59" in a phone mode, else "599".
std::string DefaultMyRst(bool phoneMode);

// What a click on a bar button does to the entry form.
struct BarClick {
  bool setBox = false;   // the text goes into the box
  std::string text;
  bool focusCallBox = false;  // else the received-exchange box gets the focus
  std::string newCaption;     // the button's caption after the click
};
// The call button: its caption (at most 18 bytes) into the Call box and the button emptied;
// an empty caption only focuses the Call box.
BarClick ClickBarCall(const std::string& caption);
// The MyRST button: unless its caption (at most 19 bytes) is empty, "59" or "599", the caption
// into the received-exchange box and the button reset; the received box is focused always.
BarClick ClickBarMyRst(const std::string& caption, bool phoneMode);

}  // namespace qbx
