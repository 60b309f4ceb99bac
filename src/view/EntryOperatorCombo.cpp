/*
 * Keeps the chosen operator's name, builds the list of choices from the club settings and refills
 * the combo after the names were edited.
 */
#include "view/EntryOperatorCombo.h"

#include "platform/Cp932.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryViewLinks.h"
#include "view/IEntryForm.h"
#include "view/IEntryWindow.h"

namespace qbx {

EntryOperatorCombo::EntryOperatorCombo(EntryServices& s, IEntryForm& form, const EntryViewLinks& links)
    : s_(s), form_(form), links_(links), operator_(J("個人局")) {}

std::string EntryOperatorCombo::OperatorForRecord() const {
  return operator_ == J("個人局") ? std::string() : operator_;
}

// Empty names leave no gap: with OP1 and OP3 set and OP2 empty the list has three entries, so a
// position is not an OP number.
std::vector<std::string> EntryOperatorCombo::OperatorChoices() const {
  std::vector<std::string> names{J("個人局")};
  if (s_.ini == nullptr) return names;
  for (int i = 1; i <= kClubOperatorCount; ++i) {
    std::string name = ReadTextSetting(*s_.ini, "CLUB", "OP" + std::to_string(i));
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

void EntryOperatorCombo::FillOperatorCombo() { form_.Window().SetOperatorItems(OperatorChoices()); }

void EntryOperatorCombo::OnClubOperatorNames() {
  if (!links_.clubOperatorNames) {
    s_.appearance->OnClubOperatorNames();
    return;
  }
  // The combo is refilled only when the editor reports true.
  if (links_.clubOperatorNames()) FillOperatorCombo();
}

}  // namespace qbx
