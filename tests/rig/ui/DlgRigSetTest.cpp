// The rig settings dialog and its sub-dialogs, offscreen: enabling by rig control, the keys
// stored at once, the command dialog's test and rig switch, and the stored texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <set>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "rig/ui/DlgRigCommand.h"
#include "rig/ui/DlgRigDigiModeSet.h"
#include "rig/ui/DlgRigSet.h"
#include "rig/ui/DlgRigSmallDialogs.h"
#include "rig/ui/DlgRigVoiceSet.h"
#include "rig/ui/DlgRigStepSet.h"
#include "rig/ui/DlgOmniRigCWset.h"
#include "rig/ui/DlgSmeterSet.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Settings, rig models and message box behind the dialogs. The view starts from the defaults and
// is then loaded from the same ini the dialog writes to, so a test can check a key and its field
// together. Services() lends out pointers to these members, which means the fixture has to outlive
// the dialogs built on it.
struct DialogFixture {
  TempFolder dir;
  IniStore ini;
  ViewSettings view = DefaultViewSettings();
  RigModelTable models;
  ScriptedMessageBox box;
  explicit DialogFixture(const std::string& lines) {
    dir.Write("q.ini", lines);
    ini.SetPath(dir.File("q.ini"));
    LoadSettings(ini, view, true);
  }
  RigSetDialogServices Services() {
    RigSetDialogServices s;
    s.ini = &ini;
    s.view = &view;
    s.models = &models;
    // The system's ports as far as the dialog can tell; a stored COM9 finds no entry in its combo.
    s.ports = {3, 4};
    s.box = &box;
    return s;
  }
};

// isEnabled() is false also when a parent is disabled, so this tells what a user could operate,
// and it works without showing the dialog.
std::set<int> EnabledIds(const CDlgRigSet& d) {
  std::set<int> ids;
  for (const auto& [id, w] : d.Controls()) {
    if (w->isEnabled()) ids.insert(id);
  }
  return ids;
}

TEST(DlgRigSet, RigControlOffLeavesOnlyTheFewControlsAndTickingOnEnablesTheRest) {
  DialogFixture f("[RIGCTL]\r\nONOFF=0\r\n");
  CDlgRigSet d(LoadRigSettings(f.ini, f.view), f.Services());
  // Comparing the whole set catches a control wrongly left on as well as one wrongly off.
  EXPECT_EQ(EnabledIds(d), (std::set<int>{1, 2, 919, 924, 942, 1185, 933, 937, 950, 953, 957, 960}));
  d.Button(919)->click();
  const std::set<int> on = EnabledIds(d);
  for (int id : {912, 914, 916, 918, 931, 936, 944, 956, 1552, 1882, 1968, 1969, 1904, 1914, 1912}) {
    EXPECT_TRUE(on.count(id)) << id;
  }
  // Controls that follow their own switch stay off until it is ticked.
  for (int id : {1964, 1809, 932, 1886, 922}) EXPECT_FALSE(on.count(id)) << id;
  d.Button(956)->click();
  EXPECT_TRUE(d.Control(1964)->isEnabled());
  d.Button(919)->click();
  EXPECT_FALSE(d.Control(914)->isEnabled());
}

