// The Hamlog CSV (V5) export in the running program: korvemat (the real tool with the
// stand-in library beside the database) refreshes the dump on the Hamlog worker, the file is
// written with the past names, codes and QTHs, the folder is stored and the backup question
// follows. Also the output dialog's switches and its QSL sub-dialog.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "fakes/ScriptedFileDialog.h"
#include "korvemat/HamlogFixture.h"
#include "logio/ui/DlgHamlog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/MenuItems.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QuelbrixDoc.h"
#include "logio/HamlogCommands.h"
#include "logio/HamlogExportOptions.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

using test::OutputMenuItem;

// Answers every modal dialog that opens: the output dialog with OK, any other with Cancel.
// The names of the dialogs answered, in order.
class DialogAnswerer {
 public:
  DialogAnswerer() {
    poll_.setInterval(5);
    // The poll keeps running inside the nested event loops of modal dialogs, so it can answer a
    // dialog while the code that opened it is still blocked.
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Comparing with last_ keeps a dialog that is still the active one from being answered again
      // at the next tick. The pointer is only compared, never followed, so it may outlive its
      // dialog.
      if (!dialog || !dialog->isVisible() || dialog == last_) return;
      last_ = dialog;
      answered.push_back(dialog->objectName().toStdString());
      // Clicking the real OK button takes the same path as a user; rejecting the others means that
      // the backup question is declined and no backup is started.
      if (dialog->objectName() == "CDlgHamlog") dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      else dialog->reject();
    });
    poll_.start();
  }
  std::vector<std::string> answered;

 private:
  QTimer poll_;
  QDialog* last_ = nullptr;
};

// Each QSO gets the same local time, so the rows of the output differ only by call, mode, band,
// numbers and the data looked up.
CQsoData Qso(const char* call, ModeCode mode, BandCode band, const char* sent, const char* rcvd) {
  CQsoData q;
  q.SetCall(call);
  q.SetMode(mode);
  q.SetBand(band);
  q.SetTime(test::LocalAt(2024, 5, 3, 12, 34));
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  return q;
}

class HamlogExportProgram : public ProgramFixture {};

TEST_F(HamlogExportProgram, V5FileWithPastDataFromTheMenu) {
  TempFolder hamlog;
  hamlog.Write("hamlog.hdb", kFakeHdbThreeRecords);
  // The library goes into the database's own folder, where the tool looks for it.
  ASSERT_TRUE(CopyFileTo(std::string(QBX_FAKE_HAMLOG_DIR) + "/Hamlog50.dll", hamlog.File("Hamlog50.dll"), false));
  // DataImport=1 turns on the lookup of past data, and DataImportHDB names the database it reads;
  // both must be in the settings before the program starts.
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n[Hamlog]\r\nDataImport=1\r\nDataImportHDB=" +
                hamlog.File("hamlog.hdb") + "\r\n");
  StartProgram();
  // Possible only after StartProgram, as the Hamlog service belongs to the running program; it
  // must also come before the command that launches the tool.
  program->Hamlog().SetToolFolder(FolderOf(QBX_KORVEMAT_PATH));
  program->Doc().AppendQso(Qso("JA1ABC", 0, 2, "599100", "599200"));
  program->Doc().AppendQso(Qso("JA3AAA", 2, 4, "59100", "59200"));
  // This call gets no past data, so its row below has an empty code, name and QTH, while the other
  // two are filled from the database.
  program->Doc().AppendQso(Qso("JA2XYZ", 0, 2, "599100", "599300"));
  const std::string output = folder.File("out/contest.csv");
  ASSERT_TRUE(MakeFolder(folder.File("out")));
  dialog.Answer(output);

  QAction* command = OutputMenuItem(program->Frame(), "HAMLOG CSVﾌｧｲﾙ出力(V5)");
  ASSERT_NE(command, nullptr);
  ASSERT_NE(OutputMenuItem(program->Frame(), "HAMLOG K3ﾌｧｲﾙ出力(V4以前)"), nullptr);
  ASSERT_NE(OutputMenuItem(program->Frame(), "HAMLOG TXTﾌｧｲﾙ出力(V4以前)"), nullptr);
  ASSERT_NE(OutputMenuItem(program->Frame(), "LOGCSWファイル出力"), nullptr);
  // Created before trigger so that its timer is already running when the output dialog blocks.
  DialogAnswerer answerer;
  command->trigger();
  QElapsedTimer waited;
  waited.start();
  // The dump runs on a worker and its completion arrives through the event loop, so events are
  // pumped until the second dialog has been answered. The limit of 120000 ms ends the wait if it
  // does not come.
  while (answerer.answered.size() < 2 && waited.elapsed() < 120000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_EQ(answerer.answered, (std::vector<std::string>{"CDlgHamlog", "CDlgHamlogBackup"}));
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].defaultExt, "csv");
  // The ternary guards the index: the text is taken only when a message was shown.
  EXPECT_TRUE(box.shown().empty()) << (box.shown().empty() ? "" : Cp932ToUtf8(box.shown()[0].text));

  EXPECT_EQ(ReadWholeFile(folder.File("hldat.csv")).value_or(""), kDumpWithoutFlag);
  // In each row the contest number is cut from the report: 599100 leaves 599, and 59100 leaves 59.
  // Every field is quoted and a quote inside one is doubled, so the name Ha"na,ko is written as
  // "Ha""na,ko" and its comma does not split the field.
  EXPECT_EQ(ReadWholeFile(output).value_or(""),
            "\"JA1ABC\",\"24/05/03\",\"12:34J\",\"599\",\"599\",\"7\",\"CW\",\"100110\",\"PM95\",\"J\",\"Taro\","
            "\"Tokyo\",\"\",\" \",\"0\"\r\n"
            "\"JA3AAA\",\"24/05/03\",\"12:34J\",\"59\",\"59\",\"14\",\"SSB\",\"2701\",\"\",\"J\",\"Ha\"\"na,ko\","
            "\"Osaka Sakai\",\"\",\" \",\"0\"\r\n"
            "\"JA2XYZ\",\"24/05/03\",\"12:34J\",\"599\",\"599\",\"7\",\"CW\",\"\",\"\",\"J\",\"\",\"\",\"\",\" \","
            "\"0\"\r\n");
  EXPECT_EQ(ini->GetString("Fpath", "HamLogV5", ""), Utf8ToCp932(folder.File("out/")));
  EXPECT_EQ(ini->GetString("Hamlog", "DataImport", ""), "1");
}

