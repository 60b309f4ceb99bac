// The rules the DX contests share: mode suffixes, the ARRL 10m multiplier text, the province
// and district lookups and the dxccseanet.md search.
#include <gtest/gtest.h>

#include <map>

#include "FakeListFileHost.h"
#include "scoring/DxCommonRules.h"

namespace qbx {
namespace {

// Entities by call; an unlisted call matches nothing.
class TableEntities : public IEntityLookup {
 public:
  // The transparent std::less<> lets find() take the string_view as it is, with no std::string
  // built for the key. K and KH6 are here for the rows below where a plain number gives no
  // multiplier.
  std::map<std::string, std::string, std::less<>> prefixes{{"DL1ABC", "DL"}, {"K1ABC", "K"}, {"KH6XX", "KH6"}};
  int LookupEntity(std::string_view call, int, EntityInfo& out) override {
    out.Clear();
    auto it = prefixes.find(call);
    // An unlisted call leaves the prefix empty, not stale, which is why ZZ9ZZ ends up as the bare
    // suffix "__cw" below.
    if (it == prefixes.end()) return -1;
    out.prefix = it->second;
    out.entityClass = 3;
    return 0;
  }
  // Returns 1 even for an unlisted call, so only the contents of out tell a hit from a miss.
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override {
    LookupEntity(call, 0, out);
    return 1;
  }
};

TEST(DxCommonRules, ModeSuffixes) {
  struct Case { ModeSuffixSet set; ModeCode mode; const char* suffix; };
  using S = ModeSuffixSet;
  // The suffix hangs on the set as much as on the mode: PSK is "_r" in one and "_p" in another. A
  // mode without a letter of its own gives an empty suffix, but the oblast set still keeps its
  // separator, so FT8 gives "_" there and CW "__c".
  for (const Case& c : {Case{S::kTriathlonEntity, kModePSK, "_r"}, Case{S::kTriathlonEntity, kModeAM, "_s"},
                        Case{S::kTriathlonEntity, kModeFT8, ""}, Case{S::kRussianDigitalEntity, kModePSK, "_p"},
                        Case{S::kRussianDigitalEntity, kModeFM, ""}, Case{S::kRussianDigitalOblast, kModeCW, "__c"},
                        Case{S::kRussianDigitalOblast, kModeFT8, "_"}, Case{S::kArrl10mState, kModeRTTY, ""},
                        Case{S::kArrl10mState, kModeFM, "_ph"}, Case{S::kArrl10mEntity, kModeCW, "__cw"}}) {
    EXPECT_EQ(ModeSuffix(c.set, c.mode), c.suffix) << static_cast<int>(c.set) << " " << c.mode;
  }
}

TEST(DxCommonRules, Arrl10mMultiplierText) {
  TableEntities entities;
  struct Case { ModeCode mode; const char* rcvd; const char* call; const char* text; };
  // The report goes first, three characters in CW and two in phone, so "599MA" and "59MA" both
  // leave MA. Only the first word counts ("MA 12" gives MA) and the alias QU becomes QC. With no
  // letters left the entity is used, DL giving "DL__cw", except that K and KH6 give nothing. "5"
  // is shorter than a report and also falls back to the entity.
  for (const Case& c : {Case{kModeCW, "599MA", "W1AW", "MA_cw"}, Case{kModeSSB, "59MA", "W1AW", "MA_ph"},
                        Case{kModeRTTY, "599MA", "W1AW", "MA"}, Case{kModeSSB, "59QU", "VE2XX", "QC_ph"},
                        Case{kModeCW, "599W1", "W1AW", "W1_cw"}, Case{kModeCW, "599MA 12", "W1AW", "MA_cw"},
                        Case{kModeCW, "599001", "DL1ABC", "DL__cw"}, Case{kModeCW, "599001", "K1ABC", ""},
                        Case{kModeSSB, "59001", "KH6XX", ""}, Case{kModeCW, "599001", "ZZ9ZZ", "__cw"},
                        Case{kModeSSB, "5", "DL1ABC", "DL__ph"}}) {
    CQsoData q;
    q.SetMode(c.mode);
    q.SetRcvd(c.rcvd);
    q.SetCall(c.call);
    EXPECT_EQ(GetArrl10mMultiplierText(q, entities), c.text) << c.rcvd << " " << c.call;
  }
}

class DxListLookupTest : public ::testing::Test {
 protected:
  // Must stay above files, which is constructed from it: members are initialised in order of
  // declaration.
  FakeListFileHost host;
  MultiListFiles files{host};
};

TEST_F(DxListLookupTest, ProvinceAndDistrictLookups) {
  host.Write("EPC_UR.md", "KV Kyiv\nLV Lviv\n");
  host.Write("HB9.md", "ZH Zurich\n");
  host.Write("spain.md", "M1 M B\n");
  host.Write("SPDX.md", "B Lodz\n");
  host.Write("SPDXRTTY.md", "B D\n");
  host.Write("URCDX_RTTY.md", "KV  Kyiv\tcity and a very long name beyond the limit\nLV\n");
  // The "x" proves that a miss clears the name. Both strings are reused by every call below, so
  // each expectation reads what the call just before it left.
  std::string name = "x", key;
  // The digits are dropped and KR stays in the key although the list lacks it; the SP DX lookup
  // below empties both strings on a miss.
  EXPECT_EQ(LookupEpcUkraineOblast(files, "05KR", name, key), 0);
  EXPECT_EQ(name, "");
  EXPECT_EQ(key, "KR");
  EXPECT_EQ(LookupEpcUkraineOblast(files, "05KV", name, key), 1);
  EXPECT_EQ(name, "Kyiv");
  EXPECT_EQ(LookupHelvetiaCanton(files, "001ZH", name, key), 1);
  EXPECT_EQ(key, "ZH");
  EXPECT_EQ(name, "Zurich");
  struct Spain { const char* exchange; int found; const char* key; };
  // One line holds three words. M is found behind the digits of "12M" and B by itself, but "M1" is
  // a miss although the line starts with it. Misses leave the key empty.
  for (const Spain& c : {Spain{"M1", 0, ""}, Spain{"12M", 1, "M"}, Spain{"B", 1, "B"}, Spain{"X", 0, ""}}) {
    EXPECT_EQ(LookupSpainProvince(files, c.exchange, key), c.found) << c.exchange;
    EXPECT_EQ(key, c.key) << c.exchange;
  }
  EXPECT_EQ(LookupSpDxProvince(files, "B", name, key), 1);
  EXPECT_EQ(name, "Lodz");
  EXPECT_EQ(LookupSpDxProvince(files, "K", name, key), 0);
  EXPECT_EQ(key + name, "");
  EXPECT_EQ(LookupSpDxRttyProvince(files, "D", key), 1);
  EXPECT_EQ(key, "D");
  EXPECT_EQ(LookupUrcRegion(files, "KV", name, key), 1);
  EXPECT_EQ(name, "Kyiv city and a very long name ");  // from the fifth byte, 31 bytes, tabs as blanks
  EXPECT_EQ(key, "KV");
  // The LV line ends before the fifth byte, where names start: still a hit, with an empty name.
  EXPECT_EQ(LookupUrcRegion(files, "LV", name, key), 1);
  EXPECT_EQ(name, "");
  EXPECT_EQ(LookupUrcRegion(files, "ZZ", name, key), 0);
  EXPECT_EQ(key, "");
  // A missing labelled list drops the contest.
  host.contestNo = 169;
  // -1 means the list could not be read, as against 0 for a code that is not in it.
  EXPECT_EQ(LookupMexicoState(files, "5JAL", name, key), -1);
  EXPECT_EQ(host.contestNo, 0);
  ASSERT_EQ(host.box.shown().size(), 1u);
}

// A star entry matches by prefix, one without a star only the exact text. "V85AB/9M2" is searched
// as 9M2, while P is no area, so "V85AB/P" falls to V85*. 9M8 matches no entry, so the whole call
// is looked up, and its exact entry wins over V85* although that stands earlier in the list.
TEST_F(DxListLookupTest, SeanetSearchTriesThePartAfterTheSlashOnlyForAnAreaSuffix) {
  host.Write("dxccseanet.md", "V85* V85 1\n9M2* 9M2 1\nJA JA 0\nV85AB/9M8 VX 2\n");
  struct Case { const char* call; int found; const char* entity; int cls; };
  for (const Case& c : {Case{"V85AB/9M2", 1, "9M2", 1}, Case{"V85AB/P", 1, "V85", 1}, Case{"9M2AB", 1, "9M2", 1},
                        Case{"JA", 1, "JA", 0}, Case{"JA/9M2", 1, "9M2", 1}, Case{"V85AB/9M8", 1, "VX", 2}, Case{"K1ABC", 0, "", 0}}) {
    // Neither start value is a valid answer, so the K1ABC row proves that a miss resets both.
    // Class 0 is also JA's class, so only the return value tells the two apart.
    std::string entity = "x";
    int cls = -1;
    EXPECT_EQ(SearchSeanetList(files, c.call, entity, cls), c.found) << c.call;
    EXPECT_EQ(entity, c.entity) << c.call;
    EXPECT_EQ(cls, c.cls) << c.call;
  }
}

}  // namespace
}  // namespace qbx
