/*
 * Ties the station's position, the rotator and the entity displays to the rest of the program, and
 * runs the dialogs for the own location and the rotator map's colours. A locator from the start-up
 * or the location dialog goes to the geography object, which turns a looked-up grid into a bearing
 * for the rotator. Rotator output goes through the companion windows, with the Hamlib daemon
 * connected as well if the settings ask for it. Other wirings keep callbacks and plain pointers
 * from here, so the destructor clears them before the members are destroyed.
 */
#include "program/wiring/StationGeoWiring.h"

#include <QWidget>

#include "contest/ContestSetup.h"
#include "dupe/DxccMdTable.h"
#include "dupe/EntityLookup.h"
#include "dupe/GridLocatorStore.h"
#include "logio/LogIO.h"
#include "platform/CompanionWindow.h"
#include "platform/TcpCompanionWindows.h"
#include "platform/ui/ModuleNet.h"
#include "platform/ui/QtTimerService.h"
#include "ports/IFreqList.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/location/OwnLocation.h"
#include "settings/ui/DlgLocSet.h"
#include "station/RotatorCommands.h"
#include "station/RotatorLink.h"
#include "station/RotctldLink.h"
#include "station/StationGeography.h"
#include "station/StationRigSelect.h"
#include "station/ui/DlgRotatorColorSet.h"
#include "view/EntryView.h"
#include "view/EntryViewEntityHost.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/ProgramPlace.h"
#include "program/wiring/DupeWiring.h"
#include "program/wiring/LogIoWiring.h"
#include "program/wiring/ProgramLinks.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/UdpWiring.h"
#include "program/wiring/RigWiring.h"
#include "program/wiring/ScoringWiring.h"
#include "program/wiring/StartupWiring.h"

namespace qbx {
namespace {

// The rotator controllers' endpoints: ControllerPort the first, ControllerPort2 the second,
// both on ControllerHost (a port of 0: that controller is not used).
std::unique_ptr<TcpCompanionWindows> OwnCompanions(const ProgramPlace& place, const IniStore& ini,
                                                   std::unique_ptr<ITcpClientFactory>& ownSockets) {
  // Null tells the constructor to use the companions the place brings, so no endpoints are read
  // from the ini file in that case.
  if (place.companions) return nullptr;
  auto windows =
      std::make_unique<TcpCompanionWindows>(PlaceOr<ModuleTcpClientFactory>(place.sockets, ownSockets));
  const std::string host = ReadTextSetting(ini, "Rotator", "ControllerHost");
  windows->SetEndpoint(kRotatorWindowClass, 0, host, ReadIntSetting(ini, "Rotator", "ControllerPort"));
  windows->SetEndpoint(kRotatorWindowClass, 1, host, ReadIntSetting(ini, "Rotator", "ControllerPort2"));
  return windows;
}

// Reads the digits at the start of the text and stops at the first other character: "14A" gives
// 14, while "A14" and an empty text give 0. It also stops once the value is above 1000, so "12345"
// gives 1234 and a long row of digits cannot overflow the int.
int ZoneNumber(const std::string& text) {
  int zone = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    zone = zone * 10 + (c - '0');
    if (zone > 1000) break;
  }
  return zone;
}

}  // namespace

// The order of initialisation matters. OwnCompanions takes ownSockets_ by reference, so that
// member has to be constructed before ownCompanions_, and the rotator link needs the companions
// and the geography before it. C++ follows the order of declaration in the class, not the order of
// this list, so moving a member there can break this.
StationGeoWiring::StationGeoWiring(ProgramParts& parts, LogIoWiring& logio, const ProgramPlace& place,
                                   const Uses& uses)
    : p_(parts),
      logio_(logio),
      u_(uses),
      ownCompanions_(OwnCompanions(place, parts.ini, ownSockets_)),
      companions_(place.companions ? *place.companions : *ownCompanions_),
      geography_(std::make_unique<StationGeography>(parts.box)),
      rotator_(std::make_unique<RotatorLink>(companions_, parts.ini, parts.box, *geography_)) {
  p_.commands.AddAll(Commands(), "station geo", [this](int c) { return OnCommand(c); });
  u_.rig.Station().SetGeography(geography_.get(), rotator_.get());
  WireRotctld(place);
  // The start-up's own locator moves the position.
  startupLinks_ = dynamic_cast<ProgramLinks*>(&u_.startup.Links());
  // The cast gives null when the links are of another class, and then no locator sink is set.
  if (startupLinks_)
    startupLinks_->SetStationLocatorSink([this](const std::string& locator) { geography_->SetStationLocator(locator); });
  WireGridStore();
  WireEntityDisplays();
  u_.udp.SetMyLocationSettings([this] { OnMyLocationSettings(); });
}

