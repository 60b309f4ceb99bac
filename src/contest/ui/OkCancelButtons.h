// The OK and Cancel buttons of a dialog (controls 1 and 2): OK accepts it, Cancel rejects it.
#pragma once

class QDialog;
class QDialogButtonBox;

namespace qbx {

// Made as a child of the dialog; the caller places it in a layout.
QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog);

}  // namespace qbx
