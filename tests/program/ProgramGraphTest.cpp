// The rate graph in the whole program: the toolbar opens it, a model is saved, cleared and
// loaded through refqsodata.dat, a QSO logged through the entry form grows the last bar, the
// picture goes to the clipboard, and the contest-name command takes the score window's path.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include <fstream>

#include "app/BandCode.h"
#include "app/LogFile.h"
#include "app/ModeCode.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "scoring/ui/PointDispQt.h"
#include "support/TestKeys.h"
#include "tools/ui/DlgGraph.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/MainFrameLogic.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/GraphWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

using namespace test_keys;

// WriteLog has to run before StartProgram, because the program opens the log it writes and the
// tests take their expected bar count from the buckets it sets. Tests that need no QSOs skip it
// and leave both fields at 0.
class ProgramGraph : public ProgramFixture {
 protected:
  // 20 QSOs in every half hour from the full local hour four hours ago up to the current one.
  std::string WriteLog() {
    const std::int64_t now = clock.NowUtc();
    TimeFields f = LocalFields(now - 4 * 3600);
    // Cleared in local fields, not by rounding the UTC value, so the origin is a full hour even
    // where the zone is offset by half an hour.
    f.minute = f.second = 0;
    origin = LocalFieldsToInstant(f);
    // The half hour in progress counts as one more. At 12:40 the origin is 08:00, 16800 / 1800
    // gives 9 and buckets is 10; at 12:10 it is 9.
    buckets = static_cast<int>((now - origin) / 1800) + 1;
    QsoList qsos;
    for (int b = 0; b < buckets; ++b) {
      for (int k = 0; k < 20; ++k) {
        CQsoData q;
        // The fifth letter comes from k and the sixth from b, so no call repeats: JA1AAA, JA1ABA
        // and so on, then JA1AAB in the next half hour.
        q.SetCall(("JA1A" + std::string(1, static_cast<char>('A' + k)) + std::string(1, static_cast<char>('A' + b))).c_str());
        q.SetBand(kBand7);
        q.SetMode(kModeCW);
        q.SetSent("59913");
        q.SetRcvd("59913");
        // Inside the half hour and not after now.
        q.SetTime(std::min(origin + b * 1800 + k * 30, now));
        qsos.push_back(q);
      }
    }
    const std::string log = folder.File("test.lg8");
    LogHeader header;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and can't be used in a
    // function that returns a string.
    EXPECT_TRUE(WriteFileAtomic(log, *BuildLogFile(qsos, header, '8')));
    return log;
  }
  CDlgGraph* Graph() { return program->Graph().Window(); }
  // Pending events run first, then the grab forces a paint, so the painted texts and layout read
  // afterwards belong to the current data.
  void Repaint() {
    QApplication::processEvents();
    (void)Graph()->Canvas()->grab();
  }

  std::int64_t origin = 0;
  int buckets = 0;
};

