// The seven assemblers fed byte by byte as a reader feeds them: what each hands over, what it
// drops, and how it behaves after a frame until it is reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rig/FrameAssemblers.h"

namespace qbx {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Feeds rig replies to the frame assemblers one byte at a time and compares the completed frames.
// An assembler hunts for a start (state 0), collects, then holds the finished frame in a
// handed-over state, 2 for the text and Yaesu binary kinds and 3 for CI-V, and ignores bytes there
// until it is reset. The CI-V kind filters on the destination address, the text kinds work from
// start and end bytes, and the Yaesu binary kind counts bytes up to a length set beforehand. B, T
// and the + operator build the byte strings, and FeedAll plays the reader.
Bytes B(std::initializer_list<int> v) {
  Bytes out;
  for (int x : v) out.push_back(static_cast<std::uint8_t>(x));
  return out;
}
Bytes T(const std::string& s) { return Bytes(s.begin(), s.end()); }
// The left operand is taken by value, so report and reply can be joined repeatedly without
// changing.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Feeds the bytes like the reader: every completed frame is collected and the assembler is
// reset after it (resetAfterFrame), or left handed over.
std::vector<Bytes> FeedAll(RigFrameAssembler& a, const Bytes& bytes, bool resetAfterFrame = true) {
  std::vector<Bytes> frames;
  for (std::uint8_t b : bytes) {
    if (a.Feed(b)) {
      // The bytes are copied out before Reset, so the collected frames do not depend on the
      // assembler's own buffer.
      frames.emplace_back(a.Frame().begin(), a.Frame().end());
      if (resetAfterFrame) a.Reset();
    }
  }
  return frames;
}

TEST(CivAssembler, HandsOverReportsAndRepliesAndDropsEchoesAndOtherControllers) {
  struct Case {
    const char* what;
    Bytes in;
    std::vector<Bytes> frames;
  };
  // Frames are handed over without the FE FE preamble but with the closing FD. Here 0x00 addresses
  // everyone, 0x6A is the sender, and the five data bytes are 14.025 MHz, lowest digit pair first.
  const Bytes report = B({0x00, 0x6A, 0x00, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD});
  const Bytes reply = B({0xE0, 0x6A, 0x03, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD});
  // The first byte after the preamble decides: 0x00 and 0xE0 are kept, while 0x6A (our own request
  // echoed), 0x10 and a third FE are dropped. At least one command byte must follow the two
  // addresses, so 00 6A FD yields nothing.
  const Case cases[] = {
      {"transceive report", B({0xFE, 0xFE}) + report, {report}},
      {"reply to us", B({0xFE, 0xFE}) + reply, {reply}},
      {"own echo", B({0xFE, 0xFE, 0x6A, 0xE0, 0x03, 0xFD}), {}},
      {"other controller", B({0xFE, 0xFE, 0x10, 0x6A, 0x03, 0xFD}), {}},
      {"lone FE restarts the hunt", B({0xFE, 0x12, 0xFE, 0xFE, 0xE0, 0x6A, 0x04, 0x03, 0xFD}),
       {B({0xE0, 0x6A, 0x04, 0x03, 0xFD})}},
      {"third FE is the first data byte", B({0xFE, 0xFE, 0xFE, 0x6A, 0x03, 0xFD}), {}},
      {"too short for a command", B({0xFE, 0xFE, 0x00, 0x6A, 0xFD, 0xFE, 0xFE, 0xFD}), {}},
      {"echo then reply back to back", B({0xFE, 0xFE, 0x6A, 0xE0, 0x03, 0xFD, 0xFE, 0xFE}) + reply, {reply}},
      {"two reports back to back", B({0xFE, 0xFE}) + report + B({0xFE, 0xFE}) + report, {report, report}},
      {"noise before the preamble", B({0x00, 0xFD, 0x33, 0xFE, 0xFE}) + reply, {reply}},
  };
  for (const Case& c : cases) {
    CivFrameAssembler a;
    EXPECT_EQ(FeedAll(a, c.in), c.frames) << c.what;
  }
}

TEST(CivAssembler, FrameSplitsIntoAddressesCommandAndData) {
  CivFrameAssembler a;
  // No reset here, so the finished frame stays in the assembler to be examined and parsed.
  FeedAll(a, B({0xFE, 0xFE, 0xE0, 0x6A, 0x03, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD}), false);
  ASSERT_TRUE(a.HandedOver());
  EXPECT_EQ(a.State(), 3);
  CivReply r;
  ASSERT_TRUE(ParseCivFrame(a.Frame(), r));
  EXPECT_EQ(r.to, 0xE0);
  EXPECT_EQ(r.from, 0x6A);
  EXPECT_EQ(r.command, 0x03);
  EXPECT_EQ(Bytes(r.data.begin(), r.data.end()), B({0x00, 0x50, 0x02, 0x14, 0x00}));
  // Refused for being too short to hold both addresses and a command; the next one is refused for
  // lacking the closing FD.
  EXPECT_FALSE(ParseCivFrame(B({0xE0, 0xFD}), r));
  EXPECT_FALSE(ParseCivFrame(B({0xE0, 0x6A, 0x03, 0x00}), r));
}

TEST(Assemblers, TooLongAFrameIsDiscardedAndTheNextOneArrivesWhole) {
  struct Case {
    RigFamily family;
    Bytes start;
    std::uint8_t filler;
    Bytes next;
  };
  const Case cases[] = {
      {RigFamily::kIcom, B({0xFE, 0xFE, 0x00}), 0x01, B({0xFE, 0xFE, 0xE0, 0x6A, 0x03, 0xFD})},
      {RigFamily::kKenwood, T("F"), 'A', T("FA00014025000;")},
      {RigFamily::kJrc, T("A"), '1', T("A14025000\r")},
      {RigFamily::kTenTec, T("@"), '1', T("@AF07025500\r")},
      {RigFamily::kYaesuAscii, T("F"), '0', T("FA007025000;")},
  };
  for (const Case& c : cases) {
    auto a = MakeFrameAssembler(c.family);
    ASSERT_NE(a, nullptr);
    Bytes in = c.start;
    // The frame body reaches 1024 bytes without an end byte.
    while (in.size() < 1024 + (c.family == RigFamily::kIcom ? 2u : 0u)) in.push_back(c.filler);
    // Reaching 1024 bytes without an end byte throws the frame away. For CI-V the two preamble
    // bytes do not count, so its input is 1026 bytes long.
    std::vector<Bytes> frames = FeedAll(*a, in);
    EXPECT_TRUE(frames.empty()) << static_cast<int>(c.family);
    EXPECT_EQ(a->State(), 0) << static_cast<int>(c.family);
    // The same assembler is used with no reset by the test: it must have gone back to hunting by
    // itself, or the leftover filler would spoil this frame.
    frames = FeedAll(*a, c.next);
    Bytes want = c.next;
    // The CI-V preamble is not part of the frame handed over.
    if (c.family == RigFamily::kIcom) want.erase(want.begin(), want.begin() + 2);
    EXPECT_EQ(frames, std::vector<Bytes>{want}) << static_cast<int>(c.family);
  }
  // A frame of 1023 bytes still goes through.
  KenwoodFrameAssembler k;
  // 1 + 1021 + 1 = 1023 bytes, end byte included, one short of the limit.
  Bytes longest = T("F") + Bytes(1021, 'A') + T(";");
  EXPECT_EQ(FeedAll(k, longest), std::vector<Bytes>{longest});
}

TEST(TextAssemblers, StartBytesEndBytesAndWhatIsSkipped) {
  struct Case {
    RigFamily family;
    Bytes in;
    std::vector<std::string> frames;
  };
  // Bytes that cannot start a frame are skipped, end bytes among them: in "1;zMD03;" the first
  // three go and collecting begins at M. The end byte stays in the frame, a semicolon for Kenwood
  // and Yaesu, a CR for JRC and Ten-Tec.
  const Case cases[] = {
      {RigFamily::kKenwood, B({0x0D, 0x0A}) + T("FA00014025000;"), {"FA00014025000;"}},
      {RigFamily::kKenwood, T("IF00014025000;MD3;"), {"IF00014025000;", "MD3;"}},
      {RigFamily::kYaesuAscii, T("xFA007025000;"), {"FA007025000;"}},
      {RigFamily::kYaesuAscii, T("1;zMD03;"), {"MD03;"}},
      {RigFamily::kJrc, T("9A14025000\r"), {"A14025000\r"}},
      {RigFamily::kJrc, T("\n0LA1\rI1\r"), {"LA1\r", "I1\r"}},
      {RigFamily::kTenTec, T("@AF07025500\r"), {"@AF07025500\r"}},
      {RigFamily::kTenTec, B({0x0D, 0x0A}) + T("@RMM11\r"), {"@RMM11\r"}},
  };
  for (const Case& c : cases) {
    auto a = MakeFrameAssembler(c.family);
    std::vector<std::string> got;
    for (const Bytes& f : FeedAll(*a, c.in)) got.emplace_back(f.begin(), f.end());
    EXPECT_EQ(got, c.frames) << static_cast<int>(c.family) << " " << std::string(c.in.begin(), c.in.end());
  }
}

TEST(TextAssemblers, HandedOverFrameIgnoresBytesUntilReset) {
  KenwoodFrameAssembler a;
  ASSERT_EQ(FeedAll(a, T("FA00014025000;"), false).size(), 1u);
  EXPECT_EQ(a.State(), 2);
  EXPECT_TRUE(FeedAll(a, T("MD3;"), false).empty());  // ignored while handed over
  EXPECT_EQ(std::string(a.Frame().begin(), a.Frame().end()), "FA00014025000;");
  // Frees the assembler only when a frame is waiting, so it can be called without knowing the
  // state.
  a.ResetIfHandedOver();
  EXPECT_EQ(FeedAll(a, T("MD3;")).size(), 1u);
  a.Feed('I');  // collecting: a writer's reset leaves a partial frame alone
  a.ResetIfHandedOver();
  EXPECT_EQ(a.State(), 1);
}

TEST(YaesuBinaryAssembler, FramesOnlyAfterARequest) {
  YaesuBinaryFrameAssembler a;
  EXPECT_TRUE(FeedAll(a, B({1, 2, 3, 4, 5, 6}), false).empty());  // no request yet
  // The unrequested bytes were dropped, not buffered, so they cannot end up at the front of a
  // later reply.
  EXPECT_EQ(a.State(), 0);
  // These replies have no start or end byte, so the length set before the reply arrives is the
  // only thing that marks where a frame ends.
  a.SetExpectedReply(5);
  EXPECT_EQ(FeedAll(a, B({0x00, 0x70, 0x25, 0x50, 0x01, 0x99}), false),
            std::vector<Bytes>{B({0x00, 0x70, 0x25, 0x50, 0x01})});
  // The sixth byte arrived while the frame was handed over (state 2): ignored.
  EXPECT_EQ(a.State(), 2);
  EXPECT_EQ(a.Frame().size(), 5u);
  a.ResetIfHandedOver();
  // The expected length of 5 outlives the reset: a second reply is framed without setting it
  // again.
  EXPECT_EQ(FeedAll(a, B({7, 8, 9, 10, 11}), false), std::vector<Bytes>{B({7, 8, 9, 10, 11})});
  // A command writer sets the expected length to 0: the radio's answer is dropped.
  a.ResetIfHandedOver();
  a.SetExpectedReply(0);
  EXPECT_TRUE(FeedAll(a, B({1, 2, 3, 4, 5}), false).empty());
  EXPECT_EQ(a.State(), 0);
}

TEST(YaesuBinaryAssembler, OldFamilyKeepsTheRequestKind) {
  auto made = MakeFrameAssembler(RigFamily::kYaesuBinaryOld);
  // The factory returns the base type, and the cast reaches the request calls; made keeps
  // ownership, so it must outlive a.
  auto* a = dynamic_cast<YaesuBinaryFrameAssembler*>(made.get());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Family(), RigFamily::kYaesuBinaryOld);
  a->SetExpectedReply(19, 1);
  // Parentheses make this 19 bytes of 0x11, matching the expected length; braces would make a
  // two-byte vector.
  Bytes status(19, 0x11);
  EXPECT_EQ(FeedAll(*a, status, false).size(), 1u);
  EXPECT_EQ(a->RequestKind(), 1);
  // The factory returns null for a family without an assembler, so a caller has to check before
  // feeding.
  EXPECT_EQ(MakeFrameAssembler(RigFamily::kOmniRig), nullptr);
}

}  // namespace
}  // namespace qbx
