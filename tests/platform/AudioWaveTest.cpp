// The recordings' WAVE layout byte for byte, read back by the program's reader; the free
// space of a folder that does not exist yet.
#include <gtest/gtest.h>

#include "platform/AudioDiskSpace.h"
#include "platform/AudioWave.h"
#include "platform/WaveFile.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(AudioWave, LayoutOfThreeSamplesAt22050AndReadBack) {
  // The values show the byte order: -2 is stored as FE FF and 0x1234 as 34 12, low byte first.
  const std::int16_t samples[3] = {1, -2, 0x1234};
  const std::string bytes = MakeMonoWaveFile(22050, samples, 3);
  // The RIFF size 0x2C is 44: the file's 52 bytes less the 8 of its tag and size. The fmt chunk
  // holds 18 bytes, ending in a zero extension size. The byte rate is 22050 * 2 = 44100, or
  // 0xAC44, and the data size is 3 * 2 = 6.
  const std::string want = std::string("RIFF") + std::string("\x2C\0\0\0", 4) + "WAVE" + "fmt " +
                           std::string("\x12\0\0\0", 4) + std::string("\x01\0\x01\0", 4) +
                           std::string("\x22\x56\0\0", 4) + std::string("\x44\xAC\0\0", 4) +
                           std::string("\x02\0\x10\0\0\0", 6) + "data" + std::string("\x06\0\0\0", 4) +
                           std::string("\x01\x00\xFE\xFF\x34\x12", 6);
  EXPECT_EQ(bytes, want);
  ASSERT_EQ(bytes.size(), 52u);

  const auto read = ParseWaveFile(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->format, (AudioFormat{22050, 1, 16}));
  EXPECT_EQ(read->samples, (std::vector<std::uint8_t>{0x01, 0x00, 0xFE, 0xFF, 0x34, 0x12}));
}

TEST(AudioWave, NoSamplesIsAHeaderOnly) {
  // With a count of 0 the sample pointer may be null.
  const std::string bytes = MakeMonoWaveFile(44100, nullptr, 0);
  EXPECT_EQ(bytes.size(), kWaveHeaderBytes);
  ASSERT_TRUE(ParseWaveFile(bytes));
  EXPECT_TRUE(ParseWaveFile(bytes)->samples.empty());
}

TEST(AudioDiskSpace, AFolderNotMadeYetAsksItsParent) {
  TempFolder dir;
  EXPECT_GT(AudioFreeDiskBytes(dir.path()), 0);
  // Three levels are missing here, so one step up is not enough.
  EXPECT_GT(AudioFreeDiskBytes(dir.File("not/yet/there")), 0);
}

}  // namespace
}  // namespace qbx