TEST(DlgHamlog, SwitchesAndValues) {
  ScriptedMessageBox box;
  HamlogDialogValues v;
  v.rem1 = "abc";
  v.qslSel = 1;
  // The four flags decide which controls are usable and how the window is titled. The same values
  // are opened with three sets of flags in this test, so the differences come from the flags
  // alone.
  CDlgHamlog csv({true, true, false, true}, v, {}, nullptr);
  EXPECT_EQ(csv.windowTitle(), QString::fromUtf8("Hamlog用データ設定"));
  EXPECT_TRUE(csv.Control(1002)->isEnabled());
  EXPECT_FALSE(csv.Control(1029)->isEnabled());
  EXPECT_FALSE(csv.Control(1659)->isEnabled());  // until 1002 is checked
  qobject_cast<QCheckBox*>(csv.Control(1002))->setChecked(true);
  EXPECT_TRUE(csv.Control(1659)->isEnabled());
  // qslSel 1 opens the dialog on the second QSL choice, which enables 1568 and leaves 1566
  // disabled.
  EXPECT_TRUE(csv.Control(1568)->isEnabled());   // QSL radio N
  EXPECT_FALSE(csv.Control(1566)->isEnabled());
  EXPECT_FALSE(csv.Control(1053)->isEnabled());  // mode not forced
  qobject_cast<QCheckBox*>(csv.Control(999))->setChecked(true);
  EXPECT_TRUE(csv.Control(1053)->isEnabled());
  qobject_cast<QLineEdit*>(csv.Control(1053))->setText("DATA");
  // The values are read from the controls without pressing OK: 1002 comes back as dataImport 1,
  // and 999 with its text as the forced mode.
  const HamlogDialogValues after = csv.Values();
  EXPECT_EQ(after.rem1, "abc");
  EXPECT_EQ(after.qslSel, 1);
  EXPECT_EQ(after.dataImport, 1);
  EXPECT_TRUE(after.forceMode);
  EXPECT_EQ(after.forcedMode, "DATA");

  CDlgHamlog txt({true, false, true, false}, v, {}, nullptr);
  // With this set of flags the past-data box 1002 is disabled as well, so 1659 cannot be reached
  // through it.
  EXPECT_FALSE(txt.Control(997)->isEnabled());
  EXPECT_FALSE(txt.Control(1568)->isEnabled());
  EXPECT_FALSE(txt.Control(831)->isEnabled());
  EXPECT_FALSE(txt.Control(1002)->isEnabled());
  CDlgHamlog logcsw({false, false, false, true}, v, {}, nullptr);
  EXPECT_EQ(logcsw.windowTitle(), QString::fromUtf8("LOGCSW用データ設定"));
  EXPECT_TRUE(logcsw.Control(1029)->isEnabled());
  EXPECT_FALSE(logcsw.Control(833)->isEnabled());
  EXPECT_TRUE(logcsw.Control(832)->isEnabled());
  qobject_cast<QLineEdit*>(logcsw.Control(1029))->setText("Fuji");
  EXPECT_EQ(logcsw.Values().place, "Fuji");
}

