/*
 * Gathers the frequency list's settings into one struct, seven values from the loaded settings and
 * one straight from the ini store; the result is a copy that does not follow later changes.
 */
#include "cluster/FreqListSettingsRead.h"

#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

FreqListSettings ReadFreqListSettings(const ViewSettings& view, const IniStore& ini) {
  FreqListSettings s;
  s.freqSame = ReadIntSetting(ini, "RIGCTL", "FreqSame");
  s.delTime = view.station.rigctl.DelTime;
  s.enableCqFreq = view.station.rigctl.EnableCQfreq;
  s.cq12Enable = view.entry.currentData.CQ12enable;
  s.freshnessTime = view.cluster.bandMap.FreshnessTime;
  s.noDupeOnly = view.cluster.telnetSetting.NoDupeONLY;
  s.remSet = view.cluster.telnetSetting.REMSET;
  s.reporter = view.cluster.telnetSetting.Reporter;
  return s;
}

}  // namespace qbx
