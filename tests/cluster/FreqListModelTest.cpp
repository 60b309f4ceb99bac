// The frequency-list window's rows without the window: the unsorted order, the header-click
// sort, row updates and appends, the colours, the selection and the popup commands that act
// on the selected row's entry.
#include "cluster/FreqListModel.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "cluster/FreqListComponent.h"
#include "cluster/FreqListPopup.h"

namespace qbx {
namespace {

// Keeps each listener call as a short text in call order, so a test can compare both which
// notifications came and in what sequence.
struct Events : IFreqListModelListener {
  std::vector<std::string> seen;
  void FreqListRowsReset() override { seen.push_back("reset"); }
  void FreqListRowInserted(int row) override { seen.push_back("insert " + std::to_string(row)); }
  void FreqListRowChanged(int row) override { seen.push_back("change " + std::to_string(row)); }
  void FreqListRowsReordered() override { seen.push_back("reorder"); }
  void FreqListSelectionMoved(int row) override { seen.push_back("select " + std::to_string(row)); }
  void FreqListShowRow(int row) override { seen.push_back("show " + std::to_string(row)); }
};

struct Fixture {
  std::int64_t now = 1'700'000'000;  // 2023-11-14 22:13:20 UTC
  FreqListComponent list{[this] { return now; }, FreqListSettings{}};
  Events events;
  bool open = true;
  // The view and the listener are set before the list starts and is shown, so set-up and the first
  // spots leave events behind. Tests that compare events clear events.seen just before the step
  // they check.
  Fixture(int autoSort = 0) {
    FreqListLinks links;
    // The link reads `open` at each call, so a test can close the window halfway by flipping the
    // flag.
    links.listOpen = [this] { return open ? 1 : 0; };
    list.SetLinks(std::move(links));
    FreqListView v;
    v.autoSort = autoSort;
    v.dupeUtc = 1;
    list.Model().SetView(v);
    list.Model().SetListener(&events);
    list.StartList(1, "/nonexistent-folder");
    list.UpdateVfoRow("14.000000", "CW", "", 1);
    list.FreqListShown(true);
  }
  FreqListModel& Model() { return list.Model(); }
  // Writes the frequency as text with six decimals, since a spot carries text, and returns
  // AddSpot's result. That is an entry index in the table, not a row: use RowOf or RowOfEntry
  // before touching the model.
  int Spot(const std::string& call, double mhz, const std::string& remark = "", int session = 0) {
    FreqListSpot s;
    s.call = call;
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", mhz);
    s.freqText = text;
    s.modeText = "CW";
    s.rig = 1;
    s.session = session;
    s.remark = remark;
    return list.AddSpot(s);
  }
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (int r = 0; r < Model().RowCount(); ++r) calls.push_back(Model().Row(r).text[kFreqListColCall]);
    return calls;
  }
  // Gives the first row from the top with this call, or -1. Needed because rows and entries part
  // ways as soon as the list is sorted or rebuilt.
  int RowOf(const std::string& call) {
    for (int r = 0; r < Model().RowCount(); ++r)
      if (Model().Row(r).text[kFreqListColCall] == call) return r;
    return -1;
  }
};

using Calls = std::vector<std::string>;

TEST(FreqListModel, UnsortedRebuildPutsNewestOnTopWhateverHeaderWasClicked) {
  Fixture f;
  f.Spot("QQ9ZZ", 14.025);
  f.Spot("QQ8YY", 7.010);
  f.Spot("QQ7XX", 21.010);
  // Without this click the test would not show that the rebuild ignores a chosen sort column.
  f.Model().HeaderClicked(kFreqListColCall);
  f.list.RebuildFreqList(0, 0);
  EXPECT_EQ(f.Calls(), (Calls{"QQ7XX", "QQ8YY", "QQ9ZZ", "******"}));
  // Row 0 holds entry 3 and row 3 holds entry 0: the unsorted order runs down the entry indexes,
  // which leaves the VFO row at the bottom.
  EXPECT_EQ(f.Model().Row(0).text[kFreqListColIndex], "3");
  EXPECT_EQ(f.Model().Row(3).text[kFreqListColIndex], "0");
}

TEST(FreqListModel, HeaderClicksSort) {
  Fixture f;
  f.Spot("QQ8YY", 14.025);
  f.Spot("QQ9ZZ", 144.100);
  f.Spot("QQ7XX", 9.999);
  f.Model().HeaderClicked(kFreqListColCall);
  EXPECT_EQ(f.Calls(), (Calls{"QQ9ZZ", "QQ8YY", "QQ7XX", "******"}));  // descending first
  f.Model().HeaderClicked(kFreqListColCall);
  // The asterisk comes before the letters in character order, so the VFO row leads when ascending
  // and was last when descending.
  EXPECT_EQ(f.Calls(), (Calls{"******", "QQ7XX", "QQ8YY", "QQ9ZZ"}));
  f.Model().HeaderClicked(kFreqListColFreq);
  // By number, not by text: 9.999 before 14.000 (the VFO row) before 14.025 before 144.100.
  EXPECT_EQ(f.Calls(), (Calls{"QQ7XX", "******", "QQ8YY", "QQ9ZZ"}));
  f.Model().HeaderClicked(kFreqListColRem);  // any other column: the table order
  // Entry indexes 0, 1, 2, 3 from the top, the reverse of what an unsorted rebuild gives.
  EXPECT_EQ(f.Calls(), (Calls{"******", "QQ8YY", "QQ9ZZ", "QQ7XX"}));
}

TEST(FreqListModel, SortStateSurvivesReopeningAndResets) {
  Fixture f;
  // The first click on the mode column turns modeAscending to 0. That value must outlive hiding
  // and showing the window, and only the explicit reset below brings it back to 1.
  f.Model().HeaderClicked(kFreqListColMode);
  EXPECT_EQ(f.Model().Sort().column, kFreqListColMode);
  EXPECT_EQ(f.Model().Sort().byFrequency, 0);
  f.list.FreqListShown(false);
  f.list.FreqListShown(true);
  EXPECT_EQ(f.Model().Sort().modeAscending, 0);
  f.list.ResetFreqListSort();
  EXPECT_EQ(f.Model().Sort().column, kFreqListColFreq);
  EXPECT_EQ(f.Model().Sort().modeAscending, 1);
}

TEST(FreqListModel, ColumnTexts) {
  Fixture f;
  f.Spot("QQ9ZZ", 14.025, "CW 25 dB 28 WPM CQ", 3);
  // The reference points into the model's rows, so nothing may be added or rebuilt while it is in
  // use.
  const FreqListRow& r = f.Model().Row(f.RowOf("QQ9ZZ"));
  EXPECT_EQ(r.text[1], "14.025");
  EXPECT_EQ(r.text[3], "CW");
  EXPECT_EQ(r.text[4], "Rig1");
  EXPECT_EQ(r.text[6], "22:13z");
  EXPECT_EQ(r.text[9], "3");
  EXPECT_EQ(r.text[10], f.list.Table().Entry(1).remark);
  // A search that starts at position 0 can match only there, so a result of 0 means the text
  // begins with the comment. The line above holds the column to the table's full remark.
  EXPECT_EQ(r.text[10].rfind("CW 25 dB 28 WPM CQ", 0), 0u);

  FreqListEntry e;
  // An entry with nothing to show: zero frequency, no mode, no rig, no session. The frequency and
  // mode columns keep their width with blanks, while rig and session come out empty.
  e.frequency = 0;
  e.mode = kFreqListNoMode;
  e.rig = 0;
  e.session = -1;
  e.time = 1'700'000'000;
  FreqListView v;  // local time: Tokyo
  const FreqListRow empty = MakeFreqListRow(e, 4, v);
  EXPECT_EQ(empty.text[1], "     0.0000");
  EXPECT_EQ(empty.text[3], "      ");
  EXPECT_EQ(empty.text[4], "");
  // 22:13 UTC is 07:13 the next day nine hours ahead. A blank stands where the UTC form has its z,
  // so both forms are equally long.
  EXPECT_EQ(empty.text[6], "07:13 ");
  EXPECT_EQ(empty.text[9], "");
  v.khz = 1;
  // With khz set, 14.025 MHz is written as 14025 kHz with a comma before the last three digits.
  e.frequency = 14.025;
  EXPECT_EQ(MakeFreqListRow(e, 4, v).text[1], "14,025");
}

TEST(FreqListModel, UpdatesRewriteTheirRowAndAppendsAreNotRebuilds) {
  Fixture f;
  // Entry i + 1 gets 7.000 + i * 0.010 MHz, so entry 5 sits at 7.040. The 10 kHz steps keep the
  // six spots from merging with each other.
  for (int i = 0; i < 6; ++i) f.Spot("QQ" + std::to_string(i) + "AA", 7.000 + i * 0.010);
  f.events.seen.clear();
  const int five = f.Spot("QQ5BB", 7.0401);  // merges into entry 5
  ASSERT_EQ(five, 5);
  const int row = f.Model().RowOfEntry(5);
  EXPECT_EQ(f.Model().Row(row).text[kFreqListColCall], "QQ5BB");
  EXPECT_EQ(f.Model().Row(row).text[kFreqListColIndex], "5");
  // Exactly one event: a merge must neither reset the list nor insert a row.
  EXPECT_EQ(f.events.seen, (std::vector<std::string>{"change " + std::to_string(row)}));

  f.events.seen.clear();
  f.Spot("QQ9ZZ", 21.010);
  // The VFO row and six spots fill rows 0 to 6, so the new one goes in at the bottom as row 7.
  // Only a later rebuild would put it on top.
  EXPECT_EQ(f.events.seen, (std::vector<std::string>{"insert 7"}));
  EXPECT_EQ(f.Model().RowCount(), 8);
}

TEST(FreqListModel, AFullListKeepsItsRowCount) {
  Fixture f;
  // Starts at 1 because the VFO row already counts as one entry, so this fills the table to
  // exactly kFreqListMaxCount.
  for (int i = 1; i < kFreqListMaxCount; ++i) f.Spot("QQ" + std::to_string(i), 1.8 + i * 0.01);
  ASSERT_EQ(f.list.Table().Count(), kFreqListMaxCount);
  EXPECT_EQ(f.Model().RowCount(), kFreqListMaxCount);
  f.Spot("QQ9ZZ", 50.100);
  // The extra spot finds no room in the table, and the model must not show a row that the table
  // does not count.
  EXPECT_EQ(f.Model().RowCount(), kFreqListMaxCount);
}

TEST(FreqListModel, AutoSortKeepsAppendsAndTheVfoRowInFrequencyOrder) {
  Fixture f(1);
  f.Spot("QQ9ZZ", 21.010);
  f.Spot("QQ8YY", 7.010);
  // Rows are placed by frequency as they arrive: 7.010, the VFO at 14.000, then 21.010.
  EXPECT_EQ(f.Calls(), (Calls{"QQ8YY", "******", "QQ9ZZ"}));
  f.events.seen.clear();
  f.list.UpdateVfoRow("28.000000", "", "", 1);
  EXPECT_EQ(f.Calls(), (Calls{"QQ8YY", "QQ9ZZ", "******"}));
  EXPECT_EQ(f.Model().Row(2).text[kFreqListColFreq], "28.000");
  // Tuning to 28 MHz moves the VFO row from row 1 to row 2. The last event asks the window to show
  // that new place, so it has to come after the reordering.
  EXPECT_EQ(f.events.seen.back(), "show 2");
}

TEST(FreqListModel, ClosedOrMinimisedKeepsNoRowsAndRebuildsOnReturn) {
  Fixture f;
  f.list.FreqListShown(false);
  // The spot is stored in the table although the model holds no rows. Showing the list again
  // builds the rows from the table, which is why it then appears with the newest on top.
  f.Spot("QQ9ZZ", 14.025);
  EXPECT_EQ(f.Model().RowCount(), 0);
  f.list.FreqListShown(true);
  EXPECT_EQ(f.Calls(), (Calls{"QQ9ZZ", "******"}));
}

TEST(FreqListModel, Colours) {
  FreqListView v;
  FreqListEntry e;
  e.frequency = 14.025;
  e.call = "QQ9ZZ";
  e.worked = 1;
  e.multiplier = "25";
  e.session = -1;
  // This row is built once and coloured under several views: the colour depends on the view and
  // VFO frequency handed to FreqListRowColourOf, not on autoSort at the time the row was made.
  const FreqListRow station = MakeFreqListRow(e, 2, v);
  // AutoSort 0: the background only.
  EXPECT_EQ(FreqListRowColourOf(station, 14.025, v), (FreqListRowColour{false, 0, v.window}));
  v.autoSort = 1;
  // Worked wins over made-here; on the VFO frequency the Call background wins over NewMulti.
  EXPECT_EQ(FreqListRowColourOf(station, 14.025, v), (FreqListRowColour{true, v.dupe, v.call}));
  // 14.0252 is 200 Hz away from the row's 14.025, too far to count as on the VFO frequency, so the
  // multiplier's background shows instead.
  EXPECT_EQ(FreqListRowColourOf(station, 14.0252, v), (FreqListRowColour{true, v.dupe, v.newMulti}));
  e.call = "******";
  e.worked = 0;
  e.multiplier.clear();
  EXPECT_EQ(FreqListRowColourOf(MakeFreqListRow(e, 0, v), 14.025, v), (FreqListRowColour{true, v.vfo, v.call}));
  e.call = "CQ Freq";
  // The marker call sets the text colour. The VFO is far off at 7.0 and the entry has no
  // multiplier, so the background stays plain.
  EXPECT_EQ(FreqListRowColourOf(MakeFreqListRow(e, 3, v), 7.0, v), (FreqListRowColour{true, v.myFreq, v.window}));
  e.call = "QQ1AA";
  e.session = 2;
  // An ordinary call that is neither worked nor of session -1 gets no text colour of its own.
  EXPECT_EQ(FreqListRowColourOf(MakeFreqListRow(e, 3, v), 7.0, v), (FreqListRowColour{false, 0, v.window}));
  e.call.clear();
  // A row with an empty call stays plain even when the VFO is exactly on its frequency.
  EXPECT_EQ(FreqListRowColourOf(MakeFreqListRow(e, 3, v), 14.025, v), (FreqListRowColour{false, 0, v.window}));
}

TEST(FreqListModel, SelectionWrapsAndFollowsItsEntry) {
  Fixture f;
  f.Spot("QQ9ZZ", 14.025);
  f.Spot("QQ8YY", 7.010);
  // With nothing selected, the next row is the first one, and further down the previous row is the
  // last. Three rows here, so stepping runs over 0 to 2 and wraps at both ends.
  f.list.SelectNextFreqListRow();
  EXPECT_EQ(f.Model().SelectedRow(), 0);
  f.list.SelectPrevFreqListRow();
  EXPECT_EQ(f.Model().SelectedRow(), 2);  // wraps to the last
  f.list.SelectNextFreqListRow();
  EXPECT_EQ(f.Model().SelectedRow(), 0);
  EXPECT_EQ(f.list.HasFreqListSelection(), 1);
  // A closed window reports no selection, whatever the model holds.
  f.open = false;
  EXPECT_EQ(f.list.HasFreqListSelection(), 0);
  f.open = true;
  f.list.RebuildFreqList(0, 0);  // a rebuild drops the selection
  EXPECT_EQ(f.list.HasFreqListSelection(), 0);
  f.list.SelectPrevFreqListRow();
  EXPECT_EQ(f.Model().SelectedRow(), 2);
}

TEST(FreqListModel, VfoRowQueriesAndCallStatus) {
  Fixture f;
  FreqListLinks links;
  links.listOpen = [&f] { return f.open ? 1 : 0; };
  links.rigControlOn = [] { return true; };
  // The new set of links must bring its own listOpen, since the queries below depend on it.
  f.list.SetLinks(std::move(links));
  EXPECT_DOUBLE_EQ(f.list.GetFreqListVfoMHz(), 14.0);
  f.Spot("QQ9ZZ", 14.025);
  // The multiplier is written straight into the entry because the spot helper has no way to pass
  // one.
  f.list.Table().MutableEntry(1).multiplier = "25";
  f.Spot("QQ8YY", 7.010);
  // The result is 1 for a call listed on the asked band with a multiplier. It is 2 for a listed
  // call that lacks one of these: QQ9ZZ has no row on 7 MHz, QQ8YY has one but no multiplier. An
  // unlisted call gives 0, as does a closed window.
  EXPECT_EQ(f.list.FreqListCallStatus("QQ9ZZ", kBand14), 1);
  EXPECT_EQ(f.list.FreqListCallStatus("QQ9ZZ", kBand7), 2);
  EXPECT_EQ(f.list.FreqListCallStatus("QQ8YY", kBand7), 2);
  EXPECT_EQ(f.list.FreqListCallStatus("QQ1AA", kBand7), 0);
  f.open = false;
  EXPECT_DOUBLE_EQ(f.list.GetFreqListVfoMHz(), 0);
  EXPECT_EQ(f.list.FreqListCallStatus("QQ9ZZ", kBand14), 0);
}

TEST(FreqListModel, RowCallAndTakeHandTheRowsEntryToTheView) {
  Fixture f;
  std::vector<SpotTake> taken;
  FreqListLinks links;
  links.listOpen = [] { return 1; };
  // Both links write to one vector, so its order is the order of the calls and a stray call to
  // either of them would spoil the count below.
  links.take = [&taken](const SpotTake& t) { taken.push_back(t); };
  links.rowCall = [&taken](const SpotTake& t) { taken.push_back(t); };
  f.list.SetLinks(std::move(links));
  f.Spot("QQ9ZZ", 14.025);
  f.list.TakeFreqListRowCall(f.RowOf("QQ9ZZ"));
  // A row below 0, a row past the end and an empty selection must each hand over nothing. Of the
  // six takes only three arrive: the row call, the selection and the band map spot.
  f.list.TakeFreqListRowCall(-1);
  f.list.TakeFreqListRowCall(9);
  f.list.TakeFreqListSelection();  // nothing selected
  f.Model().SelectRow(f.RowOf("QQ9ZZ"));
  f.list.TakeFreqListSelection();
  f.list.TakeBandMapSpot(2, kModeSSB, 7.1, 3, "QQ7XX", "59");
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].entry, 1);
  EXPECT_EQ(taken[0].call, "QQ9ZZ");
  EXPECT_DOUBLE_EQ(taken[1].mhz, 14.025);
  EXPECT_EQ(taken[1].mode, kModeCW);
  // Taking the selected row also ends the selection.
  EXPECT_EQ(f.list.HasFreqListSelection(), 0);
  EXPECT_EQ(taken[2].source, SpotTake::Source::BandMap);
  EXPECT_EQ(taken[2].rig, 2);
  EXPECT_EQ(taken[2].antenna, 3);
  EXPECT_EQ(taken[2].exchange, "59");
}

