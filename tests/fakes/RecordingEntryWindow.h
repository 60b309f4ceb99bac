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
  int FirstSelectedQsoNumber() override { return selectedQsoNumber; }
  void Beep() override { ++beeps; }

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
};

}  // namespace qbx
