// The whole program (offscreen) with Hamlib's real daemons on 127.0.0.1: a rig of the
// "Hamlib (rigctld)" model follows rigctld's dummy radio and is moved by a frequency typed into
// the form, and the QSOs logged on it carry its frequency in their remarks and the Cabrillo
// file; a checked call turns rotctld's dummy rotator to the great-circle bearing. Changes
// come one at a time and in bursts; the daemons are read back over the test's own sockets.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "logio/ui/DlgGabrillo.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "rig/RigModels.h"
#include "station/RotatorCommands.h"
#include "station/RotatorLink.h"
#include "station/StationGeography.h"
#include "support/EventLoopWait.h"
#include "support/HamlibDaemon.h"
#include "support/MenuItems.h"
#include "support/TestKeys.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/StationGeoWiring.h"

namespace qbx {
namespace {

using test::PumpUntil;
using test::HamlibDaemon;
using namespace test_keys;

class ProgramHamlib : public ProgramFixture {
 protected:
  void TypeInCallBox(const std::string& text) {
    CEntryView& view = program->View();
    view.OnBoxFocused(kCtlCallBox);
    view.OnBoxTextChanged(kCtlCallBox, text);
    view.OnEnterKey({});
  }
  static std::string RigFrequency(const HamlibDaemon& d) { return HamlibDaemon::Value(d.Ask("+f"), "Frequency"); }
  static std::string RigMode(const HamlibDaemon& d) { return HamlibDaemon::Value(d.Ask("+m"), "Mode"); }
};

TEST_F(ProgramHamlib, TheFormAndRigctldsRadioFollowEachOther) {
  QBX_START_HAMLIB_DAEMON(daemon, "rigctld");
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\nReadWait=20\r\nRigctldPort=" + std::to_string(daemon->Port()) +
                "\r\n[RIG1]\r\nTX=" + std::to_string(kRigctldModelIndex) +
                "\r\nCOM=0\r\n[CurrentData]\r\nFrequency=2\r\nMode=2\r\nFreqInputEnable=1\r\n");
  StartProgram();
  CEntryView& view = program->View();
  // The dummy radio starts on 145 MHz FM: the form follows it.
  ASSERT_TRUE(PumpUntil([&] { return view.State().band == kBand144 && view.State().mode == kModeFM; }))
      << view.State().band << " " << view.State().mode;

  // A frequency typed into the form moves the radio, mode first.
  TypeInCallBox("14.025/CW");
  ASSERT_TRUE(PumpUntil([&] { return RigFrequency(*daemon) == "14025000" && RigMode(*daemon) == "CW"; }))
      << RigFrequency(*daemon) << " " << RigMode(*daemon);
  EXPECT_TRUE(PumpUntil([&] { return view.State().band == kBand14 && view.State().mode == kModeCW; }));

  // A change made through rigctld reaches the form, one at a time ...
  ASSERT_EQ(daemon->Ask("+F 7010000").back(), "RPRT 0");
  ASSERT_TRUE(PumpUntil([&] { return view.State().band == kBand7; })) << view.State().band;
  ASSERT_EQ(daemon->Ask("+M USB 0").back(), "RPRT 0");
  ASSERT_TRUE(PumpUntil([&] { return view.State().mode == kModeSSB; })) << view.State().mode;
  // ... and in a burst, where the last one stands.
  for (const char* f : {"+F 3510000", "+F 21010000", "+F 28010000", "+F 10110000"}) daemon->Ask(f);
  ASSERT_TRUE(PumpUntil([&] { return view.State().band == kBand10; })) << view.State().band;

