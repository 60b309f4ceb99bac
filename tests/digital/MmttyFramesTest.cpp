#include "digital/MmttyFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qbx {
namespace {

using Frame = std::pair<int, std::int32_t>;

// Frames come out whole however the bytes are cut, values keep their sign, and a part frame
// waits for the rest.
TEST(MmttyFramesTest, FramesSurviveAnyCut) {
  const std::vector<Frame> sent = {{0x8000, 0x5678}, {4, -79}, {3, 2}, {kMmttyCmdClose, 0}, {0x8003, 0x7FFFFFFF}};
  std::string wire;
  for (const auto& [code, value] : sent) wire += EncodeMmttyFrame(code, value);
  EXPECT_EQ(EncodeMmttyFrame(4, -79), std::string("\x04\0\0\0\xB1\xFF\xFF\xFF", 8));

  for (const std::size_t cut : {std::size_t{1}, std::size_t{3}, std::size_t{8}, std::size_t{13}, wire.size()}) {
    MmttyFrameReader reader;
    std::vector<Frame> got;
    for (std::size_t at = 0; at < wire.size(); at += cut)
      reader.Feed(std::string_view(wire).substr(at, cut), [&](int c, std::int32_t v) { got.emplace_back(c, v); });
    EXPECT_EQ(got, sent) << "cut " << cut;
  }

  MmttyFrameReader reader;
  int frames = 0;
  reader.Feed(wire.substr(0, 12), [&](int, std::int32_t) { ++frames; });
  EXPECT_EQ(frames, 1);
  reader.Clear();  // a new engine: the part frame of the old one is dropped
  reader.Feed(EncodeMmttyFrame(3, 0), [&](int c, std::int32_t v) {
    EXPECT_EQ(c, 3);
    EXPECT_EQ(v, 0);
    ++frames;
  });
  EXPECT_EQ(frames, 2);
}

}  // namespace
}  // namespace qbx
