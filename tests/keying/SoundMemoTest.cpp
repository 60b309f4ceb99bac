// The voice memo on a ramp capture and a recording output: taking memos in turn, playing
// them back, and the QSO list's playback of a recording.
#include <gtest/gtest.h>

#include "fakes/FakeAudio.h"
#include "keying/QsoRecorder.h"
#include "keying/SoundMemo.h"
#include "keying/WavePlayer.h"
#include "platform/AudioWave.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WaveFile.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Keeps the last value handed to the window. The -1 start values match nothing the tests expect,
// so a call that never came fails its comparison.
struct Window : ISoundMemoWindow {
  void SetRange(std::int64_t s, std::int64_t e) override { range = {s, e}; }
  void ResetPosition() override { ++resets; }
  void ShowPosition(std::int64_t b) override { position = b; }
  void ShowLevel(int l) override { level = l; }
  void EnableRecordButton(bool on) override { recordEnabled = on; }
  std::pair<std::int64_t, std::int64_t> range{-1, -1};
  int resets = 0;
  std::int64_t position = -1;
  int level = -1;
  bool recordEnabled = false;
};

// Members are built from top to bottom, so their order matters: ini needs dir, rec needs input,
// box and ini, and memo needs rec and player. The recorder, player and memo share one message box,
// so a test's count of shown messages covers all three.
struct Rig {
  TempFolder dir;
  IniStore ini{dir.File("q.ini")};
  test::RampAudioInput input;
  test::RecordingAudioStream out;
  test::ScriptedFilePlayer files;
  ScriptedMessageBox box;
  std::vector<int> mutes;
  QsoRecorder rec{{input, box, ini, dir.path(), [](const std::string&) { return std::int64_t{1} << 40; }}};
  WavePlayer player{out, box};
  SoundMemo memo{{rec, player, files, box, ini, dir.path(), [this](int m) { mutes.push_back(m); }}};
  Window window;

  explicit Rig(int recOn = 1) {
    // Both settings must be in the ini before the recording starts. At 16000 Hz with 2 bytes a
    // sample, one second is the 32000 bytes the playback tests calculate with.
    ini.WriteInt("SOUND", "RecOnOff", recOn);
    ini.WriteInt("SOUND", "SamplingFreq", 4);  // 16000 Hz
    rec.StartQsoRecording();
    memo.SetWindow(&window);
  }
  // Halves the byte count to get samples. A missing or unparsable file also gives 0, so tests that
  // care about existence check FileExists separately.
  std::size_t Samples(const std::string& name) const {
    const auto bytes = ReadWholeFile(dir.File(name));
    if (!bytes) return 0;
    const auto w = ParseWaveFile(*bytes);
    return w ? w->samples.size() / 2 : 0;
  }
};

TEST(SoundMemo, TakingMemosInTurn) {
  Rig r;
  // Zero seconds still counts as a memo and writes the file; only -1 means that none was taken.
  EXPECT_EQ(r.memo.TakeSoundMemo(), 0);  // right after start: 0 s
  EXPECT_TRUE(FileExists(r.dir.File("soundmemo.wav")));
  r.input.FeedSeconds(5);
  EXPECT_EQ(r.memo.TakeSoundMemo(), 5);
  EXPECT_EQ(r.Samples("soundmemo.wav"), 80000u);
  EXPECT_EQ(r.Samples("soundmemo-1.wav"), 0u);
  r.input.FeedSeconds(2.5);
  EXPECT_EQ(r.memo.TakeSoundMemo(), 2);  // whole seconds
  // The file keeps the fraction that the returned seconds drop: 2.5 × 16000 = 40000 samples.
  EXPECT_EQ(r.Samples("soundmemo.wav"), 40000u);  // only what came since the first
  // The earlier 5 s memo has moved to the -1 name, making room for the new one.
  EXPECT_EQ(r.Samples("soundmemo-1.wav"), 80000u);
  // More than 30 s: the last 30.
  r.input.FeedSeconds(40);
  EXPECT_EQ(r.memo.TakeSoundMemo(), 30);
  EXPECT_EQ(r.Samples("soundmemo.wav"), 480000u);

  Rig off(0);
  EXPECT_EQ(off.memo.TakeSoundMemo(), -1);
  EXPECT_FALSE(FileExists(off.dir.File("soundmemo.wav")));
}

TEST(SoundMemo, PlayingAMemoToItsEnd) {
  Rig r;
  r.ini.WriteInt("SOUND", "playspeed", 50);
  r.input.FeedSeconds(20);
  r.memo.TakeSoundMemo();
  r.memo.PlaySoundMemo(15, 0, 0, 0);  // the last 15 s at the changed speed
  EXPECT_TRUE(r.memo.Playing());
  EXPECT_EQ(r.out.opened.sampleRate, 8000);
  // A 20 s memo played for its last 15 s runs from second 5 to second 20, in bytes of the file.
  // Halving the speed changes the output rate, not this range.
  EXPECT_EQ(r.window.range, (std::pair<std::int64_t, std::int64_t>{5 * 32000, 20 * 32000}));
  r.out.PlayOne();
  r.memo.UpdateSoundMemoPosition();
  EXPECT_EQ(r.window.position, 65536);  // bytes played since the start
  r.out.PlayAll();
  EXPECT_FALSE(r.memo.Playing());
  // Exactly the chosen range is heard: 480000 bytes, with nothing added to fill the last buffer.
  EXPECT_EQ(r.out.heard.size(), 15u * 32000u);
  EXPECT_FALSE(r.out.IsOpen());
  // Muted once at the start and unmuted once when the end is reached.
  EXPECT_EQ(r.mutes, (std::vector<int>{1, 0}));
  EXPECT_EQ(r.window.resets, 1);
}

