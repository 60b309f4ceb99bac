/*
 * Checks the MMVARI main window, its settings dialog and its mode picker against a fake modem that
 * holds properties and logs what is written to it. Stored settings go into a temporary ini file
 * first, since the window or form is loaded from there, and the tests then click or step the
 * controls. Results are read from the widgets, the modem's log and the ini file.
 */
#include "digital/ui/QtMmvariWindow.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "digital/ui/QtMmvariSettings.h"
#include "fakes/RecordingMmvariControl.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class QtMmvariWindowTest : public ::testing::Test {
 protected:
  QtMmvariWindowTest() : ini_(folder_.File("quelbrix.ini")) {
    modem_.props[{mmvari::kHandle, kMmvariNotIndexed}] = std::int32_t{77};
  }
  std::unique_ptr<QtMmvariWindow> Open() {
    auto w = std::make_unique<QtMmvariWindow>(ini_, box_, modem_);
    w->OpenWindow(false);
    return w;
  }
  TempFolder folder_;
  IniStore ini_;
  ScriptedMessageBox box_;
  RecordingMmvariModem modem_;
};

TEST_F(QtMmvariWindowTest, OpensWithTheStoredSettingsAndReportsItsControls) {
  ini_.WriteInt("MMVARI", "MODE", 4);
  ini_.WriteString("MMVARI", "MODE_RTTY75_NAME", "R75");
  auto w = Open();
  // Mode 4 takes its caption from the RTTY75 name key, so button 4 shows R75 and is marked as
  // selected.
  EXPECT_EQ(w->ModeButton(4)->text(), "R75");
  EXPECT_TRUE(w->ModeButton(4)->property("selectedMode").toBool());
  EXPECT_FALSE(w->ModeButton(0)->property("selectedMode").toBool());
  EXPECT_EQ(w->RxBox()->currentText(), "1750");
  EXPECT_FALSE(w->TxBox()->isEnabled());
  EXPECT_TRUE(w->BpfRadio(0)->isChecked());
  EXPECT_TRUE(w->ModemButton(kMmvariNet)->isChecked());
  EXPECT_TRUE(w->ModemButton(kMmvariWidth500 + 3)->isChecked());

  // The NET button's look follows the logic.
  w->ModemButton(kMmvariNet)->click();
  EXPECT_FALSE(w->ModemButton(kMmvariNet)->isChecked());
  EXPECT_EQ(ini_.GetInt("MMVARI", "NET", -1), 0);

  // A mode button applies its mode.
  modem_.ops.clear();
  w->ModeButton(1)->click();
  // A log entry gives the property number, the index in brackets if there is one, and the value
  // written.
  EXPECT_EQ(modem_.ops[0], "p81[0]:=bpsk");
  EXPECT_TRUE(w->ModeButton(1)->property("selectedMode").toBool());

  // The receive up-down sends the carrier it held before the step; the box shows the new one.
  modem_.ops.clear();
  w->RxUpDown()->stepBy(1);
  EXPECT_EQ(modem_.ops, std::vector<std::string>{"p83[0]:=1750"});
  EXPECT_EQ(w->RxBox()->currentText(), "1751");
  // The transmit list's pick.
  modem_.ops.clear();
  const int item = w->TxBox()->findText("2210");
  w->TxBox()->setEnabled(true);
  // Qt emits activated just for a user's choice, so the test emits it by hand after enabling the
  // box, which starts disabled.
  emit w->TxBox()->activated(item);
  EXPECT_EQ(modem_.ops, std::vector<std::string>{"p2:=2210"});

  // Enter and Esc leave the window open.
  for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &press);
  }
  EXPECT_TRUE(w->isVisible());
  w.reset();
  EXPECT_TRUE(ini_.HasKey("Settings", "mmvariright"));
}

TEST_F(QtMmvariWindowTest, WithoutTheEngineOneBox) {
  MissingMmvariModem missing;
  QtMmvariWindow w(ini_, box_, missing);
  w.OpenWindow(false);
  ASSERT_EQ(box_.shown().size(), 1u);
  EXPECT_EQ(box_.shown()[0].text, J("MMVARI.OCXが見つかりません"));
  EXPECT_FALSE(w.Host().Running());
}

