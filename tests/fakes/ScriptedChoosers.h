// The font and colour choosers answered from a script: each call takes the next answer
// (nullopt: cancelled; an empty script cancels) and records what the chooser was shown.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/Choosers.h"

namespace qbx::test {

class ScriptedFontChooser : public IFontChooser {
 public:
  struct Shown {
    ChooserFont initial;
    FontHeightUnit unit;
  };
  std::deque<std::optional<ChooserFont>> answers;
  std::vector<Shown> shown;

  std::optional<ChooserFont> ChooseFont(const ChooserFont& initial, FontHeightUnit unit) override {
    shown.push_back({initial, unit});
    if (answers.empty()) return std::nullopt;
    std::optional<ChooserFont> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class ScriptedColourChooser : public IColourChooser {
 public:
  struct Shown {
    std::uint32_t initial;
    std::array<std::uint32_t, 16> custom;
  };
  std::deque<std::optional<std::uint32_t>> answers;
  std::vector<Shown> shown;

  std::optional<std::uint32_t> ChooseColour(std::uint32_t initial, const std::array<std::uint32_t, 16>& custom) override {
    shown.push_back({initial, custom});
    if (answers.empty()) return std::nullopt;
    std::optional<std::uint32_t> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace qbx::test
