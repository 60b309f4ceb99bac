/*
 * Drives the MMVARI multi-channel and multi-mode windows as real Qt widgets, with recorded or
 * scripted fakes for the host, rig and message box. The fixture sets the links and the host before
 * a window is opened. Tests then take the dialog from the factory, feed in channel text and
 * frequencies or click widgets found by object name, and read results from the widgets, the ini
 * file, the fake modem and the picked calls.
 */
#include "digital/ui/QtMmvariDecoderWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "digital/MmvariScan.h"
#include "fakes/RecordingEntryServices.h"
#include "fakes/RecordingMmvariDecoderHost.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class QtMmvariDecoderWindowsTest : public ::testing::Test {
 protected:
  QtMmvariDecoderWindowsTest() {
    MmvariDecoderLinks links;
    links.rigMhz = [] { return 14.080; };
    links.pickCall = [this](const std::string& call) { picked.push_back(call); };
    windows.SetLinks(std::move(links));
    windows.SetHost(&host);
  }
  template <class W>
  W* Find(QWidget* in, const QString& name) {
    return in->findChild<W*>(name);
  }

  // Members are built in this order and destroyed in reverse: what takes a reference comes after
  // what it refers to, and the temporary folder outlives the ini store kept in it.
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ManualClock clock;
  ManualTimerService timers{clock};
  CallLog rigLog;
  RecordingRigControl rig{rigLog};
  ScriptedMessageBox box;
  RecordingMmvariDecoderHost host;
  QtMmvariDecoderWindowFactory factory{ini};
  MmvariScan scan{ini, timers, rig};
  MmvariDecoderWindows windows{ini, box, factory, scan};
  std::vector<std::string> picked;
};

TEST_F(QtMmvariDecoderWindowsTest, RowsFollowTheChannels) {
  windows.OpenMultiChannelWindow();
  DlgMmvariMulti* w = factory.MultiChannelWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("MMVARI マルチ表示"));
  windows.ShowChannelFrequency(3, 1500);
  // A carrier of 1500 reads 710 Hz above the 14.080 MHz from rigMhz, so the carrier is not simply
  // added to the dial.
  EXPECT_EQ(Find<QLineEdit>(w, "mmvarimFreq3")->text(), "14,080,710");
  EXPECT_EQ(Find<QPushButton>(w, "mmvarimMode3")->text(), "RTTY");

  // One click on row 10 leaves ten channels active: row 1 is ticked along with it and row 11 is
  // not.
  Find<QCheckBox>(w, "mmvarimCheck10")->click();
  EXPECT_TRUE(Find<QCheckBox>(w, "mmvarimCheck1")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(w, "mmvarimCheck10")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(w, "mmvarimCheck11")->isChecked());
  EXPECT_EQ(windows.MultiChannel()->ActiveChannels(), 10);

  // A call found on the row; the call box's focus takes it into the entry form.
  for (const char* t : {"CQ DE ", "QQ9ZZ ", "QQ9ZZ ", "K", " ", " "}) windows.OnChannelText(3, t);
  EXPECT_EQ(Find<QLineEdit>(w, "mmvarimCall3")->text(), "QQ9ZZ");
  QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
  // Sent straight to the widget, so the handler has run before the next line without the window
  // needing real focus.
  QApplication::sendEvent(Find<QLineEdit>(w, "mmvarimCall3"), &focus);
  EXPECT_EQ(picked, std::vector<std::string>{"QQ9ZZ"});
}

TEST_F(QtMmvariDecoderWindowsTest, CloseBoxHidesTheWindowAndStopsTheScan) {
  windows.OpenMultiChannelWindow();
  DlgMmvariMulti* w = factory.MultiChannelWindow();
  ASSERT_NE(w, nullptr);
  Find<QPushButton>(w, "mmvarimScan")->click();
  EXPECT_TRUE(scan.Running());
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(scan.Running());
  EXPECT_FALSE(Find<QPushButton>(w, "mmvarimScan")->isChecked());
  // Still the open decoder window until the host closes it.
  EXPECT_NE(windows.MultiChannel(), nullptr);
  EXPECT_EQ(MmvariText(host.modem.Get(mmvari::kChannelOn, 5)), "0");
}

TEST_F(QtMmvariDecoderWindowsTest, TheMultiModeWindowReplacesTheMultiChannelWindow) {
  windows.OpenMultiChannelWindow();
  windows.OpenMultiModeWindow();
  EXPECT_EQ(factory.MultiChannelWindow(), nullptr);
  DlgMmvariMultiMode* w = factory.MultiModeWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("MMVARI マルチモード"));
  EXPECT_EQ(Find<QPushButton>(w, "mmvarimmMode0")->text(), "PSK31");
  EXPECT_EQ(Find<QPushButton>(w, "mmvarimmMode3")->text(), "RTTY");
  windows.OnChannelText(2, "AB");
  // Text for channel 2 lands in row 1: this window's row numbers are one below the channel
  // numbers.
  EXPECT_EQ(Find<QLineEdit>(w, "mmvarimmText1")->text(), "AB");
  Find<QCheckBox>(w, "mmvarimmCheck1")->click();
  EXPECT_TRUE(Find<QLineEdit>(w, "mmvarimmText1")->text().isEmpty());
  // The fallback of 1 makes a missing key fail the check, so the 0 was really written.
  EXPECT_EQ(ini.GetInt("MMVARI", "MM_ENABLE1", 1), 0);
}

}  // namespace
}  // namespace qbx
