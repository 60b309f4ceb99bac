// The entity, zone and bearing displays of the entry form: the display after a check, Ctrl+G,
// Ctrl+E and the partial-check window's selection, with a small entity table, a grid-locator
// store from files, the own locator PM95VQ, and the view's recording window for the lines.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "dupe/EntityCallMatch.h"
#include "dupe/GridLocatorStore.h"
#include "fakes/RecordingCompanionWindow.h"
#include "fakes/RecordingEntryWindow.h"
#include "fakes/TableEntityLookup.h"
#include "platform/CompanionWindow.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/ActiveRig.h"
#include "station/EntityBearingDisplay.h"
#include "station/RotatorLink.h"
#include "station/StationGeography.h"
#include "station/StationRigSelect.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using Texts = std::vector<std::string>;

// The entry form's two lines in the recording window, each with its alert mark (the mark
// shows as the dupe colour), and a partial-check window of rows.
class FormHost : public IEntityDisplayHost {
 public:
  // Keeps references only, so the window, the entity table and the locator store must outlive the
  // host.
  FormHost(RecordingEntryWindow& window, IEntityLookup& entities, GridLocatorStore& grid)
      : window_(window), entities_(entities), grid_(grid) {}

  EntityDisplaySwitches Switches() override { return sw; }
  std::string CallBoxText() override { return call; }
  std::string StatusLineText() override { return window_.texts[kCtlStatus]; }
  // The mark is dropped before the line is written, so the new text already has the normal colour.
  // Without clearMark an earlier mark stays and colours the new text too.
  void SetStatusLine(const std::string& text, bool clearMark) override {
    if (clearMark) statusMark = false;
    window_.SetStatus(kCtlStatus, text, statusMark ? StatusColour::Dupe : StatusColour::Normal);
  }
  void SetInfoLine(const std::string& text, bool clearMark) override {
    if (clearMark) infoMark = false;
    window_.SetStatus(kCtlStatus2, text, infoMark ? StatusColour::Dupe : StatusColour::Normal);
  }
  void RepaintForm() override { ++repaints; }
  void LookupEntityInfo(std::string_view c, EntityInfo& out) override { entities_.LookupEntityInfo(c, out); }
  // The qualified name is needed: inside the class, a plain IsJaCall would find this method and
  // not the free function.
  bool IsJaCall(std::string_view c) override { return qbx::IsJaCall(c, 0) == 1; }
  int LookupGridLocator(std::string_view prefix, std::string& locator, std::string_view c) override {
    return grid_.LookupGridLocator(prefix, locator, c);
  }
  // On a miss the caller's locator is left as it was, and only the result tells that nothing was
  // found.
  bool CallLocator(std::string_view c, std::string& locator) override {
    const std::string* own = grid_.CallLocator(c);
    if (own) locator = *own;
    return own != nullptr;
  }
  // Answers two questions: rows tells whether the list has any entries, the result whether one is
  // selected. The caller needs both, because an empty list and a list without a selection are
  // treated differently. An index past the end counts as no selection.
  bool SelectedPartialCall(std::string& c, bool& rows) override {
    rows = !partialRows.empty();
    if (!selectedRow || *selectedRow >= partialRows.size()) return false;
    c = partialRows[*selectedRow];
    return true;
  }
  // An empty locator leaves a space at the end of the row, which the grid contest test relies on.
  void AddGridFileRow(const std::string& c, const std::string& locator) override {
    gridFileRows.push_back(c + " " + locator);
  }
  bool GridFileRows() override { return gridContest; }
  bool EntityLocatorsLoaded() override { return entityTable; }

  std::string Status() { return window_.texts[kCtlStatus]; }
  std::string Info() { return window_.texts[kCtlStatus2]; }

  EntityDisplaySwitches sw;
  std::string call;
  bool statusMark = false, infoMark = false;
  int repaints = 0;
  Texts partialRows;
  // Empty means that no row is selected, which is not the same as row 0.
  std::optional<std::size_t> selectedRow;
  bool gridContest = false;
  bool entityTable = true;
  Texts gridFileRows;

 private:
  RecordingEntryWindow& window_;
  IEntityLookup& entities_;
  GridLocatorStore& grid_;
};

class EntityBearingDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first file gives locators of single calls, the second one reference locator per entity.
    // Both must be written before the two loads below. VE has no entry on purpose, for the tests
    // of the warning.
    folder.Write("quelbrMy.gl", "K1ABC FN42\r\nJA1XYZ PM96\r\nDL1AA JO62QM\r\n");
    folder.Write("Hamlog_dx_code.md", "K x FN31\r\nDL x JO50\r\nJA x PM95\r\n");
    grid.LoadGridLocatorDb();
    grid.LoadEntityLocators();
    // These callbacks read the host's switches when they are called, so a test can turn the lookup
    // or the rotator on after SetUp.
    grid.SetLinks({[this] { return host.sw.qrzcom; }, [this] { return host.sw.rotator; },
                   [this](const std::string& text) { windows.Send(kLookupWindowClass, 0, text); },
                   [this](const std::string& locator) {
                     // The rotator is sent something only if the locator gives a bearing; the
                     // starting values of -1 are not passed on.
                     int bearing = -1;
                     double distance = -1;
                     if (station.GridBearingDistance(locator, bearing, distance))
                       station.SendRotatorBearing(bearing, distance);
                   }});
    ini.SetPath(folder.File("q.ini"));
    // Every bearing in these tests is measured from this position.
    geo.SetStationLocator("PM95VQ");
    station.SetGeography(&geo, &rotator);
    station.SetEntityDisplay(&host, &windows);
    windows.SetRunning(kLookupWindowClass, 1);
    windows.SetRunning(kRotatorWindowClass, 1);
  }

  // The bearing text of a locator from the own position, as the lines show it.
  std::string BearingOf(const std::string& locator, bool withLocator = true) {
    // The calculation works on a copy, so the text formatted below has the locator exactly as it
    // was passed in.
    std::string text = locator;
    std::uint32_t bearing = kNoBearing;
    double distance = -1;
    // A locator that gives no bearing fails here, and not later as a puzzling difference between
    // two texts.
    EXPECT_TRUE(geo.GridBearingDistance(text, bearing, distance));
    return FormatBearingText(static_cast<int>(bearing), distance, withLocator ? locator : "");
  }
  // Does what a dupe check leaves behind: its status text and the call in the box, and then the
  // entity display. The display adds to the status text, so each check starts from a fresh one.
  void Check(const std::string& call, const std::string& status = "OK! No QSO before.") {
    window.SetStatus(kCtlStatus, status, StatusColour::Normal);
    host.call = call;
    station.ShowEntityInfo();
  }

  // The order of the members is the order of construction: the store needs the folder and the
  // message box, the rotator link needs the geography, and the host needs the window, the entities
  // and the store.
  TempFolder folder;
  IniStore ini;
  ScriptedMessageBox box;
  test::RecordingCompanionWindow windows;
  RecordingEntryWindow window;
  TableEntityLookup entities = TableEntityLookup::Standard();
  GridLocatorStore grid{folder.path(), box};
  StationGeography geo{box};
  RotatorLink rotator{windows, ini, box, geo};
  ActiveRig activeRig;
  StationRigSelect station{activeRig, [] {}};
  FormHost host{window, entities, grid};
};