TEST(FreqListPopup, CommandsActOnTheSelectedRowsEntryWhenTheyRun) {
  Fixture f;
  f.Spot("QQ8YY", 7.010);
  f.Spot("QQ9ZZ", 14.025);
  f.Spot("QQ7XX", 21.010);
  const std::int64_t before = f.list.Table().Entry(3).time;
  // The menu opens on QQ9ZZ (entry 2); an expiry removes entry 1 and rebuilds.
  f.Model().SelectRow(f.RowOf("QQ9ZZ"));
  // Three hours back puts entry 1 beyond its expiry time without moving the clock, so the other
  // two entries stay.
  f.list.Table().MutableEntry(1).time -= 3 * 3600;
  f.list.ExpireFreqListEntries();
  ASSERT_EQ(f.list.Table().Entry(2).call, "QQ7XX");
  // The command is known, so the result is true, yet it changes nothing: the rebuild has dropped
  // the selection and there is no row left to act on.
  EXPECT_TRUE(RunFreqListPopupCommand(f.list, freqlist_popup::kExtendHour, {}));
  EXPECT_EQ(f.list.Table().Entry(2).time, before);  // not the entry that moved into slot 2

  struct Case {
    int command;
    const char* row;
  };
  for (const Case c : {Case{freqlist_popup::kExtendDay, "******"}, Case{freqlist_popup::kDeleteRow, "******"},
                       Case{freqlist_popup::kSwapRig, "******"}}) {
    SCOPED_TRACE(c.command);
    f.Model().SelectRow(f.RowOf(c.row));
    // A copy and not a reference, as comparing the entry with itself after the command would prove
    // nothing.
    const FreqListEntry vfo = f.list.Table().Entry(0);
    const int count = f.list.Table().Count();
    RunFreqListPopupCommand(f.list, c.command, {});
    EXPECT_EQ(f.list.Table().Entry(0), vfo);
    EXPECT_EQ(f.list.Table().Count(), count);
  }
  f.Model().SelectRow(f.RowOf("QQ9ZZ"));
  RunFreqListPopupCommand(f.list, freqlist_popup::kExtendDay, {});
  // Exactly one day beyond the spot's own time, so the earlier one-hour command did not reach this
  // entry either.
  EXPECT_EQ(f.list.Table().Entry(1).time, f.now + 86400);
  f.Model().SelectRow(f.RowOf("QQ9ZZ"));
  RunFreqListPopupCommand(f.list, freqlist_popup::kSwapRig, {});
  EXPECT_EQ(f.list.Table().Entry(1).rig, 2);
  f.Model().SelectRow(f.RowOf("QQ9ZZ"));
  RunFreqListPopupCommand(f.list, freqlist_popup::kPermanent, {});
  // Making an entry permanent empties its call, and Expire passes over entries with an empty call.
  EXPECT_EQ(f.list.Table().Entry(1).call, "");
  f.Model().SelectRow(f.RowOf("QQ7XX"));
  RunFreqListPopupCommand(f.list, freqlist_popup::kDeleteRow, {});
  // The VFO row and the permanent entry remain.
  EXPECT_EQ(f.list.Table().Count(), 2);
  // False is the answer to an id that is no popup command. A known command that finds nothing to
  // do still gives true.
  EXPECT_FALSE(RunFreqListPopupCommand(f.list, 1, {}));
}

