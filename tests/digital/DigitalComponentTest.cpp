/*
 * Tests the digital-mode component without a radio or windows: its links to the rest of the
 * program are lambdas over plain fixture members, and its engine only records what it is given. A
 * test fills the boxes, contest or current box, calls the component, then reads back the boxes,
 * counters and sent texts. Messages go from macro expansion to the engine, while received text
 * goes through a scan into the candidate, the call list and the worked-before line. Boxes and the
 * recorder keep their contents within a test, so later steps build on earlier ones.
 */
#include "digital/DigitalComponent.h"

#include <gtest/gtest.h>

#include <map>

#include "app/ContestIds.h"
#include "digital/RttyMessages.h"
#include "fakes/RecordingRttyEngine.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

class DigitalComponentTest : public ::testing::Test {
 protected:
  // ini_ and clock_ are declared before digital_ because it is constructed from them. The body
  // runs once all members exist, so the links may capture this and the engine's address can be
  // passed.
  DigitalComponentTest() : clock_(test::UtcAt(2024, 3, 15, 9, 5)), digital_(ini_, clock_) {
    DigitalLinks l;
    // Reading a box that was never set gives an empty text, since the map creates the entry.
    l.boxText = [this](DigitalBox b) { return boxes_[b]; };
    l.setBoxText = [this](DigitalBox b, const std::string& t) { boxes_[b] = t; };
    l.currentBox = [this] { return currentBox_; };
    l.mode = [] { return kModeRTTY; };
    l.contest = [this] { return contest_; };
    l.ownCall = [] { return std::string("QQ1QQQ"); };
    l.exchangeInvalid = [this] { return invalid_; };
    // Freeze and thaw share one counter, so 1 means frozen once and not yet released, and 0 means
    // the calls balance. A double freeze would show as 2.
    l.freezeSentExchange = [this] { ++freezes_; };
    l.thawSentExchange = [this] { --freezes_; };
    l.callPicked = [this] { ++picks_; };
    l.isCallInLog = [](const std::string& w) { return w == "QQ7XX"; };
    // Only QQ8YY counts as worked, so a scan test chooses the dupe path by the call it feeds in.
    l.findDupe = [](const std::string& w) -> std::optional<std::string> {
      if (w == "QQ8YY") return std::string("QQ8YY 14MHz RTTY");
      return std::nullopt;
    };
    l.showWorkedBefore = [this](const std::string& line) { status_ = line; };
    l.takeSequenceCall = [this](const std::string& call) { taken_ = call; };
    digital_.SetLinks(std::move(l));
    digital_.SetEngine(&engine_);
  }

  IniStore ini_;
  ManualClock clock_;
  DigitalComponent digital_;
  RecordingRttyEngine engine_;
  std::map<DigitalBox, std::string> boxes_;
  int currentBox_ = 0;
  int contest_ = 0;
  bool invalid_ = false;
  int freezes_ = 0;
  int picks_ = 0;
  std::string status_;
  std::string taken_;
};

TEST_F(DigitalComponentTest, SendersHandTheExpansionToTheEngine) {
  boxes_[DigitalBox::kCall] = "QQ9ZZ";
  boxes_[DigitalBox::kSent] = "599012";
  digital_.SendRttyMessage(1);
  digital_.SendRttyMessage(2);
  digital_.SendRttyMessage(11);
  // Number 0 must leave no entry at all, which the exact three-element comparison confirms. Each
  // C++ "\\" there is a single backslash, the end mark that $$ expands to.
  digital_.SendRttyMessage(0);  // no sender
  EXPECT_EQ(engine_.sent, (std::vector<std::string>{"CQ TEST DE QQ1QQQ QQ1QQQ CQ \\", "QQ9ZZ UR 599012 012 BK \\",
                                                    "CALL ? \\"}));
  // The settings' RST_spc and the stored $e text.
  DigitalSettings s;
  s.rstSpacing = 2;
  digital_.SetSettings(s);
  invalid_ = true;
  // With an invalid exchange, $e replaces the whole message: only the NR? text and the end mark go
  // out, with neither the call nor the number.
  EXPECT_TRUE(digital_.ExpandRttyMacros("$e$c UR $u $$"));
  EXPECT_EQ(engine_.sent.back(), "NR? NR? \\");
  invalid_ = false;
  EXPECT_TRUE(digital_.ExpandRttyMacros("$e$c UR $u $$"));
  // With a valid exchange $e vanishes and the rest expands: $c gives the call, and $u turns 599012
  // into 599-012 under spacing 2.
  EXPECT_EQ(engine_.sent.back(), "QQ9ZZ UR 599-012 \\");
  engine_.open = false;
  // A closed engine makes the send fail, and the caller learns it from the return value.
  EXPECT_FALSE(digital_.ExpandRttyMacros("X"));
}

