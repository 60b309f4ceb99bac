// The dupe rules: which earlier QSO makes a new one a dupe, per contest. One row per rule,
// each naming its contests; a contest that no row names follows the default rule.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoData.h"

namespace qbx {

// The dupe settings of the entry view ([CurrentData] keys) that the search and the
// worked-before line read. The view fills one from its state; nothing here reads globals.
struct DupeSettings {
  int dupeModeOnce = 0;     // DupeModeOnce: one QSO per station whatever band and mode
  int dupeOnlySameday = 0;  // DupeOnlySameday: another local date is no dupe
  int dupeUtc = 0;          // DupeUTC: the worked-before line in UTC
  int band18MHz = 0;        // 1R8MHz: band 0 shown as 1.8 MHz
  double digiSpeed = 0;     // the modem speed of the digital window (bps; below 0.1 = 31.25)
};

// The QSO being checked.
struct DupeQuery {
  std::string_view call;    // as typed
  BandCode band = 0;
  ModeCode mode = 0;
  int dupeMode = 0;         // the view's dupe mode: 1 applies the CW class where a rule says so
  int contest = 0;          // the running contest number
  std::string_view rcvd;    // the received exchange being entered (read by contest 63 only)
  std::int64_t time = 0;    // UTC seconds: now for the QSO being entered, else the QSO's own
};

// Whether a stored QSO makes the queried one a dupe.
using DupeMatchFn = bool (*)(const CQsoData& stored, const DupeQuery& q, const DupeSettings& s);

enum class DupeRule : std::uint8_t {
  Default,        // same band and call; dupe mode 1: CW class
  UserOptions,    // 0, 14, 16: DupeModeOnce / DupeOnlySameday
  Hiroshima,      // 20
  Niigata2400,    // 35
  ExactMode,      // 50, 198, 218, 224, 233, 239, 249
  DigitalExact,   // 55, 75, 151, 176, 182, 185, 187, 243
  Ja9Vu,          // 60, 173
  ToecGrid,       // 63
  TokaiMarathon,  // 70, 116
  IburiHidaka,    // 105
  YearEnd,        // 121
  QrpOld,         // 122
  RussianPsk,     // 181
  Hawaii,         // 188
  Uec,            // 246
  Newcomer,       // 250
};

struct DupeRuleRow {
  DupeRule rule;
  const char* name;
  DupeMatchFn match;
  std::vector<int> contests;  // empty for the default row
};

// Every row, the default first.
const std::vector<DupeRuleRow>& DupeRuleRows();
// The row of a contest number (the default row for a number no row names).
const DupeRuleRow& DupeRuleForContest(int contest);

}  // namespace qbx
