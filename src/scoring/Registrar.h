// The contract of the registrars: the per-contest steps that store a logged QSO's multiplier
// in the worked state of the band (WorkedMultiList, WorkedMultiFlags), some of them writing
// the QSO's points as well. Logging a QSO and the per-band recount call them the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "contest/rules/RegistrationSpec.h"  // qso_field

namespace qbx {

class IEntityLookup;
class IScoringHost;
class MultiListFiles;
struct BandScoreTotals;
struct WorkedMultis;
class MultiNameTable;

// What a registrar may use besides its QSO: the view's state through the host (status box
// 298, error flag, beep, contest number), the list files, the totals and the worked state.
struct RegistrarContext {
  IScoringHost& host;
  MultiListFiles& lists;
  BandScoreTotals& totals;
  WorkedMultis& worked;
  int pointTwice = 0;  // [Point] twice (the Field Day fixed-station rule reads it)
  MultiNameTable* names = nullptr;  // the oblasts and areas of 43, 146 and 147
  // Look-up only (the multiplier texts of a logged QSO): every key handed to the insertion
  // step is appended here instead, empty ones included, and nothing is reported.
  std::vector<std::string>* lookupKeys = nullptr;
  // The entity lookup to ask in place of the host's (the recount's memo of answers); null:
  // the host's.
  IEntityLookup* entities = nullptr;

  // The entity lookup the registrars ask.
  IEntityLookup& Entities() const;
};

struct RegistrarInput {
  // Only the fields the row hands are set; the others stay empty (mode and band 0, time 0).
  unsigned fields = 0;
  std::string call;  // at most 19 bytes
  std::string rcvd;  // at most 29 bytes; the registrar's own copy
  std::string sent;  // at most 29 bytes
  ModeCode mode = 0;
  BandCode band = 0;
  std::int64_t time = 0;
  int contestNo = 0;
  // 1: register what is found and report a multiplier that cannot be placed (contests 9, 78,
  // 96, 123 and 133 take this argument; every caller here passes 1).
  int registerOption = 1;
};

// Returns the registrar's answer (-1: the exchange holds no multiplier it can place, which
// the number-then-city rules read); points: what a scoring registrar writes (else untouched).
using RegistrarFn = int (*)(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points);

// The registrars that are built, by name; nullptr for one still to come (its rows then call
// a stand-in that registers nothing and writes no points). A registrar, once built, is
// listed in Registrars.cpp.
RegistrarFn FindBuiltRegistrar(std::string_view name);

// The operating-day counters (contests 70 and 122): they rebuild the worked list from the
// whole log as its list of operating days.
using DayCounterFn = void (*)(RegistrarContext& ctx, const QsoList& log);
// By name ("CountOperatingDays", "CountOperatingDaysUtc"); nullptr while still to come.
DayCounterFn FindBuiltDayCounter(std::string_view name);

}  // namespace qbx
