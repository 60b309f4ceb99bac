// The per-band recount in the whole program: the start-up recount of the welcome QSO party
// marks a QSO between two W stations, the list shows the mark and the saved log keeps it.
#include <QApplication>
#include <QTableView>
#include <gtest/gtest.h>

#include "app/LogFile.h"
#include "platform/Files.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/QsoListModel.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QuelbrixDoc.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

using namespace test_keys;

class ProgramRecount : public ProgramFixture {};

TEST_F(ProgramRecount, TheWelcomePartysStartUpRecountMarksAQsoBetweenTwoWStationsAndTheSaveKeepsIt) {
  const std::string log = folder.File("welcome.lg8");
  CQsoData q;
  q.SetCall("JA1ABC");
  q.SetBand(kBand7);
  q.SetMode(kModeCW);
  q.SetSent("59905W");
  q.SetRcvd("59912W");
  q.SetTime(1700000000);
  LogHeader header;
  header.entry.contest = 250;
  header.entry.band = kBand7;
  header.phonePoints.fill(1);
  header.cwPoints.fill(1);
  ASSERT_TRUE(WriteFileAtomic(log, *BuildLogFile({q}, header, '8')));
  WriteSettings("[CurrentData]\r\nMulti=250\r\nFrequency=2\r\n");
  StartProgram(log);
  QApplication::processEvents();  // the start-up run again from the message queue
  ASSERT_EQ(program->View().State().contest, 250);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_EQ(program->Doc().GetQsoList().front().GetDupeFlag(), 1);
  auto* list = program->Form().findChild<QTableView*>("ctl495");
  ASSERT_EQ(list->model()->rowCount(), 1);
  EXPECT_EQ(list->model()->index(0, 9).data().toString().toStdString(), "*");
  EXPECT_TRUE(program->Doc().IsModified());

  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = SavedQsos(log);
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_EQ(saved->front().GetDupeFlag(), 1);
}

}  // namespace
}  // namespace qbx
