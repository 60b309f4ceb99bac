// The real program moving an IC-7300 behind a pseudo-terminal: a frequency typed into the Call
// box sets the radio's mode, then its frequency, then reads it back, and the entry window
// follows.
#include <chrono>
#include <cstdio>
#include <functional>

#include <QApplication>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "fakes/FakeRadio.h"
#include "support/ByteString.h"
#include "support/EventLoopWait.h"
#include "view/EntryView.h"
#include "program/ProgramFixture.h"
#include "view/EntryControls.h"
#include "view/KeyRouter.h"

namespace qbx {
namespace {

class ProgramRigQsy : public ProgramFixture {};

using test::PumpUntil;
using test::PumpFor;

std::string Hex(const std::string& s) {
  std::string out;
  char b[4];
  for (unsigned char c : s) {
    std::snprintf(b, sizeof b, "%02X ", c);
    out += b;
  }
  return out;
}

using test::Bytes;

TEST_F(ProgramRigQsy, TypedFrequencySetsModeThenFrequencyThenReadsBack) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  const std::string cwFrame = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x03, 0xFD});
  const std::string freqFrame = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x05, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD});
  const std::string readFreq = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD});
  const std::string readMode = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x04, 0xFD});
  radio.OnRequest(readFreq, Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x03, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD}));
  radio.OnRequest(readMode, Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x04, 0x03, 0x01, 0xFD}));
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\nReadWait=20\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\nBaud=2\r\n"
                "[CurrentData]\r\nFrequency=2\r\nMode=2\r\nFreqInputEnable=1\r\n[SerialPorts]\r\nCOM3=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  CEntryView& view = program->View();
  // The start-up read ends first.
  ASSERT_TRUE(PumpUntil([&] { return radio.AllReceived().find(readMode) != std::string::npos; }, 8));
  PumpFor(300);
  auto type = [&](const std::string& text) {
    view.OnBoxFocused(kCtlCallBox);
    view.OnBoxTextChanged(kCtlCallBox, text);
    view.OnEnterKey({});
  };

  for (const char* typed : {"14.025/CW", "14.025"}) {
    // Start elsewhere so that the band and mode visibly follow.
    view.State().band = kBand7;
    view.State().mode = kModeSSB;
    radio.ClearReceived();
    type(typed);
    EXPECT_EQ(view.BoxText(kCtlCallBox), "") << typed;
    // The band plan makes 14.025 CW when no mode is typed.
    ASSERT_TRUE(PumpUntil([&] { return radio.AllReceived().find(cwFrame + freqFrame) != std::string::npos; }, 8))
        << typed << " " << Hex(radio.AllReceived());
    EXPECT_EQ(radio.AllReceived().rfind(cwFrame + freqFrame, 0), 0u) << typed;
    EXPECT_TRUE(PumpUntil([&] { return view.State().band == kBand14 && view.State().mode == kModeCW; }, 8))
        << typed << " band " << view.State().band << " mode " << view.State().mode;
    PumpFor(300);  // the read-back's pauses run out
    // The read-back is answered by the VFO row the start-up read filled: nothing more goes out.
    EXPECT_EQ(radio.AllReceived(), cwFrame + freqFrame) << typed << " " << Hex(radio.AllReceived());
  }
  // Shift+Up moves one CW step (1 kHz without CW_step) from the frequency the QSY left.
  radio.ClearReceived();
  KeyEvent up;
  up.vk = VK_UP;
  up.modifiers = kModShift;
  view.Keys().PreTranslateKey(up, KeyFocus::CallBox);
  const std::string stepped = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x05, 0x00, 0x60, 0x02, 0x14, 0x00, 0xFD});
  EXPECT_TRUE(PumpUntil([&] { return radio.AllReceived().find(stepped) != std::string::npos; }, 8));
  EXPECT_EQ(radio.AllReceived().find(cwFrame), std::string::npos);  // a step sets no mode
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx
