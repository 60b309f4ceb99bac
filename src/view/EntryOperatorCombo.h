// The entry form's operator combo: the operator chosen ("個人局" = no operator), the choices
// ("個人局" and the club's operator names [CLUB] OP1-OP30, the empty ones left out) and the club
// operator-name editor that changes them.
#pragma once

#include <string>
#include <vector>

#include "ports/EntryServices.h"

namespace qbx {

class IEntryForm;
struct EntryViewLinks;

class EntryOperatorCombo {
 public:
  // Everything referred to outlives the combo.
  EntryOperatorCombo(EntryServices& s, IEntryForm& form, const EntryViewLinks& links);
  EntryOperatorCombo(const EntryOperatorCombo&) = delete;
  EntryOperatorCombo& operator=(const EntryOperatorCombo&) = delete;

  // The combo's text, as the window last told it.
  const std::string& OperatorText() const { return operator_; }
  void OnOperatorChanged(const std::string& text) { operator_ = text; }
  // The operator a logged record carries: none for "個人局".
  std::string OperatorForRecord() const;
  std::vector<std::string> OperatorChoices() const;
  // The entry form's combo filled with them.
  void FillOperatorCombo();
  // "クラブ局OP名設定" and the right click on the combo: the club operator names edited, then
  // the combo refilled after OK.
  void OnClubOperatorNames();

 private:
  EntryServices& s_;
  IEntryForm& form_;
  const EntryViewLinks& links_;
  std::string operator_;
};

}  // namespace qbx
