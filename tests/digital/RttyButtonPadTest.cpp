/*
 * Checks the RTTY button pad and the forms that edit its settings. The pad is tested through two
 * functions without a window: one gives title, captions, colour and tips, the other turns a click
 * into an action. The forms are loaded from an ini store, changed and saved, and the keys show
 * which limits saving applies. The last test sends the texts and captions through the RY file
 * format and back.
 */
#include "digital/RttyButtonPad.h"

#include <gtest/gtest.h>

#include "digital/RttySettingsForm.h"
#include "digital/RyFile.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The two numbers choose S&P (1) or Run (0), and whether QTC is on. QTC changes the third caption
// in Run only: RUNQ with it, the register caption without it. In S&P that caption stays although
// QTC is on.
TEST(RttyButtonPadTest, FacesOfSearchAndPounceAndRun) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  const RttyButtonFaces sp = RttyButtonFacesOf(ini, 1, 1);
  EXPECT_EQ(sp.title, "S&P");
  EXPECT_EQ(sp.captions[0], "DE");
  EXPECT_EQ(sp.captions[2], J("登録"));
  EXPECT_FALSE(sp.topGreen);
  // A tip joins the left-click text and the right-click text with a line break.
  EXPECT_EQ(sp.tips[0], J("左:") + "DE $i $i $i $$\r\n" + J("右:") + "NR? $$");
  const RttyButtonFaces run = RttyButtonFacesOf(ini, 0, 0);
  EXPECT_EQ(run.title, "Run");
  EXPECT_EQ(run.captions[0], "RUN");
  EXPECT_TRUE(run.topGreen);
  EXPECT_EQ(run.captions[1], "AGN");
  EXPECT_EQ(run.captions[2], J("登録"));
  EXPECT_EQ(RttyButtonFacesOf(ini, 0, 1).captions[2], "RUNQ");
}

TEST(RttyButtonPadTest, ClicksByModeAndBox) {
  using A = RttyPadAction;
  struct Case { int button; bool right; int sp; int qtc; int box; A action; };
  // The fields are button, right click, S&P, QTC, box and the expected action. The box matters for
  // a right click on the first button in Run: 0 sends the CQ, 1 the number, 2 nothing. On the
  // third button QTC matters in Run: a right click sends text 8 with it and forces the
  // registration without it.
  const Case cases[] = {
      {0, false, 1, 0, 0, A::kSendBt1}, {0, true, 1, 0, 0, A::kSendBt2},   {0, false, 0, 0, 0, A::kSequence},
      {0, true, 0, 0, 0, A::kSendCallQ}, {0, true, 0, 0, 1, A::kSendNr},   {0, true, 0, 0, 2, A::kNone},
      {1, false, 1, 0, 0, A::kSendBt3}, {1, true, 1, 0, 0, A::kSendBt4},   {1, false, 0, 0, 0, A::kSendBt5},
      {1, true, 0, 0, 0, A::kSendBt6},  {2, false, 1, 1, 0, A::kRegister}, {2, true, 1, 1, 0, A::kRegisterForced},
      {2, false, 0, 1, 0, A::kSequenceQtc}, {2, true, 0, 1, 0, A::kSendBt8}, {2, true, 0, 0, 0, A::kRegisterForced},
      {3, false, 0, 0, 0, A::kCancel},  {3, true, 1, 0, 0, A::kStopTx},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RttyPadClick(c.button, c.right, c.sp, c.qtc, c.box), c.action)
        << c.button << c.right << c.sp << c.qtc << c.box;
}

TEST(RttyButtonPadTest, ButtonSettingsCutCaptionsAndTexts) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  RttyButtonSettings s = ReadRttyButtonSettings(ini, 0);
  EXPECT_EQ(s.texts[6], "QSL TU DO YOU NEED/HAV QTC? $$");  // the dialog's own default
  EXPECT_EQ(s.transparency, 190);
  // Saving cuts captions to 31 characters and texts to 255, and raises a transparency of 20 to 96.
  // The long values are set in the structure directly, so the limits tested are those of the
  // write.
  s.captions[0] = std::string(40, 'C');
  s.texts[0] = std::string(300, 'T');
  s.transparency = 20;
  s.qtcOption = 1;
  WriteRttyButtonSettings(ini, s);
  EXPECT_EQ(ini.GetString("RTTY", "RYbtBTname1"), std::string(31, 'C'));
  EXPECT_EQ(ini.GetString("RTTY", "RYbtBT1"), std::string(255, 'T'));
  EXPECT_EQ(ini.GetInt("RTTY", "RttyBtTransp", 0), 96);
  EXPECT_EQ(ini.GetInt("RTTY", "4bt_3rd_noregist", 0), 1);
}

TEST(RttySettingsFormTest, PttChoiceAndWriteBack) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  ini.WriteInt("MMVARI", "PTTCW", 2);
  // Without rig control the stored 2 is shown as 0. The load leaves the key alone, as the next
  // call still finds the 2.
  EXPECT_EQ(LoadRttySettingsForm(ini, {}, false).pttCw, 0);  // rig control off
  EXPECT_EQ(LoadRttySettingsForm(ini, {}, true).pttCw, 2);
  RttySettingsForm f = LoadRttySettingsForm(ini, {0, 1, 1, 0}, true);
  EXPECT_EQ(f.buttonsOn, 1);  // the dialog's default while the key is absent
  EXPECT_EQ(f.texts[4], "NR?$r$n$$");
  f.view.autoColor = 1;
  f.texts[0] = std::string(300, 'Q');
  // Caption 9 is stored under BT_M4; its 36 characters are cut to 31.
  f.captions[9] = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM";
  SaveRttySettingsForm(ini, f);
  EXPECT_EQ(ini.GetString("RTTY", "CQ").size(), 255u);
  EXPECT_EQ(ini.GetString("RTTY", "BT_M4").size(), 31u);
  EXPECT_EQ(ini.GetInt("RTTY", "AutoColor", 0), 1);
  EXPECT_EQ(ini.GetInt("RTTY", "CallList_on", 0), 1);
  // The key was absent before, so the default the form showed is now stored as a value.
  EXPECT_EQ(ini.GetInt("RTTY", "4bt_on", 0), 1);
}

TEST(RttySettingsFormTest, RyFileRoundTripKeepsAllBoxes) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  RttySettingsForm f = LoadRttySettingsForm(ini, {}, true);
  // Each box gets a text of its own (T0, T1, C0, C1 and so on), so that a swapped or lost line
  // would show in the comparison.
  for (std::size_t i = 0; i < f.texts.size(); ++i) f.texts[i] = "T" + std::to_string(i);
  for (std::size_t i = 0; i < f.captions.size(); ++i) f.captions[i] = "C" + std::to_string(i);
  RyTexts lines{};
  ParseRyFile(FormatRyFile(RyTextsOf(f)), lines);
  // The first form was never saved, so this one starts with the defaults and can get the numbered
  // texts only from the parsed lines.
  RttySettingsForm back = LoadRttySettingsForm(ini, {}, true);
  ApplyRyTexts(back, lines);
  EXPECT_EQ(back.texts, f.texts);
  EXPECT_EQ(back.captions, f.captions);
}

}  // namespace
}  // namespace qbx
