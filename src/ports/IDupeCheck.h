// What the entry view uses of the dupe search, the QSO cache and the partial check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/QsoList.h"
#include "ports/PartialRow.h"

namespace qbx {

struct DupeLookup {
  std::string call;
  BandCode band = 0;
  int dupeMode = 0;
  ModeCode mode = 0;
  int contest = 0;
  std::string rcvd;
  std::int64_t time = 0;
  const CQsoData* skip = nullptr;  // a logged QSO never found (the one being edited)
};

// A row picked in the partial-check window.
struct PartialPick {
  std::string call;      // column 1
  std::string exchange;  // column 2
};

class IDupeCheck {
 public:
  virtual ~IDupeCheck() = default;
  // The first earlier QSO that makes this one a dupe, or nothing.
  virtual std::optional<QsoPos> FindQso(const DupeLookup& q) = 0;
  // The worked-before line of a found QSO (CP932); keeps the QSO as the last found one.
  virtual std::string FormatWorkedBefore(QsoPos found) = 0;
  // Forgets the last found QSO (its time becomes 0).
  virtual void ClearLastFound() = 0;
  // The log changed: a QSO was appended / the last one is being taken back (before it is
  // erased; says so when the cache had no entry for it) / QSOs were edited.
  virtual void OnQsoAppended(QsoPos pos) = 0;
  virtual void OnTakeBack(QsoPos pos) = 0;
  virtual void OnLogEdited() = 0;
  // The received-text scan: 1 when a QSO without the dupe mark has exactly this call (any band,
  // any mode); 1 when the partial-check list holds the call.
  virtual int IsCallInLog(const std::string& /*call*/) { return 0; }
  virtual int IsInPartialCallList(const std::string& /*call*/) { return 0; }
  // The partial-check window.
  virtual int IsPartialWindowOpen() = 0;
  virtual std::optional<PartialPick> SelectedPartialRow() = 0;
  virtual void StartPartialSearch(const std::string& call) = 0;
  // The same search for another window's call text (1 the SO2R window, 2 the Sub OP client
  // window, 3 the input dialog); a click in a list filled so checks nothing in the entry form.
  virtual void FillPartialCheckList(const std::string& call, int source) {
    (void)source;
    StartPartialSearch(call);
  }
  // Who filled the list last (0 the entry form's Call box).
  virtual int PartialListSource() { return 0; }
  virtual void ClearPartialHighlight() = 0;
  virtual void FillPartialListByExchange(const std::string& exchange) = 0;
  // Moves the selection to the next row (the first after the last or with none selected) or
  // the previous one (the last before the first or with none); false when the window does not
  // exist or has no rows.
  virtual bool SelectNextPartialRow() { return false; }
  virtual bool SelectPrevPartialRow() { return false; }
  // Rows from outside (the lookup program's results): appended at the end of the list; a row
  // with this call and number already there; the exact-match flag; the column widths fitted.
  virtual void AppendPartialRow(const PartialRow&) {}
  virtual bool IsInPartialList(const std::string& /*call*/, const std::string& /*number*/) { return false; }
  virtual void SetPartialExactMatch() {}
  virtual void FitPartialColumnWidths() {}
  // Exchange conversions of a partial-check pick; 1 and out filled when usable.
  virtual int LoadKcjConvTable() = 0;
  virtual int PredictExchangeFromEntity(const std::string& call, const std::string& exchange, std::string& out) = 0;
  virtual int NormalizeExchange(const std::string& exchange, BandCode band, const std::string& call, std::string& out) = 0;
};

}  // namespace qbx
