#include "tools/AnalysisWindows.h"

#include <gtest/gtest.h>

#include "app/ContestIds.h"
#include "fakes/FakeAnalysisHost.h"
#include "platform/Cp932.h"
#include "tools/AnalysisTestLog.h"

namespace qbx {
namespace {

using K = AnalysisKind;
using test::At;

TEST(AnalysisWindows, DupeToggleWritesAndTellsTheOthers) {
  struct Case {
    K from;
    int before, after;
    std::vector<K> told;
  };
  const Case cases[] = {
      {K::kArea, 0, 1, {K::kBand, K::kContinent, K::kCross, K::kGetMulti}},
      {K::kBand, 1, 0, {K::kArea, K::kContinent, K::kCross, K::kGetMulti}},
      {K::kCross, 2, 1, {K::kArea, K::kBand, K::kContinent, K::kGetMulti}},
      {K::kGetMulti, 0, 1, {K::kArea, K::kCross, K::kBand, K::kContinent}},
  };
  for (const Case& c : cases) {
    FakeAnalysisHost host;
    host.ini.WriteInt("Settings", "AnalysysDupeCount", c.before);
    ToggleAnalysisDupeCount(c.from, host);
    EXPECT_EQ(host.ini.GetInt("Settings", "AnalysysDupeCount", -9), c.after);
    EXPECT_EQ(host.posted, c.told);
  }
}

TEST(AnalysisWindows, AreaToggleRefreshesTheOtherAreaWindowOnly) {
  FakeAnalysisHost host;
  host.log = test::AnalysisLog({{"7K3ABC", kBand7, At(10, 0)}});
  EXPECT_EQ(BuildAnalysisGrid(K::kArea, host).rows[1].back(), "1");
  ToggleAnalysisAreaJa(K::kArea, host);
  EXPECT_FALSE(host.areaJa);
  EXPECT_EQ(host.ini.GetInt("Settings", "AnalysysAreaJA", -9), 0);
  EXPECT_EQ(host.posted, std::vector<K>{K::kCross});
  const AnalysisGrid g = BuildAnalysisGrid(K::kArea, host);
  EXPECT_EQ(g.rows[1].back(), "0");
  EXPECT_EQ(g.rows[3].back(), "1");
  ToggleAnalysisAreaJa(K::kCross, host);
  EXPECT_TRUE(host.areaJa);
  EXPECT_EQ(host.posted, (std::vector<K>{K::kCross, K::kArea}));
}

TEST(AnalysisWindows, FrequencyKeyAndCaption) {
  FakeAnalysisHost host;
  host.log = test::AnalysisLog({{"JA1ABC", kBand7, At(10, 0)}, {"JA1ABD", kBand14, At(10, 1)}});
  host.band = kBand14;
  host.ini.WriteInt("Settings", "AnalysysAreaFreq", 1);
  EXPECT_EQ(AnalysisCaption(K::kArea, host), J("QSOデータの分析(エリア別QSO数) 14MHz"));
  EXPECT_EQ(BuildAnalysisGrid(K::kArea, host).rows[1].back(), "1");
  for (int key : {-1, 25}) {
    host.ini.WriteInt("Settings", "AnalysysContinentFreq", key);
    EXPECT_NE(AnalysisCaption(K::kContinent, host).find("?Freq"), std::string::npos);
    EXPECT_EQ(BuildAnalysisGrid(K::kContinent, host).rows.back().back(), "0");
  }
  EXPECT_EQ(FreqDialogCheckedButton(30), std::nullopt);
  EXPECT_EQ(FreqDialogCheckedButton(24), 24);
  EXPECT_EQ(FreqDialogResult(std::nullopt), -1);
  EXPECT_STREQ(FreqDialogTexts()[24], "136kHz");
}

TEST(AnalysisWindows, MultiplierWindowsReadTheirSourcesAtEveryRebuild) {
  FakeAnalysisHost host;
  EXPECT_EQ(BuildAnalysisGrid(K::kMulti, host).rows.size(), 2u);
  EXPECT_EQ(host.sheetPasses, 0);  // an empty log writes no sheet
  host.log = test::AnalysisLog({{"JA1ABC", kBand7, At(10, 0), kModeCW, 0, "599TK"}});
  host.sheet = "head\n" + std::string(48, ' ') + "  TK            " + std::string(13, ' ') + "\n";
  EXPECT_EQ(BuildAnalysisGrid(K::kMulti, host).rows[1].back(), "1");
  EXPECT_EQ(host.sheetPasses, 1);
  host.contest = kContestKcwaCw;
  BuildAnalysisGrid(K::kGetMulti, host);
  BuildAnalysisGrid(K::kGetMulti, host);
  EXPECT_EQ(host.listsRead, (std::vector<std::string>{"kcwa.md", "kcwa.md"}));
}

TEST(AnalysisWindows, RefreshMessages) {
  for (K k : kAnalysisKinds) EXPECT_EQ(AnalysisKindOfMessage(AnalysisInfo(k).refreshMessage), k);
  EXPECT_EQ(AnalysisInfo(K::kBand).refreshMessage, WM_USER + 15);
  EXPECT_EQ(AnalysisInfo(K::kGetMulti).refreshMessage, WM_USER + 20);
  EXPECT_EQ(AnalysisKindOfMessage(WM_USER + 21), std::nullopt);
}

}  // namespace
}  // namespace qbx
