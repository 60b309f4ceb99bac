// The all-bands range dialog without its window: load, store, its plan reader and writer, the
// caption, and saving with the link of a plan to the contest.
#include "cluster/BandPlanDialogModel.h"

#include <gtest/gtest.h>

#include "cluster/BandMapDefaults.h"
#include "cluster/BandPlans.h"
#include "ports/NullServices.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Counts reload requests, so a test can tell a stored or cancelled dialog (one reload) from a
// refused one (none).
class CountingCluster : public NullCluster {
 public:
  void ReloadBandMaps() override { ++reloads; }
  int reloads = 0;
};

// Member order matters: ini needs dir, plans needs ini, box, dir and cluster, and model needs
// plans, so each must be declared after what it uses. The 10 is the contest number, which the
// index bmf.txt writes as "010".
struct Dialog {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  CountingCluster cluster;
  BandPlans plans{ini, box, dir.path(), cluster};
  BandPlanDialogModel model{plans, 10};
  // The settings are still empty here, so the boxes start with the dialog's own defaults.
  Dialog() { model.LoadBandmapRanges(); }

  // A missing file reads as empty text, so check that the write succeeded before indexing the
  // result.
  std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines = SplitLines(ReadWholeFile(path).value_or(""));
    return lines;
  }
  // Message texts are held in CP932; converting them lets the tests compare against the UTF-8
  // literals in this source.
  std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const auto& s : box.shown()) texts.push_back(Cp932ToUtf8(s.text));
    return texts;
  }
};

TEST(BandPlanDialogModel, SaveAsRightAfterOpeningWritesTheDialogsOwnDefaults) {
  Dialog d;
  // The answer must be queued before the save, because the question about linking comes up inside
  // that call.
  d.box.Answer(IDNO);
  ASSERT_TRUE(d.model.OnSaveAsButton(d.dir.File("new.bmf")));
  const std::string text = ReadWholeFile(d.dir.File("new.bmf")).value_or("");
  const std::vector<std::string> lines = SplitLines(text);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kBandPlanLineCount));
  // Checked on the raw text, since the split lines no longer carry their line ends.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // The pairs are limit, CW, SSB, RTTY, FM and whole band. The dialog's 7 MHz defaults differ from
  // WindowDefaultPlan(), which has CW up to 7.030 and SSB from 7.030, so this line shows which set
  // was written.
  EXPECT_EQ(lines[3], "7.000\t7.200\t7.000\t7.040\t7.045\t7.200\t7.040\t7.045\t-\t-\t7.000\t7.200");
  EXPECT_EQ(lines[4], "10.100\t10.150\t-\t-\t-\t-\t-\t-\t-\t-\t10.100\t10.150");
  EXPECT_EQ(lines[0], "0.1357\t0.1378\t-\t-\t-\t-\t-\t-\t-\t-\t0.1357\t0.1378");
  EXPECT_EQ(d.model.FilePath(), d.dir.File("new.bmf"));
  EXPECT_EQ(d.Shown(), (std::vector<std::string>{"このファイルを選択中のコンテストに紐づけますか?"}));
  EXPECT_FALSE(FileExists(d.dir.File("bmf.txt")));  // answered no
  EXPECT_TRUE(d.ini.Keys("BandMap").empty());       // saving a file stores nothing
}

TEST(BandPlanDialogModel, OpenedDashesEmptyBoxesAndFinishStoresThemEmpty) {
  Dialog d;
  std::vector<BandPlanRecord> plan = WindowDefaultPlan();
  // A dash and an empty value must both reach the file as a word; a field left out would shift the
  // later ones, and SSB min below would no longer read 7.030.
  plan[3][kColCwMin] = "-";
  plan[3][kColCwMax] = "";
  plan[4][kColCwMin] = "10.110";  // a greyed placeholder of 10 MHz
  plan[4][kColRttyMax] = "10.140";
  d.dir.Write("plan.bmf", BandPlanText(plan));
  ASSERT_TRUE(d.model.OpenFile(d.dir.File("plan.bmf")));
  EXPECT_EQ(d.model.Text(3, kColCwMin), "");
  EXPECT_EQ(d.model.Text(3, kColCwMax), "");
  EXPECT_EQ(d.model.Text(4, kColCwMin), "10.110");
  EXPECT_EQ(d.model.Text(3, kColSsbMin), "7.030");  // the file's, not the dialog's default
  EXPECT_TRUE(d.ini.Keys("BandMap").empty());       // nothing stored before "終了"

  // The placeholders are written back to a file but never stored.
  ASSERT_TRUE(d.model.OnOverwriteButton());
  // Index 4 is the fifth line, 10 MHz. CW min and RTTY max keep 10.110 and 10.140 although those
  // columns have no key.
  EXPECT_EQ(d.Lines(d.dir.File("plan.bmf"))[4], "10.100\t10.150\t10.110\t-\t-\t-\t-\t10.140\t-\t-\t10.100\t10.150");
  d.model.OnOkButton();
  EXPECT_TRUE(d.ini.HasKey("BandMap", "7MCWmin"));
  // The fallback "x" would come back if the key were absent, so "" proves that an empty value was
  // stored.
  EXPECT_EQ(d.ini.GetString("BandMap", "7MCWmin", "x"), "");
  EXPECT_EQ(d.ini.GetString("BandMap", "7MCWmax", "x"), "");
  EXPECT_FALSE(d.ini.HasKey("BandMap", "10MCWmin"));
  // The full key count includes the two empty CW values and leaves no room for a key made from a
  // placeholder.
  EXPECT_EQ(d.ini.Keys("BandMap").size(), static_cast<std::size_t>(kBandMapRangeKeyCount));
  EXPECT_EQ(d.cluster.reloads, 1);
  EXPECT_TRUE(d.Shown().empty());
}

