// The rate graph window on its own: the settings it opens with, the bars drawn beside or around
// the ticks, the model saved, cleared and loaded again through refqsodata.dat, the output limit,
// the day pitch, the 2-hour pitch with the log moved, the picture copy and the caption.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <memory>

#include "contest/ContestCatalogue.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"
#include "tools/ui/DlgGraph.h"

namespace qbx {
namespace {

// Three hours before local midnight, so with half-hour buckets the seventh one (index 6) starts at
// 00.
const std::int64_t kStart = test::LocalAt(2026, 3, 14, 21, 0);

// Holds what the graph window is linked to. The window takes pointers and references to the other
// members, so it is declared last and destroyed first. Settings that should act at opening have to
// be written before Open().
class GraphWindow : public ::testing::Test {
 protected:
  // per30[i] QSOs in the i-th half hour from 21:00 (band 7, or band 9 when offBand).
  void Log(const std::vector<int>& per30, BandCode band = 7) {
    for (std::size_t i = 0; i < per30.size(); ++i) {
      for (int k = 0; k < per30[i]; ++k) {
        CQsoData q;
        q.SetCall("JA1ABC");
        q.SetBand(band);
        // QSOs of one half hour lie 10 seconds apart, so up to 180 of them stay inside their
        // bucket (179 * 10 = 1790 < 1800).
        q.SetTime(kStart + static_cast<std::int64_t>(i) * 1800 + k * 10);
        log.push_back(q);
      }
    }
  }
  void Open() {
    GraphWindowLinks l;
    l.ini = &ini;
    l.box = &box;
    l.programFolder = dir.path() + "/";
    l.log = [this] { return &log; };
    l.contest = [] { return 1; };
    l.excluded = [](ModeCode, BandCode band) { return band == 9; };
    // Handed out by reference: the output limit command changes the fixture's own limit.
    l.limitFlag = [this]() -> int& { return limit; };
    l.caption = [this] { return caption; };
    l.contestName = [this] { ++contestNames; };
    // Keeps the title proposed by the window and answers with title; an empty optional is Cancel.
    l.askTitle = [this](const std::string& d) -> std::optional<std::string> {
      defaultTitle = d;
      return title;
    };
    window = std::make_unique<CDlgGraph>(nullptr, std::move(l));
    window->resize(600, 480);
  }
  // Grabbing the canvas makes it draw. PaintedLayout(), PaintedTexts() and Series() tell of the
  // last drawing, so the tests call this before they read them.
  QImage Paint() { return window->Canvas()->grab().toImage(); }

  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  QsoList log;
  int limit = 0, contestNames = 0;
  std::string caption, defaultTitle;
  std::optional<std::string> title = std::string("2025");
  std::unique_ptr<CDlgGraph> window;
};

// Compares only the beginning of each painted text, so "過去のモデル" also finds the line that goes on
// with the model's title.
bool HasText(const CDlgGraph& w, const char* utf8) {
  for (const QString& t : w.PaintedTexts())
    if (t.startsWith(QString::fromUtf8(utf8))) return true;
  return false;
}

TEST_F(GraphWindow, OpensWithTheStoredPitchAndStyleAndNoModel) {
  WriteIntSetting(ini, "CurrentData", "GraphTimepitch", 7);  // out of range: 1 hour
  WriteIntSetting(ini, "CurrentData", "GraphSel", 1);
  Open();
  EXPECT_EQ(window->Pitch(), kRatePitch1Hour);
  EXPECT_EQ(window->Style(), 1);
  EXPECT_FALSE(window->OffsetBox()->isEnabled());
  EXPECT_TRUE(box.shown().empty());
  window->SetPitch(kRatePitch30Min);
  // The pitch is stored when the window is destroyed; 30 minutes is stored as 0.
  window.reset();
  EXPECT_EQ(ReadIntSetting(ini, "CurrentData", "GraphTimepitch"), 0);
}

TEST_F(GraphWindow, AMissingModelFileAtOpenIsReportedAndTriedAgainNextTime) {
  // GraphRef 0 asks for the model to be loaded at opening, and 1 means none. The folder is empty
  // here, so loading fails, yet the 0 stays and the next opening tries again.
  WriteIntSetting(ini, "CurrentData", "GraphRef", 0);
  Open();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("file refqsodata.datが開けません"));
  EXPECT_EQ(ReadIntSetting(ini, "CurrentData", "GraphRef"), 0);
  EXPECT_FALSE(window->OffsetBox()->isEnabled());
}

TEST_F(GraphWindow, BarsStandAroundTheTickWithoutModelAndBesideItWithOne) {
  // Ten QSOs in every bucket make all bars equally high, so tops can be compared between different
  // buckets further down.
  Log({10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
  Open();
  window->SetPitch(kRatePitch30Min);
  QImage image = Paint();
  const QColor time(10, 250, 10), model(100, 100, 100);
  const RateGraphLayout& g = window->PaintedLayout();
  ASSERT_EQ(g.bucketX.size(), 10u);
  const RateRect bar = g.logBars[3];
  // Without a model the bar reaches one barWidth to each side of its tick, twice the width it has
  // when a model shares the tick.
  EXPECT_EQ(bar.left, g.bucketX[3] - g.barWidth);
  EXPECT_EQ(bar.right, g.bucketX[3] + g.barWidth);
  EXPECT_EQ(image.pixelColor(g.bucketX[3] + g.barWidth / 2, bar.top), time);
  EXPECT_TRUE(HasText(*window, "全QSO 100局"));
  EXPECT_FALSE(HasText(*window, "過去のモデル"));
  EXPECT_EQ(RateBucketLabel(window->Series(), 6), "00");

  // Saved as the model, cleared, loaded: the model's bars equal the log's, to the right.
  window->WriteRateModel();
  EXPECT_EQ(defaultTitle, GetContestName(1) + " 2026");  // the year of the last paint
  const std::optional<std::string> bytes = ReadWholeFile(dir.File("refqsodata.dat"));
  ASSERT_TRUE(bytes);
  // A fixed 262 bytes and then 2 for each of the ten half-hour buckets, 282 in all.
  EXPECT_EQ(bytes->size(), 262u + 2 * 10);
  EXPECT_FALSE(window->Model().Loaded());  // saving does not load
  window->ClearRateModel();
  EXPECT_EQ(ReadIntSetting(ini, "CurrentData", "GraphRef"), 1);
  window->ReadRateModel();
  EXPECT_EQ(ReadIntSetting(ini, "CurrentData", "GraphRef"), 0);
  EXPECT_TRUE(window->OffsetBox()->isEnabled());
  // The title comes back from the file and is the one answered to askTitle, not the proposed
  // default.
  EXPECT_EQ(window->Model().title, "2025");
  image = Paint();
  const RateRect logBar = window->PaintedLayout().logBars[5];
  const RateRect modelBar = window->PaintedLayout().modelBars[5];
  EXPECT_EQ(logBar.right, window->PaintedLayout().bucketX[5]);
  EXPECT_EQ(modelBar.left, logBar.right);
  EXPECT_EQ(modelBar.top, logBar.top);
  EXPECT_EQ(image.pixelColor(logBar.left + 1, logBar.top), time);
  EXPECT_EQ(image.pixelColor(modelBar.right - 2, modelBar.top), model);
  EXPECT_TRUE(HasText(*window, "過去のモデル 2025"));

  // The model two hours later: four buckets on.
  window->SetHourOffset(2);
  Paint();
  // Two hours are four half-hour buckets, put in front of the model's ten: 4 + 10 = 14. The saved
  // counts therefore begin at index 4, while the log's own series keeps its ten.
  EXPECT_EQ(window->Regrouped().used, 14);
  EXPECT_EQ(window->PaintedLayout().modelBars[4].top, logBar.top);
  EXPECT_EQ(window->Series().used, 10);
}

TEST_F(GraphWindow, CancelledTitleWritesNothingAndAFailedWriteIsReported) {
  Log({1});
  Open();
  title.reset();
  window->WriteRateModel();
  EXPECT_FALSE(FileExists(dir.File("refqsodata.dat")));
  title = std::string("x");
  // A folder that already has the file's name makes the write fail although the title was given.
  ASSERT_TRUE(MakeFolder(dir.File("refqsodata.dat")));
  window->WriteRateModel();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("file refqsodata.datが開けません"));
}

TEST_F(GraphWindow, TheOutputLimitLeavesOutSwitchedOffBands) {
  Log({3}, 9);
  Open();
  Paint();
  EXPECT_TRUE(HasText(*window, "全QSO 3局"));
  // The check mark is set while the menu is built, so a new popup is needed after the command to
  // see the changed state.
  std::unique_ptr<QMenu> popup(window->BuildPopup());
  EXPECT_FALSE(popup->actions().back()->isChecked());
  window->OnCommand(graph_cmd::kOutputLimit);
  EXPECT_EQ(limit, 1);
  Paint();
  EXPECT_TRUE(HasText(*window, "表示データがありません"));
  popup.reset(window->BuildPopup());
  EXPECT_TRUE(popup->actions().back()->isChecked());
}

TEST_F(GraphWindow, TheDayPitchShowsDaysAndNoModel) {
  Log({4, 4});
  Open();
  window->WriteRateModel();
  window->ReadRateModel();
  window->SetPitch(kRatePitchDay);
  Paint();
  // The model is still loaded; only its bars and its title line are left out at this pitch.
  EXPECT_TRUE(window->PaintedLayout().modelBars.empty());
  EXPECT_TRUE(HasText(*window, "運用日数  1日"));
  EXPECT_TRUE(HasText(*window, "QSO日"));
  EXPECT_FALSE(HasText(*window, "過去のモデル"));
}

TEST_F(GraphWindow, TheTwoHourPitchMovesTheLogOnce) {
  Log({4, 4});
  Open();
  window->WriteRateModel();
  window->ReadRateModel();
  window->SetPitch(kRatePitch2Hours);
  window->SetHourOffset(-2);
  Paint();
  // The log starts at 21 and the offset of -2 moves it to 19. That painting uses the offset up:
  // HourOffset() is 0 again, the spin box goes on showing -2, and the next painting starts at 21.
  EXPECT_EQ(window->Series().originLabel, 19);
  EXPECT_EQ(window->HourOffset(), 0);
  EXPECT_EQ(window->OffsetBox()->value(), -2);
  Paint();
  EXPECT_EQ(window->Series().originLabel, 21);
}

TEST_F(GraphWindow, CopyCaptionAndContestName) {
  Log({1});
  Open();
  window->show();
  Paint();
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("QSOレートグラフ"));
  caption = J("全日本コンテスト 2026");
  window->OnCommand(graph_cmd::kContestName);
  // The command only calls the link. The new caption reaches the title bar at the next painting,
  // and an empty caption gives the default title.
  EXPECT_EQ(contestNames, 1);
  Paint();
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("全日本コンテスト 2026"));
  window->OnCommand(graph_cmd::kPopupCopy);
  const QImage copied = QApplication::clipboard()->image();
  // The copied picture is the whole window, not just the canvas.
  EXPECT_EQ(copied.size(), window->grab().size());
}

}  // namespace
}  // namespace qbx