class QtMmvariSettingsTest : public QtMmvariWindowTest {
 protected:
  MmvariSettingsForm Load() {
    // Property 19 carries the number of engine modes and property 80 the name at each index, so
    // both are filled before the form is loaded.
    modem_.props[{19, kMmvariNotIndexed}] = std::int32_t{static_cast<std::int32_t>(modem_.engineModes.size())};
    for (std::size_t i = 0; i < modem_.engineModes.size(); ++i)
      modem_.props[{80, static_cast<int>(i)}] = modem_.engineModes[i];
    return LoadMmvariSettingsForm(ini_, modem_, 0, {1, 10}, {{"Mic A"}, {"Line B"}}, {{"Speakers"}}, box_);
  }
};

TEST_F(QtMmvariSettingsTest, PagesShowTheFormAndOkTakesTheControls) {
  ini_.WriteInt("MMVARI", "FDISP", 7);
  MmvariSettingsForm form = Load();
  QtMmvariSettingsDialog dialog(form, nullptr);
  ASSERT_EQ(dialog.Tabs()->count(), 5);
  EXPECT_EQ(dialog.Tabs()->tabText(0), QString::fromUtf8("モードボタン"));
  EXPECT_EQ(dialog.SpeedBox(1)->currentText(), "75.00");
  EXPECT_EQ(dialog.AfcWidthBox()->currentText(), "50");
  EXPECT_EQ(dialog.PortBox()->currentText(), "NONE");
  // Two input devices make three items: one entry stands ahead of them, so the first device is
  // item 1.
  ASSERT_EQ(dialog.SoundInBox()->count(), 3);
  EXPECT_EQ(dialog.SoundInBox()->itemText(1), "Mic A");
  EXPECT_EQ(dialog.SoundInBox()->itemText(2), "Line B");
  // The stored 7 matches none of the three radios, so none is checked, and the same 7 is still
  // there after the save below.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(dialog.FrequencyDisplayRadio(i)->isChecked());

  // Row 1 from rtty-L to bpsk: the PSK speeds, none selected.
  dialog.EngineBox(0)->setCurrentIndex(2);
  // Setting the index in code opens no popup, so the handler for its closing is called by hand to
  // refill the speed list.
  dialog.OnEngineModeClosed(0);
  EXPECT_EQ(dialog.SpeedBox(0)->count(), 7);
  EXPECT_EQ(dialog.SpeedBox(0)->currentText(), "");
  dialog.StepRxClock(1);
  dialog.StepRxClock(1);
  EXPECT_EQ(dialog.RxClockBox()->currentText(), "11025.04");
  dialog.accept();
  // accept has to come first: it takes the controls into form, and form is what gets written.
  SaveMmvariSettingsForm(ini_, form);
  EXPECT_EQ(ini_.GetString("MMVARI", "MODE_RTTY"), "bpsk");
  // The fallback "x" tells a key stored with an empty value from a key that is absent.
  EXPECT_EQ(ini_.GetString("MMVARI", "SPEED_RTTY", "x"), "");
  EXPECT_EQ(ini_.GetString("MMVARI", "RXCLKADJ"), "11025.04");
  EXPECT_EQ(ini_.GetInt("MMVARI", "FDISP", -1), 7);
  EXPECT_EQ(ini_.GetInt("MMVARI", "SOUNDIN_SEL", 0), -1);
}

TEST_F(QtMmvariSettingsTest, ThePickerGivesTheModeIndex) {
  struct Case {
    // Button order is not mode order: button 1, captioned RTTY75, gives mode 4, and button 4 gives
    // mode 3.
    int button, result;
  } cases[] = {{1, 4}, {4, 3}, {0, 0}};
  for (const Case& c : cases) {
    QtMmvariModePicker picker(ini_);
    picker.Button(c.button)->click();
    // Result is the picked mode index, or -1 after a cancel; result is QDialog's own accept or
    // reject code.
    EXPECT_EQ(picker.Result(), c.result) << c.button;
    EXPECT_EQ(picker.result(), QDialog::Accepted);
  }
  QtMmvariModePicker picker(ini_);
  EXPECT_EQ(picker.Button(1)->text(), "RTTY75");
  picker.CancelButton()->click();
  EXPECT_EQ(picker.Result(), -1);
  EXPECT_EQ(picker.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace qbx
