// Which scoring rule a contest takes when a QSO is logged, and what the rule is handed: the
// received exchange (none, a copy as typed, a copy without its report, the logged text), the
// sent exchange, and whether the rule's main text goes back to the caller.
#pragma once

namespace qbx {

enum class ExchangeInput : unsigned char {
  kNone,          // not handed
  kCopy,          // a copy as typed
  kCopyNoReport,  // a copy without its leading report
  kCaller,        // the text as logged (the rule gets a copy: logged texts never change)
};

enum class ScoreRowKind : unsigned char {
  kEvaluator,         // the named rule gives the points
  kWaeMultiplierText, // contest 164: the WAE multiplier text, the band's point value
};

struct ScoreDispatchSpec {
  const char* evaluator = nullptr;  // the rule's name
  ExchangeInput rcvd = ExchangeInput::kNone;
  ExchangeInput sent = ExchangeInput::kNone;
  bool copyOut = false;             // the main text goes to the caller
  ScoreRowKind kind = ScoreRowKind::kEvaluator;
};

}  // namespace qbx
