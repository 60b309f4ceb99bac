// One repaint of each S-meter window over a kept face picture (values arrive several times a
// second while the meters are open).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>

#include "station/ui/DlgSmeter.h"
#include "station/ui/SmeterMeters.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Both meter windows over one set of rig settings. The links hold a pointer to rigctl, so rigctl
// is declared before meters and is destroyed after it.
struct Meters {
  TempFolder dir;
  StationSettings::RigCtl rigctl;
  std::unique_ptr<SmeterMeters> meters;
  CDlgSmeterA* analog = nullptr;
  CDlgSmeterV* bar = nullptr;
  Meters() {
    // The face pictures are written to the folder first, under the names the settings below give,
    // so they exist when the meters are created.
    QImage face(640, 430, QImage::Format_RGB32);
    face.fill(Qt::white);
    face.save(QString::fromStdString(dir.File("a.jpg")), "JPG");
    face.save(QString::fromStdString(dir.File("v.jpg")), "JPG");
    SmeterRigSettings s{30, 66, 4, 280, 380, 21, 9, 92, "a.jpg", "v.jpg"};
    StoreSmeterSettings(rigctl, 1, s);
    StoreSmeterSettings(rigctl, 2, s);
    rigctl.SmeterFixV = 1;
    SmeterLinks links;
    links.rigctl = &rigctl;
    links.activeRig = [] { return 1; };
    meters = std::make_unique<SmeterMeters>(dir.path(), links);
    ChildWindowRequest request;
    // The casts are unchecked: they hold only while each Create call returns exactly that window
    // class.
    analog = static_cast<CDlgSmeterA*>(meters->CreateAnalog(nullptr, request));
    bar = static_cast<CDlgSmeterV*>(meters->CreateBar(nullptr, request));
    analog->resize(300, 200);
    bar->resize(80, 500);
  }
};

void BM_SmeterAnalogRepaint(benchmark::State& state) {
  Meters m;
  int value = 0;
  for (auto _ : state) {
    // The value runs 0 to 29 and then starts again at 0, so two repaints in a row never get the
    // same value.
    m.meters->UpdateSmeters(value++ % 30, 0);
    // grab() renders the widget into a pixmap at once, so the painting falls inside the timed loop
    // although the window is never shown.
    benchmark::DoNotOptimize(m.analog->grab());
  }
}
BENCHMARK(BM_SmeterAnalogRepaint)->Unit(benchmark::kMillisecond);

void BM_SmeterBarRepaint(benchmark::State& state) {
  Meters m;
  int value = 0;
  for (auto _ : state) {
    m.meters->UpdateVerticalSmeter(value++ % 30);
    benchmark::DoNotOptimize(m.bar->grab());
  }
}
BENCHMARK(BM_SmeterBarRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
