// The steps the multiplier checks on entry share: what a check reaches (the view's host, the
// list files, the running score, the band's worked state), the warning and the announcement
// in the multiplier status box, and the two patterns most contests follow, the key alone and
// the key with a display name. A check only reads the worked state; it never adds a key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

class IScoringHost;
class MultiListFiles;
struct BandScoreTotals;
struct WorkedMultis;
class MultiNameTable;

struct CheckContext {
  IScoringHost& host;
  MultiListFiles& lists;
  BandScoreTotals& totals;
  const WorkedMultis& worked;
  int pointTwice = 0;  // [Point] twice, which the Field Day fixed-station rule reads
  // The multiplier-name table of the running contest (Russian oblasts, UK areas): row i's text
  // is the name whose worked flag is nameWorked[i]. Null: no table loaded.
  const MultiNameTable* multiNames = nullptr;
};

// The QSO being entered, as the dispatcher hands it to a contest's check.
struct CheckInput {
  int contest = 0;  // the running contest
  BandCode band = 0;
  ModeCode mode = 0;
  std::string_view call;
  std::string_view rcvd;  // the received box, report included
  std::string_view sent;  // the sent box, report included
  std::int64_t time = 0;  // the moment of the check
};

// The received exchange without its report.
std::string StrippedExchange(std::string_view text, ModeCode mode);

// A fault: the warning beep (when BeepMode is on), the text (CP932) with the error flag set.
void ReportCheckFault(CheckContext& ctx, const std::string& text);
// A new multiplier: the text with the error flag cleared, the band's multiplier count raised by step.
void AnnounceNewMulti(CheckContext& ctx, BandCode band, const std::string& text, int step = 1);
// A worked multiplier: the text only when DispNoNewMulti is 1, the error flag as it was.
void ShowWorkedMulti(CheckContext& ctx, const std::string& text);
// 1 when the key is in the band's worked list (an empty key or one beginning '*' never is).
bool IsKeyWorked(const CheckContext& ctx, std::string_view key);

// The variants of the two patterns (texts in UTF-8, the key or the number is put between
// prefix and suffix).
struct KeyPatternOptions {
  const char* newPrefix = "ﾏﾙﾁ";
  const char* newSuffix = "は NEW です";
  const char* notFoundPrefix = "ﾏﾙﾁ";
  const char* notFoundSuffix = "が見つかりません";
  bool starCase = true;  // a name beginning '*' is listed but not counted
  int countStep = 1;
};

// The key alone decides: worked 1, new 0 (count + step), empty key -1 with the not-found text
// naming notFoundText (as a rule the exchange without its report).
int ApplyKeyPattern(CheckContext& ctx, BandCode band, std::string_view key, std::string_view notFoundText,
                    const KeyPatternOptions& options = {});
// Key and display name: an empty name means the list lacks the exchange (stripped names it).
int ApplyKeyAndNamePattern(CheckContext& ctx, BandCode band, std::string_view key, std::string_view name,
                           std::string_view stripped, const KeyPatternOptions& options = {});

// 1 when the log's first QSO is dated (local time) 1997 or earlier, or its date cannot be
// read; 0 for an empty log or a later one.
int IsOldExchangeLog(const IScoringHost& host);
// The old exchanges carried three more characters: dropped from a number text of three or
// more in such a log.
void ApplyOldExchangeRule(const IScoringHost& host, std::string& text);

// The JARL number text of a received exchange: cut after its leading digits, report removed;
// the old-exchange rule in contests 1, 2 and 11; the class forms of 124, 125, 167, 195 and 211
// (a missing or wrong class letter empties it).
std::string JaNumberKey(const IScoringHost& host, int contest, std::string_view rcvd, ModeCode mode);
// The Field Day number text: cut, report removed, always with the old-exchange rule.
std::string FieldDayNumberKey(const IScoringHost& host, std::string_view rcvd, ModeCode mode);

}  // namespace qbx
