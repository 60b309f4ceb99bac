/*
 * Checks the stored RTTY message texts and button captions: their defaults, their length limits
 * and the numbering of the message keys. An IniStore without keys brings out the defaults, and the
 * last test holds the settings catalogue to the same table.
 */
#include "digital/RttyMessages.h"

#include <gtest/gtest.h>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsTable.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(RttyMessagesTest, SenderAndDialogDefaults) {
  IniStore ini;
  // The sender and the dialog have separate defaults for some messages, so an unset key can show
  // one text in the dialog and send another.
  EXPECT_EQ(ReadRttyMessage(ini, RttyMessage::kNr), "NR? AGN$r$n$$");
  EXPECT_EQ(ReadRttyMessageForDialog(ini, RttyMessage::kNr), "NR?$r$n$$");
  EXPECT_EQ(ReadRttyMessage(ini, RttyMessage::kCallQ), "CALL ? $$");
  EXPECT_EQ(ReadRttyMessageForDialog(ini, RttyMessage::kCallQ), "CALL? $$");
  EXPECT_EQ(ReadRttyMessage(ini, RttyMessage::kDe), "NR? NR? ");
  EXPECT_EQ(ReadRttyCaption(ini, RttyMessage::kM4), "M4");
  EXPECT_EQ(ReadRttyCaption(ini, RttyMessage::kNow), "");
}

TEST(RttyMessagesTest, StoredTextsAreCut) {
  TempFolder dir;
  IniStore ini(dir.File("q.ini"));
  // Both values are longer than their limits of 255 and 31, and the cut happens on reading.
  ini.WriteString("RTTY", "M1", std::string(300, 'M'));
  ini.WriteString("RTTY", "BT_M1", std::string(40, 'C'));
  EXPECT_EQ(ReadRttyMessage(ini, RttyMessage::kM1), std::string(255, 'M'));
  EXPECT_EQ(ReadRttyCaption(ini, RttyMessage::kM1), std::string(31, 'C'));
}

TEST(RttyMessagesTest, SendersOfTheMessageKeys) {
  // Sender numbers run from 1 to 11; a number outside that range gives kCount, which is no
  // message.
  EXPECT_EQ(RttyMessageOfSender(1), RttyMessage::kCq);
  EXPECT_EQ(RttyMessageOfSender(5), RttyMessage::kNr);
  EXPECT_EQ(RttyMessageOfSender(10), RttyMessage::kM4);
  EXPECT_EQ(RttyMessageOfSender(11), RttyMessage::kCallQ);
  EXPECT_EQ(RttyMessageOfSender(0), RttyMessage::kCount);
  EXPECT_EQ(RttyMessageOfSender(12), RttyMessage::kCount);
}

// The catalogue rows carry the senders' defaults.
TEST(RttyMessagesTest, CatalogueRowsMatchTheTable) {
  for (int i = 0; i < static_cast<int>(RttyMessage::kCount); ++i) {
    const RttyMessageRow& row = RttyMessageRowOf(static_cast<RttyMessage>(i));
    const SettingDef* def = FindSetting("RTTY", row.key);
    ASSERT_NE(def, nullptr) << row.key;
    EXPECT_EQ(def->TextDefault(), row.senderDefault) << row.key;
    EXPECT_EQ(def->maxBytes, kRttyMessageMax) << row.key;
    // A message without a caption key has no caption row to compare.
    if (row.captionKey[0] == '\0') continue;
    const SettingDef* cap = FindSetting("RTTY", row.captionKey);
    ASSERT_NE(cap, nullptr) << row.captionKey;
    EXPECT_EQ(cap->TextDefault(), row.captionDefault);
  }
}

}  // namespace
}  // namespace qbx
