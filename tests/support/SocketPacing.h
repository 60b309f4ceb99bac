// Checks for a socket end of the program against a plain Qt peer, paced the ways a real peer
// paces its messages: one at a time with the event loop idle in between; several before the
// event loop runs; several while the handler of the first is at work, busy or inside a question
// box's event loop. Every message must arrive, in order, and the end must still hear the next
// message afterwards. Only for the tests that link the Qt windows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/EventLoopWait.h"

namespace qbx::test {

// One end under test and its peer. `received` joins what the end's events handed over.
class PacedLink {
 public:
  virtual ~PacedLink() = default;
  // The end is up and the peer can send.
  virtual bool Ready() const = 0;
  // The peer sends one message (a datagram, or bytes on its stream pushed out at once).
  virtual void PeerSends(const std::string& bytes) = 0;

  std::string received;
  // Runs inside the end's event, after the bytes were taken.
  std::function<void()> onArrival;

 protected:
  void Arrived(std::string_view bytes) {
    received.append(bytes);
    if (onArrival) onArrival();
  }
};

using OpenPacedLink = std::function<std::unique_ptr<PacedLink>()>;

// The message number n as the peer sends it.
inline std::string PacedMessage(int n) { return "<m" + std::to_string(n) + ">"; }

// The peer sends message n and the end must hand it over, after everything before it.
inline bool SendAndWait(PacedLink& link, std::string& expected, int n) {
  expected += PacedMessage(n);
  link.PeerSends(PacedMessage(n));
  return PumpUntil([&] { return link.received.size() >= expected.size(); }, 5) && link.received == expected;
}

inline void CheckMessagesOneAtATime(const OpenPacedLink& open) {
  const std::unique_ptr<PacedLink> link = open();
  ASSERT_TRUE(link->Ready());
  std::string expected;
  for (int n = 0; n < 8; ++n) {
    ASSERT_TRUE(SendAndWait(*link, expected, n)) << "message " << n << ", got " << link->received;
    PumpFor(30);  // the event loop idle before the peer's next message
  }
}

inline void CheckMessagesWhileBusy(const OpenPacedLink& open) {
  const auto sendRange = [](PacedLink& link, int from, int to) {
    for (int n = from; n <= to; ++n) link.PeerSends(PacedMessage(n));
  };
  const auto onFirstArrival = [](PacedLink& link, std::function<void()> work) {
    link.onArrival = [work = std::move(work), fired = false]() mutable {
      if (fired) return;  // a later message may arrive inside the work itself
      fired = true;
      work();
    };
  };
  // Each case has the peer send messages 0..4.
  struct Busy {
    const char* name;
    std::function<void(PacedLink&)> send;
  };
  const Busy cases[] = {
      // The event loop does not run between the messages: they are all there at its next turn.
      {"before the event loop runs", [&](PacedLink& link) { sendRange(link, 0, 4); }},
      // The handler of message 0 is still at work when the rest arrive.
      {"while a handler works",
       [&](PacedLink& link) {
         onFirstArrival(link, [&link, sendRange] { sendRange(link, 1, 4); });
         sendRange(link, 0, 0);
       }},
      // The handler of message 0 asks a question: the box's event loop runs inside it.
      {"while a handler's question is open",
       [&](PacedLink& link) {
         onFirstArrival(link, [&link, sendRange] {
           sendRange(link, 1, 2);
           PumpFor(100);
           sendRange(link, 3, 4);
         });
         sendRange(link, 0, 0);
       }},
  };
  for (const Busy& busy : cases) {
    SCOPED_TRACE(busy.name);
    const std::unique_ptr<PacedLink> link = open();
    ASSERT_TRUE(link->Ready());
    std::string expected;
    for (int n = 0; n <= 4; ++n) expected += PacedMessage(n);
    busy.send(*link);
    ASSERT_TRUE(PumpUntil([&] { return link->received.size() >= expected.size(); }, 5)) << link->received;
    EXPECT_EQ(link->received, expected);
    link->onArrival = nullptr;
    ASSERT_TRUE(SendAndWait(*link, expected, 5)) << "deaf afterwards: " << link->received;
  }
}

}  // namespace qbx::test
