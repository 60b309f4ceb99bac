/*
 * Exercises the frequency list together with the things linked to it: rig reports move the VFO
 * row, added spots and markers land in the table, and the log, cache and scoring decide their
 * worked and multiplier marks. The VFO row holds index 0 and is included in the counts, so a list
 * with one spot counts two. The list reaches the CQ frequency, the alternate CQ sides and the
 * message box through FreqListLinks. Saving depends on history: a list that was never started
 * writes nothing, and one whose file was refused must ask first.
 */
#include "cluster/FreqListComponent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "app/QsoData.h"
#include "cluster/FreqListFile.h"
#include "dupe/QsoCache.h"
#include "keying/AltCqSwitch.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Satisfies the rig interface that the alternate CQ switch needs. Commands to the rig are
// swallowed, so the tests observe only the state kept for the two sides.
struct NoRigs : IAltCqRigs {
  bool RigControlOn() const override { return true; }
  int So2rMode() const override { return -1; }
  std::string RigModel(int) const override { return {}; }
  void SetActiveRig(int) override {}
  void SetRigFrequency(double) override {}
  void SetRigMode(ModeCode, BandCode) override {}
  void AfterSwitch() override {}
};

// The list with the view's CQ frequency, alternate CQ's sides and a message box.
struct Fixture {
  // The list reads time through a callback on this field, so a test ages entries by adding seconds
  // to it. The callbacks capture this, so a Fixture must not be copied or moved.
  std::int64_t now = 1'700'000'000;
  FreqListComponent list{[this] { return now; }, FreqListSettings{}};
  ManualClock clock;
  ManualTimerService timers{clock};
  NoRigs rigs;
  AltCqSwitch altCq{rigs, timers};
  ScriptedMessageBox box;
  double cqFrequency = 0;
  QsoList log;
  Fixture() {
    FreqListLinks links;
    links.cqFrequency = [this] { return cqFrequency; };
    links.setCqFrequency = [this](double mhz) { cqFrequency = mhz; };
    links.altCq = &altCq;
    links.box = &box;
    links.log = [this] { return &log; };
    list.SetLinks(std::move(links));
  }
  // Adds a spot and returns its row, or -1 if no row has that frequency. The row is searched by
  // frequency and not by call, because the list may rename a call to a marker. Six decimals keep
  // the text within 1e-9 MHz of the number for the frequencies used here. On equal frequencies the
  // highest index wins.
  int Spot(const std::string& call, double mhz, const std::string& mode = "CW", const std::string& own = "") {
    FreqListAdd a;
    a.call = call;
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", mhz);
    a.freqText = text;
    a.modeText = mode;
    a.rig = 1;
    a.extra = own;
    a.report = "599";
    list.AddToFreqList(a);
    for (int i = list.Table().Count() - 1; i >= 0; --i)
      if (std::fabs(list.Table().Entry(i).frequency - mhz) < 1e-9) return i;
    return -1;
  }
};

