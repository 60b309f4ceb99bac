// The band plans in the whole program: the start-up and the contest selection load the plan
// linked to the contest, else the general plan of the contest's kind, from a program folder
// seeded as the first start seeds it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "cluster/BandPlanFile.h"
#include "cluster/BandPlans.h"
#include "platform/Cp932.h"
#include "platform/ProgramFolder.h"
#include "support/ScopedEnv.h"
#include "view/EntryView.h"
#include "view/ui/ProgramFixture.h"

namespace qbx {
namespace {

class ProgramBandPlanTest : public ProgramFixture {
 protected:
  // Picks the contest of the radio button in the contest dialog and presses OK.
  void ChooseContest(const char* radio) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, radio] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        timer->stop();
        timer->deleteLater();
        w->findChild<QRadioButton*>(radio)->click();
        w->findChild<QPushButton*>("c1")->click();
      }
    });
    timer->start();
    program->OnContestButton();
  }
  // A plan whose 7 MHz CW upper edge is `cwMax`.
  void WritePlan(const std::string& name, const std::string& cwMax) {
    std::vector<BandPlanRecord> plan = WindowDefaultPlan();
    plan[3][kColCwMax] = cwMax;
    folder.Write(name, BandPlanText(plan));
  }
  std::string CwMax() { return ini->GetString("BandMap", "7MCWmax", "(absent)"); }
  const std::string& Current() { return program->BandPlan().CurrentBandPlanPath(); }
  // The band-plan warnings shown so far.
  std::vector<std::string> PlanWarnings() {
    std::vector<std::string> texts;
    for (const auto& s : box.shown()) {
      const std::string text = Cp932ToUtf8(s.text);
      if (text.find("bandmap") != std::string::npos) texts.push_back(text);
    }
    return texts;
  }
};

TEST_F(ProgramBandPlanTest, FirstStartShipsThePlansAndAJapaneseContestLoadsTheJaPlan) {
  ScopedEnv home("QUELBRIX_HOME", folder.path().c_str());
  ScopedEnv res("QUELBRIX_RES", nullptr);
  ASSERT_TRUE(EnsureProgramFolder());
  ASSERT_TRUE(FileExists(folder.File("bandmap_JA.bmf")));
  ASSERT_TRUE(FileExists(folder.File("bandmap_DX.bmf")));
  WriteSettings("[CurrentData]\r\nMulti=7\r\n");  // CQ WW DX
  StartProgram();
  EXPECT_EQ(Current(), folder.File("bandmap_DX.bmf"));

  ChooseContest("c556");  // All JA
  EXPECT_EQ(program->View().State().contest, 1);
  EXPECT_EQ(Current(), folder.File("bandmap_JA.bmf"));
  EXPECT_EQ(CwMax(), "7.030");
  EXPECT_TRUE(PlanWarnings().empty());
}

TEST_F(ProgramBandPlanTest, LinkedPlanAtStartThenTheGeneralPlanOfAContestWithoutOne) {
  WritePlan("my plan.bmf", "7.011");
  WritePlan("other.bmf", "7.022");
  folder.Write("bmf.txt", "010\t" + folder.File("my plan.bmf") + "\r\n010\t" + folder.File("other.bmf") + "\r\n");
  WriteSettings("[CurrentData]\r\nMulti=10\r\n");  // CQ WW WPX
  WritePlan("bandmap_JA.bmf", "7.033");
  StartProgram();
  EXPECT_EQ(Current(), folder.File("my plan.bmf"));
  EXPECT_EQ(CwMax(), "7.011");

  ChooseContest("c556");  // All JA: no link
  EXPECT_EQ(Current(), folder.File("bandmap_JA.bmf"));
  EXPECT_EQ(CwMax(), "7.033");
  ChooseContest("c565");  // CQ WW WPX again
  EXPECT_EQ(Current(), folder.File("my plan.bmf"));
  EXPECT_EQ(CwMax(), "7.011");
  EXPECT_TRUE(PlanWarnings().empty());
}

TEST_F(ProgramBandPlanTest, MissingPlansAreToldAtStart) {
  folder.Write("bmf.txt", "010\t" + folder.File("gone.bmf") + "\r\n");
  WriteSettings("[CurrentData]\r\nMulti=10\r\n");
  ASSERT_TRUE(DeleteFileAt(folder.File("bandmap_DX.bmf")));
  StartProgram();
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(PlanWarnings(), (std::vector<std::string>{"コンテストに紐づいたbandmapファイルを開くことができませんでした",
                                                      "ファイルbandmap_DX.bmfが見つかりません"}));
  EXPECT_EQ(CwMax(), "(absent)");
}

}  // namespace
}  // namespace qbx
