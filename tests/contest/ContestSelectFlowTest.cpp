// The contest button: the dialog's end codes and what the view is asked to do for each.
#include <gtest/gtest.h>

#include "contest/ContestCatalogue.h"
#include "contest/ContestSelectFakes.h"
#include "contest/ContestSelectFlow.h"
#include "contest/UserContestLoad.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using contest_test::RecordingSelectionHost;
using contest_test::ScriptedContestDialogs;

// Runs the flow against a real ini file in a temporary folder, with scripted dialogs, message box
// and view. The state is passed into each call, so within one test it carries over from one step
// to the next.
class ContestButtonTest : public ::testing::Test {
 protected:
  ContestButtonTest() : ini(folder.File("q.ini")) {}
  // Members are built in the order written: ini takes its path from folder, env is built from ini
  // and box, and flow from dialogs, host and env, so this order must stay.
  TempFolder folder;
  IniStore ini;
  ScriptedMessageBox box;
  ContestSetupEnv env{ini, box, {}};
  ScriptedContestDialogs dialogs;
  RecordingSelectionHost host;
  ContestSelectFlow flow{dialogs, host, env, "/prog/"};
  ContestSetupState state;
};

TEST_F(ContestButtonTest, AContestChosenInTheDialogIsApplied) {
  // -3 is no contest, and the dialog is opened with 0 in its place.
  state.contestNo = -3;
  // The starting band is not kept: choosing contest 7 moves the state to kBand21.
  state.band = kBand144;
  dialogs.mainCode = 7;
  flow.OnContestButton(state);
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"main 0"}));
  EXPECT_EQ(state.contestNo, 7);
  EXPECT_EQ(state.band, kBand21);
  EXPECT_EQ(host.button, GetContestName(7));
  EXPECT_TRUE(host.Saw("ShowBandText 6"));
  EXPECT_TRUE(host.Saw("RecalcBandPoints 10 0"));
  EXPECT_TRUE(host.Saw("RecalcBandPoints 6 0"));
  EXPECT_TRUE(host.Saw("LoadDxBandPlan"));
  EXPECT_EQ(ini.GetInt("CurrentData", "Multi", -1), 7);
}

TEST_F(ContestButtonTest, TheChosenPointValuesGoToTheViewBeforeItsRecounts) {
  state.contestNo = 0;
  dialogs.mainCode = 8;  // All Asian DX: phone 3 and other 9 on 1.9 MHz
  flow.OnContestButton(state);
  EXPECT_EQ(host.points.phone[kBand1R9], 3);
  EXPECT_EQ(host.points.other[kBand1R9], 9);
  EXPECT_EQ(host.pointTwice, 0);
  int firstRecount = -1;
  for (std::size_t i = 0; i < host.calls.size() && firstRecount < 0; ++i)
    if (host.calls[i].rfind("RecalcBandPoints", 0) == 0) firstRecount = static_cast<int>(i);
  ASSERT_GE(firstRecount, 0);
  // The count equals the index of the next note: with 3 notes before the hand-over, a recount at
  // index 3 came right after it, so equal still passes.
  EXPECT_LE(host.pointsTakenAfter, firstRecount);

  // A cancelled choice hands on nothing.
  host.pointsTakenAfter = -1;
  dialogs.mainCode = kContestDialogCancelled;
  flow.OnContestButton(state);
  EXPECT_EQ(host.pointsTakenAfter, -1);
}

TEST_F(ContestButtonTest, SubDialogsChooseOrCancel) {
  dialogs.mainCode = kContestDialogDigital;
  dialogs.subChoice = 96;
  state.contestNo = 5;
  flow.OnContestButton(state);
  EXPECT_EQ(dialogs.shown.back(), "digital 5");
  EXPECT_EQ(state.contestNo, 96);
  EXPECT_EQ(state.mode, kModeRTTY);

  // Chosen through a sub-dialog, the Australian Shires warning is not shown.
  dialogs.mainCode = kContestDialogOldRules;
  dialogs.subChoice = 118;
  flow.OnContestButton(state);
  EXPECT_EQ(dialogs.shown.back(), "old 96");
  EXPECT_EQ(state.contestNo, 118);
  EXPECT_TRUE(box.shown().empty());

  // mainCode still opens the old-rules dialog, now ending as cancelled; calls is cleared so that
  // the closing steps can be compared alone, and they run even though no contest changed.
  dialogs.subChoice.reset();
  host.calls.clear();
  flow.OnContestButton(state);
  EXPECT_EQ(state.contestNo, 118);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"LoadContestBandPlan", "LoadDxBandPlan",
                                                  "EnableRttyQtcButtons 118", "RepaintView"}));
}

TEST_F(ContestButtonTest, CancelAndUserContestChangeNoContest) {
  state.contestNo = 1;
  dialogs.mainCode = kContestDialogCancelled;
  flow.OnContestButton(state);
  EXPECT_EQ(state.contestNo, 1);
  EXPECT_FALSE(ini.HasKey("CurrentData", "Multi"));
  // Contest 1 gets the JA plan on cancel, where 118 in the test above got the DX plan.
  EXPECT_TRUE(host.Saw("LoadJaBandPlan"));

  dialogs.mainCode = kContestDialogUserContest;
  // Of the saved path only the folder, with its closing slash, goes to the chooser.
  ini.WriteString("CurrentData", "MultiUSERTEST", "/home/op/lists/club.md");
  flow.OnContestButton(state);
  EXPECT_EQ(dialogs.shown.back(), "user-file");
  EXPECT_EQ(dialogs.chooserFolder, "/home/op/lists/");
  EXPECT_EQ(state.contestNo, 1);

  // The chooser's message then loads the file.
  folder.Write("club.md", "01 A\n");
  // The path is stored without .md while the file on disk is club.md, so the loader has to add the
  // extension.
  ini.WriteString("Temp", "UserFile", folder.File("club"));
  host.pointsTakenAfter = -1;
  EXPECT_EQ(flow.OnLoadUserContest(state, 1), 1);
  EXPECT_EQ(state.contestNo, 14);
  EXPECT_TRUE(host.Saw("ReopenMultiWindows"));
  EXPECT_GE(host.pointsTakenAfter, 0);  // the file's point values (none: 1 everywhere)
  EXPECT_EQ(host.points.phone, UniformPointTables(1).phone);
}

}  // namespace
}  // namespace qbx
