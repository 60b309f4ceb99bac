/*
 * Turns one received line into a frequency-list entry. TakeSpotLine is the main path: it checks
 * that the list is open and rig control is on, parses the line, settles the mode, applies the
 * switches and filters, picks rig and antenna, and hands the entry to addSpot. Several of these
 * steps can also be called by themselves. Settings and callbacks come in through links_; callbacks
 * are tested before use, and an empty settings object stands in for a null pointer.
 */
#include "cluster/SpotIntake.h"

#include <cstdlib>

#include "contest/CallArea.h"
#include "dupe/EntityCallMatch.h"

namespace qbx {
namespace {

const ViewSettings& EmptySettings() {
  // Static, because callers keep a reference to the result.
  static const ViewSettings empty{};
  return empty;
}

bool JaAreaOn(const ClusterSettings::TelnetSetting& t, const std::string& area) {
  if (area.size() != 1) return false;
  switch (area[0]) {
    case '1': return t.CO_JAAREA1 == 1;
    case '2': return t.CO_JAAREA2 == 1;
    case '3': return t.CO_JAAREA3 == 1;
    case '4': return t.CO_JAAREA4 == 1;
    case '5': return t.CO_JAAREA5 == 1;
    case '6': return t.CO_JAAREA6 == 1;
    case '7': return t.CO_JAAREA7 == 1;
    case '8': return t.CO_JAAREA8 == 1;
    case '9': return t.CO_JAAREA9 == 1;
    case '0': return t.CO_JAAREA0 == 1;
    default: return false;
  }
}

double Mhz(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

// Guards the tables indexed by band and mode: a code at or past either count would read beyond
// them.
bool InBandTables(BandCode band, ModeCode mode) {
  return band < kSettingsBandCount && mode < kSettingsModeCount;
}

}  // namespace

ModeCode FoldSpotModeForTables(ModeCode mode) {
  // Depends on the order of the mode constants: a mode added inside either range folds to RTTY as
  // well.
  if ((mode >= kModePSK && mode <= kModeFSK) || (mode >= kModeJT65 && mode <= kModeFT2)) return kModeRTTY;
  return mode;
}

const ClusterSettings& SpotIntake::Cluster() const {
  return (links_.settings ? *links_.settings : EmptySettings()).cluster;
}

int SpotIntake::ParseSpotLine(std::string& line, int session, SpotParse& out) const {
  // The qbx:: is needed: without it the name finds this member, which hides the free function.
  return qbx::ParseSpotLine(line, Cluster(), session, links_.entities, out);
}

std::string SpotIntake::SpotModeFromComment(std::string_view text, std::string_view mhz) const {
  return qbx::SpotModeFromComment(Cluster(), text, mhz);
}

int SpotIntake::IsSpotBandModeEnabled(std::string_view mhz, std::string_view mode) const {
  const BandCode band = FrequencyToBand(Mhz(mhz));
  const ModeCode code = ModeNameToCode(mode);
  if (!InBandTables(band, code)) return 0;
  const auto& sw = Cluster().freqModeTelnet;
  // Indexed by the unfolded mode, unlike the rig and antenna tables in TakeSpotLine.
  return sw.Band[band] == 1 && sw.Mode[code] == 1 ? 1 : 0;
}

int SpotIntake::PassesSpotCallFilter(const std::string& call, BandCode band, ModeCode mode) const {
  const ViewSettings& all = links_.settings ? *links_.settings : EmptySettings();
  const auto& t = all.cluster.telnetSetting;
  if (t.CO_NOMYCALL == 1 && call == all.entry.myLoc.CALL) return 0;
  if (t.NoDupeONLY == 1 && links_.workedBefore && links_.workedBefore(call, band, mode)) return 0;
  // With this switch on the call area settles the matter, and the continent switches below are not
  // consulted.
  if (t.CO_JAONLY == 1) {
    if (IsJaCall(call, 0) != 1) return 0;
    return JaAreaOn(t, JaCallAreaWith7K(call)) ? 1 : 0;
  }
  const bool allContinents =
      t.CO_AF == 1 && t.CO_AS == 1 && t.CO_OC == 1 && t.CO_NA == 1 && t.CO_SA == 1 && t.CO_EU == 1;
  // With all six continents on there is no entity lookup, so a call of unknown continent passes;
  // with one off, it ends at the return 0 below.
  if (!allContinents) {
    EntityInfo info;
    if (links_.entities) links_.entities->LookupEntity(call, 0, info);
    const std::string& c = info.continent;
    if (c == "AF") return t.CO_AF == 1 ? 1 : 0;
    if (c == "AS") return t.CO_AS == 1 && !(info.prefix == "JA" && t.CO_NOJA == 1) ? 1 : 0;
    if (c == "OC") return t.CO_OC == 1 ? 1 : 0;
    if (c == "NA") return t.CO_NA == 1 ? 1 : 0;
    if (c == "SA" || c == "AN") return t.CO_SA == 1 ? 1 : 0;
    if (c == "EU") return t.CO_EU == 1 ? 1 : 0;
    return 0;
  }
  if (t.CO_NOJA == 1 && IsJaCall(call, 0) == 1) return 0;
  return 1;
}

void SpotIntake::TakeSpotLine(const std::string& line, int force, int rig, int session) {
  if (force != 0 && force != 1) return;
  if (!links_.listOpen || links_.listOpen() == 0) return;
  const ViewSettings& all = links_.settings ? *links_.settings : EmptySettings();
  if (all.station.rigctl.ONOFF != 1 || line.empty()) return;

  // A copy, because parsing turns colons into blanks and the caller's line is const.
  std::string text = line;
  SpotParse spot;
  const int result = ParseSpotLine(text, session, spot);
  const std::string mode = SpotModeFromComment(text, spot.mhz);
  // A forced line skips the switches and filters and may have result 0, as when the spotter is
  // rejected, but it needs a call and a frequency. With FLIST 0 the parser fills in neither, so
  // even a forced line adds nothing.
  if (force == 0) {
    if (IsSpotBandModeEnabled(spot.mhz, mode) != 1 || all.cluster.telnetSetting.FLIST < 1 || result != 1) return;
  } else if (spot.call.empty() || spot.mhz.empty()) {
    return;
  }
  const double mhz = Mhz(spot.mhz);
  const BandCode band = FrequencyToBand(mhz);
  const ModeCode code = ModeNameToCode(mode);
  if (force == 0 && PassesSpotCallFilter(spot.call, band, code) != 1) return;

  const ModeCode folded = FoldSpotModeForTables(code);
  int useRig = rig;
  int antenna = 0;
  if (InBandTables(band, folded)) {
    // A forced spot keeps the rig it was given; the antenna comes from the table either way.
    if (force == 0) useRig = all.station.rigctl.RIGF[band][folded];
    antenna = all.station.rigctl.ANTF[band][folded];
  }
  FreqListSpot entry;
  entry.call = spot.call;
  entry.freqText = spot.mhz;
  entry.modeText = mode;
  entry.worked = 0;
  entry.antennaText = std::to_string(antenna);
  entry.exchange = IsPhoneMode(folded) ? "59" : "599";
  if (links_.noReportContest && links_.noReportContest() != 0) entry.exchange.clear();
  entry.rig = useRig;
  entry.session = session;
  entry.remark = spot.comment;
  entry.spotter = spot.spotter;
  if (links_.addSpot) links_.addSpot(entry);
  // Last, so that the entry has been handed over before the maps redraw.
  RefreshBandMapsHolding(mhz);
}

void SpotIntake::RefreshBandMapsHolding(double mhz) {
  if (!links_.bandMapRange || !links_.refreshBandMap) return;
  for (int i = 0; i < kBandMapWindowCount; ++i) {
    double low = 0, high = 0;
    // Both limits are exclusive: a map showing 14.0 to 14.1 is refreshed for 14.025 but not for
    // 14.1.
    if (links_.bandMapRange(i, low, high) && low < mhz && mhz < high) links_.refreshBandMap(i);
  }
}

}  // namespace qbx
