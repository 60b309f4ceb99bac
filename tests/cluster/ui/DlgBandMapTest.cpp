// The band-map window on its own: caption and controls, painting the layout of its state,
// one paint for many refreshes, the close box, and windows too small or on empty ranges.
#include "cluster/ui/DlgBandMap.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cluster/FreqListTable.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "support/EventLoopWait.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The tests show real windows and read back the counters and layout in their state, the pixels of
// a grab and the paint events. Spot changes the table, RefreshBandMaps asks for a new frame, and
// Settle delivers the messages and waits until that frame has passed. A refresh only requests
// work, so snapshot and layout are checked after Settle. The shared maps object keeps one state
// for each window number, which a window reaches through State().
struct Fixture {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  TestMessageQueue queue;
  FreqListTable table{[] { return std::int64_t{1'700'000'000}; }, FreqListSettings{}};
  std::shared_ptr<BandMapWindows> maps = std::make_shared<BandMapWindows>(BandMapWindowsLinks{});

  Fixture() {
    table.Start(1);
    BandMapWindowsLinks links;
    links.ini = &ini;
    links.queue = &queue;
    links.table = &table;
    links.settings = [] {
      BandMapViewSettings s;
      // The entry stands on 14 MHz CW, where the tests put their spots.
      s.entryBand = kBand14;
      s.entryMode = kModeCW;
      s.listOpen = true;
      return s;
    };
    maps->SetLinks(std::move(links));
    maps->Attach();
  }
  void Spot(const std::string& call, double mhz) {
    FreqListSpot s;
    s.call = call;
    char text[32];
    // Four decimals keep the burst test's steps of 0.0005 MHz apart, as in 14.0200 and 14.0205.
    std::snprintf(text, sizeof text, "%.4f", mhz);
    s.freqText = text;
    s.modeText = "CW";
    s.session = 0;
    table.Add(s);
  }
  // Only the ini is linked. The click and popup callbacks stay unset, so these tests send no mouse
  // presses to the map.
  std::unique_ptr<CDlgBandMap> Open(int n, int w = 200, int h = 900) {
    BandMapWindowLinks l;
    l.ini = &ini;
    auto window = std::make_unique<CDlgBandMap>(maps, n, l);
    window->resize(w, h);
    window->show();
    Settle();
    return window;
  }
  // The messages delivered and the windows' next frame come and gone.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      queue.Pump();
      QApplication::processEvents();
    }
    // Waiting a little longer than one frame lets a delayed layout happen before the last messages
    // are pumped.
    test::PumpFor(kBandMapSpotFrameMs + 10);
    queue.Pump();
    QApplication::processEvents();
  }
};

TEST(DlgBandMapTest, CaptionsAndControls) {
  Fixture f;
  auto main = f.Open(0);
  EXPECT_EQ(main->windowTitle(), "Band Map Main");
  EXPECT_FALSE(main->Button(6)->isEnabled()) << "B serves the Sub windows";
  EXPECT_FALSE(main->AutoBox()->isEnabled());
  EXPECT_EQ(main->Button(6)->width(), 1);
  auto sub15 = f.Open(15);
  EXPECT_EQ(sub15->windowTitle(), "Band Map Sub15");
  EXPECT_TRUE(sub15->Button(6)->isEnabled());
  EXPECT_TRUE(sub15->AutoBox()->isChecked());
  sub15->AutoBox()->setChecked(false);
  // The default of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(f.ini.GetInt("BandMap", "AutoBandModeSel", -1), 0);
  EXPECT_FALSE(f.maps->Window(15)->autoBandModeSel);
}

TEST(DlgBandMapTest, PaintsTheLabelsOfItsRangeOncePerTurn) {
  Fixture f;
  f.Spot("QQ9ZZ", 14.025);
  f.Spot("QQ8YY", 14.030);
  auto main = f.Open(0);
  BandMapWindow* w = main->State();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->snapshot.Count(), 2);
  const int before = w->paints;
  // All 500 requests fall before the queue is pumped, so they must merge into one layout.
  for (int i = 0; i < 500; ++i) f.maps->RefreshBandMaps(0);
  f.Settle();
  EXPECT_EQ(w->paints, before + 1);
  // A label's place differs from the background.
  const QImage image = main->grab().toImage();
  // A pixel near the bottom right corner, away from both labels, serves as the background.
  const QColor background = image.pixelColor(image.width() - 40, image.height() - 5);
  int drawn = 0;
  for (const BandMapPrimitive& p : w->layout.primitives) {
    if (p.spot < 0) continue;
    bool differs = false;
    for (int dx = 0; dx < 40 && !differs; ++dx)
      for (int dy = 0; dy < main->CharHeight() && !differs; ++dy)
        differs = image.pixelColor(p.x[0] + dx, p.y[0] + dy) != background;
    drawn += differs ? 1 : 0;
  }
  // The count is of primitives, not stations, so a further visible one carrying a spot index would
  // fail it.
  EXPECT_EQ(drawn, 2);
}

