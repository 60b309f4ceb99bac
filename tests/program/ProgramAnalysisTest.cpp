// The analysis windows in the whole program: the band window opened from its [Window] key
// follows the QSOs typed on 7 MHz, and its CSV file through the file dialog holds its lines.
#include <QAction>
#include <QApplication>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TestKeys.h"
#include "tools/ui/DlgAnalysis.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/AnalysisWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

using namespace test_keys;

class ProgramAnalysis : public ProgramFixture {
 protected:
  std::string Cell(DlgAnalysis* w, int row, int column) {
    const QTableWidgetItem* item = w->List()->item(row, column);
    return item ? item->text().toStdString() : "";
  }
};

TEST_F(ProgramAnalysis, TheBandWindowGrowsWithEveryQsoAndWritesItsCsv) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\n[RIGCTL]\r\nREMFREQ=0\r\n[Window]\r\nAnalysysBand=1\r\n");
  StartProgram();
  ASSERT_TRUE(program->Windows().IsOpen(ChildWindowId::kAnalysisBand));
  DlgAnalysis* band = program->Analysis().Window(AnalysisKind::kBand);
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->List()->rowCount(), 2);  // row 0 and Sum
  const char* calls[] = {"JA1ABC", "JA2ABC", "JA3ABC"};
  for (int n = 1; n <= 3; ++n) {
    LogQso(calls[n - 1]);
    QApplication::processEvents();
    ASSERT_EQ(program->Doc().GetQsoList().size(), static_cast<std::size_t>(n));
    band = program->Analysis().Window(AnalysisKind::kBand);
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->List()->rowCount(), 3);
    const int last = band->List()->columnCount() - 1;
    EXPECT_EQ(Cell(band, 1, 0), "7MHz");
    EXPECT_EQ(Cell(band, 1, last), std::to_string(n));
    EXPECT_EQ(Cell(band, 2, last), std::to_string(n));
  }
  dialog.Answer(folder.File("band.csv"));
  band->OnCommand(kCmdAnalysisCsv);
  const auto csv = ReadWholeFile(folder.File("band.csv"));
  ASSERT_TRUE(csv);
  const int last = band->List()->columnCount() - 1;
  std::string lines = "\"" + J("QSOデータの分析(バンド別QSO数)") + "\"\r\n";
  for (int r = 0; r < band->List()->rowCount(); ++r) {
    for (int c = 0; c <= last; ++c) lines += "\"" + Cell(band, r, c) + "\"" + (c == last ? "\r\n" : ",");
  }
  EXPECT_EQ(*csv, lines);

  // The menu's opener makes it afresh; the reset puts it back at the left top, 900 wide.
  QAction* reset = program->Frame().MenuAction(33072);
  ASSERT_NE(reset, nullptr);
  reset->trigger();
  QApplication::processEvents();
  EXPECT_EQ(ini->GetInt("Settings", "AnalysysBandright", 0), 900);
  ASSERT_NE(program->Analysis().Window(AnalysisKind::kBand), nullptr);
}

}  // namespace
}  // namespace qbx
