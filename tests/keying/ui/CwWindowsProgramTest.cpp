// The keyboard CW window, the CW monitor, the side tone's loading and the CW settings dialog
// in the whole program (offscreen), on a recording keying path and a virtual clock.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

#include "fakes/RecordingAudioOutput.h"
#include "fakes/RecordingKeyPath.h"
#include "keying/ui/DlgCw.h"
#include "keying/ui/DlgCwKey.h"
#include "keying/ui/DlgFkey.h"
#include "windows/ChildWindows.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/OneShotTimers.h"
#include "support/TestKeys.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "keying/CwKeyer.h"
#include "keying/CwMonitorLine.h"
#include "keying/ui/DlgCwMon.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"
#include "view/ViewStartupServices.h"
#include "windows/ChildWindowSlots.h"

namespace qbx {
namespace {

// Drives the whole program through its menus, shortcuts and dialogs and checks what reaches the
// keying path, the audio output, the settings file and the windows. SetUp hands over the recording
// path and the manual timers before the program starts, so the keyer runs on them from the
// beginning. Start writes the settings, starts the program and then the path's trace; Run moves
// the keyer's clock and lets Qt deliver what came of it. Tests that bring their own audio output
// or port links call WriteSettings and StartProgram themselves and stop the program before those
// locals go.
class CwWindowsProgram : public ProgramFixture {
 protected:
  void SetUp() override {
    keyPath = &path;
    keyerTimers = &timers;
  }
  // A fatal assertion inside WriteSettings returns from that helper alone, so the failure is asked
  // for here; otherwise the program would start without its settings.
  void Start(const std::string& settings) {
    WriteSettings(settings);
    if (HasFatalFailure()) return;
    StartProgram();
    path.Start();
  }
  void Run(std::int64_t ms) {
    timers.Advance(ms);
    QApplication::processEvents();
  }
  // The assertion ends Menu and not the test that called it, so a test that needs a window still
  // has to check that it opened.
  void Menu(int command) {
    QAction* action = program->Frame().Action(command);
    ASSERT_NE(action, nullptr) << command;
    action->trigger();
    QApplication::processEvents();
  }
  CDlgCwKey* KeyWindow() { return dynamic_cast<CDlgCwKey*>(program->CwKeyWindow()); }
  // Sends the press straight to the widget, whatever has the focus. Plain characters go in with
  // key 0, as their text is what counts; Enter and Esc need their key code.
  static void TypeInto(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::processEvents();
  }

