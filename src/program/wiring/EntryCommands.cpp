// The menu and toolbar commands of the frame: each id with the part that carries it out. The
// parts come in the order they had the say over an id: an id goes to the first part that takes
// it, and what no part takes goes to the other menus' commands.
#include <algorithm>
#include <iterator>
#include <vector>

#include "dupe/CtyDatCommands.h"
#include "app/MenuCommandIds.h"
#include "keying/CwKeyer.h"
#include "keying/MessageKeyTable.h"
#include "logio/ELogWriter.h"
#include "logio/HamlogCommands.h"
#include "logio/LogIO.h"
#include "logio/LogIOCommands.h"
#include "logio/WsjtxImport.h"
#include "print/PrintCommands.h"
#include "print/ui/QtPrintCommands.h"
#include "rig/ui/DlgRigBandSel.h"
#include "rig/ui/DlgRigSet.h"
#include "view/DupeRecheckCommands.h"
#include "view/EntryView.h"
#include "view/GridLocatorCommands.h"
#include "view/MainFrameLogic.h"
#include "view/PartialCheckView.h"
#include "view/QsoListModelMenu.h"
#include "view/ui/DlgInput.h"
#include "view/ui/DlgOpName.h"
#include "view/ui/DlgRemSet.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramOtherCommands.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/AnalysisWiring.h"
#include "program/wiring/AppearanceWiring.h"
#include "program/wiring/BandMapWiring.h"
#include "program/wiring/ContestWiring.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/DupeWiring.h"
#include "program/wiring/EntryWiring.h"
#include "program/wiring/GeneralSettingsWiring.h"
#include "program/wiring/GraphWiring.h"
#include "program/wiring/HamlogWiring.h"
#include "program/wiring/KeyingWiring.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/MmvariDecoderWiring.h"
#include "program/wiring/MmvariWiring.h"
#include "program/wiring/NetWiring.h"
#include "program/wiring/PrintWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/RttyQtcWiring.h"
#include "program/wiring/ScoringWiring.h"
#include "program/wiring/StationConsoleWiring.h"
#include "program/wiring/StationGeoWiring.h"
#include "program/wiring/TelnetWiring.h"
#include "program/wiring/TimerWiring.h"
#include "program/wiring/UdpWiring.h"
#include "program/wiring/VoiceWiring.h"
#include "program/wiring/WsjtxWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {

namespace {

// The position resets of the windows that live in child-window slots (Sメータ is the bar meter).
constexpr int kCmdResetWindows[] = {kCmdResetPoints, kCmdResetOtherBandMulti, kCmdResetPartial, kCmdResetRigBandSelect,
                                    kCmdResetFkey,   kCmdResetKeyboardCw,     kCmdResetSubDupe, kCmdResetCwMonitor,
                                    kCmdResetSmeter, kCmdResetSo2r};

// The commands of the message keys (CQ, UR, ... CW4), for the view's sending commands.
std::vector<int> MessageKeyCommands() {
  std::vector<int> ids;
  for (int slot = 0; const std::optional<MessageKey> key = MessageKeyOfSlot(slot); ++slot)
    if (const int command = MessageKeyRowOf(*key).command; command != 0) ids.push_back(command);
  return ids;
}

// A handler that carries out the command whatever it is.
template <typename F>
CommandTable::Handler Always(F f) {
  return [f = std::move(f)](int) {
    f();
    return true;
  };
}

}  // namespace

