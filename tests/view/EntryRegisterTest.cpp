// The road of one QSO: the Enter key, the check, registration, dupes, take-back.
#include "EntryViewFixture.h"
#include "fakes/RecordingStation.h"
#include "app/FrequencyEntry.h"

namespace qbx {
namespace {

// A parse that fails returns 0 and empties both outputs, so a caller cannot use its old frequency
// or mode by mistake. The "x" the strings start with makes that visible: if the function returned
// early without touching them, the "" comparisons would fail.
TEST(FrequencyEntry, Parse) {
  struct Case { const char* text; int result; const char* freq; const char* mode; };
  // The mode must be in upper case, a second slash is refused, and a slash alone is not a
  // frequency. "14050/" is accepted, but with no mode behind it the slash stays part of the
  // frequency text.
  for (const Case& c : {Case{"14050/CW", 1, "14050", "CW"}, Case{"14050/cw", 0, "", ""},
                        Case{"14050/", 1, "14050/", ""}, Case{"/", 0, "", ""}, Case{"", 0, "", ""},
                        Case{"7.025", 1, "7.025", ""}, Case{"14.050/D-STAR", 1, "14.050", "D-STAR"},
                        Case{"JA1ABC", 0, "", ""}, Case{"14050/CW/", 0, "", ""}}) {
    std::string freq = "x", mode = "x";
    EXPECT_EQ(ParseFrequencyEntry(c.text, freq, mode), c.result) << c.text;
    EXPECT_EQ(freq, c.freq) << c.text;
    EXPECT_EQ(mode, c.mode) << c.text;
  }
}

class RegisterTest : public EntryViewTest {
 protected:
  // The settings are filled in before Make() sets up the view. A test that wants another value
  // later either writes to view->Settings() or changes the fixture's member and calls Make()
  // again.
  void SetUp() override {
    settings.remFreq = 0;
    settings.band = kBand7;
    Make();
  }
  // Call, Enter (check), exchange, Enter (register).
  void Log(const std::string& call, const std::string& rcvd, KeyMods second = {}) {
    Type(kCtlCallBox, call);
    view->OnEnterKey({});
    Type(kCtlNumberBox, rcvd);
    // Only this second Enter takes the modifiers. The first is a plain one, so a test of
    // Ctrl+Enter or Shift+Enter still goes through the normal check of the call and differs only
    // in how the QSO is registered.
    view->OnEnterKey(second);
  }
};

TEST_F(RegisterTest, EnterWithAFrequencyChangesBandAndMode) {
  view->State().mode = kModeCW;
  Type(kCtlCallBox, "7.025");
  view->OnEnterKey({});
  EXPECT_EQ(view->State().band, kBand7);
  EXPECT_EQ(view->State().mode, kModeCW);  // no mode typed: the mode stays
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
  // Moved away from 14 MHz first, so that arriving on kBand14 can only come from the typed text.
  view->State().band = kBand21;
  Type(kCtlCallBox, "14.050/SSB");
  view->OnEnterKey({});
  EXPECT_EQ(view->State().band, kBand14);
  EXPECT_EQ(view->State().mode, kModeSSB);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
  EXPECT_EQ(win.focus, kCtlCallBox);
  // A dot at either end: checked as a call.
  for (const char* text : {".7025", "7025."}) {
    // Cleared for each text, because the entries accepted above may have recorded the very call
    // that must be missing here.
    rec.calls.clear();
    Type(kCtlCallBox, text);
    view->OnEnterKey({});
    // The text stays in the box because it was treated as a call, and the band is still the 14 MHz
    // set by the entry before the loop.
    EXPECT_EQ(view->BoxText(kCtlCallBox), text);
    EXPECT_EQ(view->State().band, kBand14);
    EXPECT_FALSE(CalledName(rec.calls, "SetRigFrequencyText"));
  }
  // With rig control on the rig is sent there.
  view->State().rigControl = 1;
  Type(kCtlCallBox, "21.010/CW");
  view->OnEnterKey({});
  // The typed text is split at the slash: 21.010 and CW arrive at the rig as separate arguments.
  EXPECT_TRUE(Called(rec.calls, "QsyRig(21.010,CW,1)"));
}

TEST_F(RegisterTest, ANewCallIsCheckedThenLogged) {
  view->State().mode = kModeCW;
  Type(kCtlCallBox, "JA1ABC");
  view->OnEnterKey({});
  EXPECT_EQ(view->StatusText(), "OK! No QSO before.");
  // A call that passes the check moves both the focus and State().currentBox to the exchange. The
  // next Enter depends on that: from the exchange box it registers instead of checking again.
  EXPECT_EQ(win.focus, kCtlNumberBox);
  EXPECT_EQ(view->State().currentBox, kBoxNumber);
  Type(kCtlNumberBox, "599 12");
  // Set by hand so that the sent text in the logged QSO can be traced to the box.
  view->SetBoxText(kCtlSentBox, "599 07");
  view->OnEnterKey({});
  ASSERT_EQ(doc.log.size(), 1u);
  const CQsoData& q = doc.log.front();
  EXPECT_STREQ(q.GetCall(), "JA1ABC");
  EXPECT_STREQ(q.GetRcvd(), "599 12");
  EXPECT_STREQ(q.GetSent(), "599 07");
  EXPECT_STREQ(q.GetOperator(), "");
  EXPECT_EQ(q.GetDupeFlag(), 0);
  EXPECT_EQ(q.GetBand(), kBand7);
  // The test clock stands still unless a test advances it, so the logged time can be compared
  // exactly.
  EXPECT_EQ(q.GetTime(), clock.NowUtc());
  EXPECT_EQ(win.texts[kCtlCount], J("1局"));
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
  // After logging, the exchange box is not left empty but goes back to the bare CW report, ready
  // for the next station.
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599");
  // One QSO costs one backup and no full save of the log.
  EXPECT_EQ(doc.backups, 1);
  EXPECT_EQ(doc.saves, 0);
  EXPECT_EQ(win.focus, kCtlCallBox);
  ASSERT_EQ(view->List().Model().RowCount(), 1);
  EXPECT_EQ(view->List().Model().Row(0).cells[0], "1");
  EXPECT_EQ(view->List().Model().Row(0).cells[3], "JA1ABC");
  EXPECT_TRUE(Called(rec.calls, "SendContactInfo(JA1ABC)"));
  EXPECT_TRUE(Called(rec.calls, "RegisterQsoMulti(JA1ABC)"));
  EXPECT_TRUE(Called(rec.calls, "StepSentNumber(1)"));
}

// A QSO is on the disk (its journal append made) before it shows in the list or goes to the
// other stations, on each road into the log.
TEST_F(RegisterTest, TheQsoIsJournaledBeforeItShowsOrLeaves) {
  // The hook runs inside the journal append, so each entry is a picture of that moment. "0 rows"
  // without " sent" says that neither the list nor the other stations had the QSO yet; moving
  // either step ahead of the append would change the string.
  std::vector<std::string> seen;  // at each journal append: the list's rows, the calls made so far
  doc.onJournal = [&] {
    seen.push_back(std::to_string(view->List().Model().RowCount()) + " rows" +
                   (Called(rec.calls, "SendContactInfo(JA1ABC)") || Called(rec.calls, "SendSubOpQso(JA1ABC)") ? " sent" : ""));
  };
  Log("JA1ABC", "599 12");
  EXPECT_EQ(seen, std::vector<std::string>{"0 rows"});
  EXPECT_TRUE(Called(rec.calls, "SendSubOpQso(JA1ABC)"));
  // Taken back and logged again.
  view->Registration().TakeBackLastQso();
  // The first registration left its send calls in the record. Without this clear, the hook would
  // add " sent" to the second picture even though the order was right.
  rec.calls.clear();
  seen.clear();
  view->Registration().ReRegisterTakenBackQso();
  // The take-back removed the row, so the list is empty again when the second append is made; the
  // row returns only after it.
  EXPECT_EQ(seen, std::vector<std::string>{"0 rows"});
  EXPECT_EQ(view->List().Model().RowCount(), 1);
}

TEST_F(RegisterTest, TheQsoAfterTheLogFilesLimitIsRefusedBeforeItIsLogged) {
  CQsoData filler;
  filler.SetCall("JA9ZZZ");
  filler.SetBand(kBand14);
  // The log is filled directly, past the registration code, so nothing is journaled or backed up
  // for the 65535 fillers. They are on another band and under another call, so none of them makes
  // JA1ABC a dupe.
  doc.log.assign(65535, filler);
  struct Case { const char* what; KeyMods second; };
  const Case cases[] = {{"Enter in the exchange box", {}},
                        {"Ctrl+Enter: logged without its checks", {true, false}},
                        {"Shift+Enter: logged with the zero-point mark", {false, true}}};
  for (const Case& c : cases) {
    // A refusal leaves its message and the form's texts behind, so the message list and the backup
    // count start afresh for each way of logging.
    box.Clear();
    doc.backups = 0;
    Log("JA1ABC", "599 12", c.second);
    // The refusal must come before anything is changed: the log keeps its size, no backup is made,
    // and the call and exchange stay in their boxes so the operator does not lose the entry. The
    // forced ways of logging skip other checks but not this one.
    EXPECT_EQ(doc.log.size(), 65535u) << c.what;
    EXPECT_EQ(doc.backups, 0) << c.what;
    EXPECT_EQ(view->BoxText(kCtlCallBox), "JA1ABC") << c.what;
    EXPECT_EQ(view->BoxText(kCtlNumberBox), "599 12") << c.what;
    ASSERT_EQ(box.shown().size(), 1u) << c.what;
    // The box text is in code page 932 and is converted before comparing. The number in brackets
    // is the count the log would have reached, 65535 + 1 = 65536.
    EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text),
              "QSO数が65535を超えているため保存できません(65536)。ファイルは変更されていません。")
        << c.what;
  }
  // One QSO fewer: the last one that fits is logged.
  doc.log.pop_back();
  box.Clear();
  // 65534 QSOs plus this one make exactly 65535, so the limit itself is still allowed.
  Log("JA1ABC", "599 12");
  EXPECT_EQ(doc.log.size(), 65535u);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(RegisterTest, TheAntennaRemarkIsAskedForTheActiveRigOfTheMoment) {
  ActiveRig active;
  test::RecordingStation rigs(&active);
  station = &rigs;
  activeRig = &active;
  // SetUp has already made a view with the fixture's own station, so the pointers are replaced
  // first and the view is made again to pick them up.
  Make();
  view->State().mode = kModeCW;
  struct Step {
    const char* call;
    int rig;          // selected before the QSO (0 none)
    int remarkIndex;  // the antenna remark asked for
  };
  // The remark index is the rig number less one: rig 2 asks for 1 and rig 1 for 0. With no rig
  // selected it falls back to 0, the same as rig 1.
  const Step steps[] = {{"JA1ABC", 2, 1}, {"JA2ABC", 1, 0}, {"JA3ABC", 0, 0}};
  std::vector<int> want;
  for (const Step& step : steps) {
    // The rig is switched after the view was made and between QSOs, so the view has to look up the
    // active rig at each registration; a value kept from Make() would give the same index every
    // time.
    if (step.rig == 2) rigs.SelectRig2();
    if (step.rig == 1) rigs.SelectRig1();
    if (step.rig == 0) rigs.SelectNoRig();
    want.push_back(step.remarkIndex);
    Log(step.call, "599 12");
    // Both lists grow with the steps and are compared whole, so an extra or repeated request for a
    // QSO fails as well as a wrong index.
    EXPECT_EQ(rigs.remarkRigs, want) << step.call;
  }
  EXPECT_EQ(doc.log.size(), 3u);
  // Shift+Enter (the zero-point QSO) asks the active rig's switch too.
  rigs.SelectRig2();
  rigs.remarkRigs.clear();
  Log("JA4ABC", "599 12", {false, true});
  EXPECT_EQ(rigs.remarkRigs, std::vector<int>{1});
}

TEST_F(RegisterTest, TheAntennaRemarkIsCutTo49BytesWithoutSplittingACharacter) {
  ActiveRig active;
  test::RecordingStation rigs(&active);
  station = &rigs;
  activeRig = &active;
  Make();
  view->State().mode = kModeCW;
  struct Case {
    std::string remarks, antenna, saved;
  };
  // The antenna text goes after the operator's remark and the total is cut at 49 bytes. In the
  // first row 47 + 12 = 59 bytes, so only "AN" still fits. In the second, 44 + 4 = 48, and the
  // two-byte character would need bytes 49 and 50, so it is dropped whole and 48 bytes remain. The
  // third fits as it is.
  const Case cases[] = {
      {std::string(47, 'A'), "ANT:Rig1SW3 ", std::string(47, 'A') + "AN"},
      {std::string(44, 'B'), J("ANT:あ "), std::string(44, 'B') + "ANT:"},
      {"", "ANT:Rig1SW3 ", "ANT:Rig1SW3 "},
  };
  int n = 0;
  for (const Case& c : cases) {
    rigs.remark = c.antenna;
    Type(kCtlRemarks, c.remarks);
    // The calls become JA1XYZ, JA2XYZ and JA3XYZ. They must differ, because a dupe adds its own
    // text to the remark.
    Log("JA" + std::to_string(++n) + "XYZ", "599 12");
    ASSERT_EQ(doc.log.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(std::string(doc.log.back().GetRemarks()), c.saved) << c.remarks;
  }
}

TEST_F(RegisterTest, ADupeIsLoggedWithItsMarkOrAskedOrRefused) {
  Log("JA1ABC", "599 12");
  ASSERT_EQ(doc.log.size(), 1u);
  // DupeRecDlg 1: logged without a question, "Dupe" and the zero-point mark.
  Type(kCtlCallBox, "JA1ABC");
  view->OnEnterKey({});
  EXPECT_EQ(view->StatusShowsDupe(), 1);
  EXPECT_NE(view->StatusText().find(J("QSO済")), std::string::npos);
  // With these settings the check only warns: it beeps and shows the earlier QSO, but still moves
  // on to the exchange, and the next Enter logs the dupe.
  EXPECT_EQ(win.focus, kCtlNumberBox);
  EXPECT_EQ(win.beeps, 1);
  view->OnEnterKey({});
  ASSERT_EQ(doc.log.size(), 2u);
  EXPECT_STREQ(doc.log.back().GetRemarks(), "Dupe");
  EXPECT_EQ(doc.log.back().GetDupeFlag(), 1);
  EXPECT_EQ(view->StatusShowsDupe(), 1);
  EXPECT_NE(view->StatusText().find("JA1ABC"), std::string::npos);
  EXPECT_TRUE(box.shown().empty());
  // A logged dupe is backed up like any other QSO.
  EXPECT_EQ(doc.backups, 2);

  // DupeRecDlg 0: the question; No leaves the log as it was.
  view->Settings().dupeRecDlg = 0;
  Type(kCtlCallBox, "JA1ABC");
  view->OnEnterKey({});
  // The answer is set before the Enter, because the question is asked and answered inside that
  // call.
  box.Answer(IDNO);
  view->OnEnterKey({});
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("Dupeですが記録しますか?"));
  EXPECT_EQ(doc.log.size(), 2u);

  // DupeRecMode 1: the check empties the boxes; nothing is logged.
  view->Settings().dupeRecMode = 1;
  Type(kCtlCallBox, "JA1ABC");
  view->OnEnterKey({});
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
  EXPECT_EQ(win.focus, kCtlCallBox);
  EXPECT_EQ(view->StatusShowsDupe(), 1);
  // The check has just emptied the call box, so the call and the current box are put back by hand.
  // This reaches the registration itself, which must refuse the dupe on its own and not rely on
  // the check having run.
  view->State().currentBox = kBoxNumber;
  view->SetBoxText(kCtlCallBox, "JA1ABC");
  view->OnEnterKey({});
  EXPECT_EQ(doc.log.size(), 2u);
}

TEST_F(RegisterTest, ForcedLoggingDotsAndBadCalls) {
  Log("JA1ABC", "599 12");
  // Ctrl+Enter on a worked-before call: logged as new, with the forced remark.
  Type(kCtlCallBox, "JA1ABC");
  view->OnEnterKey({});
  view->OnEnterKey({true, false});
  ASSERT_EQ(doc.log.size(), 2u);
  // The forced entry carries no dupe mark although the call is already in the log; the remark is
  // what tells it apart.
  EXPECT_EQ(doc.log.back().GetDupeFlag(), 0);
  EXPECT_NE(std::string(doc.log.back().GetRemarks()).find(J("強制")), std::string::npos);

  // A call with a dot, Enter in the received box: the dot message, nothing logged.
  view->State().currentBox = kBoxNumber;
  // Writing the box and the current box directly skips the check of the call, so this Enter goes
  // straight to registration, which tests the call again for itself.
  view->SetBoxText(kCtlCallBox, "JA1AB.");
  view->OnEnterKey({});
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("Callsignにdotがあります"));
  EXPECT_EQ(doc.log.size(), 2u);
  EXPECT_EQ(win.focus, kCtlCallBox);

