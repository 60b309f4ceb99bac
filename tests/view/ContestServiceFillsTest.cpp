// The program's contest service filling the received box through the view's check of the
// Call box (order and switches of the fills), finding the earlier QSO through the QSO cache
// or the log, and normalising the received exchange when a QSO is logged.
#include <gtest/gtest.h>

#include <memory>

#include "dupe/PartialCheckList.h"
#include "dupe/QsoCache.h"
#include "fakes/MemoryLogDocument.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/EntityInfo.h"
#include "support/TempFolder.h"
#include "view/EntryView.h"
#include "view/SentNumberContestService.h"

namespace qbx {
namespace {

// DL calls are of the entity DL (CQ zone 14, ITU zone 28); nothing else is known.
class DlOnly : public IEntityLookup {
 public:
  int LookupEntity(std::string_view call, int, EntityInfo& out) override {
    out.Clear();
    if (!call.starts_with("DL")) return -1;
    out.prefix = "DL";
    out.cqZone = "14";
    out.ituZone = "28";
    return 0;
  }
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override {
    LookupEntity(call, 0, out);
    return 1;
  }
};

class ContestServiceFillsTest : public ::testing::Test {
 protected:
  void Make() {
    EntryServices s;
    s.doc = &doc;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    s.contest = &contest;
    settings.remFreq = 0;
    view = std::make_unique<CEntryView>(s, settings);
    contest.AttachView(view.get());
    cache.RebuildQsoCache(doc.log);
    contest.SetFillLinks(folder.path(), &entities, &cache);
  }
  void Log(const char* call, BandCode band, ModeCode mode, const char* rcvd) {
    CQsoData q;
    q.SetCall(call);
    q.SetBand(band);
    q.SetMode(mode);
    q.SetRcvd(rcvd);
    q.SetSent("599");
    doc.log.push_back(q);
  }
  // Types the call and checks it with the caret in the Call box.
  std::string Check(const std::string& call, const std::string& box) {
    view->OnBoxFocused(kCtlCallBox);
    view->SetBoxText(kCtlCallBox, call);
    view->SetBoxText(kCtlNumberBox, box);
    view->CheckDupeAndShow(0, 0, 1, 0);
    return view->BoxText(kCtlNumberBox);
  }

  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ManualClock clock{1700000000};
  ScriptedMessageBox box;
  MemoryLogDocument doc;
  DlOnly entities;
  QsoCache cache{box, 1};
  EntryViewSettings settings;
  SentNumberContestService contest{doc, ini};
  std::unique_ptr<CEntryView> view;
};

TEST_F(ContestServiceFillsTest, TheEarlierQsoThroughTheCacheOrTheLog) {
  Log("JA1ABC", kBand7, kModeCW, "59913M");
  for (int cached : {1, 0}) {
    settings.qsoCache = cached;
    settings.contest = 1;
    Make();
    view->State().mode = kModeSSB;
    view->State().band = kBand14;
    EXPECT_EQ(Check("JA1ABC", "59"), "5913M") << cached;
    EXPECT_EQ(Check("JA1ABC/1", "59"), "5913M") << cached;
    EXPECT_EQ(Check("JA2ABC", "59"), "59") << cached;
    ini.WriteInt("CurrentData", "GetMynumIgnore1C", 1);
    EXPECT_EQ(Check("JA1ABC", "59"), "5913") << cached;
    ini.WriteInt("CurrentData", "GetMynumIgnore1C", 0);
    view->State().mode = kModeCW;
    EXPECT_EQ(Check("JA1ABC", "5991"), "5991") << cached;  // more than the report
  }
}

TEST_F(ContestServiceFillsTest, OrderAndSwitchesOfTheFills) {
  Log("DL1ABC", kBand14, kModeCW, "59915");
  settings.contest = 7;
  Make();
  view->State().mode = kModeCW;
  // The earlier QSO first; its fill ends the chain.
  EXPECT_EQ(Check("DL1ABC", "599"), "59915");
  // No earlier QSO: the CQ zone.
  EXPECT_EQ(Check("DL2XYZ", "599"), "59914");
  view->Settings().wwZoneAuto = 0;
  EXPECT_EQ(Check("DL2XYZ", "599"), "599");
  view->Settings().wwZoneAuto = 1;
  view->Settings().getMynumMode = 0;
  EXPECT_EQ(Check("DL1ABC", "599"), "59914");
  // A call holding "." gets no zone with dotNoGo.
  view->Settings().dotNoGo = 1;
  EXPECT_EQ(Check("DL2X.Z", "599"), "599");
  view->Settings().dotNoGo = 0;
  EXPECT_EQ(Check("DL2X.Z", "599"), "59914");
}

TEST_F(ContestServiceFillsTest, TheDatabaseFillBetweenTheEarlierQsoAndTheZone) {
  Log("DL1ABC", kBand14, kModeCW, "59916");
  Log("DL3.BC", kBand14, kModeCW, "59917");
  PartialCheckList database;
  database.LoadText("DL1ABC 15\nDL2XYZ 15\nDL2X.Z 15\nDL4ABC 77\nDL4ABC 18\n", true, true);
  settings.contest = 7;
  settings.kenPckAuto = 1;
  Make();
  contest.SetPartialFill([&] { return &database.entries(); }, [&](BandCode band) {
    NormalizeContext c;
    c.contest = view->State().contest;
    c.band = band;
    c.programFolder = folder.path();
    return c;
  });
  view->State().mode = kModeCW;
  struct Case {
    int kenPckAuto, dotNoGo, enterKeyMode;
    const char* call;
    const char* box;
  };
  const Case cases[] = {
      {1, 0, 0, "DL1ABC", "59916"},  // the earlier QSO first ends the chain
      {1, 0, 0, "DL2XYZ", "59915"},  // then the database, before the zone
      {1, 0, 0, "DL4ABC", "59918"},  // the first usable entry: 77 is no CQ zone
      {0, 0, 0, "DL2XYZ", "59914"},  // without KenPckAuto the zone
      {1, 1, 0, "DL2X.Z", "599"},    // a dot: neither the database nor the zone
      {1, 1, 0, "DL3.BC", "59917"},  // the earlier-QSO fill does not test for the dot
      {1, 1, 1, "DL2X.Z", "59914"},  // EnterKeyMode: only the database skips it here
  };
  for (const Case& c : cases) {
    view->Settings().kenPckAuto = c.kenPckAuto;
    view->Settings().dotNoGo = c.dotNoGo;
    view->Settings().enterKeyMode = c.enterKeyMode;
    EXPECT_EQ(Check(c.call, "599"), c.box) << c.call << " " << c.kenPckAuto << c.dotNoGo << c.enterKeyMode;
  }
}

TEST_F(ContestServiceFillsTest, TheReceivedExchangeIsNormalisedWhenLogged) {
  struct Case {
    int contest;
    const char* call;
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {1, "JA1ABC", "5997H", "59907H"},  // the area number padded
      {211, "DL1ABC", "5997H", "5997H"},  // 211 pads a Japanese station's number only
      {211, "JA1ABC", "5997H", "59907H"},
      {0, "JA1ABC", "5997H", "5997H"},
  };
  for (const Case& c : cases) {
    settings.contest = c.contest;
    Make();
    view->State().mode = kModeCW;
    view->SetBoxText(kCtlCallBox, c.call);
    view->OnBoxFocused(kCtlNumberBox);
    view->SetBoxText(kCtlNumberBox, c.typed);
    view->CheckDupeAndShow(0, 0, 1, 0);
    ASSERT_FALSE(doc.log.empty()) << c.contest;
    EXPECT_STREQ(doc.log.back().GetRcvd(), c.stored) << c.contest << " " << c.call;
    doc.log.clear();
  }
}

}  // namespace
}  // namespace qbx
