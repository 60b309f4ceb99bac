// The whole program as main() builds it (the composition root) in a fresh program folder, with
// the real clock, scripted message boxes and file dialogs; started and stopped by the test.
#pragma once

#include <memory>
#include <string>

#include <QApplication>
#include <gtest/gtest.h>

#include "fakes/ScriptedChoosers.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/AudioDevices.h"
#include "platform/AudioFilePlayer.h"
#include "platform/AudioInput.h"
#include "platform/AudioOutput.h"
#include "platform/AudioStream.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "program/ProgramWiring.h"

namespace qbx {

class ICompanionWindow;
class IKeyPath;
class IOneShotTimers;
class IOmniRigServer;
class ISerialPortFactory;
class IViewStartupLinks;
class ITcpClientFactory;
class INetworkInterfaces;

class ProgramFixture : public ::testing::Test {
 protected:
  // The settings file, and an empty entity file so that the start-up finds one.
  void WriteSettings(const std::string& settings) {
    ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrix.ini"), settings));
    ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), ""));
    // The side tone the program folder ships with (a few samples are enough).
    ASSERT_TRUE(WriteFileAtomic(folder.File("CW_TONE.WAV"), SideToneWave()));
    // The general band plans it ships with.
    for (const char* plan : {"bandmap_JA.bmf", "bandmap_DX.bmf"})
      ASSERT_TRUE(CopyFileTo(std::string(QBX_RES_DIR) + "/" + plan, folder.File(plan), false));
  }
  static std::string SideToneWave() {
    const std::string fmt("fmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x22\x56\0\0\x01\0\x08\0", 24);
    const std::string data("data\x04\0\0\0\x80\xA0\x80\x60", 12);
    const std::string body = "WAVE" + fmt + data;
    return "RIFF" + std::string(1, static_cast<char>(body.size())) + std::string(3, '\0') + body;
  }
  // Starts the program on the settings file as it is on disk.
  void StartProgram(const std::string& commandLine = {}, IViewStartupLinks* links = nullptr) {
    ini = std::make_unique<IniStore>(folder.File("quelbrix.ini"));
    program = std::make_unique<QuelbrixProgram>(
        ProgramPlace{folder.path(), commandLine, links, ports, keyPath, keyerTimers, omniRig, nullptr, audio, voice, &fonts,
                     &colours, companions, sockets, interfaces}, *ini,
        box, dialog, clock);
    program->Show();
    QApplication::processEvents();
  }
  void StopProgram() {
    program.reset();
    ini.reset();
    QApplication::processEvents();
  }
  void TearDown() override { StopProgram(); }

  TempFolder folder;
  RealClock clock;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  // The font and colour choosers (an empty script cancels).
  test::ScriptedFontChooser fonts;
  test::ScriptedColourChooser colours;
  std::unique_ptr<IniStore> ini;
  std::unique_ptr<QuelbrixProgram> program;
  // The keying path and the keyer's timers the program is started with (null: its own).
  IKeyPath* keyPath = nullptr;
  IOneShotTimers* keyerTimers = nullptr;
  // The OmniRig server the program is started with (null: none available).
  IOmniRigServer* omniRig = nullptr;
  // The serial ports the program is started with (null: its own).
  ISerialPortFactory* ports = nullptr;
  // The companion programs' windows (null: the program's own, TCP to the rotator controllers'
  // ports of [Rotator], none by default).
  ICompanionWindow* companions = nullptr;
  // The telnet sessions' TCP clients and the interface list (null: the program's own).
  ITcpClientFactory* sockets = nullptr;
  INetworkInterfaces* interfaces = nullptr;
  // The side tone's output: none unless a test records it.
  NullAudioOutput noAudio;
  IAudioOutput* audio = &noAudio;
  // The voice keyer's, the recorder's and the memo's sound devices: none unless a test
  // hands in its own.
  NullAudioInput noInput;
  NullAudioStreamOutput noStream;
  NullAudioFilePlayer noVoicePlayer, noRecordingPlayer;
  NullAudioDevices noDevices;
  VoiceDevices voice{&noInput, &noStream, &noVoicePlayer, &noRecordingPlayer, &noDevices,
                     [](const std::string&) { return std::int64_t{1} << 40; }};
};

}  // namespace qbx