TEST(DlgRigSet, OpensWithTheStoredValuesAndOkHandsThemBack) {
  DialogFixture f("[RIGCTL]\r\nONOFF=1\r\nRigPSK=57\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\nBaud=3\r\nTRV=28.1234\r\n"
                  "TRVBAND=-1\r\n[RIG2]\r\nCOM=9\r\n");
  CDlgRigSet d(LoadRigSettings(f.ini, f.view), f.Services());
  EXPECT_EQ(d.Combo(914)->currentText(), "IC-7300");
  EXPECT_EQ(d.Combo(912)->currentText(), "COM3");
  EXPECT_EQ(d.Combo(913)->currentIndex(), -1);  // COM9 is not on this system
  EXPECT_EQ(d.Combo(1811)->currentText(), QString::fromUtf8("全バンド"));
  EXPECT_EQ(d.Combo(1553)->currentText(), "USBD3");
  // 28.1234 is shown with three decimals, padded on the left to seven characters.
  EXPECT_EQ(d.Edit(922)->text(), " 28.123");
  // Entry 0 is 全バンド, stored as -1, so the entry number is the band plus one: entry 3 comes back as
  // band 2.
  d.Combo(1811)->setCurrentIndex(3);
  d.Combo(914)->setCurrentText("IC-7610");
  const RigSettings v = d.Values();
  EXPECT_EQ(v.rigs[0].trvBand, 2);
  EXPECT_EQ(v.rigs[0].com, 3);
  EXPECT_EQ(v.rigs[0].baud, 3);
  EXPECT_EQ(v.rigs[1].com, 9);  // kept: the combo has no selection
  // The value handed back is a key into the model table; asking the table for the name keeps the
  // test independent of the numbering.
  EXPECT_EQ(f.models.Model(v.rigs[0].model)->name, "IC-7610");
  EXPECT_EQ(v.rigModeRows[1], 33);
}

TEST(DlgRigSet, AtOnceKeysSurviveCancelAndOmniRigModelsLoseTheirPort) {
  DialogFixture f("[RIGCTL]\r\nONOFF=1\r\nYaesuGet=0\r\n[RIG2]\r\nTX=65\r\nCOM=4\r\n");
  CDlgRigSet d(LoadRigSettings(f.ini, f.view), f.Services());
  // Button 931 writes the key and the view on the click, before OK, and it also switches 932 on.
  d.Button(931)->click();
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "YaesuGet", -1), 1);
  EXPECT_EQ(f.view.station.rigctl.YaesuGet, 1);
  EXPECT_TRUE(d.Control(932)->isEnabled());
  // Rig 2 had COM4; picking an Omni-Rig model moves its port combo to the first entry.
  d.Combo(915)->setCurrentText("Omni-Rig2");
  EXPECT_EQ(d.Combo(913)->currentIndex(), 0);
  d.reject();
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "YaesuGet", -1), 1);
}

TEST(DlgRigSet, ChoosingManualIcomAsksForTheAddress) {
  DialogFixture f("[RIGCTL]\r\nONOFF=1\r\n");
  RigSetDialogServices s = f.Services();
  std::string shown;
  // Stands in for the address question: it sees the current text, 6A, and answers 5e as if OK had
  // been pressed. The answer is read as hex and stored as a number, 5 * 16 + 14 = 94.
  s.askIcomAddress = [&](std::string& text, QWidget*) {
    shown = text;
    text = "5e";
    return true;
  };
  CDlgRigSet d(LoadRigSettings(f.ini, f.view), s);
  d.Combo(914)->setCurrentText(QString::fromUtf8("ICOM手動設定"));
  EXPECT_EQ(shown, "6A");
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "ICOMAdrRig1", -1), 94);
}

// Rig control as the command dialog reaches it.
struct FakeRig : IRigControl {
  void QsyRig(const std::string&, const std::string&, int) override {}
  void SetRigFrequencyText(const std::string&) override {}
  std::string FrequencyRemark(bool) override { return {}; }
  void AddRigFreqToFreqList(const std::string&, int, const std::string&) override {}
  void ClearRigRit() override {}
  void PlayRigVoiceMemory(int) override {}
  void SendUserRigCommand(int n) override { sent.push_back(n); }
  void CycleActiveRig() override { active = active == 1 ? 2 : 1; }
  std::string GetRigCaption(int rig) override { return rig == 2 ? "IC-7300" : "IC-7610"; }
  std::vector<int> sent;
  int active = 1;
};