StationGeoWiring::~StationGeoWiring() {
  // The handler captures this, so it is taken back first. The rotator then lets go of the daemon
  // while both still exist.
  u_.udp.SetMyLocationSettings(nullptr);
  if (rotator_) rotator_->SetDaemon(nullptr);
  // The program's own start-up links outlive this wiring (a test's links may not: they are
  // never touched here).
  if (startupLinks_) startupLinks_->SetStationLocatorSink(nullptr);
  u_.rig.Station().SetGeography(nullptr, nullptr);
  u_.rig.Station().SetEntityDisplay(nullptr, nullptr);
  u_.dupe.GridStore().SetLinks({});
}

void StationGeoWiring::WireRotctld(const ProgramPlace& place) {
  // Hamlib's rotator daemon turns the rotator when the settings say so; its trouble is said in
  // the status line.
  if (ReadIntSetting(p_.ini, "Rotator", "RotctldOn") != 1) return;
  ITcpClientFactory& sockets = PlaceOr<ModuleTcpClientFactory>(place.sockets, ownSockets_);
  rotctldTimers_ = std::make_unique<QtTimerService>();
  // The link is built on the timers and the sockets by reference, so both have to outlive it.
  rotctld_ = std::make_unique<RotctldLink>(sockets, *rotctldTimers_);
  rotctld_->SetEndpoint(ReadTextSetting(p_.ini, "Rotator", "RotctldHost"),
                        ReadIntSetting(p_.ini, "Rotator", "RotctldPort"));
  rotctld_->SetTroubleHandler([this](const std::string& text) {
    if (p_.view) p_.view->Lines().ShowStationStatus(text, true);
  });
  // Handed over last, when the endpoint and the trouble handler are in place.
  rotator_->SetDaemon(rotctld_.get());
}

void StationGeoWiring::WireGridStore() {
  // What a lookup in the grid-locator store tells the other programs.
  u_.dupe.GridStore().SetLinks(
      {[this] { return p_.settings.entry.currentData.qrzcom; },
       [this] { return p_.settings.entry.currentData.rotator; },
       [this](const std::string& text) { companions_.Send(kLookupWindowClass, 0, text); },
       [this](const std::string& locator) {
         std::string text = locator;
         // Both start with values that stand for no result. They are sent only if the locator
         // could be worked out, so a bad one does not move the rotator.
         std::uint32_t bearing = kNoBearing;
         double distance = -1.0;
         if (geography_->GridBearingDistance(text, bearing, distance)) rotator_->SendRotatorBearing(bearing, distance);
       }});
}

void StationGeoWiring::WireEntityDisplays() {
  // The entity, zone and bearing displays on the entry form.
  if (!p_.view) return;
  EntryViewEntityHost::Sources sources;
  // The switches are collected from the current settings at each call, so a changed setting counts
  // at the next display without building the host again.
  sources.switches = [this] {
    const auto& cd = p_.settings.entry.currentData;
    EntityDisplaySwitches sw;
    sw.dispEntity = cd.DispEntity;
    sw.dispDir = cd.DispDir;
    sw.dispGL = cd.DispGL;
    sw.qrzcom = cd.qrzcom;
    sw.rotator = cd.rotator;
    return sw;
  };
  sources.dupeWidth = [this] { return p_.settings.entry.currentData.DupeWidth; };
  entityHost_ = std::make_unique<EntryViewEntityHost>(*p_.view, p_.dupe, u_.scoring.Entities(), u_.dupe.GridStore(),
                                                      std::move(sources));
  // The host and the companions are handed over together. Without a view this is not reached, and
  // the station gets no entity display from here.
  u_.rig.Station().SetEntityDisplay(entityHost_.get(), &companions_);
}

std::span<const int> StationGeoWiring::Commands() {
  // These are the commands that have a case in OnCommand; a new one has to be added in both
  // places. The static array keeps the returned span valid.
  static constexpr int kCommands[] = {kCmdMyLocationSettings,         rotator_cmd::kClearMap,
                                      rotator_cmd::kPlotJccPositions, rotator_cmd::kPlotJccNumbers,
                                      rotator_cmd::kColourTexts,      rotator_cmd::kPlotFromGl};
  return kCommands;
}

bool StationGeoWiring::OnCommand(int command) {
  const QsoList& log = p_.doc.GetQsoList();
  switch (command) {
    case kCmdMyLocationSettings: OnMyLocationSettings(); return true;
    case rotator_cmd::kClearMap: rotator_->ClearRotatorMap(); return true;
    // The two JCC commands differ in the last argument alone: false plots the positions, true the
    // numbers.
    case rotator_cmd::kPlotJccPositions: rotator_->PlotRotatorMapFromJccFile(log, p_.folder, false); return true;
    case rotator_cmd::kPlotJccNumbers: rotator_->PlotRotatorMapFromJccFile(log, p_.folder, true); return true;
    case rotator_cmd::kColourTexts: OnRotatorColorSet(); return true;
    case rotator_cmd::kPlotFromGl: {
      EntityLookup& entities = u_.scoring.Entities();
      const GridLocatorStore& store = u_.dupe.GridStore();
      // Picks one locator for each QSO. The call's own entry in the grid store comes first, and
      // the entity's locator is the fallback. An empty text means that there is none.
      rotator_->PlotRotatorMapFromGl(log, [&entities, &store](const CQsoData& qso) -> std::string {
        if (const std::string* own = store.CallLocator(qso.GetCall())) return *own;
        EntityInfo info;
        entities.LookupEntityInfo(qso.GetCall(), info);
        // The fallback is skipped for an entity that is not known and for JA, so a JA call without
        // a locator of its own gives an empty text.
        if (info.prefix.empty() || info.prefix == "Unknown" || info.prefix == "JA") return {};
        const std::string* entity = store.EntityLocator(info.prefix);
        return entity ? *entity : std::string();
      });
      return true;
    }
    default: return false;
  }
}

