/*
 * Pins the wire format of the frame builders: a two-letter command, a colon, a four-digit length
 * and then the body. The length counts the body alone, including its closing NUL where there is
 * one, and a text too long for four digits is cut to fit.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/SubOpCodec.h"

namespace qbx {
namespace {

using namespace std::string_literals;

// In the first call frame, six id digits, six letters and a NUL make 0013. An id keeps its last
// six digits, so 1234567 goes out as 234567.
TEST(SubOpCodec, BuildersGiveTheFramesByteForByte) {
  struct Case {
    std::string built;
    std::string expected;
  } cases[] = {
      {BuildSubOpRequestAll(), "RD:0000"s},
      {BuildSubOpCallInfo(1, "JA1ABC"), "CI:0013000001JA1ABC\0"s},
      {BuildSubOpCallInfo(1234567, ""), "CI:0007234567\0"s},
      {BuildSubOpDeleteCall(1), "DC:0006000001"s},
      {BuildSubOpChat(true, "HELLO"), "TC:00071HELLO\0"s},
      {BuildSubOpChat(false, ""), "TC:00020\0"s},
      {BuildSubOpText("MI", "599"), "MI:0004599\0"s},
      {BuildSubOpText("CA", ""), "CA:0001\0"s},
      // A text ends at its first NUL.
      {BuildSubOpText("TS", "AB\0CD"s), "TS:0003AB\0"s},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
  EXPECT_EQ(BuildSubOpCallInfo(1, "JA1ABC").size(), 20u);
}

TEST(SubOpCodec, QsoFrameIs170BytesAndLongTextsStayWithinTheLargestLength) {
  const std::string qs = BuildSubOpQso(std::string(163, 'x'));
  EXPECT_EQ(qs.size(), kSubOpQsoFrameSize);
  EXPECT_EQ(qs.substr(0, 7), "QS:0163");
  // The 9999 body bytes are one highlight digit, 9997 letters and the NUL.
  const std::string chat = BuildSubOpChat(false, std::string(20000, 'a'));
  EXPECT_EQ(chat.substr(0, 7), "TC:9999");
  EXPECT_EQ(chat.size(), 7u + 9999u);
  // A double-byte character at the cut is left out whole.
  std::string text(9997, 'a');
  text += "\x82\xa0";
  // The text is 9999 bytes and the NUL would make 10000. Dropping one byte would split the last
  // character, so both its bytes go: 9997 plus the NUL is 9998.
  const std::string ts = BuildSubOpText("TS", text);
  EXPECT_EQ(ts.substr(0, 7), "TS:9998");
  EXPECT_EQ(ts.back(), '\0');
  EXPECT_EQ(ts[ts.size() - 2], 'a');
}

}  // namespace
}  // namespace qbx
