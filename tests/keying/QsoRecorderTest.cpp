// The QSO recorder on a ramp capture: what each save holds, the ring's wrap, the file
// names, the folder fall-back and the disk-space warning's rhythm.
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/FakeAudio.h"
#include "keying/QsoRecorder.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WaveFile.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Everything a recorder needs, with rec last because it is built from the members above it. The
// free-space function reads freeBytes at each call, so a test can change the room on the disk
// between two saves. The start value of 1 TiB keeps the disk warning out of the tests that count
// messages.
struct Rig {
  TempFolder dir;
  IniStore ini{dir.File("q.ini")};
  test::RampAudioInput input;
  ScriptedMessageBox box;
  std::int64_t freeBytes = std::int64_t{1} << 40;
  QsoRecorder rec{{input, box, ini, dir.path(), [this](const std::string&) { return freeBytes; }}};

  // The settings are written after rec has been built, which works because the recorder reads them
  // when StartQsoRecording runs. A test that wants other settings has to write them before that
  // call.
  Rig(int recTime = 20, int code = 3) {
    ini.WriteInt("SOUND", "RecOnOff", 1);
    ini.WriteInt("SOUND", "RecTime", recTime);
    ini.WriteInt("SOUND", "SamplingFreq", code);
  }
  // Gives an empty vector for a missing or unreadable file as well as for one without samples, so
  // a test that expects no samples must also check that the file exists.
  std::vector<std::int16_t> Saved(const std::string& path) const {
    const auto bytes = ReadWholeFile(path);
    std::vector<std::int16_t> out;
    if (!bytes) return out;
    const auto w = ParseWaveFile(*bytes);
    if (!w) return out;
    // Two bytes make a sample, low byte first: 34 12 gives 0x1234. An odd byte at the end is left
    // out.
    for (std::size_t i = 0; i + 1 < w->samples.size(); i += 2)
      out.push_back(static_cast<std::int16_t>(w->samples[i] | w->samples[i + 1] << 8));
    return out;
  }
};

// Compares as unsigned 16-bit values, because the ramp wraps: 65535 followed by 0 is still
// continuous. An empty or one-sample vector passes too, so the callers check the size as well.
bool Continuous(const std::vector<std::int16_t>& s) {
  for (std::size_t i = 1; i < s.size(); ++i)
    if (static_cast<std::uint16_t>(s[i]) != static_cast<std::uint16_t>(s[i - 1] + 1)) return false;
  return true;
}

TEST(QsoRecorder, SamplingCodes) {
  // Codes outside 0 to 4, here 7 and -1, fall back to 44100.
  const std::pair<int, int> cases[] = {{0, 44100}, {1, 32000}, {2, 24000}, {3, 22050}, {4, 16000}, {7, 44100}, {-1, 44100}};
  for (auto [code, rate] : cases) EXPECT_EQ(SamplingRateOfCode(code), rate) << code;
  Rig r(20, 7);
  ASSERT_TRUE(r.rec.StartQsoRecording());
  EXPECT_EQ(r.input.openedRate, 44100);
}

TEST(QsoRecorder, SavesHoldWhatWasRecordedSinceTheLastSave) {
  Rig r;
  ASSERT_TRUE(r.rec.StartQsoRecording());
  EXPECT_EQ(r.input.openedDevice, -1);
  const std::int64_t t = 1717200300;  // 2024-06-01 09:05 JST

  // 5 s after the start: the whole blocks so far (110250 samples -> 11 blocks).
  r.input.FeedSeconds(5);
  r.rec.SaveQsoRecording("JA1ABC", t);
  const std::string first = r.rec.MakeQsoRecordingPath("JA1ABC", t);
  auto s = r.Saved(first);
  // 5 s at 22050 Hz are 110250 samples; eleven blocks of 10000 are saved and 250 stay in the block
  // being filled.
  EXPECT_EQ(s.size(), 110000u);
  EXPECT_EQ(s.front(), 0);
  EXPECT_TRUE(Continuous(s));

  // 3 s later: about 3 s, starting where the first one stopped being recorded.
  r.input.FeedSeconds(3);
  r.rec.SaveQsoRecording("JA1XYZ", t);
  s = r.Saved(r.rec.MakeQsoRecordingPath("JA1XYZ", t));
  EXPECT_EQ(s.size(), 60000u);  // 250 left over + 66150 -> six whole blocks
  // Sample 110000 of the ramp, 44464 in 16 bits, opens the second file, so the 250 samples left
  // over from the first save are not lost.
  EXPECT_EQ(static_cast<std::uint16_t>(s.front()), static_cast<std::uint16_t>(110000));
  EXPECT_TRUE(Continuous(s));

  // Stopping the capture mid-block keeps only the samples recorded.
  r.input.Feed(1234);
  r.rec.CloseRecordingDevice();
  // The second save left 66400 - 60000 = 6400 samples in the open block, and 1234 came after it.
  // Closing hands over that partial block, which no copy includes while the capture runs.
  EXPECT_EQ(r.rec.CopyRecentAudio(20).size(), 6400u + 1234u);
}