// A call is drawn as the font's own text drawing draws it: every pixel of the text the same.
TEST(DlgBandMapTest, ACallLooksAsTheFontDrawsIt) {
  Fixture f;
  f.Spot("QQ9ZZ/P", 14.025);
  auto main = f.Open(0);
  BandMapWindow* w = main->State();
  ASSERT_NE(w, nullptr);
  const QImage image = main->grab().toImage();
  const QFont& font = main->DisplayFont();
  const QFontMetrics metrics(font);
  int compared = 0;
  for (const BandMapPrimitive& p : w->layout.primitives) {
    if (p.spot < 0 || p.kind != BandMapPrimitive::Kind::kText) continue;
    const QRect box(p.x[0], p.y[0], metrics.horizontalAdvance("QQ9ZZ/P"), metrics.height());
    const QImage shown = image.copy(box);
    // The top right pixel of the text's box is taken as background, since the glyphs leave it
    // free.
    const QColor background = shown.pixelColor(box.width() - 1, 0);
    // The same image format on both sides lets the raw pixel values be compared exactly.
    QImage drawn(box.size(), shown.format());
    drawn.fill(background);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(QColorOfColorRef(p.colour));
    // drawText takes the baseline, while the primitive's y is the top of the text, hence the
    // ascent.
    painter.drawText(QPoint(0, metrics.ascent()), "QQ9ZZ/P");
    painter.end();
    int text = 0, differ = 0;
    for (int y = 0; y < box.height(); ++y) {
      // The spot's mark touches the label's first column.
      for (int x = 1; x < box.width(); ++x) {
        // Only pixels inked in the reference drawing are compared.
        if (drawn.pixelColor(x, y) == background) continue;
        ++text;
        differ += shown.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
      }
    }
    // Guards against a match that holds only because next to nothing was drawn.
    EXPECT_GT(text, 20);
    EXPECT_EQ(differ, 0) << "of " << text;
    ++compared;
  }
  // Without this count the test would pass when no text primitive was found at all.
  EXPECT_EQ(compared, 1);
}

// The places the window is asked to repaint.
struct PaintAreas : QObject {
  std::vector<QRect> areas;
  // Returning false lets the event go on, so the window still paints as usual.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(e)->rect());
    return false;
  }
  QRect Bounds() const {
    // The empty rectangle adds nothing to a union, so the result covers just the recorded areas.
    QRect all;
    for (const QRect& r : areas) all |= r;
    return all;
  }
};

