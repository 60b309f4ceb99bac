// The whole program in RTTY with a recording engine in place of MMTTY: the message keys hand
// the expanded messages to the engine, the UR key marks the call in the Now-Call list first,
// and the registration notes a non-standard speed in the remarks once.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/ContestIds.h"
#include "app/QuelbrixDoc.h"
#include "digital/DigitalComponent.h"
#include "fakes/RecordingRttyEngine.h"
#include "support/TestKeys.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ViewTimers.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

using namespace test_keys;

class ProgramDigital : public ProgramFixture {
 protected:
  void Start(const std::string& settings) {
    WriteSettings("[CurrentData]\r\nMode=1\r\n[MYLOC]\r\nCALL=QQ5AAA\r\n" + settings);
    if (HasFatalFailure()) return;
    StartProgram();
    program->Digital().SetEngine(&engine);
    program->Digital().SetWindowInUse(true);
  }
  void TearDown() override {
    if (program) program->Digital().SetEngine(nullptr);
    ProgramFixture::TearDown();
  }
  RecordingRttyEngine engine;
};

TEST_F(ProgramDigital, MessageKeysSendTheExpandedTexts) {
  Start("[RTTY]\r\nCallList_on=1\r\n");
  ASSERT_EQ(program->View().State().mode, kModeRTTY);
  DigitalComponent& digital = program->Digital();
  digital.SetCallListShown(true);
  digital.CallList().Add("QQ9ZZ");

  Key(Qt::Key_F5);
  ASSERT_EQ(engine.sent.size(), 1u);
  // The default text holds its own call literally, whatever the own call.
  EXPECT_EQ(engine.sent[0], "CQ TEST DE QQ1QQQ QQ1QQQ CQ \\");

  Type("QQ9ZZ");
  program->View().SetBoxText(kCtlSentBox, "599012");
  EXPECT_FALSE(digital.CallList().At(0).marked);
  Key(Qt::Key_F6);
  ASSERT_EQ(engine.sent.size(), 2u);
  EXPECT_EQ(engine.sent[1], "QQ9ZZ UR 599012 012 BK \\");
  EXPECT_TRUE(digital.CallList().At(0).marked);
}

// In a time-exchange contest the UR message marks the sent exchange: the clock step leaves it
// as it was sent until the entry is cancelled.
TEST_F(ProgramDigital, SentTimeStaysAsSentInTheTimeExchangeContests) {
  Start("");
  program->View().State().contest = kContestBartgHfRtty;
  program->View().SetBoxText(kCtlSentBox, "599 001");
  program->ViewTimer().ClockStep();
  ASSERT_EQ(program->View().BoxText(kCtlSentBox).size(), 8u);  // "599 hhmm"
  Type("QQ9ZZ");
  program->View().SetBoxText(kCtlSentBox, "599 99");  // short: the clock step always rewrites it
  Key(Qt::Key_F6);
  ASSERT_EQ(engine.sent.size(), 1u);
  EXPECT_TRUE(program->Digital().SentExchangeMark());
  program->ViewTimer().ClockStep();
  EXPECT_EQ(program->View().BoxText(kCtlSentBox), "599 99");
  program->View().OnCancelButton();
  EXPECT_FALSE(program->Digital().SentExchangeMark());
  program->View().SetBoxText(kCtlSentBox, "599 99");
  program->ViewTimer().ClockStep();
  EXPECT_EQ(program->View().BoxText(kCtlSentBox).size(), 8u);
}

// The received-text scan asks the program's log: a call worked on this band and mode is a
// dupe with its worked-before line in the status line; one worked on another band only is
// coloured as logged.
TEST_F(ProgramDigital, ScanColoursLoggedCallsAndShowsDupes) {
  Start("[RTTY]\r\nAutoDupe=1\r\nAutoColor=1\r\n");
  CEntryView& view = program->View();
  const BandCode band = view.State().band;
  auto log = [&view](const char* call, BandCode b) {
    view.State().band = b;
    view.SetBoxText(kCtlCallBox, call);
    view.SetBoxText(kCtlNumberBox, "599001");
    view.Registration().OnRegisterButton();
  };
  log("QQ8YY", band);
  log("QQ7XX", band == kBand7 ? kBand14 : kBand7);
  view.State().band = band;
  ASSERT_EQ(program->Doc().GetQsoList().size(), 2u);

  DigitalComponent& digital = program->Digital();
  digital.ScanReceived("QQ7XX ");
  ASSERT_TRUE(digital.LastScanned().has_value());
  ASSERT_FALSE(digital.LastScanned()->formats.empty());
  EXPECT_EQ(digital.LastScanned()->formats.back().colour, RttyWordColour::kOtherBand);
  EXPECT_FALSE(digital.LastScanned()->workedBefore.has_value());

  digital.ScanReceived("QQ8YY ");
  ASSERT_FALSE(digital.LastScanned()->formats.empty());
  EXPECT_EQ(digital.LastScanned()->formats.back().colour, RttyWordColour::kDupe);
  EXPECT_EQ(view.StatusText().rfind("QQ8YY", 0), 0u) << view.StatusText();
  EXPECT_EQ(digital.Candidate(), "QQ8YY");

  digital.ScanReceived("QQ5NEW ");
  EXPECT_EQ(digital.LastScanned()->formats.back().colour, RttyWordColour::kCall);
}

TEST_F(ProgramDigital, RegistrationNotesTheSpeedOnce) {
  Start("[RTTY]\r\nRembps=1\r\n");
  engine.mmttySpeed100 = 7500;
  Type("QQ9ZZ");
  program->View().SetBoxText(kCtlNumberBox, "599001");
  program->View().SetBoxText(kCtlRemarks, "HELLO 45.45bps");
  program->View().Registration().OnRegisterButton();
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_STREQ(program->Doc().GetQsoList().back().GetRemarks(), "HELLO 75.00bps ");
}

}  // namespace
}  // namespace qbx
