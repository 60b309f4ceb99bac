// The message-key table against the rows of the operator's key list (tests/data/keying), and
// the slots of the S&P Enter sequence.
#include <gtest/gtest.h>

#include "keying/MessageKeyTable.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

// CwSlot's value is the index, so the names must stand in the order of the enum: a slot inserted
// in the middle needs its name at the same place, or each later row is compared under the wrong
// name.
const char* SlotName(CwSlot s) {
  static const char* names[] = {"CQ",  "UR",  "MY",  "B4",  "NR",  "TU",  "CW1", "CW2", "CW3",
                                "CW4", "CW5", "CW6", "CW7", "CW8", "CALL_Q", "DA", "DB", "DE"};
  return names[s];
}

// Indexed by the enum's value like SlotName, with "none" at 0 for a key that has no RTTY sender.
const char* RttyName(RttySender r) {
  static const char* names[] = {"none", "SendRttyCq", "SendRttyUr", "SendRttyMy", "SendRttyB4", "SendRttyNr",
                                "SendRttyTu", "SendRttyM1", "SendRttyM2", "SendRttyM3", "SendRttyM4"};
  return names[static_cast<int>(r)];
}

TEST(MessageKeyTable, EveryRowOfTheKeyListAndNothingElse) {
  std::vector<std::string> lines;
  ASSERT_TRUE(test::ReadDataLines("keying/message_keys.tsv", lines));
  lines.erase(lines.begin());  // the header
  ASSERT_EQ(lines.size(), 14u);
  // The line number becomes the MessageKey, so the rows of the data file must follow the order of
  // the enum.
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> f = test::SplitTabs(lines[n]);
    ASSERT_EQ(f.size(), 6u) << lines[n];
    const MessageKeyRow& row = MessageKeyRowOf(static_cast<MessageKey>(n));
    EXPECT_EQ(row.key, static_cast<MessageKey>(n));
    EXPECT_EQ(row.operation, f[0]);
    EXPECT_EQ(std::to_string(row.command), f[1]) << f[0];
    EXPECT_EQ(SlotName(row.cwSlot), f[2]) << f[0];
    EXPECT_EQ(std::to_string(row.voiceFile), f[3]) << f[0];
    EXPECT_EQ(std::to_string(row.rigMemory), f[4]) << f[0];
    EXPECT_EQ(RttyName(row.rtty), f[5]) << f[0];
    // Command 0 stands for no menu command and is not looked up backwards; the check after the
    // loop shows that it finds no key.
    if (row.command != 0) {
      EXPECT_EQ(MessageKeyOfCommand(row.command), row.key) << f[0];
    }
  }
  EXPECT_EQ(MessageKeyOfCommand(0), std::nullopt);
  EXPECT_EQ(MessageKeyOfCommand(347), std::nullopt);
}

TEST(MessageKeyTable, SlotsOfTheSpEnterSequence) {
  // This order is not CwSlot's: CW5 to CW8 come before CW3 and CW4, so slot 8 gives CW5 and slot
  // 12 gives CW3.
  const char* expected[] = {"CQ", "UR", "MY", "B4", "NR", "TU", "CW1", "CW2", "CW5", "CW6", "CW7", "CW8", "CW3", "CW4"};
  for (int slot = 0; slot < 14; ++slot) {
    const std::optional<MessageKey> key = MessageKeyOfSlot(slot);
    ASSERT_TRUE(key) << slot;
    EXPECT_STREQ(SlotName(MessageKeyRowOf(*key).cwSlot), expected[slot]) << slot;
  }
  EXPECT_EQ(MessageKeyOfSlot(-1), std::nullopt);
  EXPECT_EQ(MessageKeyOfSlot(14), std::nullopt);
}

}  // namespace
}  // namespace qbx