TEST(DlgHamlog, QslCharactersStayOpenOnBadValues) {
  ScriptedMessageBox box;
  CDlgHamlogQSL dialog(HamlogQslChars{}, box, nullptr);
  // Four characters break the limit of three. The single Japanese character tried next is short
  // enough, so it gets past the length check and is refused for its kind instead.
  dialog.findChild<QLineEdit*>("1344")->setText("ABCD");
  dialog.OnOk();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("3文字以内にしてください"));
  // OnOk is called directly on a dialog that is not shown, so the result code, not visibility,
  // tells whether it was accepted.
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  dialog.findChild<QLineEdit*>("1344")->setText(QString::fromUtf8("あ"));
  dialog.OnOk();
  ASSERT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[1].text, J("日本語は使用しないでください"));
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  dialog.findChild<QLineEdit*>("1344")->setText("X");
  dialog.OnOk();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Values().jDx, "X");
}

TEST(DlgHamlog, DataImportSettingsEnablesAndDatabaseButton) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  ScriptedFileDialog files;
  HamlogDialogServices services;
  services.ini = &ini;
  services.files = &files;
  HamlogDataImportSettings s;
  s.qslNset = 1;
  // The second argument is the import choice: 0 disables all the listed controls, and 2 enables
  // them except 1572, which also depends on 1190.
  CDlgHamlogDataImportSet notRefer(s, 0, services, nullptr);
  for (const char* id : {"1969", "1478", "1479", "1188", "1189", "1190", "926", "1567", "1572"})
    EXPECT_FALSE(notRefer.findChild<QWidget*>(id)->isEnabled()) << id;
  CDlgHamlogDataImportSet refer(s, 2, services, nullptr);
  for (const char* id : {"1969", "1478", "1479", "1188", "1189", "1190", "926", "1567"})
    EXPECT_TRUE(refer.findChild<QWidget*>(id)->isEnabled()) << id;
  EXPECT_FALSE(refer.findChild<QWidget*>("1572")->isEnabled());  // until 1190 is checked
  refer.findChild<QCheckBox*>("1190")->setChecked(true);
  EXPECT_TRUE(refer.findChild<QWidget*>("1572")->isEnabled());
  // This choice disables 1189 and also 1572, although 1190 was checked just before; 926 does not
  // depend on it.
  refer.findChild<QRadioButton*>("1479")->setChecked(true);  // the latest QSL column
  EXPECT_FALSE(refer.findChild<QWidget*>("1189")->isEnabled());
  EXPECT_FALSE(refer.findChild<QWidget*>("1572")->isEnabled());
  EXPECT_TRUE(refer.findChild<QWidget*>("926")->isEnabled());
  refer.findChild<QRadioButton*>("1221")->setChecked(true);
  // Two characters are entered but one comes back, as the X checked below shows: each exclusion
  // box stands for a single character.
  refer.findChild<QLineEdit*>("1573")->setText("XY");
  HamlogDataImportSettings after = refer.Values();
  EXPECT_EQ(after.qslNset, 2);
  EXPECT_EQ(after.fmode, 2);
  EXPECT_EQ(after.qslNExclude, 1);
  EXPECT_EQ(after.excludeChars[1], "X");
  // The database: stored at once with its folder.
  files.Answer(folder.File("hl/hamlog.hdb"));
  // Nothing accepts the dialog here, so the settings checked below are written by the button
  // itself, not by OK.
  refer.OnChooseDatabase();
  EXPECT_EQ(files.requests[0].title, J("Hamlogのhdbファイルを指定してください"));
  EXPECT_EQ(ini.GetString("Hamlog", "DataImportHDB", ""), folder.File("hl/hamlog.hdb"));
  EXPECT_EQ(ini.GetString("Fpath", "HamlogHDB", ""), folder.File("hl/"));
  EXPECT_EQ(refer.Values().database, folder.File("hl/hamlog.hdb"));
}

TEST(DlgHamlog, ContestNameIsAppendedToTheChosenBox) {
  TempFolder folder;
  // A line holds the contest number, a space and the name in CP932; the 4 matches what the contest
  // callback below returns.
  folder.Write("cname.txt", "4 " + J("オール東京") + "\r\n");
  IniStore ini(folder.File("quelbrix.ini"));
  HamlogDialogServices services;
  services.ini = &ini;
  services.programFolder = folder.path();
  services.contest = [] { return 4; };
  HamlogDialogValues v;
  v.rem1 = "JA";
  CDlgHamlog dialog({true, true, false, true}, v, services, nullptr);
  // The first call adds the plain name after a space. With 1754 checked the second call adds it
  // again between percent signs, so JA grows to JA, name, %name%.
  dialog.OnContestName();
  qobject_cast<QCheckBox*>(dialog.Control(1754))->setChecked(true);
  dialog.OnContestName();
  EXPECT_EQ(dialog.Values().rem1, "JA " + J("オール東京") + " %" + J("オール東京") + "%");
  // Moves the target to the second remarks box. That box is empty, so no space is put in front,
  // and 1754 is still checked, so the percent signs stay.
  qobject_cast<QRadioButton*>(dialog.Control(1753))->setChecked(true);
  dialog.OnContestName();
  EXPECT_EQ(dialog.Values().rem2, "%" + J("オール東京") + "%");
}

}  // namespace
}  // namespace qbx
