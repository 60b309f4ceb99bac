// The shared check of a dialog's fields on screen: the rules in the order the dialog checks
// them; the first field that fails shows its message (warning icon), gets the focus with its
// text selected, and the dialog stays open.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class QLineEdit;

namespace qbx {

class IMessageBox;

struct FieldRule {
  QLineEdit* field = nullptr;
  bool integer = false;     // a whole number in [low, high]; else a text of at most maxBytes
  int low = 0, high = 0;
  std::size_t maxBytes = 0;
  int* intOut = nullptr;    // the value, when it passes
  std::string* textOut = nullptr;  // the text (CP932), when it passes
};

// True when every field passes (their values written out); false after the first failure.
bool ValidateFields(const std::vector<FieldRule>& rules, IMessageBox& box);

}  // namespace qbx