TEST(BandPlanDialogModel, ShortFilesTypedValuesAndCancel) {
  Dialog d;
  // The first record has its twelve words; the second stops after three, so it is dropped and row
  // 1 keeps its loaded 1.810.
  d.dir.Write("short.bmf", "0.1361\t0.1362\t-\t-\t-\t-\t-\t-\t-\t-\t0.1363\t0.1364\r\n9\t9\t9");
  ASSERT_TRUE(d.model.OpenFile(d.dir.File("short.bmf")));
  EXPECT_EQ(d.model.Text(0, kColMax), "0.1364");
  EXPECT_EQ(d.model.Text(1, kColLimitMin), "1.810");  // the second record is incomplete
  // Typed text is cut to 31 characters, the same length at which the plan reader cuts a word.
  d.model.SetText(2, kColCwMax, std::string(40, '3'));
  EXPECT_EQ(d.model.Text(2, kColCwMax), std::string(31, '3'));
  d.model.SetText(3, kColFmMin, "7.1");  // no box
  EXPECT_EQ(d.model.Text(3, kColFmMin), "");
  d.model.OnCancelButton();
  EXPECT_TRUE(d.ini.Keys("BandMap").empty());
  // Cancel stores nothing but still asks the band maps to reload once.
  EXPECT_EQ(d.cluster.reloads, 1);
}

// Once this dialog has stored its values, every reader sees them instead of its own default.
TEST(BandPlanDialogModel, AfterFinishEveryReaderSeesTheDialogsValues) {
  Dialog d;
  d.model.OnOkButton();
  // Both values differ from the window's defaults, 7.030 and 1294.100, so a reader falling back to
  // those would fail here.
  for (BandMapReader reader : {BandMapReader::kWindow, BandMapReader::kOneBandDialog, BandMapReader::kSkimmerScan}) {
    EXPECT_EQ(ReadBandMapText(d.ini, reader, kBand7, kColCwMax), "7.040");
    EXPECT_EQ(ReadBandMapText(d.ini, reader, kBand1200, kColSsbMin), "1274.100");
  }
}

TEST(BandPlanDialogModel, FilesThatCannotBeUsedAreTold) {
  Dialog d;
  // No file has been opened or saved yet, so overwriting has no path to write to.
  EXPECT_FALSE(d.model.OnOverwriteButton());
  EXPECT_FALSE(d.model.OpenFile(d.dir.File("missing.bmf")));
  EXPECT_EQ(d.model.FilePath(), "");
  EXPECT_FALSE(d.model.OnSaveAsButton(d.dir.File("no/such/folder/x.bmf")));
  EXPECT_EQ(d.model.FilePath(), "");
  const std::vector<std::string> shown = d.Shown();
  // Three messages for three failures: the failed save must not go on to ask about linking.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "保存するファイル名がありません");
  // rfind with position 0 tests the beginning only, leaving the rest of the message open.
  EXPECT_EQ(shown[1].rfind("指定したbandmapファイルをopenできませんでした", 0), 0u);
  EXPECT_EQ(shown[2].rfind("指定したbandmapファイルをopenできませんでした", 0), 0u);
}

