// The check and normalisation of an exchange taken from the partial-check database before it
// is offered in the received box: a power letter is cut off, a city or district code is
// checked against the contest's list file or turned into the prefecture number, and an
// exchange the contest cannot use is refused so that the caller tries the next entry. One rule
// per contest number (1-254), kept as one table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "dupe/PartialCheckList.h"

namespace qbx {

class IEntityLookup;
class KcjConvTable;

enum class NormalizeKind {
  Empty,          // always usable, nothing added
  JaArea,         // the JA area number of the cut digits
  JaAreaOrCity,   // as JaArea below 2.4 GHz, the city code above
  CityCode,       // cut digits of more than 3 characters
  Asahikawa,      // cut digits of 4 or more, 6 not beginning "1001" shortened to 4
  LocalCode,      // city code, or a prefecture number
  CqZone,         // 1-40
  CqZoneNotJa,    // the same from a station outside Japan
  IaruZone,       // 1-90, or letters from an HQ station
  UsCanadaState,
  NorthAmericaState,
  StateLong,
  WwRtty,         // K/VE: "05MA", others the CQ zone
  Cq160,          // K/VE: the state, others the CQ zone
  Iota,
  Letters6,
  Letters2To3,
  Letters,
  Grid,
  Jlrs,           // "YL" or empty
  JlrsParty,      // "Y", "M" or empty
  List,           // a list-file lookup after a condition
  Tokyo,
  Ja0,
  Prefecture,
  Saitama,
  UserList,       // the user-defined contest's list file
  UserPoints,
  Kcj,            // two letters from a list file, else the KCJ conversion
};

// What the text must be before a list-file lookup, and what is looked up.
enum class ListCondition {
  CutDigits,      // the cut text, all digits
  Cut,            // the cut text
  Digits,         // the text, all digits
  ShortDigits,    // the text, all digits, at most 2 characters
  CutDigitsLong,  // the cut text, all digits, more than 3 characters
  CutDigitsOrGrid,  // the cut text, all digits; else a grid locator is the result
  CutDigitsClub,  // the cut text, all digits; "C" appended to the result
  Entity,         // the text, from one of the named entities
  EntityLetters,  // the same, all letters
  BritishIsles,   // the text, from an entity of the British Isles
  Letters,        // the text, all letters
  Exactly4,       // the text, 4 characters
  NotLetters,     // the text, not all letters
  None,
};

enum class ListLookupKind { Pairs, Words, FirstWords, FirstWordsWildcard, Triples };

struct NormalizeRule {
  NormalizeKind kind = NormalizeKind::Empty;
  const char* file = nullptr;  // UTF-8 file name of the program folder
  ListCondition condition = ListCondition::None;
  ListLookupKind lookup = ListLookupKind::Pairs;
  std::vector<std::string> entities;  // for the entity conditions
  const char* prefecture = nullptr;   // the prefecture rule's number
  bool shortCodes = false;            // prefecture rule: short codes of other prefectures usable
};

struct NormalizeRuleGroup {
  std::vector<int> contests;
  NormalizeRule rule;
};

// The whole table, in the order of its groups.
const std::vector<NormalizeRuleGroup>& NormalizeRuleTable();
// The rule of a contest (1-254), or null.
const NormalizeRule* FindNormalizeRule(int contest);

struct NormalizeContext {
  int contest = 0;
  BandCode band = 0;
  std::string programFolder;  // the list files and KCJconv.md
  std::string userListPath;   // the user-defined contest's list file (contests 14 and 16)
  IEntityLookup* entities = nullptr;  // none: every station is of no entity
  KcjConvTable* kcj = nullptr;        // none: the KCJ conversion and Hokkaido numbers refuse
};

// 1 when the exchange is usable in the contest, with the normalised text (possibly empty) in
// out; 0 when it is not. An empty exchange gives 0; contest 0 and numbers above 254 give 1.
int NormalizeExchange(const NormalizeContext& context, std::string_view exchange, std::string_view call,
                      std::string& out);

// Appends the first usable exchange of the call's database entries (in list order) to a box
// text that holds no more than the report (at most 2 characters in a phone mode, 3 otherwise);
// 1 when it did.
int PredictExchangeFromPartial(const NormalizeContext& context, const PartialEntries& entries, std::string_view call,
                               std::string& box, ModeCode mode);

// The received-box fill from the database: the box (holding only the report) gets the
// prediction; 0 and the box unchanged when there is none.
int AutoFillExchangeFromPck(const NormalizeContext& context, const PartialEntries& entries, std::string_view call,
                            std::string& box, ModeCode mode);

// The JA area number an exchange stands for from this call, or 99.
int JaAreaNumberFromExchange(KcjConvTable* kcj, std::string_view text, std::string_view call);
// 101 to 114 and 2 to 50.
bool IsJaAreaNumber(int number);
// 1 and the numeric code of one of the 23 lettered Saitama codes, else 0 and an empty out.
int SaitamaLetterCode(std::string_view code, std::string& out);
// The copy (at most 29 bytes) without a last letter A-Z that follows a digit.
std::string CutPowerLetter(std::string_view exchange);

}  // namespace qbx
