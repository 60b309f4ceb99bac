// The remark buttons of the entry form: each appends its [REM] text (read at every press, so a
// change in the settings applies at once) and a blank to the remarks box.
#include "platform/Cp932.h"
#include "view/EntryView.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/RemarkTexts.h"

namespace qbx {

void CEntryView::OnRemarkButton(int index) {
  if (index < 0 || index >= 6 || s_.ini == nullptr) return;
  const RemarkTexts texts = ReadRemarkTexts(*s_.ini);
  std::string remarks = CutCp932(remarks_, 48);
  remarks += texts.texts[static_cast<std::size_t>(index)] + " ";
  SetBoxText(kCtlRemarks, CutCp932(remarks, kRemarksChars));
  // The focus goes back to the entry box being typed in; in the sent box it stays.
  if (state_.currentBox == kBoxCall) FocusCallBox();
  else if (state_.currentBox == kBoxNumber) FocusNumberBox();
}

void CEntryView::ShowTooltips(bool on) {
  if (window_) window_->ShowTooltips(on);
}

void CEntryView::ShowRemarkButtonTooltips() {
  if (s_.ini == nullptr) return;
  const RemarkTexts texts = ReadRemarkTexts(*s_.ini);
  window_->SetRemarkButtonTooltips(std::vector<std::string>(texts.texts.begin(), texts.texts.end()));
}

std::vector<std::string> CEntryView::OperatorChoices() const {
  std::vector<std::string> names{J("個人局")};
  if (s_.ini == nullptr) return names;
  for (int i = 1; i <= kClubOperatorCount; ++i) {
    std::string name = ReadTextSetting(*s_.ini, "CLUB", "OP" + std::to_string(i));
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

void CEntryView::OnClubOperatorNames() {
  if (!links_.clubOperatorNames) {
    s_.appearance->OnClubOperatorNames();
    return;
  }
  if (links_.clubOperatorNames()) FillOperatorCombo();
}

void CEntryView::OnRemarkButtonSettings() {
  if (!links_.remarkButtonSettings) {
    s_.appearance->OnRemarkButtonSettings();
    return;
  }
  if (!links_.remarkButtonSettings() || s_.ini == nullptr) return;
  const RemarkTexts rem = ReadRemarkTexts(*s_.ini);
  for (std::size_t i = 0; i < rem.captions.size(); ++i) window_->SetControlText(kRemarkButtons[i], rem.captions[i]);
  window_->SetRemarkButtonTooltips(std::vector<std::string>(rem.texts.begin(), rem.texts.end()));
  settings_.kyoseiCtrl = rem.kyoseiCtrl;
  settings_.kyoseiShift = rem.kyoseiShift;
}

}  // namespace qbx
