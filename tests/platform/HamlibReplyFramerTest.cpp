// The Hamlib daemons' reply stream cut into blocks closed by "RPRT".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HamlibReplyFramer.h"

namespace qbx {
namespace {

TEST(HamlibReplyFramer, CutsBlocksAtTheResultWhateverTheChunks) {
  const std::string stream = "get_freq:\nFrequency: 7025000\nRPRT 0\nset_ptt: 1\nRPRT -1\n";
  // One byte at a time cuts inside each word and before each line end, five bytes cut at shifting
  // places, and the full size brings both blocks in one call.
  for (std::size_t chunk : {std::size_t{1}, std::size_t{5}, stream.size()}) {
    HamlibReplyFramer framer;
    std::vector<std::vector<std::string>> blocks;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      // Set to true beforehand so that Feed itself has to clear it.
      bool garbage = true;
      for (auto& b : framer.Feed(std::string_view(stream).substr(at, chunk), garbage)) blocks.push_back(b);
      EXPECT_FALSE(garbage);
    }
    ASSERT_EQ(blocks.size(), 2u) << chunk;
    // The RPRT line closes its block and is kept as the block's last line.
    EXPECT_EQ(blocks[0], (std::vector<std::string>{"get_freq:", "Frequency: 7025000", "RPRT 0"}));
    EXPECT_EQ(blocks[1], (std::vector<std::string>{"set_ptt: 1", "RPRT -1"}));
  }
}

TEST(HamlibReplyFramer, AnEndlessLineOrBlockIsGarbageAndDropped) {
  // The first case is a single line one byte over kHamlibMaxLine, with no line end. The second is
  // kHamlibMaxLines good lines without an RPRT, so reaching that count is already too much.
  struct Case {
    std::string bytes;
  } cases[] = {{std::string(kHamlibMaxLine + 1, 'x')}, {[] {
                 std::string s;
                 for (std::size_t i = 0; i < kHamlibMaxLines; ++i) s += "Key: v\n";
                 return s;
               }()}};
  for (const Case& c : cases) {
    HamlibReplyFramer framer;
    bool garbage = false;
    EXPECT_TRUE(framer.Feed(c.bytes, garbage).empty());
    EXPECT_TRUE(garbage);
    // What follows frames from a clean start.
    EXPECT_EQ(framer.Feed("RPRT 0\n", garbage).size(), 1u);
    EXPECT_FALSE(garbage);
  }
}

}  // namespace
}  // namespace qbx
