/*
 * Drives IniStore with settings files given byte for byte and checks both what it reads and what
 * it leaves on disk. A store answers from what it holds in memory, while a write takes in the file
 * again, changes the one entry and puts the whole file back. A second store on the same path, or
 * the raw bytes, therefore shows what really reached the file. The batch tests at the end cover
 * the other mode, in which changes stay in memory until the outermost batch ends.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

std::string Bytes(const std::string& path) { return ReadWholeFile(path).value_or("<missing>"); }

// A settings file as it comes from Windows: CRLF, CP932 texts, comments and blank lines.
std::string WindowsFile() {
  // The odd lines are there on purpose: Band has blanks around its name and value, one line has no
  // equals sign, and Empty has nothing after its own.
  return "; settings of the first instance\r\n"
         "[CurrentData]\r\n"
         "Mode=3\r\n"
         "  Band = 5  \r\n"
         "Name=" + J("個人局") + "\r\n"
         "not a key line\r\n"
         "; the rig\r\n"
         "\r\n"
         "[RIGCTL]\r\n"
         "IcomTime=10\r\n"
         "Negative=-11\r\n"
         "Empty=\r\n"
         "\r\n"
         "[CW]\r\n"
         "CW_DA_BIN=CBLK\r\n"
         "Last=tail";  // the last line has no line end
}

class IniStoreTest : public ::testing::Test {
 protected:
  // Declared before path_, whose initialiser uses it; members are initialised in the order of
  // declaration. The ini file itself does not exist until a test writes it.
  TempFolder dir_;
  std::string path_ = dir_.File("quelbrix.ini");
};

TEST_F(IniStoreTest, ReadsAWindowsFile) {
  ASSERT_TRUE(WriteFileAtomic(path_, WindowsFile()));
  IniStore ini(path_);
  EXPECT_EQ(ini.GetInt("CurrentData", "Mode", 0), 3);
  EXPECT_EQ(ini.GetInt("currentdata", "MODE", 0), 3);
  EXPECT_EQ(ini.GetInt("CurrentData", "Band", 0), 5);
  EXPECT_EQ(ini.GetString("CurrentData", "Band"), "5");
  EXPECT_EQ(ini.GetString("CurrentData", "Name"), J("個人局"));
  EXPECT_EQ(ini.GetInt("RIGCTL", "Negative", 0), -11);
  EXPECT_EQ(ini.GetString("CW", "Last"), "tail");
  EXPECT_FALSE(ini.HasKey("CurrentData", "not a key line"));
  EXPECT_FALSE(ini.HasKey("CurrentData", "IcomTime"));  // belongs to another section
  EXPECT_EQ(ini.GetString("CurrentData", "Missing", "dflt"), "dflt");
  EXPECT_EQ(ini.GetInt("NoSection", "Mode", 42), 42);
  EXPECT_EQ(ini.GetInt("RIGCTL", "Empty", 7), 7);  // an empty value reads as missing
  // The key is there, so its empty text is returned and not the default; only GetInt treats empty
  // as missing.
  EXPECT_EQ(ini.GetString("RIGCTL", "Empty", "x"), "");
  // Names come in the file's order and spelling, without blanks, comments or the line that is no
  // key.
  EXPECT_EQ(ini.Keys("currentdata"), (std::vector<std::string>{"Mode", "Band", "Name"}));
}

TEST_F(IniStoreTest, ReadsLfFiles) {
  ASSERT_TRUE(WriteFileAtomic(path_, "[A]\nx=1\ny=2\n"));
  IniStore ini(path_);
  EXPECT_EQ(ini.GetInt("a", "y", 0), 2);
}

// An editor may save the file with a UTF-8 byte-order mark: the first section still reads, for
// the first read and for the re-read before a write, and the file written back has no mark.
TEST_F(IniStoreTest, AByteOrderMarkBeforeTheFirstSectionIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case { const char* what; std::string file; };
  const Case cases[] = {
      {"section first", bom + "[CurrentData]\r\nSpaceKeyMode=1\r\n[CW]\r\nx=2\r\n"},
      {"LF lines", bom + "[CurrentData]\nSpaceKeyMode=1\n[CW]\nx=2"},
      {"comment first", bom + "; mine\r\n[CurrentData]\r\nSpaceKeyMode=1\r\n[CW]\r\nx=2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileAtomic(path_, c.file));
    IniStore ini(path_);
    EXPECT_EQ(ini.GetInt("CurrentData", "SpaceKeyMode", 0), 1);
    EXPECT_EQ(ini.Keys("CurrentData"), std::vector<std::string>{"SpaceKeyMode"});
    // The write goes to the other section, so the file is read again with its mark still in front,
    // and CurrentData has to survive that.
    ASSERT_TRUE(ini.WriteInt("CW", "x", 3));
    const std::string written = Bytes(path_);
    // The mark is three bytes, so offset 3 is the first real character, "[" or ";", and must now
    // be at the front.
    EXPECT_EQ(written.substr(0, 1), c.file.substr(3, 1)) << "no mark written back";
    EXPECT_EQ(written.find(bom), std::string::npos);
    EXPECT_EQ(IniStore(path_).GetInt("CurrentData", "SpaceKeyMode", 0), 1);
  }
}

TEST_F(IniStoreTest, SectionAndKeyAreCaseInsensitive) {
  IniStore ini(path_);
  ASSERT_TRUE(ini.WriteInt("currentdata", "mode", 1));
  ASSERT_TRUE(ini.WriteInt("CurrentData", "Mode", 2));
  EXPECT_EQ(ini.GetInt("CURRENTDATA", "MoDe", 0), 2);
  // The spelling of the first write stays; the second finds the same entry and changes only its
  // value. A file made by the store has CRLF line ends.
  EXPECT_EQ(Bytes(path_), "[currentdata]\r\nmode=2\r\n");
  EXPECT_EQ(ini.Keys("CurrentData").size(), 1u);
}

TEST_F(IniStoreTest, StoresCp932BytesUntouched) {
  IniStore ini(path_);
  ASSERT_TRUE(ini.WriteString("CLUB", "OP1", J("個人局")));
  // The value is stored as the caller's bytes; the store does no conversion of its own.
  EXPECT_EQ(Bytes(path_), std::string("[CLUB]\r\nOP1=\x8C\xC2\x90\x6C\x8B\xC7\r\n"));
  IniStore again(path_);
  EXPECT_EQ(again.GetString("club", "op1"), std::string("\x8C\xC2\x90\x6C\x8B\xC7"));
}

TEST_F(IniStoreTest, WritingOneKeyKeepsEveryOtherLine) {
  const std::string original = WindowsFile();
  ASSERT_TRUE(WriteFileAtomic(path_, original));
  IniStore ini(path_);

  ASSERT_TRUE(ini.WriteInt("currentdata", "mode", 12));
  std::string want = original;
  // Six is the length of "Mode=3". The key keeps the file's spelling although it was written as
  // "mode".
  want.replace(want.find("Mode=3"), 6, "Mode=12");
  want += "\r\n";  // the last line gets its line end
  EXPECT_EQ(Bytes(path_), want);

  // A new key lands after the section's last entry, before the comment leading on.
  ASSERT_TRUE(ini.WriteString("CurrentData", "New", "v"));
  std::string withNew = want;
  // Sixteen is the length of "not a key line" with its CRLF. The new key goes behind that line,
  // which still belongs to the section's entries, and before "; the rig".
  withNew.insert(withNew.find("not a key line\r\n") + 16, "New=v\r\n");
  EXPECT_EQ(Bytes(path_), withNew);

  // A new section goes at the end of the file.
  ASSERT_TRUE(ini.WriteInt("Window", "BandMap", 1));
  EXPECT_EQ(Bytes(path_), withNew + "[Window]\r\nBandMap=1\r\n");

  ASSERT_TRUE(ini.DeleteKey("window", "bandmap"));
  // Deleting the last key leaves the section's header in place.
  EXPECT_EQ(Bytes(path_), withNew + "[Window]\r\n");
  EXPECT_TRUE(ini.DeleteKey("window", "bandmap"));  // already gone
}

TEST_F(IniStoreTest, BinaryValues) {
  IniStore ini(path_);
  const std::vector<std::uint8_t> data{0x12, 0xAB};
  ASSERT_TRUE(ini.WriteBinary("CW", "CW_DA_BIN", data));
  // Each byte becomes two letters from A to P, the low half first: 0x12 gives 2 and 1, "CB", and
  // 0xAB gives 11 and 10, "LK".
  EXPECT_EQ(ini.GetString("CW", "CW_DA_BIN"), "CBLK");
  std::vector<std::uint8_t> out;
  ASSERT_TRUE(ini.GetBinary("cw", "cw_da_bin", out));
  EXPECT_EQ(out, data);

  const std::vector<std::uint8_t> untouched{9};
  // In turn: an odd length, a letter past P, lower case, a blank inside, and digits. A value that
  // fails to decode must leave the caller's buffer as it was.
  for (const char* bad : {"CBL", "CBLQ", "cblk", "CB K", "1234"}) {
    ASSERT_TRUE(ini.WriteString("CW", "Bad", bad));
    out = untouched;
    EXPECT_FALSE(ini.GetBinary("CW", "Bad", out)) << bad;
    EXPECT_EQ(out, untouched) << bad;
  }
  EXPECT_FALSE(ini.GetBinary("CW", "Missing", out));
}

TEST(ParseProfileInt, ReadsLikeTheProfileIntegerReader) {
  struct Case { const char* text; int want; };
  // Reading stops at the first character that does not fit, so "12abc" is 12 and "0x10" is 0, and
  // numbers out of range stop at the nearest int limit. Empty text is 0 here; falling back to the
  // default is GetInt's doing. The lowest int is written as -2147483647 - 1 because 2147483648
  // does not fit an int.
  const Case cases[] = {
      {"0", 0},       {"42", 42},     {"-11", -11},   {"+7", 7},
      {"12abc", 12},  {"abc", 0},     {"", 0},        {"  15", 15},
      {"-", 0},       {"1 2", 1},     {"0x10", 0},    {"007", 7},
      {"2147483647", 2147483647},     {"99999999999", 2147483647},
      {"-2147483648", -2147483647 - 1}, {"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseProfileInt(c.text), c.want) << c.text;
}

TEST_F(IniStoreTest, MissingFileIsEmptyAndCreatedOnFirstWrite) {
  IniStore ini(path_);
  EXPECT_EQ(ini.GetInt("A", "b", -1), -1);
  // Reading alone does not create the file.
  EXPECT_FALSE(FileExists(path_));
  ASSERT_TRUE(ini.WriteString("A", "b", "  padded  "));
  EXPECT_EQ(ini.GetString("A", "b"), "padded");  // blanks around a value are not kept
}

TEST_F(IniStoreTest, LineBreaksInAValueCannotSplitTheFile) {
  IniStore ini(path_);
  ASSERT_TRUE(ini.WriteString("A", "msg", "CQ\r\n[B]\nx=1"));
  // Asked of the store that wrote the value, then of a fresh one, since memory and file must
  // agree.
  EXPECT_FALSE(ini.HasKey("B", "x"));
  IniStore again(path_);
  EXPECT_FALSE(again.HasKey("B", "x"));
  // CR and LF each become one blank, hence the two blanks after CQ and the single one before x.
  EXPECT_EQ(again.GetString("A", "msg"), "CQ  [B] x=1");
}

TEST_F(IniStoreTest, WritesKeepChangesMadeByOthers) {
  IniStore ini(path_);
  ASSERT_TRUE(ini.WriteInt("A", "mine", 1));
  IniStore other(path_);
  ASSERT_TRUE(other.WriteInt("A", "theirs", 2));
  // This store last saw the file before "theirs" was added; writing back its old copy would drop
  // that key.
  ASSERT_TRUE(ini.WriteInt("A", "mine", 3));
  // Makes the checks below read the file's state rather than this store's memory.
  ini.Reload();
  EXPECT_EQ(ini.GetInt("A", "theirs", 0), 2);
  EXPECT_EQ(ini.GetInt("A", "mine", 0), 3);
}

TEST_F(IniStoreTest, SetPathSwitchesFiles) {
  const std::string second = dir_.File("quelbrix1.ini");
  ASSERT_TRUE(WriteFileAtomic(path_, "[A]\r\nk=first\r\n"));
  ASSERT_TRUE(WriteFileAtomic(second, "[A]\r\nk=second\r\n"));
  IniStore ini(path_);
  EXPECT_EQ(ini.GetString("A", "k"), "first");
  ini.SetPath(second);
  EXPECT_EQ(ini.Path(), second);
  EXPECT_EQ(ini.GetString("A", "k"), "second");
  ASSERT_TRUE(ini.WriteString("A", "k", "changed"));
  // After SetPath, writes go to the new file only.
  EXPECT_EQ(Bytes(path_), "[A]\r\nk=first\r\n");
}

TEST_F(IniStoreTest, FailedWriteChangesNothing) {
  const std::string inMissingFolder = dir_.File("no/such/folder/x.ini");
  IniStore ini(inMissingFolder);
  EXPECT_FALSE(ini.WriteInt("A", "b", 1));
  // A value that could not be saved does not stay in memory either, so reads do not promise what
  // the file lacks.
  EXPECT_FALSE(ini.HasKey("A", "b"));
  // A store without a path has nowhere to write and says so.
  IniStore unnamed;
  EXPECT_FALSE(unnamed.WriteInt("A", "b", 1));
}

TEST_F(IniStoreTest, ConcurrentWritersLoseNoKey) {
  // The four threads share one store. Each write reads and rewrites the whole file, so two that
  // overlapped would lose a key; 20 keys in each of the four sections show that none did.
  IniStore ini(path_);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&ini, t] {
      for (int i = 0; i < 20; ++i) ini.WriteInt("T" + std::to_string(t), "k" + std::to_string(i), i);
    });
  for (auto& th : threads) th.join();
  IniStore again(path_);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(again.Keys("T" + std::to_string(t)).size(), 20u);
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

TEST(IniStoreBatch, WritesOnceAtTheEndAndReadsSeeChangesAtOnce) {
  TempFolder dir;
  const std::string path = dir.File("b.ini");
  ASSERT_TRUE(WriteFileAtomic(path, "; head\r\n[A]\r\nx=1\r\n"));
  IniStore ini(path);
  {
    IniStore::Batch batch(ini);
    EXPECT_TRUE(ini.WriteInt("A", "x", 2));
    EXPECT_TRUE(ini.WriteString("B", "y", "z"));
    EXPECT_EQ(ini.GetInt("a", "X", 0), 2);
    // Nothing reaches the file before the batch ends.
    EXPECT_EQ(*ReadWholeFile(path), "; head\r\n[A]\r\nx=1\r\n");
    {
      // An inner batch ending writes nothing; the file waits for the outer one.
      IniStore::Batch inner(ini);
      EXPECT_TRUE(ini.DeleteKey("B", "y"));
    }
    EXPECT_EQ(*ReadWholeFile(path), "; head\r\n[A]\r\nx=1\r\n");
  }
  // All three changes arrive together: x is 2, and B is an empty section because y was added and
  // deleted within the batch.
  EXPECT_EQ(*ReadWholeFile(path), "; head\r\n[A]\r\nx=2\r\n[B]\r\n");
  // After the batch, writes go straight to the file again.
  EXPECT_TRUE(ini.WriteInt("A", "x", 3));
  EXPECT_EQ(*ReadWholeFile(path), "; head\r\n[A]\r\nx=3\r\n[B]\r\n");
}

TEST(IniStoreBatch, CommitReportsAFailedWrite) {
  TempFolder dir;
  IniStore ini(dir.File("missing-folder/c.ini"));
  // Declared after the store, so it is destroyed while the store still exists.
  IniStore::Batch batch(ini);
  // Within a batch a write only changes memory and succeeds, even though the folder is missing;
  // the failure first shows in Commit.
  EXPECT_TRUE(ini.WriteInt("A", "x", 1));
  EXPECT_FALSE(batch.Commit());
}

}  // namespace
}  // namespace qbx
