// The key router inside the entry view: keys change the view's boxes and state.
#include "EntryViewFixture.h"

namespace qbx {
namespace {

class KeyRouterInViewTest : public EntryViewTest {
 protected:
  void SetUp() override {
    settings.remFreq = 0;
    settings.band = kBand14;
    settings.jMode = 1;
    Make();
    view->State().mode = kModeCW;
    view->State().runMode = 1;
  }
  bool Key(int vk, int mods = 0) {
    return view->Keys().PreTranslateKey({KeyMessage::KeyDown, vk, mods, 0, 0}, KeyFocus::CallBox);
  }
};

TEST_F(KeyRouterInViewTest, RunModeCwEnterThroughTheView) {
  // "J" counts as empty: UR goes back to CQ, and the CQ button then calls CQ and shows UR.
  view->SetCqState(1);
  Type(kCtlCallBox, "J");
  EXPECT_TRUE(Key(VK_RETURN));
  EXPECT_EQ(view->State().runButtonState, 1);
  EXPECT_EQ(view->CqCaption(), "UR");

  // A frequency changes the band and empties the Call box.
  Type(kCtlCallBox, "7.025");
  EXPECT_TRUE(Key(VK_RETURN));
  EXPECT_EQ(view->State().band, kBand7);
  EXPECT_EQ(view->State().mode, kModeCW);
  EXPECT_NE(view->BoxText(kCtlCallBox), "7.025");

  // ".7025" is no frequency: it goes on to the CQ button (CQ -> UR).
  Type(kCtlCallBox, ".7025");
  EXPECT_TRUE(Key(VK_RETURN));
  EXPECT_EQ(view->State().band, kBand7);
  EXPECT_EQ(view->State().runButtonState, 1);
  EXPECT_TRUE(doc.log.empty());
}

TEST_F(KeyRouterInViewTest, ReportDigitKeysLeaveTheirLimitsAlone) {
  Type(kCtlSentBox, "519");
  EXPECT_FALSE(Key(VK_OEM_1, kModCtrl));
  EXPECT_EQ(view->BoxText(kCtlSentBox), "519");
  Type(kCtlSentBox, "599");
  EXPECT_FALSE(Key(VK_OEM_PLUS, kModCtrl));
  EXPECT_EQ(view->BoxText(kCtlSentBox), "599");
  Type(kCtlSentBox, "579");
  Key(VK_OEM_PLUS, kModCtrl);
  EXPECT_EQ(view->BoxText(kCtlSentBox), "589");
}

TEST_F(KeyRouterInViewTest, EnterOutsideTheRunRegistersThroughTheView) {
  view->State().runMode = 0;
  Type(kCtlCallBox, "JA1ABC");
  EXPECT_TRUE(Key(VK_RETURN));
  Type(kCtlNumberBox, "599 10");
  view->OnBoxFocused(kCtlNumberBox);
  EXPECT_TRUE(Key(VK_RETURN));
  ASSERT_EQ(doc.log.size(), 1u);
  EXPECT_STREQ(doc.log.front().GetCall(), "JA1ABC");
  // Ctrl+U toggles S&P-Enter and stores it.
  EXPECT_TRUE(Key('U', kModCtrl | kModShift));
  EXPECT_EQ(view->State().spEnterMode, 1);
  EXPECT_EQ(ini.GetInt("CurrentData", "SendEnterSP", 0), 1);
}

}  // namespace
}  // namespace qbx
