// An entry window that keeps what the view showed: control texts, focus, status and beeps.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "view/IEntryWindow.h"

namespace qbx {

class RecordingEntryWindow : public IEntryWindow {
 public:
  void SetControlText(int ctl, const std::string& text) override {
    texts[ctl] = text;
    twoColours.erase(ctl);
  }
  void SetControlTextColours(int ctl, const std::string& text, int firstChars, std::uint32_t firstColour,
                             std::uint32_t restColour) override {
    texts[ctl] = text;
    twoColours[ctl] = TwoColours{firstChars, firstColour, restColour};
  }
  void MoveFocus(int ctl, int selStart, int selEnd) override {
    focus = ctl;
    this->selStart = selStart;
    this->selEnd = selEnd;
  }
  void SetStatus(int ctl, const std::string& text, StatusColour colour) override {
    texts[ctl] = text;
    colours[ctl] = colour;
  }
  void ShowLastQsoRow() override {}
  int FirstSelectedQsoNumber() override {
    return selectedQsoNumbers.empty() ? selectedQsoNumber : selectedQsoNumbers.front();
  }
  std::vector<int> SelectedQsoNumbers() override {
    if (selectedQsoNumbers.empty() && selectedQsoNumber > 0) return {selectedQsoNumber};
    return selectedQsoNumbers;
  }
  // Recorded only: the selection the test set stays what the list reports.
  void SelectQsoNumbers(const std::vector<int>& numbers) override { selections.push_back(numbers); }
  void ShowQsoRow(int row) override { shownRows.push_back(row); }
  void SetOperatorItems(const std::vector<std::string>& items) override { operatorItems = items; }
  void Beep() override { ++beeps; }
  void SetRemarkButtonTooltips(const std::vector<std::string>& texts) override { tooltips = texts; }

  std::map<int, std::string> texts;
  std::map<int, StatusColour> colours;
  struct TwoColours {
    int firstChars;
    std::uint32_t first, rest;
  };
  std::map<int, TwoColours> twoColours;
  int focus = 0;
  int selStart = -1;
  int selEnd = -1;
  int beeps = 0;
  int selectedQsoNumber = 0;  // the QSO list's first selected row shows this number (0: none)
  std::vector<int> selectedQsoNumbers;  // set: every selected row's number, top to bottom
  std::vector<std::vector<int>> selections;  // every selection the view made
  std::vector<int> shownRows;                // every row the view scrolled into view
  std::vector<std::string> operatorItems;    // the operator combo's entries
  std::vector<std::string> tooltips;         // the remark buttons' tooltips
};

}  // namespace qbx
