// The entry view, the entity lookup, the grid-locator store and the partial-check window as
// the station's entity and bearing displays use them.
#pragma once

#include <functional>

#include "station/EntityBearingDisplay.h"

namespace qbx {

class CEntryView;
class GridLocatorStore;
class IDupeCheck;

// Keeps references to its four collaborators, so they must outlive it; only the callbacks in
// Sources are its own.
class EntryViewEntityHost : public IEntityDisplayHost {
 public:
  // Both callbacks are asked at each use and may be left empty: the switches then take their
  // default values and the partial list's columns are not refitted.
  struct Sources {
    std::function<EntityDisplaySwitches()> switches;
    std::function<int()> dupeWidth;  // [CurrentData] DupeWidth: the list's columns fitted
  };
  EntryViewEntityHost(CEntryView& view, IDupeCheck& partial, IEntityLookup& entities, GridLocatorStore& grid,
                      Sources sources)
      : view_(view), partial_(partial), entities_(entities), grid_(grid), sources_(std::move(sources)) {}

  EntityDisplaySwitches Switches() override;
  std::string CallBoxText() override;
  std::string StatusLineText() override;
  void SetStatusLine(const std::string& text, bool clearMark) override;
  void SetInfoLine(const std::string& text, bool clearMark) override;
  void RepaintForm() override;
  void LookupEntityInfo(std::string_view call, EntityInfo& out) override;
  bool IsJaCall(std::string_view call) override;
  int LookupGridLocator(std::string_view prefix, std::string& locator, std::string_view call) override;
  bool CallLocator(std::string_view call, std::string& locator) override;
  // True only when a row is selected. rows is also true when the partial window is merely open.
  bool SelectedPartialCall(std::string& call, bool& rows) override;
  // Appends without asking GridFileRows, so that test is left to the caller.
  void AddGridFileRow(const std::string& call, const std::string& locator) override;
  bool GridFileRows() override;
  // Judged by the store holding at least one entity row.
  bool EntityLocatorsLoaded() override;

 private:
  CEntryView& view_;
  IDupeCheck& partial_;
  IEntityLookup& entities_;
  GridLocatorStore& grid_;
  Sources sources_;
};

}  // namespace qbx
