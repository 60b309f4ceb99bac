// The contract of the per-contest scoring rules ("evaluators"): what each one is handed for a
// QSO and what it gives back. The scoring of a logged QSO, the per-band recount and the
// registrars call them the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

class IEntityLookup;
class IScoringHost;
class MultiListFiles;
struct BandScoreTotals;
struct WorkedMultis;

// What an evaluator may use besides its QSO: the view's state (own station, program folder,
// contest number, status box, entity lookup), the list files and the point values.
struct ScoringContext {
  IScoringHost& host;
  MultiListFiles& lists;
  const BandScoreTotals& totals;
  // The band's worked state, for the rules that register their own state, province or zone
  // (contests 96, 123 and 133); null where the caller keeps none.
  WorkedMultis* worked = nullptr;
  // The entity lookup to ask in place of the host's (the recount's memo of answers); null:
  // the host's.
  IEntityLookup* entities = nullptr;

  // The entity lookup the rules ask.
  IEntityLookup& Entities() const;
};

struct EvaluatorInput {
  std::string_view call;
  ModeCode mode = 0;
  BandCode band = 0;
  // The exchanges as the contest's row prepares them (empty when the row hands none); they
  // are the evaluator's own copies, free to change.
  std::string rcvd;
  std::string sent;
  // The exchanges as logged (received with its report).
  std::string_view rawRcvd;
  std::string_view rawSent;
  int contestNo = 0;
  // Contests 96, 123 and 133: 0 only reads the worked flags (check only, nothing shown); 1
  // clears the flags of what the rule finds and reports what it cannot place; 2 clears them
  // as 1 does, and contest 123 stays silent (the log writer and printing).
  int registerOption = 0;
};

struct EvaluatorOutput {
  std::int64_t points = 0;  // the QSO's points, 0 when it is worth nothing
  // The multiplier text (entity, district, zone, list name; the distance in the distance
  // contests); empty or beginning with '*' gives no multiplier.
  std::string mainText;
  // A second multiplier text some rules give (district, grid field, call prefix); only the
  // registrars use it.
  std::string secondText;
  int result = 0;  // the rule's own answer (0 new, 1 worked, -1 invalid where it has one)
};

using EvaluatorFn = void (*)(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);

}  // namespace qbx
