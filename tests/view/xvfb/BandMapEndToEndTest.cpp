// The main band map on a real display: the program with an IC-7300 on a pseudo-terminal
// reporting 14.020 MHz CW, Main opened from its menu item, and spots from a cluster node read
// by a telnet session into the program's spot intake. The window shows both calls where the
// layout puts them and the VFO in its header; mouse clicks made through the X server take a
// station (call box, the radio tuned, the dupe check's answer) and tune from the scale.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <cmath>
#include <cstdio>

#include "cluster/BandMapActions.h"
#include "cluster/BandMapHit.h"
#include "cluster/BandMapWindows.h"
#include "cluster/FreqListComponent.h"
#include "cluster/TelnetSession.h"
#include "cluster/ui/DlgBandMap.h"
#include "fakes/FakeRadio.h"
#include "platform/ui/ModuleNet.h"
#include "support/EventLoopWait.h"
#include "support/FakeClusterServer.h"
#include "support/XClicks.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/BandMapWiring.h"

namespace qbx {
namespace {

using test::PumpFor;
using test::PumpUntil;
using test::XClicks;

// The session's lines go to the program's intake as the telnet path hands them.
struct IntakeSink : ITelnetLineSink {
  FreqListComponent* list = nullptr;
  void TakeTelnetLine(std::string_view line, int session) override {
    if (list) list->Intake().TakeSpotLine(std::string(line), 0, 1, session);
  }
};

struct QuietHooks : ITelnetSessionHooks {
  void ShowTelnetMessage(const std::string&) override {}
};

std::string HexOf(const std::string& bytes) {
  std::string hex;
  char two[4];
  for (unsigned char b : bytes) {
    std::snprintf(two, sizeof two, "%02X ", b);
    hex += two;
  }
  return hex;
}

// The IC-7300's frequency-set frame (address 94 from E0) for a frequency in MHz as the
// program's QSY text gives it ("%.5f").
std::string FrequencyFrame(double mhz) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5f", mhz);
  long long hz = std::llround(std::atof(text) * 1e6);
  std::string frame("\xFE\xFE\x94\xE0\x05", 5);
  for (int i = 0; i < 5; ++i) {
    const int low = static_cast<int>(hz % 10);
    hz /= 10;
    const int high = static_cast<int>(hz % 10);
    hz /= 10;
    frame += static_cast<char>(high << 4 | low);
  }
  return frame + "\xFD";
}

class BandMapEndToEnd : public ProgramFixture {
 protected:
  CDlgBandMap* OpenMain() {
    program->Frame().MenuAction(kCmdBandMapMain)->trigger();
    CDlgBandMap* main = nullptr;
    EXPECT_TRUE(PumpUntil([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<CDlgBandMap*>(w); m && m->LinksAlive() && m->Index() == 0 && m->State() && m->isVisible()) main = m;
      return main != nullptr;
    }));
    return main;
  }
};

TEST_F(BandMapEndToEnd, SpotsFromTheNodeAppearOnMainWithTheVfoHeader) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nIcomGet=0\r\nRIG=1\r\nBandMapVFOdecimalkHz=0\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n"
                "[TelnetSetting]\r\nFLIST=1\r\n[CurrentData]\r\nFrequency=4\r\nMode=0\r\n[SerialPorts]\r\nCOM3=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  ASSERT_TRUE(box.shown().empty()) << box.shown()[0].text;

  QAction* open = program->Frame().MenuAction(kCmdBandMapMain);
  ASSERT_NE(open, nullptr);
  open->trigger();
  CDlgBandMap* main = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = dynamic_cast<CDlgBandMap*>(w); m && m->LinksAlive() && m->Index() == 0 && m->State() && m->isVisible()) main = m;
    return main != nullptr;
  }));

  // 14.020000 MHz and CW from the radio (transceive).
  radio.Send(std::string("\xFE\xFE\x00\x94\x00\x00\x00\x02\x14\x00\xFD", 11));
  radio.Send(std::string("\xFE\xFE\x00\x94\x01\x03\xFD", 7));
  ASSERT_TRUE(PumpUntil([&] { return program->FreqList().GetVfoRow().mhz > 14.0; }));

  test::FakeClusterServer server;
  ModuleTcpClientFactory sockets;
  IntakeSink sink;
  sink.list = &program->FreqList();
  QuietHooks hooks;
  TelnetSession session{0, sockets, sink, hooks};
  session.SetWindowOpen(true);
  session.ConnectTelnet("127.0.0.1", std::to_string(server.port()), "QQ1NODE");
  ASSERT_TRUE(PumpUntil([&] { return session.connected() && server.clientCount() == 1; }));
  server.Send("DX de QQ1ABC: 14025.0 QQ9ZZ" + std::string(7, ' ') + "CW 25 dB 28 WPM CQ" + std::string(12, ' ') +
              "1234Z\r\n");
  server.Send("DX de QQ1ABC: 14030.0 QQ8YY" + std::string(7, ' ') + "CW 22 dB 24 WPM CQ" + std::string(12, ' ') +
              "1235Z\r\n");

  BandMapWindow* state = main->State();
  ASSERT_NE(state, nullptr);
  const auto holds = [&](const std::string& call) {
    for (const BandMapSpot& s : state->snapshot.spots)
      if (s.call == call) return true;
    return false;
  };
  ASSERT_TRUE(PumpUntil([&] { return holds("QQ9ZZ") && holds("QQ8YY"); }));
  PumpFor(200);

  // The rows match the layout of the window's actual size.
  BandMapLayoutInput in;
  in.geometry.charHeight = main->CharHeight();
  in.geometry.lineTenths = state->lineTenths;
  in.geometry.width = main->width();
  in.geometry.height = main->height();
  in.geometry.lo = state->lo;
  in.geometry.hi = state->hi;
  in.snapshot = &state->snapshot;
  in.rules.vfoFreq = state->vfoFreq;
  const BandMapLayoutResult expected = LayOutBandMap(in);
  EXPECT_EQ(state->layout.rows.taken, expected.rows.taken);
  EXPECT_EQ(state->layout.rows.spot, expected.rows.spot);
  ASSERT_FALSE(state->layout.primitives.empty());
  EXPECT_EQ(state->layout.primitives[0].text, "14.02000 MHz");

  // Both labels are drawn: the window's picture differs from its background there.
  const QImage image = main->grab().toImage();
  const QColor background = image.pixelColor(image.width() / 2, image.height() - 3);
  int drawn = 0;
  for (const BandMapPrimitive& p : state->layout.primitives) {
    if (p.spot < 0) continue;
    bool differs = false;
    for (int dx = 0; dx < 3 * main->CharHeight() && !differs; ++dx)
      for (int dy = 0; dy < main->CharHeight() && !differs; ++dy)
        differs = image.pixelColor(p.x[0] + dx, p.y[0] + dy) != background;
    drawn += differs ? 1 : 0;
  }
  EXPECT_EQ(drawn, 2);
  session.CloseTelnetSession(false);
  StopProgram();
}

