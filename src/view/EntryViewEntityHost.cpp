/*
 * Answers the station's entity and bearing displays from the entry view, the partial-check list,
 * the entity lookup and the grid-locator store. Text is read from the view and written back
 * through its status lines, while lookups pass straight to their store. Several results travel
 * through reference arguments, with the return value saying whether they were filled. No lookup
 * result is kept here, so each call asks again.
 */
#include "view/EntryViewEntityHost.h"

#include "app/ContestIds.h"
#include "dupe/EntityCallMatch.h"
#include "dupe/GridLocatorStore.h"
#include "platform/Cp932.h"
#include "ports/IDupeCheck.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

// The Call box as the displays read it.
constexpr std::size_t kCallReadMax = 18;

}  // namespace

EntityDisplaySwitches EntryViewEntityHost::Switches() {
  return sources_.switches ? sources_.switches() : EntityDisplaySwitches{};
}

std::string EntryViewEntityHost::CallBoxText() { return CutCp932(view_.BoxText(kCtlCallBox), kCallReadMax); }

std::string EntryViewEntityHost::StatusLineText() { return view_.StatusText(); }

void EntryViewEntityHost::SetStatusLine(const std::string& text, bool clearMark) {
  view_.Lines().ShowStationStatus(text, clearMark);
}

void EntryViewEntityHost::SetInfoLine(const std::string& text, bool clearMark) {
  view_.Lines().ShowStationInfo(text, clearMark);
}

void EntryViewEntityHost::RepaintForm() { view_.Lines().RepaintArrow(); }

void EntryViewEntityHost::LookupEntityInfo(std::string_view call, EntityInfo& out) {
  entities_.LookupEntityInfo(call, out);
}

// The qbx:: is needed: inside the class the bare name finds this member and hides the free
// function.
bool EntryViewEntityHost::IsJaCall(std::string_view call) { return qbx::IsJaCall(call, 0) == 1; }

int EntryViewEntityHost::LookupGridLocator(std::string_view prefix, std::string& locator, std::string_view call) {
  return grid_.LookupGridLocator(prefix, locator, call);
}

bool EntryViewEntityHost::CallLocator(std::string_view call, std::string& locator) {
  const std::string* own = grid_.CallLocator(call);
  if (!own) return false;
  locator = *own;
  return true;
}

bool EntryViewEntityHost::SelectedPartialCall(std::string& call, bool& rows) {
  const std::optional<PartialPick> pick = partial_.SelectedPartialRow();
  // rows is set before the early return, so false with rows true means an open list with nothing
  // selected; call is then left unchanged.
  rows = pick.has_value() || partial_.IsPartialWindowOpen() != 0;
  if (!pick) return false;
  call = pick->call;
  return true;
}

void EntryViewEntityHost::AddGridFileRow(const std::string& call, const std::string& locator) {
  PartialRow row;
  row.call = call;
  row.number = locator;
  row.remark = "GL file";
  partial_.AppendPartialRow(row);
  if (sources_.dupeWidth && sources_.dupeWidth() == 1) partial_.FitPartialColumnWidths();
}

bool EntryViewEntityHost::EntityLocatorsLoaded() { return !grid_.EntityRows().empty(); }

bool EntryViewEntityHost::GridFileRows() {
  return view_.State().contest == kContestHiroshimaWas && partial_.IsPartialWindowOpen() != 0;
}

}  // namespace qbx
