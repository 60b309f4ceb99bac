// The whole program (offscreen) with the station's consoles: the antenna dialog switching
// rig 1's switch to manual mode and the manual window putting antenna 3 out on the fake port,
// Cancel keeping the live mode change, the manual and SO2R windows gone after their close box,
// the SO2R console's opening warning, and the antenna server link against a loopback server.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeSerialPort.h"
#include "platform/Cp932.h"
#include "settings/catalogue/SettingsLoad.h"
#include "station/AntennaServerLinks.h"
#include "station/AntennaSwitches.h"
#include "station/StationCommands.h"
#include "station/StationRigSelect.h"
#include "station/ui/DlgAntManualSw.h"
#include "station/ui/DlgAntSw.h"
#include "station/ui/DlgSo2r.h"
#include "support/EventLoopWait.h"
#include "support/FakeClusterServer.h"
#include "support/TestKeys.h"
#include "app/QuelbrixDoc.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/StationConsoleWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

using Strings = std::vector<std::string>;

// Searches the live top-level windows, so a window that was closed but not yet deleted is not
// found. The result is null both when no visible window has the name and when the one found is not
// a W, so callers assert on it before use.
template <typename W>
W* Shown(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->objectName() == QLatin1String(name)) return dynamic_cast<W*>(top);
  }
  return nullptr;
}

// The fake port factory is put in place in SetUp because StartProgram runs later, inside each
// test; a port a test wants must be added with fakePorts.Add before that start.
class ProgramStationConsoles : public ProgramFixture {
 protected:
  void SetUp() override { ports = &fakePorts; }
  // Keeps only entries that begin with rts, dtr or break, since the port's log may hold others
  // such as "close", and returns the last three of them in call order. With fewer than three it
  // returns what there is, so a comparison fails instead of reading before the start.
  static Strings Last3(const test::FakeSerialPort::Shared& port) {
    Strings all;
    for (const std::string& line : port.lines) {
      if (line.rfind("rts", 0) == 0 || line.rfind("dtr", 0) == 0 || line.rfind("break", 0) == 0) all.push_back(line);
    }
    return all.size() < 3 ? all : Strings(all.end() - 3, all.end());
  }
  StationConsoleWiring& Consoles() { return program->StationConsoles(); }
  test::FakePortFactory fakePorts;
};

TEST_F(ProgramStationConsoles, DialogToManualModeThenSw3PutsAntennaThreeOut) {
  auto ant = fakePorts.Add("COM5");
  // comp0=5 must match the "COM5" added above, or the switch would have no fake port to write to.
  WriteSettings("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\nDelay0=0\r\n[RIGCTL]\r\nREMFREQ=0\r\n");
  StartProgram();
  // The runner stands in for the user at the dialog: it works the controls, and its result plays
  // the closing button, true for OK and false for Cancel. It must be set before the command that
  // opens the dialog.
  Consoles().SetAntennaDialogRunner([](CDlgANTsw& dialog) {
    dialog.ManualRadio()->click();
    return true;
  });
  program->FrameView().OnCommand(station_cmd::kAntennaSettings[0]);
  QApplication::processEvents();
  EXPECT_EQ(ReadIntSetting(*ini, "AntSW", "manual0"), 1);
  auto* window = Shown<CDlgANTmanualSW>("dlg371_0");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ini->GetInt("Window", "ANTsw0", 0), 1);
  window->Button(3)->click();
  // Read straight after the click with no event loop between, so the lines have to be set within
  // the click itself. The band-following test expects the same pattern for antenna 3, and "dtr 0"
  // as the last entry for antenna 4.
  EXPECT_EQ(Last3(*ant), (Strings{"break 1", "rts 0", "dtr 1"}));
  // The window keeps its client size.
  window->resize(400, 120);
  EXPECT_EQ(ReadIntSetting(*ini, "Settings", "ANTswwsizex0"), 400);
  EXPECT_EQ(ReadIntSetting(*ini, "Settings", "ANTswwsizey0"), 120);
  // The close box destroys the window: it no longer counts, and its key is 0 after shut-down.
  window->close();
  // Events run before the checks so that what the close set going is finished when the window list
  // is asked.
  QApplication::processEvents();
  EXPECT_FALSE(program->Windows().HasWindow(ChildWindowId::kAntSw, 0));
  EXPECT_EQ(Shown<CDlgANTmanualSW>("dlg371_0"), nullptr);
  // The menu command opens a fresh one.
  program->FrameView().OnCommand(station_cmd::kAntennaWindow[0]);
  QApplication::processEvents();
  ASSERT_NE(Shown<CDlgANTmanualSW>("dlg371_0"), nullptr);
  Shown<CDlgANTmanualSW>("dlg371_0")->close();
  QApplication::processEvents();
  ASSERT_TRUE(program->Frame().close());
  // A new store reads what shut-down left in the file. The default of 1 makes a missing key fail
  // the check, so only a written 0 passes.
  IniStore after(folder.File("quelbrix.ini"));
  EXPECT_EQ(after.GetInt("Window", "ANTsw0", 1), 0);
}

