// The memo's wave player on a recording output: start offsets, speed, the moving-average
// filter, the buffers' turns and the files it refuses.
#include <gtest/gtest.h>

#include "fakes/FakeAudio.h"
#include "keying/WavePlayer.h"
#include "platform/AudioWave.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// A WavePlayer on a recording output and a scripted message box. Both are declared before the
// player because it is constructed from them.
struct Rig {
  TempFolder dir;
  test::RecordingAudioStream out;
  ScriptedMessageBox box;
  WavePlayer player{out, box};

  std::string WriteWave(const std::string& name, int rate, const std::vector<std::int16_t>& samples) {
    dir.Write(name, MakeMonoWaveFile(rate, samples.data(), samples.size()));
    return dir.File(name);
  }
  // Opens, starts and plays the file to its end; the samples heard.
  std::vector<std::int16_t> PlayThrough(const std::string& path, int start, int speed = 100, int filter = 0) {
    // The whole order a caller goes through: filter length, file, device, seek, start. The checks
    // are EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    player.SetFilterLength(filter);
    EXPECT_EQ(player.OpenFile(path), 0);
    EXPECT_EQ(player.QueryDevice(-1), 0);
    EXPECT_EQ(player.OpenDevice(-1, speed), 0);
    player.Seek(start);
    EXPECT_TRUE(player.Start(start));
    out.PlayAll();
    std::vector<std::int16_t> s;
    // Puts the 16-bit samples together from bytes, low byte first: 0x2C then 0x01 gives 300.
    // Testing i + 1 keeps an empty recording or an odd last byte from reading past the end.
    for (std::size_t i = 0; i + 1 < out.heard.size(); i += 2)
      s.push_back(static_cast<std::int16_t>(out.heard[i] | out.heard[i + 1] << 8));
    return s;
  }
};

std::vector<std::int16_t> Ramp(std::size_t n, int from = 0) {
  std::vector<std::int16_t> s(n);
  // Each sample holds its own index, so the first sample heard tells where playing began. The
  // values are unique only up to 32767; longer ramps go beyond what 16 bits can hold.
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<std::int16_t>(from + static_cast<int>(i));
  return s;
}

TEST(WavePlayer, StartOffsets) {
  struct Case { int start; double fileSeconds; std::size_t firstSample; };
  // The start is in seconds from the beginning. A value past the end or below zero falls back to
  // the first sample.
  const Case cases[] = {
      {15, 10, 0},        // 15 s before the end of a 10-s file: from the start
      {0, 10, 0},         // the whole memo
      {-3, 10, 0},
      {20, 30, 20 * 1000},  // the last 10 s of 30 s
      {15, 30, 15 * 1000},
  };
  for (const Case& c : cases) {
    Rig r;
    // At 1000 samples a second, second 20 is sample 20000, and the longest case ends at 29999,
    // still within 16 bits.
    const auto path = r.WriteWave("m.wav", 1000, Ramp(static_cast<std::size_t>(c.fileSeconds * 1000)));
    const auto heard = r.PlayThrough(path, c.start);
    ASSERT_FALSE(heard.empty()) << c.start;
    EXPECT_EQ(static_cast<std::size_t>(heard.front()), c.firstSample) << c.start;
    EXPECT_EQ(heard.back(), static_cast<std::int16_t>(c.fileSeconds * 1000 - 1)) << c.start;
  }
}

TEST(WavePlayer, SpeedSetsTheDeviceRateOnly) {
  Rig r;
  const auto path = r.WriteWave("m.wav", 22050, Ramp(100));
  const auto heard = r.PlayThrough(path, 0, 50);
  // Half speed opens the device at 22050 * 50 / 100 = 11025, while the byte rate stays that of the
  // file, 22050 * 2 = 44100. The samples themselves go out unchanged.
  EXPECT_EQ(r.out.opened.sampleRate, 11025);
  EXPECT_EQ(r.player.AverageBytesPerSecond(), 44100);
  EXPECT_EQ(heard, Ramp(100));
}

TEST(WavePlayer, MovingAverage) {
  std::vector<std::int16_t> in = {12, -7, 100, -100, 32767, 32767, -32768, 5, 0, 13, -1, 24, 1000, -999};
  {
    Rig r;
    // A length of 1 averages each sample with nothing else, so the output equals the input.
    EXPECT_EQ(r.PlayThrough(r.WriteWave("m.wav", 8000, in), 0, 100, 1), in);
  }
  {
    Rig r;
    const auto out = r.PlayThrough(r.WriteWave("m.wav", 8000, in), 0, 100, 12);
    ASSERT_EQ(out.size(), in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      int sum = 0;
      // The sum is divided by 12 even while fewer samples have been read, and the division drops
      // the fraction: the first output is 12 / 12 = 1, the second (12 - 7) / 12 = 0.
      for (std::size_t k = 0; k < 12 && k <= i; ++k) sum += in[i - k];  // zeros before the start
      EXPECT_EQ(out[i], sum / 12) << i;
    }
  }
}

TEST(WavePlayer, TheFilterRunsOnAcrossBuffers) {
  Rig r;
  std::vector<std::int16_t> in(40000, 0);
  in[32767] = 1200;  // the last sample of the first buffer
  const auto out = r.PlayThrough(r.WriteWave("m.wav", 8000, in), 0, 100, 4);
  // The single 1200 spread over four samples gives 300 at 32767 to 32770. Three of these lie in
  // the second buffer, so the filter must keep its history when buffers change; starting afresh
  // would give 0 there.
  EXPECT_EQ(out[32767], 300);
  EXPECT_EQ(out[32768], 300);
  EXPECT_EQ(out[32770], 300);
  EXPECT_EQ(out[32771], 0);
}

