// The voice keyer, the QSO recorder and the voice memo in the whole program (offscreen), on
// fake sound devices and a recording keying path: F5 in phone plays the CQ file with PTT
// around it, a logged QSO leaves its recording, F2 takes a memo, the QSO list plays a
// recording back.
#include <QApplication>
#include <QTableView>
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/FakeAudio.h"
#include "fakes/RecordingKeyPath.h"
#include "platform/AudioWave.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TestKeys.h"
#include "view/ui/EntryForm.h"
#include "program/ProgramFixture.h"
#include "app/QuelbrixDoc.h"
#include "keying/ui/VoiceComponents.h"
#include "platform/Clock.h"
#include "view/EntryView.h"
#include "windows/ChildWindowSlots.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

using namespace test_keys;

// Each case hands the program fakes through the fixture's pointers, starts it on a settings file
// and then drives it by keys or calls. Playback ends and sound arrives when a test calls End() or
// FeedSeconds(), so the state in between can be checked. The key path is stamped from a manual
// clock that no case advances, hence the zeros in the PTT traces.
class VoiceProgram : public ProgramFixture {
 protected:
  void SetUp() override {
    keyPath = &path;
    voice.input = &input;
    voice.voicePlayer = &player;
    voice.recordingPlayer = &recordings;
  }
  // A fatal assertion in a helper only leaves that helper, so the result is checked before the
  // program starts, and again by each case after Start().
  void Start(const std::string& settings) {
    WriteSettings(settings);
    if (HasFatalFailure()) return;
    StartProgram();
    path.Start();
  }
  std::string WriteCqFile() {
    std::vector<std::int16_t> samples(11025, 100);  // 0.5 s at 22050 Hz
    const std::string file = folder.File("cq voice.wav");
    // EXPECT, because an ASSERT needs a function that returns void.
    EXPECT_TRUE(WriteFileAtomic(file, MakeMonoWaveFile(22050, samples.data(), samples.size())));
    return file;
  }

  ManualClock keyClock;
  RecordingKeyPath path{keyClock};
  test::RampAudioInput input;
  test::ScriptedFilePlayer player, recordings;
};

TEST_F(VoiceProgram, F5InPhonePlaysTheCqFileWithPtt) {
  const std::string cq = WriteCqFile();
  Start("[CurrentData]\r\nMode=2\r\n[CW]\r\nCW_PORT=1\r\n[WAV]\r\nPlayEnable=1\r\nF0=" + Utf8ToCp932(cq) + "\r\n");
  ASSERT_FALSE(HasFatalFailure());
  Key(Qt::Key_F5);
  EXPECT_EQ(player.openedPath, cq);
  EXPECT_TRUE(player.playing);
  EXPECT_EQ(path.Trace(), "P+0");
  EXPECT_EQ(program->Voice().Keyer().IsVoicePlaying(), 1);
  player.End();
  QApplication::processEvents();
  EXPECT_EQ(path.Trace(), "P+0 P-0");
  EXPECT_EQ(program->Voice().Keyer().IsVoicePlaying(), 0);
}

TEST_F(VoiceProgram, EscStopsTheVoiceMessage) {
  const std::string cq = WriteCqFile();
  Start("[CurrentData]\r\nMode=2\r\n[CW]\r\nCW_PORT=1\r\n[WAV]\r\nPlayEnable=1\r\nF0=" + Utf8ToCp932(cq) + "\r\n");
  ASSERT_FALSE(HasFatalFailure());
  Key(Qt::Key_F5);
  // No End() here: the file is still playing, so the release of PTT comes from Esc alone.
  Key(Qt::Key_Escape);
  EXPECT_EQ(path.Trace(), "P+0 P-0");
  EXPECT_FALSE(player.playing);
}

TEST_F(VoiceProgram, ALoggedQsoLeavesItsRecordingAndF2TakesAMemo) {
  const std::string rec = folder.File("rec");
  ASSERT_TRUE(MakeFolder(rec));
  Start("[SOUND]\r\nRecOnOff=1\r\nSamplingFreq=4\r\nRecPath=" + Utf8ToCp932(rec) + "\r\n");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(input.IsOpen());
  EXPECT_EQ(input.openedRate, 16000);

  input.FeedSeconds(2);
  Key(Qt::Key_F2);
  EXPECT_TRUE(FileExists(folder.File("soundmemo.wav")));

  input.FeedSeconds(1.5);
  LogQsoWithEnter("JA1ABC", "13");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  const auto files = ListFolder(rec, "*_JA1ABC.wav");
  ASSERT_EQ(files.size(), 1u);
  // 1.5 s at 16000 two-byte samples is 48000 bytes: two blocks of 20000 are written and the
  // unfinished 8000 left out. The 2 s fed before F2 are not in the file either, since with them
  // five blocks would be full.
  EXPECT_EQ(files[0].size, static_cast<std::int64_t>(kWaveHeaderBytes + 2 * 20000));  // two whole blocks

  // The QSO list plays it back.
  auto* list = program->Form().findChild<QTableView*>("ctl495");
  ASSERT_NE(list, nullptr);
  // Playback goes by the selected row, so the row is chosen first.
  list->selectRow(0);
  program->View().List().PlayQsoRecording();
  EXPECT_EQ(recordings.openedPath, JoinPath(rec, files[0].name));
  EXPECT_TRUE(recordings.playing);
}

TEST_F(VoiceProgram, TheMemoWindowOpensFromItsCommand) {
  Start("[SOUND]\r\nRecOnOff=1\r\n");
  ASSERT_FALSE(HasFatalFailure());
  program->Windows().Open(ChildWindowId::kSoundPlay);
  QApplication::processEvents();
  EXPECT_TRUE(program->Windows().IsOpen(ChildWindowId::kSoundPlay));
  // The keyer has its own view of the open window, which it reports as 1.
  EXPECT_EQ(program->Voice().Keyer().IsSoundMemoPlayerOpen(), 1);
}

}  // namespace
}  // namespace qbx