TEST(DlgRigCommand, TestChecksTheIcomWordsAndSendsThroughRigControl) {
  DialogFixture f("[RIGCTL]\r\nONOFF=1\r\nRigCommandEnableRig2=1\r\n");
  FakeRig rig;
  rig.active = 2;
  // The active rig is read through a lambda over rig.active, so the later change to 1 reaches the
  // dialog without building it again.
  RigCommandDialogServices s{&f.ini, &f.box, &rig, [&] { return rig.active; }, [] { return true; }};
  CDlgRigCommand d(ReadRigCommandValues(f.ini), s);
  // The arguments are the rig and the function key; F11 of the active rig is sent as command 11.
  d.OnTest(2, 11);
  EXPECT_EQ(rig.sent, (std::vector<int>{11}));
  // The second word has seven digits, which cannot be whole bytes. The message counts words from
  // 1, and the size check below shows that nothing went out.
  d.Edit(2022)->setText("0700,2714001,03");
  d.OnTest(2, 11);
  ASSERT_EQ(f.box.shown().size(), 1u);
  EXPECT_EQ(f.box.shown()[0].text, "Rig2 F11" + J("の2番目のHEX値に異常があります"));
  EXPECT_EQ(rig.sent.size(), 1u);
  // Rig 2 is active, so a test for rig 1 is refused with the request to select Rig1 first.
  d.OnTest(1, 9);
  EXPECT_EQ(f.box.shown().back().text, J("Rig1を選択してからボタンを押してください"));

  rig.active = 1;
  QKeyEvent ctrlT(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier, "t");
  // sendEvent() delivers the key before it returns. Ctrl+T cycles the rig from 1 to 2, and the
  // field then shows the caption of rig 2.
  QApplication::sendEvent(&d, &ctrlT);
  EXPECT_EQ(d.Edit(2034)->text(), "Rig 2 ( IC-7300 )");

  // Ten steps up from 995 stop at 1000; typed values are limited when stored.
  d.Edit(2024)->setText("995");
  for (int i = 0; i < 10; ++i) d.StepWait(0);
  EXPECT_EQ(d.Edit(2024)->text(), "1000");
  RigCommandValues v = d.Values();
  // Set directly in the values, past the dialog: storing limits the wait to 0 to 1000 by itself,
  // so 5000 becomes 1000 and -3 becomes 0.
  v.waitMs = 5000;
  StoreRigCommandValues(f.ini, v);
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "RigCommandICOMwait", -1), 1000);
  v.waitMs = -3;
  StoreRigCommandValues(f.ini, v);
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "RigCommandICOMwait", -1), 0);
}

TEST(DlgRigVoiceSet, OkChecksIcomTextsButNotEscAndLongTextsAreCut) {
  DialogFixture f("[RIGCTL]\r\nRigVoiceICOMRig1=1\r\nRigVoiceEnableRig1=1\r\n");
  RigVoiceValues values = ReadRigVoiceValues(f.ini);
  // All texts of rig 1 are made valid hex first, so that a later message can only come from the
  // text changed after this. Index 0 belongs to F5, as the key RigVoiceF05Rig2 below shows.
  for (auto& t : values.texts[0]) t = "280001";
  values.texts[0][14] = "not hex at all";  // ESC
  values.texts[1] = {};
  CDlgRigVoiceSet d(values, f.box);
  d.accept();
  EXPECT_TRUE(f.box.shown().empty());
  // Valid digits with blanks between them are refused too: the pairs have to run together, as in
  // 280001.
  d.TextEdit(1, 6)->setText("28 00 01");
  d.accept();
  ASSERT_EQ(f.box.shown().size(), 1u);
  EXPECT_EQ(f.box.shown()[0].text, "Rig1 F6" + J("のHEX値に異常があります"));

  RigVoiceValues v = d.Values();
  v.texts[1][0] = std::string(300, 'A');
  StoreRigVoiceValues(f.ini, v);
  EXPECT_EQ(f.ini.GetString("RIGCTL", "RigVoiceF05Rig2", "").size(), 255u);
}