TEST(WavePlayer, BuffersTakeTurnsAndTheLastHoldsTheRest) {
  Rig r;
  const std::size_t samples = 5 * 32768 + 100;  // five full buffers and 200 bytes
  const auto path = r.WriteWave("m.wav", 8000, Ramp(samples));
  r.player.OpenFile(path);
  r.player.OpenDevice(-1, 100);
  r.player.Start(0);
  // Start fills all four buffers at once. The other two blocks, the last with only 200 bytes, are
  // queued as played buffers come back.
  EXPECT_EQ(r.out.Queued(), 4u);
  EXPECT_FALSE(r.player.IsIdle());
  r.out.PlayAll();
  EXPECT_TRUE(r.player.IsIdle());
  EXPECT_EQ(r.out.sizes, (std::vector<std::size_t>{65536, 65536, 65536, 65536, 65536, 200}));
  // The position counts bytes, not samples, and is -1 once the device is closed.
  EXPECT_EQ(r.player.GetPosition(), static_cast<std::int64_t>(samples * 2));
  r.player.CloseDevice();
  EXPECT_EQ(r.player.GetPosition(), -1);
}

TEST(WavePlayer, AnEmptyDataChunkEndsAtOnce) {
  Rig r;
  const auto path = r.WriteWave("m.wav", 8000, {});
  r.player.OpenFile(path);
  r.player.OpenDevice(-1, 100);
  // Start reports success although nothing was queued and no buffer will come back, so IsIdle is
  // what tells a caller that playing is over.
  EXPECT_TRUE(r.player.Start(0));
  EXPECT_TRUE(r.player.IsIdle());
  EXPECT_EQ(r.out.Queued(), 0u);
}

TEST(WavePlayer, StopDropsTheQueue) {
  Rig r;
  r.player.OpenFile(r.WriteWave("m.wav", 8000, Ramp(100000)));
  r.player.OpenDevice(-1, 100);
  r.player.Start(0);
  r.player.Stop();
  EXPECT_TRUE(r.player.IsIdle());
  EXPECT_EQ(r.out.Queued(), 0u);
  // False means that no further buffer was queued: a notice arriving after Stop must not start the
  // playing again.
  EXPECT_FALSE(r.player.OnBufferDone(0));  // a late notice changes nothing
}

TEST(WavePlayer, FilesItRefuses) {
  struct Case { const char* name; std::string bytes; const char* message; int result; };
  const std::string good = MakeMonoWaveFile(8000, nullptr, 0);
  // Cutting at 38 bytes keeps the format readable but leaves no data chunk to find.
  std::string noData = good.substr(0, 38);
  // The sizes are built with an explicit length because their zero bytes would end a C string. The
  // fmt chunk claims 8 bytes and holds 8, too few for the format, which gives the short-read
  // result and not the plain 1.
  std::string shortFmt = "RIFF" + std::string("\x10\0\0\0", 4) + "WAVEfmt " + std::string("\x08\0\0\0", 4) + "12345678";
  const Case cases[] = {
      {"text.wav", "hello, this is no wave file", "リフチャンクが見つかりませんでした", 1},
      {"nofmt.wav", std::string("RIFF\x04\0\0\0WAVE", 12), "フォーマットチャンクが見つかりませんでした", 1},
      {"shortfmt.wav", shortFmt, "ウェーブファイルの読み込みに失敗しました", kWavePlayerShortRead},
      {"nodata.wav", noData, "データチャンクが見つかりませんでした", 1},
  };
  for (const Case& c : cases) {
    Rig r;
    r.dir.Write(c.name, c.bytes);
    EXPECT_EQ(r.player.OpenFile(r.dir.File(c.name)), c.result) << c.name;
    ASSERT_EQ(r.box.shown().size(), 1u) << c.name;
    EXPECT_EQ(r.box.shown()[0].text, J(c.message)) << c.name;
    EXPECT_FALSE(r.player.IsFileOpen());
  }
  Rig r;
  EXPECT_EQ(r.player.OpenFile(""), kWavePlayerNoName);
  EXPECT_NE(r.player.OpenFile(r.dir.File("missing.wav")), 0);
  // The box keeps its messages for the rest of the test, so back() is the newest one.
  EXPECT_EQ(r.box.shown().back().text, J("ウェーブファイルのオープンに失敗しました"));
  // Open twice: told, the first stays open.
  r.dir.Write("g.wav", good);
  EXPECT_EQ(r.player.OpenFile(r.dir.File("g.wav")), 0);
  // The second open also returns 0, so only the message shows that it did nothing.
  EXPECT_EQ(r.player.OpenFile(r.dir.File("g.wav")), 0);
  EXPECT_EQ(r.box.shown().back().text, J("ウェーブファイルはすでに開かれています"));
  EXPECT_TRUE(r.player.IsFileOpen());
  r.out.canPlay = false;
  EXPECT_NE(r.player.QueryDevice(3), 0);
  EXPECT_EQ(r.box.shown().back().text, J("再生デバイスのクエリーに失敗しました"));
}

}  // namespace
}  // namespace qbx