TEST_F(EntityBearingDisplayTest, DisplayAfterCheckByKindOfCall) {
  struct Case {
    const char* what;
    const char* call;
    int dispDir, dispGL;
    std::string status, info;
    int bearingFrom;  // 0 none (-1), 1 the info line's locator
    int exact;  // -1: no lookup, the flag as it was
  };
  const std::string ok = "OK! No QSO before.";
  // JA calls get a bearing only from a locator of their own, so JA2AAA has none although JA is in
  // the reference table. DX calls fall back to their entity's locator, and the exact flag tells
  // the two sources apart. The DX rows also add the entity and zone to the status line and the
  // continent to the info line.
  const Case cases[] = {
      {"JA call without its own locator", "JA2AAA", 1, 1, ok, "", 0, 0},
      {"JA call with its own locator", "JA1XYZ", 1, 1, ok, BearingOf("PM96"), 1, 1},
      {"JA call with DispDir off", "JA1XYZ", 0, 1, ok, "", 0, -1},
      {"DX call from the entity's reference locator", "K2XX", 1, 1, ok + "  K Zone:05", "NA  " + BearingOf("FN31"), 1, 0},
      {"DX call with DispGL off ends at km", "K2XX", 1, 0, ok + "  K Zone:05", "NA  " + BearingOf("FN31", false), 1,
       0},
      {"DX call with its own locator", "K1ABC", 1, 1, ok + "  K Zone:05", "NA  " + BearingOf("FN42"), 1, 1},
      {"maritime mobile", "K1ABC/MM", 1, 1, ok, " Unknown entity", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A bearing stays until it is replaced or reset, so without this a row that expects none would
    // see the one from the row before.
    station.ResetShownEntity();
    host.sw.dispDir = c.dispDir;
    host.sw.dispGL = c.dispGL;
    Check(c.call);
    EXPECT_EQ(host.Status(), c.status);
    EXPECT_EQ(host.Info(), c.info);
    if (c.bearingFrom == 0)
      EXPECT_EQ(station.ShownBearing(), -1);
    else
      EXPECT_GE(station.ShownBearing(), 0);
    // Rows without a lookup leave the flag at an earlier value, so there is nothing fixed to
    // compare.
    if (c.exact >= 0) EXPECT_EQ(station.ShownBearingExact(), c.exact);
  }
  // Covers the whole table: neither the JA call without a locator nor the maritime call may bring
  // up the warning.
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(EntityBearingDisplayTest, OwnLocatorGivesTheKnownBearingAndClearsTheMarks) {
  // Both marks are set first, so the normal colours below show that the display cleared them.
  host.statusMark = host.infoMark = true;
  Check("K1ABC");
  EXPECT_EQ(station.ShownBearing(), 22);
  EXPECT_EQ(station.ShownBearingExact(), 1);
  EXPECT_EQ(host.Info(), "NA  " + J(" 22°10,775km FN42"));
  EXPECT_EQ(window.colours[kCtlStatus], StatusColour::Normal);
  EXPECT_EQ(window.colours[kCtlStatus2], StatusColour::Normal);
  EXPECT_EQ(host.repaints, 1);
}

TEST_F(EntityBearingDisplayTest, NothingWhenSwitchedOffOrEmpty) {
  host.sw.dispEntity = 0;
  // The old dupe text must survive both checks, the one with the display off and the one with an
  // empty call box.
  Check("K1ABC", "dupe line");
  host.sw.dispEntity = 1;
  Check("", "dupe line");
  EXPECT_EQ(host.Status(), "dupe line");
  EXPECT_EQ(host.Info(), "");
  EXPECT_EQ(station.ShownBearing(), -1);
  EXPECT_EQ(host.repaints, 0);
}

TEST_F(EntityBearingDisplayTest, DxEntityWithoutLocatorWarnsAtEveryCheck) {
  Check("VE3XX");
  Check("VE3XX");
  // The second check of the same call warns again; a repeated call is not silenced.
  ASSERT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[0].text, J("GridLocatorが異常です"));
  EXPECT_EQ(station.ShownBearing(), -1);
  // The continent is still shown, only the bearing text after it is absent.
  EXPECT_EQ(host.Info(), "NA  ");
}

TEST_F(EntityBearingDisplayTest, NoReferenceTableMeansNoBearingAndNoWarning) {
  // The host now says that no reference table was loaded. An absent entity locator is then
  // expected, so neither the check nor Ctrl+E warns.
  host.entityTable = false;
  Check("VE3XX");
  host.call = "VE3XX";
  station.ShowEntityBearing();
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(station.ShownBearing(), -1);
  // A call with its own locator still has its bearing.
  Check("K1ABC");
  EXPECT_EQ(station.ShownBearing(), 22);
}

TEST_F(EntityBearingDisplayTest, DisplayOffKeepsTheShownBearing) {
  Check("K1ABC");
  host.sw.dispDir = 0;
  Check("K2XX");
  // K2XX has a bearing of its own from FN31, but with the display off it is not worked out and the
  // 22 degrees of K1ABC stay.
  EXPECT_EQ(station.ShownBearing(), 22);
  station.ResetShownEntity();
  EXPECT_EQ(station.ShownBearing(), -1);
}

TEST_F(EntityBearingDisplayTest, GridContestListsLookedUpSquares) {
  host.gridContest = true;
  // With dispGL off the rows are still added, but with an empty locator.
  host.sw.dispGL = 0;
  Check("DL1AA");
  Check("JA2AAA");  // no own locator: no row
  Check("K2XX");
  // K2XX is listed through its entity's locator, while JA2AAA finds none and adds no row.
  EXPECT_EQ(host.gridFileRows, (Texts{"DL1AA ", "K2XX "}));
  host.sw.dispGL = 1;
  Check("DL1AA");
  // The file has JO62QM for this call; the row keeps just the four-character square.
  EXPECT_EQ(host.gridFileRows.back(), "DL1AA JO62");
}

TEST_F(EntityBearingDisplayTest, GridKeyShowsTypedLocator) {
  host.sw.qrzcom = 1;
  host.infoMark = true;
  // Typed in small letters: the lookup window gets FN42 in capitals, while the call box keeps the
  // text as typed.
  host.call = "fn42";
  station.ShowGridBearing();
  EXPECT_EQ(host.Info(), J(" 22°10,775km"));
  EXPECT_EQ(window.colours[kCtlStatus2], StatusColour::Dupe);  // the mark stays
  EXPECT_EQ(station.ShownBearing(), 22);
  // A typed locator does not count as a call's own, so the bearing is shown as not exact.
  EXPECT_EQ(station.ShownBearingExact(), 0);
  EXPECT_EQ(host.call, "fn42");
  EXPECT_EQ(windows.TextsTo(kLookupWindowClass), Texts{"G:FN42"});

  // A six-character locator has letters, digits and letters in pairs. The second pair here is
  // "1A", so the text is refused.
  host.call = "JA1ABC";
  station.ShowGridBearing();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("6桁のGridLocatorが不正です"));
  // The refusal also removes the bearing and the text left by the locator before it.
  EXPECT_EQ(station.ShownBearing(), -1);
  EXPECT_EQ(host.Info(), "");
  // Still the one message from the first locator; a refused text is not sent on.
  EXPECT_EQ(windows.TextsTo(kLookupWindowClass).size(), 1u);
}

