#include "settings/location/OwnLocation.h"

#include <algorithm>

#include "app/AppStartup.h"
#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

constexpr const char* kNoEntity = "Entityが見つかりません";

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

void Warn(IMessageBox& box, const std::string& utf8Text) {
  box.Show(J(utf8Text), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

int LocationContinentIndex(std::string_view continent) {
  for (std::size_t i = 0; i < kLocationContinents.size(); ++i)
    if (continent == kLocationContinents[i]) return static_cast<int>(i);
  return -1;
}

void LocationDialogLogic::Warn(const char* utf8Text) { qbx::Warn(box_, utf8Text); }

bool LocationDialogLogic::LookupLocationEntityName(std::string_view entity, std::string& name) {
  name.clear();
  const LocationEntityName answer =
      links_.entityName ? links_.entityName(CutCp932(entity, kLocationBoxMax)) : LocationEntityName{};
  if (!answer.fileOpen) {
    Warn("Entity検出用File DXCC.mdが開けないので国名の検出ができません");
    if (links_.beep) links_.beep();
    return false;
  }
  if (!answer.found) return false;
  name = answer.name;
  return true;
}

std::string LocationDialogLogic::EntityNameText(std::string_view entity) {
  std::string name;
  return LookupLocationEntityName(entity, name) ? name : J(kNoEntity);
}

bool LocationDialogLogic::LookupCall(LocationValues& values) {
  LocationCallEntity e;
  e.prefix = "Unknown";
  if (links_.lookupCall) e = links_.lookupCall(CutCp932(values.call, kLocationBoxMax));
  if (e.prefix == "Unknown" || e.prefix.empty()) {
    Warn("Entityが見つかりません\r\nCall signが誤っていないか確認してください");
    return false;
  }
  values.entity = e.prefix;
  values.wwZone = e.cqZone;
  values.ituZone = e.ituZone;
  const int continent = LocationContinentIndex(e.continent == "AN" ? "SA" : e.continent);
  values.continent = continent < 0 ? 0 : continent;
  return true;
}

void LocationDialogLogic::SetJapan(LocationValues& values) {
  values.entity = "JA";
  values.ituZone = 45;
  values.wwZone = 25;
  values.continent = 0;
}

bool LocationDialogLogic::CheckOk(const LocationValues& values) {
  if (values.wwZone < 1 || values.wwZone > 40) {
    Warn("WW Zoneは1～40の値を設定してください");
    return false;
  }
  if (values.ituZone < 1 || values.ituZone > 89) {
    Warn("ITU Zoneは1～89の値を設定してください");
    return false;
  }
  std::string name;
  if (!LookupLocationEntityName(values.entity, name)) {
    Warn("Entityが見つかりません\r\nDXCCWW.mdファイルに定義されている\r\nEntity名(2番目の文字列)を記入してください");
    return false;
  }
  const std::string problem = links_.gridProblem ? links_.gridProblem(Upper(values.grid)) : std::string();
  if (!problem.empty()) {
    Warn(problem.c_str());
    return false;
  }
  return true;
}

bool OnMyLocationSettings(IniStore& ini, EntrySettings::MyLoc& view, IMessageBox& box, const MyLocationLinks& links) {
  // 1. The dialog from the view; the call from the settings file.
  LocationValues v;
  v.ituZone = view.ITUZONE;
  v.wwZone = view.WWZONE;
  v.entity = view.ENTITY;
  v.continent = std::max(0, LocationContinentIndex(view.CONTINENT));
  v.grid = view.GL;
  v.call = ini.GetString("MYLOC", "CALL", "");
  // 2.
  if (!links.runDialog || !links.runDialog(v)) return false;
  // 3-4. The view's values and [MYLOC], written once.
  view.ITUZONE = v.ituZone >= 1 && v.ituZone <= 90 ? v.ituZone : 45;
  view.WWZONE = v.wwZone >= 1 && v.wwZone <= 40 ? v.wwZone : 25;
  view.ENTITY = CutCp932(v.entity, kLocationEntityMax);
  const int continent = v.continent >= 0 && v.continent < static_cast<int>(kLocationContinents.size()) ? v.continent : 0;
  view.CONTINENT = kLocationContinents[static_cast<std::size_t>(continent)];
  view.CALL = v.call;
  {
    IniStore::Batch batch(ini);
    ini.WriteInt("MYLOC", "ITUZONE", view.ITUZONE);
    ini.WriteInt("MYLOC", "WWZONE", view.WWZONE);
    ini.WriteString("MYLOC", "ENTITY", view.ENTITY);
    ini.WriteString("MYLOC", "CONTINENT", view.CONTINENT);
    ini.WriteString("MYLOC", "CALL", view.CALL);
    if (!batch.Commit()) Warn(box, "設定ファイルに書き込めません");
  }
  // 5.
  if (links.scoreWindowOpen && links.scoreWindowOpen() && links.viewPoints) links.viewPoints();
  // 6.
  if (links.resetLocationCheck) links.resetLocationCheck();
  // 7. The zone becomes the sent number in the contests that send it.
  const int contest = links.contest ? links.contest() : 0;
  if (links.setSentNumberAllBands) {
    if (contest == kContestCqWwDx || contest == kContestCqWwRttyDx || contest == kContestJapanIntlDxOverseas)
      links.setSentNumberAllBands(std::to_string(view.WWZONE));
    else if (contest == kContestIaruHf)
      links.setSentNumberAllBands(std::to_string(view.ITUZONE));
  }
  // 8. The locator as typed; the view keeps it upper-cased with its position.
  ini.WriteString("MYLOC", "GL", v.grid);
  view.GL = Upper(v.grid);
  if (!links.setOwnLocator || !links.setOwnLocator(view.GL)) Warn(box, "自局のGridLocatorが異常です");
  // 9.
  if (links.refreshBandMaps) links.refreshBandMaps();
  return true;
}

}  // namespace qbx
