// The band-plan file (.bmf): 23 lines, one per band in plan-line order (136 kHz first), each
// of twelve tab-separated fields in column order, "-" where the band has no key or the value
// is empty. Readers take the fields as blank-separated words, twelve per record, so line
// breaks carry no meaning to them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IniStore.h"
#include "settings/catalogue/BandMapRangeKeys.h"

namespace qbx {

// The longest field a plan holds; longer words are cut when read.
inline constexpr std::size_t kBandPlanFieldBytes = 31;

using BandPlanRecord = std::array<std::string, kBandMapColumnCount>;

// The complete records of a plan text, at most 23, each word cut to 31 bytes (CR LF or LF,
// a last line without line end). Words after the last complete record are not taken.
std::vector<BandPlanRecord> ReadBandPlanRecords(std::string_view text);
// True for a field that holds a value: not empty and not beginning with "-".
bool IsBandPlanValue(std::string_view field);

// ReadBandPlanFile: writes the plan's values into [BandMap]. For each record present, each
// column the band has a key for takes the field when it holds a value; "-" leaves the key as
// it was, and fields of columns without a key are dropped. Returns the number of records read.
// A value that does not fit its band is never written (loaders refuse such a plan whole with
// FindBandPlanFault first).
int ReadBandPlanFile(std::string_view text, IniStore& ini);

// A value of a plan that no band map can show (BandMapTextFits): the text line it stands on
// (from 1), its key and the field as written.
struct BandPlanFault {
  int line = 0;
  std::string key;
  std::string value;
};
// The first such value among the fields ReadBandPlanFile would write; nothing when all fit.
std::optional<BandPlanFault> FindBandPlanFault(std::string_view text);
// The operator's message for a refused plan (CP932): the file (a path as on disk), the line,
// the key and the value.
std::string BandPlanFaultText(const std::string& path, const BandPlanFault& fault);

// The plan text of the records (plan-line order, at most 23): twelve fields per line joined by
// tabs, each line ending in CR LF. A field is its text up to the first blank (leading blanks
// dropped), cut to 31 bytes, or "-" when that is empty.
std::string BandPlanText(const std::vector<BandPlanRecord>& records);
// The 23 records of the band-map window's defaults (empty where a band has no key): the plan
// that ships as bandmap_JA.bmf and bandmap_DX.bmf.
std::vector<BandPlanRecord> WindowDefaultPlan();

}  // namespace qbx