// Spots as fast as they come give one layout a frame; a refresh that changes nothing repaints
// nothing, and a new spot repaints its own place, not the window.
TEST(DlgBandMapTest, SpotsInABurstLayOutOnceAFrameAndRepaintOnlyWhatChanged) {
  Fixture f;
  f.Spot("QQ9ZZ", 14.010);
  auto main = f.Open(0);
  BandMapWindow* w = main->State();
  ASSERT_NE(w, nullptr);
  PaintAreas paints;
  main->installEventFilter(&paints);

  int before = w->paints;
  f.maps->RefreshBandMaps(0);
  f.Settle();
  // The counter rises although no paint event arrives: it counts layouts, not repaints by Qt.
  EXPECT_EQ(w->paints, before + 1);
  EXPECT_TRUE(paints.areas.empty());

  QElapsedTimer clock;
  clock.start();
  before = w->paints;
  for (int i = 0; i < 40; ++i) {
    f.Spot("QQ" + std::to_string(i) + "A", 14.020 + 0.0005 * i);
    f.maps->RefreshBandMaps(0);
    f.queue.Pump();
    QApplication::processEvents();
  }
  // At most one layout for each frame length that has passed, and two to spare for the ends: after
  // three frame lengths, 5 are allowed.
  EXPECT_LE(w->paints - before, clock.elapsed() / kBandMapSpotFrameMs + 2);
  f.Settle();
  // The first spot and the 40 of the burst, whose calls QQ0A to QQ39A are all different.
  EXPECT_EQ(w->snapshot.Count(), 41);

  paints.areas.clear();
  f.Spot("QQ7XX", w->lo + (w->hi - w->lo) * 0.95);
  f.maps->RefreshBandMaps(0);
  f.Settle();
  QPoint label(-1, -1);
  for (const BandMapPrimitive& p : w->layout.primitives)
    if (p.spot >= 0 && w->snapshot.spots[static_cast<std::size_t>(p.spot)].call == "QQ7XX") label = {p.x[0] + 2, p.y[0] + 2};
  ASSERT_NE(label, QPoint(-1, -1));
  ASSERT_FALSE(paints.areas.empty());
  EXPECT_TRUE(paints.Bounds().contains(label));
  EXPECT_LT(paints.Bounds().height(), main->height() / 2);
}

TEST(DlgBandMapTest, DegenerateRangesAndTinyWindowsPaintWithoutRows) {
  Fixture f;
  f.Spot("QQ9ZZ", 14.025);
  auto main = f.Open(0);
  BandMapWindow* w = main->State();
  ASSERT_NE(w, nullptr);
  // First an empty range, then one whose upper end lies 0.01 MHz below the lower.
  for (double hi : {w->lo, w->lo - 0.01}) {
    w->hi = hi;
    f.maps->RefreshBandMaps(0);
    f.Settle();
    main->grab();
    EXPECT_EQ(w->layout.rows.TakenCount(), 0);
    EXPECT_EQ(w->snapshot.Count(), 0);
  }
  // With the reversed range left in place, the rows would be 0 whatever the window's height.
  f.maps->ReloadBandMapRanges();
  // No room for the scale: D = H - 2L - 20 is 0.
  const int L = main->CharHeight() * w->lineTenths / 10;
  // With a character height of 12 and 10 tenths, L is 12 and the height 44, so D is 44 - 24 - 20 =
  // 0.
  main->resize(200, 2 * L + 20);
  f.Settle();
  main->grab();
  EXPECT_EQ(w->layout.rows.TakenCount(), 0);
}

TEST(DlgBandMapTest, ReopeningReplacesTheStateAndTheOldWindowLetsGo) {
  Fixture f;
  auto first = f.Open(3);
  // The serial is copied now, because the second Open takes this state away from the first window.
  const int serial = first->State()->serial;
  auto second = f.Open(3);
  EXPECT_EQ(first->State(), nullptr);
  ASSERT_NE(second->State(), nullptr);
  EXPECT_NE(second->State()->serial, serial);
  // The old window ends after its successor has taken number 3, so its destructor must not remove
  // a state that is no longer its own.
  first.reset();
  EXPECT_TRUE(f.maps->Exists(3)) << "the old window's end leaves the new state";
  second->close();
  EXPECT_TRUE(second->isHidden());
  EXPECT_TRUE(f.maps->Exists(3)) << "closing only hides";
  second.reset();
  EXPECT_FALSE(f.maps->Exists(3));
}

}  // namespace
}  // namespace qbx
