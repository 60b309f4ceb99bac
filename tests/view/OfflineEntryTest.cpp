// The offline continuous entry with a scripted dialog: the time carried from one entry to the
// next in either zone, the sent text's stepping, and the paths of one registration (dupes,
// invalid calls, fixed and club stations, invalid multipliers and their answers).
#include <deque>
#include <functional>

#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "windows/CommonDialogs.h"
#include "view/OfflineEntry.h"
#include "EntryViewFixture.h"

namespace qbx {
namespace {

// 2024-03-05 12:34:56 JST (the tests run with TZ=Asia/Tokyo).
constexpr std::int64_t kLastQso = 1709609696;

// Plays the operator: each opening of the dialog runs the next queued step, which may edit the
// fields and says how the dialog ended.
class ScriptedOfflineDialog : public IOfflineEntryDialog {
 public:
  using Step = std::function<OfflineEntryEnd(OfflineInputFields&)>;
  OfflineEntryEnd RunOfflineEntry(OfflineInputFields& f, const OfflineEntryContext& c) override {
    // Copied before the step runs, so opened holds what the program offered and not what was
    // typed.
    opened.push_back(f);
    context = c;
    // Without this a series with no step left would reopen the dialog for ever, since only the end
    // button stops it.
    if (steps.empty()) return kOfflineEndSeries;
    Step step = steps.front();
    steps.pop_front();
    return step(f);
  }
  std::deque<Step> steps;
  std::vector<OfflineInputFields> opened;
  OfflineEntryContext context;
};

class ScriptedYesNo : public ICommonDialogs {
 public:
  int YesNo(YesNoRequest& r) override {
    // The request is copied, so its texts and captions can be checked after the call has returned.
    asked.push_back(r);
    return answer;
  }
  int InputGeneral(const std::string&, const std::string&, std::string&) override { return 2; }
  int EditBoxGeneral(const std::string&, std::string&) override { return 2; }
  int BrowseForFolder(const std::string&, std::string&, int) override { return 2; }
  int answer = kYesNoYes;
  std::vector<YesNoRequest> asked;
};

// The exchange check answers as told; every multiplier registration is kept with its texts.
class OfflineScoring : public RecordingScoring {
 public:
  using RecordingScoring::RecordingScoring;
  void RegisterQsoMulti(ModeCode mode, BandCode band, const std::string& rcvd, const std::string& call,
                        const std::string& sent, std::int64_t t) override {
    // One line per registration, in the order mode, band, received, call, sent, time, so a single
    // comparison covers all the arguments.
    registered.push_back(std::to_string(mode) + "," + std::to_string(band) + "," + rcvd + "," + call + "," + sent +
                         "," + std::to_string(t));
  }
  std::vector<std::string> registered;
};

OfflineInputFields& Typed(OfflineInputFields& f, const char* call, const char* rcvd) {
  f.call = call;
  f.rcvd = rcvd;
  return f;
}

class OfflineEntryTest : public EntryViewTest {
 protected:
  // The scoring pointer is set before Make, while the dialogs can be attached only once the view
  // exists. Tests change settings before calling this and the view's state after it.
  void Build() {
    scoring = &offlineScoring;
    Make();
    view->Registration().AttachOfflineEntry(&dialog, &yesNo);
  }
  void AddLog(const char* call, BandCode band, ModeCode mode, std::int64_t t, const char* rcvd = "59913") {
    CQsoData q = Qso(call, band, mode, t);
    q.SetRcvd(rcvd);
    doc.log.push_back(q);
    // The record was pushed straight into the log, so the dupe search and the list have to be
    // told; otherwise a dupe case would find nothing.
    dupe->OnLogEdited();
    view->List().FillQsoList();
  }
  // One confirmation of the typed QSO.
  void Confirm(std::function<void(OfflineInputFields&)> type) {
    // The step runs later, inside Run, so it keeps its own copy of the function.
    dialog.steps.push_back([type](OfflineInputFields& f) {
      type(f);
      return kOfflineConfirm;
    });
  }
  // Runs the series; it ends with "連続入力終了" and No to the sort.
  void Run() {
    // Call this last. The end step and the No are queued behind the steps and answers already
    // there; queued earlier, they would end the series too soon or answer the wrong question.
    dialog.steps.push_back([](OfflineInputFields&) { return kOfflineEndSeries; });
    box.Answer(IDNO);
    view->Registration().OnOfflineEntry();
  }
  const CQsoData& Last() { return doc.log.back(); }

