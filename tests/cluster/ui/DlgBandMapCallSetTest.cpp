// The highlighted-call settings offscreen: the switch enables the slots, OK stores the switch and
// only the locked calls, and the list takes every slot.
#include "cluster/ui/DlgBandMapCallSet.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(DlgBandMapCallSet, TheSwitchEnablesTheSlotsAndOkStoresOnlyLockedCalls) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  HighlightCallList list;
  list.calls[0] = "QQ1AA";
  CDlgBandMapCallSet d(list);
  EXPECT_FALSE(d.CallBox(0)->isEnabled());
  d.EnableBox()->setChecked(true);
  EXPECT_TRUE(d.CallBox(15)->isEnabled());
  EXPECT_TRUE(d.LockBox(15)->isEnabled());
  EXPECT_EQ(d.CallBox(0)->text(), "QQ1AA");
  d.CallBox(1)->setText("QQ2BB");
  d.LockBox(1)->setChecked(true);
  d.Apply(list, ini);
  EXPECT_TRUE(list.enabled);
  EXPECT_EQ(ini.GetInt("BandMap", "BoldCallMode", 0), 1);
  EXPECT_EQ(list.calls[0], "QQ1AA");
  EXPECT_EQ(list.calls[1], "QQ2BB");
  EXPECT_TRUE(list.locks[1]);
  EXPECT_EQ(ini.GetString("BandMap", "BoldCall0", "x"), "");
  EXPECT_EQ(ini.GetString("BandMap", "BoldCall1", ""), "QQ2BB");
  HighlightCallList loaded;
  loaded.Load(ini);
  EXPECT_TRUE(loaded.enabled);
  EXPECT_EQ(loaded.calls[1], "QQ2BB");
  EXPECT_EQ(loaded.calls[0], "");
}

}  // namespace
}  // namespace qbx