TEST(QsoRecorder, AfterAWrapTheWantedSecondsComeInTimeOrder) {
  Rig r(120, 0);  // 120 s at 44100 Hz: 5,292,000 samples
  ASSERT_TRUE(r.rec.StartQsoRecording());
  r.input.Feed(kRecorderRingSamples + 30000);
  EXPECT_FALSE(r.rec.RingFresh());
  EXPECT_EQ(r.rec.WriteIndex(), 30000u);
  // Only 30000 samples lie before the write index, so the copy has to join the older end of the
  // ring to its beginning. Joined the wrong way round, the ramp would break and Continuous would
  // fail.
  const auto s = r.rec.CopyRecentAudio(120);
  ASSERT_EQ(s.size(), 120u * 44100u);
  EXPECT_TRUE(Continuous(s));
  EXPECT_EQ(static_cast<std::uint16_t>(s.back()), static_cast<std::uint16_t>(kRecorderRingSamples + 30000 - 1));
  // Index at or past the wanted count: the samples just before it.
  const auto shortOne = r.rec.CopyRecentAudio(0);
  EXPECT_TRUE(shortOne.empty());
}

TEST(QsoRecorder, OtherBlockSizesFillTheRingAlike) {
  Rig r;
  r.input.block = 4410;
  ASSERT_TRUE(r.rec.StartQsoRecording());
  r.input.Feed(30000);
  // 30000 / 4410 is 6.8, so six blocks count and the 3540 samples of the seventh do not yet.
  EXPECT_EQ(r.rec.CopyRecentAudio(20).size(), 26460u);  // six whole blocks
}

TEST(QsoRecorder, FileNames) {
  Rig r;
  r.rec.StartQsoRecording();
  const std::int64_t t = 1717200300;  // 2024-06-01 09:05 JST
  EXPECT_EQ(FileNameOf(r.rec.MakeQsoRecordingPath("JA1ABC/P", t)), "202406010905_JA1ABC_P.wav");
  EXPECT_EQ(FolderOf(r.rec.MakeQsoRecordingPath("JA1ABC/P", t)), JoinPath(r.dir.path(), "WaveFile"));
  std::string odd = "A\\B:C,D;E*F?G\"H<I>J|K";
  SanitizeFileNamePart(odd);
  EXPECT_EQ(odd, "A_B_C_D_E_F_G_H_I_J_K");
  // "ソ" is 83 5C in CP932: its trail byte is no backslash.
  std::string kana = J("ソ/");
  SanitizeFileNamePart(kana);
  EXPECT_EQ(kana, J("ソ_"));
}

TEST(QsoRecorder, AMissingFolderFallsBackToTheProgramsOwn) {
  Rig r;
  const std::string chosen = r.dir.File("rec");
  ASSERT_TRUE(MakeFolder(chosen));
  r.ini.WriteString("SOUND", "RecPath", chosen);
  ASSERT_TRUE(r.rec.StartQsoRecording());
  EXPECT_EQ(r.rec.CheckRecordingFolder(), 1);
  EXPECT_TRUE(r.box.shown().empty());

  ASSERT_TRUE(std::filesystem::remove(chosen));
  r.input.FeedSeconds(1);
  // The result is 1 for the chosen folder and for the fall-back alike; only the message tells them
  // apart.
  ASSERT_EQ(r.rec.CheckRecordingFolder(), 1);
  ASSERT_EQ(r.box.shown().size(), 1u);
  EXPECT_EQ(r.box.shown()[0].text, J("指定したwaveファイル保存フォルダーがありません。\r\nQUELBRIXのWaveFileフォルダーに保存します"));
  r.rec.SaveQsoRecording("JA1ABC/P", 1717200300);
  EXPECT_TRUE(FileExists(JoinPath(JoinPath(r.dir.path(), "WaveFile"), "202406010905_JA1ABC_P.wav")));
  EXPECT_EQ(r.ini.GetString("SOUND", "RecPath", ""), chosen);  // the setting stays
}

