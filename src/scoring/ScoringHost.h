// What the scoring rules reach of the entry view: besides the list-file needs, the own
// station, the current band and mode, the multiplier status box with its error colour,
// the loaded settings (output limits) and the entity lookup.
#pragma once

#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "ports/EntityInfo.h"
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
  // The status box's error flag as it stands (1: drawn in the error colour).
  virtual int MultiError() const { return 0; }
  // The status box's text as it stands.
  virtual std::string MultiStatusText() const { return {}; }
  // The bearing arrow of the entry form in degrees, -1 for none.
  virtual void SetBearing(int degrees) { (void)degrees; }
  virtual IEntityLookup& Entities() = 0;
  // StateProvince.md was in the program folder at the view's first update.
  virtual bool StateProvinceListPresent() const = 0;

  // ---- what the registration and the per-band recount use ----
  // The log in log order; null: no log yet (the recount walks nothing).
  virtual QsoList* LogRecords() { return nullptr; }
  // Repaints the multiplier, score and graph windows.
  virtual void RefreshAllWindows() {}
  // The wait cursor for the duration of a recount (on true, back to the arrow on false).
  virtual void ShowWaitCursor(bool on) { (void)on; }
  // The JARL main contests' old-rule flag (the log's first QSO is from 2014 or earlier).
  virtual int OldRuleFlag() const { return 0; }
  // The recount of the welcome QSO party gave QSOs the zero-point mark: the log is edited and
  // modified; the view's start-up runs once more from the message queue (never inside the
  // recount) and the QSO list then shows its last row.
  virtual void QsosMarkedByRecount() {}
  // The log in log order and its call index, for the rules that look back at a station's
  // earlier QSOs (the TOEC mobile rule); null where the host has no log. The index is used
  // only while it is in step with the log.
  virtual const QsoList* LoggedQsos() const { return nullptr; }
  virtual const DupeIndex* CallIndex() const { return nullptr; }
};

}  // namespace qbx
