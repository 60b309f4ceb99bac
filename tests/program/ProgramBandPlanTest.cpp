// The band plans in the whole program: the start-up and the contest selection load the plan
// linked to the contest, else the general plan of the contest's kind, from a program folder
// seeded as the first start seeds it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "cluster/BandPlanFile.h"
#include "cluster/BandPlans.h"
#include "cluster/BandMapWindows.h"
#include "platform/Cp932.h"
#include "platform/ProgramFolder.h"
#include "support/ScopedEnv.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/BandMapWiring.h"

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

// A plan holding a value no band map can show (a 7 MHz CW edge of 100000000) is refused at
// start with its file and line, and a hand-edited [BandMap] value of "inf" counts as its
// default: Main opens on 7 MHz CW showing 7.000-7.030.
TEST_F(ProgramBandPlanTest, ValuesFarOutsideTheirBandNeverReachTheBandMaps) {
  WriteSettings("[CurrentData]\r\nMulti=1\r\nFrequency=2\r\nMode=0\r\n[BandMap]\r\n7MCWmin=inf\r\n");
  WritePlan("bandmap_JA.bmf", "100000000");
  StartProgram();
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(PlanWarnings(), (std::vector<std::string>{"bandmapファイル " + folder.File("bandmap_JA.bmf") +
                                                      " の4行目 7MCWmax の値 \"100000000\" はそのバンドの周波数として使えません。"
                                                      "このファイルは読み込みませんでした"}));
  EXPECT_EQ(CwMax(), "(absent)");
  ASSERT_EQ(program->View().State().band, kBand7);
  program->Frame().MenuAction(kCmdBandMapMain)->trigger();
  const BandMapWindow* main = program->BandMaps().Maps().Window(0);
  ASSERT_NE(main, nullptr);
  EXPECT_DOUBLE_EQ(main->lo, 7.000);
  EXPECT_DOUBLE_EQ(main->hi, 7.030);
}

}  // namespace
}  // namespace qbx
