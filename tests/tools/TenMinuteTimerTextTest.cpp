// The 10-minute window's text: the time left and band while running, no band when stopped.
#include <gtest/gtest.h>

#include "tools/TenMinuteTimerText.h"

namespace qbx {
namespace {

TEST(TenMinuteTimerText, RunningShowsTheBandStoppedDoesNot) {
  struct Case { int m, s; const char* band; const char* text; bool running; };
  const Case cases[] = {{9, 59, "7MHz", " 9:59 7MHz", true}, {10, 0, "14MHz", "10:00 14MHz", true},
                        {0, 0, "7MHz", " 0:00 ", false}};
  for (const auto& c : cases) {
    const TenMinuteReading r = TenMinuteTimerText(c.m, c.s, c.band);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.running, c.running);
  }
}

}  // namespace
}  // namespace qbx
