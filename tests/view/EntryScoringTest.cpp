// The entry view with the real scoring component behind it: a registered QSO is scored with
// the texts of the form's boxes, and the scoring rules reach the view through its host.
#include "EntryViewFixture.h"
#include "contest/ContestSetupTable.h"
#include "scoring/ScoringComponent.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryViewScoringHost.h"

namespace qbx {
namespace {

// An entity lookup that finds nothing. Both methods empty the caller's record, so no data from an
// earlier lookup can reach the scoring.
class NoEntities : public IEntityLookup {
 public:
  int LookupEntity(std::string_view, int, EntityInfo& out) override {
    out.Clear();
    return -1;
  }
  int LookupEntityInfo(std::string_view, EntityInfo& out) override {
    out.Clear();
    return 1;
  }
};

// Puts the real ScoringComponent in place of the fixture's scoring. The parts need each other in a
// fixed order: the host first, then the component built on it, then the view, which must find the
// scoring pointer set when Make() runs. Bind() closes the circle last, because the host's way back
// to the view needs a view that exists.
class EntryScoringTest : public EntryViewTest {
 protected:
  void SetUp() override {
    settings.remFreq = 0;
    settings.band = kBand14;
    loaded = DefaultViewSettings();
    host = std::make_unique<EntryViewScoringHost>(loaded, box, folder.path(), entities);
    real = std::make_unique<ScoringComponent>(*host, ini);
    scoring = real.get();
    Make();
    host->Bind(view.get());
  }
  void Log(const std::string& call, const std::string& rcvd) {
    Type(kCtlCallBox, call);
    view->OnEnterKey({});
    Type(kCtlNumberBox, rcvd);
    view->OnEnterKey({});
  }

