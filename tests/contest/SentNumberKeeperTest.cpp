/*
 * Drives the keeper that fills, steps and stores an entry form's sent and received exchange, with
 * a fake form in place of the real one. The keeper reads state and box texts through the host
 * interface, takes numbers from the log and band texts from the settings, and writes the results
 * back to the boxes. Tests change the host's fields between calls, as an operator or a band change
 * would.
 */
#include <gtest/gtest.h>

#include "contest/SentNumberKeeper.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The boxes and state of an entry form, as the keeper sees them.
class FakeHost : public ISentNumberHost {
 public:
  SentNumberContext SentNumberState() const override { return state; }
  std::string SentBoxText() const override { return sent; }
  // The counter tells a box that was left alone from one rewritten with the same text.
  void SetSentBoxText(const std::string& text) override { sent = text; ++sentWrites; }
  std::string ReceivedBoxText() const override { return rcvd; }
  void SetReceivedBoxText(const std::string& text) override { rcvd = text; }
  void RefocusAfterStep() override { ++refocused; }

  SentNumberContext state;
  std::string sent, rcvd;
  int sentWrites = 0, refocused = 0;
};

class SentNumberKeeperTest : public ::testing::Test {
 protected:
  // What registration does with the boxes: log the QSO, then step the sent number.
  void LogQso(const std::string& call) {
    CQsoData q;
    q.SetCall(call);
    q.SetSent(host.sent);
    q.SetRcvd(host.rcvd);
    q.SetMode(host.state.mode);
    q.SetBand(host.state.band);
    log.push_back(q);
    keeper.StepSentNumber(1);
  }

  // Order matters: the settings file lies in the folder, and the keeper is built from host, log
  // and ini, so it comes last and is destroyed first.
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  QsoList log;
  FakeHost host;
  SentNumberKeeper keeper{host, log, ini};
};

TEST_F(SentNumberKeeperTest, SerialModeNumbersEachLoggedQso) {
  host.state.serialMode = 1;
  host.state.mode = kModeCW;
  keeper.SetSentExchange(1);
  EXPECT_EQ(host.sent, "599001");
  for (const char* call : {"JA1AAA", "JA2BBB", "JA3CCC"}) {
    host.rcvd = "599123";
    LogQso(call);
  }
  std::vector<std::string> sent;
  for (const auto& q : log) sent.push_back(q.GetSent());
  EXPECT_EQ(sent, (std::vector<std::string>{"599001", "599002", "599003"}));
  EXPECT_EQ(host.sent, "599004");
  // A restart recomputes the number from the log.
  host.sent.clear();
  // The box is empty, so the number can come only from the last logged QSO: 599003 gives 599004.
  keeper.SetSentExchange(1);
  EXPECT_EQ(host.sent, "599004");
}

TEST_F(SentNumberKeeperTest, BandChangeStoresTheOldBandAndFillsTheNewOne) {
  host.state.mode = kModeCW;
  host.state.band = kBand7;
  host.sent = "59910M";
  // The save comes while the box still holds the old band's text; the new band's text replaces it
  // afterwards.
  keeper.SaveSentExchangeForBand(kBand7);
  host.state.band = kBand14;
  keeper.SetSentExchange(0);
  // Nothing is stored for 14 MHz yet, so the box gets the bare report.
  EXPECT_EQ(host.sent, "599");
  host.sent = "59920H";
  keeper.SaveSentExchangeForBand(kBand14);
  host.state.band = kBand7;
  keeper.SetSentExchange(0);
  EXPECT_EQ(host.sent, "59910M");
  // The settings hold the text without its report; reloading puts 599 in front of "30P".
  ini.WriteString("UrCnum", "7MHz", "30P");
  keeper.ReloadSentExchange();
  EXPECT_EQ(host.sent, "59930P");
}

TEST_F(SentNumberKeeperTest, StepsRefocusAndLeaveUnwrittenBoxesAlone) {
  host.state.contestNo = 99;
  host.sent = "5990";
  // "5990" has no number to step in contest 99, so the box is not written, yet the focus is still
  // set again.
  keeper.StepSentNumber(0);
  EXPECT_EQ(host.sentWrites, 0);
  EXPECT_EQ(host.refocused, 1);
  host.rcvd = "599012";
  keeper.StepReceivedNumber(1);
  EXPECT_EQ(host.rcvd, "599012") << "contest 99 leaves the received box alone";
  EXPECT_EQ(host.refocused, 2);
  host.state.contestNo = 0;
  host.state.serialMode = 1;
  keeper.StepReceivedNumber(1);
  EXPECT_EQ(host.rcvd, "599013");
}

}  // namespace
}  // namespace qbx
