// The three plan loaders: the contest's linked plan, the general DX and JA plans; what each
// tells, what it leaves as the current plan, and the band maps reloading after a load.
#include "cluster/BandPlans.h"
#include "ports/NullServices.h"

#include <gtest/gtest.h>

#include "cluster/BandPlanFile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class CountingCluster : public NullCluster {
 public:
  void ReloadBandMaps() override { ++reloads; }
  int reloads = 0;
};

struct Plans {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  CountingCluster cluster;
  BandPlans plans{ini, box, dir.path(), cluster};

  // A plan whose 7 MHz CW upper edge is `cwMax`.
  void WritePlan(const std::string& name, const std::string& cwMax) {
    std::vector<BandPlanRecord> plan = WindowDefaultPlan();
    plan[3][kColCwMax] = cwMax;
    dir.Write(name, BandPlanText(plan));
  }
  std::string CwMax() { return ini.GetString("BandMap", "7MCWmax", "(absent)"); }
  std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const auto& s : box.shown()) texts.push_back(Cp932ToUtf8(s.text));
    return texts;
  }
};

TEST(BandPlans, LinkedPlanWithBlanksInItsPathIsLoaded) {
  Plans p;
  p.WritePlan("my plan.bmf", "7.011");
  p.WritePlan("other.bmf", "7.022");
  p.dir.Write("bmf.txt", "010\t" + p.dir.File("my plan.bmf") + "\r\n010\t" + p.dir.File("other.bmf") + "\r\n");
  EXPECT_EQ(p.plans.LoadContestBandPlan(10), 1);
  EXPECT_EQ(p.CwMax(), "7.011");
  EXPECT_EQ(p.plans.CurrentBandPlanPath(), p.dir.File("my plan.bmf"));
  EXPECT_EQ(p.cluster.reloads, 1);
  EXPECT_TRUE(p.Shown().empty());
  // No line for the contest: nothing loaded, nothing told, the current plan stays.
  EXPECT_EQ(p.plans.LoadContestBandPlan(11), 0);
  EXPECT_EQ(p.plans.CurrentBandPlanPath(), p.dir.File("my plan.bmf"));
  EXPECT_EQ(p.cluster.reloads, 1);
  EXPECT_TRUE(p.Shown().empty());
}

TEST(BandPlans, MissingFilesAreToldAndClearTheCurrentPlan) {
  Plans p;
  p.WritePlan("bandmap_JA.bmf", "7.033");
  p.plans.LoadJaBandPlan();
  EXPECT_EQ(p.plans.CurrentBandPlanPath(), p.dir.File("bandmap_JA.bmf"));
  EXPECT_EQ(p.CwMax(), "7.033");

  p.dir.Write("bmf.txt", "010\t" + p.dir.File("gone.bmf") + "\r\n");
  EXPECT_EQ(p.plans.LoadContestBandPlan(10), 0);
  EXPECT_EQ(p.plans.CurrentBandPlanPath(), "");
  p.plans.LoadDxBandPlan();
  EXPECT_EQ(p.plans.CurrentBandPlanPath(), "");
  EXPECT_EQ(p.Shown(), (std::vector<std::string>{"コンテストに紐づいたbandmapファイルを開くことができませんでした",
                                                 "ファイルbandmap_DX.bmfが見つかりません"}));
  EXPECT_EQ(p.CwMax(), "7.033");  // the ranges stay as they were
  EXPECT_EQ(p.cluster.reloads, 1);
  ASSERT_FALSE(p.box.shown().empty());
  EXPECT_EQ(p.box.shown().front().flags, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
}

TEST(BandPlans, GeneralPlanFoundInAnyCaseAndAChosenPlanKeepsTheCurrentOne) {
  Plans p;
  p.WritePlan("BANDMAP_dx.BMF", "7.044");
  p.plans.LoadDxBandPlan();
  EXPECT_EQ(p.CwMax(), "7.044");
  EXPECT_EQ(p.plans.CurrentBandPlanPath(), p.dir.File("BANDMAP_dx.BMF"));
  p.WritePlan("chosen.bmf", "7.055");
  EXPECT_TRUE(p.plans.LoadChosenPlan(p.dir.File("chosen.bmf")));
  EXPECT_EQ(p.CwMax(), "7.055");
  EXPECT_EQ(p.plans.CurrentBandPlanPath(), p.dir.File("BANDMAP_dx.BMF"));
  EXPECT_FALSE(p.plans.LoadChosenPlan(p.dir.File("none.bmf")));
  EXPECT_EQ(p.cluster.reloads, 2);
  EXPECT_TRUE(p.Shown().empty());
}

// A plan with a value no band map can show is refused whole by every loader: the operator is
// told the file, the line and the value, nothing of it reaches the settings and no band map
// reloads (a 7 MHz CW edge of 100000000 would draw five billion ticks).
TEST(BandPlans, APlanWithAValueFarOutsideItsBandIsRefusedWithItsLine) {
  for (const std::string bad : {"100000000", "1000000000", "inf", "1e300", "nan"}) {
    SCOPED_TRACE(bad);
    Plans p;
    p.WritePlan("bandmap_JA.bmf", "7.033");
    p.plans.LoadJaBandPlan();
    ASSERT_EQ(p.CwMax(), "7.033");
    std::vector<BandPlanRecord> plan = WindowDefaultPlan();
    plan[3][kColCwMax] = bad;
    plan[3][kColCwMin] = "7.001";  // a good value on the same line stays out too
    const std::string text = BandPlanText(plan);
    for (const std::string name : {"bandmap_JA.bmf", "linked.bmf", "chosen.bmf"}) p.dir.Write(name, text);
    p.dir.Write("bmf.txt", "010\t" + p.dir.File("linked.bmf") + "\r\n");

    p.plans.LoadJaBandPlan();
    EXPECT_EQ(p.plans.CurrentBandPlanPath(), "");
    EXPECT_EQ(p.plans.LoadContestBandPlan(10), 0);
    EXPECT_EQ(p.plans.LoadChosenPlan(p.dir.File("chosen.bmf")), -1);
    EXPECT_EQ(p.CwMax(), "7.033");
    EXPECT_EQ(p.ini.GetString("BandMap", "7MCWmin", "(absent)"), "7.000");
    EXPECT_EQ(p.cluster.reloads, 1);
    const std::vector<std::string> shown = p.Shown();
    ASSERT_EQ(shown.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string name = i == 0 ? "bandmap_JA.bmf" : i == 1 ? "linked.bmf" : "chosen.bmf";
      EXPECT_EQ(shown[i], "bandmapファイル " + p.dir.File(name) + " の4行目 7MCWmax の値 \"" + bad +
                              "\" はそのバンドの周波数として使えません。このファイルは読み込みませんでした");
    }
  }
}

}  // namespace
}  // namespace qbx
