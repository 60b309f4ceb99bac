// Where the station being entered is: its entity, continent and CQ zone on the entry form's
// status line, the bearing and distance to its grid locator on the information line, and the
// bearing the form's direction arrow shows. The locator can go to the call-lookup program
// ("G:" + locator) and the bearing to the rotator controller.
//
// Threads: the GUI thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ports/EntityInfo.h"

namespace qbx {

class ICompanionWindow;
class IStation;

// The call-lookup program's window class.
inline constexpr const char* kLookupWindowClass = "QRZQuelbrix";

// The longest texts of the two lines that the displays write (bytes; the entity line and
// the Ctrl+E lines).
inline constexpr std::size_t kEntityLineMax = 49;

// The switches of the displays ([CurrentData]), read at every display.
struct EntityDisplaySwitches {
  int dispEntity = 1;  // DispEntity: the display after a check runs
  int dispDir = 1;     // DispDir: bearing and distance are part of it
  int dispGL = 1;      // DispGL: the locator follows the distance
  int qrzcom = 0;      // the locator goes to the call-lookup program
  int rotator = 0;     // the bearing goes to the rotator controller
};

// The entry form and the reference data as the displays use them. Texts are CP932.
class IEntityDisplayHost {
 public:
  virtual ~IEntityDisplayHost() = default;
  virtual EntityDisplaySwitches Switches() = 0;
  // The Call box (at most 18 bytes) and the status line's present text.
  virtual std::string CallBoxText() = 0;
  virtual std::string StatusLineText() = 0;
  // The status line and the information line; clearMark: the line's alert mark is
  // cleared first, else the mark stays as it is.
  virtual void SetStatusLine(const std::string& text, bool clearMark) = 0;
  virtual void SetInfoLine(const std::string& text, bool clearMark) = 0;
  // The form repaints (the arrow follows the shown bearing).
  virtual void RepaintForm() = 0;
  // The entity of a call (the display form of the lookup) and whether it is a Japanese call
  // (JD calls are not).
  virtual void LookupEntityInfo(std::string_view call, EntityInfo& out) = 0;
  virtual bool IsJaCall(std::string_view call) = 0;
  // 1 and the call's own locator from the grid-locator store, else 0 and the entity's
  // reference locator (empty when none); tells the other programs as the store does.
  virtual int LookupGridLocator(std::string_view prefix, std::string& locator, std::string_view call) = 0;
  // The call's own locator in the store, told to nobody; false when the store lacks it.
  virtual bool CallLocator(std::string_view call, std::string& locator) = 0;
  // The partial-check window: the call of its selected row (false when it has no rows or no
  // row is selected; rows: whether it has any).
  virtual bool SelectedPartialCall(std::string& call, bool& rows) = 0;
  // The grid-square contest's "GL file" row for a looked-up call, when the window is open.
  virtual void AddGridFileRow(const std::string& call, const std::string& locator) = 0;
  virtual bool GridFileRows() = 0;  // the contest lists looked-up locators
  // Whether the entities' reference locators are loaded: without them an entity's missing
  // locator is no fault of the entity and is not warned about.
  virtual bool EntityLocatorsLoaded() { return true; }
};

class EntityBearingDisplay {
 public:
  // bearings: the station's locator-to-bearing calculation and its rotator link.
  explicit EntityBearingDisplay(IStation& bearings) : bearings_(bearings) {}

  // Null host: every display does nothing. Null companions: nothing is sent to the lookup.
  void Attach(IEntityDisplayHost* host, ICompanionWindow* companions) {
    host_ = host;
    companions_ = companions;
  }

  // After a check: entity line, zone suffix on the status line, bearing text and arrow.
  void ShowEntityInfo();
  // Ctrl+G: the Call box's text read as a grid locator (the box is not changed).
  void ShowGridBearing();
  // Ctrl+E: entity, continent and zone on the status line, name and bearing below.
  void ShowEntityBearing();
  // The partial-check window's selection moved: that call's bearing from its own locator.
  void ShowListedCallBearing();

  // The arrow's bearing (-1: none) and whether it came from the call's own locator.
  int ShownBearing() const { return shownBearing_; }
  int ShownBearingExact() const { return shownExact_; }
  // The arrow disappears (start-up, a logged or cancelled QSO, a contest chosen, an exchange
  // check, a display switch turned off).
  void ResetShownBearing() { shownBearing_ = -1; }

 private:
  // The bearing text of a looked-up locator; force: also from the entity's reference locator.
  std::string LocatorBearingText(const std::string& prefix, const std::string& call, bool force,
                                 const EntityDisplaySwitches& sw);
  void SendLookupText(const std::string& locator);
  // The bearing and distance of a looked-up locator (-1 each for none); an empty locator
  // with no reference table loaded is quietly no bearing.
  void BearingOf(const std::string& locator, int& bearing, double& distance);
  // The bearing and distance of a locator, kept as the shown bearing, and their text (the
  // locator left out of it, and emptied, unless DispGL is on); empty when there is none.
  std::string ShownBearingText(std::string& locator, const EntityDisplaySwitches& sw, int& bearing,
                               double& distance);

  IStation& bearings_;
  IEntityDisplayHost* host_ = nullptr;
  ICompanionWindow* companions_ = nullptr;
  int shownBearing_ = -1;
  int shownExact_ = 0;
};

}  // namespace qbx
