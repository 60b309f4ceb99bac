// The entry form as the view sees it. The Qt form implements it; tests record what is shown.
// Texts are CP932.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "view/EntryControls.h"

namespace qbx {

class IEntryWindow {
 public:
  virtual ~IEntryWindow() = default;
  // Text of a box, label or button caption (ids of EntryControl).
  virtual void SetControlText(int ctl, const std::string& text) = 0;
  // Text of a box in two colours (0x00BBGGRR): its first `firstChars` characters in the
  // first, the rest in the second at nine tenths of the height.
  virtual void SetControlTextColours(int ctl, const std::string& text, int firstChars, std::uint32_t firstColour,
                                     std::uint32_t restColour) = 0;
  // Moves the focus to a control; selection [selStart, selEnd) in bytes, -1/-1 = caret at the end.
  virtual void MoveFocus(int ctl, int selStart, int selEnd) = 0;
  // The status line or the second status box with its colour.
  virtual void SetStatus(int ctl, const std::string& text, StatusColour colour) = 0;
  // The QSO list shows the view's list model; this scrolls it to the newest row.
  virtual void ShowLastQsoRow() = 0;
  // The number (column 0) of the first selected row of the QSO list; 0 when none is selected.
  virtual int FirstSelectedQsoNumber() = 0;
  // The numbers of every selected row, top to bottom; selects exactly the rows showing these
  // numbers (none: nothing selected); scrolls the row shown at this place (0 top) into view.
  virtual std::vector<int> SelectedQsoNumbers() = 0;
  virtual void SelectQsoNumbers(const std::vector<int>& numbers) = 0;
  virtual void ShowQsoRow(int row) = 0;
  // The operator combo's entries ("個人局" first); the chosen one stays chosen when it is
  // among them, else the first is chosen.
  virtual void SetOperatorItems(const std::vector<std::string>& items) = 0;
  // The warning sound.
  virtual void Beep() = 0;
  // The six remark buttons' tooltips (their texts, in the order of the buttons).
  virtual void SetRemarkButtonTooltips(const std::vector<std::string>& /*texts*/) {}
  // One control's tooltip (CP932).
  virtual void SetControlToolTip(int /*ctl*/, const std::string& /*text*/) {}
  // The controls' tooltips shown (true) or kept hidden ([Settings] Tooltipmain).
  virtual void ShowTooltips(bool /*on*/) {}
  // Switches the input method off for an entry box (calls and numbers are typed in ASCII);
  // the other controls keep theirs.
  virtual void CloseInputMethod(int /*ctl*/) {}
  // Every row of the QSO list selected (true) or none (false).
  virtual void SelectAllQsoRows(bool /*select*/) {}
  // The direction arrow is drawn again from the station's shown bearing.
  virtual void RepaintArrow() {}
  // The boxes take their colours again from the view's state (a mark, the run box, a match).
  virtual void RefreshColours() {}
};

class NullEntryWindow : public IEntryWindow {
 public:
  void SetControlText(int, const std::string&) override {}
  void SetControlTextColours(int, const std::string&, int, std::uint32_t, std::uint32_t) override {}
  void MoveFocus(int, int, int) override {}
  void SetStatus(int, const std::string&, StatusColour) override {}
  void ShowLastQsoRow() override {}
  int FirstSelectedQsoNumber() override { return 0; }
  std::vector<int> SelectedQsoNumbers() override { return {}; }
  void SelectQsoNumbers(const std::vector<int>&) override {}
  void ShowQsoRow(int) override {}
  void SetOperatorItems(const std::vector<std::string>&) override {}
  void Beep() override {}
};

}  // namespace qbx
