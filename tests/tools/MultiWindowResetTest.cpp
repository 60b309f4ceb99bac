#include "tools/MultiWindowReset.h"

#include <gtest/gtest.h>

#include "platform/IniStore.h"
#include "scoring/windows/MultiWindowSlots.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class CountingWindow : public IMultiListWindow {
 public:
  bool IsWindowVisible() const override { return true; }
  void DestroyWindow() override { ++destroyed; }
  void Invalidate() override {}
  int destroyed = 0;
};

TEST(MultiWindowReset, OpenWindowsGoBackToTheirDefaultPlaces) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  MultiWindowSlots slots;
  EXPECT_FALSE(ResetMultiWindowPlaces(slots, ini));  // nothing open: nothing written
  EXPECT_EQ(ini.GetInt("Settings", "dxccright", -1), -1);

  CountingWindow dxcc, ja3, jccArea, jcc1;
  slots.SetSlot(MultiWindowSlot::kDxcc, &dxcc);
  slots.SetSlot(MultiWindowSlot::kJa3vhf, &ja3);
  slots.SetJccAreaWindow(&jccArea);
  slots.AddToOpenWindowList(&jccArea);
  slots.AddToOpenWindowList(&jcc1);
  EXPECT_TRUE(ResetMultiWindowPlaces(slots, ini));
  EXPECT_EQ(dxcc.destroyed, 1);
  EXPECT_EQ(ja3.destroyed, 1);
  EXPECT_EQ(jccArea.destroyed, 1);
  EXPECT_EQ(jcc1.destroyed, 1);
  EXPECT_EQ(slots.Slot(MultiWindowSlot::kDxcc), nullptr);
  EXPECT_EQ(slots.ListEntry(0), nullptr);
  EXPECT_EQ(ini.GetInt("Settings", "dxccright", -1), 206);
  EXPECT_EQ(ini.GetInt("Settings", "zonebottom", -1), 126);  // the 3 VHF window's keys
  EXPECT_EQ(ini.GetInt("Settings", "jccright", -1), 216);
  EXPECT_EQ(ini.GetInt("Settings", "prefright", -1), -1);
}

}  // namespace
}  // namespace qbx