void EntryWiring::RegisterCommands() {
  CommandTable& t = commands_;
  t.Add(frame_cmd::kContestButton, "contest", Always([this] { p_.contestSelect->OnContestButton(); }));
  t.Add(kCmdRigSettings, "rig settings", Always([this] { p_.rig->OnRigSettings(); }));
  t.AddAll(RigWiring::Commands(), "rig", [this](int c) { return p_.rig->OnCommand(c); });
  t.AddAll(DigitalWiring::Commands(), "digital", [this](int c) { return p_.digital && p_.digital->OnCommand(c); });
  t.AddAll(RttyQtcWiring::Commands(), "rtty qtc", [this](int c) { return p_.rttyQtc && p_.rttyQtc->OnCommand(c); });
  t.AddAll(MmvariWiring::Commands(), "mmvari", [this](int c) { return p_.mmvari && p_.mmvari->OnCommand(c); });
  t.AddAll(MmvariDecoderWiring::Commands(), "mmvari decoders",
           [this](int c) { return p_.mmvariDecoders && p_.mmvariDecoders->OnCommand(c); });

  t.Add(frame_cmd::kModeSelect, "view", Always([this] { view_->OnModeSelect(); }));
  t.Add(frame_cmd::kBandSelect, "view", Always([this] { view_->OnBandSelect(); }));
  t.Add(kCmdEditOneQso, "view", Always([this] { view_->OnEditOneQso(); }));
  t.Add(kCmdClubOperatorNames, "view", Always([this] { view_->OnClubOperatorNames(); }));
  t.Add(kCmdRemarkButtonSettings, "view", Always([this] { view_->OnRemarkButtonSettings(); }));
  t.Add(kCmdOfflineEntry, "view", Always([this] { view_->OnOfflineEntry(); }));
  t.Add(frame_cmd::kMultiCheck, "view", Always([this] { view_->OnMultiCheck(); }));
  t.Add(frame_cmd::kSpeedToggle, "keyer", Always([this] { p_.keying->Keyer().OnCwSpeedToggle(); }));
  t.Add(frame_cmd::kShowMultiWindow, "multi windows", Always([this] { p_.scoring->MultiWindows().OnShowMultiWindow(); }));
  t.Add(kCmdShowRigBandSelect, "windows", Always([this] { windows_->OnShowRigBandSelect(); }));
  t.Add(kCmdShowSubDupe, "windows", Always([this] { windows_->OnShowSubDupe(); }));
  t.Add(kCmdViewPoints, "score windows", Always([this] { p_.scoring->ScoreWindows().OnViewPoints(false); }));
  t.Add(kCmdSetPoints, "score windows", Always([this] { p_.scoring->ScoreWindows().OnSetPoints(); }));
  t.Add(kCmdShowOtherBandMulti, "windows", Always([this] { windows_->OnShowOtherBandMulti(); }));
  t.AddAll(kCmdResetWindows, "windows", [this](int c) {
    windows_->ResetPosition(c);
    return true;
  });
  t.AddAll(frame_cmd::kViewFrameCommands, "view", [this](int c) { return view_->OnFrameCommand(c); });
  t.Add(kCmdKeyboardCw, "windows", Always([this] { windows_->OnKeyboardCwWindow(); }));
  t.Add(kCmdCwSettings, "keying", Always([this] { p_.keying->OnCwSettings(); }));
  t.Add(kCmdShowCwMonitor, "windows", Always([this] { windows_->Open(ChildWindowId::kCwMon); }));

  t.AddAll(VoiceWiring::Commands(), "voice", [this](int c) { return p_.voice->OnCommand(c); });
  t.AddAll(BandMapWiring::Commands(), "band maps", [this](int c) { return p_.bandMaps && p_.bandMaps->OnCommand(c); });
  t.AddAll(TelnetWiring::Commands(), "telnet", [this](int c) { return p_.telnet && p_.telnet->OnCommand(c); });
  t.AddAll(AppearanceWiring::Commands(), "appearance",
           [this](int c) { return p_.appearance && p_.appearance->OnCommand(c); });
  t.AddAll(TimerWiring::Commands(), "timers", [this](int c) { return p_.timerWindows && p_.timerWindows->OnCommand(c); });
  t.AddAll(GraphWiring::Commands(), "graph", [this](int c) { return p_.graph && p_.graph->OnCommand(c); });
  t.AddAll(StationGeoWiring::Commands(), "station geo",
           [this](int c) { return p_.stationGeo && p_.stationGeo->OnCommand(c); });
  t.AddAll(StationConsoleWiring::Commands(), "station consoles",
           [this](int c) { return p_.stationConsoles && p_.stationConsoles->OnCommand(c); });
  t.AddAll(UdpWiring::Commands(), "udp", [this](int c) { return p_.udp && p_.udp->OnCommand(c); });
  t.AddAll(NetWiring::Commands(), "net", [this](int c) { return p_.net && p_.net->OnCommand(c); });
  t.AddAll(AnalysisWiring::Commands(), "analysis", [this](int c) { return p_.analysis && p_.analysis->OnCommand(c); });
  t.AddAll(kGeneralSettingsCommands, "general settings", [this](int c) { return OnGeneralSettingsCommand(p_, c); });
  t.Add(kCmdShowFkeyDisplay, "windows", Always([this] { windows_->OnShowFkeyDisplay(); }));
  t.Add(kCmdShowFkeyEdit, "windows", Always([this] { windows_->OnShowFkeyEdit(); }));
  t.AddAll(kWsjtxInputCommands, "wsjtx", [this](int c) { return p_.wsjtx->Input().OnCommand(c); });

  const auto sending = [this](int c) { return view_->OnSendingCommand(c); };
  t.AddAll(frame_cmd::kSendingCommands, "sending", sending);
  t.AddAll(MessageKeyCommands(), "sending", sending);
  t.AddAll(dupe_cmd::kCommands, "dupe recheck", [this](int c) { return p_.dupeCheck->RecheckCommands().OnCommand(c); });
  t.AddAll(grid_cmd::kCommands, "grid locators", [this](int c) { return p_.dupeCheck->GridCommands().OnCommand(c); });
  t.AddAll(kHamlogCommands, "hamlog", [this](int c) { return p_.hamlog->Hamlog().OnCommand(c); });
  t.AddAll(ctydat_cmd::kCommands, "cty.dat", [this](int c) { return p_.dupeCheck->CtyDat().OnCommand(c); });
  t.AddAll(partial_cmd::kCommands, "partial check",
           [this](int c) { return p_.dupeCheck->PartialCommands().OnCommand(c); });
  const auto logio = [this](int c) { return p_.logio->LogInOut().OnCommand(c); };
  t.AddAll(logio_cmd::kCommands, "log files", logio);
  t.AddAll(elog_cmd::kCommands, "log files", logio);
  t.AddAll(print_cmd::kCommands, "print", [this](int c) { return p_.print->Commands().OnCommand(c); });
  t.SetFallback([this](int c) { other_->OnCommand(c); });
}

}  // namespace qbx
