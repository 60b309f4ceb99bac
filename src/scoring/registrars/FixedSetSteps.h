// The steps of the fixed multiplier sets that the registrars and the three rules with their
// own registration (contests 96, 123, 133) share: the text after the report, the CQ zone of
// an exchange, and the US-state step over the W/VE name table.
#pragma once

#include <string>

#include "app/ModeCode.h"
#include "scoring/WorkedMultiFlags.h"

namespace qbx::reg {

// The exchange is cut at its first blank (in place), then read as the entry checks read it:
// the text from its third character in the phone modes, its fourth otherwise, at most 30
// characters; empty when it has none.
std::string ExchangeAfterReport(std::string& exchange, ModeCode mode);
// The zone number of the text after the report, minus one (outside 0-39 for no zone).
int ZoneIndexFromExchange(std::string& exchange, ModeCode mode);

// How the state step treats the flags and the operator.
struct StateStepMode {
  bool checkOnly = false;  // the flags only read, nothing shown
  bool report = true;      // a text that is neither a name nor an alias is reported
};
// The text compared with the W/VE names, then with their aliases: 0 newly worked (the flag
// cleared unless check-only), 1 worked before, -1 a heading or no state (nothing changed).
// name receives the table's entry, or is emptied for -1. cleared is set when a flag went to 0.
int RegisterUsVeState(class IScoringHost& host, WorkedMultiFlags& flags, const std::string& text,
                      std::string& name, StateStepMode mode, bool* cleared = nullptr);

}  // namespace qbx::reg
