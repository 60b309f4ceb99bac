// The sound system at start-up: a start that plays nothing (with the side tone loaded, as by
// default) looks at no sound device, so the sound system is not started and has nothing to
// report (without a sound server it would complain at every start); nor is the sound and
// printing module loaded before the first play.
#include <QApplication>
#include <QString>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "keying/CwKeyer.h"
#include "platform/MediaModulePlaces.h"
#include "program/ProgramFixture.h"
#include "support/EventLoopWait.h"

namespace qbx {
namespace {

std::mutex capturedLock;
std::vector<std::string>* captured = nullptr;

void Capture(QtMsgType, const QMessageLogContext& context, const QString& text) {
  std::lock_guard<std::mutex> guard(capturedLock);
  if (captured) captured->push_back(std::string(context.category ? context.category : "") + ": " + text.toStdString());
}

class ProgramSoundAtStart : public ProgramFixture {};

TEST_F(ProgramSoundAtStart, AStartThatPlaysNothingLeavesTheSoundSystemAlone) {
  WriteSettings("[CurrentData]\r\nQSOdata24h=0\r\n[CW]\r\nDirectX=1\r\n");
  audio = nullptr;  // the program's own sound output and devices
  voice = VoiceDevices{};
  std::vector<std::string> messages;
  {
    std::lock_guard<std::mutex> guard(capturedLock);
    captured = &messages;
  }
  const QtMessageHandler previous = qInstallMessageHandler(Capture);
  StartProgram();
  QApplication::processEvents();
  StopProgram();
  qInstallMessageHandler(previous);
  std::lock_guard<std::mutex> guard(capturedLock);
  captured = nullptr;
  for (const std::string& m : messages) {
    EXPECT_EQ(m.find("Audio"), std::string::npos) << m;
    EXPECT_EQ(m.find("multimedia"), std::string::npos) << m;
  }
}

bool MediaModuleMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(kMediaModuleFile) != std::string::npos) return true;
  return false;
}

// In a process of its own: another test of this program may have loaded the module.
TEST_F(ProgramSoundAtStart, TheSoundModuleIsMappedAtTheFirstPlayNotAtStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        WriteSettings("[CurrentData]\r\nQSOdata24h=0\r\n[CW]\r\nDirectX=1\r\nBeep=1\r\n");
        audio = nullptr;
        voice = VoiceDevices{};
        StartProgram();
        const bool atStart = MediaModuleMapped();
        program->Keyer().StartCwSend("E", 0);  // the side tone sounds at the key-down
        const bool atPlay = test::PumpUntil(MediaModuleMapped);
        std::fprintf(stderr, "mapped at start: %d, at the first play: %d\n", atStart, atPlay);
        std::_Exit(!atStart && atPlay ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qbx
