// One band's range dialog: its heading, which rows it enables, the keys they write, and the
// cut of a stored text.
#include "cluster/BandRowKeys.h"

#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The folder is declared before the store, because members are built in that order and the store's
// path comes from the folder.
struct Settings {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
};

// Folds the row flags into one string in row order, so a single comparison covers the whole dialog
// and a failure shows which row differs.
std::string Enabled(const BandRangeRows& r) {
  std::string s;
  for (const BandRangeRow& row : r.rows) s += row.enabled ? '1' : '0';
  return s;
}

TEST(BandRowKeys, RowsAreTheColumnsTheBandHas) {
  Settings s;
  // Rows: permitted, CW, SSB/AM, RTTY/PSK, FM, other.
  const struct {
    // Read each string by position: "111101" for 7 MHz means that only the fifth row, FM, is
    // disabled.
    BandCode band;
    const char* enabled;
  } cases[] = {{kBand7, "111101"},  {kBand18, "111001"},  {kBand28, "111111"}, {kBand430, "111011"},
               {kBand10, "100001"}, {kBand136K, "100001"}, {kBand248G, "100001"}, {kBandNone, "000000"}};
  for (const auto& c : cases) EXPECT_EQ(Enabled(LoadBandRangeRows(s.ini, c.band, false)), c.enabled) << c.band;

  const BandRangeRows r = LoadBandRangeRows(s.ini, kBand7, false);
  EXPECT_EQ(Cp932ToUtf8(r.heading), "7MHzの周波数設定");
  EXPECT_EQ(r.rows[kRowCw].minKey, "7MCWmin");
  EXPECT_EQ(r.rows[kRowCw].maxKey, "7MCWmax");
  EXPECT_EQ(r.rows[kRowCw].maxText, "7.030");
  // The last row's keys carry no column name, just the band prefix with min or max.
  EXPECT_EQ(r.rows[kRowOther].minKey, "7Mmin");
  EXPECT_EQ(r.rows[kRowPermitted].maxKey, "7MLimitmax");
  EXPECT_EQ(Cp932ToUtf8(LoadBandRangeRows(s.ini, kBand1R9, true).heading), "1.8MHzの周波数設定");
  // This dialog's own defaults.
  EXPECT_EQ(LoadBandRangeRows(s.ini, kBand1200, false).rows[kRowSsb].minText, "1274.100");
  EXPECT_EQ(LoadBandRangeRows(s.ini, kBand1R9, false).rows[kRowPermitted].minText, "1.800");
}

TEST(BandRowKeys, OkStoresEnabledRowsCutTo16) {
  Settings s;
  BandRangeRows r = LoadBandRangeRows(s.ini, kBand1200, false);
  r.rows[kRowCw].maxText = "1294.12345678901234";  // 19 characters
  r.rows[kRowRtty].minText = "1.0";                 // a disabled row is not written
  StoreBandRangeRows(s.ini, r);
  // "1294." is 5 characters, so 11 of the 14 decimals fit into 16. The text is cut, not rounded.
  EXPECT_EQ(s.ini.GetString("BandMap", "1200MCWmax", ""), "1294.12345678901");
  EXPECT_FALSE(s.ini.HasKey("BandMap", "1200MRTTYmin"));
  EXPECT_EQ(s.ini.GetString("BandMap", "1200MSSBmin", ""), "1274.100");  // stored as shown
  // Ten keys are a minimum and a maximum for each of five rows. The disabled RTTY row adds none,
  // even though its text was edited above.
  EXPECT_EQ(s.ini.Keys("BandMap").size(), 10u);
}

TEST(BandRowKeys, WideRangeEditsOnlyTheWholeRangeKeys) {
  Settings s;
  BandRangeRows r = LoadWideRangeRows(s.ini);
  EXPECT_EQ(Enabled(r), "100000");
  EXPECT_EQ(Cp932ToUtf8(r.heading), "?ボタンの周波数設定");
  EXPECT_EQ(r.rows[kRowPermitted].minText, "3.0");
  EXPECT_EQ(r.rows[kRowPermitted].maxText, "60.0");
  // 20 characters, of which the first 16 are stored.
  r.rows[kRowPermitted].maxText = "12345678901234567890";
  StoreBandRangeRows(s.ini, r);
  EXPECT_EQ(s.ini.GetString("BandMap", "AllLimitmax", ""), "1234567890123456");
  // The minimum was never edited, yet it is written too: storing covers both ends of an enabled
  // row.
  EXPECT_EQ(s.ini.GetString("BandMap", "AllLimitmin", ""), "3.0");
}

}  // namespace
}  // namespace qbx
