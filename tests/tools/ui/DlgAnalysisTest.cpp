// The analysis windows on their own (offscreen): the list they show, their pop-up, the CSV
// file through the file dialog, the toggles and the frequency dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QMenu>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

#include "fakes/FakeAnalysisHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"
#include "tools/ui/DlgAnalysis.h"
#include "tools/ui/DlgAnalysisFreqSet.h"

namespace qbx {
namespace {

using K = AnalysisKind;

// Builds a log entry whose received report is fixed at "599", so the tests below differ only in
// call, band and time. The hour columns of the tables come from t, which the callers make with
// test::LocalAt: 21:05 local falls under the column "21".
CQsoData Qso(const char* call, BandCode band, std::int64_t t) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetTime(t);
  q.SetRcvd("599");
  return q;
}

// Runs a window against fakes that the fixture owns. Open() hands out raw pointers to host, files
// and box and lambdas that capture the fixture, so a window must not outlive its test. Each test
// holds its windows in local unique_ptrs, which go before the fixture does.
class AnalysisWindowTest : public ::testing::Test {
 protected:
  std::unique_ptr<DlgAnalysis> Open(K kind) {
    AnalysisWindowServices s;
    s.host = &host;
    s.files = &files;
    s.box = &box;
    s.warningBeep = [this] { ++beeps; };
    // Stands in for the modal frequency dialog: it notes the value it was opened with and returns
    // freqAnswer, where an empty optional means Cancel.
    s.freqDialog = [this](int value, QWidget*) {
      asked.push_back(value);
      return freqAnswer;
    };
    ChildWindowRequest request;
    return std::make_unique<DlgAnalysis>(kind, std::move(s), nullptr, request);
  }
  // A cell without an item reads as an empty string, so a row has as many entries as the list has
  // columns.
  std::vector<std::string> ListRow(const DlgAnalysis& w, int r) {
    std::vector<std::string> row;
    for (int c = 0; c < w.List()->columnCount(); ++c) {
      const QTableWidgetItem* item = w.List()->item(r, c);
      row.push_back(item ? item->text().toStdString() : "");
    }
    return row;
  }

  FakeAnalysisHost host;
  ScriptedFileDialog files;
  ScriptedMessageBox box;
  TempFolder folder;
  int beeps = 0;
  std::vector<int> asked;
  std::optional<int> freqAnswer;
};

TEST_F(AnalysisWindowTest, TheBandWindowShowsItsTableAndRebuildsOnRecalc) {
  host.log.push_back(Qso("JA1ABC", kBand7, test::LocalAt(2026, 3, 14, 21, 5)));
  auto w = Open(K::kBand);
  EXPECT_EQ(w->windowTitle().toStdString(), "QSOデータの分析(バンド別QSO数)");
  // The headings are row 0 of the list itself, so one band gives three rows: headings, 7MHz and
  // Sum.
  ASSERT_EQ(w->List()->rowCount(), 3);
  EXPECT_EQ(ListRow(*w, 0), (std::vector<std::string>{"Band", "21", "Sum"}));
  EXPECT_EQ(ListRow(*w, 1), (std::vector<std::string>{"7MHz", "1", "1"}));
  host.log.push_back(Qso("JA1ABD", kBand7, test::LocalAt(2026, 3, 14, 21, 6)));
  w->OnCommand(kCmdAnalysisRecalc);
  // Opening counts as the first build and the recalculation as the second.
  EXPECT_EQ(w->Rebuilds(), 2);
  EXPECT_EQ(ListRow(*w, 2), (std::vector<std::string>{"Sum", "2", "2"}));
  w->OnCommand(kCmdAnalysisCopyText);
  // The copied text is the title and then the grid right-aligned in columns, here 8, 4 and 6
  // characters wide, with CR LF after each line.
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "QSOデータの分析(バンド別QSO数)\r\n    Band  21   Sum\r\n    7MHz   2     2\r\n     Sum   2     2\r\n");
}

TEST_F(AnalysisWindowTest, PopupItemsFollowTheWindowKind) {
  host.ini.WriteInt("Settings", "AnalysysDupeCount", 2);
  struct Case {
    K kind;
    bool freq, areaJa, dupe;
  };
  for (const Case& c : {Case{K::kArea, true, true, true}, Case{K::kBand, false, false, true},
                        Case{K::kContinent, true, false, true}, Case{K::kCross, false, true, true},
                        Case{K::kGetMulti, false, false, true}, Case{K::kMulti, false, false, false}}) {
    auto w = Open(c.kind);
    std::unique_ptr<QMenu> menu(w->BuildPopupMenu());
    const auto actions = menu->actions();
    // The items are found by position: 4 is the frequency choice, 6 the area flag and 7 the
    // duplicate count. An item added before them shifts these indices.
    ASSERT_EQ(actions.size(), 8);
    EXPECT_EQ(actions[4]->isEnabled(), c.freq);
    EXPECT_EQ(actions[6]->isEnabled(), c.areaJa);
    EXPECT_EQ(actions[7]->isEnabled(), c.dupe);
    EXPECT_TRUE(actions[6]->isChecked());  // the flag is on
    EXPECT_TRUE(actions[7]->isChecked());  // any value but 0
  }
}

