/*
 * Adds the configured remark texts to the remarks box and carries changed remark settings over to
 * the form. The texts are read from the ini store at each use and not cached, and without a store
 * nothing is added or shown.
 */
#include "view/EntryRemarkButtons.h"

#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "view/EntryState.h"
#include "view/EntryViewLinks.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryForm.h"
#include "view/IEntryWindow.h"
#include "view/RemarkTexts.h"

namespace qbx {

void EntryRemarkButtons::OnRemarkButton(int index) {
  if (index < 0 || index >= 6 || s_.ini == nullptr) return;
  const RemarkTexts texts = ReadRemarkTexts(*s_.ini);
  // The old remarks are cut to 48 first, which leaves room for the new text; the second cut below
  // then shortens the end of the sum if it is still too long.
  std::string remarks = CutCp932(form_.BoxText(kCtlRemarks), 48);
  remarks += texts.texts[static_cast<std::size_t>(index)] + " ";
  form_.SetBoxText(kCtlRemarks, CutCp932(remarks, kRemarksChars));
  // The focus goes back to the entry box being typed in; in the sent box it stays.
  if (state_.currentBox == kBoxCall) form_.FocusCallBox();
  else if (state_.currentBox == kBoxNumber) form_.FocusNumberBox();
}

void EntryRemarkButtons::ShowTooltips(bool on) { form_.Window().ShowTooltips(on); }

void EntryRemarkButtons::ShowRemarkButtonTooltips() {
  if (s_.ini == nullptr) return;
  const RemarkTexts texts = ReadRemarkTexts(*s_.ini);
  form_.Window().SetRemarkButtonTooltips(std::vector<std::string>(texts.texts.begin(), texts.texts.end()));
}

void EntryRemarkButtons::OnRemarkButtonSettings() {
  if (!links_.remarkButtonSettings) {
    s_.appearance->OnRemarkButtonSettings();
    return;
  }
  // A false result means the dialog changed nothing to take over, so captions, tooltips and the
  // forced-entry settings stay as they are.
  if (!links_.remarkButtonSettings() || s_.ini == nullptr) return;
  const RemarkTexts rem = ReadRemarkTexts(*s_.ini);
  IEntryWindow& window = form_.Window();
  for (std::size_t i = 0; i < rem.captions.size(); ++i) window.SetControlText(kRemarkButtons[i], rem.captions[i]);
  window.SetRemarkButtonTooltips(std::vector<std::string>(rem.texts.begin(), rem.texts.end()));
  settings_.kyoseiCtrl = rem.kyoseiCtrl;
  settings_.kyoseiShift = rem.kyoseiShift;
}

}  // namespace qbx
