// The dupe and partial checks: the partial check with its window, merge dialog and commands,
// the sub-band dupe window, the log's dupe recheck, the grid-locator store and its commands,
// and the country-file choice.
#pragma once

#include <functional>
#include <memory>


class QWidget;

namespace qbx {

struct ProgramParts;
class RigWiring;
class IniPartialCheckSettings;
class PartialWindowState;
class SubDupeWindowRef;
class IPartialMergeDialog;
class ICtyDatChoiceDialog;
class CtyDatCommands;
class PartialCheck;
class PartialCheckCommands;
class DupeRecheckCommands;
class GridLocatorStore;
class GridLocatorCommands;

class DupeWiring {
 public:
  // The grid-locator store and the dupe check's normalize files (the sub-dupe window's keys
  // reach the rig).
  DupeWiring(ProgramParts& parts, RigWiring& rig);
  ~DupeWiring();
  DupeWiring(const DupeWiring&) = delete;
  DupeWiring& operator=(const DupeWiring&) = delete;

  // The partial check with its window, its merge dialog and commands, and the country-file
  // choice.
  void WirePartialCheck();
  // The view's reference to the sub-band dupe window and the window.
  void WireSubDupeWindow();
  // The log's dupe recheck and the grid-locator commands.
  void WireDupeRecheck();

  PartialCheck& Partial() { return *partial_; }
  PartialCheckCommands& PartialCommands() { return *partialCommands_; }
  IniPartialCheckSettings& PartialSettings() { return *partialSettings_; }
  PartialWindowState& PartialWindow() { return *partialWindow_; }
  SubDupeWindowRef& SubDupe() { return *subDupe_; }
  SubDupeWindowRef* SubDupeOrNull() { return subDupe_.get(); }
  GridLocatorStore& GridStore() { return *gridStore_; }
  GridLocatorStore* GridStoreOrNull() { return gridStore_.get(); }
  DupeRecheckCommands& RecheckCommands() { return *dupeCommands_; }
  GridLocatorCommands& GridCommands() { return *gridCommands_; }
  CtyDatCommands& CtyDat() { return *ctyDatCommands_; }

 private:
  void WirePartialWindow();

  ProgramParts& p_;
  RigWiring& rig_;
  std::unique_ptr<IniPartialCheckSettings> partialSettings_;
  std::unique_ptr<PartialWindowState> partialWindow_;
  std::unique_ptr<SubDupeWindowRef> subDupe_;
  std::unique_ptr<IPartialMergeDialog> partialMergeDialog_;
  std::unique_ptr<ICtyDatChoiceDialog> ctyDatDialog_;
  std::unique_ptr<CtyDatCommands> ctyDatCommands_;
  std::unique_ptr<PartialCheck> partial_;
  std::unique_ptr<PartialCheckCommands> partialCommands_;
  std::unique_ptr<DupeRecheckCommands> dupeCommands_;
  std::unique_ptr<GridLocatorStore> gridStore_;
  std::unique_ptr<GridLocatorCommands> gridCommands_;
};

}  // namespace qbx
