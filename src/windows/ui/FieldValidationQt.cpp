/*
 * Runs the rules in order against the fields' CP932 text and stops at the first error. Values of
 * fields that passed before the failing one are already written out by then.
 */
#include "windows/ui/FieldValidationQt.h"

#include <QLineEdit>

#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "windows/FieldValidation.h"

namespace qbx {

bool ValidateFields(const std::vector<FieldRule>& rules, IMessageBox& box) {
  for (const FieldRule& rule : rules) {
    // A rule without a field is skipped and counts as passed.
    if (!rule.field) continue;
    const std::string text = ToCp932(rule.field->text());
    std::optional<std::string> error;
    if (rule.integer) {
      const IntFieldResult r = CheckIntField(text, rule.low, rule.high);
      error = r.error;
      // The output pointer may be null when just the check is wanted.
      if (!error && rule.intOut) *rule.intOut = r.value;
    } else {
      error = CheckTextField(text, rule.maxBytes);
      if (!error && rule.textOut) *rule.textOut = text;
    }
    if (error) {
      box.Show(*error, "", MB_OK | MB_ICONEXCLAMATION);
      rule.field->setFocus(Qt::OtherFocusReason);
      rule.field->selectAll();
      return false;
    }
  }
  return true;
}

}  // namespace qbx