TEST_F(ProgramGraph, ToolbarModelRoundTripNewQsoAndCopy) {
  const std::string log = WriteLog();
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nMode=0\r\n");
  StartProgram(log);
  // Answers the request for the model's title without a dialog; the same text is looked for in the
  // painted caption below.
  program->Graph().SetTitleRunner([](const std::string&) -> std::optional<std::string> { return "2025"; });
  QAction* graph = program->Frame().Action(frame_cmd::kRateGraph);
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->text(), QString::fromUtf8("ｸﾞﾗﾌ"));
  graph->trigger();
  QApplication::processEvents();
  ASSERT_NE(Graph(), nullptr);
  EXPECT_TRUE(Graph()->isVisible());
  EXPECT_EQ(ini->GetInt("Window", "graph", 0), 1);
  ASSERT_NE(program->Frame().MenuAction(frame_cmd::kRateGraph), nullptr);

  // Must match the 1800 seconds WriteLog uses, or the bars and the model file would not have one
  // value per bucket.
  Graph()->SetPitch(kRatePitch30Min);
  Graph()->OnCommand(graph_cmd::kWriteModel);
  // Clearing between write and read means the model bars checked below can only come from the
  // file.
  Graph()->OnCommand(graph_cmd::kClearModel);
  Graph()->OnCommand(graph_cmd::kReadModel);
  Repaint();
  const std::optional<std::string> file = ReadWholeFile(folder.File("refqsodata.dat"));
  ASSERT_TRUE(file);
  // Two bytes for each half hour after a fixed 262: 9 buckets give 280 bytes, 10 give 282.
  EXPECT_EQ(file->size(), 262u + 2u * static_cast<unsigned>(buckets));
  EXPECT_TRUE(Graph()->PaintedTexts().contains(QString::fromUtf8("過去のモデル 2025")));
  const RateGraphLayout& g = Graph()->PaintedLayout();
  ASSERT_EQ(static_cast<int>(g.logBars.size()), buckets);
  // The model was made from this same log, so each pair has equal height and stands side by side,
  // sharing an edge.
  for (int i : {0, buckets - 1}) {
    EXPECT_EQ(g.logBars[i].top, g.modelBars[i].top);
    EXPECT_EQ(g.logBars[i].right, g.modelBars[i].left);
  }
  const QImage image = Graph()->Canvas()->grab().toImage();
  // Both samples are taken near the outer sides of the pair, away from the shared edge.
  EXPECT_EQ(image.pixelColor(g.logBars[0].left + 1, g.logBars[0].top), QColor(10, 250, 10));
  EXPECT_EQ(image.pixelColor(g.modelBars[0].right - 2, g.modelBars[0].top), QColor(100, 100, 100));

  // One more QSO through the entry form: the last bar grows by one.
  const int before = Graph()->Series().counts[buckets - 1];
  program->Frame().activateWindow();  // the offscreen platform does not give it back itself
  program->View().FocusCallBox();
  QApplication::processEvents();
  LogQso("JA9ZZZ");
  ASSERT_EQ(program->Doc().GetQsoList().size(), static_cast<std::size_t>(buckets * 20 + 1));
  Repaint();
  EXPECT_EQ(Graph()->Series().counts[buckets - 1], before + 1);

  Graph()->OnCommand(graph_cmd::kPopupCopy);
  // The copy is the size of the whole window, not just of the canvas.
  EXPECT_EQ(QApplication::clipboard()->image().size(), Graph()->grab().size());

  // Closed: the slot's key is written at shut-down; the pitch is kept.
  Graph()->close();
  QApplication::processEvents();
  // The default of -1 makes a missing key fail, as 0 is the value expected.
  EXPECT_EQ(ini->GetInt("CurrentData", "GraphTimepitch", -1), 0);
  EXPECT_EQ(ini->GetInt("CurrentData", "GraphRef", -1), 0);
}

TEST_F(ProgramGraph, TheContestNameTakesTheScoreWindowsChooser) {
  // The temporary stream closes at the end of this statement, so the list is complete on disk
  // before the program starts.
  std::ofstream(folder.File("cname.txt"), std::ios::binary)
      << Utf8ToCp932("1 ALL JA1 CONTEST\r\n1 ALL JA1 (old)\r\n");
  WriteSettings("[CurrentData]\r\nMulti=1\r\n");
  StartProgram();
  program->FrameView().OnCommand(frame_cmd::kRateGraph);
  program->FrameView().OnCommand(32818);  // the score window
  QApplication::processEvents();
  ASSERT_NE(Graph(), nullptr);
  int asked = 0;
  // The answer is an index from zero, so 1 picks the second name, "ALL JA1 (old)". The counter
  // shows that one question serves both windows.
  program->ScoreWindows().SetNameChooser([&asked](const std::vector<std::string>& names) -> std::optional<int> {
    ++asked;
    EXPECT_EQ(names.size(), 2u);
    return 1;
  });
  Graph()->OnCommand(graph_cmd::kContestName);
  EXPECT_EQ(asked, 1);
  // The state keeps the name in CP932, while the window titles below are compared as Unicode text.
  EXPECT_EQ(program->View().State().officialContestName, Utf8ToCp932("ALL JA1 (old)"));
  Repaint();
  const QString year = QString::number(LocalFields(clock.NowUtc()).year);
  EXPECT_EQ(Graph()->windowTitle(), QString::fromUtf8("ALL JA1 (old) ") + year);
  ASSERT_NE(program->ScoreWindows().PointWindow(), nullptr);
  EXPECT_EQ(program->ScoreWindows().PointWindow()->Render().caption, "ALL JA1 (old) " + year.toStdString());
}

TEST_F(ProgramGraph, NoNameForTheContestChangesNothing) {
  // The only entry starts with 7 while Multi is 1, so no name is found and the title stays the
  // default.
  std::ofstream(folder.File("cname.txt"), std::ios::binary) << "7 CQ WW\r\n";
  WriteSettings("[CurrentData]\r\nMulti=1\r\n");
  StartProgram();
  program->FrameView().OnCommand(frame_cmd::kRateGraph);
  QApplication::processEvents();
  ASSERT_NE(Graph(), nullptr);
  Graph()->OnCommand(graph_cmd::kContestName);
  EXPECT_EQ(program->View().State().officialContestName, "");
  Repaint();
  EXPECT_EQ(Graph()->windowTitle(), QString::fromUtf8("QSOレートグラフ"));
}

}  // namespace
}  // namespace qbx