  ViewSettings loaded;
  NoEntities entities;
  // Declared ahead of the component that refers to it: members are destroyed in reverse order, so
  // the component goes first.
  std::unique_ptr<EntryViewScoringHost> host;
  std::unique_ptr<ScoringComponent> real;
};

TEST_F(EntryScoringTest, ARegisteredQsoHandsTheRuleTheSentBoxTextAndEarnsItsPoints) {
  SetContest(38);
  view->State().mode = kModeCW;
  std::string seenSent, seenRcvd;
  // Takes the place of contest 38's rule to record what it is given. The 5 points are paid only if
  // the host reports the right contest and band, so the total below tests those two calls as well.
  real->SetEvaluator(38, [&](ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
    seenSent = in.sent;
    seenRcvd = in.rcvd;
    out.points = ctx.host.ContestNumber() == 38 && ctx.host.CurrentBand() == kBand14 ? 5 : 0;
  });
  Type(kCtlSentBox, "5991AS007");
  Log("G3ABC", "599EU005");
  ASSERT_EQ(doc.Log().size(), 1u);
  EXPECT_EQ(seenSent, "5991AS007");
  // The received text comes without its leading 599, while the sent box's text is handed over
  // whole.
  EXPECT_EQ(seenRcvd, "EU005");
  EXPECT_STREQ(doc.Log().back().GetSent(), "5991AS007");
  EXPECT_EQ(real->Totals().pointsOther[kBand14], 5);

  // The default row of contest 0: the band's value for a phone QSO.
  SetContest(0);
  view->State().mode = kModeSSB;
  real->SetPointValues(UniformPointTables(3), 0);
  Log("JA1ABC", "5910");
  // Phone points are added up apart from the others, so the 5 points earned above do not mix into
  // this 3.
  EXPECT_EQ(real->Totals().pointsPhone[kBand14], 3);
}

TEST_F(EntryScoringTest, TheHostReachesTheViewsContestStatusBoxAndBeep) {
  SetContest(44);
  // The contest is 44 beforehand, so the 0 read back from the view can only have come through the
  // host.
  host->SetContestNumber(0);
  EXPECT_EQ(view->State().contest, 0);
  host->SetMultiStatus("SA.md", 1);
  EXPECT_EQ(win.texts[kCtlStatus2], "SA.md");
  EXPECT_EQ(win.colours[kCtlStatus2], StatusColour::MultiError);
  EXPECT_EQ(view->Lines().MultiError(), 1);
  view->OnCancelButton();  // the view clears the box and its colour
  EXPECT_EQ(view->Lines().MultiError(), 0);
  EXPECT_EQ(win.colours[kCtlStatus2], StatusColour::Normal);
  const int beeps = win.beeps;
  host->WarningBeep();
  EXPECT_EQ(win.beeps, beeps + 1);
  EXPECT_EQ(host->ListFolder(), folder.path());
}

TEST_F(EntryScoringTest, StateProvinceNamesOnlyWhenTheFileWasThereAtTheFirstUpdate) {
  folder.Write("StateProvince.md", "MA Massachusetts\r\n");
  std::string name;
  // The file is on the disk for both lookups. What decides is the flag noted at startup, so a file
  // added later is not used.
  view->StartupState().stateProvinceFile = false;  // placed after the first update
  EXPECT_EQ(real->LookupStateProvinceName("MA", name), 0);
  view->StartupState().stateProvinceFile = true;
  EXPECT_EQ(real->GetStateProvinceName("MA", name), 1);
  // Everything after the two-letter key is returned as it stands, including the space.
  EXPECT_EQ(name, " Massachusetts");
}

// Adds the list files the multiplier checks read, written to the folder the host was given. The
// first holds 63 words, W0 to W62, one on each line.
class EntryMultiCheckTest : public EntryScoringTest {
 protected:
  void SetUp() override {
    EntryScoringTest::SetUp();
    std::string words;
    for (int i = 0; i < 63; ++i) words += "W" + std::to_string(i) + "\r\n";
    folder.Write("pref.md", words);
    folder.Write("kcwa.md", "10 KINKI\r\n");  // the club-station case's number is listed
    view->State().mode = kModeCW;
  }
};

TEST_F(EntryMultiCheckTest, TheContestsCheckDecidesTheQuestionTheMarkAndTheRemark) {
  loaded.entry.currentData.FdayFixError = 1;
  view->StartupState().oldRuleFlag = 1;  // the fixed-station rule of the older rules
  struct Case {
    int contest;
    const char* call;
    const char* rcvd;
    int answer;
    const char* question;  // UTF-8; "" none
    const char* remark;    // UTF-8, when logged
  };
  // The remark column has three meanings: a null pointer says the QSO is not logged, an empty text
  // that it is logged without a mark, and any other text that it is logged as a zero-point QSO
  // with that remark. In contest 1, 59913 is questioned but 59913M is not: the letter at the end
  // is what was missing.
  const Case cases[] = {
      {1, "JA1ABC", "59913", IDYES, "マルチが不正ですが記録しますか?", "マルチ不正"},
      {1, "JA1ABD", "59913", IDNO, "マルチが不正ですが記録しますか?", nullptr},
      {25, "JA1YAA", "599100", IDYES, "クラブ局との交信は無効ですが記録しますか?", "クラブ局"},
      {25, "JA1YAB", "599100", IDNO, "クラブ局との交信は無効ですが記録しますか?", nullptr},
      {64, "JA1FIX", "59913M", IDYES, "固定局との交信は無効ですが記録しますか?", "固定局"},
      {1, "JA1ABE", "59913M", IDYES, "", ""},
  };
  for (const Case& c : cases) {
    SetContest(c.contest);
    view->State().band = ContestSetup(c.contest).band.Apply(kBand14);  // onto the contest's bands
    box.Clear();
    box.Answer(c.answer);
    // The log keeps growing from case to case, so each one is measured against the size just
    // before it.
    const std::size_t before = doc.Log().size();
    Log(c.call, c.rcvd);
    const std::string where = std::to_string(c.contest) + " " + c.call;
    if (*c.question) {
      ASSERT_EQ(box.shown().size(), 1u) << where;
      EXPECT_EQ(box.shown()[0].text, J(c.question)) << where;
    } else {
      EXPECT_TRUE(box.shown().empty()) << where;
    }
    if (!c.remark) {
      EXPECT_EQ(doc.Log().size(), before) << where;
      continue;
    }
    ASSERT_EQ(doc.Log().size(), before + 1) << where;
    EXPECT_EQ(doc.Log().back().GetDupeFlag(), *c.remark ? 1 : 0) << where;
    // The position must be 0, so the remark has to begin with the reason and not merely contain
    // it.
    EXPECT_EQ(std::string(doc.Log().back().GetRemarks()).find(J(c.remark)), 0u) << where;
  }
}

TEST_F(EntryMultiCheckTest, WithoutTheQuestionAnInvalidMultiplierWaitsForCtrlEnter) {
  settings.errorMultiRecDlg = 0;
  Make();
  // Make() has replaced the view, so the host has to be bound again or it would still refer to the
  // old one.
  host->Bind(view.get());
  SetContest(1);
  view->State().mode = kModeCW;
  Log("JA1ABC", "59913");
  EXPECT_TRUE(doc.Log().empty());
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(win.texts[kCtlStatus2], J("電力記号が不正です"));
  EXPECT_EQ(win.colours[kCtlStatus2], StatusColour::MultiError);
  EXPECT_EQ(view->BoxText(kCtlStatus), "");
  // The exchange stays in its box, so the operator can correct it or force it with the next key.
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "59913");

  view->OnEnterKey({true, false});  // Ctrl+Enter: a forced entry
  ASSERT_EQ(doc.Log().size(), 1u);
  EXPECT_TRUE(box.shown().empty());
  // Forcing gets the QSO into the log but does not make the multiplier valid: it keeps the
  // zero-point mark, and the remark gives the forced text first and then the reason.
  EXPECT_EQ(doc.Log().back().GetDupeFlag(), 1);
  EXPECT_EQ(std::string(doc.Log().back().GetRemarks()), settings.kyoseiCtrl + J("マルチ不正"));
}

TEST_F(EntryMultiCheckTest, ContestsWithoutACheckHideTheBearing) {
  // A bearing is set first, so that the -1 afterwards shows it was taken away.
  view->Lines().SetBearing(120);
  SetContest(0);
  real->CheckExchangeDispatch(kBand14, kModeCW, "DL1ABC", "599", "599", 0);
  EXPECT_EQ(view->Lines().Bearing(), -1);
}

}  // namespace
}  // namespace qbx
