// A band map's two range commands around their dialog: which band's rows open, what "OK" and
// "キャンセル" leave in the settings and on the window, and a window that closes meanwhile.
#include "cluster/BandRangeEdit.h"

#include <gtest/gtest.h>

#include "cluster/BandMapWindows.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

struct Maps {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  TestMessageQueue queue;
  BandMapViewSettings view;
  BandMapWindows maps{{}};
  Maps() {
    view.entryBand = kBand7;
    view.entryMode = kModeCW;
    BandMapWindowsLinks l;
    l.ini = &ini;
    l.queue = &queue;
    l.settings = [this] { return view; };
    maps.SetLinks(std::move(l));
  }
};

// A dialog that records the rows it was shown and answers with edits or a cancel.
struct Answer {
  bool ok = true;
  std::function<void(BandRangeRows&)> edit;
  BandRangeRows shown;
  BandRangeDialog Dialog() {
    return [this](BandRangeRows& rows) {
      shown = rows;
      if (edit) edit(rows);
      return ok;
    };
  }
};

TEST(BandRangeEdit, OkShowsTheNewRangeAtOnceAndCancelChangesNothing) {
  Maps m;
  BandMapWindow& w = m.maps.Create(0);
  w.extendDisp = true;
  w.lo = 3.0;
  w.hi = 60.0;
  Answer a;
  a.ok = false;
  a.edit = [](BandRangeRows& r) { r.rows[kRowCw].minText = "7.010"; };
  EXPECT_FALSE(EditBandMapBandRange(m.maps, 0, w.serial, false, a.Dialog()));
  EXPECT_FALSE(m.ini.HasKey("BandMap", "7MCWmin"));
  EXPECT_TRUE(w.extendDisp);
  EXPECT_DOUBLE_EQ(w.hi, 60.0);

  // Main follows the entry form: 7 MHz CW, no FM row.
  a.ok = true;
  a.edit = [](BandRangeRows& r) {
    r.rows[kRowCw].minText = "7.010";
    r.rows[kRowCw].maxText = "7.0250000000000000000";  // longer than a row stores
  };
  EXPECT_TRUE(EditBandMapBandRange(m.maps, 0, w.serial, false, a.Dialog()));
  EXPECT_FALSE(a.shown.rows[kRowFm].enabled);
  EXPECT_EQ(a.shown.rows[kRowCw].maxText, "7.030");
  EXPECT_EQ(m.ini.GetString("BandMap", "7MCWmin", ""), "7.010");
  EXPECT_EQ(m.ini.GetString("BandMap", "7MCWmax", ""), "7.02500000000000");
  EXPECT_FALSE(w.extendDisp);
  EXPECT_DOUBLE_EQ(w.lo, 7.010);
  EXPECT_DOUBLE_EQ(w.hi, 7.025);
}

TEST(BandRangeEdit, ASubWindowEditsItsOwnBand) {
  Maps m;
  BandMapWindow& w = m.maps.Create(5);
  w.dispBand = kBand1200;
  w.dispMode = kModeCW;
  Answer a;
  a.edit = [](BandRangeRows& r) { r.rows[kRowCw].maxText = "1294.080"; };
  ASSERT_TRUE(EditBandMapBandRange(m.maps, 5, w.serial, false, a.Dialog()));
  EXPECT_TRUE(a.shown.rows[kRowFm].enabled);
  EXPECT_EQ(m.ini.GetString("BandMap", "1200MCWmax", ""), "1294.080");
  EXPECT_FALSE(m.ini.HasKey("BandMap", "7MCWmax"));
  EXPECT_DOUBLE_EQ(w.hi, 1294.080);
}

TEST(BandRangeEdit, WideRangeOkSwitchesTheWindowToTheWholeRange) {
  Maps m;
  BandMapWindow& w = m.maps.Create(0);
  m.maps.LoadFrequencyRange(w);
  Answer a;
  a.edit = [](BandRangeRows& r) {
    r.rows[kRowPermitted].minText = "1.8";
    r.rows[kRowPermitted].maxText = "30";
  };
  ASSERT_TRUE(EditBandMapWideRange(m.maps, 0, w.serial, a.Dialog()));
  EXPECT_EQ(a.shown.rows[kRowPermitted].minText, "3.0");
  EXPECT_EQ(m.ini.GetString("BandMap", "AllLimitmax", ""), "30");
  EXPECT_TRUE(w.extendDisp);
  EXPECT_DOUBLE_EQ(w.lo, 1.8);
  EXPECT_DOUBLE_EQ(w.hi, 30.0);
}

TEST(BandRangeEdit, AWindowClosedMeanwhileStillStoresTheOkAndAGoneOneOpensNoDialog) {
  Maps m;
  BandMapWindow& w = m.maps.Create(1);  // Sub1: 1.9 MHz
  const int serial = w.serial;
  Answer a;
  a.edit = [&](BandRangeRows& r) {
    r.rows[kRowCw].minText = "1.805";
    m.maps.Destroy(1);
  };
  EXPECT_TRUE(EditBandMapBandRange(m.maps, 1, serial, false, a.Dialog()));
  EXPECT_EQ(m.ini.GetString("BandMap", "1R9MCWmin", ""), "1.805");

  bool asked = false;
  EXPECT_FALSE(EditBandMapWideRange(m.maps, 1, serial, [&](BandRangeRows&) { return asked = true; }));
  EXPECT_FALSE(asked);
}

// A typed value the band cannot show is told and the dialog opens again with the texts as typed;
// nothing is stored until the operator mends it (or cancels).
TEST(BandRangeEdit, AValueFarOutsideTheBandIsToldAndAskedAgain) {
  Maps m;
  BandMapWindow& w = m.maps.Create(0);
  std::vector<std::string> told;
  std::vector<std::string> shownMax;
  int round = 0;
  const BandRangeDialog dialog = [&](BandRangeRows& rows) {
    shownMax.push_back(rows.rows[kRowCw].maxText);
    const char* typed[] = {"100000000", "inf", "7.025"};
    rows.rows[kRowCw].maxText = typed[round++];
    return true;
  };
  const BandRangeWarn warn = [&](const std::string& text) { told.push_back(text); };
  EXPECT_TRUE(EditBandMapBandRange(m.maps, 0, w.serial, false, dialog, warn));
  EXPECT_EQ(shownMax, (std::vector<std::string>{"7.030", "100000000", "inf"}));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], J("7MCWmax の値 \"100000000\" はそのバンドの周波数として使えません"));
  EXPECT_EQ(m.ini.GetString("BandMap", "7MCWmax", ""), "7.025");
  EXPECT_DOUBLE_EQ(w.hi, 7.025);

  // The whole-range display's edges; a cancel after a refusal stores nothing.
  told.clear();
  bool first = true;
  const BandRangeDialog wide = [&](BandRangeRows& rows) {
    if (!first) return false;
    first = false;
    rows.rows[kRowPermitted].maxText = "1e300";
    return true;
  };
  EXPECT_FALSE(EditBandMapWideRange(m.maps, 0, w.serial, wide, warn));
  EXPECT_EQ(told.size(), 1u);
  EXPECT_FALSE(m.ini.HasKey("BandMap", "AllLimitmax"));
}

}  // namespace
}  // namespace qbx