TEST(FreqListComponent, RigReportsMoveTheVfoRowAndAddsGoToTheTable) {
  FreqListComponent list([] { return std::int64_t{1'700'000'000}; }, FreqListSettings{});
  list.UpdateVfoRow("7.012000", "CW", "", 1);
  VfoRow row = list.GetVfoRow();
  EXPECT_DOUBLE_EQ(row.mhz, 7.012);
  // 7.012 MHz is 701.2 steps of 10 kHz, and the row holds 701.
  EXPECT_EQ(row.bucket, 701);
  EXPECT_EQ(row.rig, 1);
  EXPECT_EQ(row.mode, kModeCW);
  EXPECT_EQ(list.GetVfoRowMode(), "CW");
  list.UpdateVfoRow("14.025", "", "", 2);  // another rig without its mode
  row = list.GetVfoRow();
  EXPECT_EQ(row.rig, 2);
  // The missing mode is not carried over from rig 1's CW; it becomes -1.
  EXPECT_EQ(row.mode, -1);

  FreqListAdd add;
  add.call = "My Freq";
  add.freqText = "14.025000";
  add.modeText = "CW";
  add.rig = 2;
  list.AddToFreqList(add);
  // The VFO row, whose call is the asterisks, plus the marker just added.
  ASSERT_EQ(list.Table().Count(), 2);
  EXPECT_EQ(list.Table().Entry(1).call, "My Freq");
  EXPECT_EQ(list.Table().Entry(0).call, "******");
  // A marker of the rig has no spotter: no " by " in its remark.
  EXPECT_EQ(list.Table().Entry(1).remark, "");
  add.call = "";
  add.freqText = "21.0";
  list.AddToFreqList(add);
  list.PurgeEmptyFreqListEntries();
  // An entry with an empty call does not outlast the purge, while the VFO row and the marker do.
  EXPECT_EQ(list.Table().Count(), 2);
}

TEST(FreqListComponent, StartReadsTheSavedListIntoTheAlternateCqSides) {
  TempFolder folder;
  {
    Fixture source;
    // The subfolder does not exist, so nothing is read, but the list now counts as started.
    // Without that the save below would write nothing.
    source.list.StartList(1, folder.path() + "/none");
    source.Spot("CQ1 Freq", 7.010, "CW");
    source.Spot("CQ2 Freq", 14.030, "SSB");
    source.Spot("QQ9ZZ", 21.020, "CW");
    source.list.SaveList(folder.path());
  }
  Fixture f;
  // Side 1 begins with other values (rig 2, 3.5 MHz), so the checks below prove that the file's
  // marker replaced them.
  f.altCq.SetSide(1, AltCqSide{2, 3.5, kBand3R5, kModeCW});
  f.list.StartList(1, folder.path());
  EXPECT_TRUE(f.box.shown().empty());
  // Three saved spots and the VFO row.
  ASSERT_EQ(f.list.Table().Count(), 4);
  EXPECT_EQ(f.altCq.FindCqMarker(1), 1);
  EXPECT_EQ(f.altCq.FindCqMarker(2), 1);
  EXPECT_DOUBLE_EQ(f.altCq.Side(1).mhz, 7.010);
  EXPECT_EQ(f.altCq.Side(1).rig, 1);
  EXPECT_EQ(f.altCq.Side(1).band, FrequencyToBand(7.010));
  EXPECT_EQ(f.altCq.Side(2).mode, kModeSSB);

  // A bad file: said, refused whole, both sides emptied.
  std::string bytes = EncodeFreqList(f.list.Table());
  // The file begins with a 4-byte count, and a record's rig begins at its byte 25. Changing the
  // low byte of the little-endian number is enough to make the rig 5, which is out of range.
  bytes[4 + 25] = 5;  // the first record's rig
  ASSERT_TRUE(WriteFileAtomic(folder.File("qsolist.dat"), bytes));
  f.list.StartList(1, folder.path());
  ASSERT_EQ(f.box.shown().size(), 1u);
  EXPECT_EQ(f.box.shown()[0].text,
            J("周波数リストファイル[qsolist.dat]が異常かもしくはバージョンが変わったので読込みを中止しました"));
  // The rows loaded earlier go too: after the refusal only the VFO row is left, and neither side
  // keeps a marker from the old list.
  EXPECT_EQ(f.list.Table().Count(), 1);
  EXPECT_EQ(f.altCq.FindCqMarker(1), 0);
  EXPECT_EQ(f.altCq.FindCqMarker(2), 0);
}

TEST(FreqListComponent, OnlyAStartedListWritesTheFile) {
  TempFolder folder;
  // A count of 2 followed by one record, because the count includes the VFO row and the file does
  // not store it. The explicit length of 4 is needed, as the literal contains zero bytes that
  // would otherwise end the string.
  folder.Write("qsolist.dat", std::string("\x02\0\0\0", 4) + std::string(kFreqListRecordSize, '\0'));
  Fixture f;
  f.Spot("QQ9ZZ", 14.025);
  f.list.SaveList(folder.path());  // rig control never started: the file stays as it is
  EXPECT_EQ(std::filesystem::file_size(folder.File("qsolist.dat")), 4 + kFreqListRecordSize);
  f.list.StartList(1, folder.path());
  ASSERT_EQ(f.list.Table().Count(), 2);
  // DeleteAll spares the VFO row, which leaves nothing worth a file.
  f.list.Table().DeleteAll();
  f.list.SaveList(folder.path());  // only the VFO row: the file goes
  EXPECT_FALSE(std::filesystem::exists(folder.File("qsolist.dat")));
}

// A file refused at start stays as it was: an empty list writes nothing at the end, a list with
// spots asks; "いいえ" (the default) saves it under a new name, "はい" replaces the file. Until
// then a new start keeps the spots gathered.
TEST(FreqListComponent, ARefusedFileStaysAsItWasAndTheListIsSavedOnlyWhereItMay) {
  const std::string question =
      "周波数リストファイル[qsolist.dat]は読み込めなかったため、そのままにしてあります。今の周波数リストで置き換えますか?\n"
      "(いいえ: qsolist.datはそのままにして、別の名前で保存します)";
  struct Case {
    const char* name;
    std::function<void(TempFolder&)> make;
  };
  // Each case puts something under the file's name that cannot be taken as a list. A plain open of
  // a fifo for reading would wait for a writer, and /dev/zero never ends, so a reader that did not
  // check the file type first would hang here.
  const Case cases[] = {
      {"bad record", [](TempFolder& d) { d.Write("qsolist.dat", std::string("\x02\0\0\0", 4) + std::string(kFreqListRecordSize, '\x7f')); }},
      {"folder", [](TempFolder& d) { std::filesystem::create_directory(d.File("qsolist.dat")); }},
      {"fifo", [](TempFolder& d) { ASSERT_EQ(mkfifo(d.File("qsolist.dat").c_str(), 0600), 0); }},
      {"link to /dev/zero", [](TempFolder& d) { std::filesystem::create_symlink("/dev/zero", d.File("qsolist.dat")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.make(folder);
    const std::string path = folder.File("qsolist.dat");
    // symlink_status does not follow the link, so replacing the link by an ordinary file would
    // show as a changed type. Bytes are read only from a regular file, for the same reason that
    // the list must not read the others.
    const auto type = std::filesystem::symlink_status(path).type();
    const std::string bytes = type == std::filesystem::file_type::regular ? ReadWholeFile(path).value_or("") : "";
    const auto unchanged = [&] {
      EXPECT_EQ(std::filesystem::symlink_status(path).type(), type);
      if (type == std::filesystem::file_type::regular) EXPECT_EQ(ReadWholeFile(path).value_or(""), bytes);
    };
    Fixture f;
    f.list.StartList(1, folder.path());
    // An ASSERT, since the indexes into shown() below count from this first box.
    ASSERT_EQ(f.box.shown().size(), 1u);  // the refusal
    f.list.SaveList(folder.path());        // nothing gathered: nothing asked, nothing written
    EXPECT_EQ(f.box.shown().size(), 1u);
    unchanged();

    f.Spot("QQ9ZZ", 14.025);
    f.list.StartList(1, folder.path());  // still refused: the spot stays
    ASSERT_EQ(f.list.Table().Count(), 2);
    f.list.SaveList(folder.path());      // asked; the default keeps the file
    // Two refusals, one for each start, then the question at index 2 and the notice with the new
    // name at index 3.
    ASSERT_EQ(f.box.shown().size(), 4u);
    EXPECT_EQ(Cp932ToUtf8(f.box.shown()[2].text), question);
    EXPECT_EQ(f.box.shown()[2].flags, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(Cp932ToUtf8(f.box.shown()[3].text), "周波数リストをqsolist-1.datに保存しました");
    unchanged();
    std::vector<FreqListEntry> saved;
    ASSERT_TRUE(DecodeFreqList(ReadWholeFile(folder.File("qsolist-1.dat")).value_or(""), saved));
    // One record for one spot: the VFO row is not among the decoded entries.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].call, "QQ9ZZ");
  }

  // "はい": the list replaces the refused file.
  TempFolder folder;
  folder.Write("qsolist.dat", std::string("\x02\0\0\0", 4) + std::string(kFreqListRecordSize, '\x7f'));
  Fixture f;
  f.list.StartList(1, folder.path());
  f.Spot("QQ9ZZ", 14.025);
  // The answer must be in place before the save, which asks its question during the call.
  f.box.Answer(IDYES);
  f.list.SaveList(folder.path());
  std::vector<FreqListEntry> saved;
  ASSERT_TRUE(DecodeFreqList(ReadWholeFile(folder.File("qsolist.dat")).value_or(""), saved));
  ASSERT_EQ(saved.size(), 1u);
  // The spot went into the original name, so no second file appears beside it.
  EXPECT_FALSE(std::filesystem::exists(folder.File("qsolist-1.dat")));

  // "はい" where the name holds no file a list may replace (a link to a device): a new name.
  TempFolder other;
  std::filesystem::create_symlink("/dev/zero", other.File("qsolist.dat"));
  Fixture g;
  g.list.StartList(1, other.path());
  g.Spot("QQ9ZZ", 14.025);
  g.box.Answer(IDYES);
  g.list.SaveList(other.path());
  // The link itself must survive even though the answer allowed replacing it; the spots go to the
  // numbered name instead.
  EXPECT_TRUE(std::filesystem::is_symlink(other.File("qsolist.dat")));
  EXPECT_TRUE(std::filesystem::exists(other.File("qsolist-1.dat")));
}

TEST(FreqListComponent, MarkersThatGoClearTheCqFrequencyAndTheAlternateSides) {
  Fixture f;
  // The folder does not exist, so the list starts with the VFO row alone.
  f.list.StartList(1, "/nonexistent");
  f.list.SetSettings(FreqListSettings{100, 30, 1, 1, 10, 0, 1, 1});
  f.Spot("CQ1 Freq", 7.010);
  f.Spot("CQ2 Freq", 14.030);
  f.altCq.SetSide(1, AltCqSide{1, 7.010, kBand7, kModeCW});
  f.altCq.SetSide(2, AltCqSide{1, 14.030, kBand14, kModeCW});
  // The side markers are set at minute 0 and the CQ marker at minute 29. The expiry runs at minute
  // 31, when their ages are 31 minutes and 2 minutes, so only the side markers go.
  f.now += 29 * 60;
  f.Spot("CQ Freq", 21.010);
  f.cqFrequency = 21.010;
  f.now += 2 * 60;  // the alternate-CQ markers are 31 minutes old
  f.list.ExpireFreqListEntries();
  EXPECT_EQ(f.altCq.FindCqMarker(1), 0);
  EXPECT_EQ(f.altCq.FindCqMarker(2), 0);
  EXPECT_DOUBLE_EQ(f.cqFrequency, 21.010);
  ASSERT_EQ(f.list.Table().Count(), 2);
  // Row 1 is the remaining CQ marker. Deleting it directly, without any expiry, must also reset
  // the view's CQ frequency to 0 through the link.
  f.list.Table().Delete(1);
  EXPECT_DOUBLE_EQ(f.cqFrequency, 0);

  // The own call on an alternate side (as the view set it) becomes its marker.
  f.altCq.SetSide(1, AltCqSide{1, 3.520, kBand3R5, kModeCW});
  // The spot lies 50 Hz above the side's 3.520 MHz and is still taken as that side. The own call
  // is passed both as the spotted call and as the own call; Spot finds the renamed row by its
  // frequency.
  EXPECT_EQ(f.list.Table().Entry(f.Spot("QQ1OWN", 3.52005, "CW", "QQ1OWN")).call, "CQ1 Freq");
  // Clearing the whole table must release the side just as a single deletion does.
  f.list.Table().DeleteAll();
  EXPECT_EQ(f.altCq.FindCqMarker(1), 0);
}

// Gives fixed answers and records what it was asked. Three texts are returned but only the first
// and third are flagged new, so the list should show "25,X" and leave out "JA".
struct MultiplierScoring : NullScoring {
  int SelectMultiplierType(BandCode) override { return 7; }
  MultiplierTexts GetQsoMultiplierText(const CQsoData& qso, int type, int option) override {
    seenType = type;
    seenOption = option;
    seenRcvd = qso.GetRcvd();
    seenSent = qso.GetSent();
    return {"25", "JA", "X"};
  }
  NewMultiplierCheck CheckNewMultipliers(BandCode, const MultiplierTexts&) override {
    NewMultiplierCheck c;
    c.new1 = 1;
    c.new3 = 1;
    c.any = 1;
    return c;
  }
  int seenType = 0, seenOption = 0;
  std::string seenRcvd, seenSent;
};

// Builds a contact with just the call, band and mode, the fields by which the worked check tells
// these cases apart.
CQsoData Logged(const char* call, BandCode band, ModeCode mode) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(mode);
  return q;
}

TEST(FreqListComponent, WorkedMarksComeFromTheCacheOrTheLogScan) {
  struct Case {
    bool cacheOn;
    const char* call;
    double mhz;
    const char* mode;
    int worked;
  };
  // Logged: JA1ABC on 14 MHz CW, JA2XYZ on 7 MHz SSB.
  const Case cases[] = {
      {true, "JA1ABC", 14.025, "CW", 1},   {true, "JA1ABC", 14.200, "SSB", 0},  // the cache keeps the mode class
      {false, "JA1ABC", 14.200, "SSB", 1},                                      // the log scan does not
      {true, "JA1ABC", 7.025, "CW", 0},    {false, "JA1ABC", 7.025, "CW", 0},   // another band
      {false, "JA2XYZ", 7.100, "CW", 1},   {true, "QQ7NEW", 7.100, "CW", 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    ScriptedMessageBox box;
    QsoCache cache(box, c.cacheOn ? 1 : 0);
    f.log.push_back(Logged("JA1ABC", kBand14, kModeCW));
    f.log.push_back(Logged("JA2XYZ", kBand7, kModeSSB));
    // The worked mark is set while the spot is added, so the log has to be filled, and the cache
    // rebuilt from it, before Spot runs.
    cache.RebuildQsoCache(f.log);
    FreqListLinks links;
    links.cache = &cache;
    links.log = [&f] { return &f.log; };
    f.list.SetLinks(links);
    const int i = f.Spot(c.call, c.mhz, c.mode);
    // Row 0 is the VFO row, so a real spot has an index above 0; -1 would mean that it was not
    // added.
    ASSERT_GT(i, 0);
    EXPECT_EQ(f.list.Table().Entry(i).worked, c.worked) << c.call << " " << c.mhz << " " << c.cacheOn;
  }
}

TEST(FreqListComponent, MultiplierMarksNameTheNewOnesOfUnworkedSpots) {
  Fixture f;
  MultiplierScoring scoring;
  // The callbacks hold these locals by reference, so setting marks to 0 further down changes what
  // the next update sees.
  int marks = 1;
  int refreshes = 0;
  FreqListLinks links;
  links.log = [&f] { return &f.log; };
  links.scoring = &scoring;
  links.multiplierMarks = [&] { return marks; };
  links.sentExchange = [] { return std::string("599 25"); };
  links.rigControlOn = [] { return true; };
  links.refreshAllWindows = [&] { ++refreshes; };
  f.list.SetLinks(links);
  const int i = f.Spot("JA1ABC", 14.025);
  EXPECT_EQ(f.list.Table().Entry(i).multiplier, "25,X");
  EXPECT_EQ(scoring.seenType, 7);
  EXPECT_EQ(scoring.seenOption, 1);
  // The received text is the report given with the spot, while the sent text comes from the
  // sentExchange callback.
  EXPECT_EQ(scoring.seenRcvd, "599");
  EXPECT_EQ(scoring.seenSent, "599 25");

  // Logged since: the spot is worked and its multiplier text goes.
  f.log.push_back(Logged("JA1ABC", kBand14, kModeCW));
  // Adding to the log does not touch rows already in the table. This call recomputes them, and it
  // refreshes the windows once.
  f.list.UpdateSpotWorkedStatus();
  EXPECT_EQ(f.list.Table().Entry(i).worked, 1);
  EXPECT_EQ(f.list.Table().Entry(i).multiplier, "");
  EXPECT_EQ(refreshes, 1);
  // With the log empty the spot is unworked again, but marks is now 0, so the multiplier text does
  // not come back.
  f.log.clear();
  marks = 0;
  f.list.UpdateSpotWorkedStatus();
  EXPECT_EQ(f.list.Table().Entry(i).worked, 0);
  EXPECT_EQ(f.list.Table().Entry(i).multiplier, "");
}

// The received-text scan asks whether a call is spotted on the band with a multiplier mark.
TEST(FreqListComponent, CallStatusForTheReceivedTextScan) {
  Fixture f;
  MultiplierScoring scoring;
  int open = 1;
  FreqListLinks links;
  links.log = [&f] { return &f.log; };
  links.scoring = &scoring;
  links.multiplierMarks = [] { return 1; };
  links.rigControlOn = [] { return true; };
  links.listOpen = [&open] { return open; };
  f.list.SetLinks(links);
  f.Spot("JA1ABC", 14.025);
  f.Spot("JA2XYZ", 7.012);
  f.log.push_back(Logged("JA2XYZ", kBand7, kModeCW));
  f.list.UpdateSpotWorkedStatus();  // worked: no multiplier text
  // 1 means spotted on this band with a multiplier text; 2 means the call is in the list, but on
  // another band or without such a text; 0 means it is not in the list.
  EXPECT_EQ(f.list.FreqListCallStatus("JA1ABC", kBand14), 1);
  EXPECT_EQ(f.list.FreqListCallStatus("JA1ABC", kBand21), 2);
  EXPECT_EQ(f.list.FreqListCallStatus("JA2XYZ", kBand7), 2);
  EXPECT_EQ(f.list.FreqListCallStatus("JA3QQQ", kBand14), 0);
  // With the list window closed even a marked call reports 0.
  open = 0;
  EXPECT_EQ(f.list.FreqListCallStatus("JA1ABC", kBand14), 0);
}

}  // namespace
}  // namespace qbx
