// The radio buttons of the three contest selection dialogs (the main dialog, the older-rule
// dialog and the digital-mode dialog), the months in which their contests are held, and the
// dialog logic shared by the Qt windows: which button is marked on opening, what a click
// selects, what OK returns, the highlighted month.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qbx {

class IClock;

enum class SelectionDialog : std::uint8_t {
  kContest,   // the contest selection dialog (caption "コンテスト")
  kOldRules,  // older rule sets and contests no longer held
  kDigital,   // RTTY, PSK and the other digital-mode contests
};

enum class SelectionGroup : std::uint8_t {
  kJarl,      // top row of the main dialog: the JARL contests and "no multiplier check"
  kDomestic,  // domestic contests
  kDx,        // DX contests
  kMain,      // the single group of the two other dialogs
};

// How a button's contest is decided at the click.
enum class ButtonRule : std::uint8_t {
  kFixed,             // always `contest`
  kAllJa8Year,        // 231 in the year 2023, else 6
  kJapanIntlEntity,   // 17 from Japan (own entity JA, JD/o, JD/m), else 142
};

struct SelectionButton {
  SelectionDialog dialog;
  SelectionGroup group;
  int column;           // from the left, 1-based; top to bottom in table order
  int control;          // control id
  const char* caption;  // UTF-8; "&&" shows as "&"
  int contest;          // the contest number (the first of the two for a decided button)
  ButtonRule rule;
};

std::span<const SelectionButton> SelectionButtons();
std::vector<const SelectionButton*> SelectionButtonsOf(SelectionDialog dialog);
// Controls highlighted in a month (1-12) of the main or the digital dialog.
std::span<const int> HighlightedControls(SelectionDialog dialog, int month);
// Controls highlighted in every month (the weekly contest of the main dialog).
bool IsHighlightedEveryMonth(SelectionDialog dialog, int control);

// 1 for Japan, Ogasawara and Minami-Torishima ("JA", "JD/o", "JD/m").
bool IsJapaneseEntity(const std::string& entityPrefix);
// The contest a button selects now.
int ButtonContest(const SelectionButton& button, int year, const std::string& ownEntity);
// The caption shown (UTF-8): "All JA8 2023年" in 2023 for the year-decided button.
std::string ButtonCaption(const SelectionButton& button, int year);
// Whether the button carries the check mark for this contest number.
bool ButtonMatchesContest(const SelectionButton& button, int contest, int year);
// Steps a month 1-12 by +1 or -1 with wrap-around.
int StepMonth(int month, int delta);

// One open selection dialog: the selected contest, the year and month it opened in, the
// highlighted month.
class SelectionDialogModel {
 public:
  // ownEntity gives the own entity prefix ([MYLOC] ENTITY) when a button or OK needs it.
  SelectionDialogModel(SelectionDialog dialog, int initialContest, const IClock& clock,
                       std::function<std::string()> ownEntity);

  SelectionDialog Dialog() const { return dialog_; }
  const std::vector<const SelectionButton*>& Buttons() const { return buttons_; }
  const SelectionButton* Find(int control) const;

  int Year() const { return year_; }
  int Selected() const { return selected_; }
  // The button marked on opening, or null when the contest has none here.
  const SelectionButton* InitiallyMarked() const { return marked_; }
  std::string Caption(const SelectionButton& button) const { return ButtonCaption(button, year_); }

  // A click on a radio button: selects its contest.
  void Click(int control);
  // OK: the selected number, with 17 and 142 decided again by the own entity.
  int Ok() const;

  int Month() const { return month_; }
  std::string MonthCaption() const;  // "%d月"
  void NextMonth() { month_ = StepMonth(month_, 1); }
  void PreviousMonth() { month_ = StepMonth(month_, -1); }
  bool IsHighlighted(int control) const;

 private:
  SelectionDialog dialog_;
  std::vector<const SelectionButton*> buttons_;
  std::function<std::string()> ownEntity_;
  int year_ = 0;
  int month_ = 1;
  int selected_ = 0;
  const SelectionButton* marked_ = nullptr;
};

}  // namespace qbx
