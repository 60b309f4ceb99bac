// The own operating location ([MYLOC]): call sign, entity, continent, ITU and CQ (WW) zones
// and grid locator, as a few DX contests need them when the station works from abroad or
// under another call. The logic of the own-location dialog (entity name, call look-up, the
// Japan preset, the checks of OK) and the command that runs it and applies the result.
//
// What lies on other floors (the entity file, the call look-up, the grid check, the sent
// numbers, the own position, the score window) comes in through links.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/MenuCommandIds.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

class IMessageBox;
class IniStore;

// The menu command 設定 > 自局Call/海外運用設定.

// The continents of the dialog's list, in its order.
inline constexpr std::array<const char*, 6> kLocationContinents = {"AS", "OC", "NA", "SA", "AF", "EU"};
// The index of a continent in the list; -1 when it is none of them.
int LocationContinentIndex(std::string_view continent);

inline constexpr std::size_t kLocationEntityMax = 8;  // kept of the entity prefix
inline constexpr std::size_t kLocationBoxMax = 19;    // read of the call and entity boxes

// The dialog's values (texts CP932).
struct LocationValues {
  std::string call;
  std::string entity = "JA";
  int ituZone = 45;
  int wwZone = 25;
  int continent = 0;  // index into kLocationContinents
  std::string grid;
};

// The answers of the entity file.
struct LocationEntityName {
  bool fileOpen = false;  // the entity file is loaded
  bool found = false;     // a line's entity prefix equals the text
  std::string name;       // that line's entity name
};
struct LocationCallEntity {
  std::string prefix;  // "Unknown" when the call fits no entity
  std::string continent;
  int cqZone = 0;
  int ituZone = 0;
};

struct LocationDialogLinks {
  // The name of the entity whose prefix (second field of a line of the entity file) equals
  // the text exactly.
  std::function<LocationEntityName(std::string_view prefix)> entityName;
  // The entity of a call sign.
  std::function<LocationCallEntity(std::string_view call)> lookupCall;
  // The refusal of an upper-case grid locator (UTF-8 text), empty when it is valid.
  std::function<std::string(std::string_view upperGrid)> gridProblem;
  // The warning beep ([CurrentData] BeepMode 1).
  std::function<void()> beep;
};

// What the own-location dialog does, apart from its controls.
class LocationDialogLogic {
 public:
  LocationDialogLogic(IMessageBox& box, LocationDialogLinks links) : box_(box), links_(std::move(links)) {}

  // The name of the entity of the Entity box: true and the name when the file lists it; a
  // warning when no entity file is loaded.
  bool LookupLocationEntityName(std::string_view entity, std::string& name);
  // The name box's text: the name, or "Entityが見つかりません".
  std::string EntityNameText(std::string_view entity);
  // The look-up button: the call's entity, continent ("AN" taken as SA, an unknown one as AS)
  // and zones into the values; false (with a warning, nothing changed) for an unknown call.
  bool LookupCall(LocationValues& values);
  // "日本に設定": JA, ITU 45, WW 25, AS; call and grid stay.
  static void SetJapan(LocationValues& values);
  // The checks of OK in order, each failure a warning; true when the dialog may close.
  bool CheckOk(const LocationValues& values);

 private:
  void Warn(const char* utf8Text);

  IMessageBox& box_;
  LocationDialogLinks links_;
};

// What OK changes besides the view's values and [MYLOC].
struct MyLocationLinks {
  // Runs the dialog on the values (filled from the view); false on Cancel.
  std::function<bool(LocationValues&)> runDialog;
  // The score window is open / recount it and build it anew.
  std::function<bool()> scoreWindowOpen;
  std::function<void()> viewPoints;
  // The once-per-run check of the own location forgets its answer.
  std::function<void()> resetLocationCheck;
  // The contest now chosen.
  std::function<int()> contest;
  // The text becomes the sent number of every band and the sent box is set again.
  std::function<void(const std::string&)> setSentNumberAllBands;
  // The own position follows the locator; false when it is refused (the position stays).
  std::function<bool(std::string_view)> setOwnLocator;
  // Every band map refreshes.
  std::function<void()> refreshBandMaps;
};

// 自局Call/海外運用設定: the dialog on the view's values; on OK the zones, entity, continent and
// call into the view and [MYLOC], the score window recounted, the location check reset, the
// sent numbers of the zone contests, [MYLOC] GL as typed and the own position, the band maps.
// True when OK was chosen.
bool OnMyLocationSettings(IniStore& ini, EntrySettings::MyLoc& view, IMessageBox& box, const MyLocationLinks& links);

}  // namespace qbx
