// The RTTY QTC message settings dialog: the phrases of the two RTTY QTC windows with their
// button captions, the no-QTC phrase, the separator of the prepared lines and the two repeat
// options of the send window. Modal; the caller reads the form in and writes it back on OK.
#pragma once

#include <QDialog>
#include <functional>

#include "tools/RttyQtcSettingsForm.h"

namespace qbx {

// True on OK (the form then holds the edits); Cancel leaves the form as it was.
// beforeExec: the dialog just before it runs (tests answer it there).
bool RunRttyQtcSettingsDialog(RttyQtcSettingsForm& form, QWidget* parent,
                              std::function<void(QDialog&)> beforeExec = nullptr);

}  // namespace qbx
