// The settings of the frequency list as the settings file and the loaded settings hold them.
#pragma once

#include "cluster/FreqListTable.h"

namespace qbx {

class IniStore;
struct ViewSettings;

// [RIGCTL] FreqSame (read from the file: it has no loaded member), DelTime, EnableCQfreq;
// [CurrentData] CQ12enable; [BandMap] FreshnessTime; [TelnetSetting] NoDupeONLY, REMSET,
// Reporter.
FreqListSettings ReadFreqListSettings(const ViewSettings& view, const IniStore& ini);

}  // namespace qbx
