// The entry form's side of the partial-check window's selection: the arrow keys moving it, the
// selected row's exchange copied into the received box (converted as PCKAutoMode asks) and its
// call's bearing shown.
#pragma once

#include <optional>
#include <string>

#include "ports/EntryServices.h"

namespace qbx {

class IEntryForm;
struct EntryState;
struct EntryViewSettings;

class PartialRowSelection {
 public:
  // Everything referred to outlives the selection.
  PartialRowSelection(EntryServices& s, const EntryViewSettings& settings, const EntryState& state, IEntryForm& form)
      : s_(s), settings_(settings), state_(state), form_(form) {}
  PartialRowSelection(const PartialRowSelection&) = delete;
  PartialRowSelection& operator=(const PartialRowSelection&) = delete;

  // The arrow keys: move the selection (Down in an empty Call box with recall 1 recalls the
  // previous entry instead); with ArrowCopy the new row's exchange goes into the received box.
  void SelectNextPartialRow(int recall);
  void SelectPrevPartialRow();
  // After a move of the selection: the row copied (ArrowCopy) and its call's bearing (DispDir).
  void AfterPartialRowMoved();
  // The selected row's exchange into the received box, after the report.
  void CopyPartialRowToEntry();
  // A picked row's exchange as PCKAutoMode makes it (the KCJ code or the normalised form);
  // nothing when the normalisation refuses it.
  std::optional<std::string> ConvertPickedExchange(const std::string& call, const std::string& exchange);

 private:
  EntryServices& s_;
  const EntryViewSettings& settings_;
  const EntryState& state_;
  IEntryForm& form_;
};

}  // namespace qbx
