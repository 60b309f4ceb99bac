// The whole log judged again in the whole program: the menu's re-check marks the second QSO of
// a station, the list shows it and Ctrl+S saves it; the time box's right click switches the
// list between UTC and local time.
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include "app/LogFile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/ViewMessages.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "dupe/DupeSearchRules.h"
#include "dupe/GridLocatorStore.h"
#include "platform/WindowServices.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

using namespace test_keys;

// These are positions in the list model, passed to its Cell(row, column); if the model's columns
// are reordered, the tests read the wrong texts although the re-check itself still works.
constexpr int kDupeColumn = 9;
constexpr int kTimeColumn = 2;
constexpr int kRemarksColumn = 10;

class ProgramDupeRecheck : public ProgramFixture {
 protected:
  // A saved contest-0 log of two CW QSOs of JA1ABC on 7 MHz, both valid.
  void StartOnTwoQsos() {
    // The settings go to disk before StartProgram runs. DupeUTC=0 is the state the toggle test
    // starts from.
    WriteSettings("[CurrentData]\r\nMulti=0\r\nAutoTimeSel=0\r\nDupeUTC=0\r\n");
    QsoList log;
    for (int i = 0; i < 2; ++i) {
      CQsoData q;
      q.SetCall("JA1ABC");
      q.SetBand(kBand7);
      q.SetMode(kModeCW);
      q.SetSent("59913");
      q.SetRcvd("59914");
      // The two times are 1700000000 and 1700000060, so list order and time order agree and it is
      // clear which QSO is the second one.
      q.SetTime(1700000000 + i * 60);
      log.push_back(q);
    }
    const std::optional<std::string> bytes = BuildLogFile(log, LogHeader{}, '8');
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(WriteFileAtomic(folder.File("two.lg8"), *bytes));
    StartProgram(folder.File("two.lg8"));
    ASSERT_EQ(program->Doc().GetQsoList().size(), 2u);
  }
  std::string Cell(int row, int column) { return program->View().List().Model().Cell(row, column); }
};

TEST_F(ProgramDupeRecheck, TheMenusRecheckMarksTheSecondQsoAndCtrlSSavesIt) {
  StartOnTwoQsos();
  QAction* recheck = program->Frame().MenuAction(33302);
  ASSERT_NE(recheck, nullptr);
  EXPECT_EQ(recheck->text().toStdString(), "入力済みデータのDupe確認(最初のQSO有効)");
  recheck->trigger();
  QApplication::processEvents();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("データが変更されました\r\n備考を確認して必要に応じてデータを修正してください"));
  // Row 0 stays unmarked and row 1 gets the star, which is what the menu text's "first QSO valid"
  // means for a pair.
  EXPECT_EQ(Cell(0, kDupeColumn), "");
  EXPECT_EQ(Cell(1, kDupeColumn), "*");
  EXPECT_TRUE(Cell(1, kRemarksColumn).ends_with(" Dupe")) << Cell(1, kRemarksColumn);
  EXPECT_TRUE(program->Doc().IsModified());

  Key(Qt::Key_S, Qt::ControlModifier);
  // The flags are read back from the saved file and not from the open document, so this fails if
  // the mark is shown but not stored.
  const auto saved = SavedQsos(folder.File("two.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 2u);
  EXPECT_EQ(saved->front().GetDupeFlag(), 0);
  EXPECT_EQ(saved->back().GetDupeFlag(), 1);

  // Once more: nothing changes, nothing is shown.
  recheck->trigger();
  QApplication::processEvents();
  // The box still holds the first run's notice, so a count of 1 means the second run added no
  // message.
  EXPECT_EQ(box.shown().size(), 1u);
}

TEST_F(ProgramDupeRecheck, TheTimeBoxsToggleSwitchesTheListAndTheKey) {
  StartOnTwoQsos();
  // Taken before the first toggle, while DupeUTC is still 0, as the reference for both rounds of
  // the loop.
  const std::string local = Cell(0, kTimeColumn);
  // Starting from 0, the first message must give 1 and the second must bring back 0. Each round
  // checks that the settings file, the view's settings and the program's dupe settings agree; the
  // default of -1 tells a missing key from a stored 0.
  for (int expected : {1, 0}) {
    EXPECT_EQ(program->View().OnWindowMessage(PostedMessage{kEntryViewWindow, WM_TOGGLE_DUPE_UTC, 0, 0, {}}), 1);
    EXPECT_EQ(ini->GetInt("CurrentData", "DupeUTC", -1), expected);
    EXPECT_EQ(program->View().Settings().dupeUtc, expected);
    EXPECT_EQ(program->CurrentDupeSettings().dupeUtc, expected);
    // Two truth values are compared: with expected 1 the cell must differ from the local text,
    // with expected 0 it must equal it again.
    EXPECT_EQ(Cell(0, kTimeColumn) == local, expected == 0) << Cell(0, kTimeColumn);
  }
}

TEST_F(ProgramDupeRecheck, TheLogsLocatorsGoIntoTheUsersGlFile) {
  WriteSettings("[CurrentData]\r\nMulti=63\r\nAutoTimeSel=0\r\n");
  CQsoData q;
  q.SetCall("JA1ABC");
  q.SetBand(kBand7);
  q.SetMode(kModeSSB);
  q.SetSent("59PM95");
  // Both exchanges carry a locator after the 59. The checks below expect JO30 from the received
  // one, so taking PM95 from the sent one would fail.
  q.SetRcvd("59JO30");
  q.SetTime(1700000000);
  LogHeader header;
  header.entry.contest = 63;
  header.entry.band = kBand7;
  header.entry.mode = kModeSSB;
  const std::optional<std::string> bytes = BuildLogFile(QsoList{q}, header, '8');
  ASSERT_TRUE(bytes.has_value());
  ASSERT_TRUE(WriteFileAtomic(folder.File("grid.lg8"), *bytes));
  StartProgram(folder.File("grid.lg8"));
  ASSERT_EQ(program->View().State().contest, 63);
  // Drops whatever was shown during the start, so the count below covers the extraction's own
  // message.
  box.Clear();
  QAction* extract = program->Frame().MenuAction(33324);
  ASSERT_NE(extract, nullptr);
  EXPECT_EQ(extract->text().toStdString(), "現データからGLを抽出して追加");
  extract->trigger();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("1個のGrid Locatorデータを追加しました"));
  const std::optional<std::string> mine = ReadWholeFile(folder.File("quelbrMy.gl"));
  ASSERT_TRUE(mine.has_value());
  EXPECT_NE(mine->find("JA1ABC\tJO30\r\n"), std::string::npos) << *mine;
  std::string locator;
  // The running program must know the new locator too, without a restart; locator is filled by the
  // call.
  EXPECT_EQ(program->GridLocators().LookupGridLocator("JA", locator, "JA1ABC"), 1);
  EXPECT_EQ(locator, "JO30");
}

}  // namespace
}  // namespace qbx
