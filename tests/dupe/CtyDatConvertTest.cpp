/*
 * Checks how country records are turned into lookup lines, either tab-separated or quoted, and
 * into a plain list of exact calls. Most tests pass a short inline text to ConvertCtyDatText or
 * BuildPckTextFromCtyDat and compare the output, the line count and the messages. One carries the
 * output on through DxccMdTable into EntityLookup, which shows why the line order matters. The
 * last tests run the file versions against a folder in the build tree and check the key comparison
 * by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dupe/CtyDatConvert.h"
#include "dupe/CtyDatReader.h"
#include "dupe/DxccMdTable.h"
#include "dupe/EntityLookup.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

// One whole record: eight header fields, each closed by a colon, then a comma-separated prefix
// list closed by a semicolon. Its four prefixes give four lines, a number the later tests count
// on.
const char kJapan[] =
    "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n"
    "    JE,JA,8J,7J;\n";

std::vector<std::string> Lines(const std::string& text) { return SplitLines(text); }

TEST(CtyDatConvertTest, JapanRecordGivesSortedLinesAndTheCatchAll) {
  const CtyDatResult r = ConvertCtyDatText(kJapan, kCtyAllEntries, false);
  EXPECT_TRUE(r.messages.empty());
  // A prefix gets a trailing star, and the lines follow key order rather than the JE, JA, 8J, 7J
  // of the input. The catch-all is counted too, so four prefixes make five lines.
  const std::vector<std::string> expected = {
      "7J*\tJA\t0\tAS\t25\t45\tJapan", "8J*\tJA\t0\tAS\t25\t45\tJapan", "JA*\tJA\t0\tAS\t25\t45\tJapan",
      "JE*\tJA\t0\tAS\t25\t45\tJapan", "*\tUnknown\t0\t??"};
  EXPECT_EQ(Lines(r.output), expected);
  EXPECT_NE(r.output.find("Japan\r\n"), std::string::npos);  // CRLF lines
  EXPECT_EQ(r.lines, 5u);
}

// A wildcard must follow the longer keys that begin with its body. If R* stood first, a search
// that takes the first matching line would stop there and never reach RZ9*.
TEST(CtyDatConvertTest, WildcardKeysComeAfterTheirContinuations) {
  const char cty[] =
      "European Russia:          16:  29:  EU:   53.65:   -41.37:    -4.0:  UA:\n"
      "    R,RZ,=RZ1A,RZ9(17)[30],RZA,RZZ;\n"
      "Canada:                   05:  09:  NA:   44.35:    78.75:     5.0:  VE:\n"
      "    VE,=VER20230502;\n";
  const CtyDatResult r = ConvertCtyDatText(cty, kCtyAllEntries, false);
  std::vector<std::string> keys;
  for (const std::string& line : Lines(r.output)) keys.push_back(line.substr(0, line.find('\t')));
  // An entry written with "=" is an exact call and gets no star. VER20230502 comes before VE*
  // because it continues VE.
  const std::vector<std::string> expected = {"RZ1A", "RZ9*", "RZA*", "RZZ*", "RZ*", "R*", "VER20230502", "VE*", "*"};
  EXPECT_EQ(keys, expected);
  // The additions in RZ9(17)[30] replace the record's zones 16 and 29 for this one entry.
  EXPECT_NE(r.output.find("RZ9*\tUA\t3\tEU\t17\t30\tEuropean Russia\r\n"), std::string::npos);

  EntityLookup lookup;
  lookup.SetTable(std::make_shared<const DxccMdTable>(DxccMdTable::FromText(r.output)));
  EXPECT_EQ(lookup.GetDxccMdVersion(), "DXCC.md VER20230502");
  EntityInfo info;
  // The result is 1 for a match through a wildcard and 0 for an exact entry. RZ1A has no addition
  // of its own, so it reports the record's CQ zone 16.
  EXPECT_EQ(lookup.LookupEntity("RZ9ABC", 0, info), 1);
  EXPECT_EQ(info.cqZone, "17");
  EXPECT_EQ(lookup.LookupEntity("RZ1A", 0, info), 0);
  EXPECT_EQ(info.cqZone, "16");
}

// A bad zone ends the whole reading, not just the entry. JD1 was read before JD1M[95] and is kept,
// while JD1Z and the complete Hawaii record after it are lost. The specific message comes first,
// then the general one.
TEST(CtyDatConvertTest, BadItuZoneStopsButKeepsWhatWasRead) {
  const std::string cty = std::string(kJapan) +
                          "Ogasawara:                27:  45:  AS:   27.05:  -142.20:    -9.0:  JD/o:\n"
                          "    JD1,JD1M[95],JD1Z;\n"
                          "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\n"
                          "    KH6;\n";
  const CtyDatResult r = ConvertCtyDatText(cty, kCtyAllEntries, false);
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0], J("JD1MのITU zoneが95で異常です"));
  EXPECT_EQ(r.messages[1], J("Prefix読み込みが異常です"));
  const std::vector<std::string> lines = Lines(r.output);
  // Four Japan lines, JD1* and the catch-all make six. In key order JD1* falls between JA* and
  // JE*, which puts it at index 3.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], "JD1*\tJD/o\t1\tAS\t27\t45\tOgasawara");
  EXPECT_EQ(lines.back(), "*\tUnknown\t0\t??");
  EXPECT_EQ(r.output.find("KH6"), std::string::npos);
}

// The faulty entry is placed between JA and JR, so a single run shows both halves of the rule:
// what came before it is kept and what comes after it is not read.
TEST(CtyDatConvertTest, ErrorsInsideThePrefixList) {
  const char head[] = "Japan: 25: 45: AS: 36.40: -138.38: -9.0: JA:\n    JA,";
  struct Case {
    const char* entry;
    const char* message;
  };
  // Length is checked apart from value: [00000001] is only 1 as a number, yet its eight characters
  // are refused. The zone values 41 and 91 are refused, as is an empty pair of brackets, which
  // reads as 0. The last two entries have names of 21 characters.
  const Case cases[] = {
      {"JE(2a)", "JEのCQ zoneに数字以外が含まれています"},
      {"JE(12345678)", "JEのCQ zoneが8文字以上です"},
      {"JE(41)", "JEのCQ zoneが41で異常です"},
      {"JE()", "JEのCQ zoneが0で異常です"},
      {"JE[x]", "JEのITU zoneに数字以外が含まれています"},
      {"JE[00000001]", "JEのITU zoneが8文字以上です"},
      {"JE[91]", "JEのITU zoneが91で異常です"},
      {"JE{A1}", "JEの大陸に英字以外が含まれています"},
      {"JE{ABCDEFGHI}", "JEの大陸が8文字以上です"},
      {"JE<12345678901234567890123456789012345678901234567890123456789012345>", "JEの緯度経度が64文字以上です"},
      {"JE~123456789~", "JEの時刻Offsetが8文字以上です"},
      {"JABCDEFGHIJKLMNOPQRST", "prefix「JABCDEFGHIJKLMNOPQRST」が20文字以上です"},
      {"=JA1ABCDEFGHIJKLMNOPQR", "コールサイン「JA1ABCDEFGHIJKLMNOPQR」が20文字以上です"},
  };
  for (const Case& c : cases) {
    const CtyDatResult r = ConvertCtyDatText(std::string(head) + c.entry + ",JR;\n", kCtyAllEntries, false);
    ASSERT_EQ(r.messages.size(), 2u) << c.entry;
    EXPECT_EQ(r.messages[0], J(c.message)) << c.entry;
    EXPECT_EQ(Lines(r.output).front(), "JA*\tJA\t0\tAS\t25\t45\tJapan") << c.entry;
    EXPECT_EQ(r.output.find("JR*"), std::string::npos) << c.entry;
  }
  // Additions within their limits are taken.
  const CtyDatResult ok =
      ConvertCtyDatText(std::string(head) + "JE(1)[90]{AS}<35.0/-139.0>~-9.0~,JR;\n", kCtyAllEntries, false);
  EXPECT_TRUE(ok.messages.empty());
  // ITU zone 90 is accepted where 91 was refused above, and CQ zone 1 is written with two digits
  // as 01.
  EXPECT_NE(ok.output.find("JE*\tJA\t0\tAS\t01\t90\tJapan"), std::string::npos);
}

// Errors in the header fields give one message, unlike the two that follow an error inside the
// prefix list. The Japan record before them survives in either case.
TEST(CtyDatConvertTest, FieldErrorsAndCutFiles) {
  struct Case {
    std::string text;
    std::vector<std::string> messages;
    std::size_t lines;  // catch-all included
  };
  const std::string longName(65, 'N');
  // Five lines are the four of Japan plus the catch-all. In the text that ends inside the list, XX
  // was closed by its comma and counts, while XY was never closed and is dropped, giving six.
  // Neither cut text yields a message, and empty input still gives the catch-all.
  const Case cases[] = {
      {std::string(kJapan) + longName + ": 1: 1: EU: 0: 0: 0: XX:\n XX;\n", {"国名が異常です"}, 5},
      {std::string(kJapan) + "Name: 123456789: 1: EU: 0: 0: 0: XX:\n XX;\n", {"CQ zoneが異常です"}, 5},
      {std::string(kJapan) + "Name: 1: 1: EU: 0: 0: 0: " + std::string(33, 'P') + ":\n XX;\n", {"Entity名が異常です"}, 5},
      {std::string(kJapan) + "Name: 1: 1; EU", {}, 5},                   // ";" where a field was expected
      {std::string(kJapan) + "Name: 1: 1: EU: 0: 0: 0: XX:\n XX,XY", {}, 6},  // ends inside the list
      {"", {}, 1},
  };
  for (const Case& c : cases) {
    const CtyDatResult r = ConvertCtyDatText(c.text, kCtyAllEntries, false);
    std::vector<std::string> expected;
    for (const std::string& m : c.messages) expected.push_back(J(m));
    EXPECT_EQ(r.messages, expected) << c.text;
    EXPECT_EQ(r.lines, c.lines) << c.text;
    EXPECT_EQ(Lines(r.output).back(), "*\tUnknown\t0\t??");
  }
}

// The primary prefix carries a leading star here, which the output forms below treat differently.
const char kTurkey[] =
    "European Turkey:          20:  39:  EU:   41.02:   -28.97:    -2.0:  *TA1:\n"
    "    TA1,=TA1ABC,=VER20230502;\n";

TEST(CtyDatConvertTest, ContentChoicesAndCsvForm) {
  const CtyDatResult old = ConvertCtyDatText(kTurkey, kCtyOldFormNoItu, false);
  // Index 1 is the wildcard line, because the exact call TA1ABC sorts ahead of TA1*. The old form
  // drops both the leading star of the entity and the ITU column.
  EXPECT_EQ(Lines(old.output)[1], "TA1*\tTA1\t3\tEU\t20\tEuropean Turkey");

  const CtyDatResult full = ConvertCtyDatText(kTurkey, kCtyAllEntries, false);
  EXPECT_EQ(Lines(full.output)[1], "TA1*\t*TA1\t3\tEU\t20\t39\tEuropean Turkey");

  const CtyDatResult csv = ConvertCtyDatText(kTurkey, kCtyAllEntries, true);
  // The rows and their order are those of the tab form; only the quoting and the separators
  // differ.
  const std::vector<std::string> csvLines = {
      "\"TA1ABC\",\"*TA1\",\"3\",\"EU\",\"20\",\"39\",\"European Turkey\"",
      "\"TA1*\",\"*TA1\",\"3\",\"EU\",\"20\",\"39\",\"European Turkey\"",
      "\"VER20230502\",\"*TA1\",\"3\",\"EU\",\"20\",\"39\",\"European Turkey\"", "\"*\",\"Unknown\",\"0\",\"??\""};
  EXPECT_EQ(Lines(csv.output), csvLines);

  // Partial-check choice: exact calls only when listed; the version entry always.
  const CtyDatResult none = ConvertCtyDatText(kTurkey, kCtyPartialCheckCalls, false);
  // With no test for listed calls passed in, TA1ABC is left out, so TA1*, the version entry and
  // the catch-all remain. The callback below lets it back in and makes four.
  EXPECT_EQ(none.lines, 3u);
  EXPECT_EQ(none.output.find("TA1ABC"), std::string::npos);
  const CtyDatResult listed = ConvertCtyDatText(kTurkey, kCtyPartialCheckCalls, false,
                                                [](std::string_view call) { return call == "TA1ABC"; });
  EXPECT_EQ(listed.lines, 4u);
}

// This list holds only the "=" entries, so TA1 and AH6 are missing, and there is no catch-all. It
// keeps the order of the input: VER20230502 stays ahead of KH6ABC.
TEST(CtyDatConvertTest, PartialCheckListOfExactCalls) {
  const std::string cty = std::string(kTurkey) +
                          "Hawaii: 31: 61: OC: 21.12: 157.48: 10.0: KH6:\n"
                          "    AH6,=KH6ABC(30)[60],=KH7AA[62];\n";
  struct Case {
    int choice;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {kPckCallOnly, {"TA1ABC", "VER20230502", "KH6ABC", "KH7AA"}},
      {kPckWithCqZone, {"TA1ABC\t20", "VER20230502\t20", "KH6ABC\t30", "KH7AA\t31"}},
      {kPckWithItuZone, {"TA1ABC\t39", "VER20230502\t39", "KH6ABC\t60", "KH7AA\t62"}},
  };
  for (const Case& c : cases) {
    const CtyDatResult r = BuildPckTextFromCtyDat(cty, c.choice);
    EXPECT_EQ(Lines(r.output), c.lines);
    EXPECT_TRUE(r.messages.empty());
  }
  const CtyDatResult bad = BuildPckTextFromCtyDat(std::string(kTurkey) + "X: 1: 1: EU: 0: 0: 0: X:\n =X1AB[99];\n", 0);
  ASSERT_EQ(bad.messages.size(), 2u);
  EXPECT_EQ(bad.messages[0], J("X1ABのITU zoneが99で異常です"));
}

TEST(CtyDatConvertTest, FileCommandsKeepTheOldOutputOnFailure) {
  const std::string folder = QBX_TEST_BINARY_DIR "/ctydat_files";
  MakeFolder(folder);
  const std::string cty = JoinPath(folder, "cty.dat");
  const std::string out = JoinPath(folder, "dxcc.md");
  ASSERT_TRUE(WriteFileAtomic(cty, kJapan));
  CtyDatResult r;
  ASSERT_TRUE(ConvertCtyDat(cty, out, kCtyAllEntries, false, {}, r));
  EXPECT_EQ(ReadWholeFile(out).value_or(""), r.output);

  ASSERT_FALSE(ConvertCtyDat(JoinPath(folder, "missing.dat"), out, kCtyAllEntries, false, {}, r));
  // The same result object is used again, and the whole list is compared, so messages from an
  // earlier run must not remain in it.
  EXPECT_EQ(r.messages, std::vector<std::string>{J("cty.datファイルがオープンできません")});
  EXPECT_FALSE(ConvertCtyDat(cty, JoinPath(folder, "no/such/dir/x.md"), kCtyAllEntries, false, {}, r));
  // When the output cannot be opened, the system's reason is added in parentheses after the fixed
  // text.
  EXPECT_EQ(r.messages.back(), J("sort後の書き込み用ファイルが開けませんでした (フォルダーまたはファイルが見つかりません)"));
  EXPECT_FALSE(BuildPckFromCtyDat(cty, JoinPath(folder, "no/such/dir/x.pck"), 0, r));
  EXPECT_EQ(r.messages.back(), J("PCKﾌｧｲﾙがオープンできません (フォルダーまたはファイルが見つかりません)"));
  EXPECT_TRUE(BuildPckFromCtyDat(cty, JoinPath(folder, "plist.pck"), 0, r));
}

// A plain character comparison would put the star before digits and letters, and so JA* before
// JA1*. This order turns that round for keys sharing the star's body, while JA* still precedes JB.
// Equal keys give false, as a strict ordering for sorting requires.
TEST(CtyDatConvertTest, KeyOrder) {
  EXPECT_TRUE(DxccMdKeyLess("JA1*", "JA*"));
  EXPECT_TRUE(DxccMdKeyLess("JA", "JA*"));
  EXPECT_TRUE(DxccMdKeyLess("JA1ABC", "JA1*"));
  EXPECT_TRUE(DxccMdKeyLess("JA*", "JB"));
  EXPECT_FALSE(DxccMdKeyLess("JA*", "JA*"));
  EXPECT_FALSE(DxccMdKeyLess("JA*", "JAZ"));
  EXPECT_TRUE(DxccMdKeyLess("RZZ*", "RZ*"));
}

}  // namespace
}  // namespace qbx
