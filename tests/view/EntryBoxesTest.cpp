// Entry boxes, band and mode change, cancel and undo, transmitter marks.
#include "EntryViewFixture.h"
#include "view/TxMark.h"

namespace qbx {
namespace {

// ChangeMode takes the new mode first and the old one second. In the received box only a leading
// standard report is converted: "59 12" becomes "599 12" and comes back, while "57 12" is kept as
// received and "5" is too short to be a report.
TEST_F(EntryViewTest, ChangeModeConvertsLeadingReportsBothWays) {
  Make();
  view->State().mode = kModeSSB;
  struct Case { const char* rcvd; const char* cw; };
  for (const Case& c : {Case{"59 12", "599 12"}, Case{"57 12", "57 12"}, Case{"5", "5"}}) {
    view->SetBoxText(kCtlNumberBox, c.rcvd);
    view->ChangeMode(kModeCW, kModeSSB, 0);
    EXPECT_EQ(view->BoxText(kCtlNumberBox), c.cw) << c.rcvd;
    view->ChangeMode(kModeSSB, kModeCW, 0);
    EXPECT_EQ(view->BoxText(kCtlNumberBox), c.rcvd) << c.rcvd;
  }
  // The last change in the loop goes back to SSB, so that is the mode left in the ini; the default
  // of -1 would show up if nothing had been stored.
  EXPECT_EQ(ini.GetInt("CurrentData", "Mode", -1), kModeSSB);
}

// The sent box is treated differently from the received box: a non-standard report is first
// replaced by the old mode's standard one and then converted, and the serial after it is kept.
TEST_F(EntryViewTest, ChangeModeFirstGivesTheSentBoxTheOldModesReport) {
  Make();
  view->State().mode = kModeSSB;
  view->SetBoxText(kCtlSentBox, "57 001");
  view->ChangeMode(kModeCW, kModeSSB, 0);  // "57" -> "59" -> "599"
  EXPECT_EQ(view->BoxText(kCtlSentBox), "599 001");
  view->SetBoxText(kCtlSentBox, "579 001");
  view->ChangeMode(kModeSSB, kModeCW, 0);  // "579" -> "599" -> "59"
  EXPECT_EQ(view->BoxText(kCtlSentBox), "59 001");
  EXPECT_EQ(win.texts[kCtlMode], "SSB");
}

// A box that already holds the new mode's report, alone or before a blank, is left as it is:
// converting it again gave "5999 25" in CW and "5925" in SSB.
TEST_F(EntryViewTest, ChangeModeLeavesABoxInTheNewModesShapeAlone) {
  Make();
  struct Case { ModeCode from, to; const char* sent; const char* rcvd; const char* sentAfter; const char* rcvdAfter; };
  // The character after the report decides the shape. "599 12" has a blank there and counts as CW
  // already; "59902" also starts with 599, but a digit follows, so its 59 is converted and the
  // result is "599902".
  const Case cases[] = {
      {kModeSSB, kModeCW, "599 25", "599 12", "599 25", "599 12"},
      {kModeSSB, kModeCW, "599", "599", "599", "599"},
      {kModeCW, kModeSSB, "59 25", "59 12", "59 25", "59 12"},
      // In the old mode's shape: converted once.
      {kModeSSB, kModeCW, "59 25", "59 12", "599 25", "599 12"},
      {kModeCW, kModeSSB, "599 25", "599 12", "59 25", "59 12"},
      // A phone serial of 900 or more is still the old mode's: "59" then "901".
      {kModeSSB, kModeCW, "59901", "59902", "599901", "599902"},
  };
  for (const Case& c : cases) {
    view->State().mode = c.from;
    view->SetBoxText(kCtlSentBox, c.sent);
    view->SetBoxText(kCtlNumberBox, c.rcvd);
    view->ChangeMode(c.to, c.from, 0);
    EXPECT_EQ(view->BoxText(kCtlSentBox), c.sentAfter) << c.sent << " to mode " << c.to;
    EXPECT_EQ(view->BoxText(kCtlNumberBox), c.rcvdAfter) << c.rcvd << " to mode " << c.to;
  }
}

TEST_F(EntryViewTest, ResetNumberBoxAndSentPrefixFollowModeAndContest) {
  Make();
  view->State().mode = kModeCW;
  view->ResetNumberBox();
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599");
  view->State().mode = kModeSSB;
  view->ResetNumberBox();
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "59");
  EXPECT_EQ(win.texts[kCtlNumberBox], "59");
  SetContest(93);
  view->ResetNumberBox();
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "");

