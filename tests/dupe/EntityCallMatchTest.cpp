/*
 * Table-driven checks of the text rules behind entity lookup: matching a call against a table
 * pattern, recognising Japanese calls, sorting entities for North America and folding starred
 * prefixes. None of them needs a real country table. The classification test gets its answers from
 * a small fake lookup filled by hand, so its results depend on the prefixes listed there.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dupe/EntityCallMatch.h"
#include "dupe/EntityNorthAmerica.h"
#include "ports/EntityInfo.h"

namespace qbx {
namespace {

TEST(EntityCallMatchTest, MatchPrefixPattern) {
  struct Case {
    const char* text;
    const char* pattern;
    int result;
  };
  // 1 is a match and -1 none. "*" accepts whatever is left and ends the pattern, so "K*ZZZ"
  // matches K1ABC. "?" needs one character, "." needs a digit and ignores the rest. A space ends
  // the text.
  const Case cases[] = {
      {"JA1ABC", "JA*", 1},     {"JE1ABC", "JA*", -1},    {"JA1ABC", "JA1ABC", 1},
      {"JA1ABCD", "JA1ABC", -1}, {"JA1AB", "JA1ABC", -1},  {"JA1ABC XX", "JA1ABC", 1},
      {"JA1ABC", "J?1*", 1},    {"JA2ABC", "J?1*", -1},   {"JA1ABC", "JA.", 1},
      {"JAXABC", "JA.", -1},    {"JA", "JA.", -1},        {"JA", "JA?", -1},
      {"", "*", 1},             {"", "", 1},              {"A", "", -1},
      {"K1ABC", "K*ZZZ", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchPrefixPattern(c.text, c.pattern), c.result) << c.text << " " << c.pattern;
}

TEST(EntityCallMatchTest, IsJaCall) {
  struct Case {
    const char* call;
    int allowJd;
    int result;
  };
  // One digit, P, R or QRP after the slash keeps a call Japanese; MM, KH6 or two digits do not. JD
  // counts only when allowed, and then even as the suffix of W1AW.
  const Case cases[] = {
      {"JA", 0, 0},          {"JA1", 0, 1},          {"JS3ABC", 0, 1},       {"JT1ABC", 0, 0},
      {"JD1ABC", 0, 0},      {"JD1ABC", 1, 1},       {"7J1ABC", 0, 1},       {"7N4ABC", 0, 1},
      {"7O1ABC", 0, 0},      {"8J1RL", 0, 0},        {"8J1RM", 0, 0},        {"8J1RL/1", 0, 1},
      {"8N3ABC", 0, 1},      {"JA1ABC/3", 0, 1},     {"JA1ABC/P", 0, 1},     {"JA1ABC/R", 0, 1},
      {"JA1ABC/QRP", 0, 1},  {"JA1ABC/MM", 0, 0},    {"JA1ABC/KH6", 0, 0},   {"KH6/JA1ABC", 0, 0},
      {"JA1ABC/JD1", 0, 0},  {"JA1ABC/JD1", 1, 1},   {"W1AW/JD1", 1, 1},     {"JA1ABC/12", 0, 0},
      {"/JA1ABC", 0, 0},     {"JA1ABC XX/5", 0, 1},  {"K1ABC", 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IsJaCall(c.call, c.allowJd), c.result) << c.call << " " << c.allowJd;
}

class FakeEntityLookup : public IEntityLookup {
 public:
  std::map<std::string, std::string> prefixes;
  // Clears out before searching, so a miss leaves no old prefix behind. The fold is ignored.
  int LookupEntity(std::string_view call, int, EntityInfo& out) override {
    out = EntityInfo{};
    auto it = prefixes.find(std::string(call));
    if (it == prefixes.end()) return -1;
    out.prefix = it->second;
    return 1;
  }
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override {
    LookupEntity(call, 0, out);
    return 1;
  }
};

TEST(EntityCallMatchTest, ClassifyNorthAmericaEntity) {
  FakeEntityLookup lookup;
  lookup.prefixes = {{"XE1ABC", "XE"}, {"W1AW", "K"}, {"DL1AB", "DL"}, {"HK0ABC", "HK0/a"}};
  struct Case {
    const char* call;
    bool given;
    int result;
    const char* prefix;
  };
  // With given set, the text is itself the prefix: VP2E is classified though the fake does not
  // know it.
  const Case cases[] = {
      {"XE1ABC", false, 1, "XE"}, {"HK0ABC", false, 1, "HK0/a"}, {"W1AW", false, 0, ""},
      {"DL1AB", false, -1, ""},   {"NONE", false, -1, ""},       {"VP2E", true, 1, "VP2E"},
      {"KH6", true, 0, ""},       {"VE", true, 0, ""},           {"G", true, -1, ""},
  };
  for (const Case& c : cases) {
    // Starts as "old" to show that results 0 and -1 empty the prefix.
    std::string prefix = "old";
    EXPECT_EQ(ClassifyNorthAmericaEntity(lookup, c.call, c.given, prefix), c.result) << c.call;
    EXPECT_EQ(prefix, c.prefix) << c.call;
  }
}

TEST(EntityCallMatchTest, FoldWaePrefix) {
  // Fold 1 replaces only known starred prefixes; "*XX" keeps even its star. Below, fold 0 just
  // drops the star and fold 2 changes nothing.
  const std::pair<const char*, const char*> fold1[] = {{"*4U1V", "OE"}, {"*GM/s", "GM"}, {"*IG9", "I"}, {"*IT9", "I"},
                                                       {"*JW/b", "JW"}, {"*TA1", "TA"},  {"*XX", "*XX"}, {"DL", "DL"}};
  for (auto [from, to] : fold1) {
    std::string p = from;
    FoldWaePrefix(p, 1);
    EXPECT_EQ(p, to);
  }
  std::string p = "*TA1";
  FoldWaePrefix(p, 0);
  EXPECT_EQ(p, "TA1");
  p = "*TA1";
  FoldWaePrefix(p, 2);
  EXPECT_EQ(p, "*TA1");
}

}  // namespace
}  // namespace qbx
