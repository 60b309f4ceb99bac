/*
 * Looks up the call or grid square in the entry form, or a listed call, and shows entity, bearing
 * and distance in the form's lines. Each Show method fetches the display switches anew, gets a
 * locator, has bearings_ compute from it, and may pass the result on to the rotator or the lookup
 * window. The last bearing is kept in shownBearing_, with -1 for none, and shownExact_ tells
 * whether the lookup found a locator of the call's own. Without a host the Show methods do
 * nothing.
 */
#include "station/EntityBearingDisplay.h"

#include "platform/CompanionWindow.h"
#include "platform/Cp932.h"
#include "ports/IStation.h"
#include "station/StationGeography.h"

namespace qbx {
namespace {

// The grid-square contest lists the squares of looked-up calls.
constexpr std::size_t kGridSquareLength = 4;
// The partial-check window's call column as the display reads it.
constexpr std::size_t kListedCallMax = 19;

bool Usable(int bearing, double distance) { return bearing >= 0 && distance >= 0; }

}  // namespace

// Sends the locator with the prefix "G:", as in "G:PM95"; without a companion service nothing is
// sent.
void EntityBearingDisplay::SendLookupText(const std::string& locator) {
  if (companions_) companions_->Send(kLookupWindowClass, 0, "G:" + locator);
}

// Both outputs start at -1, so a return without a calculation reads as "no bearing" in Usable. An
// empty locator is passed on just when the entity locators are loaded.
void EntityBearingDisplay::BearingOf(const std::string& locator, int& bearing, double& distance) {
  bearing = -1;
  distance = -1.0;
  if (locator.empty() && !host_->EntityLocatorsLoaded()) return;
  bearings_.GridBearingDistance(locator, bearing, distance);
}

// locator is changed for the caller too: with a usable bearing and dispGL off it is cleared, which
// also keeps it out of the text. shownBearing_ is updated even when the returned text is empty.
std::string EntityBearingDisplay::ShownBearingText(std::string& locator, const EntityDisplaySwitches& sw,
                                                   int& bearing, double& distance) {
  BearingOf(locator, bearing, distance);
  shownBearing_ = bearing < 0 ? -1 : bearing;
  if (!Usable(bearing, distance)) return {};
  if (sw.dispGL != 1) locator.clear();
  return FormatBearingText(bearing, distance, locator);
}

// A lookup result of 1 counts as exact. Without force anything else gives no text, which is how
// Japanese calls are handled; with force the bearing is worked out from whatever locator the
// lookup left.
std::string EntityBearingDisplay::LocatorBearingText(const std::string& prefix, const std::string& call, bool force,
                                                     const EntityDisplaySwitches& sw) {
  std::string locator;
  const int found = host_->LookupGridLocator(prefix, locator, call);
  shownExact_ = found == 1 ? 1 : 0;
  if (found != 1 && !force) return {};
  int bearing = -1;
  double distance = -1.0;
  const std::string text = ShownBearingText(locator, sw, bearing, distance);
  if (host_->GridFileRows()) host_->AddGridFileRow(call, locator.substr(0, kGridSquareLength));
  return text;
}

void EntityBearingDisplay::ShowEntityInfo() {
  if (!host_) return;
  const EntityDisplaySwitches sw = host_->Switches();
  if (sw.dispEntity != 1) return;
  const std::string call = host_->CallBoxText();
  if (call.empty()) return;
  std::string entityLine, bearingText, suffix;
  if (host_->IsJaCall(call)) {
    // Reset beforehand, because LocatorBearingText returns without touching it when no exact
    // locator is found.
    shownBearing_ = -1;
    if (sw.dispDir == 1) bearingText = LocatorBearingText("JA", call, false, sw);
  } else {
    EntityInfo info;
    host_->LookupEntityInfo(call, info);
    if (info.prefix == "JA") {
      if (sw.dispDir == 1)
        bearingText = LocatorBearingText(info.prefix, call, false, sw);
      else
        shownBearing_ = -1;
    } else if (info.prefix.empty() || info.prefix == "Unknown") {
      entityLine = " Unknown entity";
      shownBearing_ = -1;
    } else {
      if (sw.dispDir == 1) bearingText = LocatorBearingText(info.prefix, call, true, sw);
      // Just the entity part is cut to the limit; the bearing text is appended after it and so is
      // not lost to a long name.
      entityLine = CutCp932(info.continent + "  " + info.name, kEntityLineMax);
      suffix = "  " + info.prefix + " Zone:" + info.cqZone;
    }
  }
  // The suffix is added to what the status line already shows; for Japanese and unknown calls it
  // is empty and the line keeps its text.
  host_->SetStatusLine(host_->StatusLineText() + suffix, true);
  host_->SetInfoLine(entityLine + bearingText, true);
  host_->RepaintForm();
}

// Here the call box is taken as a grid square. Input without a usable bearing clears the info
// line, and neither the lookup window nor the rotator is told.
void EntityBearingDisplay::ShowGridBearing() {
  if (!host_) return;
  const EntityDisplaySwitches sw = host_->Switches();
  std::string grid = host_->CallBoxText();
  int bearing = -1;
  double distance = -1.0;
  bearings_.GridBearingDistance(grid, bearing, distance);
  shownBearing_ = bearing < 0 ? -1 : bearing;
  shownExact_ = 0;
  std::string text;
  if (Usable(bearing, distance)) {
    text = FormatBearingText(bearing, distance);
    if (sw.qrzcom == 1) SendLookupText(UpperCp932(grid));
    if (sw.rotator == 1) bearings_.SendRotatorBearing(bearing, distance);
  }
  host_->SetInfoLine(CutCp932(text, kEntityLineMax), false);
  host_->RepaintForm();
}

// Unlike ShowEntityInfo this does not ask dispEntity or dispDir, replaces the status line instead
// of extending it, and shows a bearing for an inexact locator as well.
void EntityBearingDisplay::ShowEntityBearing() {
  if (!host_) return;
  const EntityDisplaySwitches sw = host_->Switches();
  const std::string call = host_->CallBoxText();
  EntityInfo info;
  host_->LookupEntityInfo(call, info);
  if (info.prefix == "Unknown") {
    host_->SetStatusLine("Unknown entity", false);
    host_->SetInfoLine("", false);
    shownBearing_ = -1;
    shownExact_ = 0;
    host_->RepaintForm();
    return;
  }
  std::string locator;
  shownExact_ = host_->LookupGridLocator(info.prefix, locator, call) == 1 ? 1 : 0;
  int bearing = -1;
  double distance = -1.0;
  const std::string text = ShownBearingText(locator, sw, bearing, distance);
  // The lookup above may have turned the rotator already: it is told once more, the same.
  if (Usable(bearing, distance) && sw.rotator == 1) bearings_.SendRotatorBearing(bearing, distance);
  host_->SetStatusLine(CutCp932(info.prefix + " " + info.continent + " Zone:" + info.cqZone, kEntityLineMax), false);
  // Name and bearing are cut together, so a long name can push the end of the bearing text out.
  host_->SetInfoLine(CutCp932(info.name + text, kEntityLineMax), false);
  host_->RepaintForm();
}

// An empty list changes nothing. A list without a selection forgets the shown bearing but leaves
// the info line alone, while a selected call without a locator clears that line.
void EntityBearingDisplay::ShowListedCallBearing() {
  if (!host_) return;
  std::string call;
  bool rows = false;
  const bool selected = host_->SelectedPartialCall(call, rows);
  if (!rows) return;
  shownBearing_ = -1;
  if (!selected) return;
  const EntityDisplaySwitches sw = host_->Switches();
  std::string text;
  std::string locator;
  if (host_->CallLocator(CutCp932(call, kListedCallMax), locator)) {
    int bearing = -1;
    double distance = -1.0;
    bearings_.GridBearingDistance(locator, bearing, distance);
    shownBearing_ = bearing < 0 ? -1 : bearing;
    if (Usable(bearing, distance)) {
      text = FormatBearingText(bearing, distance, sw.dispGL == 1 ? std::string_view(locator) : std::string_view());
      if (sw.rotator == 1) bearings_.SendRotatorBearing(bearing, distance);
      if (sw.qrzcom == 1) SendLookupText(locator);
    }
  }
  host_->SetInfoLine(text, true);
  host_->RepaintForm();
}

}  // namespace qbx