  // Contest 93 leaves the number box without a report, so contest 0 is put back before the sent
  // prefix is tried.
  SetContest(0);
  view->State().mode = kModeCW;
  // A full report is replaced and the text after it stays; a box too short to hold a report, or
  // empty, ends up with the bare "599".
  for (auto [before, after] : {std::pair{"579 001", "599 001"}, std::pair{"5", "599"}, std::pair{"", "599"}}) {
    view->SetBoxText(kCtlSentBox, before);
    view->EnsureSentReportPrefix();
    EXPECT_EQ(view->BoxText(kCtlSentBox), after) << before;
  }
  view->State().mode = kModeFT8;  // no report in the WSJT modes
  // "579" would become "599" in CW, so finding it unchanged proves that the prefix step was
  // skipped.
  view->SetBoxText(kCtlSentBox, "579");
  view->EnsureSentReportPrefix();
  EXPECT_EQ(view->BoxText(kCtlSentBox), "579");
}

TEST_F(EntryViewTest, BandChangedToTheSameBandOnlyRewritesTheBandText) {
  Make();
  view->State().band = kBand7;
  rec.calls.clear();
  // The argument is the band being left; the new band is read from State().band, which the caller
  // sets beforehand. Here both are equal, so nothing is recalculated, sent or stored.
  view->BandChanged(kBand7, 1);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(win.texts[kCtlBand], "7MHz");
  EXPECT_FALSE(ini.HasKey("CurrentData", "Frequency"));
}

TEST_F(EntryViewTest, BandChangedToANewBandSwapsTheSentExchangeAndStoresTheBand) {
  Make();
  view->State().band = kBand14;
  rec.calls.clear();
  view->BandChanged(kBand7, 1);
  EXPECT_TRUE(Called(rec.calls, "RecalcBandPoints(4)"));
  const auto save = std::find(rec.calls.begin(), rec.calls.end(), "SaveSentExchangeForBand(2)");
  const auto set = std::find(rec.calls.begin(), rec.calls.end(), "SetSentExchange(0)");
  ASSERT_NE(save, rec.calls.end());
  ASSERT_NE(set, rec.calls.end());
  // The old band's exchange (2) must be saved before the new band's is set, or the new text would
  // be stored under the old band.
  EXPECT_LT(save, set);
  EXPECT_TRUE(Called(rec.calls, "SendTelnetBandChangeCommand(4)"));
  EXPECT_EQ(ini.GetInt("CurrentData", "Frequency", -1), kBand14);
  EXPECT_EQ(win.texts[kCtlBand], "14MHz");
  EXPECT_EQ(win.focus, kCtlCallBox);
}

TEST_F(EntryViewTest, BandChangeWarnsWhileTheTenMinutePeriodRuns) {
  settings.timer10mMode = 1;
  settings.timer10mWarn = 1;
  Make();
  view->State().band = kBand14;
  // 0:45 left: whole minutes 0 still break the rule.
  view->TenMinuteTimer() = {0, 45, "7MHz"};
  view->BandChanged(kBand7, 0);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("バンド切替後10分経過していません。\r\nルール違反です！！"));
  box.Clear();
  view->TenMinuteTimer() = {0, 0, "7MHz"};
  // The band has to differ from the one passed below; otherwise the missing message could come
  // from the same-band case and not from the expired timer.
  view->State().band = kBand21;
  view->BandChanged(kBand14, 0);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(EntryViewTest, JModeDropsTheDefaultJBeforeSevenAndEight) {
  settings.jMode = 1;
  Make();
  EXPECT_EQ(view->BoxText(kCtlCallBox), "J");
  // With the default J in the box, typing 7 gives "J7", and the J has to go from both the stored
  // text and the window. "JA" keeps it, and clearing the box brings the default back instead of
  // leaving it empty.
  Type(kCtlCallBox, "J7");
  EXPECT_EQ(view->BoxText(kCtlCallBox), "7");
  EXPECT_EQ(win.texts[kCtlCallBox], "7");
  Type(kCtlCallBox, "JA");
  EXPECT_EQ(view->BoxText(kCtlCallBox), "JA");
  view->ClearCallBox();
  EXPECT_EQ(view->BoxText(kCtlCallBox), "J");
}