  // Typed frequencies in a burst: the radio ends on the last.
  for (const char* typed : {"7.012", "7.013", "7.014"}) TypeInCallBox(typed);
  ASSERT_TRUE(PumpUntil([&] { return RigFrequency(*daemon) == "7014000"; })) << RigFrequency(*daemon);
  EXPECT_TRUE(PumpUntil([&] { return view.State().band == kBand7; }));
  EXPECT_TRUE(box.shown().empty());
}

// A QSO logged on the daemon's rig gets the rig frequency in its remarks as a serial rig gives
// it, and the Cabrillo file takes its frequency from there: before and after the radio moves.
TEST_F(ProgramHamlib, QsosLoggedOnRigctldsRadioCarryItsFrequency) {
  QBX_START_HAMLIB_DAEMON(daemon, "rigctld");
  ASSERT_EQ(daemon->Ask("+F 14080000").back(), "RPRT 0");
  ASSERT_EQ(daemon->Ask("+M CW 0").back(), "RPRT 0");
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nREMFREQ=1\r\nRIG=1\r\nReadWait=20\r\nRigctldPort=" +
                std::to_string(daemon->Port()) + "\r\n[RIG1]\r\nTX=" + std::to_string(kRigctldModelIndex) +
                "\r\nCOM=0\r\n[CurrentData]\r\nNotepadMode=0\r\nFrequency=4\r\nMode=2\r\n"
                "[Gabrillo]\r\nCall=QQ1QQQ\r\n");
  StartProgram();
  CEntryView& view = program->View();
  ASSERT_TRUE(PumpUntil([&] { return view.State().band == kBand14 && view.State().mode == kModeCW; }))
      << view.State().band << " " << view.State().mode;
  auto log = [&](const std::string& call) {
    view.OnBoxFocused(kCtlCallBox);
    view.OnBoxTextChanged(kCtlCallBox, call);
    view.OnEnterKey({});
    view.OnBoxFocused(kCtlNumberBox);
    view.OnBoxTextChanged(kCtlNumberBox, "599");
    view.OnEnterKey({});
  };
  const QsoList& qsos = program->Doc().GetQsoList();
  log("JA1ABC");
  ASSERT_EQ(qsos.size(), 1u);
  ASSERT_EQ(daemon->Ask("+F 7010000").back(), "RPRT 0");
  ASSERT_TRUE(PumpUntil([&] { return view.State().band == kBand7; })) << view.State().band;
  log("JA2XYZ");
  ASSERT_EQ(qsos.size(), 2u);
  EXPECT_STREQ(qsos.front().GetRemarks(), "14.080MHz ");
  EXPECT_STREQ(qsos.back().GetRemarks(), "7.010MHz ");

  QAction* v3 = test::OutputMenuItem(program->Frame(), "Cabrilloﾌｧｲﾙ出力 (V3.0)");
  ASSERT_NE(v3, nullptr);
  const std::string path = folder.File("contest.log");
  dialog.Answer(path);
  QTimer::singleShot(0, [] {
    if (auto* cabrillo = qobject_cast<CDlgGabrillo*>(QApplication::activeModalWidget()))
      if (auto* name = qobject_cast<QLineEdit*>(cabrillo->Control(309)); name && name->text().isEmpty())
        name->setText("CQ-WW-CW");
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
  });
  v3->trigger();
  QApplication::processEvents();
  const std::string text = ReadWholeFile(path).value_or("");
  const std::size_t first = text.find("\r\nQSO: 14080 CW ");
  const std::size_t second = text.find("\r\nQSO:  7010 CW ");
  EXPECT_NE(first, std::string::npos) << text;
  EXPECT_NE(second, std::string::npos) << text;
  EXPECT_LT(first, second);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ProgramHamlib, ACheckedCallTurnsRotctldsRotator) {
  QBX_START_HAMLIB_DAEMON(daemon, "rotctld");
  WriteSettings("[CurrentData]\r\nMulti=0\r\nSpaceKeyMode=1\r\nrotator=1\r\n[MYLOC]\r\nGL=PM95VQ\r\n"
                "[Rotator]\r\nRotctldOn=1\r\nRotctldPort=" + std::to_string(daemon->Port()) + "\r\n");
  const std::optional<std::string> dxcc = ReadWholeFile(std::string(QBX_RES_DIR) + "/DXCC.md");
  ASSERT_TRUE(dxcc.has_value());
  ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), *dxcc));
  ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrMy.gl"), "K1ABC FN42\r\nVK2XYZ QF56\r\n"));
  StartProgram();
  ASSERT_NE(program->StationGeo().Rotctld(), nullptr);
  auto check = [&](const char* call) {
    program->View().FocusCallBox();
    Type(QString::fromLatin1(call) + " ");
    Key(Qt::Key_F3);
  };
  auto azimuth = [&] { return daemon->Azimuth(); };
  std::string grid = "FN42";
  std::uint32_t bearing = 0;
  double distance = 0;
  ASSERT_TRUE(program->StationGeo().Geography().GridBearingDistance(grid, bearing, distance));
  ASSERT_EQ(bearing, 22u);  // the dummy turns a few degrees a second: a near bearing

  check("K1ABC");
  ASSERT_TRUE(PumpUntil([&] { return azimuth() == 22; }, 20)) << azimuth();
  // A burst of checks: the rotator ends on the last one's bearing.
  for (const char* call : {"VK2XYZ", "K1ABC", "VK2XYZ", "K1ABC"}) check(call);
  test::PumpFor(1000);
  ASSERT_TRUE(PumpUntil([&] { return azimuth() == 22; }, 30)) << azimuth();
  // No controller is set: the map messages are dropped without a word.
  program->Frame().MenuAction(rotator_cmd::kClearMap)->trigger();
  program->Frame().MenuAction(rotator_cmd::kPlotFromGl)->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx
