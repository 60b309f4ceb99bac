// The voice file and recording settings dialogs: what their controls start with, what OK
// takes and stores, the per-operator list through the operator combo.
#include <QApplication>
#include <gtest/gtest.h>

#include "fakes/FakeAudio.h"
#include "keying/QsoRecorder.h"
#include "keying/VoiceKeyer.h"
#include "keying/VoicePtt.h"
#include "keying/ui/DlgRecordingSet.h"
#include "keying/ui/DlgWavFileSel.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The cases drive the dialogs directly: settings are read from the ini file and the live keyer or
// recorder into a dialog, its controls are set, and accept() moves them into Data(). An apply
// function then writes Data() to the ini file and updates the keyer or recorder. The operator list
// is different: accept() itself has written opwav.txt before the apply function runs.
struct NoView : IVoiceKeyerView {
  bool IsPhoneMode() const override { return true; }
  std::string CurrentOperator() const override { return J("個人局"); }
  bool CqRepeatOn() const override { return false; }
  void StopCqRepeat() override {}
  void RearmCqRepeat() override {}
};

// Members are built in this order and destroyed in reverse: ini takes its path from dir, and keyer
// comes last because it is made from the members above it.
struct Rig {
  TempFolder dir;
  IniStore ini{dir.File("q.ini")};
  ScriptedMessageBox box;
  test::ScriptedFilePlayer player;
  VoicePtt ptt{VoicePttPaths{}};
  NoView view;
  VoiceKeyer keyer{{player, ptt, box, ini, view, dir.path()}};
  // The environment points at this Rig's ini and box, so the Rig must outlive a dialog made from
  // it.
  WavFileSelEnv Env() {
    WavFileSelEnv e;
    e.ini = &ini;
    e.box = &box;
    e.programFolder = dir.path();
    e.outputDevices = {"Speakers", "Headset"};
    return e;
  }
};

TEST(DlgWavFileSel, CommonFilesAndSwitches) {
  Rig r;
  r.ini.WriteString("WAV", "F6", "/s/ur.wav");
  // Device numbers count from 0 through outputDevices, so 1 selects Headset.
  r.ini.WriteInt("WAV", "SOUNDOUT_SEL", 1);
  r.keyer.ReadSettings();
  CDlgWavFileSel dlg(r.Env(), ReadVoiceFileSettings(r.ini, r.dir.path(), r.keyer));
  EXPECT_EQ(dlg.Edit(0)->text().toStdString(), JoinPath(r.dir.path(), "CQ.WAV"));
  EXPECT_EQ(dlg.Edit(1)->text(), "/s/ur.wav");
  EXPECT_EQ(dlg.DeviceCombo()->currentText(), "Headset");
  // Play switch off: every file control disabled.
  EXPECT_FALSE(dlg.PlayCheck()->isChecked());
  EXPECT_FALSE(dlg.Edit(3)->isEnabled());
  EXPECT_FALSE(dlg.DeviceCombo()->isEnabled());
  dlg.PlayCheck()->setChecked(true);
  EXPECT_TRUE(dlg.Edit(3)->isEnabled());
  dlg.Edit(2)->setText("/s/my call.mp3");
  // Row 0 stands ahead of the listed devices and is stored as -1; a device's number is one less
  // than its row.
  dlg.DeviceCombo()->setCurrentIndex(0);
  dlg.accept();
  EXPECT_EQ(dlg.Data().storeNames, 1);
  ApplyVoiceFileSettings(dlg.Data(), r.ini, r.keyer);
  EXPECT_EQ(r.ini.GetString("WAV", "F7", ""), "/s/my call.mp3");
  EXPECT_EQ(ReadIntSetting(r.ini, "WAV", "SOUNDOUT_SEL"), -1);
  EXPECT_EQ(r.keyer.Settings().playEnable, 1);
  EXPECT_EQ(r.keyer.Settings().outputDevice, -1);
}