// The dialog takes no value a band map cannot show: a plan holding one is refused with its
// line and leaves the boxes as they were; "終了" with one typed is told, stores nothing and
// leaves the dialog open; mended, it stores.
TEST(BandPlanDialogModel, ValuesFarOutsideTheirBandAreRefused) {
  Dialog d;
  std::vector<BandPlanRecord> plan = WindowDefaultPlan();
  plan[4][kColMax] = "1e300";  // 10 MHz, line 5
  plan[3][kColCwMin] = "7.005";
  d.dir.Write("bad.bmf", BandPlanText(plan));
  EXPECT_FALSE(d.model.OpenFile(d.dir.File("bad.bmf")));
  EXPECT_EQ(d.model.Text(3, kColCwMin), "7.000");
  EXPECT_EQ(d.model.FilePath(), "");
  ASSERT_EQ(d.Shown().size(), 1u);
  EXPECT_NE(d.Shown()[0].find("の5行目 10Mmax の値 \"1e300\""), std::string::npos) << d.Shown()[0];

  // SetText accepts the value as typed; the range check comes with OnOkButton, whose message names
  // the key and value but no file or line.
  d.model.SetText(3, kColCwMax, "100000000");
  EXPECT_FALSE(d.model.OnOkButton());
  ASSERT_EQ(d.Shown().size(), 2u);
  EXPECT_EQ(d.Shown()[1], "7MCWmax の値 \"100000000\" はそのバンドの周波数として使えません");
  EXPECT_TRUE(d.ini.Keys("BandMap").empty());
  EXPECT_EQ(d.cluster.reloads, 0);
  d.model.SetText(3, kColCwMax, "7.025");
  EXPECT_TRUE(d.model.OnOkButton());
  EXPECT_EQ(d.ini.GetString("BandMap", "7MCWmax", ""), "7.025");
  EXPECT_EQ(d.cluster.reloads, 1);
}

TEST(BandPlanDialogModel, SaveAsLinksThePlanWhenAskedAndTellsAFailedLink) {
  Dialog d;
  d.dir.Write("bmf.txt", "005\t/p/five.bmf\r\n010\t/p/old.bmf\r\n");
  d.box.Answer(IDYES);
  ASSERT_TRUE(d.model.OnSaveAsButton(d.dir.File("my plan.bmf")));
  // The line of contest 5 survives byte for byte, and the line of contest 10 is replaced in place.
  EXPECT_EQ(ReadWholeFile(d.dir.File("bmf.txt")).value_or(""),
            "005\t/p/five.bmf\r\n010\t" + d.dir.File("my plan.bmf") + "\r\n");
  EXPECT_EQ(d.plans.CurrentBandPlanPath(), "");  // the link takes effect at the next selection

  const std::string before = ReadWholeFile(d.dir.File("bmf.txt")).value_or("");
  {
    // The limit equals the present index size, so replacing "my plan.bmf" with the longer name
    // must fail. The inner block confines the limit to this one call.
    FileSizeLimit limit(before.size());  // the plan fits, the longer index does not
    ASSERT_TRUE(limit.ok());
    d.model.LinkBandmapFileToContest(d.dir.File("a much longer name of a plan.bmf"));
  }
  EXPECT_EQ(ReadWholeFile(d.dir.File("bmf.txt")).value_or(""), before);
  // The first message is the question from the save; the direct link call asks nothing and adds
  // just its failure.
  ASSERT_EQ(d.Shown().size(), 2u);
  EXPECT_EQ(d.Shown()[1].rfind("bmf.txtを書き換えられませんでした", 0), 0u);
}

TEST(BandPlanDialogModel, CaptionNamesWhomThePlanIsFor) {
  Dialog d;
  const std::string prefix = "Bandmap 周波数表示範囲設定 ";
  // With no current plan the caption is the bare prefix, including its trailing blank.
  EXPECT_EQ(Cp932ToUtf8(d.model.Caption()), prefix);
  d.dir.Write("bandmap_JA.bmf", BandPlanText(WindowDefaultPlan()));
  d.plans.LoadJaBandPlan();
  EXPECT_EQ(Cp932ToUtf8(d.model.Caption()), prefix + d.dir.File("bandmap_JA.bmf") + " (一般JAコンテスト用)");
  d.dir.Write("bandmap_DX.bmf", BandPlanText(WindowDefaultPlan()));
  d.plans.LoadDxBandPlan();
  EXPECT_EQ(Cp932ToUtf8(d.model.Caption()), prefix + d.dir.File("bandmap_DX.bmf") + " (一般DXコンテスト用)");

  d.dir.Write("wpx.bmf", BandPlanText(WindowDefaultPlan()));
  d.dir.Write("bmf.txt", "010\t" + d.dir.File("wpx.bmf") + "\r\n");
  ASSERT_EQ(d.plans.LoadContestBandPlan(10), 1);
  // Without cname.txt there is no contest name to show, so the path stands alone.
  EXPECT_EQ(Cp932ToUtf8(d.model.Caption()), prefix + d.dir.File("wpx.bmf"));
  d.dir.Write("cname.txt", "10 CQ WW WPX Contest\r\n");
  // No plan is loaded again in between, so the caption must pick up cname.txt when it is built.
  EXPECT_EQ(Cp932ToUtf8(d.model.Caption()), prefix + d.dir.File("wpx.bmf") + " (CQ WW WPX Contest用)");
  d.dir.Write("cname.txt", "10 CQ WW WPX SSB\r\n10 CQ WW WPX CW\r\n");
  // Two names under number 10 give the first one followed by "他", meaning "and others".
  EXPECT_EQ(Cp932ToUtf8(d.model.Caption()), prefix + d.dir.File("wpx.bmf") + " (CQ WW WPX SSB他用)");
}

}  // namespace
}  // namespace qbx