TEST_F(EntityBearingDisplayTest, EntityKeyTurnsTheRotatorTwiceAndTellsTheLookup) {
  host.sw.rotator = 1;
  host.sw.qrzcom = 1;
  host.call = "K1ABC";
  station.ShowEntityBearing();
  EXPECT_EQ(host.Status(), "K NA Zone:05");
  EXPECT_EQ(host.Info(), J(" 22°10,775km FN42"));  // the table's entities have no names
  // Bearing and distance go out as a pair, and one key press sends the pair twice. The distance is
  // in tenths of a kilometre: 107752 is 10,775.2 km, shown on the line as 10,775km.
  EXPECT_EQ(windows.TextsTo(kRotatorWindowClass), (Texts{"R:22", "D:107752", "R:22", "D:107752"}));
  EXPECT_EQ(windows.TextsTo(kLookupWindowClass), Texts{"G:FN42"});
  EXPECT_EQ(station.ShownBearingExact(), 1);
}

TEST_F(EntityBearingDisplayTest, EntityKeyOnUnknownAndMaritimeCalls) {
  entities.Add("XX", "Unknown", 0, "??", "", "");
  host.call = "XX1A";
  // Leaves a bearing of 22 degrees and an info text on the form, so the checks below show that the
  // unknown entity clears them.
  Check("K1ABC");
  host.call = "XX1A";
  station.ShowEntityBearing();
  EXPECT_EQ(host.Status(), "Unknown entity");
  EXPECT_EQ(host.Info(), "");
  EXPECT_EQ(station.ShownBearing(), -1);
  // An unknown entity is an ordinary answer for Ctrl+E and is shown on the status line, without a
  // warning.
  EXPECT_TRUE(box.shown().empty());

  // A maritime-mobile call's empty prefix is not "Unknown": its missing locator is refused.
  host.call = "K1ABC/MM";
  station.ShowEntityBearing();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("GridLocatorが異常です"));
  EXPECT_EQ(station.ShownBearing(), -1);
}

TEST_F(EntityBearingDisplayTest, ListedCallBearing) {
  host.sw.rotator = 1;
  host.sw.qrzcom = 1;
  // No rows: nothing at all.
  Check("K1ABC");
  station.ShowListedCallBearing();
  // With an empty list the call does nothing, so the bearing from the check is still there.
  EXPECT_EQ(station.ShownBearing(), 22);
  // Rows but none selected: the arrow goes, the line stays.
  host.partialRows = {"K1ABC", "W9ZZZ"};
  const std::string before = host.Info();
  station.ShowListedCallBearing();
  EXPECT_EQ(station.ShownBearing(), -1);
  EXPECT_EQ(host.Info(), before);
  // The selected row's own locator.
  windows.sent.clear();
  host.selectedRow = 0;
  station.ShowListedCallBearing();
  EXPECT_EQ(host.Info(), J(" 22°10,775km FN42"));
  EXPECT_EQ(station.ShownBearing(), 22);
  // The pair is sent once here, where Ctrl+E sends it twice.
  EXPECT_EQ(windows.TextsTo(kRotatorWindowClass), (Texts{"R:22", "D:107752"}));
  EXPECT_EQ(windows.TextsTo(kLookupWindowClass), Texts{"G:FN42"});
  // A call the store lacks: no bearing, an empty line.
  host.selectedRow = 1;
  // W9ZZZ has no line in the file of calls, so the 22 degrees and the text of the row before are
  // removed and not left standing for the wrong call.
  station.ShowListedCallBearing();
  EXPECT_EQ(host.Info(), "");
  EXPECT_EQ(station.ShownBearing(), -1);
}

}  // namespace
}  // namespace qbx
