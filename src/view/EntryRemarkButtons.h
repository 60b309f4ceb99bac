// The remark buttons of the entry form (834, 777-780, 782, index 0-5 in the order of their
// [REM] keys) and their keys: each appends its [REM] text (read at every press, so a change in
// the settings applies at once) and a blank to the remarks box. Also the remark settings
// dialog that renames them and the form's tooltips.
#pragma once

#include "ports/EntryServices.h"

namespace qbx {

class IEntryForm;
struct EntryState;
struct EntryViewLinks;
struct EntryViewSettings;

class EntryRemarkButtons {
 public:
  // Everything referred to outlives the buttons; the settings' forced-entry texts follow the
  // remark settings dialog.
  EntryRemarkButtons(EntryServices& s, EntryViewSettings& settings, const EntryState& state, IEntryForm& form,
                     const EntryViewLinks& links)
      : s_(s), settings_(settings), state_(state), form_(form), links_(links) {}
  EntryRemarkButtons(const EntryRemarkButtons&) = delete;
  EntryRemarkButtons& operator=(const EntryRemarkButtons&) = delete;

  // The button's text and a blank appended to the remarks box; the focus back to the entry
  // box being typed in.
  void OnRemarkButton(int index);
  void OnRemarkQsl() { OnRemarkButton(0); }
  void OnRemarkJarl() { OnRemarkButton(1); }
  void OnRemarkQrp() { OnRemarkButton(2); }
  void OnRemarkMobile() { OnRemarkButton(3); }
  void OnRemarkCallQuery() { OnRemarkButton(4); }
  void OnRemarkMultiQuery() { OnRemarkButton(5); }
  // "備考ボタン、強制入力文字設定" and the focus on the remarks box: the remark settings edited; after
  // OK the buttons show the new captions and forced entries add the new texts.
  void OnRemarkButtonSettings();
  // The remark buttons' texts as their tooltips.
  void ShowRemarkButtonTooltips();
  // The form's tooltips shown or hidden ([Settings] Tooltipmain).
  void ShowTooltips(bool on);

 private:
  EntryServices& s_;
  EntryViewSettings& settings_;
  const EntryState& state_;
  IEntryForm& form_;
  const EntryViewLinks& links_;
};

}  // namespace qbx