  // A lower-case call: the question with No as the default; No logs nothing.
  box.Clear();
  view->State().currentBox = kBoxNumber;
  view->SetBoxText(kCtlCallBox, "ja1abc");
  view->OnEnterKey({});
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("Callが不正ですが記録しますか?"));
  // No is the second button, so pressing Enter once more at the question does not log the bad
  // call.
  EXPECT_TRUE(box.shown()[0].flags & MB_DEFBUTTON2);
  EXPECT_EQ(doc.log.size(), 2u);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "ja1abc");
}

TEST_F(RegisterTest, TenMinutePeriodFromTheLastQsoBeforeTheChange) {
  doc.log.push_back(Qso("JA1AAA", kBand7, kModeCW, clock.NowUtc()));
  clock.AdvanceMs(270 * 1000);
  view->State().band = kBand14;
  view->State().currentBox = kBoxNumber;
  view->SetBoxText(kCtlCallBox, "JA1BBB");
  view->Registration().RegisterQso(0);
  ASSERT_EQ(doc.log.size(), 2u);
  // The period is 600 seconds counted from the last QSO on the old band, not from the band change.
  // 270 seconds have passed, so 330 are left, which is 5:30, and the timer takes the name of the
  // new band.
  EXPECT_EQ(view->TenMinuteTimer().minutes, 5);
  EXPECT_EQ(view->TenMinuteTimer().seconds, 30);
  EXPECT_EQ(view->TenMinuteTimer().bandText, "14MHz");
}

