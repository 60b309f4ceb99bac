// What a contest does with a logged QSO's multiplier (the registration step) and how the
// per-band recount rebuilds the band from the log (the tally). The registrars and evaluators
// are named; scoring finds the built ones by name.
#pragma once

#include <vector>

#include "app/BandCode.h"

namespace qbx {

// The QSO fields a registrar or an evaluator is handed (a registration spec says which).
namespace qso_field {
inline constexpr unsigned kExchange = 1u << 0;          // a copy of the received exchange
inline constexpr unsigned kExchangeNoReport = 1u << 1;  // the same without its leading report
inline constexpr unsigned kCall = 1u << 2;
inline constexpr unsigned kSent = 1u << 3;              // a copy of the sent exchange
inline constexpr unsigned kSentNoReport = 1u << 4;
inline constexpr unsigned kMode = 1u << 5;
inline constexpr unsigned kBand = 1u << 6;
inline constexpr unsigned kTime = 1u << 7;
}  // namespace qso_field

// A registrar or evaluator by name, with the QSO fields it is handed (qso_field bits).
struct RuleCall {
  const char* name = nullptr;
  unsigned fields = 0;
};

// The shape of the registration step (the tally registers the same way).
enum class RegistrationRule : unsigned char {
  kUsual,               // each step in order
  kBandSplit,           // steps[0] below splitBand (and on band 22), steps[1] on splitBand-21
  kNumberThenCity,      // steps[0]; steps[1] only when steps[0] returned -1
  kNumberAndCity,       // steps[0]; steps[1] when it returned -1 or the exchange is a Shiga city
  kCityOrNumber,        // steps[1] for a Shiga city exchange, else steps[0]
  kEmptyCallOnLogging,  // as usual, but logging hands an empty call (the tally the QSO's)
  kJaCallOnly,          // as usual, only for Japanese calls
  kCountZero,           // nothing registered; the key-less count to 0
  kCountOne,            // nothing registered; the key-less count to 1
  kEvaluatorCountOne,   // the points evaluator runs, then the key-less count to 1
  kBandTally,           // logging recounts the logged band without emptying the worked state
  kNothing,             // nothing at all
};

// Which QSOs the tally walks and registers.
enum class TallyKind : unsigned char {
  kUsual,               // the counted QSOs of the band
  kAllLog,              // every QSO of the log registered; the band's counted QSOs scored
  kAllBandCounted,      // the counted QSOs of every band registered; the band's scored
  kCallAsKey,           // every QSO's call inserted as the key; the band's counted QSOs scored
  kTwoPasses,           // steps[0], then the second pass's calls; the totals of the second pass
  kTwoPassesEntryMode,  // the same over the QSOs of the entry mode's class (contest 18)
  kFieldDay,            // as usual, skipping fixed stations and QSOs outside the morning rule
  kWelcomeMarks,        // marks the QSOs between two W stations; totals untouched
  kNone,                // no tally: totals and worked state stay as the reset left them
};

// Where a counted QSO's points come from.
enum class PointsFrom : unsigned char {
  kRegistrar,           // what the (last) registrar wrote
  kBandValue,           // the band's point value of the QSO's mode class
  kEvaluator,           // what the named evaluator wrote
  kOnePoint,            // 1 per QSO
  kCallDigitZero,       // 3 when the call's third character is 0 or it ends "/0", else 1
  kExchangeLetter,      // 2 for an exchange ending 'S', 1 for 'X', else 0
  kBandClass,           // 15 on band 15 and above, 10 on 13-14, 1 below; doubled for CW
  kSpecialStationList,  // the call's number in "XPOstn.md", 1 when not listed
  kNone,
};

// What runs after the registration (and after the tally's walk).
enum class AfterStep : unsigned char { kNone, kCountOperatingDays, kCountOperatingDaysUtc };

struct RegistrationSpec {
  RegistrationRule rule = RegistrationRule::kUsual;
  std::vector<RuleCall> steps;       // the registrars on logging, in order
  TallyKind tally = TallyKind::kUsual;
  std::vector<RuleCall> secondPass;  // two-pass tallies: the second pass's registrars
  PointsFrom points = PointsFrom::kBandValue;
  RuleCall evaluator;                // PointsFrom::kEvaluator (and kEvaluatorCountOne)
  AfterStep after = AfterStep::kNone;
  BandCode splitBand = 0;            // kBandSplit: the first band of the high member
};

// Whether two contests register alike (the same rule, calls, tally, points and band).
bool SameRegistration(const RegistrationSpec& a, const RegistrationSpec& b);

}  // namespace qbx
