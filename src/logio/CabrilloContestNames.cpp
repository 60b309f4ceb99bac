/*
 * Supplies the contest names of a Cabrillo log and picks one by contest number and mode. The
 * preset is found in two stages: a switch for contests whose name depends on the mode or that also
 * set a category index, then a map for contests with one fixed name. A contest found in neither
 * stage gets an empty name and keeps its indices at -1. The indices point into the text lists of
 * CabrilloWriter.cpp, so a change of order there must be followed here.
 */
#include "logio/CabrilloContestNames.h"

#include <map>

#include "app/ContestIds.h"

namespace qbx {

// The order counts, because a search from the front decides which of two equal names is found:
// ARRL-160 stands at index 2 and again further down, and such a search stops at 2. Adding a name
// at the end leaves the earlier positions as they are.
const std::vector<const char*>& CabrilloContestNameTable() {
  // Built on the first call and kept until the program ends, so callers may hold the reference and
  // the pointers to the literals without copying them.
  static const std::vector<const char*> names = {
      "AP-SPRINT", "ARRL-10", "ARRL-160", "ARRL-DX-CW", "ARRL-DX-SSB", "ARRL-SS-CW", "ARRL-SS-SSB",
      "ARRL-UHF-AUG", "ARRL-VHF-JAN", "ARRL-VHF-JUN", "ARRL-VHF-SEP", "ARRL-RTTY", "BARTG-RTTY", "CQ-160-CW",
      "CQ-160-SSB", "CQ-WPX-CW", "CQ-WPX-RTTY", "CQ-WPX-SSB", "CQ-VHF-SSBCW", "CQ-WW-CW", "CQ-WW-RTTY",
      "CQ-WW-SSB", "IARU-HF", "JIDX-PH", "JIDX-CW", "JIDX-HFCW", "JIDX-LFCW", "NAQP-CW", "NAQP-RTTY",
      "NAQP-SSB", "NA-SPRINT-CW", "NA-SPRINT-SSB", "NEQP", "OCEANIA-DX-CW", "OCEANIA-DX-SSB", "RSGB-IOTA",
      "SAC-CW", "SAC-SSB", "STEW-PERRY", "TARA-RTTY", "RAC", "CANADA DAY", "CANADA WINTER", "RDXC", "SP-DX",
      "HELVETIA", "The King of Spain", "SAC-CW", "SAC-SSB", "REF-CW", "REF-SSB", "RSGB-21/28-CW",
      "RSGB-21/28-SSB", "WAG", "OK-OM-DX", "LZ-DX", "YU-DX", "UKRAINIAN-DX", "DX Colombia International", "WWSA",
      "JARL-WW-RTTY", "Let's A1", "The Australian Shires Contest", "SARTG-RTTY", "UN DX Contest", "PCC",
      "AADX-CW", "AADX-SSB", "DARC-WAEDC-CW", "DARC-WAEDC-SSB", "UBA-DX-CW", "UBA-DX-SSB", "CQ-M",
      "RADIO-WW-RTTY", "UKDX-RTTY", "CW-OPEN", "BARTG-SPRINT", "TRIATHLON-DX-CONTEST", "WAPC DX", "SP-DX-RTTY",
      "LDC-RTTY", "DL-DX-RTTY", "WWPMC", "DARC-WAEDC-RTTY", "STEW-PERRY", "VOLTA-RTTY", "DRCG-WW-RTTY",
      "SCC-RTTY", "DMC-RTTY", "RUS-WW-DIGI", "POLSKA WW BPSK63 CONTEST", "RUS-WW-PSK", "UKRAINIAN-DIGI",
      "EU-PSK-DX", "MAKROTHEN-RTTY", "DIGIFEST", "HAWAII QSO PARTY", "UKEIDX-CW", "UKEIDX-SSB", "PACC",
      "RUS-WW-MM", "SA-SPRINT", "RSGB-INTERNATIONAL-DX", "UBA-PSK63-PREFIX", "TEN-RTTY", "9A-CW", "ANATOL-RTTY",
      "AP-Sprint-CW", "AP-Sprint-SSB", "ARI-DX", "EA-RTTY", "EA-PSK", "EPC-WW-DX", "HA-DX", "HOLYLAND",
      "KING-OF-SPAIN-CW", "KING-OF-SPAIN-SSB", "OK-DX-RTTY", "Portugal", "YV", "YO-DX-HF", "TARA_GRID_DIP",
      "TARARTTY", "XE-RTTY", "EPC-UKR-DX", "AEGEAN-RTTY", "YBDX Contest", "Jakarta RTTY Test", "FTRU",
      "YB DX CONTEST", "SEANET", "WW-DIGI", "ARRL-160", "Batavia FT8", "UKR-CHAMP-RTTY", "YOTA", "YBDXPIFT8",
      "ARRL-DIGI", "IG-WW-RY", "EUDX", "9A-DX", "URC-DX-RTTY", "RTTYOPS-WW-RTTY", "RADIO-WW-RTTY", "HAM-SPIRIT",
      "FT-CHALLENGE", "BC-QSO-PARTY", "CQ-VHF-DIGI", "FT8-DX", "FT4-DX", "RSGB-FT4", "YBDXPI-SSB"};
  return names;
}

// The switch is asked first and its cases return directly, so the map sees just the contests that
// have no case. The version matters for JARL WW RTTY alone.
CabrilloNamePreset CabrilloContestNamePreset(int contest, ModeCode mode, int version) {
  // At most one flag is true. FT8 leaves all three false, and the last name of a choice then
  // applies: CQ-WW-CW for CQ WW, but AADX-SSB for All Asian, which tests for CW instead of SSB.
  const bool cw = mode == kModeCW, rtty = mode == kModeRTTY, ssb = mode == kModeSSB;
  CabrilloNamePreset p;
  switch (contest) {
    case kContestCqWwDx: p.name = rtty ? "CQ-WW-RTTY" : ssb ? "CQ-WW-SSB" : "CQ-WW-CW"; return p;
    case kContestAllAsianDx: p.name = cw ? "AADX-CW" : "AADX-SSB"; return p;
    case kContestArrlIntlDx: p.name = ssb ? "ARRL-DX-SSB" : "ARRL-DX-CW"; return p;
    case kContestCqWwWpx:
    case kContestCqWwRttyWpx:
      p.name = rtty ? "CQ-WPX-RTTY" : ssb ? "CQ-WPX-SSB" : "CQ-WPX-CW";
      return p;
    case kContestJapanIntlDx:
    case kContestJapanIntlDxOverseas:
      p.name = ssb ? "JIDX-PH" : "JIDX-CW";
      // Index 0 is AB in the writer's JIDX list, the text that the version 2 header prints as the
      // category. It is set for both JIDX contest numbers.
      p.jidx = 0;
      return p;
    case kContestOceaniaDx: p.name = ssb ? "OCEANIA-DX-SSB" : "OCEANIA-DX-CW"; return p;
    case kContestKingOfSpainOld:
    case kContestKingOfSpain2005To2012:
    case kContestKingOfSpain: p.name = ssb ? "KING-OF-SPAIN-SSB" : "KING-OF-SPAIN-CW"; return p;
    case kContestScandinavianActivity: p.name = cw ? "SAC-CW" : "SAC-SSB"; return p;
    case kContestRef: p.name = ssb ? "REF-SSB" : "REF-CW"; return p;
    case kContestRsgb21And28Mhz: p.name = ssb ? "RSGB-21/28-SSB" : "RSGB-21/28-CW"; return p;
    case kContestAsiaPacificSprintDmcRtty:
      // Three outcomes instead of two: a mode that is neither CW nor SSB, such as RTTY, takes the
      // name without a mode suffix.
      p.name = cw ? "AP-Sprint-CW" : ssb ? "AP-Sprint-SSB" : "AP-SPRINT";
      return p;
    case kContestNaQsoParty: p.name = rtty ? "NAQP-RTTY" : ssb ? "NAQP-SSB" : "NAQP-CW"; return p;
    case kContestUbaDx: p.name = cw ? "UBA-DX-CW" : "UBA-DX-SSB"; return p;
    case kContestCqWw160m: p.name = ssb ? "CQ-160-SSB" : "CQ-160-CW"; return p;
    case kContestWaeDx: p.name = cw ? "DARC-WAEDC-CW" : "DARC-WAEDC-SSB"; return p;
    // PSK is the tested mode, so any other one, CW included, gives EA-RTTY.
    case kContestEaDxRttyPsk63: p.name = mode == kModePSK ? "EA-PSK" : "EA-RTTY"; return p;
    case kContestUkEiDx: p.name = ssb ? "UKEIDX-SSB" : "UKEIDX-CW"; return p;
    case kContestFt4Ft8Dx: p.name = mode == kModeFT4 ? "FT4-DX" : "FT8-DX"; return p;
    case kContestLzDx:
      p.name = "LZ-DX";
      // Index 0 is category A in CabrilloYuCategoryTexts, the list shared by the LZ, YU, PCC and
      // DL-DX presets.
      p.yu = 0;
      return p;
    case kContestYuDxOldRstItu:
    case kContestYuDxOldItuOnly:
    case kContestYuDx2013To2018:
    case kContestYuDx:
      p.name = "YU-DX";
      p.yu = 0;
      return p;
    case kContestProCw:
      p.name = "PCC";
      p.yu = 0;
      return p;
    case kContestDlDxRtty:
      p.name = "DL-DX-RTTY";
      p.yu = 0;
      return p;
    case kContestJarlWwRtty:
      p.name = "JARL-WW-RTTY";
      // Index 23 is SOLP in CabrilloYuCategoryTexts. The version 3 header of this contest writes
      // operator, mode, power and band lines instead of that category, so the index stays at -1
      // there.
      if (version == 2) p.yu = 23;
      return p;
    case kContestRussianWwDigital:
      p.name = "RUS-WW-DIGI";
      // Index 6 is the empty last entry of CabrilloModeTexts. Header layouts that skip a blank
      // mode then write no CATEGORY-MODE line.
      p.modeIndex = 6;
      return p;
    case kContestRussianWwPsk:
      p.name = "RUS-WW-PSK";
      p.modeIndex = 6;
      return p;
    case kContestUkrainianDxDigi:
      p.name = "UKRAINIAN-DIGI";
      p.modeIndex = 6;
      return p;
    case kContestEuropeanPskDx:
      p.name = "EU-PSK-DX";
      p.modeIndex = 6;
      return p;
    default: break;
  }
  // Keyed by contest number, and several numbers may share a name: 155, 207 and 215 all give WAPC
  // DX. An entry for a contest that has a case above would have no effect, since that case returns
  // first.
  static const std::map<int, const char*> fixed = {
      {18, "ARRL-10"}, {37, "IARU-HF"}, {38, "RSGB-IOTA"}, {145, "RSGB-IOTA"}, {39, "SEANET"}, {172, "SEANET"},
      {40, "RAC"}, {43, "RDXC"}, {47, "HA-DX"}, {214, "HA-DX"}, {48, "SP-DX"}, {49, "HELVETIA"},
      {210, "HELVETIA"}, {53, "YV"}, {55, "ARI-DX"}, {56, "YO-DX-HF"}, {66, "Portugal"}, {144, "Portugal"},
      {69, "WAG"}, {71, "OK-OM-DX"}, {166, "OK-OM-DX"}, {74, "9A-CW"}, {75, "UKRAINIAN-DX"}, {79, "HOLYLAND"},
      {81, "PACC"}, {190, "PACC"}, {84, "DX Colombia International"}, {87, "ANATOL-RTTY"}, {88, "XE-RTTY"},
      {89, "BARTG-RTTY"}, {91, "WWSA"}, {93, "TARA_GRID_DIP"}, {96, "CQ-WW-RTTY"}, {98, "OK-DX-RTTY"},
      {107, "Let's A1"}, {128, "Let's A1"}, {118, "The Australian Shires Contest"}, {127, "SARTG-RTTY"},
      {129, "UN DX Contest"}, {133, "ARRL-RTTY"}, {143, "CQ-M"}, {146, "RADIO-WW-RTTY"}, {238, "RADIO-WW-RTTY"},
      {147, "UKDX-RTTY"}, {149, "CW-OPEN"}, {162, "CW-OPEN"}, {150, "BARTG-SPRINT"},
      {151, "TRIATHLON-DX-CONTEST"}, {155, "WAPC DX"}, {207, "WAPC DX"}, {215, "WAPC DX"}, {156, "SP-DX-RTTY"},
      {209, "SP-DX-RTTY"}, {158, "LDC-RTTY"}, {163, "WWPMC"}, {164, "DARC-WAEDC-RTTY"}, {165, "STEW-PERRY"},
      {168, "VOLTA-RTTY"}, {170, "DRCG-WW-RTTY"}, {174, "SCC-RTTY"}, {175, "DMC-RTTY"},
      {177, "POLSKA WW BPSK63 CONTEST"}, {178, "EPC-UKR-DX"}, {179, "UBA-PSK63-PREFIX"},
      {197, "UBA-PSK63-PREFIX"}, {180, "EPC-WW-DX"}, {184, "MAKROTHEN-RTTY"}, {187, "DIGIFEST"},
      {188, "HAWAII QSO PARTY"}, {193, "SA-SPRINT"}, {194, "CQ-VHF-SSBCW"}, {196, "RSGB-INTERNATIONAL-DX"},
      {199, "AEGEAN-RTTY"}, {200, "YBDX Contest"}, {205, "Jakarta RTTY Test"}, {206, "YB DX CONTEST"},
      {212, "WW-DIGI"}, {213, "ARRL-160"}, {219, "Batavia FT8"}, {222, "UKR-CHAMP-RTTY"}, {223, "YOTA"},
      {225, "YBDXPIFT8"}, {227, "ARRL-DIGI"}, {228, "IG-WW-RY"}, {230, "EUDX"}, {234, "9A-DX"},
      {236, "URC-DX-RTTY"}, {237, "RTTYOPS-WW-RTTY"}, {241, "HAM-SPIRIT"}, {242, "FT-CHALLENGE"},
      {244, "BC-QSO-PARTY"}, {245, "CQ-VHF-DIGI"}, {252, "RSGB-FT4"}, {253, "YBDXPI-SSB"}};
  // A number missing from the map leaves the name empty, which tells the caller that there is no
  // preset.
  if (const auto it = fixed.find(contest); it != fixed.end()) p.name = it->second;
  return p;
}

}  // namespace qbx
