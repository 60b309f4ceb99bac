// The two band-map range dialogs offscreen: one band's rows enabled by the band's segments and
// copied back on "OK"; the all-bands grid bound to its model, filled from a chosen plan file,
// left unstored by "キャンセル" and stored by "終了", and a plan saved as linked to the contest.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "cluster/BandMapDefaults.h"
#include "cluster/BandPlanDialogModel.h"
#include "cluster/BandPlanFile.h"
#include "cluster/BandPlans.h"
#include "cluster/BandRowKeys.h"
#include "cluster/ui/DlgBandMapFset.h"
#include "cluster/ui/DlgBandmapFSetAll.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Files.h"
#include "ports/NullServices.h"
#include "support/TempFolder.h"
#include "support/TestKeys.h"

namespace qbx {
namespace {

// Replaces the box's text as typed keys do (the dialogs take only what the operator types).
void TypeInto(QLineEdit* box, const QString& text) {
  ASSERT_NE(box, nullptr);
  box->selectAll();
  for (QChar c : text) test_keys::Press(box, c.unicode(), QString(c));
}

TEST(DlgBandMapFset, SevenMegahertzRowsAndOkCopiesTheBoxesBack) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  BandRangeRows rows = LoadBandRangeRows(ini, kBand7, false);
  CDlgBandMapFset d(rows);
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Band Map周波数設定"));
  EXPECT_EQ(d.HeadingBox()->text(), QString::fromUtf8("7MHzの周波数設定"));
  EXPECT_TRUE(d.HeadingBox()->isReadOnly());
  EXPECT_FALSE(d.Box(kRowFm, 0)->isEnabled());
  EXPECT_TRUE(d.Box(kRowRtty, 1)->isEnabled());
  EXPECT_EQ(d.Box(kRowCw, 1)->text(), "7.030");
  TypeInto(d.Box(kRowCw, 1), "7.02512345678901234");  // longer than a row keeps
  d.TakeTexts(rows);
  EXPECT_EQ(rows.rows[kRowCw].maxText, "7.02512345678901");
  EXPECT_EQ(rows.rows[kRowFm].minText, "");
}

class CountingCluster : public NullCluster {
 public:
  void ReloadBandMaps() override { ++reloads; }
  int reloads = 0;
};

struct AllBands {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  CountingCluster cluster;
  BandPlans plans{ini, box, dir.path(), cluster};
  BandPlanDialogModel model{plans, 5};
  ScriptedFileDialog files;
};

TEST(DlgBandmapFSetAll, BoxesFollowTheBandsKeysAndCancelStoresNothing) {
  AllBands a;
  std::vector<BandPlanRecord> plan = WindowDefaultPlan();
  plan[3][kColCwMax] = "7.025";
  plan[4][kColCwMin] = "10.110";  // a greyed box of 10 MHz
  a.dir.Write("plan.bmf", BandPlanText(plan));
  a.files.Answer(a.dir.File("plan.bmf"));
  CDlgBandmapFSetAll d(a.model, a.files, a.dir.path());
  EXPECT_EQ(d.Box(3, kColCwMax)->text(), "7.040");  // this dialog's default
  EXPECT_EQ(d.Box(3, kColFmMin), nullptr);
  EXPECT_EQ(d.Box(0, kColCwMin), nullptr);  // 136 kHz's greyed boxes are not the grid's
  ASSERT_NE(d.Box(4, kColCwMin), nullptr);
  EXPECT_FALSE(d.Box(4, kColCwMin)->isEnabled());
  EXPECT_TRUE(d.PathBox()->text().isEmpty());

  d.OpenButton()->click();
  ASSERT_EQ(a.files.requests.size(), 1u);
  EXPECT_FALSE(a.files.requests[0].save);
  EXPECT_EQ(a.files.requests[0].initialFolder, a.dir.path());
  EXPECT_EQ(d.PathBox()->text().toStdString(), a.dir.File("plan.bmf"));
  EXPECT_EQ(d.Box(3, kColCwMax)->text(), "7.025");
  EXPECT_EQ(d.Box(4, kColCwMin)->text(), "10.110");
  TypeInto(d.Box(3, kColCwMin), "7.001");
  d.CancelButton()->click();
  EXPECT_TRUE(a.ini.Keys("BandMap").empty());
  EXPECT_EQ(a.cluster.reloads, 1);
  EXPECT_TRUE(a.box.shown().empty());
}

TEST(DlgBandmapFSetAll, SaveAsLinkedToTheContestThenFinishStoresWhatWasTyped) {
  AllBands a;
  a.dir.Write("bmf.txt", "005\t/plans/old.bmf\r\n010\t/plans/ten.bmf\r\n");
  a.files.Answer(a.dir.File("mine.bmf"));
  a.box.Answer(IDYES);
  CDlgBandmapFSetAll d(a.model, a.files, a.dir.path());
  TypeInto(d.Box(3, kColCwMin), "7.001");
  d.SaveAsButton()->click();
  ASSERT_EQ(a.files.requests.size(), 1u);
  EXPECT_TRUE(a.files.requests[0].save);
  EXPECT_TRUE(a.files.requests[0].overwritePrompt);
  EXPECT_EQ(a.files.requests[0].defaultExt, "bmf");
  EXPECT_EQ(d.PathBox()->text().toStdString(), a.dir.File("mine.bmf"));
  EXPECT_EQ(ReadWholeFile(a.dir.File("bmf.txt")).value_or(""),
            "005\t" + a.dir.File("mine.bmf") + "\r\n010\t/plans/ten.bmf\r\n");
  EXPECT_EQ(SplitLines(ReadWholeFile(a.dir.File("mine.bmf")).value_or("")).at(3).substr(0, 18), "7.000\t7.200\t7.001\t");

  d.FinishButton()->click();
  EXPECT_EQ(a.ini.GetString("BandMap", "7MCWmin", ""), "7.001");
  EXPECT_EQ(a.ini.GetString("BandMap", "7MCWmax", ""), "7.040");
  EXPECT_EQ(a.cluster.reloads, 1);
}

}  // namespace
}  // namespace qbx
