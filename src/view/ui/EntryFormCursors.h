// The entry form's pointing-hand cursor over the boxes that act as buttons (drawn here: the
// platform has no such cursor of the program's own).
#pragma once

#include <QCursor>

namespace qbx {

// The cursor, made once on the GUI thread.
const QCursor& ButtonBoxCursor();

}  // namespace qbx
