// The sound system at start-up: a start that plays nothing (with the side tone loaded, as by
// default) looks at no sound device, so the sound system is not started and has nothing to
// report (without a sound server it would complain at every start).
#include <QApplication>
#include <QString>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "program/ProgramFixture.h"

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

}  // namespace
}  // namespace qbx
