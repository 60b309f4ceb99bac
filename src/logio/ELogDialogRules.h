// The rules of the summary-sheet dialog that need no window: which age and licence-date
// controls are enabled for a layout, contest and category code, and the checks of OK with
// their messages.
#pragma once

#include <string>

#include "logio/ELogWriter.h"

namespace qbx {

class IMessageBox;

// The licence-date label and box (1907, 1908) and the age label, box and unit (1909, 1901,
// 1910). licenseLabel: the label's new text (CP932), empty when it stays.
struct ELogAgeLicenseFields {
  bool licenseEnabled = false;
  bool ageEnabled = false;
  std::string licenseLabel;
};
// codeText: the category-code box (at most 31 bytes are compared, case matters).
ELogAgeLicenseFields UpdateAgeAndLicenseDateFields(int format, int contest, const std::string& codeText);

// The text of the failed checks, in their order ("" when every check passes).
std::string ELogValidationMessage(const ELogDialogState& s, const ELogAgeLicenseFields& fields);

// OK: true when the dialog ends with OK (the state then holds the fields it keeps; a disabled
// age or licence-date box empties its field); false when it stays open after the messages.
bool ELogDialogAccepts(ELogDialogState& s, IMessageBox& box);

// The window title of a layout (CP932).
std::string ELogDialogTitle(int format);

}  // namespace qbx