TEST_F(DigitalComponentTest, QtcWindowsSendRawTextsAndNumberedMessages) {
  IDigital& d = digital_;
  EXPECT_TRUE(d.SendRttyText("QTC 5/10 $$\r\n\\"));  // raw: no macro is expanded
  // The last two arguments control $q. With 1 and 3 each $q becomes 3; with 0 and 3 it becomes
  // nothing, leaving two spaces before the end mark.
  EXPECT_TRUE(d.ExpandRttyMacros("AGN QTC $q $q $q $$", 1, 3));
  EXPECT_TRUE(d.ExpandRttyMacros("AGN QTC $q $$", 0, 3));
  EXPECT_EQ(engine_.sent, (std::vector<std::string>{"QTC 5/10 $$\r\n\\", "AGN QTC 3 3 3 \\", "AGN QTC  \\"}));

  // The picked line is kept to 511 bytes; the capture question follows its hook.
  d.SetPickedLine(std::string(600, 'A'));
  // 600 bytes go in and the stored line is cut at the limit instead of being refused.
  EXPECT_EQ(d.PickedLine().size(), kRttyPickedLineMax);
  EXPECT_EQ(d.PostQtcCapture(), 0);
  digital_.SetQtcCapture([] { return true; });
  EXPECT_EQ(d.PostQtcCapture(), 1);
}

TEST_F(DigitalComponentTest, TimeExchangeContestMarksAndFreezesTheSentBox) {
  contest_ = kContestBartgHfRtty;
  // The third group is the time, matching the fixture clock at 09:05. In this contest the time is
  // part of the exchange, so it must not move on once it has been sent.
  boxes_[DigitalBox::kSent] = "599 001 0905";
  digital_.SendRttyMessage(2);
  EXPECT_TRUE(digital_.SentExchangeMark());
  EXPECT_EQ(freezes_, 1);
  digital_.StopRttyTx();
  EXPECT_FALSE(digital_.SentExchangeMark());
  EXPECT_EQ(engine_.stops, 1);
  EXPECT_EQ(freezes_, 1);  // stopping leaves the sent time alone; a cancel writes it again
  digital_.ClearRttyCallBoxes();
  // Clearing the call boxes is the cancel that thaws, so the counter returns from 1 to 0.
  EXPECT_EQ(freezes_, 0);
  contest_ = kContestCqWwRttyDx;
  digital_.SendRttyMessage(2);
  // The same message in a contest without a time exchange sets no mark.
  EXPECT_FALSE(digital_.SentExchangeMark());
}

TEST_F(DigitalComponentTest, ScanFeedsCandidateNowCallListAndDupes) {
  digital_.SetCallListShown(true);
  DigitalSettings s;
  s.callListOn = 1;
  digital_.SetSettings(s);
  // The call stands twice in the text but must be listed once.
  digital_.ScanReceived("CQ QQ9ZZ QQ9ZZ ");
  EXPECT_EQ(digital_.Candidate(), "QQ9ZZ");
  EXPECT_EQ(digital_.CallList().Count(), 1);
  EXPECT_EQ(digital_.CallList().At(0).call, "QQ9ZZ");
  digital_.ScanReceived("599 TU QQ8YY ");
  // The newest call replaces the candidate, while the list keeps both: QQ9ZZ at place 0 and QQ8YY
  // at place 1.
  EXPECT_EQ(digital_.Candidate(), "QQ8YY");
  EXPECT_EQ(status_, "QQ8YY 14MHz RTTY");
  EXPECT_TRUE(digital_.CallList().At(1).marked);  // worked: marked
  EXPECT_FALSE(digital_.CallList().At(0).marked);
  // Marking by name covers a call worked after it was listed, when no new scan would mark it.
  digital_.MarkRttyCallListCall("QQ9ZZ");
  EXPECT_TRUE(digital_.CallList().At(0).marked);
  digital_.ClearRttyCallBoxes();
  EXPECT_EQ(digital_.Candidate(), "");
  // Both options off: nothing is scanned.
  s.autoDupe = 0;
  s.autoColor = 0;
  digital_.SetSettings(s);
  digital_.ScanReceived("QQ6AB ");
  EXPECT_EQ(digital_.Candidate(), "");
}

