// The whole program wired as main() wires it (the composition root), driven by keys through
// the real event loop: a QSO typed, the worked-before line on the second call, the log saved
// with Ctrl+S or at the close, read back from disk.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

#include "dupe/QsoCache.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/LogFile.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/LogDupeCheck.h"

namespace qbx {
namespace {

using namespace test_keys;

class ProgramEndToEnd : public ProgramFixture {
 protected:
  // A program folder holding the settings file and the entity file.
  void Start(const std::string& settings, const std::string& commandLine = {}) {
    WriteSettings(settings);
    // A fatal gtest failure leaves just the function it happens in, so without this check the
    // program would start after a failed WriteSettings.
    if (HasFatalFailure()) return;
    StartProgram(commandLine);
  }
  QString StatusLine() const {
    // Reads the widget itself, so the path from the view to the screen is tested as well.
    // findChild returns null for an unknown name, so the form must keep the object name ctl109.
    return program->Form().findChild<QLineEdit*>("ctl109")->text();
  }
};

TEST_F(ProgramEndToEnd, TypedQsoWorkedBeforeOnTheSecondCallAndCtrlSSavesExactlyOneQso) {
  Start("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  ASSERT_EQ(program->Frame().centralWidget(), &program->Form());
  ASSERT_EQ(QApplication::focusWidget(), program->Form().Control(kCtlCallBox));

  // The trailing space matters: with SpaceKeyMode=1 it ends the call, runs the worked-before check
  // and leaves the focus ready for the number typed next.
  Type("JA1ABC ");
  EXPECT_EQ(StatusLine().toStdString(), "OK! No QSO before.");
  Type("59913");
  Key(Qt::Key_Return);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_EQ(program->Form().findChild<QTableView*>("ctl495")->model()->rowCount(), 1);

  // The second call is checked but not registered, as no Return follows; the log must therefore
  // still hold one QSO here and in the saved file.
  Type("JA1ABC ");
  EXPECT_EQ(program->View().StatusShowsDupe(), 1);
  EXPECT_TRUE(StatusLine().contains(QString::fromUtf8("JA1ABC QSO済"))) << StatusLine().toStdString();
  EXPECT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_TRUE(program->Doc().IsModified());

  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(program->Doc().IsModified());
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_STREQ(saved->front().GetCall(), "JA1ABC");
}

TEST_F(ProgramEndToEnd, ASettingsFileWithAByteOrderMarkKeepsItsFirstSection) {
  // The three bytes are the UTF-8 byte order mark. If they were taken as part of the first line,
  // [CurrentData] would not be recognised and SpaceKeyMode would be lost; the focus moving to the
  // number box shows that it was read. The bracket also ends the last hex escape, which a hex
  // digit in its place would extend.
  Start("\xEF\xBB\xBF[CurrentData]\r\nSpaceKeyMode=1\r\n");
  ASSERT_EQ(QApplication::focusWidget(), program->Form().Control(kCtlCallBox));
  Type("JA1ABC ");
  EXPECT_EQ(StatusLine().toStdString(), "OK! No QSO before.");
  EXPECT_EQ(QApplication::focusWidget(), program->Form().Control(kCtlNumberBox));
}

// The contest button shows a user-contest file's name; a long one is cut to the button and
// never widens the main window.
TEST_F(ProgramEndToEnd, ALongUserContestPathNeverWidensTheMainWindow) {
  // Each call runs a whole program with its own settings. The width is taken before StopProgram,
  // while the frame still exists, and the stop lets the next call start afresh.
  auto minimumWidth = [&](const std::string& path) {
    Start("[CurrentData]\r\nMulti=14\r\nMultiUSERTEST=" + path + "\r\n");
    const int width = program->Frame().minimumSizeHint().width();
    StopProgram();
    return width;
  };
  const int fortyChars = minimumWidth(folder.File(std::string(40, 'x') + ".md"));
  const int fourHundred = minimumWidth(folder.File(std::string(400, 'x') + ".md"));
  // Names of 43 and 403 characters must give the same width, so length no longer counts once the
  // text is cut. Equality alone would also hold if both were too wide, hence the limit of 800
  // below.
  EXPECT_EQ(fourHundred, fortyChars);
  EXPECT_LT(fourHundred, 800);
}

TEST_F(ProgramEndToEnd, CtrlRShowsAndClearsRunModeInTheTitle) {
  Start("");
  const QString running = "running mode";
  EXPECT_FALSE(program->Frame().windowTitle().contains(running));
  Key(Qt::Key_R, Qt::ControlModifier);
  // State and title are checked after each key press, so a mode that switches without the title
  // following it, or the reverse, is caught.
  EXPECT_EQ(program->View().State().runMode, 1);
  EXPECT_TRUE(program->Frame().windowTitle().contains(running)) << program->Frame().windowTitle().toStdString();
  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(program->View().State().runMode, 0);
  EXPECT_FALSE(program->Frame().windowTitle().contains(running));
}

TEST_F(ProgramEndToEnd, ALoggedQsoWidensTheListColumnsToTheirContents) {
  Start("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  auto* list = program->Form().findChild<QTableView*>("ctl495");
  ASSERT_NE(list, nullptr);
  // A call of 19 characters and a number of 22 digits, far longer than ordinary entries, so that
  // columns left at an ordinary width would be too narrow.
  LogQso("JA1ABCDEFGHIJKLMNOP", "5991234567890123456789");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  // QTableView makes sizeHintForColumn protected while its base class has it public, so the call
  // goes through a base reference. The function is virtual, so the table's own calculation still
  // runs.
  const QAbstractItemView& cells = *list;  // the width its contents need
  for (int column : {3, 6}) {
    EXPECT_GE(list->columnWidth(column), cells.sizeHintForColumn(column)) << "column " << column;
  }
}

TEST_F(ProgramEndToEnd, TheQsoCacheHoldsEachLoggedQsoOnceAndLosesItOnTakeBack) {
  Start("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  Type("JA1ABC 59913");
  Key(Qt::Key_Return);
  // A reference to the document's own list, so it follows the take-back below, and the iterators
  // FindWorkedQso returns can be compared with its begin() and end().
  QsoList& log = program->Doc().GetQsoList();
  ASSERT_EQ(log.size(), 1u);
  const QsoCache& cache = program->Dupe().Cache();
  EXPECT_EQ(cache.Count(), 1);
  EXPECT_EQ(FindWorkedQso(cache, log, "JA1ABC", 9, kModeCW, 1, 0), log.begin());

  Key(Qt::Key_Slash, Qt::ControlModifier, "/");  // take the QSO back
  // This must hold before the lookup: with the QSO gone from the list, the cache may no longer
  // lead to it, and end() is the answer for no match.
  ASSERT_TRUE(log.empty());
  EXPECT_EQ(program->View().Registration().TakenBack().pending, 1);
  EXPECT_EQ(FindWorkedQso(cache, log, "JA1ABC", 9, kModeCW, 1, 0), log.end());
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ProgramEndToEnd, ClosingWithAModifiedLogAsksAndYesWritesTheFile) {
  Start("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  Type("JA1ABC 59913");
  Key(Qt::Key_Return);
  ASSERT_TRUE(program->Doc().IsModified());
  // Shows that the file found after the close was written by the close and not by an earlier step.
  ASSERT_FALSE(FileExists(folder.File("quelbr.lg8")));

  // Earlier messages are dropped so that entry 0 is the save question. The answer is set before
  // close(), because the question is asked while close() is still running.
  box.Clear();
  box.Answer(IDYES);
  EXPECT_TRUE(program->Frame().close());
  // The save question, then the notice that the unnamed log is saved as quelbr.lg8.
  ASSERT_GE(box.shown().size(), 1u);
  EXPECT_NE(box.shown()[0].text.find(J("保存しますか")), std::string::npos);
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_STREQ(saved->front().GetCall(), "JA1ABC");
  // A new store reads the settings file as the closed program left it. The default of -1 makes a
  // missing CloseDocMod fail instead of passing as 0.
  IniStore after(folder.File("quelbrix.ini"));
  EXPECT_EQ(after.GetInt("CurrentData", "CloseDocMod", -1), 0);
}

TEST_F(ProgramEndToEnd, TheLogNamedOnTheCommandLineIsOpenedAndListed) {
  const std::string log = folder.File("field.lg8");
  QsoList qsos;
  for (const char* call : {"JA1AAA", "JA2BBB"}) {
    CQsoData q;
    q.SetCall(call);
    q.SetBand(9);
    q.SetMode(kModeCW);
    // The list's size before the push serves as the index, so the two QSOs are at 1700000000 and
    // 1700000060.
    q.SetTime(1700000000 + 60 * static_cast<std::int64_t>(qsos.size()));
    qsos.push_back(q);
  }
  ASSERT_TRUE(WriteLogFile(log, qsos));
  Start("", log);
  EXPECT_EQ(program->Doc().GetPathName(), log);
  EXPECT_EQ(program->Form().findChild<QTableView*>("ctl495")->model()->rowCount(), 2);
  EXPECT_TRUE(program->Frame().windowTitle().startsWith("field.lg8"));
  // Opening the log must fill the cache as well as the list; the check on JA2BBB below relies on
  // that.
  EXPECT_EQ(program->Dupe().Cache().Count(), 2);

  // A call of the opened log is worked before.
  Type("JA2BBB");
  // The settings are empty here, so Return, not the space key, is used to have the call checked.
  Key(Qt::Key_Return);
  EXPECT_EQ(program->View().StatusShowsDupe(), 1);
}

TEST_F(ProgramEndToEnd, AnUnreadableLogOnTheCommandLineStartsANewLog) {
  const std::string log = folder.File("broken.lg8");
  // The file exists and can be read but its content is no log, so this tests a failed parse and
  // not a missing file.
  ASSERT_TRUE(WriteFileAtomic(log, "not a log"));
  Start("", log);
  // The document falls back to the default path, so it no longer points at broken.lg8.
  EXPECT_EQ(program->Doc().GetPathName(), folder.File("quelbr.lg8"));
  EXPECT_TRUE(program->Doc().GetQsoList().empty());
  EXPECT_FALSE(box.shown().empty());  // the document said why
}

}  // namespace
}  // namespace qbx
