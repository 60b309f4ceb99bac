// The entry form's size mode and the client size its layout was made for ([Settings] wsize,
// wsizex, wsizey), and whether size changes lay the form out yet.
#pragma once

#include "settings/appearance/FormLayout.h"

namespace qbx {

struct EntryFormSize {
  int mode = kFormDesignMode;      // wsize: 0 design rectangles, 1 laid out for the size
  int width = kFormDesignWidth;    // wsizex
  int height = kFormDesignHeight;  // wsizey
  int layoutActive = 0;            // 1 once the view has set the form up, until it goes
};

}  // namespace qbx