TEST(SoundMemo, PauseStopAndAnEmptyMemo) {
  Rig r;
  r.input.FeedSeconds(3);
  r.memo.TakeSoundMemo();
  r.memo.PlaySoundMemo(0, 0, 1, 12);
  EXPECT_EQ(r.out.opened.sampleRate, 16000);
  r.memo.ToggleSoundMemoPause();
  EXPECT_TRUE(r.memo.Paused());
  EXPECT_TRUE(r.out.paused);
  r.memo.ToggleSoundMemoPause();
  EXPECT_FALSE(r.out.paused);
  // Stopping in mid-play must also drop the buffers still queued, not just close the output.
  r.memo.StopSoundMemo();
  EXPECT_FALSE(r.memo.Playing());
  EXPECT_FALSE(r.out.IsOpen());
  EXPECT_EQ(r.out.Queued(), 0u);

  // Line-in mute kept: no unmute at the end.
  r.ini.WriteInt("SOUND", "LineInMute", 1);
  // Forgets the mute calls of the first playback, so the list below belongs to the empty memo
  // alone.
  r.mutes.clear();
  r.memo.TakeSoundMemo();  // nothing recorded since: 0 samples
  r.memo.PlaySoundMemo(0, 0, 1, 0);
  // With no samples the playback ends by itself, without the output playing a buffer, yet the mute
  // was still sent.
  EXPECT_FALSE(r.memo.Playing());
  EXPECT_FALSE(r.out.IsOpen());
  EXPECT_EQ(r.mutes, (std::vector<int>{1}));
}

TEST(SoundMemo, AMissingMemoIsTold) {
  Rig r;
  // The second argument picks the memo: 1 is the previous one, soundmemo-1.
  r.memo.PlaySoundMemo(0, 1, 1, 0);
  ASSERT_EQ(r.box.shown().size(), 1u);
  EXPECT_EQ(r.box.shown()[0].text,
            J("録音ファイル「") + JoinPath(r.dir.path(), "soundmemo-1") + J("」のwavファイルが見つかりません。"));
  EXPECT_FALSE(r.memo.Playing());
}

TEST(SoundMemo, CtrlF2StartValues) {
  // Settings outside 0 to 3 fall back to 15, the value of setting 2.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 10}, {2, 15}, {3, 20}, {4, 15}, {-1, 15}};
  for (auto [setting, start] : cases) EXPECT_EQ(SoundMemoStartOfCtrlF2(setting), start) << setting;
}

TEST(SoundMemo, QsoRecordingPlayback) {
  Rig r;
  const std::int64_t t = 1717200300;
  // Call sign and time together determine the path, so saving and playing must use the same pair
  // to meet at one file.
  const std::string wav = r.rec.MakeQsoRecordingPath("JA1ABC/P", t);
  // Without a recording: told with the path less ".wav".
  r.memo.PlayQsoRecording(true, "JA1ABC/P", t);
  ASSERT_EQ(r.box.shown().size(), 1u);
  EXPECT_EQ(r.box.shown()[0].text, J("録音ファイル「") + wav.substr(0, wav.size() - 4) +
                                       J("」のwavまたはmp3 ファイルが見つかりません。"));
  // An mp3 beside it is played (on the default device).
  r.ini.WriteInt("SOUND", "SOUNDOUT_SEL", 2);
  // Cuts three characters, not four, so the dot stays.
  const std::string mp3 = wav.substr(0, wav.size() - 3) + "mp3";
  ASSERT_TRUE(WriteFileAtomic(mp3, "ID3"));
  r.memo.PlayQsoRecording(true, "JA1ABC/P", t);
  EXPECT_EQ(r.files.openedPath, mp3);
  EXPECT_EQ(r.files.openedDevice, -1);
  EXPECT_TRUE(r.files.playing);
  // The wav wins, on the chosen device; the one still open gives way.
  r.input.FeedSeconds(1);
  // The mp3 is still there, so both files now exist and the choice between them is tested.
  r.rec.SaveQsoRecording("JA1ABC/P", t);
  r.files.log.clear();
  r.memo.PlayQsoRecording(true, "JA1ABC/P", t);
  // The open file is stopped and closed before the next is opened.
  EXPECT_EQ(r.files.log, (std::vector<std::string>{"stop", "close", "open " + wav, "play"}));
  EXPECT_EQ(r.files.openedDevice, 2);
  r.files.End();
  EXPECT_FALSE(r.files.IsOpen());

  r.box.Clear();
  // With false as the first argument the user is told that no QSO is selected, and no file is
  // looked up for the empty call sign.
  r.memo.PlayQsoRecording(false, "", 0);
  ASSERT_EQ(r.box.shown().size(), 1u);
  EXPECT_EQ(r.box.shown()[0].text, J("QSOデータが選択されていません"));
}

}  // namespace
}  // namespace qbx
