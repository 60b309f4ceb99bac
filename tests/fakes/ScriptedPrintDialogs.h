// The print-selection dialog and the print choosers answered from a script. Each run of the
// selection may edit the controls and press colour buttons before it ends with a button; an
// empty script cancels.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/WindowServices.h"
#include "print/Printing.h"
#include "print/PrintSelection.h"

namespace qbx::test {

class ScriptedPrintSelection : public IPrintSelection {
 public:
  struct Step {
    std::function<void(PrSelControls&)> edit;
    std::vector<int> colourButtons;
    int result = kPrSelLogList;
  };
  std::deque<Step> script;
  std::vector<PrSelControls> shown;
  std::vector<ColorRef> swatches;

  int Run(PrSelControls& controls, ColorRef formColour, ColorRef dataColour, PrSelHooks& hooks) override {
    shown.push_back(controls);
    swatches = {formColour, dataColour};
    if (script.empty()) return kPrSelCancel;
    Step step = script.front();
    script.pop_front();
    if (step.edit) step.edit(controls);
    for (int button : step.colourButtons) swatches.push_back(hooks.chooseColour(button, controls));
    return step.result;
  }
};

class ScriptedPrintChoosers : public IPrintChoosers {
 public:
  std::optional<ColorRef> colour;
  std::optional<PrintFont> font;
  std::array<ColorRef, 16> lastCustom{};
  PrintFont lastInitialFont;
  std::optional<ColorRef> ChooseColour(ColorRef, const std::array<ColorRef, 16>& custom) override {
    lastCustom = custom;
    return colour;
  }
  std::optional<PrintFont> ChooseFont(const PrintFont& initial) override {
    lastInitialFont = initial;
    return font;
  }
  int AskPhoneOrCw() override { return IDOK; }
};

}  // namespace qbx::test
