// What the scoring rules reach of the entry view: besides the list-file needs, the own
// station, the current band and mode, the multiplier status box (298) with its error colour,
// the loaded settings (output limits) and the entity lookup.
#pragma once

#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "dupe/EntityInfo.h"
#include "scoring/ListFileHost.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

class DupeIndex;

class IScoringHost : public IListFileHost {
 public:
  // The settings as the view loaded them at its start ([MYLOC], [FreqModeLim] ...).
  virtual const EntrySettings& LoadedSettings() const = 0;
  // The own station ([MYLOC]).
  const EntrySettings::MyLoc& MyLocation() const { return LoadedSettings().myLoc; }
  virtual BandCode CurrentBand() const = 0;
  virtual ModeCode CurrentMode() const = 0;
  // The multiplier status box: its whole text is replaced; error 1 draws it in the error
  // colour, 0 in the normal one.
  virtual void SetMultiStatus(const std::string& text, int error) = 0;
  virtual IEntityLookup& Entities() = 0;
  // StateProvince.md was in the program folder at the view's first update.
  virtual bool StateProvinceListPresent() const = 0;
  // The log as it is now (null: no log) and its call index (null, or out of step with the
  // log: the rules that look for earlier QSOs walk the log instead).
  virtual const QsoList* LoggedQsos() const { return nullptr; }
  virtual const DupeIndex* LogCallIndex() const { return nullptr; }
};

}  // namespace qbx
