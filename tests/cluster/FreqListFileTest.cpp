/*
 * Checks how a frequency list table is stored in qsolist.dat and read back. The file is a 4-byte
 * count followed by records of fixed size; the count includes the VFO row, which has no record of
 * its own. Tests write one table, read the file into a second and compare, or damage the bytes and
 * expect a refusal that leaves the VFO row alone. Others check that a failed save keeps the old
 * file and that anything but a regular file is left in place.
 */
#include "cluster/FreqListFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "platform/Cp932.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// A started table with its own clock. Spot fills nearly every field with a distinct value, so a
// field lost or shifted in the file shows up when entries are compared. It returns the new row's
// index.
struct Table {
  std::int64_t now = 1'700'000'000;
  FreqListTable table{[this] { return now; }, FreqListSettings{}};
  Table() { table.Start(1); }
  int Spot(const std::string& call, const std::string& mhz, const std::string& mode) {
    FreqListSpot s;
    s.call = call;
    s.freqText = mhz;
    s.modeText = mode;
    s.rig = 2;
    s.session = 3;
    s.antennaText = "2";
    s.exchange = "599 25";
    s.remark = "CQ";
    s.spotter = "QQ1ABC";
    return table.Add(s);
  }
};

// Reads in binary mode, so bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string kBadMessage =
    "周波数リストファイル[qsolist.dat]が異常かもしくはバージョンが変わったので読込みを中止しました";

TEST(FreqListFile, RoundTripDropsTheCqFreqMarkerAndRestoresAlternateSides) {
  TempFolder folder;
  Table source;
  // The call has 15 characters, one more than the file keeps, so it returns as the first 14.
  const int ft2 = source.Spot("QQ9ZZABCDEFGHIJ", "14.080", "FT2");
  source.table.MutableEntry(ft2).multiplier = "25";
  source.Spot("CQ Freq", "7.010", "CW");
  ASSERT_TRUE(WriteFrequencyList(folder.path(), source.table).ok);
  const std::string bytes = Slurp(folder.File("qsolist.dat"));
  // Two records for a count of 3: the VFO row is counted but not stored.
  ASSERT_EQ(bytes.size(), 4 + 2 * kFreqListRecordSize);
  std::int32_t count = 0;
  std::memcpy(&count, bytes.data(), 4);
  EXPECT_EQ(count, 3);

  Table target;
  // Set beforehand so that the -1 below proves that a read resets a side for which the file has no
  // marker.
  target.table.altCq[0].rig = 3;
  const FreqListFileResult read = ReadFrequencyList(folder.path(), target.table);
  EXPECT_TRUE(read.ok);
  EXPECT_TRUE(read.message.empty());
  // The file does hold the "CQ Freq" record, as the count of 3 shows. It is the reader that drops
  // it, leaving the VFO row and the FT2 spot.
  ASSERT_EQ(target.table.Count(), 2);
  FreqListEntry expected = source.table.Entry(ft2);
  expected.call = "QQ9ZZABCDEFGHI";
  EXPECT_EQ(target.table.Entry(1), expected);
  EXPECT_EQ(target.table.Entry(1).mode, kModeFT2);
  EXPECT_EQ(target.table.altCq[0].rig, -1);
  EXPECT_EQ(target.table.altCq[1].frequency, -1.0);

  Table markers;
  markers.Spot("CQ1 Freq", "7.010", "CW");
  markers.Spot("CQ2 Freq", "14.030", "SSB");
  ASSERT_TRUE(WriteFrequencyList(folder.path(), markers.table).ok);
  Table back;
  ReadFrequencyList(folder.path(), back.table);
  // Exact comparison works because the frequency is stored as an 8-byte double and not as rounded
  // text.
  EXPECT_EQ(back.table.altCq[0].frequency, 7.010);
  EXPECT_EQ(back.table.altCq[0].rig, 2);
  EXPECT_EQ(back.table.altCq[0].band, FrequencyToBand(7.010));
  EXPECT_EQ(back.table.altCq[1].mode, kModeSSB);
}

TEST(FreqListFile, BadFilesAreRefusedWhole) {
  TempFolder folder;
  Table source;
  source.Spot("QQ9ZZ", "14.025", "CW");
  source.Spot("CQ1 Freq", "7.010", "CW");
  const std::string good = EncodeFreqList(source.table);
  // Returns a copy of the good file with size bytes overwritten at the given offset. Copying from
  // the start of value takes its low bytes first, which needs a little-endian host.
  auto patched = [&](std::size_t at, std::int64_t value, std::size_t size) {
    std::string b = good;
    std::memcpy(b.data() + at, &value, size);  // little-endian, as the file
    return b;
  };
  // Offset of the second record. A fault placed there shows that the valid first record is not
  // kept either.
  const std::size_t second = 4 + kFreqListRecordSize;
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Offsets are the 4-byte count plus the field's place in the record. The frequency 2.15e7 goes
  // through bit_cast because patched copies raw bytes; a plain conversion would store the
  // integer's bits and not those of the double. Each length case lacks a single byte, of the last
  // record or of the count.
  for (const Case& c : {Case{"rig 5", patched(second + 25, 5, 4)}, Case{"session 10", patched(4 + 109, 10, 4)},
                        Case{"mode 26", patched(4 + 23, 26, 2)}, Case{"worked 2", patched(4 + 37, 2, 4)},
                        Case{"fresh 2", patched(4 + 163, 2, 4)}, Case{"negative", patched(4 + 15, -1, 8)},
                        Case{"above every band", patched(4 + 15, std::bit_cast<std::int64_t>(2.15e7), 8)},
                        Case{"count 0", patched(0, 0, 4)}, Case{"count 2048", patched(0, 2048, 4)},
                        Case{"short", good.substr(0, good.size() - 1)}, Case{"count only", good.substr(0, 3)}}) {
    folder.Write("qsolist.dat", c.bytes);
    Table target;
    const FreqListFileResult r = ReadFrequencyList(folder.path(), target.table);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.message, J(kBadMessage)) << c.name;
    EXPECT_EQ(target.table.Count(), 1) << c.name;
    EXPECT_EQ(target.table.altCq[0].rig, -1) << c.name;
  }
  // A count of 1 stands for the VFO row alone, so four bytes without a record are a valid, empty
  // list, whereas a count of 0 is refused above.
  folder.Write("qsolist.dat", patched(0, 1, 4).substr(0, 4));
  Table one;
  EXPECT_TRUE(ReadFrequencyList(folder.path(), one.table).message.empty());
  EXPECT_EQ(one.table.Count(), 1);
}