TEST_F(DigitalComponentTest, PickIntoTheCurrentBox) {
  digital_.SetPickedWord("QQ9ZZ.");
  digital_.OnRttyPickCall();
  // The picked word goes into the call box as it stands, including the trailing full stop.
  EXPECT_EQ(boxes_[DigitalBox::kCall], "QQ9ZZ.");
  EXPECT_EQ(picks_, 1);
  currentBox_ = 1;
  contest_ = kContestCqWwRttyDx;
  boxes_[DigitalBox::kRcvd] = "599 05";
  digital_.SetPickedWord("14");
  digital_.OnRttyPickCall();
  // A picked number replaces what follows the report instead of being appended: 599 05 with pick
  // 14 gives 59914, and the space goes too.
  EXPECT_EQ(boxes_[DigitalBox::kRcvd], "59914");
  currentBox_ = 2;  // the sent box takes nothing
  boxes_[DigitalBox::kSent] = "599001";
  digital_.OnRttyPickCall();
  EXPECT_EQ(boxes_[DigitalBox::kSent], "599001");
}

TEST_F(DigitalComponentTest, CutAndRestoreThroughTheBoxes) {
  boxes_[DigitalBox::kCall] = "EQQ9ZZ";
  // true works on the first character and false on the last, so EQQ9ZZ loses its E here and 59914T
  // loses its T below.
  digital_.CutCallChar(true);
  EXPECT_EQ(boxes_[DigitalBox::kCall], "QQ9ZZ");
  digital_.RestoreCallChar(true);
  EXPECT_EQ(boxes_[DigitalBox::kCall], "EQQ9ZZ");
  boxes_[DigitalBox::kRcvd] = "59914T";
  digital_.CutRcvdChar(false);
  EXPECT_EQ(boxes_[DigitalBox::kRcvd], "59914");
  // A new pick forgets the cut character.
  currentBox_ = 1;
  digital_.SetPickedWord("05");
  digital_.OnRttyPickCall();
  digital_.RestoreRcvdChar(false);
  // The pick turned 59914 into 59905. Had the cut T been kept, restoring it would give 59905T.
  EXPECT_EQ(boxes_[DigitalBox::kRcvd], "59905");
}

TEST_F(DigitalComponentTest, NowCallListClickByTheSequenceState) {
  digital_.SetCallListShown(true);
  digital_.CallList().Add("QQ9ZZ");
  // In state 0 a click on a filled place takes nothing. State 2 takes the call, but only from a
  // place that holds one.
  digital_.SetSequenceState(0);
  digital_.OnCallListClick(0);
  EXPECT_EQ(taken_, "");
  digital_.SetSequenceState(2);
  digital_.OnCallListClick(1);  // an empty place
  EXPECT_EQ(taken_, "");
  digital_.OnCallListClick(0);
  EXPECT_EQ(taken_, "QQ9ZZ");
}

TEST_F(DigitalComponentTest, SpeedNoteOnce) {
  engine_.mmttySpeed100 = 7500;
  // The speed is held in hundredths, so 7500 is written as 75.00bps. An older speed note is
  // replaced, and a second pass over the result adds nothing.
  EXPECT_EQ(digital_.RemarksWithRttySpeed("HELLO 45.45bps"), "HELLO 75.00bps ");
  EXPECT_EQ(digital_.RemarksWithRttySpeed(digital_.RemarksWithRttySpeed("HELLO")), "HELLO 75.00bps ");
  EXPECT_EQ(digital_.RttySpeedRemark(), " 75.00bps ");
  engine_.mmttySpeed100 = 4545;
  // At 45.45 the remarks stay as they are, so only other speeds leave a note.
  EXPECT_EQ(digital_.RemarksWithRttySpeed("HELLO"), "HELLO");
}

}  // namespace
}  // namespace qbx
