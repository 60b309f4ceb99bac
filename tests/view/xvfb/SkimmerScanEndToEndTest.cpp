// The skimmer scan on a real display: session 0 connected to a fake skimmer node through the
// telnet window, scan mode 1 over 7 MHz alone at the least interval. A mouse click on the
// window's scan button starts the scan, the node is told to listen at the band's CW segment
// step by step, and moving the entry form to 7 MHz with the skip on stops the steps.
#include <QApplication>
#include <QPushButton>

#include <string>

#include "app/BandCode.h"
#include "cluster/ui/DlgTelnetMain.h"
#include "support/EventLoopWait.h"
#include "support/FakeClusterServer.h"
#include "support/XClicks.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "program/ProgramFixture.h"
#include "program/wiring/TelnetWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

using test::PumpFor;
using test::PumpUntil;
using test::XClicks;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class SkimmerScanEndToEnd : public ProgramFixture {};

TEST_F(SkimmerScanEndToEnd, TheButtonStartsTheStepsAndTheOperatingBandStopsThem) {
  test::FakeClusterServer server;
  ASSERT_TRUE(server.listening());
  WriteSettings("[CurrentData]\r\nFrequency=4\r\nMode=0\r\n[TelnetSetting]\r\nSKimmerScanMode0=1\r\n"
                "SKimmerScanTpitch0=5\r\nSKimmerScanFpitch0=3\r\nSKimmerScanSkip0=1\r\nSKimmerScanBand020=1\r\n");
  StartProgram();

  program->FrameView().OnCommand(kCmdShowTelnet);
  ASSERT_TRUE(program->Windows().HasWindow(ChildWindowId::kTelnet, 0));
  program->Telnet().ConnectTelnet(0, "127.0.0.1", std::to_string(server.port()), "QQ1NODE");
  ASSERT_TRUE(PumpUntil([&] { return program->Telnet().Session(0).connected() && server.clientCount() == 1; }));
  CDlgTelnetMain* window = program->Telnet().Window(0);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return window->isVisible(); }));
  QPushButton* scan = window->Button(CDlgTelnetMain::kScan);
  ASSERT_TRUE(scan->isEnabled());
  ASSERT_EQ(scan->text(), QString::fromUtf8("Scan停止"));

  XClicks x;
  if (!x.ok()) GTEST_SKIP() << "no X display with the XTest extension";
  x.Click(scan, QPoint(scan->width() / 2, scan->height() / 2));
  EXPECT_TRUE(PumpUntil([&] { return scan->text() == QString::fromUtf8("Scan中"); }));
  const std::string first = "SKIMMER/QSY 7000.00\r\n", second = "SKIMMER/QSY 7003.00\r\n";
  ASSERT_TRUE(PumpUntil([&] { return server.client().received.find(first) != std::string::npos; }, 20))
      << server.client().received;
  ASSERT_TRUE(PumpUntil([&] { return server.client().received.find(second) != std::string::npos; }, 20))
      << server.client().received;
  EXPECT_LT(server.client().received.find(first), server.client().received.find(second));

  // The operating band moves onto the scanned band: with the skip on, no further step is sent.
  CEntryView& view = program->View();
  const BandCode old = view.State().band;
  view.State().band = kBand7;
  view.BandChanged(old, 0);
  const std::size_t steps = Count(server.client().received, "SKIMMER/QSY");
  PumpFor(8000);  // longer than one step's interval
  EXPECT_EQ(Count(server.client().received, "SKIMMER/QSY"), steps) << server.client().received;

  program->Telnet().CloseTelnetSession(0, false);
  StopProgram();
}

}  // namespace
}  // namespace qbx
