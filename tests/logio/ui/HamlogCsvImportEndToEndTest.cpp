// The Hamlog CSV import through the program as main() builds it: a saved log open, the file
// imported from the menu with the options dialog answered, the new log saved beside the file
// (the old log untouched); then Cancel in the options dialog leaves the imported log as it is.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/LogFile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/MenuItems.h"
#include "support/SavedLog.h"
#include "support/TestTime.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"

namespace qbx {
namespace {

using test::OutputMenuItem;

// Presses the button (by object name) of the next modal dialog once it is open, after `set`
// has had the dialog; the names of the dialogs answered.
void AnswerNextDialog(const char* button, std::vector<std::string>& answered,
                      std::function<void(QDialog*)> set = {}) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, button, &answered, set] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answered.push_back(dialog->objectName().toStdString());
    if (set) set(dialog);
    dialog->findChild<QPushButton*>(button)->click();
  });
  poll->start();
}

using HamlogCsvImportEndToEnd = ProgramFixture;

TEST_F(HamlogCsvImportEndToEnd, ImportSaveAndCancel) {
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n");
  const std::string log = folder.File("contest.lg8");
  {
    QsoList qsos;
    for (int i = 0; i < 10; ++i) {
      CQsoData q;
      q.SetCall("JA" + std::to_string(i) + "OLD");
      q.SetBand(kBand7);
      q.SetTime(test::LocalAt(2024, 5, 3, 12, i));
      qsos.push_back(q);
    }
    ASSERT_TRUE(WriteLogFile(log, qsos));
  }
  const std::string oldBytes = ReadWholeFile(log).value_or("");
  StartProgram(log);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 10u);

  const std::string csv = folder.File("hamlog.csv");
  ASSERT_TRUE(WriteFileAtomic(csv, "JA1ABC,24/05/03,12:34J,599,599,7.012,CW,,,J,,,100,,0\r\n"
                                   "\"JR2XYZ\",\"24/05/03\",\"12:35J\",\"59\",\"59\",\"14.2\",\"SSB\",\"\",\"\","
                                   "\"J\",\"\",\"\",\"13M\",\"\",\"0\"\r\n"
                                   "JA3AAA,24/05/03,03:40U,599,599,21,CW,,,J,,,200,,0"));
  QAction* import = OutputMenuItem(program->Frame(), "HAMLOG CSVファイルを開く");
  ASSERT_NE(import, nullptr);
  std::vector<std::string> answered;
  dialog.Answer(csv);
  AnswerNextDialog("button1", answered, [](QDialog* d) {
    // The presets: received number from Remarks 1, sent number fixed.
    EXPECT_TRUE(d->findChild<QRadioButton*>("radio992")->isChecked());
    EXPECT_TRUE(d->findChild<QRadioButton*>("radio1173")->isChecked());
    d->findChild<QLineEdit*>("edit991")->setText("25M");
  });
  import->trigger();
  QApplication::processEvents();
  EXPECT_EQ(answered, std::vector<std::string>{"CDlgHamlogTXTOpen"});
  ASSERT_EQ(program->Doc().GetQsoList().size(), 3u);
  EXPECT_EQ(program->Doc().GetPathName(), folder.File("hamlog.LG8"));
  auto* count = program->Form().findChild<QLineEdit*>("ctl300");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->text(), QString::fromUtf8("3局"));

  ASSERT_TRUE(program->Doc().OnFileSave());
  const std::optional<QsoList> saved = SavedQsos(folder.File("hamlog.LG8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 3u);
  EXPECT_STREQ(saved->front().GetRcvd(), "599100");
  EXPECT_STREQ(saved->front().GetSent(), "59925M");
  EXPECT_STREQ(std::next(saved->begin())->GetRcvd(), "5913M");
  EXPECT_EQ(saved->back().GetTime(), test::UtcAt(2024, 5, 3, 3, 40));
  EXPECT_EQ(ReadWholeFile(log).value_or(""), oldBytes) << "the old log is not touched";

  // Cancel in the options dialog: the imported log stays.
  dialog.Answer(csv);
  AnswerNextDialog("button2", answered);
  import->trigger();
  QApplication::processEvents();
  EXPECT_EQ(answered.size(), 2u);
  EXPECT_EQ(program->Doc().GetQsoList().size(), 3u);
  EXPECT_EQ(program->Doc().GetPathName(), folder.File("hamlog.LG8"));
  EXPECT_EQ(count->text(), QString::fromUtf8("3局"));
}

}  // namespace
}  // namespace qbx
