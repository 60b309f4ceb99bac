// The CW abbreviation dialog: filled from the settings file with the defaults, OK refuses the
// first bad key and stays open, stores the rows when all are good; Enter and Esc do not close.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QApplication>

#include <QTimer>

#include "keying/KeyerRig.h"
#include "keying/ui/DlgSetCwTx.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Checks the CW abbreviation dialog against a settings file in a temporary folder and a message
// box that records its texts. The members are made anew for each test, the folder first because
// the file lies in it. Tests fill the boxes by row number, counted from 1, then call accept or
// send keys and look at the file, the messages and the stored table, which counts from 0. The last
// test goes through the real opening function and on to a keyer.
class DlgSetCwTxTest : public ::testing::Test {
 protected:
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ScriptedMessageBox box;
};

TEST_F(DlgSetCwTxTest, RowsComeFromTheFileOrTheDefaults) {
  // Written before the dialog is built, since the rows are read at that point; rows without an
  // entry show the defaults.
  ini.WriteString("CWTX", "ABTXT2", "ZZ");
  CDlgSetCWTX dlg(ini, box);
  EXPECT_EQ(dlg.KeyBox(1)->text(), "?");
  EXPECT_EQ(dlg.KeyBox(2)->text(), "ZZ");
  EXPECT_EQ(dlg.TextBox(5)->text(), "$jAS");
  EXPECT_EQ(dlg.findChild<QLineEdit*>("c1622"), dlg.KeyBox(1));
  EXPECT_EQ(dlg.findChild<QLineEdit*>("c1645"), dlg.TextBox(12));
}

TEST_F(DlgSetCwTxTest, OkRefusesTheFirstBadRowAndStoresGoodOnes) {
  CDlgSetCWTX dlg(ini, box);
  // Both rows are bad, "12" for having digits alone and "QRZ" for its three letters, yet one
  // message is expected, about row 3.
  dlg.KeyBox(3)->setText("12");
  dlg.KeyBox(7)->setText("QRZ");
  dlg.accept();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("3項の略語は2文字以下でかつ数字以外の文字を入れてください"));
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  // A refused OK writes nothing to the file.
  EXPECT_FALSE(ini.HasKey("CWTX", "ABTXT3"));

  // A digit is fine as long as another character stands beside it.
  dlg.KeyBox(3)->setText("1A");
  dlg.KeyBox(7)->setText("Q");
  dlg.TextBox(3)->setText("QRL QRL");
  dlg.accept();
  // Still the one message from the first try: the good rows raised none.
  EXPECT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(ini.GetString("CWTX", "ABTXT3"), "1A");
  EXPECT_EQ(dlg.Stored().keys[2], "1A");
  EXPECT_EQ(dlg.Stored().texts[2], "QRL QRL");
}

TEST_F(DlgSetCwTxTest, EnterAndEscDoNotCloseIt) {
  CDlgSetCWTX dlg(ini, box);
  dlg.show();
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // The press goes to a box inside the dialog, which passes on what it does not use. A plain
    // QDialog would close on Esc and press its default button on Enter.
    QApplication::sendEvent(dlg.KeyBox(1), &press);
  }
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), 0);
}

TEST_F(DlgSetCwTxTest, OpenedAndConfirmedTheKeyerTakesTheNewAbbreviations) {
  ini.WriteInt("CWTX", "ENABLE", 1);
  KeyerRig rig;
  int index = -1;
  // RunCwAbbreviationDialog blocks until the dialog closes, so the operator's part is queued
  // beforehand and runs in the dialog's own event loop.
  QTimer::singleShot(0, [] {
    auto* dlg = qobject_cast<CDlgSetCWTX*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    dlg->KeyBox(3)->setText("ZZ");
    dlg->accept();
  });
  EXPECT_TRUE(RunCwAbbreviationDialog(nullptr, ini, box, *rig.keyer));
  EXPECT_EQ(ini.GetString("CWTX", "ABTXT3", ""), "ZZ");
  EXPECT_EQ(rig.keyer->CwAbbreviations().keys[2], "ZZ");
  ASSERT_NE(rig.keyer->FindCwAbbreviation("ZZ", index), 0);
  // Row 3 of the dialog is entry 2 of the keyer's table.
  EXPECT_EQ(index, 2);
}

}  // namespace
}  // namespace qbx
