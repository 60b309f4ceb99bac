// What the DX contest rules share: the mode suffixes that make a multiplier count once per
// mode class, the multiplier text of the ARRL 10m contest, the province and district lookups
// in list files, and the search of dxccseanet.md. Exchanges handed in have their report
// removed already; texts are CP932.
#pragma once

#include <string>
#include <string_view>

#include "app/ModeCode.h"
#include "app/QsoData.h"
#include "ports/EntityInfo.h"
#include "scoring/MultiListFiles.h"

namespace qbx {

enum class ModeSuffixSet {
  kTriathlonEntity,       // _c, _r (RTTY and PSK), _s (SSB, FM, AM)
  kRussianDigitalEntity,  // _c, _r, _p, _s (SSB only)
  kRussianDigitalOblast,  // "_" then the entity suffix
  kArrl10mState,          // _cw, _ph (SSB, FM, AM)
  kArrl10mEntity,         // __cw, __ph
};
// The suffix of a mode in a set ("" for the modes without one).
std::string ModeSuffix(ModeSuffixSet set, ModeCode mode);

// Contest 18: the state or province of the received exchange with its mode suffix, an alias
// as its table entry; else (no alias, or a serial number) the entity of the call (folded)
// with the entity suffix, empty for K, KH6, KL, VE and XE stations.
std::string GetArrl10mMultiplierText(const CQsoData& qso, IEntityLookup& entities);

// The exchange without its leading digits (001ZH -> ZH).
std::string WithoutLeadingDigits(std::string_view exchange);

// EPC_UR.md, HB9.md, mexico.md, YUDX.md ("%s%s"): key = the exchange without leading
// digits; found: the entry's name; not found: empty name. The key stays in both cases. 1, 0,
// or -1 when the list is missing (reported with its label).
int LookupEpcUkraineOblast(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key);
int LookupHelvetiaCanton(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key);
int LookupMexicoState(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key);
int LookupYuDistrict(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key);
// spain.md words (words ending in a digit are never matched); key = the exchange without
// leading digits, emptied when not listed.
int LookupSpainProvince(MultiListFiles& files, std::string_view exchange, std::string& key);
// SPDX.md ("%s%s") and SPDXRTTY.md ("%s"): key = the exchange; key and name emptied when
// not listed.
int LookupSpDxProvince(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key);
int LookupSpDxRttyProvince(MultiListFiles& files, std::string_view exchange, std::string& key);
// URCDX_RTTY.md, lines of up to 1023 bytes: code = the first word; name = the line from its
// fifth byte, at most 31 bytes, tabs as blanks. Key and name emptied when not listed.
int LookupUrcRegion(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key);

// dxccseanet.md ("%s%s%d": prefix pattern, entity, class). A call whose last '/' is followed
// by two or more characters and which ends in a digit is first tried whole against the
// patterns without '*', then every pattern is tried on the part after that '/'; any other
// call is tried whole against every pattern. 1 with the entity and class of the first match,
// 0 (entity empty, class 0) when none, -1 when the list is missing.
int SearchSeanetList(MultiListFiles& files, std::string_view call, std::string& entity, int& entityClass);

}  // namespace qbx
