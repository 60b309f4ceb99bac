// Rig control: the serial ports, the rig link and its replies, the station's rig select and
// its key line, the view's rig component, OmniRig, alternate CQ's rig switch, the band-switch
// window and the rig settings dialog.
#pragma once

#include <span>

#include <memory>

#include "ports/ActiveRig.h"
#include "ports/IFreqList.h"
#include "rig/OmniRigServer.h"
#include "rig/ui/DlgFset.h"
#include "rig/ui/DlgRigCommand.h"
#include "station/So2rConsole.h"
#include "station/StationWindows.h"

namespace qbx {

struct ProgramParts;
struct ProgramPlace;
class ISerialPortFactory;
class RigModelTable;
class QtTimerService;
class RigLink;
class StationRigSelect;
class RigControl;
class RigComponent;
class OmniRigLink;
class RigSelectLines;
class AntennaSwitches;
class RigOutKeyLine;
class ViewRigReplyTarget;
class RigReplyDispatcher;
class IAltCqRigs;
class AltCqSwitch;
class FreqListComponent;
class CwKeyer;
class IEntityLookup;
class ScoringComponent;
class ITcpClientFactory;
class RigctldLink;

class RigWiring {
 public:
  // The rig components up to the view's rig component (before the view, which reaches them).
  RigWiring(ProgramParts& parts, const ProgramPlace& place);
  ~RigWiring();
  RigWiring(const RigWiring&) = delete;
  RigWiring& operator=(const RigWiring&) = delete;

  // Alternate CQ's rig switch and the frequency list (on the scoring rules and the entity
  // lookup), into the view.
  void WireAltCq(ScoringComponent& scoring, IEntityLookup& entities);
  // The rig replies: the published rig state and the view as the parsers reach it.
  void WireReplies(CwKeyer& keyer);
  // The band-switch window and the preset dialog it runs.
  void WireBandSelectWindow();
  // The view's poll flags and the link's reply sink.
  void ConnectReplies();
  // 設定 / リグコントロール設定: the rig settings dialog and, on OK, the settings applied.
  void OnRigSettings();

  ISerialPortFactory& Ports() { return *ports_; }
  ActiveRig& Active() { return activeRig_; }
  IFreqList& FreqList();
  // The frequency list itself (the view's cluster component).
  FreqListComponent& List() { return *freqListOwner_; }
  RigLink& Link() { return *rigLink_; }
  StationRigSelect& Station() { return *station_; }
  RigControl& Control() { return *rigControl_; }
  RigComponent& ViewRig() { return *viewRig_; }
  RigctldLink& Rigctld() { return *rigctld_; }
  RigReplyDispatcher& Replies() { return *rigReplies_; }
  ViewRigReplyTarget& ReplyTarget() { return *rigReplyTarget_; }
  RigSelectLines& Lines() { return *rigSelectLines_; }
  AntennaSwitches& Antennas() { return *antennas_; }
  So2rConsole& So2r() { return so2r_; }
  RigOutKeyLine& KeyLine() { return *rigOutKeyLine_; }
  // The antenna switches' manual windows (null: none).
  void SetAntennaWindows(IAntennaSwitchWindows* windows) { antennaWindows_ = windows ? windows : &noAntennaWindows_; }
  // 設定 > リグ選択 (RIG1-RIG4, RIG無) and the antenna switch's toolbar button; false for
  // another command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();

  // What the preset dialog works with (the settings file, the view's rig tables, the file
  // dialog and message box).
  PresetDialogServices PresetServices();
  // What the rig command dialog works with.
  RigCommandDialogServices RigCommandServices();

 private:
  void WireAccessories();

  ProgramParts& p_;
  // Serial ports and rig control.
  std::unique_ptr<ISerialPortFactory> ownPorts_;
  ISerialPortFactory* ports_ = nullptr;
  ActiveRig activeRig_;
  std::unique_ptr<RigModelTable> rigModels_;
  // The frequency list (its row 0 follows the active rig).
  std::unique_ptr<FreqListComponent> freqListOwner_;
  IFreqList& freqList_;
  std::unique_ptr<QtTimerService> rigTimers_;
  std::unique_ptr<RigLink> rigLink_;
  std::unique_ptr<StationRigSelect> station_;
  std::unique_ptr<RigControl> rigControl_;
  std::unique_ptr<RigComponent> viewRig_;
  UnavailableOmniRigServer noOmniRig_;
  std::unique_ptr<OmniRigLink> omniRig_;
  // Hamlib's rig daemon, on sockets (the place's, else Qt's) and timers of its own.
  std::unique_ptr<ITcpClientFactory> ownSockets_;
  std::unique_ptr<QtTimerService> rigctldTimers_;
  std::unique_ptr<RigctldLink> rigctld_;
  // Rig replies: the published rig state and the view as the parsers reach it.
  std::unique_ptr<ViewRigReplyTarget> rigReplyTarget_;
  std::unique_ptr<RigReplyDispatcher> rigReplies_;
  // Alternate CQ's rig switch, on timers of its own.
  std::unique_ptr<QtTimerService> altCqTimers_;
  std::unique_ptr<IAltCqRigs> altCqRigs_;
  std::unique_ptr<AltCqSwitch> altCq_;
  // The station's lines and antenna switches, the SO2R console's logic (its window and links
  // come from the station console wiring) and the antenna switches' manual windows (the same).
  So2rConsole so2r_;
  NullAntennaSwitchWindows noAntennaWindows_;
  IAntennaSwitchWindows* antennaWindows_ = &noAntennaWindows_;
  class AntennaWindowsRef;
  std::unique_ptr<AntennaWindowsRef> antennaWindowsRef_;
  std::unique_ptr<RigSelectLines> rigSelectLines_;
  std::unique_ptr<QtTimerService> antennaTimers_;
  std::unique_ptr<AntennaSwitches> antennas_;
  std::unique_ptr<RigOutKeyLine> rigOutKeyLine_;
};

}  // namespace qbx
