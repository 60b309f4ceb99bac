// The band-switch window in the whole program: opened from its menu, a preset button tunes an
// IC-7300 behind a pseudo-terminal and moves the entry window; closed, it stays away at the
// next start.
#include <chrono>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "fakes/FakeRadio.h"
#include "rig/ui/DlgRigBandSel.h"
#include "support/ByteString.h"
#include "support/EventLoopWait.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

// Drives one run from start to quit: the settings and the radio's canned CI-V replies are prepared
// first, then the program starts, reads the radio and opens the window through its menu action. A
// click on a preset has to show up twice, as frames received by the radio and as band and mode in
// the entry window. The settings file is read afresh after the program has stopped, since that is
// what a later start would find.
class ProgramRigBandSel : public ProgramFixture {};

using test::PumpUntil;
using test::PumpFor;
using test::Bytes;

// Looks among the visible top-level windows, so a window that exists but is hidden counts as not
// found and gives nullptr.
CDlgRigBandSel* FindWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<CDlgRigBandSel*>(w); d && d->isVisible()) return d;
  }
  return nullptr;
}

TEST_F(ProgramRigBandSel, ButtonTunesTheRigAndTheWindowClosesForGood) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  const std::string readFreq = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD});
  const std::string readMode = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x04, 0xFD});
  // CI-V sends the frequency as BCD, lowest digits first: 00 50 02 14 00 read backwards is
  // 0014025000 Hz, or 14.025 MHz.
  radio.OnRequest(readFreq, Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x03, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD}));
  radio.OnRequest(readMode, Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x04, 0x03, 0x01, 0xFD}));
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\nReadWait=20\r\nFREQF04M00=14.0100\r\nRIGF04M00=1\r\n"
                "FREQF02M00=7.0100\r\nRIGF02M00=1\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\nBaud=2\r\n"
                "[CurrentData]\r\nFrequency=4\r\nMode=0\r\n[SerialPorts]\r\nCOM3=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  CEntryView& view = program->View();
  ASSERT_TRUE(PumpUntil([&] { return radio.AllReceived().find(readMode) != std::string::npos; }, 8));
  PumpFor(300);

  QAction* menu = nullptr;
  for (QAction* a : program->Frame().findChildren<QAction*>()) {
    if (a->data().isValid() && a->data().toInt() == kCmdShowRigBandSelect) menu = a;
  }
  ASSERT_NE(menu, nullptr);
  menu->trigger();
  CDlgRigBandSel* window = FindWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ini->GetInt("Window", "RigBandSel", 0), 1);
  // The file lists F04 before F02, yet the 7 MHz preset is expected on the first button.
  ASSERT_EQ(window->Button(966)->text(), "7M CW");
  EXPECT_EQ(window->Button(967)->text(), "14M CW");

  // From now on the radio reports the preset's frequency.
  radio.SetReply(readFreq, Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x03, 0x00, 0x00, 0x01, 0x07, 0x00, 0xFD}));
  radio.ClearReceived();
  window->Button(966)->click();
  const std::string cwFrame = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x03, 0xFD});
  const std::string freqFrame = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x05, 0x00, 0x00, 0x01, 0x07, 0x00, 0xFD});
  ASSERT_TRUE(PumpUntil([&] { return radio.AllReceived().find(freqFrame) != std::string::npos; }, 8));
  // rfind at position 0 is a starts-with test: the mode frame must be the first bytes since the
  // clear, with the frequency frame directly behind it.
  EXPECT_EQ(radio.AllReceived().rfind(cwFrame + freqFrame, 0), 0u);
  EXPECT_TRUE(PumpUntil([&] { return view.State().band == kBand7 && view.State().mode == kModeCW; }, 8));
  PumpFor(300);
  EXPECT_TRUE(box.shown().empty());

  window->move(window->pos() + QPoint(5, 5));
  window->close();
  PumpFor(50);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  IniStore after(folder.File("quelbrix.ini"));
  // The fallback is 1, so a missing key fails as well; the close must have written 0.
  EXPECT_EQ(after.GetInt("Window", "RigBandSel", 1), 0);
  EXPECT_TRUE(after.HasKey("Settings", "rigwinleft"));
  EXPECT_TRUE(after.HasKey("Settings", "rigwintop"));
  EXPECT_EQ(after.GetInt("Settings", "rigwinratex", 0), 100);
}

}  // namespace
}  // namespace qbx