TEST_F(ProgramStationConsoles, CancelKeepsTheLiveModeButNotTheFile) {
  fakePorts.Add("COM5");
  WriteSettings("[AntSW]\r\nEnable0=1\r\ncomp0=5\r\nDelay0=0\r\n");
  StartProgram();
  Consoles().SetAntennaDialogRunner([](CDlgANTsw& dialog) {
    dialog.ManualRadio()->click();
    EXPECT_EQ(dialog.BandCombo(0)->currentIndex(), 0);
    // Typed and then cancelled; the mode click before it has already reached the live switch,
    // while the file waits for OK.
    dialog.DelayEdit()->setText(QStringLiteral("1500"));
    return false;
  });
  program->FrameView().OnCommand(station_cmd::kAntennaSettings[0]);
  // The two values differ on purpose: the running switch is manual (1), the stored setting still
  // 0.
  EXPECT_EQ(program->Rig().Antennas().Switch(0).manual, 1);
  EXPECT_EQ(ReadIntSetting(*ini, "AntSW", "manual0"), 0);
  // OK with a delay of 1500 stores 1000.
  Consoles().SetAntennaDialogRunner([](CDlgANTsw& dialog) {
    dialog.DelayEdit()->setText(QStringLiteral("1500"));
    dialog.PortCombo()->setCurrentIndex(0);  // "None"
    return true;
  });
  program->FrameView().OnCommand(station_cmd::kAntennaSettings[0]);
  EXPECT_EQ(ReadIntSetting(*ini, "AntSW", "Delay0"), 1000);
  EXPECT_EQ(ReadIntSetting(*ini, "AntSW", "comp0"), 0);
  // The spin buttons step the delay within 0-1000.
  Consoles().SetAntennaDialogRunner([](CDlgANTsw& dialog) {
    // This third dialog opens on the 1000 stored by the OK before it, so one step up has to stay
    // at 1000.
    dialog.DelayUp()->click();
    EXPECT_EQ(dialog.DelayEdit()->text(), QStringLiteral("1000"));
    dialog.DelayEdit()->setText(QStringLiteral("1"));
    // From 1 the first step gives 0 and the second stays there; the two steps up that follow give
    // 2, which OK stores.
    dialog.DelayDown()->click();
    dialog.DelayDown()->click();
    EXPECT_EQ(dialog.DelayEdit()->text(), QStringLiteral("0"));
    dialog.DelayUp()->click();
    dialog.DelayUp()->click();
    return true;
  });
  program->FrameView().OnCommand(station_cmd::kAntennaSettings[0]);
  EXPECT_EQ(ReadIntSetting(*ini, "AntSW", "Delay0"), 2);
}

TEST_F(ProgramStationConsoles, So2rConsoleWarnsOnceAndIsGoneAfterItsCloseBox) {
  // AUTO=1 brings the second sentence of the warning and the absent headphone port the first; both
  // come joined in a single box.
  WriteSettings("[RIGCTL]\r\nAUTO=1\r\n");
  StartProgram();
  program->FrameView().OnCommand(station_cmd::kShowSo2r);
  ASSERT_TRUE(test::PumpUntil([&] { return !box.shown().empty(); }, 5));
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("ヘッドフォン切替のCOMポートが無効です") + "\r\n" +
                                     J("SO2Rを行うときはリグコントロール設定画面で\r\n「リグを自動選択する」のチェックを外してください"));
  auto* console = Shown<CDlgSO2R>("dlg300");
  ASSERT_NE(console, nullptr);
  // The mode is 0 while the console is open and goes to -1 once it is closed.
  EXPECT_EQ(program->Station().So2rMode(), 0);
  auto* count = static_cast<QLineEdit*>(console->Control(1901));
  count->setText(QStringLiteral("150"));
  // Return takes the typed count and limits it: 150 becomes 99 in both the box and the settings.
  console->HandleKey(Qt::Key_Return, Qt::NoModifier);
  EXPECT_EQ(count->text(), QStringLiteral("99"));
  EXPECT_EQ(ReadIntSetting(*ini, "CurrentData", "CQREPEATN"), 99);
  EXPECT_EQ(static_cast<QAbstractButton*>(console->Control(1641))->isEnabled(), false);  // no headphone port
  console->close();
  QApplication::processEvents();
  EXPECT_EQ(program->Station().So2rMode(), -1);
  EXPECT_FALSE(program->Windows().HasWindow(ChildWindowId::kSo2r));
  program->FrameView().OnCommand(station_cmd::kShowSo2r);
  QApplication::processEvents();
  ASSERT_NE(Shown<CDlgSO2R>("dlg300"), nullptr);
  // Closed again before the frame, because the key read below must show a console that was shut at
  // the end.
  Shown<CDlgSO2R>("dlg300")->close();
  QApplication::processEvents();
  ASSERT_TRUE(program->Frame().close());
  IniStore after(folder.File("quelbrix.ini"));
  EXPECT_EQ(after.GetInt("Window", "SO2R", 1), 0);
}

