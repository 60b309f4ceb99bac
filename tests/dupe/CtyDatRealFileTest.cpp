// Conversion of the country file that Debian ships (hamradio-files), and lookups against it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dupe/CtyDatConvert.h"
#include "dupe/CtyDatReader.h"
#include "dupe/DxccMdTable.h"
#include "dupe/EntityLookup.h"
#include "platform/Files.h"
#include "ports/EntityInfo.h"

namespace qbx {
namespace {

constexpr char kCtyDat[] = "/usr/share/hamradio-files/cty.dat";
constexpr char kMasterScp[] = "/usr/share/hamradio-files/MASTER.SCP";

// Zones are compared as text and the table holds them with two digits, so 5 has to become "05"
// while 14 stays as it is.
std::string TwoDigits(int zone) { return (zone < 10 ? "0" : "") + std::to_string(zone); }

// Converts the installed file again for each test. A skip in SetUp also keeps the test body from
// running, so the tests may use text and table without checking them.
class CtyDatRealFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    text = ReadWholeFile(kCtyDat);
    if (!text) GTEST_SKIP() << kCtyDat << " is not installed";
    converted = ConvertCtyDatText(*text, kCtyAllEntries, false);
    table = std::make_shared<const DxccMdTable>(DxccMdTable::FromText(converted.output));
  }
  std::optional<std::string> text;
  CtyDatResult converted;
  std::shared_ptr<const DxccMdTable> table;
};

TEST_F(CtyDatRealFileTest, ConvertsWithoutWarningsAndEndsWithTheCatchAll) {
  EXPECT_TRUE(converted.messages.empty());
  ASSERT_GT(table->Size(), 0u);
  EXPECT_EQ(table->Entry(table->Size() - 1).key, "*");
  EXPECT_EQ(table->Entry(table->Size() - 1).prefix, "Unknown");
  EntityLookup lookup;
  lookup.SetTable(table);
  // rfind with position 0 is a test for a beginning. The date after VER is left open because it
  // depends on the installed file.
  EXPECT_EQ(lookup.GetDxccMdVersion().rfind("DXCC.md VER", 0), 0u);
}

TEST_F(CtyDatRealFileTest, EveryWildcardKeyComesAfterTheKeysThatContinueIt) {
  // A multimap, so that a key appearing on several lines keeps all its positions.
  std::multimap<std::string, std::size_t> positions;
  for (std::size_t i = 0; i < table->Size(); ++i) positions.emplace(table->Entry(i).key, i);
  for (std::size_t i = 0; i < table->Size(); ++i) {
    const std::string key(table->Entry(i).key);
    if (key.back() != '*') continue;
    // For the catch-all the body is empty, so the loop below visits all keys and thereby proves
    // that it stands last.
    const std::string body = key.substr(0, key.size() - 1);
    // In the sorted map, keys that share a beginning lie side by side. The walk starts at the body
    // itself and stops at the first key that no longer begins with it: for RZ* it visits such keys
    // as RZ, RZ1A and RZ9*.
    for (auto it = positions.lower_bound(body); it != positions.end() && it->first.compare(0, body.size(), body) == 0;
         ++it) {
      if (it->first == key) continue;
      EXPECT_LT(it->second, i) << it->first << " after " << key;
    }
  }
}

// Works out the expected answer from the parsed records alone, without the table's order, and
// compares it with what the lookup finds through the converted lines.
TEST_F(CtyDatRealFileTest, EveryPrefixAnswersItsRecordUnlessALongerEntryWins) {
  const CtyDatParse parse = ParseCtyDat(*text);
  struct Answer {
    const CtyDatRecord* record;
    const CtyDatEntry* entry;
  };
  // The answers point into parse, which must therefore outlive both maps and stay unchanged. One
  // text may belong to several records, hence multimaps.
  std::multimap<std::string, Answer> exact, prefixes;
  for (const CtyDatRecord& record : parse.records)
    for (const CtyDatEntry& entry : record.entries) (entry.exact ? exact : prefixes).emplace(entry.text, Answer{&record, &entry});

  // The cache is off, so that the answers come from searching the table.
  EntityLookup lookup({.cache = false});
  lookup.SetTable(table);
  for (const auto& [prefix, own] : prefixes) {
    const bool endsInDigit = prefix.back() >= '0' && prefix.back() <= '9';
    // The made-up call needs a digit after the prefix: JA becomes JA1ABC, and JA1 also becomes
    // JA1ABC rather than JA11ABC.
    const std::string call = prefix + (endsInDigit ? "ABC" : "1ABC");
    // The winner: an exact entry for the call, else the longest prefix of the call.
    auto [first, last] = exact.equal_range(call);
    if (first == last) {
      // Shortens the call from the right, JA1ABC, JA1AB, JA1A and so on, until a listed prefix is
      // met. It ends at the prefix the call was built from at the latest, so a winner is found.
      for (std::size_t len = call.size(); len > 0; --len) {
        std::tie(first, last) = prefixes.equal_range(call.substr(0, len));
        if (first != last) break;
      }
    }
    ASSERT_NE(first, last) << call;
    EntityInfo info;
    const int result = lookup.LookupEntity(call, 0, info);
    bool matched = false;
    // Where several records list the winning text, agreement with one of them is enough.
    for (auto it = first; it != last && !matched; ++it) {
      const CtyDatRecord& r = *it->second.record;
      const CtyDatEntry& e = *it->second.entry;
      std::string entity = r.primaryPrefix;
      // The lookup reports the folded prefix, so the record's own must be folded in the same way
      // before they are compared.
      FoldWaePrefix(entity, 0);
      matched = info.prefix == entity && info.continent == r.continent && info.name == r.name &&
                info.cqZone == TwoDigits(e.cqZone > 0 ? e.cqZone : r.cqZone) &&
                info.ituZone == TwoDigits(e.ituZone > 0 ? e.ituZone : r.ituZone) &&
                info.entityClass == CtyDatEntityClass(r) && result == (e.exact ? 0 : 1);
    }
    EXPECT_TRUE(matched) << call << " (prefix " << prefix << " of " << own.record->name << ") gave " << info.prefix
                         << " " << info.continent << " " << info.cqZone << " " << info.ituZone << " result " << result;
  }
}