// The undo ring holds eight entries, so the ninth cancel overwrites JA1AA1. Eight undos walk from
// JA1AA9 down to JA1AA2; the ninth wraps round to JA1AA9 and gives the end message once.
TEST_F(EntryViewTest, NineCancelsKeepTheLastEightAndUndoWalksBackThroughThem) {
  Make();
  for (int i = 1; i <= 9; ++i) {
    Type(kCtlCallBox, "JA1AA" + std::to_string(i));
    view->OnCancelButton();
    EXPECT_EQ(view->BoxText(kCtlCallBox), "");
  }
  std::vector<std::string> seen;
  for (int i = 0; i < 9; ++i) {
    view->OnUndoEntry();
    seen.push_back(view->BoxText(kCtlCallBox));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"JA1AA9", "JA1AA8", "JA1AA7", "JA1AA6", "JA1AA5", "JA1AA4", "JA1AA3",
                                            "JA1AA2", "JA1AA9"}));
  const std::string endMsg = J("undoバッファの最後に到達しましたので、最初に戻ります。");
  int messages = 0;
  for (const auto& s : box.shown()) messages += s.text == endMsg;
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(win.focus, kCtlCallBox);
}

TEST_F(EntryViewTest, UndoRestoresTheRunStateAndCaptionsTheCqButton) {
  Make();
  view->OnUndoEntry();  // empty ring: only the focus
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
  EXPECT_TRUE(box.shown().empty());
  // The run state is set before the cancel because the cancel stores it with the boxes. The cancel
  // then returns the button to "CQ", and the undo brings back state 1 together with its "UR"
  // caption.
  view->SetCqState(1);
  Type(kCtlCallBox, "JA1ABC");
  view->SetBoxText(kCtlNumberBox, "599 12");
  view->OnCancelButton();
  EXPECT_EQ(win.texts[kCtlCq], "CQ");
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599");
  view->OnUndoEntry();
  EXPECT_EQ(view->BoxText(kCtlCallBox), "JA1ABC");
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599 12");
  EXPECT_EQ(view->State().runButtonState, 1);
  EXPECT_EQ(win.texts[kCtlCq], "UR");
}

TEST_F(EntryViewTest, TxMarks) {
  settings.multiTwoTx = 1;
  Make();
  view->SetBoxText(kCtlRemarks, "QRP");
  view->AppendTxMark();
  EXPECT_EQ(view->BoxText(kCtlRemarks), "QRP TX:1");
  // The trailing blank serves as the separator, so no second one is added before the mark.
  view->SetBoxText(kCtlRemarks, "QRP ");
  view->AppendTxMark();
  EXPECT_EQ(view->BoxText(kCtlRemarks), "QRP TX:1");

  CQsoData q;
  q.SetRemarks("ABC TX:1");
  SetTxMarkInRemarks(q, 0);
  EXPECT_STREQ(q.GetRemarks(), "ABC TX:0");
  q.SetRemarks("TX:0");
  SetTxMarkInRemarks(q, 0);
  EXPECT_STREQ(q.GetRemarks(), "TX:0");
  q.SetRemarks("ABC");
  // Transmitter number 2 gets no mark: the remarks stay as they were.
  SetTxMarkInRemarks(q, 2);
  EXPECT_STREQ(q.GetRemarks(), "ABC");

  // The cut at 49 bytes keeps a double-byte character whole or drops it whole.
  const std::string ido = J("移");  // 2 bytes
  // 43 + 2 bytes plus the 5 of " TX:1" make 50, one too many, so the digit is cut. In the next
  // case 48 + 2 is already 50 and the cut would fall inside the character, so all of it goes and
  // 48 bytes remain.
  EXPECT_EQ(AppendTxMark(std::string(43, 'x') + ido, 1), std::string(43, 'x') + ido + " TX:");
  EXPECT_EQ(AppendTxMark(std::string(48, 'x') + ido, 1), std::string(48, 'x'));
  // 47 + 2 bytes fill the 49 exactly, which leaves no room for even part of the mark.
  q.SetRemarks(std::string(47, 'x') + ido);
  SetTxMarkInRemarks(q, 1);
  EXPECT_EQ(std::string(q.GetRemarks()), std::string(47, 'x') + ido);
}

}  // namespace
}  // namespace qbx
