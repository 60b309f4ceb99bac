// The check of a dialog's fields when it is confirmed, shared by every dialog with fields (the
// QSO edit dialogs, the offline entry, the club-operator names): a number in a range, a text of
// at most so many bytes. A failure gives the message that names the field's limit; the dialog
// shows it, stays open and puts the focus on the field (view/ui/FieldValidationQt.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace qbx {

// The field as a whole number in [low, high]; a failure's message (CP932) otherwise.
struct IntFieldResult {
  int value = 0;
  std::optional<std::string> error;
};
IntFieldResult CheckIntField(const std::string& text, int low, int high);

// The text's bytes (CP932, a double-byte character counting 2) at most maxBytes; the message
// otherwise.
std::optional<std::string> CheckTextField(const std::string& textCp932, std::size_t maxBytes);

}  // namespace qbx
