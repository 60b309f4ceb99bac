// The station's geography in the whole program: the multiplier check and the grid-locator
// store turn the rotator and tell the call-lookup program, the rotator map's menu items, and
// 設定 > 自局Call/海外運用設定 applied through the program and kept over a restart.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "dupe/GridLocatorStore.h"
#include "fakes/RecordingCompanionWindow.h"
#include "logio/LogIO.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "settings/catalogue/ViewSettings.h"
#include "settings/location/OwnLocation.h"
#include "settings/ui/DlgLocSet.h"
#include "station/RotatorCommands.h"
#include "station/RotatorLink.h"
#include "station/StationGeography.h"
#include "station/ui/DlgRotatorColorSet.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/StationGeoWiring.h"

namespace qbx {
namespace {

using namespace test_keys;
using Texts = std::vector<std::string>;

class ProgramStationGeo : public ProgramFixture {
 protected:
  // Hands over the recorder before a test can call StartProgram.
  ProgramStationGeo() { companions = &windows; }
  // A missing action ends only this helper, not the test that called it; the events are handled so
  // that the command's effects are there on return.
  void Trigger(int command) {
    QAction* action = program->Frame().MenuAction(command);
    ASSERT_NE(action, nullptr) << command;
    action->trigger();
    QApplication::processEvents();
  }
  // Looks for the whole text among the boxes since the last Clear, after converting it from UTF-8
  // to the boxes' encoding.
  bool Shown(const char* utf8) const {
    for (const auto& s : box.shown())
      if (s.text == J(utf8)) return true;
    return false;
  }
  QString BoxText(int ctl) { return static_cast<QLineEdit*>(program->Form().Control(ctl))->text(); }
  test::RecordingCompanionWindow windows;
};

// PM95 counts as its centre, 35.5 N 139 E. From PM95VQ that is about 74.5 km away, a little south
// of west, hence 253 degrees and the distance 745 in tenths of a kilometre.
TEST_F(ProgramStationGeo, MultiplierCheckTurnsTheRotatorTowardTheListedNumber) {
  WriteSettings("[CurrentData]\r\nMulti=4\r\nMode=2\r\n[MYLOC]\r\nGL=PM95VQ\r\n");
  ASSERT_TRUE(WriteFileAtomic(folder.File("GL_JCCJCG.txt"), "1009 Chiyoda PM95\r\n"));
  windows.SetRunning(kRotatorWindowClass, 1);
  StartProgram();
  auto* rcvd = static_cast<QLineEdit*>(program->Form().Control(kCtlNumberBox));
  rcvd->setFocus();
  // Whatever the program put in the box would otherwise stand before the typed text, which carries
  // the listed number 1009.
  rcvd->clear();
  Type("591009H");
  program->View().OnMultiCheck();
  EXPECT_EQ(windows.TextsTo(kRotatorWindowClass), (Texts{"R:253", "D:745"}));
}

TEST_F(ProgramStationGeo, GridStoreLookupTellsTheLookupProgramAndTheRotator) {
  WriteSettings("[CurrentData]\r\nMulti=0\r\nrotator=1\r\n[MYLOC]\r\nGL=PM95VQ\r\n");
  windows.SetRunning(kRotatorWindowClass, 1);
  windows.SetRunning(kLookupWindowClass, 1);
  StartProgram();
  // The call-lookup program's switch is set at run time (it is never read from the file).
  const_cast<ViewSettings&>(program->Settings()).entry.currentData.qrzcom = 1;
  program->GridLocators().SetRows({{"W1AW", "FN42"}});
  std::string locator;
  EXPECT_EQ(program->GridLocators().LookupGridLocator("K", locator, "W1AW"), 1);
  EXPECT_EQ(windows.TextsTo(kLookupWindowClass), Texts{"G:FN42"});
  // One lookup serves both programs: FN42 lies 22 degrees from PM95VQ, at 10775.2 km.
  EXPECT_EQ(windows.TextsTo(kRotatorWindowClass), (Texts{"R:22", "D:107752"}));
}

TEST_F(ProgramStationGeo, RotatorMapCommandsFromTheWindowMenu) {
  WriteSettings("[CurrentData]\r\nMulti=0\r\nSpaceKeyMode=1\r\n[MYLOC]\r\nGL=PM95VQ\r\n");
  StartProgram();
  Type("W1AW 599");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  program->GridLocators().SetRows({{"W1AW", "FN42"}});

  // Without a controller the plot says so.
  Trigger(rotator_cmd::kPlotFromGl);
  EXPECT_TRUE(Shown("Rotator Controllerが起動していません"));
  // Two windows of the class now run, to tell which commands reach both.
  windows.SetRunning(kRotatorWindowClass, 2);
  Trigger(rotator_cmd::kClearMap);
  Trigger(rotator_cmd::kPlotFromGl);
  // Clearing goes to both windows, the plot only to the first. K and L carry the same 22 and
  // 107752 that the lookup test gets for FN42.
  EXPECT_EQ(windows.TextsTo(kRotatorWindowClass, 0), (Texts{"C:", "I:0", "K:22", "L:107752", "J:", "P:"}));
  EXPECT_EQ(windows.TextsTo(kRotatorWindowClass, 1), Texts{"C:"});

  box.Clear();
  // This test never wrote the number table, so the command has to end in a message.
  Trigger(rotator_cmd::kPlotJccNumbers);
  EXPECT_TRUE(Shown("GL_JCCJCG.txtが見つかりません"));

  program->StationGeo().SetColourDialogRunner([](CDlgRotatorColorSet& dialog) {
    EXPECT_EQ(dialog.TextBox(1)->text(), QString("text1"));
    dialog.TextBox(2)->setText("QRP");
    return true;
  });
  Trigger(rotator_cmd::kColourTexts);
  EXPECT_EQ(ini->GetString("Rotator", "ColorTest2"), "QRP");
  // The text left alone is stored as well, although the settings written above have no Rotator
  // section.
  EXPECT_EQ(ini->GetString("Rotator", "ColorTest1"), "text1");
}

TEST_F(ProgramStationGeo, OwnLocationFromTheSettingsMenuSetsTheZoneAndSurvivesARestart) {
  WriteSettings("[CurrentData]\r\nMulti=37\r\nSpaceKeyMode=1\r\n[MYLOC]\r\nITUZONE=40\r\nGL=PM95VQ\r\n");
  ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), "JA JA 0 AS 25 45 Japan\r\nK K 3 NA 5 8 United States\r\n"));
  StartProgram();
  ASSERT_EQ(program->View().State().contest, 37);
  // The location check has answered once this run; the new location must be looked at again.
  program->LogInOut().CheckMyLocationIsJapan(7);

  int dialogs = 0;
  program->StationGeo().SetLocationDialogRunner([&dialogs](CDlgLocSet& dialog) {
    ++dialogs;
    EXPECT_EQ(dialog.Box(CDlgLocSet::kNameBox)->text(), QString("Japan"));
    dialog.Box(CDlgLocSet::kEntityBox)->setText("K");
    dialog.Box(CDlgLocSet::kItuBox)->setText("45");
    dialog.Box(CDlgLocSet::kGridBox)->setText("pm95");
    dialog.Button(1)->click();
    // Passes on the dialog's own result, so input that its OK button turned down would count as
    // cancelled.
    return dialog.result() == QDialog::Accepted;
  });
  Trigger(kCmdMyLocationSettings);
  // Without this count the checks inside the runner could be skipped unnoticed.
  ASSERT_EQ(dialogs, 1);
  EXPECT_EQ(ini->GetString("MYLOC", "GL"), "pm95");
  EXPECT_EQ(ini->GetInt("MYLOC", "ITUZONE", 0), 45);
  EXPECT_EQ(ini->GetString("MYLOC", "ENTITY"), "K");
  EXPECT_EQ(program->Settings().entry.myLoc.ITUZONE, 45);
  // P and 9 give 120 + 18 = 138 E, M and 5 give 30 + 5 = 35 N; half a square (1 degree by 0.5) is
  // added to reach the centre.
  EXPECT_EQ(program->StationGeo().Geography().Own().latitude, 35.5);
  EXPECT_EQ(program->StationGeo().Geography().Own().longitude, 139);
  EXPECT_TRUE(BoxText(kCtlSentBox).endsWith("45")) << BoxText(kCtlSentBox).toStdString();
  // The location is asked about again: abroad now.
  EXPECT_EQ(program->LogInOut().CheckMyLocationIsJapan(7), 0);

  program->View().FocusCallBox();
  Type("W1AW 59908");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_TRUE(std::string(saved->front().GetSent()).ends_with("45")) << saved->front().GetSent();

  StopProgram();
  // Drops the first run's boxes, so that the checks below see only what the restart says.
  box.Clear();
  StartProgram();
  EXPECT_FALSE(Shown("自局のGridLocatorが異常です"));
  EXPECT_FALSE(Shown("自局の4桁のGridLocatorが不正です"));
  // The file keeps "pm95" as typed; the capitals appear when it is read back.
  EXPECT_EQ(program->StationGeo().Geography().Own().locator, "PM95");
  EXPECT_EQ(program->StationGeo().Geography().Own().latitude, 35.5);
  EXPECT_EQ(program->StationGeo().Geography().Own().longitude, 139);
}

}  // namespace
}  // namespace qbx
