// Pieces the rig dialogs share: the OK and "キャンセル" row under their fields, and the rig
// settings dialog's placement inside the screen.
#pragma once

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace qbx {

struct OkCancelRow {
  QPushButton* ok = nullptr;      // control 1, the default button: accepts the dialog
  QPushButton* cancel = nullptr;  // control 2: rejects it
  QHBoxLayout* row = nullptr;     // a stretch, then the two buttons; more may go in front
};

// Makes the row as children of the dialog and adds it to the layout. The buttons are named
// "ctl1" and "ctl2", as the dialogs name their controls by id.
OkCancelRow AddOkCancelRow(QDialog* dialog, QBoxLayout* layout);

// Moves the window's frame inside the screen: its left and top edges no further out than the
// desktop's usable area, its right and bottom edges within the virtual screen (it may shrink).
// A window whose frame ends left of the screen's origin is left where it is.
void ClampWindowToScreen(QWidget* window);

}  // namespace qbx
