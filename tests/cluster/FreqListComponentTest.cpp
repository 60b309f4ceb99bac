#include "cluster/FreqListComponent.h"

#include <gtest/gtest.h>

namespace qbx {
namespace {

TEST(FreqListComponent, RigReportsMoveTheVfoRowAndAddsGoToTheTable) {
  FreqListComponent list([] { return std::int64_t{1'700'000'000}; }, FreqListSettings{});
  list.UpdateVfoRow("7.012000", "CW", "", 1);
  VfoRow row = list.GetVfoRow();
  EXPECT_DOUBLE_EQ(row.mhz, 7.012);
  EXPECT_EQ(row.bucket, 701);
  EXPECT_EQ(row.rig, 1);
  EXPECT_EQ(row.mode, kModeCW);
  EXPECT_EQ(list.GetVfoRowMode(), "CW");
  list.UpdateVfoRow("14.025", "", "", 2);  // another rig without its mode
  row = list.GetVfoRow();
  EXPECT_EQ(row.rig, 2);
  EXPECT_EQ(row.mode, -1);

  FreqListAdd add;
  add.call = "My Freq";
  add.freqText = "14.025000";
  add.modeText = "CW";
  add.rig = 2;
  list.AddToFreqList(add);
  ASSERT_EQ(list.Table().Count(), 2);
  EXPECT_EQ(list.Table().Entry(1).call, "My Freq");
  EXPECT_EQ(list.Table().Entry(0).call, "******");
  add.call = "";
  add.freqText = "21.0";
  list.AddToFreqList(add);
  list.PurgeEmptyFreqListEntries();
  EXPECT_EQ(list.Table().Count(), 2);
}

}  // namespace
}  // namespace qbx
