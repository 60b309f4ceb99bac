// The dialogs of the CW keying ports: the serial settings (enabled lists, the port lookup,
// what OK takes), the S&P Enter key choice and the USB interface's settings with its status
// box and the options that AMD_KEY switches off.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "keying/Usbif4cw.h"
#include "keying/ui/CwPortDialogs.h"

namespace qbx {
namespace {

template <typename T>
T* Ctl(QDialog& d, int id) {
  T* w = d.findChild<T*>(QStringLiteral("c%1").arg(id));
  EXPECT_NE(w, nullptr) << id;
  return w;
}

TEST(CwSerialDialog, ListsFollowRigSelectionAndOkTakesTheChoices) {
  CwSerialValues v;
  v.comTx = {4, 9, 0};  // COM9 is not on this system
  v.serialKeyer = 1;
  CDlgCWserialSet d(v, {"COM3", "COM4", "COM5"});
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("CW Serial 設定"));
  auto* tx2 = Ctl<QCheckBox>(d, 925);
  auto* rig2 = Ctl<QComboBox>(d, 1892);
  auto* rig3 = Ctl<QComboBox>(d, 1893);
  EXPECT_FALSE(rig2->isEnabled());
  EXPECT_FALSE(Ctl<QCheckBox>(d, 1188)->isEnabled());
  EXPECT_FALSE(Ctl<QCheckBox>(d, 1884)->isEnabled());
  EXPECT_TRUE(Ctl<QCheckBox>(d, 1884)->isChecked());
  EXPECT_EQ(rig2->currentText(), "COM4");
  EXPECT_EQ(rig3->currentText(), "None");
  EXPECT_EQ(rig2->count(), 4);
  tx2->setChecked(true);
  EXPECT_TRUE(rig2->isEnabled());
  rig3->setCurrentIndex(rig3->findText("COM5"));
  Ctl<QRadioButton>(d, 1924)->setChecked(true);
  Ctl<QRadioButton>(d, 1479)->setChecked(true);
  Ctl<QCheckBox>(d, 1189)->setChecked(true);
  d.accept();
  const CwSerialValues& out = d.Values();
  EXPECT_EQ(out.polarity, 0);
  EXPECT_EQ(out.dtr, 0);
  EXPECT_EQ(out.serialTx2, 1);
  EXPECT_EQ(out.comTx, (std::array<int, 3>{4, 5, 0}));
  EXPECT_EQ(out.pttPhoneOnly, 1);
  EXPECT_EQ(out.serialKeyer, 1);  // not changed here
}

TEST(CwSpEnterDialog, StartsOnTheStoredKeyAndOkTakesTheChosenOne) {
  CDlgCWSPEnterSet d(8);
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("設定するFキーを選択してください。"));
  EXPECT_TRUE(Ctl<QRadioButton>(d, 1008)->isChecked());
  EXPECT_EQ(Ctl<QRadioButton>(d, 1008)->text(), "Ctrl+F6");
  Ctl<QRadioButton>(d, 1014)->setChecked(true);
  d.accept();
  EXPECT_EQ(d.Choice(), 14);
  CDlgCWSPEnterSet outside(99);  // an out-of-range setting opens on "none"
  EXPECT_TRUE(Ctl<QRadioButton>(outside, 1014)->isChecked());
}

TEST(Usbif4cwDialog, StatusBoxAndTheOptionsAmdKeySwitchesOff) {
  Usbif4cwDialogValues v;
  v.status = Usbif4cwStatusText(0, -1);
  v.callback = 1;
  CDlgSetUsbif4cw d(v);
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("USBIF4CW 設定"));
  EXPECT_EQ(Ctl<QPlainTextEdit>(d, 1212)->toPlainText(),
            QString::fromUtf8("USBIF4CWが接続されていないか、\nバージョン取得が無効に設定されています\nROM Ver=0.0, nId=-1"));
  for (int id : {925, 926, 927}) EXPECT_TRUE(Ctl<QCheckBox>(d, id)->isEnabled()) << id;
  Ctl<QCheckBox>(d, 1188)->click();
  for (int id : {925, 926, 927}) EXPECT_FALSE(Ctl<QCheckBox>(d, id)->isEnabled()) << id;
  EXPECT_TRUE(Ctl<QCheckBox>(d, 1656)->isEnabled());
  Ctl<QCheckBox>(d, 1656)->setChecked(true);
  d.accept();
  EXPECT_EQ(d.Values().amdKey, 1);
  EXPECT_EQ(d.Values().pttRig2, 1);
  EXPECT_EQ(d.Values().callback, 1);
}

}  // namespace
}  // namespace qbx
