// ADIF through the program as main() builds it: an empty log, the ADIF file imported from the
// file output menu, the log saved, the ADIF file written again from the program and compared
// with the file read, byte for byte.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/LogFile.h"
#include "app/Version.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/MenuItems.h"
#include "support/SavedLog.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/QuelbrixDoc.h"

namespace qbx {
namespace {

using test::OutputMenuItem;

// Clicks OK in the next modal dialog as soon as it is open; the names of the dialogs answered.
void AnswerNextDialogWithOk(std::vector<std::string>& answered) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, &answered] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answered.push_back(dialog->objectName().toStdString());
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  poll->start();
}

// The file of three QSOs the ADIF writer gives with its default options.
std::string ThreeQsoFile() {
  return "This file is created by QUELBRIX V" + GetProgramVersion() +
         "\r\n<PROGRAMID:20>QUELBRIX ADIF export\r\n<ADIF_VER:5>3.0.8<eoh>\r\n"
         "<CALL:6>JA1ABC<qso_date:8>20240101<time_on:6>233000<MODE:2>CW<band:3>40m<freq:6>7.0125"
         "<RST_SENT:3>599<RST_RCVD:3>599<SRX:3>200<STX:3>100<eor>\r\n"
         "<CALL:6>JR2XYZ<qso_date:8>20240102<time_on:6>001500<MODE:3>SSB<band:3>20m"
         "<RST_SENT:2>59<RST_RCVD:2>59<SRX_STRING:3>13M<STX_STRING:3>10M<eor>\r\n"
         "<CALL:6>JA3AAA<qso_date:8>20240102<time_on:6>003000<MODE:4>MFSK<SUBMODE:3>FT4<band:3>20m"
         "<freq:6>14.080<RST_SENT:3>-10<RST_RCVD:3>-05<SRX:0><STX:0><eor>\r\n";
}

using AdifEndToEnd = ProgramFixture;

TEST_F(AdifEndToEnd, ImportSaveAndExportGiveTheSameFile) {
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n");
  StartProgram();
  ASSERT_TRUE(program->Doc().GetQsoList().empty());
  const std::string adif = folder.File("x.adi");
  ASSERT_TRUE(WriteFileAtomic(adif, ThreeQsoFile()));

  QAction* import = OutputMenuItem(program->Frame(), "adifファイルを開く");
  QAction* output = OutputMenuItem(program->Frame(), "ADIF形式ファイル出力");
  ASSERT_NE(import, nullptr);
  ASSERT_NE(output, nullptr);
  ASSERT_NE(OutputMenuItem(program->Frame(), "WSJT-Xのログを取り込む"), nullptr);

  std::vector<std::string> answered;
  dialog.Answer(adif);
  AnswerNextDialogWithOk(answered);
  import->trigger();
  QApplication::processEvents();
  EXPECT_EQ(answered, std::vector<std::string>{"CDlgADIFinCnum"});
  ASSERT_EQ(program->Doc().GetQsoList().size(), 3u);
  EXPECT_EQ(program->Doc().GetPathName(), folder.File("x.LG8"));

  ASSERT_TRUE(program->Doc().OnFileSave());
  const std::optional<QsoList> saved = SavedQsos(folder.File("x.LG8"));
  ASSERT_TRUE(saved.has_value());
  std::vector<std::string> calls;
  std::vector<std::int64_t> times;
  for (const CQsoData& q : *saved) {
    calls.push_back(q.GetCall());
    times.push_back(q.GetTime());
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"JA1ABC", "JR2XYZ", "JA3AAA"}));
  // 2024-01-01 23:30, 2024-01-02 00:15 and 00:30 UTC.
  EXPECT_EQ(times, (std::vector<std::int64_t>{1704151800, 1704154500, 1704155400}));

  const std::string out = folder.File("out.adi");
  dialog.Answer(out);
  AnswerNextDialogWithOk(answered);
  output->trigger();
  QApplication::processEvents();
  EXPECT_EQ(answered.back(), "CDlgADIF");
  EXPECT_EQ(ReadWholeFile(out).value_or(""), ThreeQsoFile());
}

}  // namespace
}  // namespace qbx
