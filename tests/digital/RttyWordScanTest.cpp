/*
 * Checks how received characters are gathered into words and how each word is then marked on
 * screen. The collector takes one character at a time and hands back a word when a separator ends
 * it. ScanRttyWord takes a word, the settings and a set of lookup callbacks, and returns the
 * formats, the normalised word, whether it is offered and any dupe text. FakeLog supplies the
 * callbacks from plain sets, so a test decides what counts as logged, partial or dupe.
 */
#include "digital/RttyWordScan.h"

#include <gtest/gtest.h>

#include <set>

namespace qbx {
namespace {

// Text after the last separator is lost, because a word comes out only when a separator is pushed:
// "A.B-C\rD\nE" gives no "E".
std::vector<std::string> Words(std::string_view text) {
  RttyWordCollector c;
  std::vector<std::string> out;
  for (const char ch : text)
    if (auto w = c.Push(ch)) out.push_back(*w);
  return out;
}

TEST(RttyWordScanTest, CollectorSplitsAtSeparatorsAndKeeps19) {
  EXPECT_EQ(Words("CQ QQ9ZZ QQ9ZZ "), (std::vector<std::string>{"CQ", "QQ9ZZ", "QQ9ZZ"}));
  EXPECT_EQ(Words("A.B-C\rD\nE"), (std::vector<std::string>{"A", "B", "C", "D"}));
  // The 20th and later characters are dropped up to the next separator; they do not start a second
  // word.
  EXPECT_EQ(Words(std::string(25, 'X') + " Y "), (std::vector<std::string>{std::string(19, 'X'), "Y"}));
  EXPECT_EQ(Words("  ..--"), std::vector<std::string>{});
}

struct FakeLog {
  std::set<std::string> logged, partial, dupes;
  // The lambdas hold a pointer to this FakeLog, so it must outlive the returned lookups. They read
  // the sets at the time of the call.
  RttyScanLookups Lookups() {
    RttyScanLookups l;
    l.ownCall = "QQ1QQQ";
    l.isCallInLog = [this](const std::string& w) { return logged.count(w) > 0; };
    l.inPartialList = [this](const std::string& w) { return partial.count(w) > 0; };
    l.freqListCallStatus = [](const std::string& w) { return w == "QQ5MU" ? 1 : w == "QQ6EL" ? 2 : 0; };
    l.findDupe = [this](const std::string& w) -> std::optional<std::string> {
      if (dupes.count(w)) return w + " 14MHz RTTY";
      return std::nullopt;
    };
    return l;
  }
};

TEST(RttyWordScanTest, ColourRoles) {
  FakeLog log;
  // QQ8YY is both logged and a dupe while QQ7XX is only logged, which separates the kOtherBand
  // format from the extra kDupe one.
  log.logged = {"QQ8YY", "QQ7XX"};
  log.partial = {"QQ4PA"};
  log.dupes = {"QQ8YY"};
  const RttyScanLookups lookups = log.Lookups();
  RttyScanSettings s;  // AutoColor, AutoUline, AutoDupe on
  using C = RttyWordColour;
  struct Case {
    const char* word;
    // Compared as a vector, so the order of the formats matters: the word's base format comes
    // first and kDupe after it.
    std::vector<RttyWordFormat> formats;
    bool offered;
  };
  const Case cases[] = {
      {"QQ9ZZ", {{C::kCall, false, true, false}}, true},
      {"599", {}, false},
      {"TU", {}, false},
      {"PM95", {}, false},  // a grid square
      {"QQ1QQQ", {{C::kMyCall, true, false, false}}, false},
      {"QQ7XX", {{C::kOtherBand, false, true, false}}, true},
      {"QQ8YY", {{C::kOtherBand, false, true, false}, {C::kDupe, false, false, false}}, true},
      {"QQ4PA", {{C::kPartial, false, true, false}}, true},
      {"qq9zz", {{C::kCall, false, true, false}}, true},
  };
  for (const Case& c : cases) {
    const RttyScannedWord r = ScanRttyWord(c.word, s, lookups);
    EXPECT_EQ(r.formats, c.formats) << c.word;
    EXPECT_EQ(r.offered, c.offered) << c.word;
  }
  EXPECT_EQ(ScanRttyWord("qq9zz", s, lookups).word, "QQ9ZZ");
  EXPECT_EQ(*ScanRttyWord("QQ8YY", s, lookups).workedBefore, "QQ8YY 14MHz RTTY");
}

TEST(RttyWordScanTest, OptionsOff) {
  FakeLog log;
  log.dupes = {"QQ8YY"};
  const RttyScanLookups lookups = log.Lookups();
  RttyScanSettings s;
  s.autoUline = 0;
  // Only the middle flag differs from the default result for QQ9ZZ; the colour stays.
  EXPECT_EQ(ScanRttyWord("QQ9ZZ", s, lookups).formats,
            (std::vector<RttyWordFormat>{{RttyWordColour::kCall, false, false, false}}));
  s.autoColor = 0;
  const RttyScannedWord r = ScanRttyWord("QQ8YY", s, lookups);
  EXPECT_TRUE(r.formats.empty());
  EXPECT_FALSE(r.offered);
  EXPECT_TRUE(r.workedBefore.has_value());  // the dupe check runs all the same
}

TEST(RttyWordScanTest, SpotListMarks) {
  FakeLog log;
  const RttyScanLookups lookups = log.Lookups();
  RttyScanSettings s;
  s.qsoWindowMulFlag = 1;
  using C = RttyWordColour;
  // Status 1 from freqListCallStatus adds a kNewMulti format after the normal call format.
  EXPECT_EQ(ScanRttyWord("QQ5MU", s, lookups).formats,
            (std::vector<RttyWordFormat>{{C::kCall, false, true, false}, {C::kNewMulti, true, true, true}}));
  // QQ6EL is not in the partial set; its kPartial format comes from status 2.
  EXPECT_EQ(ScanRttyWord("QQ6EL", s, lookups).formats,
            (std::vector<RttyWordFormat>{{C::kCall, false, true, false}, {C::kPartial, false, true, false}}));
}

}  // namespace
}  // namespace qbx
