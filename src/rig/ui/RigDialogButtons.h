// The rig settings dialog's placement inside the screen (the rig dialogs' OK and "キャンセル"
// row is AddOkCancelRow of contest/ui/OkCancelButtons.h).
#pragma once

class QWidget;

namespace qbx {

// Moves the window's frame inside the screen: its left and top edges no further out than the
// desktop's usable area, its right and bottom edges within the virtual screen (it may shrink).
// A window whose frame ends left of the screen's origin is left where it is.
void ClampWindowToScreen(QWidget* window);

}  // namespace qbx