void StationGeoWiring::OnRotatorColorSet() {
  CDlgRotatorColorSet dialog(ReadRotatorColourTexts(p_.ini), p_.FrameWidget());
  // A runner set from outside answers in place of the modal dialog. The texts are written to the
  // ini file only after OK.
  const bool ok = colourRun_ ? colourRun_(dialog) : dialog.exec() == QDialog::Accepted;
  if (ok) WriteRotatorColourTexts(p_.ini, dialog.Texts());
}

// Builds the lookups that the dialog's logic asks for, so that it needs no knowledge of the tables
// behind them. The callbacks capture this and must not be called after the wiring is gone.
LocationDialogLinks StationGeoWiring::LocationDialog() {
  LocationDialogLinks dialogLinks;
  dialogLinks.entityName = [this](std::string_view prefix) {
    LocationEntityName answer;
    // The shared pointer keeps this table alive during the search, even if the current table is
    // replaced meanwhile.
    const std::shared_ptr<const DxccMdTable> table = u_.scoring.Entities().CurrentTable();
    if (!table) return answer;
    answer.fileOpen = true;
    for (std::size_t line = 0; line < table->Size(); ++line) {
      const DxccMdEntry e = table->Entry(line);
      // The prefix has to match exactly, and the first line that has it gives the name. If none
      // does, fileOpen is true but found is not set, which differs from having no table at all.
      if (e.prefix != prefix) continue;
      answer.found = true;
      answer.name = e.name;
      break;
    }
    return answer;
  };
  dialogLinks.lookupCall = [this](std::string_view call) {
    EntityInfo info;
    LocationCallEntity e;
    // A failed lookup and an empty prefix are treated alike: the prefix becomes "Unknown", and the
    // continent and the zones are left as they were constructed.
    if (u_.scoring.Entities().LookupEntity(call, 0, info) == -1 || info.prefix.empty()) {
      e.prefix = "Unknown";
      return e;
    }
    e.prefix = info.prefix;
    e.continent = info.continent;
    e.cqZone = ZoneNumber(info.cqZone);
    e.ituZone = ZoneNumber(info.ituZone);
    return e;
  };
  dialogLinks.gridProblem = [](std::string_view grid) { return GridLocatorProblem(grid); };
  dialogLinks.beep = [this] {
    if (p_.settings.entry.currentData.BeepMode == 1 && p_.view) p_.view->Lines().WarningBeep();
  };
  return dialogLinks;
}

// The dialog callback holds logic by reference, so logic has to outlive the returned links.
MyLocationLinks StationGeoWiring::MyLocation(LocationDialogLogic& logic) {
  MyLocationLinks links;
  links.runDialog = [this, &logic](LocationValues& values) {
    CDlgLocSet dialog(logic, values, p_.FrameWidget());
    const bool ok = locationRun_ ? locationRun_(dialog) : dialog.exec() == QDialog::Accepted;
    // The caller's values are replaced only after OK; a cancelled dialog leaves them as they were.
    if (ok) values = dialog.Values();
    return ok;
  };
  links.scoreWindowOpen = [] { return true; };  // the recount below runs only while it is open
  links.viewPoints = [this] { u_.scoring.ScoreWindows().OnViewPoints(true); };
  links.resetLocationCheck = [this] { logio_.LogInOut().ResetMyLocationCheck(); };
  // Without a view the contest is given as 0.
  links.contest = [this] { return p_.view ? p_.view->State().contest : 0; };
  links.setSentNumberAllBands = [this](const std::string& text) {
    // The last argument is true only when there is a view and its 18 MHz setting is not zero.
    WriteSentNumberAllBands(p_.ini, text, p_.view && p_.view->Settings().band18MHz != 0);
    p_.contest.SetSentExchange(0);
  };
  links.setOwnLocator = [this](std::string_view locator) { return geography_->SetStationLocator(locator); };
  links.refreshBandMaps = [this] { u_.rig.FreqList().RefreshBandMaps(); };
  return links;
}

void StationGeoWiring::OnMyLocationSettings() {
  LocationDialogLogic logic(p_.box, LocationDialog());
  // The qbx:: is needed: inside the class the bare name finds this member, which takes no
  // arguments. The links are a temporary that ends with this statement, before logic does.
  qbx::OnMyLocationSettings(p_.ini, p_.settings.entry.myLoc, p_.box, MyLocation(logic));
}

}  // namespace qbx