TEST(DlgRigDigiModeSet, ShowsTheStoredModesAndStoresTypedTextsCut) {
  DialogFixture f("");
  CDlgRigDigiModeSet d(ViewDigiModeTexts(f.view.station.rigctl));
  EXPECT_EQ(d.Combo(0)->currentText(), "PSK");
  EXPECT_EQ(d.Combo(7)->currentText(), "FT8");
  // Twenty letters are cut to fifteen, ending at O, and the view and the ini receive the same cut
  // text.
  d.Combo(7)->setEditText("ABCDEFGHIJKLMNOPQRST");
  StoreDigiModeTexts(f.ini, f.view.station.rigctl, d.Texts());
  EXPECT_EQ(f.view.station.rigctl.YmodeUSBD1, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(f.ini.GetString("RIGCTL", "YmodeUSBD1", ""), "ABCDEFGHIJKLMNO");
}

TEST(DlgRigRITclearSet, BadTextsKeepTheDialogOpen) {
  ScriptedMessageBox box;
  // Rig 1's empty text is accepted; rig 2's three digits are not, so the single message names
  // Rig2.
  CDlgRigRITclearSet d("", "210", box);
  d.accept();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, "Rig2" + J("の文字数が不正です"));
  // 0 is QDialog::Rejected and also the value a dialog starts with, so it shows that accept() did
  // not finish the dialog.
  EXPECT_EQ(d.result(), 0);
}

// The S-meter windows as the S-meter dialog opens and closes them.
struct MeterWindows : IRigSettingsWindows {
  // Names of the opening and closing calls in the order they came; the other overrides leave no
  // entry.
  std::vector<std::string> calls;
  void ShowSmeterV() override { calls.push_back("ShowSmeterV"); }
  void ShowSmeterA() override { calls.push_back("ShowSmeterA"); }
  void CloseVerticalSmeter() override { calls.push_back("CloseVerticalSmeter"); }
  void CloseAnalogSmeter() override { calls.push_back("CloseAnalogSmeter"); }
  void OnShowBandmapCallCopy() override {}
  void UpdateFrameTitle() override {}
  void RebuildFreqList() override {}
  bool HasFreqListWindow() const override { return true; }
  void OnShowFreqList() override {}
  void RefreshBandMaps(int) override {}
  void RefreshAltCqWindow() override {}
  void RefreshAntennaSwitchWindows() override {}
};

TEST(DlgSmeterSet, BoxesActAtOnceAndOkStoresTheThreeKeys) {
  DialogFixture f("[RIGCTL]\r\nSmeterV=1\r\n");
  StationSettings::RigCtl& rigctl = f.view.station.rigctl;
  MeterWindows windows;
  CDlgSmeterSet d(ViewSmeterSwitches(rigctl), &windows, &rigctl);
  EXPECT_TRUE(d.Check(925)->isChecked());
  EXPECT_FALSE(d.Check(926)->isChecked());
  EXPECT_TRUE(d.Check(1188)->isChecked());  // SmeterFixV absent: 1
  d.Check(926)->click();
  d.Check(925)->click();
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"ShowSmeterA", "CloseVerticalSmeter"}));
  EXPECT_FALSE(d.Check(1188)->isEnabled());  // the aspect belongs to the vertical meter
  // The vertical meter is ticked again first, since a click on the disabled box 1188 would be
  // ignored.
  d.Check(925)->click();
  d.Check(1188)->click();
  EXPECT_EQ(rigctl.SmeterFixV, 0);               // at once
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "SmeterA", -1), -1);  // the keys wait for OK
  StoreSmeterSwitches(f.ini, rigctl, d.Values());
  EXPECT_EQ(rigctl.SmeterA, 1);
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "SmeterA", -1), 1);
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "SmeterV", -1), 1);
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "SmeterFixV", -1), 0);
}

TEST(DlgRigSet, SmeterButtonOpensItsSubDialogWithRigControlOn) {
  DialogFixture f("[RIGCTL]\r\nONOFF=1\r\n");
  RigSetDialogServices s = f.Services();
  int opened = 0;
  // Sub-dialogs are looked up by the id of the button that opens them, so a counter can take the
  // place of the real one.
  s.subDialogs[1764] = [&](QWidget*) { ++opened; };
  CDlgRigSet d(LoadRigSettings(f.ini, f.view), s);
  ASSERT_TRUE(d.Control(1764)->isEnabled());
  d.Button(1764)->click();
  EXPECT_EQ(opened, 1);
}

