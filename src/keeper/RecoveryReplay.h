// The replay of one log's changes (internal to the keeper's crash recovery): what a replay works
// on and what it gives. The rules it keeps are at the top of SeriesReplay.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keeper/LogJournal.h"

namespace qbx::recovery {

// A record of a log being replayed, or (record null) one whose place is known but not its bytes:
// a QSO of a base no file holds.
struct Slot {
  const std::string* record = nullptr;
  std::uint64_t hash = 0;
};
using Slots = std::vector<Slot>;

// Work on state hashes in one recovery. Beyond it changes are checked by their counts only and a
// damaged frame's change is not worked out, so a hostile journal cannot hold the start.
class HashBudget {
 public:
  bool Spend(std::size_t steps) {
    if (steps > left_) {
      left_ = 0;
      return false;
    }
    left_ -= steps;
    return true;
  }

 private:
  std::size_t left_ = std::size_t{1} << 26;
};

struct Replayed {
  Slots records;                    // the log as recovered (unknown slots: stand-ins of QSOs no file holds)
  bool exact = false;               // the log as the run left it: every change placed on the state it was made for
  std::optional<LogStateId> state;  // the state the journal says the run left it in
  Slots rest;                       // the records of changes that could not be placed, none of them in records
  int unplaced = 0;                 // changes that could not be placed (damaged ones among them)
  // When not exact: the log as it was before the first change that could not be placed, when
  // that is a state the run had (every record known, its state checked), and that state.
  std::optional<LogStateId> headState;
  Slots head;
};

// The records of the slots that are known.
std::vector<const std::string*> KnownRecords(const Slots& slots);

}  // namespace qbx::recovery
