// cty.dat, its conversion into DXCC.md, DXCC.md itself and the entity lookup of arbitrary
// calls: damaged files give warnings and what was read before the damage, never a crash; the
// converted file is well formed and sorted; the fast search equals the plain scan.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dupe/CtyDatConvert.h"
#include "dupe/CtyDatReader.h"
#include "dupe/DxccMdFile.h"
#include "dupe/DxccMdTable.h"
#include "dupe/EntityCallMatch.h"
#include "dupe/EntityLookup.h"
#include "platform/Files.h"
#include "support/TempFolder.h"
#include "platform/WindowServices.h"
#include "robustness/Mutate.h"

namespace qbx {
namespace {

using robust::ForEachMutant;
using robust::Mutator;

// The sample mixes CRLF and bare LF line ends and stops without one. It has exact calls marked
// with =, zone overrides such as (27)[45], the {}, <> and ~~ overrides, a main prefix with a star
// and a version entry, so damage can hit each of these forms.
const char kCtyDat[] =
    "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\r\n"
    "    7J,7K,7L,7M,7N,8J,8K,8L,8M,8N,JA,JB,JC,=JA1ABC(27)[45],=8J1RL;\r\n"
    "Ogasawara:                27:  45:  AS:   27.05:  -142.20:    -9.0:  JD/o:\r\n"
    "    JD1,=JD1BMM{AS}<27.1/142.2>~-9.0~;\r\n"
    "European Turkey:          20:  39:  EU:   41.02:   -28.97:    -2.0:  *TA1:\n"
    "    TA1,YM1;\n"
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\n"
    "    AA,K,N,W,=W1AW/KH6(3)[6],=VER20240101;\n"
    "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n"
    "    DA,DL;";

// The count 19 covers the literal; the zero byte is appended on its own, so calls can also hold a
// zero in the middle.
std::string CallAlphabet() { return std::string("AJKWDL0178/ *?.=\x81\xE0\x7F", 19) + '\0'; }

// The order matters: the loading test below takes element 0, the table converted from kCtyDat,
// while element 1 is read from the test data folder.
std::vector<std::string> SampleDxccMd() {
  return {ConvertCtyDatText(kCtyDat, kCtyAllEntries, false).output,
          ReadWholeFile(std::string(QBX_TEST_DATA_DIR) + "/entity/DXCC.md").value_or("")};
}

// Random calls: mostly call-like, some arbitrary bytes.
std::string RandomCall(Mutator& m) {
  return m.Below(5) == 0 ? m.Bytes(m.Below(30)) : m.From(CallAlphabet(), m.Below(16));
}

TEST(EntityRobustness, DamagedCtyDatConvertsWhatItReadIntoAWellFormedFile) {
  ForEachMutant({kCtyDat}, 60, [&](const std::string& text, const std::string& what) {
    SCOPED_TRACE(what);
    (void)ParseCtyDat(text, true);
    for (int choice : {kCtyAllEntries, kCtyPartialCheckCalls, kCtyOldFormNoItu}) {
      for (bool csv : {false, true}) {
        // The predicate accepts calls of even length, so it gives both answers over the calls of
        // one file.
        const CtyDatResult r =
            ConvertCtyDatText(text, choice, csv, [](std::string_view call) { return call.size() % 2 == 0; });
        // Lines end CRLF, the count includes the closing catch-all, and each line has its
        // fields (the catch-all four).
        const std::vector<std::string> lines = SplitLines(r.output);
        EXPECT_EQ(lines.size(), r.lines);
        EXPECT_TRUE(r.output.size() >= 2 && r.output.ends_with("\r\n"));
        std::string previousKey;
        for (std::size_t i = 0; i < lines.size(); ++i) {
          const std::string sep = csv ? "\",\"" : "\t";
          // Fields are counted as separators plus one: a tabbed line with 6 tabs has 7 fields.
          std::size_t fields = 1;
          for (std::size_t at = lines[i].find(sep); at != std::string::npos; at = lines[i].find(sep, at + 1))
            ++fields;
          // The last line is tested first, so the catch-all is held to four fields in the old form
          // too, where the other lines have 6 instead of 7.
          const std::size_t wanted = i + 1 == lines.size() ? 4 : choice == kCtyOldFormNoItu ? 6 : 7;
          EXPECT_EQ(fields, wanted) << ::testing::PrintToString(lines[i]);
          // The key is cut at the first tab, so the order is checked only in the tabbed output.
          if (csv) continue;
          const std::string key = lines[i].substr(0, lines[i].find('\t'));
          // The first line has nothing before it and the closing catch-all stands outside the
          // order. Equal neighbouring keys pass, as only a key less than the previous one fails.
          if (i + 1 < lines.size() && i > 0) {
            EXPECT_FALSE(DxccMdKeyLess(key, previousKey)) << key;
          }
          previousKey = key;
        }
      }
    }
    for (int choice : {kPckCallOnly, kPckWithCqZone, kPckWithItuZone}) {
      const CtyDatResult r = BuildPckTextFromCtyDat(text, choice);
      EXPECT_EQ(SplitLines(r.output).size(), r.lines);
    }
    return !::testing::Test::HasFailure();
  });
}

TEST(EntityRobustness, DamagedDxccMdGivesTheScanAnswerForAnyCall) {
  // Declared outside the callback, so the draws run on and each damaged text meets new calls.
  Mutator calls(99);
  ForEachMutant(SampleDxccMd(), 20, [&](const std::string& text, const std::string& what) {
    SCOPED_TRACE(what);
    const auto table = std::make_shared<const DxccMdTable>(DxccMdTable::FromText(text));
    (void)table->VersionWord();
    EntityLookup lookup({.cache = false});  // the cache has its own test below
    lookup.SetTable(table);
    for (int k = 0; k < 12; ++k) {
      const std::string call = RandomCall(calls);
      SCOPED_TRACE(::testing::PrintToString(call));
      for (bool exactOnly : {false, true}) {
        // Besides the front and the table's own seek position, the search starts at Size(), where
        // no entry is left, and at Size() + 5, where it must answer like the scan instead of
        // reading past the end.
        for (std::size_t from : {std::size_t{0}, table->SeekStart(call), table->Size(), table->Size() + 5}) {
          EXPECT_EQ(table->FindFirstMatch(call, from, exactOnly), table->FindFirstMatchByScan(call, from, exactOnly));
        }
      }
      EntityInfo info;
      for (int fold : {0, 1, 2}) {
        const int r = lookup.LookupEntity(call, fold, info);
        EXPECT_TRUE(r >= -1 && r <= 2) << r;
      }
      // Expected to be 1 for arbitrary calls on a damaged table too, unlike LookupEntity, whose
      // answer may be anything from -1 to 2.
      EXPECT_EQ(lookup.LookupEntityInfo(call, info), 1);
      (void)IsJaCall(call, 1);
    }
    return !::testing::Test::HasFailure();
  });
}

TEST(EntityRobustness, LoadingAnyDxccMdFileAndLookingUpEveryKindOfCall) {
  TempFolder dir;
  // LoadDxccMd is given only the folder, so it has to find the file under this mixed-case name.
  const std::string path = dir.File("dxcc.MD");
  Mutator calls(7);
  EntityLookupOptions options;
  ForEachMutant({SampleDxccMd()[0]}, 4, [&](const std::string& text, const std::string& what) {
    SCOPED_TRACE(what);
    // The stream is a temporary that closes at the end of this statement, so the text is on file
    // before LoadDxccMd reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    std::string message;
    const auto table = LoadDxccMd(dir.path(), message);
    // Damaged content still has to give a table and no message; a null table with a message is
    // expected only for the missing folder at the end.
    EXPECT_TRUE(table && message.empty());
    // The three switches are drawn anew for each text, so the repeated lookup is tried with the
    // cache on and off.
    options.cache = calls.Below(2) == 0;
    options.cacheNoJa = calls.Below(2) == 0;
    options.seek = calls.Below(2) == 0;
    ScriptedMessageBox box;
    EntityLookup lookup(options, &box);
    lookup.SetTable(table);
    for (int k = 0; k < 40; ++k) {
      const std::string call = RandomCall(calls);
      // Two separate results, so the second lookup can't pass on what the first one left behind.
      EntityInfo first, again;
      const int r1 = lookup.LookupEntity(call, 1, first);
      // An answer from the cache equals the table's.
      const int r2 = lookup.LookupEntity(call, 1, again);
      EXPECT_EQ(r1, r2) << ::testing::PrintToString(call);
      EXPECT_EQ(first.prefix, again.prefix) << ::testing::PrintToString(call);
    }
    return !::testing::Test::HasFailure();
  });
  std::string message;
  // The path "none" was never created, so there is nothing to load.
  EXPECT_EQ(LoadDxccMd(dir.File("none"), message), nullptr);
  EXPECT_FALSE(message.empty());
}

}  // namespace
}  // namespace qbx
