// The OK and Cancel buttons of a dialog (controls 1 and 2): OK accepts it, Cancel rejects it.
// Two looks of the one pair, as the dialogs have them: a button box with "ｷｬﾝｾﾙ" (buttons
// named "c1" and "c2"), and a row with "キャンセル" ("ctl1" and "ctl2", OK the default button).
#pragma once

class QBoxLayout;
class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QPushButton;

namespace qbx {

// Made as a child of the dialog; the caller places it in a layout.
QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog);

struct OkCancelRow {
  QPushButton* ok = nullptr;      // control 1, the default button: accepts the dialog
  QPushButton* cancel = nullptr;  // control 2: rejects it
  QHBoxLayout* row = nullptr;     // a stretch, then the two buttons; more may go in front
};

// Makes the row as children of the dialog and adds it to the layout (when there is one).
OkCancelRow AddOkCancelRow(QDialog* dialog, QBoxLayout* layout);

}  // namespace qbx
