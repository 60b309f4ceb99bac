// The UDP output's settings dialog: it opens on the values, the port takes digits only, the
// change button shows the own call the location settings leave, OK gives the edits back and
// Cancel gives nothing.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "net/ui/DlgUDPoutSet.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

TEST(DlgUDPoutSetTest, OpensOnTheValuesAndGivesTheEditsBackOnOk) {
  int changes = 0;
  QtDlgUDPoutSet dialog([] { return nullptr; }, [&] {
    ++changes;
    return J("JA1NEW/東京");
  });
  UdpOutputDialogValues values{false, "127.0.0.1", "12060", "JA1ZZZ"};
  bool shownRight = false;
  bool ownCallReadOnly = false;
  QString afterLetters;
  QString ownCallAfterChange;
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("UDP出力設定"));
    auto* on = d->findChild<QCheckBox*>("check925");
    auto* address = d->findChild<QLineEdit*>("edit2035");
    auto* port = d->findChild<QLineEdit*>("edit1901");
    auto* own = d->findChild<QLineEdit*>("edit2036");
    shownRight = !on->isChecked() && address->text() == "127.0.0.1" && port->text() == "12060" &&
                 own->text() == "JA1ZZZ";
    ownCallReadOnly = own->isReadOnly();
    on->click();
    address->setText("192.168.1.20");
    port->selectAll();
    port->insert("5x2y0");  // the validator refuses the whole text with letters in it
    afterLetters = port->text();
    port->setText("52000");
    d->findChild<QPushButton*>("button2037")->click();
    ownCallAfterChange = own->text();
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  ASSERT_TRUE(dialog.Run(values));
  EXPECT_TRUE(shownRight);
  EXPECT_TRUE(ownCallReadOnly);
  EXPECT_EQ(afterLetters, "12060");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ownCallAfterChange, QString::fromUtf8("JA1NEW/東京"));
  EXPECT_TRUE(values.enabled);
  EXPECT_EQ(values.address, "192.168.1.20");
  EXPECT_EQ(values.port, "52000");
}

TEST(DlgUDPoutSetTest, CancelGivesNothing) {
  QtDlgUDPoutSet dialog([] { return nullptr; }, {});
  UdpOutputDialogValues values{true, "127.0.0.1", "12060", ""};
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    d->findChild<QCheckBox*>("check925")->click();
    d->findChild<QPushButton*>("button2037")->click();  // no location settings: nothing happens
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  EXPECT_FALSE(dialog.Run(values));
  EXPECT_TRUE(values.enabled);
}

}  // namespace
}  // namespace qbx