// With [Settings] WindowAutoFit 1 a dialog hanging over the screen's top-left corner is pulled
// inside when it first shows; with 0 it stays where it was put.
TEST(DlgRigSet, PlacedInsideTheScreenWhenAutoFitIsOn) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableVirtualGeometry();
  for (int autoFit : {1, 0}) {
    DialogFixture f("[RIGCTL]\r\nONOFF=1\r\n[Settings]\r\nWindowAutoFit=" + std::to_string(autoFit) + "\r\n");
    CDlgRigSet d(LoadRigSettings(f.ini, f.view), f.Services());
    d.resize(200, 150);
    // 100 to the left of the corner and 50 above it: half of the 200 wide dialog hangs outside.
    d.move(area.left() - 100, area.top() - 50);
    d.show();
    // Lets pending show and move events be handled before the frame is read.
    QApplication::processEvents();
    const QRect frame = d.frameGeometry();
    if (autoFit == 1) {
      EXPECT_GE(frame.left(), area.left());
      EXPECT_GE(frame.top(), area.top());
    } else {
      EXPECT_LT(frame.left(), area.left());
    }
    d.hide();
  }
}

// Every rig dialog ends with the same row: "OK" (ctl1, the default) accepts, "キャンセル"
// (ctl2) rejects.
TEST(RigDialogs, OkAndCancelRow) {
  DialogFixture f("");
  ScriptedMessageBox box;
  FakeRig rig;
  const RigCommandDialogServices commands{&f.ini, &box, &rig, [] { return 1; }, [] { return true; }};
  // Factories and not dialogs, because a click ends the dialog: OK and cancel need a fresh one
  // each. They capture the locals above by reference, so they must not be used after this test
  // returns.
  std::vector<std::function<std::unique_ptr<QDialog>()>> makers = {
      [&] { return std::make_unique<CDlgRigCommand>(ReadRigCommandValues(f.ini), commands); },
      [&] { return std::make_unique<CDlgRigSet>(LoadRigSettings(f.ini, f.view), f.Services()); },
      [&] { return std::make_unique<CDlgRigVoiceSet>(ReadRigVoiceValues(f.ini), box); },
      [&] { return std::make_unique<CDlgRigDigiModeSet>(ViewDigiModeTexts(f.view.station.rigctl)); },
      [&] { return std::make_unique<CDlgRigRITclearSet>("", "", box); },
      [&] { return std::make_unique<CDlgICOMaddress>("6A"); },
      [&] { return std::make_unique<CDlgRigKeyerSet>(6, 48); },
      [&] { return std::make_unique<CDlgRigStepSet>(RigStepTexts{}); },
      [&] { return std::make_unique<CDlgOmniRigCWset>(1, 1); },
      [&] { return std::make_unique<CDlgSmeterSet>(SmeterSwitches{}, nullptr, nullptr); },
  };
  for (auto& make : makers) {
    for (const char* name : {"ctl1", "ctl2"}) {
      std::unique_ptr<QDialog> d = make();
      auto* ok = d->findChild<QPushButton*>("ctl1");
      auto* cancel = d->findChild<QPushButton*>("ctl2");
      // A failed ASSERT leaves the test here, before the null pointer would be used below.
      ASSERT_NE(ok, nullptr) << d->objectName().toStdString();
      ASSERT_NE(cancel, nullptr) << d->objectName().toStdString();
      EXPECT_TRUE(ok->isDefault());
      EXPECT_EQ(cancel->text(), QString::fromUtf8("キャンセル"));
      d->findChild<QPushButton*>(name)->click();
      EXPECT_EQ(d->result(), std::string(name) == "ctl1" ? QDialog::Accepted : QDialog::Rejected)
          << d->objectName().toStdString() << " " << name;
    }
  }
}

}  // namespace
}  // namespace qbx