TEST_F(CtyDatRealFileTest, FastSearchEqualsReadingTheLinesInOrder) {
  const std::optional<std::string> scp = ReadWholeFile(kMasterScp);
  if (!scp) GTEST_SKIP() << kMasterScp << " is not installed";
  std::vector<std::string> calls;
  const std::vector<std::string> lines = SplitLines(*scp);
  // One line in a hundred is taken as a sample, and comment lines starting with # are passed over.
  for (std::size_t i = 0; i < lines.size(); i += 100)
    if (!lines[i].empty() && lines[i][0] != '#') calls.push_back(lines[i]);
  // The two lookups differ only in seek. With the caches off, neither can hide a difference by
  // answering from memory.
  EntityLookup seek({.cache = false, .cacheNoJa = false, .seek = true});
  EntityLookup top({.cache = false, .cacheNoJa = false, .seek = false});
  seek.SetTable(table);
  top.SetTable(table);
  for (const std::string& base : calls) {
    // Portable, prefixed and maritime forms and a bare two-character piece are tried as well,
    // because they reach other parts of the table than the plain call.
    for (const std::string& call : {base, base + "/KH6", "VP8/" + base, base + "/MM", base + "/1", base.substr(0, 2)}) {
      const std::size_t start = table->SeekStart(call);
      // Both searches begin at the same start, so this checks the matching. Whether the start
      // itself skips too far shows in the comparison with the lookup that does not seek.
      ASSERT_EQ(table->FindFirstMatch(call, start, false), table->FindFirstMatchByScan(call, start, false)) << call;
      ASSERT_EQ(table->FindFirstMatch(call, start, true), table->FindFirstMatchByScan(call, start, true)) << call;
      EntityInfo a, b;
      ASSERT_EQ(seek.LookupEntity(call, 1, a), top.LookupEntity(call, 1, b)) << call;
      ASSERT_EQ(a, b) << call;
    }
  }
}

// Writes the shipped DXCC.md from the installed cty.dat when QBX_WRITE_DXCC_MD names the
// output path; otherwise checks that the shipped file reads as a complete DXCC.md.
TEST(CtyDatShippedFileTest, ShippedDxccMd) {
  if (const char* out = std::getenv("QBX_WRITE_DXCC_MD")) {
    const std::optional<std::string> text = ReadWholeFile(kCtyDat);
    if (!text) GTEST_SKIP() << kCtyDat << " is not installed";
    const CtyDatResult r = ConvertCtyDatText(*text, kCtyAllEntries, false);
    // A conversion with warnings stops here, before the output path is touched.
    ASSERT_TRUE(r.messages.empty());
    ASSERT_TRUE(WriteFileAtomic(out, r.output));
  }
  // This part also runs after writing. It reads the copy in the resource folder, whatever path the
  // variable named.
  const std::optional<std::string> shipped = ReadWholeFile(QBX_RES_DIR "/DXCC.md");
  ASSERT_TRUE(shipped.has_value());
  EntityLookup lookup;
  lookup.SetTable(std::make_shared<const DxccMdTable>(DxccMdTable::FromText(*shipped)));
  EXPECT_EQ(lookup.GetDxccMdVersion().rfind("DXCC.md VER", 0), 0u);
  EntityInfo info;
  EXPECT_EQ(lookup.LookupEntity("DL1ABC", 0, info), 1);
  EXPECT_EQ(info.prefix, "DL");
  EXPECT_EQ(lookup.LookupEntity("ZZ9ZZZ/Q", 0, info), 1);  // Brazil (ZZ), not the catch-all
  EXPECT_EQ(lookup.LookupEntity("QQ1ABC", 0, info), 1);
  // The catch-all is a wildcard too, so an unknown call still gives result 1, and only the prefix
  // tells it apart.
  EXPECT_EQ(info.prefix, "Unknown");
}

}  // namespace
}  // namespace qbx
