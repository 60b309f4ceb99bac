// The edit dialog's question before an edited sent number is taken.
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "view/QsoEditChecks.h"

namespace qbx {
namespace {

// The question comes up only with serial mode 0 and a number that differs both from the one at
// opening and from the entry form's. A CW report takes three characters, so 59926 holds 26 and
// asks against 25 and 25, while 24 changed to 25 matches the form and does not.
TEST(QsoEditChecksTest, SentNumberQuestion) {
  struct Case { const char* name; int serial; const char* now; const char* atOpen; const char* entry; bool asks; };
  const Case cases[] = {
      {"changed to 26", 0, "59926", "59925", "59925", true},
      {"left at 25", 0, "59925", "59925", "59925", false},
      {"24 to 25, equal to the form", 0, "59925", "59924", "59925", false},
      {"serial numbers on", 1, "59926", "59925", "59925", false},
      {"shorter than its report counts as empty", 0, "59", "599", "59925", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SentNumberCheck k;
    k.serialMode = c.serial;
    k.sentNow = c.now;
    k.sentAtOpen = c.atOpen;
    k.entrySent = c.entry;
    const auto q = SentNumberQuestion(k);
    EXPECT_EQ(q.has_value(), c.asks);
  }
  SentNumberCheck k;
  k.sentNow = "59926";
  k.sentAtOpen = "59925";
  k.entrySent = "59925";
  EXPECT_EQ(Cp932ToUtf8(*SentNumberQuestion(k)),
            "修正したUrRST欄のナンバーが26で、メイン画面(25)と異なっています。\r\n修正したナンバーで確定しますか?");
  // The report goes by each text's own mode: SSB "5926" against CW "59925".
  k.sentNow = "5926";
  // With a two-character report 5926 gives 26; taking three characters would leave 6.
  k.modeNow = 2;
  ASSERT_TRUE(SentNumberQuestion(k));
  EXPECT_EQ(Cp932ToUtf8(*SentNumberQuestion(k)).rfind("修正したUrRST欄のナンバーが26で、メイン画面(25)", 0), 0u);
  // 5925 and 59925 now both give 25, so texts that differ raise no question.
  k.sentNow = "5925";
  EXPECT_FALSE(SentNumberQuestion(k));
}

}  // namespace
}  // namespace qbx