TEST(FreqListFile, NoDupeOnlySkipsWorkedRecords) {
  TempFolder folder;
  Table source;
  source.table.MutableEntry(source.Spot("QQ9ZZ", "14.025", "CW")).worked = 1;
  source.Spot("QQ8YY", "7.010", "CW");
  WriteFrequencyList(folder.path(), source.table);
  FreqListSettings s;
  s.noDupeOnly = 1;
  Table target;
  // The filter belongs to the reading table and must be set before the read. The source has
  // default settings, so both records are in the file.
  target.table.SetSettings(s);
  ReadFrequencyList(folder.path(), target.table);
  ASSERT_EQ(target.table.Count(), 2);
  EXPECT_EQ(target.table.Entry(1).call, "QQ8YY");
}

TEST(FreqListFile, OnlyTheVfoRowDeletesTheFileAndNoFileReadsNothing) {
  TempFolder folder;
  // The writer elsewhere uses the lower-case name, so this also shows that the letter case does
  // not matter when the old file is looked up.
  folder.Write("QSOLIST.DAT", "old");
  Table empty;
  EXPECT_TRUE(WriteFrequencyList(folder.path(), empty.table).ok);
  EXPECT_FALSE(std::filesystem::exists(folder.File("QSOLIST.DAT")));
  const FreqListFileResult r = ReadFrequencyList(folder.path(), empty.table);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(empty.table.Count(), 1);
}

TEST(FreqListFile, AFailedWriteKeepsTheOldFile) {
  TempFolder folder;
  Table source;
  source.Spot("QQ9ZZ", "14.025", "CW");
  ASSERT_TRUE(WriteFrequencyList(folder.path(), source.table).ok);
  const std::string old = Slurp(folder.File("qsolist.dat"));
  for (int i = 0; i < 20; ++i) source.Spot("QQ" + std::to_string(i), std::to_string(3.5 + i), "CW");
  FreqListFileResult r;
  {
    // The old file held one record and the list now has 21, so a file limited to the old size
    // cannot take it and the write fails partway. The limit is confined to this block, ahead of
    // the checks.
    FileSizeLimit limit(old.size());
    r = WriteFrequencyList(folder.path(), source.table);
  }
  EXPECT_FALSE(r.ok);
  // rfind from position 0 tests that the message starts with this text. The next check needs
  // something after it, so the message cannot be the bare text.
  EXPECT_EQ(r.message.rfind(J("file qsolist.datが開けません"), 0), 0u);
  EXPECT_GT(r.message.size(), J("file qsolist.datが開けません").size());
  EXPECT_EQ(Slurp(folder.File("qsolist.dat")), old);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
    (void)e;
    ++files;
  }
  // Just the old file: the failed write must not leave a partial file beside it.
  EXPECT_EQ(files, 1);
}

// A file larger than any table can be is refused by its size (a good list with a tail added),
// and so is anything that is not a regular file; none of them is read, none removed or replaced
// by a list of the VFO row alone.
TEST(FreqListFile, OnlyARegularFileOfATablesSizeIsReadAndOnlySuchAFileIsRemoved) {
  TempFolder folder;
  Table source;
  source.Spot("QQ9ZZ", "14.025", "CW");
  const std::string good = EncodeFreqList(source.table);
  // Padded to one byte over the largest allowed size, so it is refused although its beginning is a
  // good list. The second write is exactly the largest size and is accepted; the count decides how
  // many records are used, and the zero tail adds no rows.
  folder.Write("qsolist.dat", good + std::string(kFreqListMaxFileBytes + 1 - good.size(), '\0'));
  Table target;
  FreqListFileResult r = ReadFrequencyList(folder.path(), target.table);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, J(kBadMessage));
  EXPECT_EQ(target.table.Count(), 1);
  folder.Write("qsolist.dat", good + std::string(kFreqListMaxFileBytes - good.size(), '\0'));
  EXPECT_TRUE(ReadFrequencyList(folder.path(), target.table).ok);
  EXPECT_EQ(target.table.Count(), 2);

  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
      {"link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const std::string path = dir.File("qsolist.dat");
    c.make(path);
    // Taken without following links, so the comparison after the write would notice a link
    // replaced by a file.
    const auto before = std::filesystem::symlink_status(path).type();
    Table t;
    r = ReadFrequencyList(dir.path(), t.table);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message.rfind(J("file qsolist.datが開けません"), 0), 0u);
    EXPECT_EQ(t.table.Count(), 1);
    // For a regular file this save would delete it. Here it reports success and leaves the folder,
    // fifo or link where it is.
    EXPECT_TRUE(WriteFrequencyList(dir.path(), t.table).ok);  // the VFO row alone
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
  }
}

}  // namespace
}  // namespace qbx