TEST(DlgWavFileSel, OperatorFilesGoToTheList) {
  Rig r;
  r.ini.WriteString("CLUB", "OP1", "ABC DEF");
  r.ini.WriteString("CLUB", "OP3", "XYZ");
  r.ini.WriteInt("WAV", "PlayEnable", 1);
  r.keyer.ReadSettings();
  CDlgWavFileSel dlg(r.Env(), ReadVoiceFileSettings(r.ini, r.dir.path(), r.keyer));
  // OP2 is absent and takes no row: the three rows are the common files, ABC DEF and XYZ.
  ASSERT_EQ(dlg.OperatorCombo()->count(), 3);
  dlg.OperatorCombo()->setCurrentIndex(1);
  dlg.OnOperatorChange();
  EXPECT_TRUE(dlg.Edit(0)->text().isEmpty());
  dlg.Edit(0)->setText("/op/cq one.wav");
  dlg.OpEachCheck()->setChecked(true);
  dlg.accept();
  ASSERT_EQ(r.box.shown().size(), 1u);  // the first list of all
  // With an operator's files on display storeNames is 0, and the apply function then writes the
  // switches but no common file names.
  EXPECT_EQ(dlg.Data().storeNames, 0);
  EXPECT_EQ(dlg.Data().opEach, 1);
  // The blank in the operator's name becomes an underscore in the key, a tab ends the key, and the
  // path keeps its own blank.
  EXPECT_EQ(*ReadWholeFile(r.dir.File("opwav.txt")), "F05_ABC_DEF\t/op/cq one.wav\r\n");
  ApplyVoiceFileSettings(dlg.Data(), r.ini, r.keyer);
  EXPECT_FALSE(r.ini.HasKey("WAV", "F0"));  // the common files stay
  EXPECT_EQ(ReadIntSetting(r.ini, "WAV", "OPEach"), 1);

  // Chosen again: the file comes back from the list.
  CDlgWavFileSel again(r.Env(), ReadVoiceFileSettings(r.ini, r.dir.path(), r.keyer));
  again.OperatorCombo()->setCurrentIndex(1);
  again.OnOperatorChange();
  EXPECT_EQ(again.Edit(0)->text(), "/op/cq one.wav");
}

TEST(DlgRecordingSet, OkLimitsAndRestartsTheCapture) {
  Rig r;
  test::RampAudioInput input;
  QsoRecorder rec{{input, r.box, r.ini, r.dir.path(), [](const std::string&) { return std::int64_t{1} << 40; }}};
  r.ini.WriteInt("SOUND", "RecOnOff", 1);
  // The capture is opened first so that the apply function meets a running one; openedRate and
  // openedDevice then show it was opened again with the new values.
  rec.StartQsoRecording();
  ASSERT_TRUE(input.IsOpen());

  RecordingSetEnv env;
  env.inputDevices = {"Mic"};
  CDlgRecordingSet dlg(env, ReadRecordingSettings(r.ini, rec));
  EXPECT_TRUE(dlg.OnCheck()->isChecked());
  EXPECT_TRUE(dlg.RateRadio(3)->isChecked());
  EXPECT_TRUE(dlg.CtrlF2Radio(2)->isChecked());
  EXPECT_FALSE(dlg.InputRadio(0)->isEnabled());
  // Both values lie above their limits: 500 comes out as 120 and 5000 as 2000.
  dlg.TimeBox()->setValue(500);
  dlg.ThresholdBox()->setValue(5000);
  dlg.RateRadio(0)->setChecked(true);
  dlg.InputDevices()->setCurrentIndex(1);
  dlg.accept();
  EXPECT_EQ(dlg.Data().time, 120);
  EXPECT_EQ(dlg.Data().errorStation, 2000);
  // Three states: -1 until the callback runs, 1 to show the window, 0 to close it.
  int shown = -1;
  // Cleared so that the count below covers only the messages of the apply function.
  r.box.Clear();
  ApplyRecordingSettings(dlg.Data(), r.ini, rec, [&](bool show) { shown = show ? 1 : 0; });
  EXPECT_EQ(ReadIntSetting(r.ini, "SOUND", "RecTime"), 120);
  EXPECT_EQ(ReadIntSetting(r.ini, "SOUND", "ErrorStation"), 2000);
  EXPECT_EQ(ReadIntSetting(r.ini, "SOUND", "SOUNDIN_SEL"), 0);
  EXPECT_TRUE(input.IsOpen());
  EXPECT_EQ(input.openedRate, 44100);
  EXPECT_EQ(input.openedDevice, 0);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(r.box.shown().size(), 1u);  // the disk note, always on OK

  // Off: the time and folder controls disabled; OK stops the capture and closes the window.
  CDlgRecordingSet off(env, ReadRecordingSettings(r.ini, rec));
  off.OnCheck()->setChecked(false);
  EXPECT_FALSE(off.TimeBox()->isEnabled());
  EXPECT_FALSE(off.FolderEdit()->isEnabled());
  off.accept();
  ApplyRecordingSettings(off.Data(), r.ini, rec, [&](bool show) { shown = show ? 1 : 0; });
  EXPECT_FALSE(input.IsOpen());
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(rec.On());
  // The one value the registration and the F2 key read.
  EXPECT_EQ(ReadIntSetting(r.ini, "SOUND", "RecOnOff"), 0);
}

}  // namespace
}  // namespace qbx