TEST(QsoRecorder, AFileThatCannotBeWrittenIsToldAndTheRingStillResets) {
  Rig r;
  // A plain file stands where the path needs a folder, so nothing can be created below it.
  r.dir.Write("blocker", "x");
  r.ini.WriteString("SOUND", "RecPath", r.dir.File("blocker/sub"));
  ASSERT_TRUE(r.rec.StartQsoRecording());
  r.input.FeedSeconds(1);
  // Drops what the start may have shown, so that the first message left is the one from the save.
  r.box.Clear();
  r.rec.SaveQsoRecording("JA1ABC", 1717200300);
  ASSERT_FALSE(r.box.shown().empty());
  EXPECT_EQ(r.box.shown()[0].text, J("録音用fileが開けません"));
  EXPECT_EQ(r.rec.WriteIndex(), 0u);
}

TEST(QsoRecorder, DiskWarningRhythm) {
  Rig r;
  // 20 s of 16-bit mono at 22050 Hz: 882000 bytes, which the message shows as 861k (882000 /
  // 1024).
  const std::int64_t fileBytes = 20 * 22050 * 2;
  r.freeBytes = 250 * fileBytes;  // room for 250, threshold 300
  ASSERT_TRUE(r.rec.StartQsoRecording());
  ASSERT_EQ(r.box.shown().size(), 1u);  // at start-up
  EXPECT_NE(r.box.shown()[0].text.find(J("250局分しか録音できません。")), std::string::npos);
  EXPECT_NE(r.box.shown()[0].text.find(J("１つの録音ファイルは861kバイトです。")), std::string::npos);
  r.box.Clear();
  std::vector<int> warnedAt;
  for (int i = 1; i <= 25; ++i) {
    // A minute more for each save gives each its own file name.
    r.rec.SaveQsoRecording("JA1ABC", 1717200300 + i * 60);
    if (!r.box.shown().empty()) warnedAt.push_back(i);
    r.box.Clear();
  }
  // With room for 250 files the warning comes at every tenth save, not at each one.
  EXPECT_EQ(warnedAt, (std::vector<int>{10, 20}));

  // Fewer than 16 fit: every save.
  r.freeBytes = 15 * fileBytes;
  for (int i = 0; i < 3; ++i) r.rec.SaveQsoRecording("JA1ABC", 1717300000 + i * 60);
  EXPECT_EQ(r.box.shown().size(), 3u);
  r.box.Clear();

  // Room enough: mode 0 is silent, mode 1 informs.
  r.freeBytes = 1000 * fileBytes;
  r.rec.CheckRecordingDiskSpace(0, 0);
  EXPECT_TRUE(r.box.shown().empty());
  EXPECT_EQ(r.rec.LowDiskCount(), 0);
  r.rec.CheckRecordingDiskSpace(1, 0);
  ASSERT_EQ(r.box.shown().size(), 1u);
  EXPECT_NE(r.box.shown()[0].text.find(J("1000局分録音できます。")), std::string::npos);
}

TEST(QsoRecorder, OffOpensNothingAndAFailedOpenIsTold) {
  Rig r;
  r.ini.WriteInt("SOUND", "RecOnOff", 0);
  EXPECT_FALSE(r.rec.StartQsoRecording());
  EXPECT_FALSE(r.input.IsOpen());
  // The program's own folder is made even when recording is switched off.
  EXPECT_TRUE(IsDirectory(JoinPath(r.dir.path(), "WaveFile")));

  Rig failing;
  failing.input.failOpen = true;
  failing.freeBytes = std::int64_t{1} << 40;
  // True although the device did not open: the result does not say that the capture runs, only the
  // message does.
  EXPECT_TRUE(failing.rec.StartQsoRecording());
  ASSERT_EQ(failing.box.shown().size(), 1u);
  EXPECT_EQ(failing.box.shown()[0].text, J("録音デバイスのOpenに失敗しました"));
  // A QSO saved then holds no samples.
  failing.rec.SaveQsoRecording("JA1ABC", 1717200300);
  EXPECT_TRUE(failing.Saved(failing.rec.MakeQsoRecordingPath("JA1ABC", 1717200300)).empty());
  EXPECT_TRUE(FileExists(failing.rec.MakeQsoRecordingPath("JA1ABC", 1717200300)));
}

}  // namespace
}  // namespace qbx
