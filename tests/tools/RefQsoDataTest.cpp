// The model file refqsodata.dat: its bytes as written, read back, and files that are short,
// refused or missing, which never read past their end and never lose the model held.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/Files.h"
#include "support/ByteString.h"
#include "support/TempFolder.h"
#include "tools/RefQsoData.h"

namespace qbx {
namespace {

// Builds a model as a caller would hold it, deriving used, maximum and total from the counts: {1,
// 300, 2} gives 3, 300 and 303. Nothing is checked here, so the counts must fit both the model's
// array and 16 bits.
RateModel Model(std::vector<int> counts, std::string title) {
  RateModel m;
  m.used = static_cast<int>(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    m.counts[i] = static_cast<std::uint16_t>(counts[i]);
    m.maximum = std::max(m.maximum, counts[i]);
    m.total += counts[i];
  }
  m.title = std::move(title);
  return m;
}

TEST(RefQsoDataTest, TheFileLayout) {
  const std::string empty = EncodeRateModel(RateModel{});
  // 262 bytes is the size with no counts: 6 of header, 128 of title and 128 reserved.
  EXPECT_EQ(empty, std::string(262, '\0'));

  const std::string bytes = EncodeRateModel(Model({1, 300, 2}, "2025"));
  ASSERT_EQ(bytes.size(), 268u);
  // Words are 16 bits, low byte first: used 3, maximum 0x012C = 300, total 0x012F = 303, then the
  // counts 1, 300 and 2. The title therefore starts at byte 12, and moves by two for each further
  // count.
  EXPECT_EQ(bytes.substr(0, 12), test::Bytes({3, 0, 0x2C, 1, 0x2F, 1, 1, 0, 0x2C, 1, 2, 0}));
  EXPECT_EQ(bytes.substr(12, 5), std::string("2025\0", 5));
  EXPECT_EQ(bytes.substr(12 + 128), std::string(128, '\0'));
}

TEST(RefQsoDataTest, TitlesAreCutWholeAndReadBackWithoutNul) {
  struct Case {
    std::string title;
    std::string readBack;
  };
  const std::string full(128, 'T');
  // 127 ASCII bytes and a double-byte character: the character does not fit.
  const std::string split = std::string(127, 'A') + "\x82\xA0";
  // A title of 128 bytes fills its field with no NUL behind it, so the reader has to stop at the
  // field's width.
  for (const Case& c : {Case{full, full}, Case{full + "XYZ", full}, Case{split, std::string(127, 'A')}}) {
    const std::string bytes = EncodeRateModel(Model({4}, c.title));
    EXPECT_EQ(bytes.size(), 264u);
    RateModel back;
    ASSERT_TRUE(DecodeRateModel(bytes, back));
    EXPECT_EQ(back.title, c.readBack);
    EXPECT_EQ(back.used, 1);
    EXPECT_EQ(back.counts[0], 4);
  }
}

TEST(RefQsoDataTest, ShortAndRefusedFiles) {
  const std::string whole = EncodeRateModel(Model({5, 6, 7}, "old"));
  struct Case {
    const char* name;
    std::string bytes;
    bool accepted;
    int used;
    std::vector<int> counts;  // the first three
    int total;
    std::string title;
  };
  // The model held before each read: 9 everywhere, total 99, title "held".
  for (const Case& c : {
           // The cuts fall at chosen bytes. Nine bytes hold the header, one count and half of the
           // next, and that half is dropped, giving {5, 0, 0}. Two bytes hold just N, so the
           // counts are cleared while the old total stays. An N of 0x012C = 300 is refused before
           // anything in the model changes.
           Case{"whole without its reserved bytes", whole.substr(0, 6 + 6 + 128), true, 3, {5, 6, 7}, 18, "old"},
           Case{"cut inside the counts", whole.substr(0, 9), true, 3, {5, 0, 0}, 18, "held"},
           Case{"cut inside the title", whole.substr(0, 14), true, 3, {5, 6, 7}, 18, "ol"},
           Case{"only N", whole.substr(0, 2), true, 3, {0, 0, 0}, 99, "held"},
           Case{"empty", "", true, 2, {9, 9, 9}, 99, "held"},
           Case{"N of 300", test::Bytes({0x2C, 1, 1, 0, 1, 0}), false, 2, {9, 9, 9}, 99, "held"},
       }) {
    SCOPED_TRACE(c.name);
    RateModel m = Model({9, 9}, "held");
    // Set past the two used counts, to show whether a read clears it. The total becomes 99 because
    // both {9, 9} and {5, 6, 7} add up to 18, which would hide where it came from.
    m.counts[2] = 9;
    m.total = 99;
    EXPECT_EQ(DecodeRateModel(c.bytes, m), c.accepted);
    EXPECT_EQ(m.used, c.used);
    EXPECT_EQ((std::vector<int>{m.counts[0], m.counts[1], m.counts[2]}), c.counts);
    EXPECT_EQ(m.total, c.total);
    EXPECT_EQ(m.title, c.title);
  }
}

TEST(RefQsoDataTest, WriteAndReadTheFile) {
  TempFolder folder;
  RateModel m;
  EXPECT_EQ(ReadRateModelFile(folder.path(), m), RateModelFileResult::kCannotOpen);
  ASSERT_TRUE(WriteRateModelFile(folder.path(), Model({1, 2}, "CQ")));
  RateModel back;
  EXPECT_EQ(ReadRateModelFile(folder.path(), back), RateModelFileResult::kOk);
  EXPECT_EQ(back.used, 2);
  EXPECT_EQ(back.total, 3);
  EXPECT_EQ(back.title, "CQ");

  // Another case of the name is the same file, and is replaced in place.
  ASSERT_TRUE(RenameFile(folder.File("refqsodata.dat"), folder.File("RefQsoData.DAT")));
  ASSERT_TRUE(WriteRateModelFile(folder.path(), Model({7}, "new")));
  EXPECT_FALSE(FileExists(folder.File("refqsodata.dat")));
  EXPECT_EQ(ReadRateModelFile(folder.path(), back), RateModelFileResult::kOk);
  EXPECT_EQ(back.title, "new");

  // A refused file leaves the model held.
  folder.Write("RefQsoData.DAT", test::Bytes({0x2C, 1}) + std::string(1000, '\1'));
  // N is 300 again, but now 1000 bytes follow, enough for 300 counts, so the refusal comes from N
  // and not from a short file.
  EXPECT_EQ(ReadRateModelFile(folder.path(), back), RateModelFileResult::kRefused);
  EXPECT_EQ(back.title, "new");
  EXPECT_EQ(back.used, 1);
}

TEST(RefQsoDataTest, AFolderOrPipeOfThatNameIsNoModel) {
  TempFolder folder;
  ASSERT_TRUE(MakeFolder(folder.File("refqsodata.dat")));
  RateModel m;
  EXPECT_EQ(ReadRateModelFile(folder.path(), m), RateModelFileResult::kCannotOpen);
  TempFolder other;
  // A plain blocking open of a pipe for reading waits for a writer, and there is none here, so
  // such a read would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(other.File("refqsodata.dat").c_str(), 0600), 0);
  EXPECT_EQ(ReadRateModelFile(other.path(), m), RateModelFileResult::kCannotOpen);
  // Writing over a folder fails and leaves it.
  EXPECT_FALSE(WriteRateModelFile(folder.path(), Model({1}, "x")));
  EXPECT_TRUE(IsDirectory(folder.File("refqsodata.dat")));
}

}  // namespace
}  // namespace qbx
