// The scoring component in the whole program: a typed QSO is scored, the contest choice hands
// its point values on at once, and a log's header values are read on the next start-up run.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/LogFile.h"
#include "platform/Files.h"
#include "support/TestKeys.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/QuelbrixDoc.h"
#include "dupe/EntityLookup.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/ScoringComponent.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

using namespace test_keys;

// Each test writes its settings first, starts the program, and then reads the scores through
// Totals(), which needs the running program and is asked anew at each check.
class ProgramScoring : public ProgramFixture {
 protected:
  const BandScoreTotals& Totals() { return program->Scoring().Totals(); }
};

TEST_F(ProgramScoring, ATypedPhoneQsoEarnsTheBandsPhoneValueAndTheEntityLookupHoldsTheFile) {
  // The 14 MHz phone value is set to 3, unlike the 1 the other tests find at start, so 3 points
  // for one QSO show that this key was used.
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nMode=2\r\nFrequency=4\r\nDXCCseek=0\r\n"
                "[PointPhone]\r\n14MHz=3\r\n");
  StartProgram();
  // The program's one entity lookup holds the country file, with the entity options.
  EXPECT_TRUE(program->Entities().IsOpen());
  EXPECT_FALSE(program->Entities().Options().seek);
  EXPECT_TRUE(program->Entities().Options().cache);
  ASSERT_EQ(Totals().pointValues.phone[kBand14], 3);
  LogQso("JA1ABC", "5910");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  // One phone QSO adds its 3 points to the phone sum alone; the other modes' sum stays 0.
  EXPECT_EQ(Totals().pointsPhone[kBand14], 3);
  EXPECT_EQ(Totals().pointsOther[kBand14], 0);
}

TEST_F(ProgramScoring, ChoosingAContestGivesItsPointValuesWithoutARestart) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  StartProgram();
  ASSERT_EQ(Totals().pointValues.phone[kBand1R9], 1);
  // The selection dialog is modal and holds up the click that opens it, so the polling timer must
  // be running before that click.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      // Stopped before the buttons are pressed, so a further tick cannot press them twice;
      // deleteLater because the timer is still inside its own signal.
      timer->stop();
      timer->deleteLater();
      w->findChild<QRadioButton*>("c563")->click();  // All Asian DX (8)
      w->findChild<QPushButton*>("c1")->click();
    }
  });
  timer->start();
  static_cast<QPushButton*>(program->Form().Control(kCtlContestName))->click();
  QApplication::processEvents();
  ASSERT_EQ(program->View().State().contest, 8);
  EXPECT_EQ(Totals().pointValues.phone[kBand1R9], 3);
  EXPECT_EQ(Totals().pointValues.other[kBand1R9], 9);
}

TEST_F(ProgramScoring, AnOpenedLogsHeaderValuesAreTheNextRunsPointValues) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  StartProgram();
  ASSERT_EQ(Totals().pointValues.phone[kBand14], 1);

  LogHeader header;
  header.phonePoints.fill(1);
  header.cwPoints.fill(1);
  // Phone 3 and CW 6 differ from each other and from the 1 elsewhere, so swapped tables would
  // show. The CW value comes back under pointValues.other.
  header.phonePoints[kBand14] = 3;
  header.cwPoints[kBand14] = 6;
  const std::optional<std::string> bytes = BuildLogFile({}, header, '8');
  ASSERT_TRUE(bytes.has_value());
  ASSERT_TRUE(WriteFileAtomic(folder.File("aa.lg8"), *bytes));
  ASSERT_TRUE(program->Doc().OnOpenDocument(folder.File("aa.lg8")));
  // Lets work queued by the opening run before the values are read.
  QApplication::processEvents();
  EXPECT_EQ(Totals().pointValues.phone[kBand14], 3);
  EXPECT_EQ(Totals().pointValues.other[kBand14], 6);
}

}  // namespace
}  // namespace qbx
