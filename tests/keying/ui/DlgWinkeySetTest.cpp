// The WinKeyer settings dialog: what is enabled at opening and after clicks, and what OK
// takes, a speed box without a usable number included.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "keying/ui/DlgWinkeySet.h"

namespace qbx {
namespace {

// Works the WinKeyer settings dialog through its child widgets, found by object name: a "c" and
// the control's number. Find notes a failure for a missing widget but still returns the null
// pointer; Radio and Box build the name for the two common kinds. The tests build the dialog from
// a set of values, click or type, and compare either what is enabled or what Values holds after
// accept.
template <typename T>
T* Find(CDlgWinkeySet& d, const QString& name) {
  T* w = d.findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}
QRadioButton* Radio(CDlgWinkeySet& d, int id) { return Find<QRadioButton>(d, QStringLiteral("c%1").arg(id)); }
QLineEdit* Box(CDlgWinkeySet& d, int id) { return Find<QLineEdit>(d, QStringLiteral("c%1").arg(id)); }

TEST(DlgWinkeySet, EnabledControlsFollowTheValuesAndTheClicks) {
  struct Case {
    int version, out, speedChange;
    bool pin5, noRig, speeds;
  };
  // Three inputs, then the expected state of 2048, of 1020 and of the speed box. The speed box is
  // enabled just in the row with speedChange 1.
  const Case cases[] = {{23, 2, 0, false, true, false}, {10, 0, 1, true, false, true}, {0, 1, 0, false, false, false}};
  for (const Case& c : cases) {
    WinkeySetValues v;
    v.version = c.version;
    v.out = c.out;
    v.speedChange = c.speedChange;
    CDlgWinkeySet d(v);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("WinKeyer 設定"));
    EXPECT_EQ(Radio(d, 2048)->isEnabled(), c.pin5) << c.version;
    EXPECT_EQ(Radio(d, 1020)->isEnabled(), c.noRig) << c.version;
    // isEnabledTo counts the widgets between the box and the dialog but leaves the dialog's own
    // state out.
    EXPECT_EQ(Box(d, 1014)->isEnabledTo(&d), c.speeds) << c.version;
    EXPECT_EQ(Box(d, 1021)->text(), QString::number(c.version));
  }
  WinkeySetValues v;
  CDlgWinkeySet d(v);
  // The clicks build on one another: 1002 disables 1018 and 1004 enables it again; 1011 and 1010
  // do the same for the speed boxes, on and off.
  Radio(d, 1002)->click();
  EXPECT_FALSE(Radio(d, 1018)->isEnabled());
  Radio(d, 1004)->click();
  EXPECT_TRUE(Radio(d, 1018)->isEnabled());
  Radio(d, 1011)->click();
  EXPECT_TRUE(Box(d, 1013)->isEnabledTo(&d));
  Radio(d, 1010)->click();
  EXPECT_FALSE(Box(d, 1013)->isEnabledTo(&d));
}

TEST(DlgWinkeySet, OkTakesTheControlsAndKeepsAStoredSpeedForABadBox) {
  WinkeySetValues v;
  v.speedH = 40;
  v.speedL = 20;
  v.speedChange = 1;
  CDlgWinkeySet d(v);
  Radio(d, 1003)->click();
  Radio(d, 1011)->click();
  Find<QComboBox>(d, QStringLiteral("c1006"))->setCurrentIndex(4);
  Find<QComboBox>(d, QStringLiteral("c1005"))->setCurrentIndex(9);
  Box(d, 1014)->setText(QStringLiteral("9x"));   // not a number: 40 stays
  // 54 is the highest speed the step button reaches, so the click on "up" below leaves it as it
  // is.
  Box(d, 1013)->setText(QStringLiteral("54"));
  Find<QToolButton>(d, QStringLiteral("c1016up"))->click();  // stays at the top
  d.accept();
  const WinkeySetValues& r = d.Values();
  EXPECT_EQ(r.out, 1);
  EXPECT_EQ(r.buttons[0], 4);
  EXPECT_EQ(r.monFreq, 9);
  EXPECT_EQ(r.speedChange, 1);
  EXPECT_EQ(r.speedH, 40);
  EXPECT_EQ(r.speedL, 54);

  // Built from the same v, which still holds 40 and 20, whatever the first dialog took.
  CDlgWinkeySet d2(v);
  Box(d2, 1014)->setText(QStringLiteral("70"));  // outside the range: 40 stays
  // One step down from 20 gives 19, which shows that the buttons of 1016 belong to the lower
  // speed.
  Find<QToolButton>(d2, QStringLiteral("c1016down"))->click();
  d2.accept();
  EXPECT_EQ(d2.Values().speedH, 40);
  EXPECT_EQ(d2.Values().speedL, 19);
}

}  // namespace
}  // namespace qbx
