/*
 * Feeds byte streams to the link's framing layer and checks which frames come out, in what order,
 * and when the stream is given up. Receive collects bytes until a frame is whole and then hands it
 * to an executor, returning an error text if the framing is broken. Which commands are known
 * depends on the side the channel is created for. The sending half is a separate queue that keeps
 * what the socket has not yet taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/SubOpChannel.h"
#include "net/SubOpCodec.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

using namespace std::string_literals;

struct Fed {
  std::vector<std::string> frames;  // command + payload
  std::string error;
};

// Passes the reads one after another, as a socket would deliver them, and notes each frame as
// command and payload. If several reads fail, the last error is the one kept.
Fed Feed(SubOpChannel& channel, const std::vector<std::string>& reads) {
  Fed run;
  for (const std::string& bytes : reads) {
    const std::string error = channel.Receive(bytes, [&](const SubOpFrame& f) {
      run.frames.push_back(f.command + f.payload);
      return true;
    });
    if (!error.empty()) run.error = error;
  }
  return run;
}

TEST(SubOpChannel, WholeFramesInOneReadRunInOrder) {
  SubOpChannel server(SubOpSide::kServer);
  const Fed run = Feed(server, {BuildSubOpRequestAll() + BuildSubOpChat(false, "HI") + BuildSubOpDeleteCall(7)});
  // The s suffix is needed because the text payload includes its closing zero byte, which a plain
  // literal would lose. The id 7 travels as six digits.
  EXPECT_EQ(run.frames, (std::vector<std::string>{"RD", "TC0HI\0"s, "DC000007"}));
  EXPECT_TRUE(run.error.empty());
  EXPECT_EQ(server.Buffered(), 0u);
}

TEST(SubOpChannel, AFrameCutAnywhereRunsOnceAfterItsLastByte) {
  const std::string first = BuildSubOpText("CA", "JA1ABC");
  const std::string second = BuildSubOpText("TS", "HELLO");
  for (const std::string& prefix : {""s, first}) {
    // The cut runs through every inner position of the second frame, head and payload alike, once
    // with the frame alone and once behind a complete first frame. The frame must run exactly
    // once, after the second read.
    for (std::size_t cut = 1; cut < second.size(); ++cut) {
      SubOpChannel client(SubOpSide::kClient);
      const std::string stream = prefix + second;
      const Fed run = Feed(client, {stream.substr(0, prefix.size() + cut), stream.substr(prefix.size() + cut)});
      std::vector<std::string> expected;
      if (!prefix.empty()) expected.push_back("CAJA1ABC\0"s);
      expected.push_back("TSHELLO\0"s);
      EXPECT_EQ(run.frames, expected) << cut;
      EXPECT_TRUE(run.error.empty()) << cut;
    }
  }
  // Byte by byte.
  SubOpChannel client(SubOpSide::kClient);
  std::vector<std::string> bytes;
  for (char c : first + second) bytes.emplace_back(1, c);
  EXPECT_EQ(Feed(client, bytes).frames.size(), 2u);
}

// A head is two letters, a colon and four digits for the payload size. The cases break each part:
// a command that is unknown or belongs to the other direction, a wrong separator, a size that is
// not plain digits, and sizes or payloads that do not suit the command. Several are refused from
// the head alone: DC:0005 fails although its payload has not come.
TEST(SubOpChannel, FramingErrorsStopTheStreamAndEmptyTheBuffer) {
  const std::string unknown = J("知らないコマンドを受信した");
  const std::string badSize = J("受信したデータサイズの数値が異常");
  struct Case {
    SubOpSide side;
    std::string bytes;
    std::string error;  // empty: any error text
  } cases[] = {
      {SubOpSide::kServer, "XX:0000", unknown},
      {SubOpSide::kServer, "CA:0002A\0"s, unknown},
      {SubOpSide::kClient, "RD:0000", unknown},
      {SubOpSide::kServer, "RD-0000", unknown},
      {SubOpSide::kServer, "TC:00a1", badSize},
      {SubOpSide::kServer, "TC:-001", badSize},
      {SubOpSide::kClient, "QS:0162" + std::string(162, '0'), ""},
      {SubOpSide::kServer, "RD:0001x", ""},
      {SubOpSide::kServer, "DC:0006AB0001", ""},
      {SubOpSide::kServer, "CI:00071x3456\0"s, ""},
      {SubOpSide::kServer, "DC:0005", ""},
      {SubOpSide::kServer, "TC:0001", ""},
      {SubOpSide::kClient, "CA:0000", ""},
      {SubOpSide::kClient, "QS:9999", ""},
  };
  for (const Case& c : cases) {
    SubOpChannel channel(c.side);
    // A whole frame before the bad one stays done; nothing after it runs.
    const std::string good = c.side == SubOpSide::kServer ? BuildSubOpRequestAll() : BuildSubOpText("TS", "x");
    const Fed run = Feed(channel, {good + c.bytes + good});
    EXPECT_EQ(run.frames.size(), 1u) << c.bytes;
    EXPECT_FALSE(run.error.empty()) << c.bytes;
    if (!c.error.empty()) EXPECT_EQ(run.error, c.error) << c.bytes;
    EXPECT_EQ(channel.Buffered(), 0u);
  }
}

// Five bytes are not yet a head, so they are kept without an error; the next two complete RD:0000,
// which has no payload and runs at once.
TEST(SubOpChannel, HeadsShorterThanSevenBytesWait) {
  SubOpChannel server(SubOpSide::kServer);
  Fed run = Feed(server, {"RD:00"});
  EXPECT_TRUE(run.frames.empty());
  EXPECT_TRUE(run.error.empty());
  EXPECT_EQ(server.Buffered(), 5u);
  run = Feed(server, {"00"});
  EXPECT_EQ(run.frames.size(), 1u);
}

TEST(SubOpChannel, MoreThanTheBufferHoldsIsSplitWithoutLosingBytes) {
  SubOpChannel server(SubOpSide::kServer);
  std::string flood;
  const std::string frame = BuildSubOpChat(false, std::string(900, 'a'));
  while (flood.size() < 200000) flood += frame;
  // The flood is a whole number of frames, so a single lost byte would show as a framing error or
  // a missing frame.
  const Fed run = Feed(server, {flood.substr(0, 100001), flood.substr(100001)});
  EXPECT_EQ(run.frames.size(), flood.size() / frame.size());
  EXPECT_TRUE(run.error.empty());
}

TEST(SubOpChannel, ExecutorThatEndsTheLinkStopsTheRest) {
  SubOpChannel client(SubOpSide::kClient);
  int runs = 0;
  const std::string two = BuildSubOpText("TS", "a") + BuildSubOpText("TS", "b");
  client.Receive(two, [&](const SubOpFrame&) {
    ++runs;
    // The executor resets the channel while Receive is still working through its bytes. The second
    // frame belongs to the old connection and must not run, even though the executor returns true.
    client.Reset();  // a new connection replaces the old one
    return true;
  });
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(client.Buffered(), 0u);
}

TEST(SubOpChannel, SendQueueKeepsWholeFramesInOrderAndRefusesOverTheLimit) {
  SubOpChannel channel(SubOpSide::kServer);
  EXPECT_TRUE(channel.Queue("AAAA"));
  EXPECT_TRUE(channel.Queue("BB"));
  // The socket may take part of a frame: after 3 of the 6 bytes AAAABB, ABB is still to be sent,
  // and new frames join behind it.
  channel.MarkSent(3);
  EXPECT_EQ(channel.Unsent(), "ABB");
  EXPECT_TRUE(channel.Queue("C"));
  EXPECT_EQ(channel.Unsent(), "ABBC");
  // Four bytes are waiting, so with kSendLimit - 4 counted on top, one more comes to kSendLimit +
  // 1. The frame is refused whole and the queue stays as it was.
  EXPECT_FALSE(channel.Queue("D", SubOpChannel::kSendLimit - 4));
  EXPECT_EQ(channel.Unsent(), "ABBC");
  channel.MarkSent(4);
  EXPECT_EQ(channel.Unsent(), "");
  channel.Queue("E");
  channel.Reset();
  EXPECT_EQ(channel.Unsent(), "");
}

}  // namespace
}  // namespace qbx
