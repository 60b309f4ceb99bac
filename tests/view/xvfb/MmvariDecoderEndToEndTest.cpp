// The decoders' spots on a real display: the program with an IC-7300 on a pseudo-terminal
// reporting 14.080 MHz, the frequency list and Main open, a modem host with recording controls
// joined to the program, and the multi-channel window open. A CQ decoded on channel 2 becomes
// a spot at the channel's frequency, Main shows it, and a click on its label puts the call in
// the Call box. The scan button then moves the rig, and timer 20 steps it.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include "cluster/BandMapWindows.h"
#include "cluster/FreqListComponent.h"
#include "cluster/ui/DlgBandMap.h"
#include "digital/MmvariDecoderWindows.h"
#include "fakes/FakeRadio.h"
#include "fakes/RecordingMmvariDecoderHost.h"
#include "support/EventLoopWait.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/BandMapWiring.h"
#include "program/wiring/MmvariDecoderWiring.h"
#include "view/ViewTimers.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

using test::PumpFor;
using test::PumpUntil;

class MmvariDecoderEndToEnd : public ProgramFixture {};

TEST_F(MmvariDecoderEndToEnd, ADecodedCqBecomesASpotOnMainThatAClickTakes) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nIcomGet=0\r\nRIG=1\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n"
                "[FreqModeTelnet]\r\nRTTY=1\r\n"
                "[CurrentData]\r\nFrequency=4\r\nMode=1\r\n[SerialPorts]\r\nCOM3=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  ASSERT_TRUE(box.shown().empty()) << box.shown()[0].text;

  for (int command : {32971, kCmdBandMapMain}) {
    QAction* open = program->Frame().MenuAction(command);
    ASSERT_NE(open, nullptr) << command;
    open->setEnabled(true);
    open->trigger();
  }
  CDlgBandMap* main = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = dynamic_cast<CDlgBandMap*>(w); m && m->LinksAlive() && m->Index() == 0 && m->State() && m->isVisible()) main = m;
    return main != nullptr;
  }));
  // 14.080000 MHz from the radio (transceive).
  radio.Send(std::string("\xFE\xFE\x00\x94\x00\x00\x00\x08\x14\x00\xFD", 11));
  ASSERT_TRUE(PumpUntil([&] { return program->FreqList().GetFreqListVfoMHz() > 14.0; }));

  // The host window opens and its "ﾏﾙﾁ表示" button opens the multi-channel window.
  RecordingMmvariDecoderHost host;
  program->MmvariDecoders().SetHost(&host);
  MmvariDecoderWindows& decoders = program->MmvariDecoders().Windows();
  decoders.OpenMultiChannelWindow();
  ASSERT_NE(decoders.MultiChannel(), nullptr);
  decoders.ShowChannelFrequency(2, 1500);
  EXPECT_EQ(decoders.MultiChannel()->Row(2).freqText, "14,080,710");
  // The CQ arrives over the channel's texts; the sixth brings the search.
  for (const char* text : {"CQ DE ", "QQ9ZZ ", "QQ9ZZ ", "K", " ", " "}) decoders.OnChannelText(2, text);
  EXPECT_EQ(decoders.MultiChannel()->Row(2).call, "QQ9ZZ");

  const FreqListTable& table = program->FreqList().Table();
  int entry = -1;
  for (int i = 0; i < table.Count(); ++i)
    if (table.Entry(i).call == "QQ9ZZ") entry = i;
  ASSERT_GE(entry, 0);
  EXPECT_NEAR(table.Entry(entry).frequency, 14.080710, 1e-9);

  BandMapWindow* state = main->State();
  ASSERT_NE(state, nullptr);
  const auto label = [&]() -> QPoint {
    for (const BandMapPrimitive& p : state->layout.primitives)
      if (p.spot >= 0 && state->snapshot.spots[static_cast<std::size_t>(p.spot)].call == "QQ9ZZ")
        return {p.x[0] + 2, p.y[0] + 2};
    return {-1, -1};
  };
  ASSERT_TRUE(PumpUntil([&] { return label().x() >= 0; }));
  PumpFor(200);

  const QPoint at = label();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), main->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), main->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(main, &release);
  EXPECT_TRUE(PumpUntil([&] { return program->View().BoxText(kCtlCallBox) == "QQ9ZZ"; }));

  // The scan button: the rig goes to 14.075 MHz, and timer 20, through the view's timer
  // dispatch, steps it to 14.0775 MHz (the frequency's BCD bytes in the CI-V frames).
  radio.ClearReceived();
  decoders.MultiChannel()->OnScanButton();
  EXPECT_TRUE(program->Timers().IsRunning(20));
  const auto received = [&](const char* bcd) {
    return PumpUntil([&] { return radio.AllReceived().find(std::string(bcd, 4)) != std::string::npos; });
  };
  EXPECT_TRUE(received("\x00\x50\x07\x14"));
  program->ViewTimer().OnTimer(20);
  EXPECT_TRUE(received("\x00\x75\x07\x14"));

  // The host goes: its decoder window with it, and the scan stops.
  program->MmvariDecoders().SetHost(nullptr);
  EXPECT_EQ(decoders.MultiChannel(), nullptr);
  EXPECT_FALSE(program->Timers().IsRunning(20));
  StopProgram();
}

}  // namespace
}  // namespace qbx
