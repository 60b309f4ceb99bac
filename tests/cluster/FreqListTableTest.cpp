/*
 * Exercises the entry table by itself, with a clock the tests move by hand and a listener that
 * records its events. Starting the table makes entry 0 the VFO row, so spots take the entries from
 * 1 up. Add merges a spot into a near entry, appends it or refuses it, and its result tells which
 * entry was used. Expire, Age and the deletions then work on what is stored, and a removal moves
 * the later entries down, so an index is good only until the next one. Time passes only when a
 * test changes `now` or an entry's own time.
 */
#include "cluster/FreqListTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace qbx {
namespace {

struct Events : IFreqListListener {
  std::vector<int> appended, updated;
  int rebuilt = 0;
  void FreqListRowAppended(int i) override { appended.push_back(i); }
  void FreqListRowUpdated(int i) override { updated.push_back(i); }
  void FreqListRebuilt() override { ++rebuilt; }
};

struct Fixture {
  std::int64_t now = 1'700'000'000;
  FreqListTable table{[this] { return now; }, FreqListSettings{}};
  Events events;
  // The listener is attached after the start, so the recorded events begin with the first spot.
  Fixture() {
    table.Start(1);
    table.SetListener(&events);
  }
  // Returns what Add returns: the index of the new or merged entry, or -1 for a refused spot.
  int Spot(const std::string& call, double mhz, const std::string& mode = "CW") {
    FreqListSpot s;
    s.call = call;
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", mhz);
    s.freqText = text;
    s.modeText = mode;
    s.rig = 1;
    return table.Add(s);
  }
};

TEST(FreqListTable, StartMakesTheVfoRow) {
  Fixture f;
  ASSERT_EQ(f.table.Count(), 1);
  EXPECT_EQ(f.table.Entry(0).call, "******");
  EXPECT_EQ(f.table.Entry(0).mode, kFreqListNoMode);
  EXPECT_EQ(f.table.Entry(0).session, -1);
  // A frequency of -1 marks an alternate CQ slot as unset.
  EXPECT_EQ(f.table.altCq[0].frequency, -1.0);
}

TEST(FreqListTable, MergesWithinFreqSameInOneBucket) {
  struct Case {
    double second;
    bool merged;
  };
  // 14.0251 - 14.025 is just below 100 Hz in doubles, so 14.025120 is the first new entry.
  for (const Case c : {Case{14.025080, true}, Case{14.025120, false}, Case{14.024950, true}}) {
    Fixture f;
    const int first = f.Spot("QQ9ZZ", 14.025);
    const int second = f.Spot("QQ8YY", c.second);
    EXPECT_EQ(second == first, c.merged) << c.second;
    // The count includes the VFO row, so a merged pair gives 2 and two separate entries give 3.
    EXPECT_EQ(f.table.Count(), c.merged ? 2 : 3) << c.second;
  }
  Fixture f;  // 40 Hz apart across a 10-kHz boundary: two entries
  // The spots fall into buckets 1402 and 1403. Being close is not enough, as a merge also needs
  // the same bucket.
  EXPECT_NE(f.Spot("QQ9ZZ", 14.02998), f.Spot("QQ8YY", 14.03002));
}

TEST(FreqListTable, TheVfoRowIsNeverReplaced) {
  Fixture f;
  // Frequency and bucket are set together, so the VFO row matches the spot in both and only its
  // being entry 0 keeps it from being replaced.
  f.table.MutableEntry(0).frequency = 14.025;
  f.table.MutableEntry(0).bucket = FreqBucket(14.025);
  EXPECT_EQ(f.Spot("QQ9ZZ", 14.025), 1);
  EXPECT_EQ(f.table.Entry(0).call, "******");
}

TEST(FreqListTable, RemarkTakesCommentAndSpotterBySettings) {
  struct Case {
    int remSet, reporter;
    std::string comment, expected;
  };
  // Sixty characters are more than a remark holds; the last case expects the first 49.
  const std::string sixty(60, 'x');
  for (const Case& c : {Case{1, 1, "CW 25 dB 28 WPM CQ", "CW 25 dB 28 WPM CQ by QQ1ABC"},
                        Case{1, 0, "CW 25 dB 28 WPM CQ", "CW 25 dB 28 WPM CQ"},
                        Case{0, 0, "CW 25 dB 28 WPM CQ", ""}, Case{1, 0, sixty, std::string(49, 'x')}}) {
    Fixture f;
    FreqListSettings s;
    s.remSet = c.remSet;
    s.reporter = c.reporter;
    f.table.SetSettings(s);
    FreqListSpot spot;
    spot.call = "QQ9ZZ";
    spot.freqText = "14.025";
    spot.remark = c.comment;
    spot.spotter = "QQ1ABC";
    const int i = f.table.Add(spot);
    EXPECT_EQ(f.table.Entry(i).remark, c.expected);
  }
}

TEST(FreqListTable, CallIsCutAtControlBytesAnd19Characters) {
  Fixture f;
  // The call ends before the first control byte, so what follows the line break is dropped and not
  // joined on.
  EXPECT_EQ(f.table.Entry(f.Spot("QQ9ZZ\r\nX", 7.01)).call, "QQ9ZZ");
  EXPECT_EQ(f.table.Entry(f.Spot(std::string(25, 'A'), 7.02)).call, std::string(19, 'A'));
}

TEST(FreqListTable, ForeignSpotOnTheCqFrequencyTakesTheMarker) {
  struct Case {
    std::string call;
    int rigOnCq;
    bool keepsMarker;
  };
  for (const Case& c : {Case{"QQ9ZZ", 0, false}, Case{"JA1OWN", 0, true}, Case{"QQ9ZZ", 1, true}}) {
    Fixture f;
    FreqListSettings s;
    s.enableCqFreq = 1;
    f.table.SetSettings(s);
    f.table.SetOwnCall("JA1OWN");
    int cleared = 0;
    f.table.onCqFrequencyCleared = [&] { ++cleared; };
    const int marker = f.Spot("CQ Freq", 14.025);
    // The marker entry alone does not make this the CQ frequency; the table's own field has to
    // name it too.
    f.table.cqFrequency = 14.025;
    f.table.rigOnCqFrequency = c.rigOnCq;
    // 50 Hz away, so the spot lands on the marker's entry in all three cases. The index is the
    // same whether or not the marker is kept, so the call must be looked at to tell.
    EXPECT_EQ(f.Spot(c.call, 14.02505), marker);
    EXPECT_EQ(f.table.Entry(marker).call, c.keepsMarker ? "CQ Freq" : c.call) << c.call;
    // Losing the marker also sets the CQ frequency to 0 and calls back once. A kept marker leaves
    // both alone.
    EXPECT_EQ(f.table.cqFrequency, c.keepsMarker ? 14.025 : 0.0);
    EXPECT_EQ(cleared, c.keepsMarker ? 0 : 1);
  }
}

TEST(FreqListTable, OwnSpotOnAnAlternateCqSlotBecomesItsMarker) {
  Fixture f;
  FreqListSettings s;
  s.cq12Enable = 1;
  f.table.SetSettings(s);
  f.table.SetOwnCall("JA1OWN");
  f.table.altCq[1] = AltCqSlot{2, 0, 1, 7.010};
  // Index 1 of altCq belongs to CQ2. The spot is 20 Hz from the slot's frequency, so the own call
  // is replaced by the marker text; at 14.0 no slot is near and the call stays.
  EXPECT_EQ(f.table.Entry(f.Spot("JA1OWN", 7.01002)).call, "CQ2 Freq");
  EXPECT_EQ(f.table.Entry(f.Spot("JA1OWN", 14.0)).call, "JA1OWN");
}

TEST(FreqListTable, ExpiryKeepsTheVfoRowAndEmptyCallsAndClearsMarkers) {
  Fixture f;
  int clearedSide = 0;
  f.table.onAltCqCleared = [&](int side) { clearedSide = side; };
  f.Spot("QQ9ZZ", 14.025);
  f.Spot("CQ1 Freq", 7.010);
  f.table.altCq[0] = AltCqSlot{2, 0, 1, 7.010};
  f.Spot("", 21.0);
  f.now += 29 * 60;
  f.Spot("QQ8YY", 3.5);
  // The VFO row is entry 0 and three spots came before, so QQ8YY is entry 4.
  f.table.Extend(4, 3600);  // 1 hour more for the young one
  f.now += 2 * 60;          // the first three are 31 minutes old
  EXPECT_TRUE(f.table.Expire());
  ASSERT_EQ(f.table.Count(), 3);
  EXPECT_EQ(f.table.Entry(0).call, "******");
  EXPECT_EQ(f.table.Entry(1).call, "");
  EXPECT_EQ(f.table.Entry(2).call, "QQ8YY");
  // The callback counts the sides from 1 while altCq counts from 0, so side 1 is altCq[0].
  EXPECT_EQ(clearedSide, 1);
  EXPECT_EQ(f.table.altCq[0].frequency, -1.0);
  f.now += 59 * 60;  // 88 minutes for QQ8YY: within its hour extended beyond 30 + 60
  // QQ8YY came at minute 29 and the clock now stands at minute 90. That makes it 61 minutes old,
  // against 30 minutes plus the extra hour.
  EXPECT_FALSE(f.table.Expire());
}

TEST(FreqListTable, NoDupeOnlyDropsWorkedSpotsAtOnce) {
  Fixture f;
  FreqListSettings s;
  s.noDupeOnly = 1;
  f.table.SetSettings(s);
  FreqListSpot spot;
  spot.call = "QQ9ZZ";
  spot.freqText = "14.025";
  spot.worked = 1;
  f.table.Add(spot);
  f.Spot("QQ8YY", 7.0);
  // The clock has not moved: with noDupeOnly a worked spot goes at the next Expire whatever its
  // age, and QQ8YY moves down to entry 1.
  EXPECT_TRUE(f.table.Expire());
  ASSERT_EQ(f.table.Count(), 2);
  EXPECT_EQ(f.table.Entry(1).call, "QQ8YY");
}

TEST(FreqListTable, FreshMarksAgeAfterFreshnessTime) {
  Fixture f;
  const int i = f.Spot("QQ9ZZ", 14.025);
  f.now += 10 * 60;
  // At exactly ten minutes the mark still holds; one second more ends it. The result tells whether
  // a mark changed.
  EXPECT_FALSE(f.table.Age());
  EXPECT_EQ(f.table.Entry(i).fresh, 1);
  f.now += 1;
  EXPECT_TRUE(f.table.Age());
  EXPECT_EQ(f.table.Entry(i).fresh, 0);
}

TEST(FreqListTable, AFullTableListsNoUncountedRow) {
  Fixture f;
  for (int i = 1; i < kFreqListMaxCount; ++i) f.Spot("QQ" + std::to_string(i), 1.8 + i * 0.01);
  ASSERT_EQ(f.table.Count(), kFreqListMaxCount);
  f.events.appended.clear();
  f.Spot("QQ9NEW", 50.0);
  EXPECT_EQ(f.table.Count(), kFreqListMaxCount);
  EXPECT_TRUE(f.events.appended.empty());
  const double at100 = f.table.Entry(100).frequency;
  // A full table still accepts a spot that merges, here 50 Hz above entry 100, because no new
  // entry is needed.
  EXPECT_EQ(f.Spot("QQ9MRG", at100 + 0.00005), 100);
  EXPECT_EQ(f.table.Entry(100).call, "QQ9MRG");
  f.table.Delete(5);
  // The deletion moved the later entries down, so the free place is the last one and not index 5.
  EXPECT_EQ(f.Spot("QQ9NXT", 51.0), kFreqListMaxCount - 1);
  EXPECT_EQ(f.events.appended.back(), kFreqListMaxCount - 1);
}

// The slots are made as the list grows: an entry stays where it is (a reference to it stays
// good) while hundreds more arrive, and a restart clears every slot, used or not, to the
// restart's time.
TEST(FreqListTable, SlotsStayPutAsTheListGrowsAndARestartClearsThemAll) {
  Fixture f;
  f.Spot("QQ1A", 1.81);
  const FreqListEntry& first = f.table.Entry(1);
  for (int i = 2; i < 300; ++i) f.Spot("QQ" + std::to_string(i), 1.8 + i * 0.01);
  ASSERT_EQ(f.table.Count(), 300);
  EXPECT_EQ(first.call, "QQ1A");
  FreqListEntry& late = f.table.MutableEntry(250);
  late.worked = 1;
  f.table.DeleteWorked();
  EXPECT_EQ(f.table.Count(), 299);
  // A reference stays with its slot, not with the station in it. Deleting entry 250 moved QQ251
  // down, so `late` now reads that one.
  EXPECT_EQ(late.call, "QQ251");

  f.now += 3600;
  f.table.Start(2);
  FreqListEntry cleared;
  cleared.time = f.now;
  // Covers slots in use, the one just vacated at 299 and the very last, which was not filled. Each
  // must equal a default entry stamped with the restart's time.
  for (int i : {1, 64, 250, 299, kFreqListSlots - 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.table.Entry(i), cleared);
  }
  EXPECT_EQ(f.table.Count(), 1);
  EXPECT_EQ(f.table.Entry(0).rig, 2);
}

TEST(FreqListTable, AnExpiredEntryMakesRoomInAFullTable) {
  Fixture f;
  for (int i = 1; i < kFreqListMaxCount; ++i) f.Spot("QQ" + std::to_string(i), 1.8 + i * 0.01);
  f.Spot("QQ9NEW", 50.0);  // kept in the uncounted slot, not listed
  // One minute past the 30-minute limit, so just this entry expires.
  f.table.MutableEntry(7).time -= 31 * 60;
  EXPECT_TRUE(f.table.Expire());
  // One less than full: the spot in the uncounted slot must not slip into the list when a place
  // comes free.
  EXPECT_EQ(f.table.Count(), kFreqListMaxCount - 1);
  f.events.appended.clear();
  EXPECT_EQ(f.Spot("QQ9NXT", 51.0), kFreqListMaxCount - 1);
  EXPECT_EQ(f.events.appended, std::vector<int>{kFreqListMaxCount - 1});
  EXPECT_EQ(f.table.Count(), kFreqListMaxCount);
}

TEST(FreqListTable, DeletionsShiftAndSpareTheVfoRow) {
  Fixture f;
  f.Spot("QQ1A", 7.0);
  f.Spot("", 7.1);
  f.Spot("CQ1 Freq", 7.2);
  f.Spot("QQ2B", 7.3);
  f.table.MutableEntry(4).worked = 1;
  f.table.Delete(0);
  // Deleting entry 0 does nothing, so the VFO row and four spots are still there.
  EXPECT_EQ(f.table.Count(), 5);
  f.table.PurgeEmpty();
  f.table.DeleteWorked();
  // The three removals take the empty row, worked QQ2B and the CQ1 marker in turn. They go by
  // content, so the shifting indexes do not matter.
  f.table.DeleteCqMarker(1);
  ASSERT_EQ(f.table.Count(), 2);
  EXPECT_EQ(f.table.Entry(1).call, "QQ1A");
  f.table.DeleteAll();
  EXPECT_EQ(f.table.Count(), 1);
}

TEST(FreqListTable, FindsTheLastAlternateCqMarker) {
  Fixture f;
  AltCqSlot slot;
  EXPECT_FALSE(f.table.FindCqMarker(2, slot));
  f.Spot("CQ2 Freq", 7.010);
  f.Spot("CQ2 Freq", 14.030);
  ASSERT_TRUE(f.table.FindCqMarker(2, slot));
  // With two markers for the same side the later entry wins, 14.030 over 7.010, and the slot is
  // filled from that entry.
  EXPECT_EQ(slot.frequency, 14.030);
  EXPECT_EQ(slot.band, FrequencyToBand(14.030));
  EXPECT_EQ(slot.mode, kModeCW);
  EXPECT_EQ(slot.rig, 1);
}

// A spot whose frequency is not above 0, not a number or above every band (a forced take of
// a hostile line) is no spot: nothing is stored, nothing listed.
TEST(FreqListTable, ASpotWithAnAbsurdFrequencyIsNeverStored) {
  for (const char* text : {"-7.012", "0", "nan", "inf", "-inf", "1e300", "300000", "21500000", "1900000000"}) {
    SCOPED_TRACE(text);
    Fixture f;
    FreqListSpot s;
    s.call = "QQ9ZZ";
    s.freqText = text;
    s.modeText = "CW";
    s.rig = 1;
    EXPECT_EQ(f.table.Add(s), -1);
    EXPECT_EQ(f.table.Count(), 1);
    EXPECT_TRUE(f.events.appended.empty());
  }
  Fixture f;
  // Just under the upper limit, so this one is stored as the first entry after the VFO row.
  EXPECT_EQ(f.Spot("QQ9ZZ", 249999.5), 1);
}

// Frequencies past the 10-kHz buckets and times from a damaged file (far past or future) are
// worked with without overflow: the bucket is -1, the far past expires, the far future stays.
TEST(FreqListTable, BucketsAndTimesFromADamagedFileStayInRange) {
  EXPECT_EQ(FreqBucket(7.012), 701);
  // 21474836 MHz times 100 is 2147483600, which still fits a signed 32-bit integer whose top is
  // 2147483647. 2.15e7 would give 2150000000 and gets -1 instead.
  EXPECT_EQ(FreqBucket(21474836.0), 2147483600);
  for (double mhz : {2.15e7, 1.9e9, 2e9, -5.0, std::nan(""), HUGE_VAL}) EXPECT_EQ(FreqBucket(mhz), -1) << mhz;

  Fixture f;
  FreqListEntry past;
  past.call = "QQ1AA";
  past.frequency = 7.010;
  past.time = INT64_MIN;
  FreqListEntry future = past;
  future.call = "QQ2BB";
  future.time = INT64_MAX;
  // Loaded entries keep the time they bring, which is how these extreme values get into the table.
  ASSERT_TRUE(f.table.AppendLoaded(past));
  ASSERT_TRUE(f.table.AppendLoaded(future));
  EXPECT_TRUE(f.table.Age());
  EXPECT_EQ(f.table.Entry(1).fresh, 0);
  EXPECT_EQ(f.table.Entry(2).fresh, 1);
  f.table.Extend(2, 24 * 3600);
  // Extending at either end of the range stays at that end. A plain sum would overflow, which is
  // undefined for signed integers.
  EXPECT_EQ(f.table.Entry(2).time, INT64_MAX);
  f.table.Extend(1, -3600);
  EXPECT_EQ(f.table.Entry(1).time, INT64_MIN);
  EXPECT_TRUE(f.table.Expire());
  ASSERT_EQ(f.table.Count(), 2);
  EXPECT_EQ(f.table.Entry(1).call, "QQ2BB");
}

}  // namespace
}  // namespace qbx
