/*
 * Opens the multi-mode model on a settings file in a temporary folder and a recording host, then
 * drives it with row commands and received text. Results are checked in three places: the model's
 * rows, the modem properties the host recorded and the keys in the settings file. Rows count from
 * 0 and channels from 1, so row 5 is channel 6.
 */
#include "digital/MmvariMultiMode.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/RecordingMmvariDecoderHost.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The members are built in the order they stand: the store needs the folder's path, and the model
// needs the store and the host. Moving the model up would hand it objects that are not built yet.
struct ModeRig {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  RecordingMmvariDecoderHost host;
  MmvariMultiMode model{ini, host};
  std::string Prop(int id, int ch) { return MmvariText(host.modem.Get(id, ch)); }
};

TEST(MmvariMultiModeTest, FirstOpeningStoresTheDefaultModes) {
  ModeRig r;
  r.host.modem.Set(mmvari::kRxCarrier, std::int32_t{1750}, 0);
  r.model.Open();
  const char* names[] = {"PSK31", "PSK63", "PSK125", "RTTY", "RTTY75", "QPSK63"};
  const char* engines[] = {"bpsk", "bpsk", "bpsk", "rtty-L", "rtty-L", "qpsk-L"};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(r.model.Row(row).modeName, names[row]) << row;
    EXPECT_TRUE(r.model.Row(row).on);
    EXPECT_EQ(r.Prop(mmvari::kEngineMode, row + 1), engines[row]) << row;
    EXPECT_EQ(r.Prop(mmvari::kRxCarrier, row + 1), "1750") << row;
    // The fallback -9 would come back if opening had not written the key, so a match also proves
    // that the default was stored.
    EXPECT_EQ(r.ini.GetInt("MMVARI", "MM_VARIMODE" + std::to_string(row), -9), DefaultMultiModeRowMode(row));
  }
  // The channels above the six rows have to be switched off explicitly: a property that was never
  // set would not read as "0".
  for (int ch = 7; ch <= 24; ++ch) EXPECT_EQ(r.Prop(mmvari::kChannelOn, ch), "0") << ch;
}

TEST(MmvariMultiModeTest, StoredSwitchesAndModes) {
  ModeRig r;
  r.ini.WriteInt("MMVARI", "MM_VARIMODE3", 8);  // an edited file: outside the table
  r.ini.WriteInt("MMVARI", "MM_VARIMODE1", 5);
  r.ini.WriteInt("MMVARI", "MM_ENABLE2", 0);
  r.model.Open();
  EXPECT_EQ(r.model.Row(3).mode, 0);
  EXPECT_EQ(r.model.Row(1).modeName, "QPSK63");
  EXPECT_FALSE(r.model.Row(2).on);
  EXPECT_EQ(r.Prop(mmvari::kChannelOn, 3), "0");
  // The stored value outside the table is left as it was.
  EXPECT_EQ(r.ini.GetInt("MMVARI", "MM_VARIMODE3", 0), 8);
  r.model.SelectRowModeAsMain(3);
  r.model.SelectRowModeAsMain(1);
  // The host is given the mode of the row, not the row's number: rows 3 and 1 arrive as modes 0
  // and 5.
  EXPECT_EQ(r.host.mainModes, (std::vector<int>{0, 5}));
  EXPECT_EQ(r.model.ModeToolTip(1), J("左クリック:モード変更\r\n右クリック:QPSK63選択"));
}

TEST(MmvariMultiModeTest, RowCommands) {
  ModeRig r;
  r.model.Open();
  r.model.OnChannelText(1, "AB");
  r.model.OnRowCheck(0, false);
  EXPECT_TRUE(r.model.Row(0).text.empty());
  EXPECT_EQ(r.Prop(mmvari::kChannelOn, 1), "0");
  EXPECT_EQ(r.ini.GetInt("MMVARI", "MM_ENABLE0", 1), 0);
  r.model.PickRowMode(5, 4);
  // A pick of -1 changes nothing, so mode 4 from the pick before it stays in the row, on channel 6
  // and in the file.
  r.model.PickRowMode(5, -1);
  EXPECT_EQ(r.model.Row(5).modeName, "RTTY75");
  EXPECT_EQ(r.Prop(mmvari::kBaud, 6), std::to_string(75.0));
  EXPECT_EQ(r.ini.GetInt("MMVARI", "MM_VARIMODE5", 0), 4);
  r.model.OnChannelText(2, "CD");
  r.model.Clear();
  EXPECT_TRUE(r.model.Row(1).text.empty());
  // Rows and channels outside the six are ignored.
  r.model.OnRowCheck(6, true);
  r.model.PickRowMode(-1, 1);
  r.model.OnChannelText(7, "X");
  r.model.SelectRowModeAsMain(9);
  EXPECT_TRUE(r.host.mainModes.empty());
}

}  // namespace
}  // namespace qbx
