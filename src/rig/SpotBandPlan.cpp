/*
 * Looks a spot's frequency up in the cluster settings' per-band ranges; the first range that holds
 * it decides.
 */
#include "rig/SpotBandPlan.h"

#include "app/BandCode.h"

namespace qbx {
namespace {

bool Inside(const SpotRange& r, double mhz) { return r.start <= mhz && mhz <= r.end; }

}  // namespace

std::string BandPlanSpotMode(const ClusterSettings& cluster, double mhz) {
  const int band = FrequencyToBand(mhz);
  // The band indexes the arrays below, so a number outside them has to leave first.
  if (band < 0 || band >= kSettingsBandCount) return "SSB";
  const auto b = static_cast<std::size_t>(band);
  if (Inside(cluster.RTTYModeTelnet[b], mhz)) return "RTTY";
  if (Inside(cluster.CWModeTelnet[b], mhz)) return "CW";
  if (Inside(cluster.FMModeTelnet[b], mhz)) return "FM";
  return "SSB";
}

}  // namespace qbx
