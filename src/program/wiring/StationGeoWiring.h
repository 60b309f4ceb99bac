// The station's geography: the own position (from the start-up's checked locator and the
// own-location settings), the bearings the station answers, the companion programs' links of
// the grid-locator store ("G:" to the call-lookup program, the bearing to the rotator), the
// rotator link on its transport (the place's, else TCP to the ports the settings name), the
// rotator map's commands with their colour dialog, and 自局Call/海外運用設定 with its dialog.
#pragma once

#include <span>

#include <functional>
#include <memory>

#include "station/EntityBearingDisplay.h"

namespace qbx {

class UdpWiring;

struct ProgramParts;
class LogIoWiring;
class RigWiring;
class ScoringWiring;
class DupeWiring;
class StartupWiring;
struct ProgramPlace;
class CDlgLocSet;
class LocationDialogLogic;
struct LocationDialogLinks;
struct MyLocationLinks;
class CDlgRotatorColorSet;
class EntryViewEntityHost;
class ICompanionWindow;
class ITcpClientFactory;
class ProgramLinks;
class RotatorLink;
class RotctldLink;
class QtTimerService;
class StationGeography;
class TcpCompanionWindows;


class StationGeoWiring {
 public:
  // The wirings built before it that it reaches.
  struct Uses {
    RigWiring& rig;
    ScoringWiring& scoring;
    DupeWiring& dupe;
    StartupWiring& startup;
    UdpWiring& udp;  // its dialog's "コールサイン変更" runs the own-location settings
  };
  // Built before the view's first update, so that the start-up's own locator reaches it.
  StationGeoWiring(ProgramParts& parts, LogIoWiring& logio, const ProgramPlace& place, const Uses& uses);
  ~StationGeoWiring();
  StationGeoWiring(const StationGeoWiring&) = delete;
  StationGeoWiring& operator=(const StationGeoWiring&) = delete;

  // The rotator map's commands and the own-location settings; false for any other command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  // "自局Call/海外運用設定": the own-location dialog; on OK the values applied.
  void OnMyLocationSettings();
  // The links that dialog's checks get, and the command's own (its dialog runs on logic).
  LocationDialogLinks LocationDialog();
  MyLocationLinks MyLocation(LocationDialogLogic& logic);
  // "Rotator地図表示色選択文字列設定": the colour texts' dialog; on OK the texts written.
  void OnRotatorColorSet();

  StationGeography& Geography() { return *geography_; }
  RotatorLink& Rotator() { return *rotator_; }
  // Null when the daemon is not used.
  RotctldLink* Rotctld() { return rotctld_.get(); }

  // Tests answer the dialogs themselves (null: they run modally).
  void SetLocationDialogRunner(std::function<bool(CDlgLocSet&)> run) { locationRun_ = std::move(run); }
  void SetColourDialogRunner(std::function<bool(CDlgRotatorColorSet&)> run) { colourRun_ = std::move(run); }

 private:
  // The rotator daemon (when the settings use it), the grid-locator store's links to the other
  // programs and the entry form's entity displays.
  void WireRotctld(const ProgramPlace& place);
  void WireGridStore();
  void WireEntityDisplays();

  ProgramParts& p_;
  LogIoWiring& logio_;
  Uses u_;
  // The program's own companion transport (when the place hands in none): the rotator
  // controllers over TCP on the ports of [Rotator] ControllerPort / ControllerPort2.
  std::unique_ptr<ITcpClientFactory> ownSockets_;
  std::unique_ptr<TcpCompanionWindows> ownCompanions_;
  ICompanionWindow& companions_;
  std::unique_ptr<StationGeography> geography_;
  std::unique_ptr<RotatorLink> rotator_;
  // Hamlib's rotator daemon when [Rotator] RotctldOn is 1 (read at start), on timers of its own.
  std::unique_ptr<QtTimerService> rotctldTimers_;
  std::unique_ptr<RotctldLink> rotctld_;
  std::unique_ptr<EntryViewEntityHost> entityHost_;  // the view's side of the entity displays
  ProgramLinks* startupLinks_ = nullptr;  // the start-up's links when they are the program's own
  std::function<bool(CDlgLocSet&)> locationRun_;
  std::function<bool(CDlgRotatorColorSet&)> colourRun_;
};

}  // namespace qbx