  OfflineScoring offlineScoring{rec.calls};
  ScriptedOfflineDialog dialog;
  ScriptedYesNo yesNo;
};

// In the first case the log ends at 12:34:56 JST and only the minute is typed, so the QSO is
// logged at 12:40:00, which is 1709610000. The after midnight case shows that the date does not
// move on by itself: 00:10 after 23:50 on the 5th is logged on the 5th, almost a day before the
// QSO it follows.
TEST_F(OfflineEntryTest, TimeIsCarriedInTheChosenZone) {
  struct Case {
    const char* name;
    std::int64_t last;  // the log's last QSO (0: an empty log)
    int dupeUtc;
    int zone, hour, minute;       // typed; hour -1 keeps the shown hour
    std::int64_t registered;      // the logged QSO's time
    int nextZone, nextHour, nextMinute, nextDay;
  } cases[] = {
      {"minute typed", kLastQso, 0, 0, -1, 40, 1709610000, 0, 12, 40, 5},
      // 03:00 UTC is 12:00 JST; the next entry stays in UTC.
      {"utc chosen", kLastQso, 0, 1, 3, 0, 1709607600, 1, 3, 0, 5},
      // After 23:50 an entry at 00:10 keeps the date: 2024-03-05 00:10 JST.
      {"after midnight", 1709650200, 0, 0, 0, 10, 1709565000, 0, 0, 10, 5},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so the log, the script and the records of the case before are
    // cleared first.
    doc.log.clear();
    settings.dupeUtc = c.dupeUtc;
    dialog = ScriptedOfflineDialog{};
    offlineScoring.registered.clear();
    Build();
    AddLog("JA1ABC", 4, 0, c.last);
    Confirm([&c](OfflineInputFields& f) {
      f.timeZone = c.zone;
      // The day is typed too, because the fields now mean UTC. At 03:00 UTC both zones have the
      // same date.
      if (c.zone == 1) f.time.day = 5;
      if (c.hour >= 0) f.time.hour = c.hour;
      f.time.minute = c.minute;
      Typed(f, "JA1XYZ", "59914");
    });
    Run();
    // One opening for the confirmed entry and one for the entry at which the series ends.
    ASSERT_EQ(dialog.opened.size(), 2u) << c.name;
    const OfflineInputFields& first = dialog.opened[0];
    if (c.last == kLastQso) {
      EXPECT_EQ(first.time.year, 2024);
      EXPECT_EQ(first.time.month, 3);
      EXPECT_EQ(first.time.day, 5);
      EXPECT_EQ(first.time.hour, 12);
      EXPECT_EQ(first.time.minute, 34);
    }
    // The seconds of the last QSO are dropped: 12:34:56 is offered as 12:34:00.
    EXPECT_EQ(first.time.second, 0) << c.name;
    EXPECT_EQ(first.timeZone, 0) << c.name;
    ASSERT_EQ(doc.log.size(), 2u) << c.name;
    EXPECT_EQ(Last().GetTime(), c.registered) << c.name;
    const OfflineInputFields& next = dialog.opened[1];
    EXPECT_EQ(next.timeZone, c.nextZone) << c.name;
    EXPECT_EQ(next.time.hour, c.nextHour) << c.name;
    EXPECT_EQ(next.time.minute, c.nextMinute) << c.name;
    EXPECT_EQ(next.time.day, c.nextDay) << c.name;
    EXPECT_EQ(next.call, "") << c.name;
  }
}

// With no last QSO to carry on from, the time comes from the clock and the band and mode from the
// view's state. With dupeUtc set to 1 the first entry is offered in UTC.
TEST_F(OfflineEntryTest, FirstEntryOfAnEmptyLogAndOfTheUtcView) {
  settings.dupeUtc = 1;
  Build();
  view->State().band = 7;
  view->State().mode = 2;
  Run();
  ASSERT_EQ(dialog.opened.size(), 1u);
  const OfflineInputFields& f = dialog.opened[0];
  const TimeFields now = UtcFields(clock.NowUtc());
  EXPECT_EQ(f.timeZone, 1);
  EXPECT_EQ(f.time.hour, now.hour);
  EXPECT_EQ(f.time.minute, now.minute);
  EXPECT_EQ(f.freqText, BandText(7, false));
  EXPECT_EQ(f.modeText, "SSB");
  EXPECT_EQ(f.sent, "59");
  EXPECT_EQ(f.rcvd, "59");
  EXPECT_EQ(f.op, J("個人局"));
}

// With serial numbers on, the number after the report goes up by one: 599001 gives 599002, a bare
// 599 gets 001, and 599999 grows to 5991000. The report takes three characters in CW and two in
// SSB, so 59 in CW is too short and stays. Contest 15 does not step even then.
TEST(OfflineSentStep, SentTextOfTheNextEntry) {
  // Contests 224, 233 and 239 step with serial numbers off as well. In 239 the number must follow
  // a letter: 599X007 steps but 599007 does not. In 224, X9 becomes X010, padded to three digits.
  // In 233 the text has to end in a digit, so 599123M stays.
  struct Case {
    int serial, contest;
    ModeCode mode;
    const char* sent;
    const char* next;
  } cases[] = {
      {1, 0, kModeCW, "599001", "599002"},   {1, 0, kModeSSB, "59001", "59002"},
      {1, 0, kModeCW, "599", "599001"},      {1, 0, kModeCW, "599999", "5991000"},
      {1, 15, kModeCW, "599001", "599001"},  {0, 239, kModeCW, "599X007", "599X008"},
      {0, 224, kModeCW, "599X9", "599X010"}, {1, 224, kModeCW, "599X9", "599X010"},
      {0, 239, kModeCW, "599007", "599007"}, {0, 233, kModeCW, "599123", "599124"},
      {0, 233, kModeCW, "599123M", "599123M"}, {0, 0, kModeCW, "59913", "59913"},
      {1, 0, kModeCW, "59", "59"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepOfflineSent(c.sent, c.mode, c.contest, c.serial), c.next) << c.contest << " " << c.sent;
}

TEST_F(OfflineEntryTest, SentTextStepsOnlyAfterARegistration) {
  Build();
  // Set after Build, because the state belongs to the view that Build creates.
  view->State().serialMode = 1;
  AddLog("JA1ABC", 4, 0, kLastQso);
  Confirm([](OfflineInputFields& f) {
    f.sent = "599001";
    Typed(f, "JA1XYZ", "59914");
  });
  Confirm([](OfflineInputFields& f) {
    f.sent = "599007";
    Typed(f, "", "599");
  });
  Run();
  ASSERT_EQ(dialog.opened.size(), 3u);
  EXPECT_EQ(dialog.opened[0].sent, "599");
  EXPECT_EQ(dialog.opened[1].sent, "599002");
  // The empty call registered nothing, so the typed 599007 is offered again as it was and not as
  // 599008.
  EXPECT_EQ(dialog.opened[2].sent, "599007");
}

// Only the report at the front changes, and only between a three-digit and a two-digit mode: CW to
// SSB turns 599 12 into 59 12. CW to RTTY and SSB to FM keep the length, and an old mode text of
// FT8 leaves the report alone.
TEST(OfflineReportConversion, ByTheOldModeText) {
  struct Case {
    const char* oldText;
    ModeCode newMode;
    const char* text;
    const char* converted;
  } cases[] = {
      {"CW", kModeSSB, "599 12", "59 12"}, {"SSB", kModeCW, "59 12", "599 12"},
      {"FT8", kModeSSB, "599 12", "599 12"}, {"RTTY", kModeFM, "599", "59"},
      {"CW", kModeRTTY, "599 12", "599 12"}, {"SSB", kModeFM, "59 12", "59 12"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    ConvertOfflineReport(c.oldText, c.newMode, text);
    EXPECT_EQ(text, c.converted) << c.oldText << " " << c.text;
  }
}

// One confirmation of "JA1XYZ" (or the case's call) on a log holding JA1XYZ or not.
TEST_F(OfflineEntryTest, RegistrationPaths) {
  struct Case {
    const char* name;
    bool dupe;            // the log already holds the call on the band and mode
    // With 0 the program asks whether to record a dupe; with 1 it refuses without asking.
    int dupeRecMode;
    int checkResult, fixed, club;
    const char* call;
    std::vector<int> answers;  // the message boxes' answers, in order
    int yesNo;                 // CDlgYesNo's answer
    const char* message;       // the first question shown ("" none)
    bool logged;
    int mark;
    const char* remarks;       // of the logged QSO
    // A dupe that is logged still gets here, but a QSO logged in spite of a failed exchange check
    // does not.
    bool multi;                // reached RegisterQsoMulti
    const char* nextCall;      // the next entry's call
    // After a logged QSO the box returns to the bare report, and after most refusals it keeps what
    // was typed. The invalid multiplier question differs: No clears both call and exchange, while
    // back and esc keep both for correction.
    const char* nextRcvd;
  } cases[] = {
      {"dupe, yes", true, 0, 0, 0, 0, "JA1XYZ", {IDYES}, 0, "Dupeですが記録しますか?", true, 1, "QRPDupe", true, "", "599"},
      {"dupe, no", true, 0, 0, 0, 0, "JA1XYZ", {IDNO}, 0, "Dupeですが記録しますか?", false, 0, "", false, "", "59914"},
      {"dupe, not recorded", true, 1, 0, 0, 0, "JA1XYZ", {}, 0, "", false, 0, "", false, "", "59914"},
      {"invalid call, no", false, 0, -1, 0, 0, "ja1abc", {IDNO}, 0, "Callが不正ですが記録しますか?", false, 0, "", false, "", "59914"},
      {"fixed station, yes", false, 0, -1, 1, 0, "JA1XYZ", {IDYES}, 0, "固定局との交信は無効ですが記録しますか?", true, 1, "QRP固定局", false, "", "599"},
      {"club station, yes", false, 0, -1, 0, 1, "JA1XYZ", {IDYES}, 0, "クラブ局との交信は無効ですが記録しますか?", true, 1, "QRPクラブ局", false, "", "599"},
      {"club station, no", false, 0, -1, 0, 1, "JA1XYZ", {IDNO}, 0, "クラブ局との交信は無効ですが記録しますか?", false, 0, "", false, "", "59914"},
      {"invalid multiplier, yes", false, 0, -1, 0, 0, "JA1XYZ", {}, kYesNoYes, "", true, 1, "QRPマルチ不正", false, "", "599"},
      {"invalid multiplier, no", false, 0, -1, 0, 0, "JA1XYZ", {}, kYesNoNo, "", false, 0, "", false, "", "599"},
      {"invalid multiplier, back", false, 0, -1, 0, 0, "JA1XYZ", {}, kYesNoCancelButton, "", false, 0, "", false, "JA1XYZ", "59914"},
      {"invalid multiplier, esc", false, 0, -1, 0, 0, "JA1XYZ", {}, kYesNoClosed, "", false, 0, "", false, "JA1XYZ", "59914"},
      {"valid", false, 0, 0, 0, 0, "JA1XYZ", {}, 0, "", true, 0, "QRP", true, "", "599"},
      {"empty call", false, 0, 0, 0, 0, "", {}, 0, "", false, 0, "", false, "", "59914"},
  };
  for (const Case& c : cases) {
    doc.log.clear();
    // Every fake is renewed for each case, since a leftover answer or step would shift all that
    // follow.
    box = ScriptedMessageBox{};
    settings.dupeRecMode = c.dupeRecMode;
    settings.beepMode = 1;
    win.beeps = 0;
    dialog = ScriptedOfflineDialog{};
    yesNo = ScriptedYesNo{};
    yesNo.answer = c.yesNo;
    offlineScoring.registered.clear();
    offlineScoring.check = ExchangeCheck{};
    offlineScoring.check.result = c.checkResult;
    offlineScoring.check.fixedStation = c.fixed;
    offlineScoring.check.clubStation = c.club;
    Build();
    // A case without a dupe still has one QSO in the log, so the sizes below are 2 or 1 and the
    // offered time is the same throughout.
    AddLog(c.dupe ? "JA1XYZ" : "JA1ABC", 4, 0, kLastQso - 60);
    // Queued before Run adds its No, so that the sort question gets the last answer.
    for (int a : c.answers) box.Answer(a);
    Confirm([&c](OfflineInputFields& f) {
      Typed(f, c.call, "59914");
      f.remarks = "QRP";
    });
    Run();
    const std::string name = c.name;
    ASSERT_GE(box.shown().size(), 1u) << name;  // the sort question at least
    if (*c.message) EXPECT_EQ(box.shown().front().text, J(c.message)) << name;
    else EXPECT_EQ(box.shown().size(), 1u) << name;
    EXPECT_EQ(doc.log.size(), c.logged ? 2u : 1u) << name;
    if (c.logged) {
      EXPECT_STREQ(Last().GetCall(), c.call) << name;
      EXPECT_EQ(Last().GetDupeFlag(), c.mark) << name;
      // The reason is added behind the typed remark and does not replace it: QRP becomes QRPDupe.
      EXPECT_EQ(std::string(Last().GetRemarks()), J(c.remarks)) << name;
      EXPECT_STREQ(Last().GetRcvd(), "59914") << name;
      // The log ends at 12:33:56, 60 seconds before kLastQso. The entry is taken at 12:33:00,
      // another 56 seconds earlier, which makes 116.
      EXPECT_EQ(Last().GetTime(), kLastQso - 116) << name;  // the shown minute, second 0
    }
    EXPECT_EQ(offlineScoring.registered.size(), c.multi ? 1u : 0u) << name;
    ASSERT_EQ(dialog.opened.size(), 2u) << name;
    EXPECT_EQ(dialog.opened[1].call, c.nextCall) << name;
    EXPECT_EQ(dialog.opened[1].rcvd, c.nextRcvd) << name;
    // Only a valid call at an ordinary station gets the three-button question; an invalid call, a
    // fixed or a club station is asked about in a plain message box.
    if (c.checkResult == -1 && !c.fixed && !c.club && std::string(c.call) == "JA1XYZ") {
      ASSERT_EQ(yesNo.asked.size(), 1u) << name;
      EXPECT_EQ(yesNo.asked[0].text, J("マルチが不正ですが記録しますか?"));
      EXPECT_EQ(yesNo.asked[0].yesCaption, J("はい"));
      EXPECT_EQ(yesNo.asked[0].noCaption, J("いいえ"));
      EXPECT_EQ(yesNo.asked[0].cancelCaption, J("戻る"));
      EXPECT_EQ(yesNo.asked[0].textReadOnly, 1);
    } else {
      EXPECT_TRUE(yesNo.asked.empty()) << name;
    }
    // No question is shown on this path, so the status line and a single beep are the operator's
    // only notice.
    if (c.dupe && c.dupeRecMode == 1) {
      EXPECT_EQ(view->StatusText(), view->WorkedBeforeText()) << name;
      EXPECT_FALSE(view->StatusText().empty()) << name;
      EXPECT_EQ(view->StatusShowsDupe(), 1) << name;
      EXPECT_EQ(win.beeps, 1) << name;
    }
    if (c.logged && !c.dupe) EXPECT_EQ(view->StatusText(), CEntryView::kNoQsoBefore) << name;
  }
}

TEST_F(OfflineEntryTest, InvalidCallQuestionHasNoAsDefault) {
  offlineScoring.check.result = -1;
  Build();
  box.Answer(IDNO);
  Confirm([](OfflineInputFields& f) { Typed(f, "ja1abc", "59914"); });
  Run();
  ASSERT_GE(box.shown().size(), 1u);
  // The second button of a yes/no box is No, so pressing Enter without reading does not record the
  // invalid call.
  EXPECT_NE(box.shown()[0].flags & MB_DEFBUTTON2, 0u);
}

TEST_F(OfflineEntryTest, LoggedQsoReachesTheMultiplierRegistrationAndTheSaves) {
  settings.fsMode = 1;
  settings.qsoDataSave = 1;
  settings.jMode = 1;
  Build();
  view->State().jMode = 1;
  AddLog("JA1ABC", 4, 0, kLastQso);
  Confirm([](OfflineInputFields& f) {
    f.time.minute = 40;
    f.op = "TARO";
    Typed(f, "JA1XYZ", "59914");
  });
  Run();
  ASSERT_EQ(offlineScoring.registered.size(), 1u);
  // Mode 0, band 4, both exchanges and the call, then 12:40:00 JST: the typed minute with the
  // seconds at zero.
  EXPECT_EQ(offlineScoring.registered[0], "0,4,59914,JA1XYZ,599,1709610000");
  EXPECT_EQ(doc.backups, 1);
  EXPECT_EQ(doc.saves, 1);
  EXPECT_STREQ(Last().GetOperator(), "TARO");
  EXPECT_EQ(win.texts[kCtlCount], J("2局"));
  EXPECT_TRUE(Called(rec.calls, "MultiCaptionDispatch(4)"));
  ASSERT_EQ(dialog.opened.size(), 2u);
  EXPECT_EQ(dialog.opened[0].call, "J");
  // The J is offered again after the registration, and the operator typed in the first entry is
  // carried over as well.
  EXPECT_EQ(dialog.opened[1].call, "J");
  EXPECT_EQ(dialog.opened[1].op, "TARO");
}

TEST_F(OfflineEntryTest, EscReopensAndOnlyTheEndButtonEndsWithTheSortQuestion) {
  Build();
  AddLog("JA1ABC", 4, 0, kLastQso);
  dialog.steps.push_back([](OfflineInputFields& f) {
    f.time.minute = 50;
    return kOfflineCancel;
  });
  dialog.steps.push_back([](OfflineInputFields&) { return kOfflineEndSeries; });
  box.Answer(IDYES);
  view->Registration().OnOfflineEntry();
  ASSERT_EQ(dialog.opened.size(), 2u);
  // Esc does not end the series, and the next opening still has the edited minute.
  EXPECT_EQ(dialog.opened[1].time.minute, 50);
  // The single box shows that the sort question follows the end button and not the Esc before it.
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("データをソートしますか?"));
  EXPECT_EQ(doc.log.size(), 1u);
}

}  // namespace
}  // namespace qbx
