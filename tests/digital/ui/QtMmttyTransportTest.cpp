// The RTTY engine link's local socket against a plain local socket in the engine's place:
// the engine's frames arrive whole and in order, one at a time and while the program is busy
// (support/SocketPacing.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "digital/MmttyFrames.h"
#include "digital/ui/QtMmttyBridge.h"
#include "support/EventLoopWait.h"
#include "support/LocalSocketClient.h"
#include "support/SocketPacing.h"

namespace qbx {
namespace {

// A message is sent as one frame per character (the code its place, the value the character)
// and joined again from the frames the handler gets.
class EngineLink : public test::PacedLink {
 public:
  EngineLink() {
    transport_.SetHandler([this](int, std::int32_t value) {
      const char c = static_cast<char>(value);
      Arrived(std::string_view(&c, 1));
    });
    if (!transport_.Listen()) return;
    if (!engine_.Connect(transport_.SocketPath())) return;
    test::PumpUntil([&] { return transport_.EngineConnected(); }, 5);
  }
  bool Ready() const override { return transport_.EngineConnected(); }
  void PeerSends(const std::string& bytes) override {
    std::string frames;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      frames += EncodeMmttyFrame(static_cast<int>(i), static_cast<unsigned char>(bytes[i]));
    engine_.Write(frames);
  }

 private:
  QtMmttyTransport transport_;
  test::LocalSocketClient engine_;
};

test::OpenPacedLink OpenEngineLink() {
  return [] { return std::unique_ptr<test::PacedLink>(std::make_unique<EngineLink>()); };
}

TEST(QtMmttyTransportTest, EngineFramesOneAtATimeAllArrive) { test::CheckMessagesOneAtATime(OpenEngineLink()); }

TEST(QtMmttyTransportTest, EngineFramesSentWhileTheProgramIsBusyAllArrive) {
  test::CheckMessagesWhileBusy(OpenEngineLink());
}

}  // namespace
}  // namespace qbx
