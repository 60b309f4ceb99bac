// The decoders' spots: a call found calling CQ on one of the modem's channels goes into the
// frequency list as an RTTY spot of its band.
#include <cstdio>

#include "cluster/SpotIntake.h"

namespace qbx {

void SpotIntake::AddDecodedRttySpot(const std::string& call, const std::string& mode, double mhz, int force) {
  if (force != 0 && force != 1) return;
  if (!links_.listOpen || links_.listOpen() == 0) return;
  if (!links_.settings || links_.settings->station.rigctl.ONOFF != 1) return;
  // NaN fails this test too.
  if (!(mhz > 0.1)) return;
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", mhz);
  const BandCode band = FrequencyToBand(mhz);
  if (force == 0) {
    if (IsSpotBandModeEnabled(text, "RTTY") != 1) return;
    if (PassesSpotCallFilter(call, band, kModeRTTY) != 1) return;
  }
  const auto& rigctl = links_.settings->station.rigctl;
  FreqListSpot entry;
  entry.call = call;
  entry.freqText = text;
  entry.modeText = mode;
  entry.worked = 0;
  int antenna = 0;
  entry.rig = 0;
  if (band < kSettingsBandCount) {
    entry.rig = rigctl.RIGF[band][kModeRTTY];
    antenna = rigctl.ANTF[band][kModeRTTY];
  }
  entry.antennaText = std::to_string(antenna);
  entry.exchange = "599";
  if (links_.noReportContest && links_.noReportContest() != 0) entry.exchange.clear();
  entry.session = -1;
  if (links_.addSpot) links_.addSpot(entry);
  RefreshBandMapsHolding(mhz);
}

}  // namespace qbx