  // The timers and the path are built from this clock, so it has to be declared before them:
  // members are constructed in the order of their declaration.
  ManualClock keyerClock;
  ManualOneShotTimers timers{keyerClock};
  RecordingKeyPath path{keyerClock};
};

// Ctrl+K opens the window at its stored place; with the window shown, Ctrl+K again puts the
// focus in its text box.
TEST_F(CwWindowsProgram, CtrlKOpensTheWindowThenFocusesItsTextBox) {
  Start("[CW]\r\nCW_PORT=1\r\n");
  test_keys::Key(Qt::Key_K, Qt::ControlModifier);
  CDlgCwKey* window = KeyWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Activation goes back to the main frame first, so that the second Ctrl+K is what has to bring
  // the focus to the text box.
  program->Frame().activateWindow();
  QApplication::processEvents();
  test_keys::Key(Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(KeyWindow(), window);  // the same window, not a new one
  EXPECT_TRUE(window->TextBox()->hasFocus());
}

// The menu opens the window; "TEST" and Enter in line mode key T, E, S, T at the configured
// speed, and the CW monitor shows what was sent.
TEST_F(CwWindowsProgram, ALineTypedIntoTheWindowIsKeyedAndShownInTheMonitor) {
  // TXDELAY=0 lets key and PTT go down together, Speed=60 is the dot in milliseconds, and
  // cwkeyEnter=1 holds the typed text back until Enter.
  Start("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\nSpeed=60\r\n[Settings]\r\ncwkeyEnter=1\r\n");
  // 33312 opens the monitor and 32846 the keyboard window; the monitor is there before anything is
  // keyed.
  Menu(33312);
  Menu(32846);
  CDlgCwKey* window = KeyWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->EnterCheck()->isChecked());
  // Typed in lower case to show that the box turns letters into capitals.
  for (QChar c : QString("test")) TypeInto(window->TextBox(), 0, QString(c));
  EXPECT_EQ(window->TextBox()->toPlainText(), "TEST");
  // A full second passes without Enter, and nothing may be keyed in line mode.
  Run(1000);
  EXPECT_EQ(path.Trace(), "");
  // Starts the trace again, so its times count from Enter and not from the second that has just
  // passed.
  path.Start();
  TypeInto(window->TextBox(), Qt::Key_Return, "\r");
  // The last T ends at 1266. PTT drops 380 ms later, at 1646: 60 of element gap, 120 more to fill
  // the letter gap, and the tail of 200.
  Run(10000);
  // Dot 60, dash 3 × 60 + 3 = 183, element gap 60, letter gap 180, tail 200.
  EXPECT_EQ(path.Trace(),
            "K+0 P+0 K-183 K+363 K-423 K+603 K-663 K+723 K-783 K+843 K-903 K+1083 K-1266 P-1646");
  ASSERT_NE(program->CwMonitorWindow(), nullptr);
  EXPECT_EQ(program->CwMonitor().Line(), "[TEST]");
}

// Without cwkeyEnter the first letter is keyed as soon as it is typed. Esc comes at 100 ms, inside
// the first dash of C, which at the default 50 ms dot would last until 157. The key goes up at
// once, PTT follows after the 200 ms tail at 300, and the rest of the queue is dropped.
TEST_F(CwWindowsProgram, CharacterModeKeysAsTypedAndEscStopsWhatIsQueued) {
  Start("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\n");
  Menu(32846);
  CDlgCwKey* window = KeyWindow();
  ASSERT_NE(window, nullptr);
  for (QChar c : QString("CQ CQ")) TypeInto(window->TextBox(), 0, QString(c));
  Run(100);
  TypeInto(window->TextBox(), Qt::Key_Escape);
  Run(10000);
  EXPECT_EQ(path.Trace(), "K+0 P+0 K-100 P-300");
}

TEST_F(CwWindowsProgram, AMissingSideToneFileWarnsOnceAtStartUp) {
  WriteSettings("[CW]\r\nDirectX=1\r\n");
  // The file must have been there and be gone now, or the start-up would have nothing to warn
  // about.
  ASSERT_TRUE(std::remove(folder.File("CW_TONE.WAV").c_str()) == 0);
  RecordingAudioOutput output(keyerClock);
  // Set before StartProgram, because the tone is loaded during the start.
  audio = &output;
  StartProgram();
  int warnings = 0;
  // Each match adds one, so other messages shown at start-up do not disturb the count, while a
  // repeated warning would.
  for (const auto& shown : box.shown()) warnings += shown.text == J("CWのモニタ音(CW_TONE.WAV)が開けません");
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(output.notes, "");
  // The output is a local of this test, so the program that uses it has to stop first.
  StopProgram();
}

TEST_F(CwWindowsProgram, TheSideToneSoundsWithTheKey) {
  WriteSettings("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\n");
  RecordingAudioOutput output(keyerClock);
  audio = &output;
  StartProgram();
  EXPECT_EQ(output.notes.rfind("load@0", 0), 0u) << output.notes;
  // Drops the note of the loading, so what remains comes from the keying.
  output.notes.clear();
  Menu(32846);
  TypeInto(KeyWindow()->TextBox(), 0, "E");
  Run(1000);
  // E is a single dot of 50 ms at the default speed: the tone starts with key down at 0 and is
  // stopped and rewound at key up.
  EXPECT_EQ(output.notes, "loop@0 stop@50 rewind@50");
  StopProgram();
}

// The CW settings dialog: the speed buttons act at once; Cancel keeps the path; OK stores.
TEST_F(CwWindowsProgram, TheSettingsDialogStepsTheSpeedAndCancelKeepsThePath) {
  Start("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\n[CurrentData]\r\nTabCanMode=2\r\n");
  // The callback plays the operator. Its return value says how the dialog was left: true for OK,
  // false for Cancel.
  program->OnCwSettings([](CDlgCw& dialog) {
    auto* slider = static_cast<QSlider*>(dialog.Control(344));
    // The slider holds the dot length in milliseconds and the box beside it the speed in words per
    // minute: 1200 / 50 = 24. After the click below, 48 ms stands for 1200 / 48 = 25.
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(static_cast<QLineEdit*>(dialog.Control(851))->text(), "24");
    EXPECT_FALSE(dialog.Control(1172)->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), "CW Setting");
    static_cast<QPushButton*>(dialog.Control(889))->click();
    EXPECT_EQ(slider->value(), 48);
    // Chooses the WinKeyer, a choice that Cancel has to throw away; the speed step before it
    // stays.
    static_cast<QRadioButton*>(dialog.Control(744))->click();
    return false;
  });
  EXPECT_EQ(program->Keyer().BaseDotMs(), 48);  // "速" took effect at once
  EXPECT_EQ(ini->GetInt("CW", "CW_PORT", -1), 1);
  test_keys::Key(Qt::Key_F5);
  Run(1000);
  EXPECT_EQ(path.Trace().rfind("K+0 P+0", 0), 0u) << path.Trace();  // still keys the serial path
}

TEST_F(CwWindowsProgram, OkStoresTheDialogsValuesAndTheKeyerTakesThem) {
  Start("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\n");
  program->OnCwSettings([](CDlgCw& dialog) {
    // With a dot of 40 ms, a speed change of 50 percent gives 40 × 50 / 100 = 20 ms for fast and
    // 40 × 100 / 50 = 80 ms for slow, as checked below.
    static_cast<QSlider*>(dialog.Control(344))->setValue(40);
    static_cast<QSlider*>(dialog.Control(828))->setValue(50);
    // 75 seconds would be 750 tenths, but 600 is what gets stored: the CQ pause is held to 60
    // seconds.
    static_cast<QLineEdit*>(dialog.Control(1877))->setText("75");
    dialog.accept();
    return true;
  });
  EXPECT_EQ(ini->GetInt("CW", "Speed", 0), 40);
  EXPECT_EQ(ini->GetInt("CW", "SpeedChange", 0), 50);
  EXPECT_EQ(ini->GetInt("CurrentData", "CQREPEAT10", 0), 600);
  EXPECT_EQ(program->Keyer().BaseDotMs(), 40);
  EXPECT_EQ(program->Keyer().Snapshot().fastDotMs, 20);
  EXPECT_EQ(program->Keyer().Snapshot().slowDotMs, 80);
}

// Ports as the start-up opens them: every serial port is there and opens; the WinKeyer opens.
class PortLinks : public IViewStartupLinks {
 public:
  bool IsComPortPresent(const std::string&) override { return true; }
  // Notes the call before answering, so a trace shows the order of closing and opening.
  bool OpenCwPort(int rig, const std::string& port) override {
    notes.push_back("OpenCwPort " + std::to_string(rig) + " " + port);
    return true;
  }
  void CloseCwPort(int rig) override { notes.push_back("CloseCwPort " + std::to_string(rig)); }
  // Answers that the port does not open, which is what brings up the message checked at the end of
  // the test.
  bool OpenWinKeyerPort(const std::string& port) override {
    notes.push_back("OpenWinKeyerPort " + port);
    return false;
  }
  bool OpenCountryFile() override { return true; }
  // Each call ends in "; ", so an empty string means that no port was touched.
  std::string Calls() const {
    std::string out;
    for (const std::string& n : notes) out += n + "; ";
    return out;
  }
  std::vector<std::string> notes;
};

TEST_F(CwWindowsProgram, OkReopensOnlyTheKeyingPortsThatChanged) {
  // Both port names lead to /dev/null, so the dialog can list them without real hardware.
  WriteSettings("[CW]\r\nCW_PORT=1\r\nCOM=3\r\nTXDELAY=0\r\n[SerialPorts]\r\nCOM3=/dev/null\r\nCOM4=/dev/null\r\n");
  PortLinks links;
  StartProgram({}, &links);
  EXPECT_EQ(links.Calls(), "OpenCwPort 1 COM3; ");
  // The steps build on one another: the second leaves the keyer on COM4, and the change to the
  // WinKeyer below counts on that. Keep their order.
  struct Step {
    const char* name;
    std::function<void(CDlgCw&)> change;
    const char* calls;
  } steps[] = {
      {"nothing changed", [](CDlgCw&) {}, ""},
      {"another serial port",
       [](CDlgCw& d) {
         auto* list = static_cast<QComboBox*>(d.Control(333));
         EXPECT_EQ(list->currentText(), "COM3");
         EXPECT_EQ(list->count(), 3);
         list->setCurrentIndex(list->findText("COM4"));
       },
       "CloseCwPort 1; OpenCwPort 1 COM4; "},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Forgets the calls of the start-up and of the step before, so just this OK is compared.
    links.notes.clear();
    program->OnCwSettings([&](CDlgCw& dialog) {
      step.change(dialog);
      dialog.accept();
      return true;
    });
    EXPECT_EQ(links.Calls(), step.calls);
  }
  // Serial to WinKeyer: the serial port closes, the WinKeyer's opens with the start-up's message.
  links.notes.clear();
  // Messages shown so far would spoil the count of one below.
  box.Clear();
  program->OnCwSettings([](CDlgCw& dialog) {
    static_cast<QRadioButton*>(dialog.Control(744))->click();
    dialog.accept();
    return true;
  });
  // Both ways of keying use COM4 here, so the serial path has to let go of it before the WinKeyer
  // asks for it.
  EXPECT_EQ(links.Calls(), "CloseCwPort 1; OpenWinKeyerPort COM4; ");
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("Winkey CW送信用COM4 Portが開けません"));
  // The links are a local of this test and must outlive the program that calls them.
  StopProgram();
}

