// The partial-check search: the rows of the partial-check window for a typed call (database
// entries holding it at positions 0-4, logged QSOs with such calls, calls one character
// different) or for a typed exchange (logged QSOs whose received exchange begins with it),
// in the window's order. Pure functions over a snapshot of the database and the log; the
// search stops early when its abort flag is set.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoData.h"
#include "dupe/PartialCheckList.h"
#include "ports/PartialRow.h"

namespace qbx {

// Mask compare: a blank matches any character and ends the compare when the text has ended,
// '.' matches any one character and the end of the text, anything else must be equal; the
// mask matches the beginning of the text. 1 match, -1 not.
int MatchCallMask(std::string_view text, std::string_view mask);
// The same after giving the text the mask's portable suffix, so a fixed station JA1ABC
// matches a typed JA1ABC/3.
int MatchCallMaskPortable(std::string_view text, std::string_view mask);

// 1 when a logged QSO on the current band has a call beginning with call (mask rules), else 2
// when one on another band has, else 0.
int WorkedStatus(std::string_view call, std::span<const CQsoData> log, BandCode currentBand);

inline constexpr char kPartialOverflowText[] = " Over 200 stations";
inline constexpr char kPartialSimilarOverflowText[] = " Over 50 similar stations";

struct PartialSearchSettings {
  bool qsoOnly = false;            // [CurrentData] PCKQSOonly
  bool fixStnDisp = false;         // [Partial] FixStnDisp
  bool dispSimilar = true;         // [Partial] DispSimilar
  bool dispSimilarQso = false;     // [Partial] DispSimilarQSO
  bool enableFindPartial = true;   // [Partial] EnableFindPartial
  bool dupeUtc = false;            // [CurrentData] DupeUTC
  bool show18 = false;             // the view's 1.8 MHz band text
  bool noReport = false;           // the contest has no report
  BandCode currentBand = 0;
  ModeCode currentMode = 0;
};

struct PartialSearchResult {
  std::vector<PartialRow> rows;  // sorted
  bool exactFound = false;       // the typed call is an entry of the database
  bool aborted = false;          // stopped by the abort flag: no rows
};

// The search for a typed call (at most 19 characters are used).
PartialSearchResult SearchPartial(std::string_view text, const PartialEntries& database,
                                  std::span<const CQsoData> log, const PartialSearchSettings& settings,
                                  const std::atomic<bool>* abort = nullptr);

// Logged QSOs whose received exchange begins with the typed exchange (report included); the
// text needs 4 characters, or 3 in a phone mode.
std::vector<PartialRow> ListPartialByExchange(std::string_view text, std::span<const CQsoData> log,
                                              const PartialSearchSettings& settings);

// The window's order: mark (a blank when empty) and call byte-wise, then the band.
bool PartialRowLess(const PartialRow& a, const PartialRow& b);
void SortPartialRows(std::vector<PartialRow>& rows);

// Selection moves over count rows (selected -1 for none): the next row, the first after the
// last; the previous row, the last before the first. -1 when there are no rows.
int NextPartialRow(int selected, int count);
int PrevPartialRow(int selected, int count);

}  // namespace qbx
