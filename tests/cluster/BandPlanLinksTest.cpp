// bmf.txt, the index of the plans linked to contests: finding a contest's plan and linking a
// plan to a contest without ever losing the index.
#include "cluster/BandPlanLinks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(BandPlanLinks, LinesSplitIntoNumberAndPath) {
  struct Case {
    const char* line;
    bool ok;
    int number;
    const char* numberText;
    const char* path;
  };
  const Case cases[] = {
      {"005\t/plans/a.bmf", true, 5, "005", "/plans/a.bmf"},
      {"10  \t /plans/my plan.bmf \t ", true, 10, "10", "/plans/my plan.bmf"},
      {"254 C:\\bmf\\x.bmf\r", true, 254, "254", "C:\\bmf\\x.bmf"},
      {"", false, 0, "", ""},
      {"\t/plans/a.bmf", false, 0, "", ""},   // no number
      {"x10\t/plans/a.bmf", false, 0, "", ""},  // not a number
      {"010", false, 0, "", ""},              // no path
      {"99999999999999\t/a.bmf", false, 0, "", ""},
  };
  for (const Case& c : cases) {
    const std::optional<BandPlanLink> link = ParseBandPlanLink(c.line);
    ASSERT_EQ(link.has_value(), c.ok) << c.line;
    if (!c.ok) continue;
    EXPECT_EQ(link->number, c.number) << c.line;
    EXPECT_EQ(link->numberText, c.numberText) << c.line;
    EXPECT_EQ(link->path, c.path) << c.line;
  }
}

TEST(BandPlanLinks, FirstLineOfTheContestWins) {
  TempFolder dir;
  EXPECT_EQ(FindContestBandPlan(dir.path(), 10), "");  // no index
  dir.Write("BMF.TXT", "007\t/p/seven.bmf\r\nbad line\r\n\r\n010\t/p/my plan.bmf\r\n010\t/p/other.bmf\n" +
                           J("011\t/p/日本.bmf"));
  EXPECT_EQ(FindContestBandPlan(dir.path(), 10), "/p/my plan.bmf");
  EXPECT_EQ(FindContestBandPlan(dir.path(), 7), "/p/seven.bmf");
  EXPECT_EQ(FindContestBandPlan(dir.path(), 11), "/p/日本.bmf");
  EXPECT_EQ(FindContestBandPlan(dir.path(), 0), "");
}

TEST(BandPlanLinks, LinkCreatesReplacesOrAppends) {
  TempFolder dir;
  const std::string index = dir.File("bmf.txt");
  int error = -1;
  ASSERT_TRUE(LinkBandPlanToContest(dir.path(), 10, "/p/a.bmf", error));
  EXPECT_EQ(ReadWholeFile(index).value_or(""), "010\t/p/a.bmf\r\n");

  // Lines already in the index's form come back byte for byte; the contest's own is replaced.
  const std::string before = "005\t/p/five.bmf\r\n010\t/p/a.bmf\r\n7\t/p/seven plan.bmf\r\n";
  dir.Write("bmf.txt", before + "010\t/p/again.bmf\r\n");
  ASSERT_TRUE(LinkBandPlanToContest(dir.path(), 10, "/p/b.bmf", error));
  EXPECT_EQ(ReadWholeFile(index).value_or(""),
            "005\t/p/five.bmf\r\n010\t/p/b.bmf\r\n7\t/p/seven plan.bmf\r\n010\t/p/b.bmf\r\n");

  // A contest without a line is added at the end (also after a last line without line end).
  dir.Write("bmf.txt", "005\t/p/five.bmf");
  ASSERT_TRUE(LinkBandPlanToContest(dir.path(), 17, "/p/日本 plan.bmf", error));
  EXPECT_EQ(ReadWholeFile(index).value_or(""), "005\t/p/five.bmf\r\n017\t" + J("/p/日本 plan.bmf") + "\r\n");
  EXPECT_EQ(FindContestBandPlan(dir.path(), 17), "/p/日本 plan.bmf");
}

TEST(BandPlanLinks, AFailedReplaceKeepsTheIndexAndTellsWhy) {
  TempFolder dir;
  const std::string old = "005\t/p/five.bmf\r\n010\t/p/a.bmf\r\n";
  dir.Write("bmf.txt", old);
  int error = 0;
  {
    FileSizeLimit limit(8);  // the new index cannot be written whole
    ASSERT_TRUE(limit.ok());
    EXPECT_FALSE(LinkBandPlanToContest(dir.path(), 10, "/p/a much longer path.bmf", error));
  }
  EXPECT_NE(error, 0);
  EXPECT_EQ(ReadWholeFile(dir.File("bmf.txt")).value_or(""), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
  // A path CP932 cannot hold would come back as another path.
  EXPECT_FALSE(LinkBandPlanToContest(dir.path(), 10, "/p/\xF0\x9F\x93\xBB.bmf", error));
  EXPECT_NE(error, 0);
  EXPECT_EQ(ReadWholeFile(dir.File("bmf.txt")).value_or(""), old);
}

TEST(BandPlanLinks, ALinkedIndexStaysALink) {
  TempFolder dir;
  std::filesystem::create_directory(dir.File("real"));
  dir.Write("real/index.txt", "010\t/p/a.bmf\r\n");
  std::filesystem::create_symlink(dir.File("real/index.txt"), dir.File("bmf.txt"));
  int error = 0;
  ASSERT_TRUE(LinkBandPlanToContest(dir.path(), 10, "/p/b.bmf", error));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("bmf.txt")));
  EXPECT_EQ(ReadWholeFile(dir.File("real/index.txt")).value_or(""), "010\t/p/b.bmf\r\n");
}

}  // namespace
}  // namespace qbx