TEST_F(ProgramStationConsoles, AltEnterInTheEntryFormHandsTheCallToTheConsole) {
  WriteSettings("[RIGCTL]\r\nAUTO=0\r\n");
  StartProgram();
  program->FrameView().OnCommand(station_cmd::kShowSo2r);
  QApplication::processEvents();
  auto* console = Shown<CDlgSO2R>("dlg300");
  ASSERT_NE(console, nullptr);
  // Opening the console can take the focus away, so the main window and its call box get it back
  // before the keys are typed.
  program->Frame().activateWindow();
  program->View().FocusCallBox();
  QApplication::processEvents();
  test_keys::Type("W1AW");
  test_keys::Key(Qt::Key_Return, Qt::AltModifier, "\r");
  EXPECT_EQ(console->CallBox()->text(), QStringLiteral("W1AW"));
  // The log is empty, so the console's own check of the call it was handed finds no earlier QSO.
  EXPECT_EQ(static_cast<QLineEdit*>(console->Control(1646))->text(), QStringLiteral("OK! No QSO before."));
}

// Enter in the console takes the partial-check list's chosen call before its check.
TEST_F(ProgramStationConsoles, EnterInTheConsoleTakesThePartialListsChosenCall) {
  WriteSettings("[RIGCTL]\r\nAUTO=0\r\n[CurrentData]\r\nSpaceKeyMode=1\r\nMulti=0\r\nMode=0\r\nFrequency=4\r\n"
                "[Window]\r\npart=1\r\n");
  StartProgram();
  program->Frame().activateWindow();
  program->View().FocusCallBox();
  QApplication::processEvents();
  // Gives the partial-check list a call to offer for the shorter one typed below.
  test_keys::LogQso("JA1ABC", "13M");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  program->FrameView().OnCommand(station_cmd::kShowSo2r);
  QApplication::processEvents();
  auto* console = Shown<CDlgSO2R>("dlg300");
  ASSERT_NE(console, nullptr);
  console->CallBox()->setText(QStringLiteral("JA1AB"));
  // QLineEdit::setText does not emit textEdited, so the signal is sent by hand to make the console
  // react as it does to typing.
  emit console->CallBox()->textEdited(QStringLiteral("JA1AB"));
  console->HandleKey(Qt::Key_Down, Qt::NoModifier);
  console->HandleKey(Qt::Key_Return, Qt::NoModifier);
  // "JA1AB" was typed, so the final C can only have come from the list entry chosen with Down.
  EXPECT_TRUE(static_cast<QLineEdit*>(console->Control(1646))->text().contains(QStringLiteral("JA1ABC")));
}

TEST_F(ProgramStationConsoles, ServerLinkConnectsRepliesAndAsksForTheScanAntenna) {
  test::FakeClusterServer server;
  ASSERT_TRUE(server.listening());
  // The server's port is known only at run time, so it is written into the settings before the
  // program starts.
  WriteSettings("[TelnetSetting]\r\nSKimmerScanNetIP0=127.0.0.1\r\nSKimmerScanNetport0=" +
                std::to_string(server.port()) + "\r\n");
  StartProgram();
  Consoles().AntennaServer().ConnectAntSwSocket(0);
  ASSERT_TRUE(test::PumpUntil([&] { return program->View().BoxText(kCtlStatus2) == "ANT SW 0 connected"; }, 5))
      << program->View().BoxText(kCtlStatus2);
  EXPECT_EQ(Consoles().ScanAntennaInits(), std::vector<int>{0});
  // The program may report the connection before the server has accepted it; server.client() is
  // used only once one is counted.
  ASSERT_TRUE(test::PumpUntil([&] { return server.clientCount() == 1; }, 5));
  Consoles().AntennaServer().SendAntSwCommand(0, antsw_cmd::kSetRts);
  // The command goes out ended by a bare line feed, while the reply's CR LF is stripped before the
  // status box shows it.
  ASSERT_TRUE(test::PumpUntil([&] { return server.client().received == "SETRTS\n"; }, 5));
  server.Send("OK\r\n");
  ASSERT_TRUE(test::PumpUntil([&] { return program->View().BoxText(kCtlStatus2) == "OK"; }, 5));
}

}  // namespace
}  // namespace qbx