TEST_F(RegisterTest, TenMinuteWarningWheneverTimeIsLeft) {
  view->Settings().timer10mMode = 1;
  view->Settings().timer10mWarn = 1;
  doc.log.push_back(Qso("JA1AAA", kBand7, kModeCW, clock.NowUtc()));
  view->State().band = kBand14;
  // Only seconds are left, with the minutes at 0, so a test of the minutes alone would miss the
  // warning. The timer's band also differs from the band now in use.
  view->TenMinuteTimer() = {0, 45, "7MHz"};
  view->SetBoxText(kCtlCallBox, "JA1BBB");
  view->Registration().RegisterQso(0);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("バンド切替後10分経過していません。\r\nルール違反です!!"));
  // The warning does not stop the QSO: it is logged with a note in its remarks.
  EXPECT_NE(std::string(doc.log.back().GetRemarks()).find(J("10分ルール確認 ")), std::string::npos);
  // The old 0:45 is replaced. The last QSO was made at this same moment, so the new band gets the
  // full 600 seconds.
  EXPECT_EQ(view->TenMinuteTimer().minutes, 10);
  EXPECT_EQ(view->TenMinuteTimer().seconds, 0);
}

TEST_F(RegisterTest, TenMinutePeriodFromTheLastQsoCoversEveryElapsedTimeUpToTenMinutes) {
  // Elapsed seconds since the last QSO (negative: a QSO in the clock's future).
  struct Case { std::int64_t passed; int m, s; const char* band; };
  // What is left is 600 less the time passed: 200 gives 400 seconds, or 6:40, and 600 gives 0:00
  // but still names the new band. After 660 seconds the period is over and the timer keeps its old
  // values. A QSO 120 seconds ahead of the clock gives 720, or 12:00.
  const Case cases[] = {{200, 6, 40, "14MHz"}, {600, 0, 0, "14MHz"}, {660, 9, 9, "21MHz"}, {-120, 12, 0, "14MHz"}};
  char suffix = 'A';
  for (const auto& c : cases) {
    doc.log.clear();
    doc.log.push_back(Qso("JA1AAA", kBand7, kModeCW, clock.NowUtc() - c.passed));
    // None of the computed results equals 9:09 on 21MHz, so a timer that was left alone can be
    // told from one that was set.
    view->TenMinuteTimer() = {9, 9, "21MHz"};
    view->State().band = kBand14;
    view->State().currentBox = kBoxNumber;
    view->SetBoxText(kCtlCallBox, std::string("JA1BB") + suffix++);
    view->Registration().RegisterQso(0);
    ASSERT_EQ(doc.log.size(), 2u) << c.passed;
    EXPECT_EQ(view->TenMinuteTimer().minutes, c.m) << c.passed;
    EXPECT_EQ(view->TenMinuteTimer().seconds, c.s) << c.passed;
    EXPECT_EQ(view->TenMinuteTimer().bandText, c.band) << c.passed;
  }
  // A damaged last time of INT64_MIN (no difference reaches it) starts no countdown.
  doc.log.clear();
  // Subtracting INT64_MIN from the present time would overflow a signed 64-bit number, so this
  // value has to be caught before the difference is taken.
  doc.log.push_back(Qso("JA1AAA", kBand7, kModeCW, INT64_MIN));
  view->TenMinuteTimer() = {9, 9, "21MHz"};
  view->SetBoxText(kCtlCallBox, std::string("JA1BB") + suffix++);
  view->Registration().RegisterQso(0);
  ASSERT_EQ(doc.log.size(), 2u);
  EXPECT_EQ(view->TenMinuteTimer().minutes, 9);
  EXPECT_EQ(view->TenMinuteTimer().bandText, "21MHz");
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(RegisterTest, TenMinuteWarningKeepsThirtyFourBytesOfTheRemarksWithoutSplittingACharacter) {
  view->Settings().timer10mMode = 1;
  view->Settings().timer10mWarn = 1;
  // 33 ASCII bytes, then a double-byte character on bytes 34 and 35.
  const std::string a33(33, 'a');
  struct Case { std::string remarks, kept; };
  // The note takes 15 bytes in code page 932: two digits, six double-byte characters and a space.
  // With 34 bytes of the old remark that makes 49, the limit seen in the antenna test. In the
  // second row byte 34 is the first half of a character, so the cut falls back to 33.
  const Case cases[] = {{std::string(40, 'b'), std::string(34, 'b')}, {a33 + J("あ") + "zz", a33}};
  char suffix = 'A';
  for (const auto& c : cases) {
    doc.log.clear();
    doc.log.push_back(Qso("JA1AAA", kBand7, kModeCW, clock.NowUtc()));
    view->State().band = kBand14;
    view->TenMinuteTimer() = {4, 0, "7MHz"};
    view->SetBoxText(kCtlCallBox, std::string("JA1BB") + suffix++);
    view->SetBoxText(kCtlRemarks, c.remarks);
    view->Registration().RegisterQso(0);
    ASSERT_EQ(doc.log.size(), 2u);
    // Only the start is compared: the kept text and, directly after it, the note.
    EXPECT_EQ(std::string(doc.log.back().GetRemarks()).substr(0, c.kept.size() + J("10分ルール確認 ").size()),
              c.kept + J("10分ルール確認 "));
  }
}

TEST_F(RegisterTest, TakeBackAndRegisterAgain) {
  doc.log.push_back(Qso("JA1BBB", kBand7, kModeCW, 1700000000));
  CQsoData b = Qso("JA1AAA", kBand7, kModeCW, 1700000100);
  b.SetRemarks("QRP");
  b.SetSent("599 02");
  doc.log.push_back(b);
  view->List().FillQsoList();
  // The list sorted by call: JA1AAA (No. 2) first.
  view->List().Model().OnQsoListColumnClick(3);
  ASSERT_EQ(view->List().Model().Row(0).cells[3], "JA1AAA");
  // The last QSO is found by its place in the log, not in the list. With this sorting it sits in
  // row 0, so the matching row must go and JA1BBB's must stay.
  view->Registration().TakeBackLastQso();
  ASSERT_EQ(doc.log.size(), 1u);
  EXPECT_STREQ(doc.log.front().GetCall(), "JA1BBB");
  EXPECT_EQ(view->BoxText(kCtlCallBox), "JA1AAA");
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599");
  EXPECT_EQ(view->BoxText(kCtlSentBox), "599 02");
  ASSERT_EQ(view->List().Model().RowCount(), 1);
  EXPECT_EQ(view->List().Model().Row(0).cells[3], "JA1BBB");
  EXPECT_EQ(view->Registration().TakenBack().pending, 1);
  // The two QSOs were put into the log directly, so this one backup comes from the take-back
  // itself.
  EXPECT_EQ(doc.backups, 1);

  // A minute passes so that a QSO stamped anew would show. Registering again must put back the
  // record as it was, with its old time, remark and sent number.
  clock.AdvanceMs(60000);
  view->Registration().ReRegisterTakenBackQso();
  ASSERT_EQ(doc.log.size(), 2u);
  EXPECT_TRUE(doc.log.back() == b);
  EXPECT_EQ(doc.log.back().GetTime(), 1700000100);
  EXPECT_STREQ(doc.log.back().GetRemarks(), "QRP");
  EXPECT_EQ(view->Registration().TakenBack().pending, 0);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
  EXPECT_EQ(win.texts[kCtlCount], J("2局"));

  // With a call in the box the operator is asked first (No as the default).
  Type(kCtlCallBox, "JA1CCC");
  view->Registration().TakeBackLastQso();
  EXPECT_EQ(doc.log.size(), 2u);
  EXPECT_EQ(box.shown().back().text, J("Call欄のデータを消して、登録データを取り戻していいですか?"));
  // An empty log only refocuses.
  doc.log.clear();
  view->Registration().TakeBackLastQso();
  EXPECT_EQ(view->Registration().TakenBack().pending, 0);
}

TEST_F(RegisterTest, OtherModeRuleOfContest173) {
  SetContest(173);
  view->State().mode = kModeSSB;
  Log("JA1ABC", "59 12");
  ASSERT_EQ(doc.log.size(), 1u);
  // The new mode comes first and the old one second.
  view->ChangeMode(kModeCW, kModeSSB, 1);
  Log("JA1ABC", "599 12");
  ASSERT_EQ(doc.log.size(), 2u);
  // Here the CW QSO counts and the phone one does not, whichever came first. Logging CW second
  // therefore reaches back and changes the SSB QSO already in the log, while the new one stays
  // unmarked.
  EXPECT_EQ(doc.log.front().GetDupeFlag(), 1);
  EXPECT_STREQ(doc.log.front().GetRemarks(), J("他モードQSO済").c_str());
  EXPECT_EQ(doc.log.back().GetDupeFlag(), 0);
  // SSB after CW: the new QSO itself is logged flagged.
  view->ChangeMode(kModeSSB, kModeCW, 1);
  Log("JA1XYZ", "59 1");
  view->ChangeMode(kModeCW, kModeSSB, 1);
  Log("JA1XYZ", "599 1");
  view->ChangeMode(kModeSSB, kModeCW, 1);
  Type(kCtlCallBox, "JA1XYZ");
  // With the exchange box current, one Enter registers at once without the check of the call.
  view->State().currentBox = kBoxNumber;
  view->OnEnterKey({});
  EXPECT_EQ(doc.log.back().GetMode(), kModeSSB);
  EXPECT_EQ(doc.log.back().GetDupeFlag(), 1);
  EXPECT_STREQ(doc.log.back().GetRemarks(), J("他モードQSO済").c_str());
}

}  // namespace
}  // namespace qbx
