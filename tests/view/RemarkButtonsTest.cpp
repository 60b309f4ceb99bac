// The remark buttons of the entry form: the [REM] text and a blank appended, the 49-byte cut,
// the default "Multi?" of the sixth button, and where the focus goes afterwards.
#include <cstdio>

#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "EntryViewFixture.h"

namespace qbx {
namespace {

class RemarkButtonsTest : public EntryViewTest {};

TEST_F(RemarkButtonsTest, ButtonsAppendTheirTextAndABlank) {
  struct Case {
    const char* what;
    std::string before;
    std::vector<int> buttons;
    const char* setKey;  // a [REM] text set in the settings file (nullptr: none)
    const char* setValue;
    std::string after;
  } cases[] = {
      {"QSL", "", {0}, nullptr, nullptr, "QSL "},
      {"QSL then JARL", "", {0, 1}, nullptr, nullptr, "QSL JARL "},
      {"48 bytes gain one", std::string(48, 'A'), {0}, nullptr, nullptr, std::string(48, 'A') + "Q"},
      {"49 bytes lose the last", std::string(49, 'A'), {0}, nullptr, nullptr, std::string(48, 'A') + "Q"},
      {"Mul? appends Multi?", "", {5}, nullptr, nullptr, "Multi? "},
      {"an empty text appends a blank", "X", {2}, "QRP_CONT", "", "X "},
      {"a text of the settings", "", {3}, "MOB_CONT", "/1", "/1 "},
      {"移動", "", {3}, nullptr, nullptr, J("移動 ")},
  };
  // The result holds at most 49 bytes: 48 A's and "QSL " make 52 and are cut after the Q, while a
  // full text of 49 gives up its last A for the Q. A key set to an empty text is not replaced by
  // the default, so only the blank is added.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removed first, or a text set by one case could still be there for the next.
    std::remove(folder.File("quelbrix.ini").c_str());
    Make();
    // Written after Make(), so the case passes only if the button's text is read later than the
    // building of the view.
    if (c.setKey) ini.WriteString("REM", c.setKey, c.setValue);
    view->SetBoxText(kCtlRemarks, c.before);
    for (int b : c.buttons) view->RemarkButtons().OnRemarkButton(b);
    EXPECT_EQ(view->BoxText(kCtlRemarks), c.after);
    EXPECT_EQ(win.texts[kCtlRemarks], c.after);
  }
}

TEST_F(RemarkButtonsTest, TheFocusGoesBackToTheBoxBeingTyped) {
  Make();
  struct Case {
    int box;
    int focus;  // the control focused afterwards (0: unmoved)
  } cases[] = {{kBoxCall, kCtlCallBox}, {kBoxNumber, kCtlNumberBox}, {kBoxSent, 0}};
  for (const Case& c : cases) {
    view->State().currentBox = c.box;
    // Set back so that the focus left by the case before can't pass for an unmoved one.
    win.focus = 0;
    view->RemarkButtons().OnRemarkButton(1);
    EXPECT_EQ(win.focus, c.focus) << c.box;
  }
}

TEST_F(RemarkButtonsTest, SettingsShowNewCaptionsAndForcedTextsOnlyAfterOk) {
  // The cancelled run comes first: the callback writes its keys in both runs and nothing clears
  // the file between them, so after an OK run the next Make() could already find the new values.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    Make();
    EntryViewLinks& links = view->Links();
    links.remarkButtonSettings = [&] {
      ini.WriteString("REM", "QSL_BT", "Q!");
      ini.WriteString("REM", "QSL_CONT", "QSL OK");
      ini.WriteString("REM", "KYOSEI_CTRL", "FORCED");
      return ok;
    };
    // Drops whatever was shown so far, so that the checks see only what the settings button
    // causes.
    win.texts.clear();
    win.tooltips.clear();
    view->RemarkButtons().OnRemarkButtonSettings();
    if (ok) {
      EXPECT_EQ(win.texts[kCtlRemarkQsl], "Q!");
      EXPECT_EQ(win.texts[kCtlRemarkMultiQuery], "Mul?");
      EXPECT_EQ(view->Settings().kyoseiCtrl, "FORCED");
      // The texts are the buttons' tooltips.
      EXPECT_EQ(win.tooltips, (std::vector<std::string>{"QSL OK", "JARL", "QRP", J("移動"), "Call?", "Multi?"}));
    } else {
      EXPECT_FALSE(win.texts.count(kCtlRemarkQsl));
      EXPECT_TRUE(win.tooltips.empty());
      EXPECT_EQ(view->Settings().kyoseiCtrl, J("強制"));
    }
  }
}

}  // namespace
}  // namespace qbx
