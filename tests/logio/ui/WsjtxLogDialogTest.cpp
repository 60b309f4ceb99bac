// The WSJT-X dialog: its enables, the log-file button storing the path at once, and the values
// taken on OK (the port text cut to 32 characters and read as a number).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "fakes/ScriptedFileDialog.h"
#include "logio/ui/WsjtxLogDialog.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Run blocks in the dialog's modal loop, so the user's actions are put into a zero timer that is
// armed before it and fires inside that loop. The enable states are noted in local flags there and
// checked after Run has returned and filled the values.
TEST(WsjtxLogDialog, EnablesPathButtonAndValuesOnOk) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  ScriptedFileDialog files;
  const std::string chosen = dir.File("wsjtx_log.adi");
  ASSERT_TRUE(WriteFileAtomic(chosen, ""));
  files.Answer(chosen);
  QtWsjtxLogDialog dialog(ini, files);
  WsjtxSettings values;
  // Starting from choice 3 with the automatic import off, both the hours box and the port box must
  // be disabled when the dialog opens.
  values.datainSel = 3;
  values.autoOn = 0;
  bool hoursOff = false, autoOff = false, autoOnAfterTick = false, hoursOnForChoice2 = false;
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("WSJT-XのADIFログ・ファイルを取り込む"));
    auto* port = d->findChild<QLineEdit*>("edit1826");
    hoursOff = !d->findChild<QSpinBox*>("edit1787")->isEnabled();
    autoOff = !port->isEnabled();
    d->findChild<QCheckBox*>("check925")->click();
    autoOnAfterTick = port->isEnabled();
    // The hours box was off under the starting choice, so this click must enable it. The state is
    // read at once, before the later clicks can change it.
    d->findChild<QRadioButton*>("radio1786")->click();
    hoursOnForChoice2 = d->findChild<QSpinBox*>("edit1787")->isEnabled();
    d->findChild<QSpinBox*>("edit1781")->setValue(45);
    d->findChild<QRadioButton*>("radio1823")->click();
    d->findChild<QRadioButton*>("radio1783")->click();
    d->findChild<QLineEdit*>("edit1824")->setText("wsjt.local");
    port->setText(QString(28, QChar(0x30)) + "22379");  // 33 characters: the last one is cut
    d->findChild<QComboBox*>("combo1825")->setCurrentIndex(3);
    d->findChild<QCheckBox*>("check1188")->click();
    d->findChild<QPushButton*>("button1779")->click();
    EXPECT_EQ(d->findChild<QLineEdit*>("edit1780")->text().toStdString(), chosen);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  ASSERT_TRUE(dialog.Run(values));
  EXPECT_TRUE(hoursOff);
  EXPECT_TRUE(autoOff);
  EXPECT_TRUE(autoOnAfterTick);
  EXPECT_TRUE(hoursOnForChoice2);
  EXPECT_EQ(values.datainSel, 2);
  EXPECT_EQ(values.autoOn, 1);
  EXPECT_EQ(values.autoSel, 1);
  EXPECT_EQ(values.periodSec, 45);
  EXPECT_EQ(values.rstSel, 1);
  EXPECT_EQ(values.address, "wsjt.local");
  // The typed text is 28 zeros and 22379. Cut to 32 characters it ends in 2237, and the leading
  // zeros do not change the number; without the cut it would read as 22379.
  EXPECT_EQ(values.port, 2237);
  EXPECT_EQ(values.freqDigits, 3);
  EXPECT_EQ(values.takeOperator, 1);
  // The path is stored when chosen, whatever the dialog's end.
  EXPECT_EQ(ReadTextSetting(ini, "CurrentData", "WSJTXpath"), chosen);
  // The path button asked exactly once, and as an opening dialog, not a saving one.
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_FALSE(files.requests[0].save);

  // The same dialog object is run a second time and cancelled; Run reports that by returning
  // false.
  QTimer::singleShot(0, [] {
    QApplication::activeModalWidget()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  EXPECT_FALSE(dialog.Run(values));
}

}  // namespace
}  // namespace qbx
