// The Hamlog CSV file for Hamlog version 5: one record of 15 quoted fields per QSO, each
// field a plain function of the options, the QSO, its entity and the past Hamlog data of the
// station. Every double quote inside a field is doubled, so that a reader that folds doubled
// quotes (Hamlog's, and any standard CSV reader) keeps the columns in place.
#pragma once

#include <string>
#include <string_view>

#include "app/QsoData.h"
#include "logio/HamlogExportOptions.h"
#include "logio/HamlogPastData.h"
#include "logio/HamlogQsl.h"

namespace qbx {

class HamlogDxCodeTable;
class IEntityLookup;

// What the entity look-up and Hamlog_dx_code.md say of the QSO's station.
struct HamlogEntityFacts {
  bool foreign = false;
  std::string dxCode;  // Hamlog's entity code
  std::string dxName;  // Hamlog's entity name
};

// The entity of the call and Hamlog's code and name of it.
HamlogEntityFacts HamlogEntityFactsOf(IEntityLookup& entities, const HamlogDxCodeTable& dxCodes,
                                      std::string_view call);

// Everything a record needs besides the QSO.
struct HamlogV5Options {
  HamlogDialogValues dialog;
  HamlogDataImportSettings rules;  // the past-data and QSL rules of the past-data dialog
  HamlogQslRules qsl;
  int contest = 0;
  bool show18 = false;  // the view's 1.8 MHz display
};

// The past data of the station, looked up when DataImport is 1 (null: none).
struct HamlogPastFacts {
  HamlogPastData data;
  HamlogPastQsl qsl;
};

// A call holds a "/" (not in its first place), does not end in "/QRP" or "/QRPP" and is at
// least 6 characters long.
bool IsHamlogPortable(std::string_view call);
// The band-edge frequency in MHz ("0.136", "7", "10000").
std::string HamlogBandFrequency(BandCode band, bool show18);
// The automatic code column of the code contests (contests 4, 5, 35, 50, 220 always; 2 and
// 64 on bands 13-21; 11 on bands 12-21; the V5 export adds 20, 140 and 218). "KJ" endings of
// contests 140 and 218 leave it empty; a QSO of 1997 or earlier loses the last three
// characters except in contest 5. minLength: a shorter code becomes empty (0: kept).
bool IsHamlogCodeContest(int contest, BandCode band, bool v5);
std::string HamlogAutomaticCode(const CQsoData& q, int contest, std::size_t minLength);
// The received number without report, cut by the code radio (0 whole; 1-3 that many
// characters at the right; 4 the first 3 when longer than leftCutAbove; 5 digits only).
std::string HamlogNumberCode(const CQsoData& q, int cut, std::size_t leftCutAbove);

// One record with its CR LF; empty for a QTC-only QSO left out.
std::string HamlogV5Record(const HamlogV5Options& o, const CQsoData& q, const HamlogEntityFacts& entity,
                           const HamlogPastFacts* past);

}  // namespace qbx
