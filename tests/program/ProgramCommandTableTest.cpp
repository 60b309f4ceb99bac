// The frame's commands in the whole program: each id reaches the part that carried it out
// before the table, and no part claims an id another one already has.
#include <gtest/gtest.h>

#include <string>

#include "cluster/ui/DlgQsoWindow.h"
#include "digital/RttyTerminal.h"
#include "dupe/CtyDatCommands.h"
#include "logio/ELogWriter.h"
#include "logio/HamlogCommands.h"
#include "logio/LogIOCommands.h"
#include "logio/WsjtxImport.h"
#include "net/SubOpRoles.h"
#include "net/UdpContactOutput.h"
#include "print/PrintCommands.h"
#include "rig/ui/DlgRigSet.h"
#include "settings/location/OwnLocation.h"
#include "station/RotatorCommands.h"
#include "station/StationCommands.h"
#include "tools/AnalysisWindows.h"
#include "tools/EndTimer.h"
#include "view/DupeRecheckCommands.h"
#include "view/GridLocatorCommands.h"
#include "view/MainFrameLogic.h"
#include "view/PartialCheckView.h"
#include "view/ui/EntryForm.h"
#include "program/ProgramFixture.h"
#include "program/wiring/BandMapWiring.h"
#include "program/wiring/CommandTable.h"
#include "program/wiring/GeneralSettingsWiring.h"
#include "program/wiring/MmvariDecoderWiring.h"
#include "program/wiring/MmvariWiring.h"
#include "program/wiring/RttyQtcWiring.h"
#include "program/wiring/TelnetWiring.h"

namespace qbx {
namespace {

using ProgramCommandTable = ProgramFixture;

TEST_F(ProgramCommandTable, EachCommandReachesThePartThatCarriesItOut) {
  StartProgram();
  const CommandTable& table = program->Commands();
  EXPECT_TRUE(table.Refused().empty()) << "first id claimed twice: " << table.Refused().front();

  struct Case {
    int id;
    const char* owner;
  };
  // A sample of every part's commands, and where two parts' ids meet, the one that has it.
  const Case cases[] = {
      {frame_cmd::kContestButton, "contest"},
      {kCmdRigSettings, "rig settings"},
      {station_cmd::kRig1, "rig"},
      {station_cmd::kAntennaWindow[3], "rig"},
      {kCmdShowFreqList, "rig"},
      {frame_cmd::kMmtty, "digital"},
      {kCmdResetRttyQtcWindows, "rtty qtc"},
      {mmvari_cmd::kResetWindow, "mmvari"},
      {mmvari_cmd::kResetMultiModeWindow, "mmvari decoders"},
      {frame_cmd::kModeSelect, "view"},
      {frame_cmd::kEditOneQso, "view"},
      {frame_cmd::kUndoEntry, "view"},
      {frame_cmd::kSetSentNumbers, "view"},
      {frame_cmd::kSpeedToggle, "keyer"},
      {frame_cmd::kShowMultiWindow, "multi windows"},
      {33124, "windows"},  // サブデュプ
      {33305, "windows"},  // 元の位置へ戻す: SO2R
      {32818, "score windows"},  // 点数表示
      {32783, "keying"},         // CW settings
      {33045, "voice"},          // 音声メモ表示
      {kCmdBandMapMain, "band maps"},
      {kCmdBandMapSub[14], "band maps"},
      {kCmdShowTelnetSub1 + 8, "telnet"},
      {kCmdRestoreWindowSize, "appearance"},
      {33150, "appearance"},  // the band map's font
      {kCmdSetEndTime, "timers"},
      {frame_cmd::kRateGraph, "graph"},
      {rotator_cmd::kPlotFromGl, "station geo"},
      {kCmdMyLocationSettings, "station geo"},
      {station_cmd::kShowSo2r, "station consoles"},
      {kCmdUdpOutputSettings, "udp"},
      {kCmdSubOpClient, "net"},
      {kCmdReopenDxccWindow, "analysis"},
      {kCmdGeneralSettings, "general settings"},
      {33028, "windows"},  // the function-key bar
      {frame_cmd::kWsjtxLog, "wsjtx"},
      {frame_cmd::kCq, "sending"},
      {frame_cmd::kCw4, "sending"},
      {frame_cmd::kAbortSending, "sending"},
      {dupe_cmd::kRecheckLast, "dupe recheck"},
      {grid_cmd::kFromLog, "grid locators"},
      {kHamlogBackupCommand, "hamlog"},
      {ctydat_cmd::kBuildPck, "cty.dat"},
      {partial_cmd::kJaOnly, "partial check"},
      {logio_cmd::kCabrilloV3, "log files"},
      {elog_cmd::kR21, "log files"},
      {frame_cmd::kFilePrint, "print"},
      // The other menus' commands: no part of the table has them.
      {frame_cmd::kFileNew, ""},
      {frame_cmd::kFileOpen, ""},
      {frame_cmd::kAppAbout, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(table.OwnerOf(c.id), c.owner) << "command " << c.id;
}

}  // namespace
}  // namespace qbx
