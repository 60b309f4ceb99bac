// The entry view with the real scoring component behind it: a registered QSO is scored with
// the texts of the form's boxes, and the scoring rules reach the view through its host.
#include "EntryViewFixture.h"
#include "scoring/ScoringComponent.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryViewScoringHost.h"

namespace qbx {
namespace {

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
  std::unique_ptr<EntryViewScoringHost> host;
  std::unique_ptr<ScoringComponent> real;
};

TEST_F(EntryScoringTest, ARegisteredQsoHandsTheRuleTheSentBoxTextAndEarnsItsPoints) {
  SetContest(38);
  view->State().mode = kModeCW;
  std::string seenSent, seenRcvd;
  real->SetEvaluator(38, [&](ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
    seenSent = in.sent;
    seenRcvd = in.rcvd;
    out.points = ctx.host.ContestNumber() == 38 && ctx.host.CurrentBand() == kBand14 ? 5 : 0;
  });
  Type(kCtlSentBox, "5991AS007");
  Log("G3ABC", "599EU005");
  ASSERT_EQ(doc.Log().size(), 1u);
  EXPECT_EQ(seenSent, "5991AS007");
  EXPECT_EQ(seenRcvd, "EU005");
  EXPECT_STREQ(doc.Log().back().GetSent(), "5991AS007");
  EXPECT_EQ(real->Totals().pointsOther[kBand14], 5);

  // The default row of contest 0: the band's value for a phone QSO.
  SetContest(0);
  view->State().mode = kModeSSB;
  real->SetPointValues(UniformPointTables(3), 0);
  Log("JA1ABC", "5910");
  EXPECT_EQ(real->Totals().pointsPhone[kBand14], 3);
}

TEST_F(EntryScoringTest, TheHostReachesTheViewsContestStatusBoxAndBeep) {
  SetContest(44);
  host->SetContestNumber(0);
  EXPECT_EQ(view->State().contest, 0);
  host->SetMultiStatus("SA.md", 1);
  EXPECT_EQ(win.texts[kCtlStatus2], "SA.md");
  EXPECT_EQ(win.colours[kCtlStatus2], StatusColour::MultiError);
  EXPECT_EQ(view->MultiError(), 1);
  view->OnCancelButton();  // the view clears the box and its colour
  EXPECT_EQ(view->MultiError(), 0);
  EXPECT_EQ(win.colours[kCtlStatus2], StatusColour::Normal);
  const int beeps = win.beeps;
  host->WarningBeep();
  EXPECT_EQ(win.beeps, beeps + 1);
  EXPECT_EQ(host->ListFolder(), folder.path());
}

TEST_F(EntryScoringTest, StateProvinceNamesOnlyWhenTheFileWasThereAtTheFirstUpdate) {
  folder.Write("StateProvince.md", "MA Massachusetts\r\n");
  std::string name;
  view->StartupState().stateProvinceFile = false;  // placed after the first update
  EXPECT_EQ(real->LookupStateProvinceName("MA", name), 0);
  view->StartupState().stateProvinceFile = true;
  EXPECT_EQ(real->GetStateProvinceName("MA", name), 1);
  EXPECT_EQ(name, " Massachusetts");
}

}  // namespace
}  // namespace qbx