// A minimised function-key bar stores no rectangle when it goes; a shown one does.
TEST_F(CwWindowsProgram, AMinimisedFunctionKeyBarStoresNoRectangle) {
  Start("[CW]\r\nCW_PORT=1\r\n");
  // Looks the bar up again in each round, since the one before was destroyed. The cast in the last
  // return gives both returns the same type, which a lambda without a declared return type needs.
  auto bar = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = dynamic_cast<CDlgFkey*>(w)) return b;
    return static_cast<CDlgFkey*>(nullptr);
  };
  for (bool minimised : {true, false}) {
    SCOPED_TRACE(minimised);
    program->Windows().OnShowFkeyEdit();
    QApplication::processEvents();
    CDlgFkey* window = bar();
    ASSERT_NE(window, nullptr);
    if (minimised) window->showMinimized();
    QApplication::processEvents();
    // Plants a mark while the bar is open. If closing stores the rectangle, the mark is
    // overwritten; if it is still there afterwards, nothing was stored.
    ini->WriteInt("Settings", "Fkeyleft", -777);
    program->Windows().DestroyAllWindows();
    QApplication::processEvents();
    EXPECT_EQ(ini->GetInt("Settings", "Fkeyleft", 0) == -777, minimised);
  }
}

// The monitor's font command writes the four keys and makes an open monitor again.
TEST_F(CwWindowsProgram, TheMonitorFontCommandStoresTheFontAndRemakesTheMonitor) {
  Start("[CW]\r\nCW_PORT=1\r\n");
  program->Windows().Open(ChildWindowId::kCwMon);
  QApplication::processEvents();
  QWidget* before = program->CwMonitorWindow();
  ASSERT_NE(before, nullptr);
  EXPECT_NE(program->Frame().MenuAction(33314), nullptr);
  // One answer is queued for two runs of the command: the first takes it, the second finds none
  // left and counts as cancelled.
  fonts.answers.push_back(ChooserFont{"Courier", 14, 1, 700});
  program->Frame().Action(33314)->trigger();
  ASSERT_EQ(fonts.shown.size(), 1u);
  // No font has been stored yet, so the chooser opens on the default face.
  EXPECT_EQ(fonts.shown[0].initial.face, "Century");
  EXPECT_EQ(fonts.shown[0].unit, FontHeightUnit::kPoints);  // the monitor keeps points
  EXPECT_EQ(ini->GetString("Font", "FontCWmon", ""), "Courier");
  EXPECT_EQ(ini->GetInt("Font", "SizeCWmon", 0), 14);
  EXPECT_EQ(ini->GetInt("Font", "ItalicCWmon", 0), 1);
  EXPECT_EQ(ini->GetInt("Font", "WeightCWmon", 0), 700);
  ASSERT_NE(program->CwMonitorWindow(), nullptr);
  // The old monitor may be gone by now, so its address is compared and not followed.
  EXPECT_NE(program->CwMonitorWindow(), before);
  // Cancel changes nothing.
  program->Frame().Action(33314)->trigger();  // cancelled

  EXPECT_EQ(ini->GetString("Font", "FontCWmon", ""), "Courier");
}

// OK takes the message texts and captions: the settings file, and the keyer at once.
TEST_F(CwWindowsProgram, OkStoresTheMessagesAndTheKeyerSendsTheNewCq) {
  Start("[CW]\r\nCW_PORT=1\r\nTXDELAY=0\r\n");
  program->OnCwSettings([](CDlgCw& dialog) {
    EXPECT_EQ(dialog.MessageField(kCwSlotCq)->text(), "CQ TEST DE QQ1QQQ TEST");
    dialog.MessageField(kCwSlotCq)->setText("CQ JA");
    dialog.CaptionField(4)->setText("NR");
    dialog.accept();
    // accept may refuse a faulty text and leave the dialog open, so the answer is taken from the
    // result instead of a plain true.
    return dialog.result() == QDialog::Accepted;
  });
  EXPECT_EQ(ini->GetString("CW", "CQ", ""), "CQ JA");
  EXPECT_EQ(ini->GetString("CW", "NR_BTN", ""), "NR");
  // The keyer holds the new text without a restart, not just the settings file.
  EXPECT_EQ(program->Keyer().Messages().texts[kCwSlotCq], "CQ JA");
}

}  // namespace
}  // namespace qbx