TEST(FreqListPopup, SpottingAndOutsideCommands) {
  Fixture f;
  f.Spot("QQ8YY", 7.010);
  f.Spot("QQ9ZZ", 14.025);
  std::string input;
  f.list.Spotting().SetMainTelnetInput([] { return 1; }, [&input](const std::string& text) { input = text; });
  f.Model().SelectRow(f.RowOf("QQ9ZZ"));
  RunFreqListPopupCommand(f.list, freqlist_popup::kSpotToTelnet, {});
  // The frequency goes out in kHz with one decimal, 14.025 MHz as 14025.0, and the line ends in a
  // blank after the call.
  EXPECT_EQ(input, "DX 14025.0 QQ9ZZ ");

  std::vector<std::string> ran;
  FreqListPopupLinks links;
  links.addPresets = [&ran] { ran.push_back("presets"); };
  links.restartRig1 = [&ran] { ran.push_back("rig1"); };
  links.rigSettings = [&ran] { ran.push_back("settings"); };
  // The font command runs as well but has no link set here, so it must add nothing to `ran`.
  for (int c : {freqlist_popup::kPresets, freqlist_popup::kRestartRig1, freqlist_popup::kRigSettings,
                freqlist_popup::kFont})
    RunFreqListPopupCommand(f.list, c, links);
  EXPECT_EQ(ran, (std::vector<std::string>{"presets", "rig1", "settings"}));

  const auto items = FreqListPopupItems("IC-7300", "");
  ASSERT_EQ(items.size(), 17u);
  // A rig's name goes in brackets after its number. With an empty name the brackets are left out
  // too, as the next item shows.
  EXPECT_EQ(items[12].text, "Rig1(IC-7300)初期化");
  EXPECT_EQ(items[13].text, "Rig2初期化");
}

}  // namespace
}  // namespace qbx