TEST_F(AnalysisWindowTest, CsvFileMatchesTheListAndAFailedWriteWarns) {
  host.log.push_back(Qso("JA1ABC", kBand7, test::LocalAt(2026, 3, 14, 21, 5)));
  auto w = Open(K::kArea);
  files.Answer(folder.File("area.csv"));
  w->OnCommand(kCmdAnalysisCsv);
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_EQ(files.requests[0].defaultExt, "csv");
  EXPECT_TRUE(files.requests[0].overwritePrompt);
  const auto written = ReadWholeFile(folder.File("area.csv"));
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, AnalysisCsv(K::kArea, w->Grid()));
  // The headings come after an earlier line, hence the leading CR LF in the searched text, and
  // each cell is quoted.
  EXPECT_NE(written->find("\r\n\"Area\",\"21\",\"Sum\"\r\n"), std::string::npos);

  // The folder does not exist, so the file cannot be created. One message and one beep are
  // expected.
  files.Answer(folder.File("no-such-folder/area.csv"));
  w->OnCommand(kCmdAnalysisCsv);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("fileが開けません04"));
  EXPECT_EQ(beeps, 1);
  files.Answer(std::nullopt);  // cancelled: nothing
  w->OnCommand(kCmdAnalysisCsv);
  EXPECT_EQ(box.shown().size(), 1u);
}

TEST_F(AnalysisWindowTest, TogglesAndFrequencyChoice) {
  host.log.push_back(Qso("7K3ABC", kBand7, test::LocalAt(2026, 3, 14, 21, 5)));
  auto area = Open(K::kArea);
  // back() is the Sum column. With the flag on, 7K3ABC counts in row 1; switched off, it counts in
  // row 3, by the digit in its call.
  EXPECT_EQ(ListRow(*area, 1).back(), "1");
  area->OnCommand(kCmdAnalysisAreaJa);
  EXPECT_EQ(ListRow(*area, 1).back(), "0");
  EXPECT_EQ(ListRow(*area, 3).back(), "1");
  // The cross table is the other kind that offers this flag, so it is told of the change, while
  // the area window has already rebuilt itself.
  EXPECT_EQ(host.posted, std::vector<K>{K::kCross});

  freqAnswer = 6;  // 14 MHz
  area->OnCommand(kCmdAnalysisFreq);
  EXPECT_EQ(host.ini.GetInt("Settings", "AnalysysAreaFreq", 0), 6);
  EXPECT_EQ(area->windowTitle().toStdString(), "QSOデータの分析(エリア別QSO数) 14MHz");
  // The only QSO is on 7 MHz, so the choice of 14 MHz leaves its area at 0.
  EXPECT_EQ(ListRow(*area, 3).back(), "0");
  freqAnswer.reset();  // Cancel changes nothing
  const int rebuilds = area->Rebuilds();
  area->OnCommand(kCmdAnalysisFreq);
  EXPECT_EQ(area->Rebuilds(), rebuilds);
  // The dialog opens with the stored choice: 0 at first, then the 6 chosen before.
  EXPECT_EQ(asked, (std::vector<int>{0, 6}));

  auto multi = Open(K::kMulti);
  // The command is sent straight to the window, past the greyed menu item, and must still leave
  // the setting unwritten.
  multi->OnCommand(kCmdAnalysisDupeCount);  // greyed: no handler
  EXPECT_EQ(host.ini.GetInt("Settings", "AnalysysDupeCount", 0), 0);
}

TEST(AnalysisFreqDialog, NoButtonForAValueOutsideTheGroup) {
  DlgAnalysisFreqSet none(30);
  EXPECT_EQ(none.Group()->checkedId(), -1);
  EXPECT_EQ(none.Value(), -1);
  // The ids are not in order of frequency: 24 is 136kHz. Checking another button moves the
  // exclusive group's choice, and Value() follows it.
  DlgAnalysisFreqSet band(24);
  EXPECT_EQ(band.Group()->checkedButton()->text().toStdString(), "136kHz");
  band.Group()->button(1)->setChecked(true);
  EXPECT_EQ(band.Value(), 1);
}

}  // namespace
}  // namespace qbx
