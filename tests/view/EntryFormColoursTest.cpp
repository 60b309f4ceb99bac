// The colour rules of the entry form's boxes: the marks of the two status lines, the focus
// colour, the partial-check match, the marked sent number and the run box.
#include <gtest/gtest.h>

#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryControls.h"
#include "view/EntryFormColours.h"

namespace qbx {
namespace {

// One settings object serves every row, so a row varies only the control, the state and the focus
// switch. The colours set here differ from each other, so a wrong result shows which setting was
// used instead.
TEST(EntryFormColoursTest, RulesByBoxAndState) {
  ColourSettings c = DefaultViewSettings().colours;
  c.mainColor.Dupe = 0x0000FF;
  c.mainColor.Freq = 0x00AA00;
  c.mainColor.Clock = 0x123456;
  c.mainColor.FocusEditBox = 0xCCEEFF;
  c.mainColor.FindPartial = 0x96FF96;
  c.qsoWinColor.Dialog = 0xDDDDDD;
  // With System at 0 the entry boxes are expected on the Dialog colour, which is why plain below
  // repeats 0xDDDDDD.
  c.qsoWinColor.System = 0;
  const ColorRef plain = 0xDDDDDD;
  const ColorRef face = c.SystemButtonFace;

  struct Case {
    const char* what;
    int ctl;
    FormColourState state;
    int focusOn;
    // Text colour first, then background; empty braces stand for a part that no rule sets.
    BoxColours want;
  };
  // Applies the change to a fresh default state and returns it by value, so a row names only the
  // fields it needs and nothing leaks between rows.
  const auto S = [](auto change) {
    FormColourState s;
    change(s);
    return s;
  };
  const FormColourState none;
  // Some rows pin precedence: a partial match with focus colours on gives 0x96FF96, not 0xCCEEFF,
  // and focused remarks take the focus colour away from the Call box although currentBox is
  // unchanged.
  const Case cases[] = {
      {"status line without a dupe", kCtlStatus, none, 0, {{}, face}},
      {"status line with a dupe", kCtlStatus, S([](auto& s) { s.dupeShown = 1; }), 0, {{}, 0x0000FF}},
      {"information line with a multiplier error", kCtlStatus2, S([](auto& s) { s.multiShown = 1; }), 0,
       {{}, 0x0000FF}},
      {"information line plain", kCtlStatus2, S([](auto& s) { s.dupeShown = 1; }), 0, {{}, face}},
      {"band", kCtlBand, none, 0, {0x00AA00, {}}},
      {"mode", kCtlMode, none, 0, {0x00AA00, {}}},
      {"clock", kCtlEndTimerField, none, 0, {0x123456, {}}},
      {"sent box", kCtlSentBox, none, 0, {c.SystemWindowText, plain}},
      {"marked sent number", kCtlSentBox, S([](auto& s) { s.sentNumberMarked = 1; }), 0, {0x123456, plain}},
      {"Call box without focus colours", kCtlCallBox, none, 0, {{}, plain}},
      {"Call box with the cursor", kCtlCallBox, none, 1, {{}, 0xCCEEFF}},
      {"received box while the Call box has the cursor", kCtlNumberBox, none, 1, {{}, plain}},
      {"received box with the cursor", kCtlNumberBox, S([](auto& s) { s.currentBox = kBoxNumber; }), 1,
       {{}, 0xCCEEFF}},
      {"sent box with the cursor", kCtlSentBox, S([](auto& s) { s.currentBox = kBoxSent; }), 1,
       {c.SystemWindowText, 0xCCEEFF}},
      {"remarks focused", kCtlRemarks, S([](auto& s) { s.remarksFocused = true; }), 1, {{}, 0xCCEEFF}},
      {"Call box while the remarks are focused", kCtlCallBox, S([](auto& s) { s.remarksFocused = true; }), 1,
       {{}, plain}},
      {"remarks without focus colours", kCtlRemarks, S([](auto& s) { s.remarksFocused = true; }), 0, {{}, plain}},
      {"operator", kCtlOperator, none, 1, {{}, plain}},
      {"partial-check match", kCtlCallBox, S([](auto& s) { s.partialFound = 1; }), 1, {{}, 0x96FF96}},
      {"match while the search is off", kCtlCallBox,
       S([](auto& s) {
         s.partialFound = 1;
         // The match flag stays set, so the plain background shows that the switch alone
         // suppresses the match colour.
         s.enableFindPartial = 0;
       }),
       0,
       {{}, plain}},
      {"run box in run mode in CW", kCtlPartialFileBox,
       S([](auto& s) {
         s.runMode = 1;
         s.mode = kModeCW;
       }),
       0,
       {{}, kRunBoxGreen}},
      {"run box in run mode in SSB", kCtlPartialFileBox,
       S([](auto& s) {
         s.runMode = 1;
         s.mode = kModeSSB;
       }),
       0,
       {{}, kRunBoxGreen}},
      {"run box in run mode in RTTY", kCtlPartialFileBox,
       S([](auto& s) {
         // Run mode is on as in the two rows above, yet no colour is expected: the green depends
         // on the mode too.
         s.runMode = 1;
         s.mode = kModeRTTY;
       }),
       0,
       {}},
      {"run box in S&P", kCtlPartialFileBox, S([](auto& s) { s.mode = kModeCW; }), 0, {}},
      {"a button", kCtlRegister, S([](auto& s) { s.dupeShown = 1; }), 1, {}},
  };
  for (const Case& k : cases) {
    // The focus switch lives in the shared settings, so each row must write it or it would inherit
    // the previous row's value.
    c.mainColor.FocusColorON = k.focusOn;
    EXPECT_EQ(EntryFormBoxColours(k.ctl, k.state, c), k.want) << k.what;
  }
  // [QSOWinColor] System: the entry boxes take the system window colour.
  c.qsoWinColor.System = 1;
  // The last row left this at 1; clearing it keeps the focus colour out of the check below.
  c.mainColor.FocusColorON = 0;
  EXPECT_EQ(EntryFormBoxColours(kCtlRemarks, none, c).background, c.SystemWindow);
}

}  // namespace
}  // namespace qbx
