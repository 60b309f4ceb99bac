// The settings store against damaged settings files and arbitrary names and values: reads
// never fail, a write changes only its own line, and what is written reads back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "robustness/Mutate.h"

namespace qbx {
namespace {

using robust::ForEachMutant;
using robust::Mutator;

// CRLF and bare LF line ends, blanks around a value, double-byte names and a last line without a
// line end all occur here, so the mutants start from each of these shapes.
std::string SampleIni() {
  return "; settings\r\n"
         "[CurrentData]\r\n"
         "Mode=1\r\n"
         "Multi = 14 \r\n"
         "MultiUSERTEST=" + J("/home/op/東京.md") + "\r\n"
         "\r\n"
         "[Window]\n"
         "Place=AAPPBBCCDDEE\n"
         "left=-11\n"
         "[" + J("表示") + "]\r\n"
         "key" + J("ソ") + "=" + J("ソ表") + "\r\n"
         "[CLUB]\r\nOP1=JA1OP\r\n; tail comment";
}

// Length of the longest common subsequence of two line lists.
std::size_t CommonLines(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // One row per suffix of a: row holds the lengths for the lines after i, next those for the lines
  // from i on. The extra last element stands for the empty rest of b and stays 0 in both rows.
  std::vector<std::size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
  for (std::size_t i = a.size(); i-- > 0;) {
    for (std::size_t j = b.size(); j-- > 0;)
      next[j] = a[i] == b[j] ? row[j + 1] + 1 : std::max(row[j], next[j + 1]);
    // The older row becomes scratch space; the next pass overwrites all of it but that last zero.
    std::swap(row, next);
  }
  // The entry for both whole lists; an empty list gives 0. For example {x, y, z} against {x, q, z}
  // gives 2.
  return row[0];
}

TEST(IniStoreRobustness, DamagedFilesReadAndAWriteKeepsEveryOtherLine) {
  TempFolder dir;
  const std::string path = dir.File("damaged.ini");
  // The last two probes, empty names and names made of syntax characters, need no particular
  // answer; the store only has to stay consistent about them.
  const std::vector<std::pair<std::string, std::string>> probes = {
      {"CurrentData", "Mode"}, {"CurrentData", "Multi"}, {"Window", "Place"}, {"Window", "left"},
      {J("表示"), "key" + J("ソ")}, {"CLUB", "OP1"}, {"", ""}, {"[", "="}};
  ForEachMutant({SampleIni()}, 25, [&](const std::string& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the store opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    IniStore store(path);
    for (const auto& [section, key] : probes) {
      (void)store.GetString(section, key, "x");
      (void)store.GetInt(section, key, 5);
      (void)store.HasKey(section, key);
      // Filled beforehand, so a failed read that clears or partly fills the vector is noticed.
      std::vector<std::uint8_t> data = {1, 2, 3};
      if (store.GetBinary(section, key, data)) {
        // Two characters of text stand for one byte, so a 12-character value such as the sample's
        // Place gives 6 bytes if it is accepted.
        EXPECT_EQ(data.size() * 2, store.GetString(section, key).size());
      } else {
        EXPECT_EQ(data, (std::vector<std::uint8_t>{1, 2, 3}));  // untouched
      }
      // Listing and lookup must agree even on damaged lines: a key that is listed can also be
      // found.
      for (const std::string& k : store.Keys(section)) EXPECT_TRUE(store.HasKey(section, k)) << k;
    }

    const std::vector<std::string> before = SplitLines(bytes);
    EXPECT_TRUE(store.WriteString("Window", "Place", "written value"));
    const std::vector<std::string> after = SplitLines(ReadWholeFile(path).value_or(""));
    // One line replaced, or a key (and perhaps its section) added; nothing else moves.
    EXPECT_GE(CommonLines(before, after) + 1, before.size());
    // With 10 lines before, at least 9 must survive in their order, and at most 12 may stand
    // afterwards: the old ones, a new section header and a new key line.
    EXPECT_LE(after.size(), before.size() + 2);
    // A new store reads the file again, so the value must really have reached the disk.
    EXPECT_EQ(IniStore(path).GetString("Window", "Place"), "written value");
    return !::testing::Test::HasFailure();
  });
}

TEST(IniStoreRobustness, ArbitraryNamesAndValuesReadBackOrAreRefused) {
  TempFolder dir;
  const std::string path = dir.File("names.ini");
  Mutator m(4242);
  // Syntax characters, line ends and the bytes of double-byte characters whose second byte is "[",
  // "]" or "@". The zero byte is appended separately because a string built from a literal stops
  // at the first one.
  const std::string alphabet = std::string("AZaz09 \t=;[]\r\n\x81\x5B\x83\x5D\xE0\x40") + '\0';
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    {
      // Rewritten every round, so earlier writes do not pile up. The alphabet has neither B nor O,
      // so a random section name cannot be one of these two and its write must leave both keys
      // alone.
      std::ofstream(path, std::ios::binary | std::ios::trunc) << "[Base]\r\nkept=1\r\n[Other]\r\nx=2\r\n";
    }
    IniStore store(path);
    const std::string section = m.From(alphabet, 1 + m.Below(8));
    const std::string key = m.From(alphabet, 1 + m.Below(8));
    const std::string value = m.Below(4) == 0 ? m.Bytes(m.Below(40)) : m.From(alphabet, m.Below(20));
    // Refusing a pair is a valid outcome; only an accepted one has to read back.
    if (store.WriteString(section, key, value)) {
      // What a fresh reader sees: the value on one line, without its outer blanks.
      std::string expected = value;
      // Line ends turn into blanks before the trimming, and the order matters: "\nab" is expected
      // as "ab", while trimming first would leave " ab".
      for (char& c : expected)
        if (c == '\r' || c == '\n') c = ' ';
      while (!expected.empty() && (expected.front() == ' ' || expected.front() == '\t')) expected.erase(0, 1);
      while (!expected.empty() && (expected.back() == ' ' || expected.back() == '\t')) expected.pop_back();
      IniStore fresh(path);
      EXPECT_EQ(fresh.GetString(section, key, "<missing>"), expected)
          << "section " << ::testing::PrintToString(section) << " key " << ::testing::PrintToString(key);
      // The write took nothing from the keys around it.
      EXPECT_EQ(fresh.GetInt("Base", "kept", 0), 1);
      EXPECT_EQ(fresh.GetInt("Other", "x", 0), 2);
    }
    std::vector<std::uint8_t> data(m.Below(64));
    for (auto& b : data) b = static_cast<std::uint8_t>(m.Below(256));
    // Goes through the store that has just taken or refused the random pair, so either outcome
    // must leave it usable.
    ASSERT_TRUE(store.WriteBinary("Base", "blob", data));
    std::vector<std::uint8_t> back;
    // Writing no bytes succeeds, but the empty value then reads back as no binary value at all.
    if (data.empty()) {
      EXPECT_FALSE(IniStore(path).GetBinary("Base", "blob", back));
    } else {
      ASSERT_TRUE(IniStore(path).GetBinary("Base", "blob", back));
      EXPECT_EQ(back, data);
    }
    if (::testing::Test::HasFailure()) return;
  }
}

// Regression: such names used to be written as lines that read back as another section
// header or a comment, so later keys of the section went astray.
TEST(IniStoreRobustness, NamesThatWouldReadAsSomethingElseAreRefused) {
  TempFolder dir;
  const std::string path = dir.File("refused.ini");
  // "a]b" would close its header at the first "]". "ab\x81" ends in a lead byte that would take
  // the closing "]" as its second half, leaving the header open. A blank before "[" does not make
  // the key acceptable.
  const struct {
    std::string section, key;
  } kRefused[] = {{"a]b", "k"}, {"z]", "k"}, {"ab\x81", "k"}, {"S", "[x"}, {"S", " [x"}, {"S", ";x"}};
  for (const auto& c : kRefused) {
    {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << "[S]\r\nkept=1\r\n";
    }
    IniStore store(path);
    EXPECT_FALSE(store.WriteString(c.section, c.key, "v")) << c.section << " / " << c.key;
    EXPECT_EQ(ReadWholeFile(path).value_or(""), "[S]\r\nkept=1\r\n");
    // A refusal must not spoil the store: an ordinary write through the same object still works
    // and keeps the old key.
    EXPECT_TRUE(store.WriteString("S", "after", "2"));
    EXPECT_EQ(IniStore(path).GetInt("S", "kept", 0), 1);
  }
  // Names with a double-byte character whose second byte is "]" or "[" are fine.
  IniStore store(path);
  // The hex escape ends at "k" only because that is no hex digit; a key text starting with a to f
  // would need a split literal.
  EXPECT_TRUE(store.WriteString("\x83\x5D", "\x83\x5Bkey", "v"));
  EXPECT_EQ(IniStore(path).GetString("\x83\x5D", "\x83\x5Bkey"), "v");
}

TEST(IniStoreRobustness, ProfileIntegersOfAnyTextStayInRange) {
  Mutator m(77);
  // Numbers too large stick at the ends of int. Reading stops at the first character that is no
  // digit, so "-0x10" gives 0, and a sign must be followed directly by its digits, so "- 5" gives
  // 0 too.
  const struct {
    const char* text;
    int value;
  } kCases[] = {{"99999999999999999999", 2147483647}, {"-99999999999999999999", -2147483647 - 1},
                {"  +12abc", 12}, {"\t-0x10", 0}, {"", 0}, {"- 5", 0}};
  for (const auto& c : kCases) EXPECT_EQ(ParseProfileInt(c.text), c.value) << c.text;
  // The results are not compared; random mixes of signs, blanks and digits only have to come back
  // from the call.
  for (int round = 0; round < 2000; ++round) (void)ParseProfileInt(m.From("+- \t0123456789a", m.Below(40)));
}

}  // namespace
}  // namespace qbx