TEST_F(BandMapEndToEnd, ClicksOnALabelAndOnTheScaleTakeTheStationAndTune) {
  XClicks x;
  if (!x.ok()) GTEST_SKIP() << "no X display with the XTest extension";
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nIcomGet=0\r\nRIG=1\r\nBandMapVFOdecimalkHz=0\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n"
                "[TelnetSetting]\r\nFLIST=1\r\n[CurrentData]\r\nFrequency=4\r\nMode=0\r\n[SerialPorts]\r\nCOM3=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  ASSERT_TRUE(box.shown().empty()) << box.shown()[0].text;
  CDlgBandMap* main = OpenMain();
  ASSERT_NE(main, nullptr);
  QAction* list = program->Frame().MenuAction(32971);  // "周波数リスト表示"
  ASSERT_NE(list, nullptr);
  list->trigger();
  radio.Send(std::string("\xFE\xFE\x00\x94\x00\x00\x00\x02\x14\x00\xFD", 11));
  radio.Send(std::string("\xFE\xFE\x00\x94\x01\x03\xFD", 7));
  ASSERT_TRUE(PumpUntil([&] { return program->FreqList().GetVfoRow().mhz > 14.0; }));

  test::FakeClusterServer server;
  ModuleTcpClientFactory sockets;
  IntakeSink sink;
  sink.list = &program->FreqList();
  QuietHooks hooks;
  TelnetSession session{0, sockets, sink, hooks};
  session.SetWindowOpen(true);
  session.ConnectTelnet("127.0.0.1", std::to_string(server.port()), "QQ1NODE");
  ASSERT_TRUE(PumpUntil([&] { return session.connected() && server.clientCount() == 1; }));
  server.Send("DX de QQ1ABC: 14025.0 QQ9ZZ" + std::string(7, ' ') + "CW 25 dB 28 WPM CQ" + std::string(12, ' ') +
              "1234Z\r\n");
  BandMapWindow* state = main->State();
  ASSERT_NE(state, nullptr);
  QPoint label(-1, -1);
  ASSERT_TRUE(PumpUntil([&] {
    for (const BandMapPrimitive& p : state->layout.primitives)
      if (p.spot >= 0 && state->snapshot.spots[static_cast<std::size_t>(p.spot)].call == "QQ9ZZ")
        label = {p.x[0] + 3, p.y[0] + 3};
    return label.x() >= 0;
  }));
  main->raise();
  main->activateWindow();
  PumpFor(200);

  radio.ClearReceived();
  x.Click(main, label);
  ASSERT_TRUE(PumpUntil([&] { return program->View().BoxText(kCtlCallBox) == "QQ9ZZ"; }));
  // The program writes to the radio from its event loop.
  const auto received = [&](const std::string& frame) {
    return PumpUntil([&] { return radio.AllReceived().find(frame) != std::string::npos; }, 5);
  };
  EXPECT_TRUE(received(std::string("\xFE\xFE\x94\xE0\x05\x00\x50\x02\x14\x00\xFD", 11)))
      << HexOf(radio.AllReceived());
  EXPECT_TRUE(PumpUntil([&] { return program->View().StatusText() == "OK! No QSO before."; }, 5))
      << program->View().StatusText();

  // The scale at the pixel of 14.030: the radio gets that pixel's frequency.
  const BandMapGeometry g = WindowGeometry(*state, main->width(), main->height(), main->CharHeight());
  const BandMapMetrics& m = state->layout.metrics;
  ASSERT_TRUE(m.drawable);
  const QPoint scale(m.rulerX - 2, BandMapDrawnY(g, m, 14.030));
  const BandMapHit hit = HitTestBandMap(g, m, state->layout.rows, scale.x(), scale.y(), BandMapHitUse::kLeftClick);
  ASSERT_EQ(hit.kind, BandMapHit::Kind::kScale);
  EXPECT_LE(std::fabs(hit.frequency - 14.030), (state->hi - state->lo) / m.usable);
  radio.ClearReceived();
  x.Click(main, scale);
  EXPECT_TRUE(received(FrequencyFrame(hit.frequency))) << HexOf(radio.AllReceived());
  PumpFor(100);  // no click left in the queue when the program goes
  session.CloseTelnetSession(false);
  StopProgram();
}

}  // namespace
}  // namespace qbx
