// The contest catalogue: one row per contest number 0-254 with its display name and the
// fixed contest sets it belongs to, and the small predicates other code asks of it.
// Contest 0 is "no multiplier check"; 14 and 16 are the user-defined contests, named after
// their list file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/ContestIds.h"

namespace qbx {

class IniStore;

// Fixed contest sets (bits of ContestInfo::sets).
enum ContestSet : std::uint32_t {
  kDxContest = 1u << 0,           // international (UTC-timed) contest
  kAllBandMulti = 1u << 1,        // multipliers count once over all bands
  kNoReport = 1u << 2,            // the exchange carries no signal report
  kJarlMain = 1u << 3,            // JARL main contest (older rules decided from the log)
  kCqZone = 1u << 4,              // the received box may be filled with the CQ zone
  kJapanLocationCheck = 1u << 5,  // exports warn when the own location is set abroad
};

struct ContestInfo {
  int number;
  const char* name;    // display name as a UTF-8 source text (CP932 through GetContestName)
  std::uint32_t sets;  // ContestSet bits
};

// The catalogue, indexed by contest number.
std::span<const ContestInfo> ContestCatalogue();
// The international contests in their list order (133 numbers); the E-log writer and
// printing scan it as it stands.
std::span<const int> DxContestTable();

// Display name in CP932; the number is taken as unsigned, so anything outside 0-254
// gives "不正なコンテスト".
std::string GetContestName(int number);
// Where the file name of a CP932 path starts: just after its last '/' or '\\', looked for
// character by character (the second byte of a double-byte character such as "ソ" or "表"
// can be a backslash); 0 without a separator.
std::size_t Cp932FileNameStart(std::string_view path);
// The file-name part (no folder, no extension) of a user-defined contest's file path.
std::string UserContestFileTitle(std::string_view path);
// For contests 14 and 16 the file title of [CurrentData] MultiUSERTEST, otherwise the
// display name of the contest.
std::string GetCurrentContestName(int contestNo, const IniStore& ini);

// Set membership; 1 or 0 (numbers outside 0-254 belong to no set).
int IsDxContest(int contestNo);
int IsAllBandMultiContest(int contestNo);
int IsNoReportContest(int contestNo);
int IsJarlMainContest(int contestNo);
int IsCqZoneContest(int contestNo);

// How the received exchange is numbered: for contests 0, 14 and 16, 1 when the serial mode
// ([CurrentData] SMode) is non-zero, else 0; for the others the kind stored when the
// contest was chosen (0 none, 1 serial, 2 serial only when the text is all digits).
int GetReceivedSerialKind(int contestNo, int serialMode, int storedKind);

// When autoTimeSel (the view's [CurrentData] AutoTimeSel) is 1: sets DupeUTC, the view's
// copy and [CurrentData] DupeUTC, to 1 for an international contest and 0 otherwise and
// returns true, so the caller refills the QSO list; otherwise changes nothing, false.
bool ApplyDupeUtcRule(int contestNo, int autoTimeSel, int& dupeUtc, IniStore& ini);

// Warns before an export or print that the own location is set abroad. The first call of a
// run answers, for contests 7, 8, 10, 37, 86, 96 and 142, 1 only when the own location is
// ITU zone 45, CQ zone 25, continent "AS" and entity "JA" (else 0), and 1 for any other
// contest; every later call answers 1.
class JapanLocationCheck {
 public:
  int CheckMyLocationIsJapan(int contestNo, int ituZone, int cqZone, std::string_view continent,
                             std::string_view entity);
  // Forgets the answer given: the next check looks at the location again (after the own
  // location was changed).
  void Reset() { asked_ = false; }

 private:
  bool asked_ = false;
};

}  // namespace qbx
