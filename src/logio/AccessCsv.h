// The Access CSV file: one line per QSO for a station's own log database, with the station
// data of the QSO's band (power, rig, antenna), a QTH number, a remarks text and optionally a
// grid locator. The station data are kept per band under [AccessRig], [AccessAnt] and
// [AccessPow], keyed by the band's display text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "app/QsoData.h"

namespace qbx {

class IniStore;

// The pick lists of the settings dialog; the index is the number the file carries. The
// entries after the prompt are placeholders the operator's station replaces.
const std::vector<std::string>& AccessRigList();      // CP932
const std::vector<std::string>& AccessAntennaList();  // CP932
const std::vector<std::string>& AccessQthList();      // CP932

// Rig, antenna and power of every band (an index outside a list is -1 after the dialog).
struct AccessStationData {
  std::array<int, kBandCount> rig{};
  std::array<int, kBandCount> antenna{};
  std::array<int, kBandCount> power{};
};

// The 69 keys under the bands' display texts (band 0 "1.8MHz" with the 1.8 MHz display);
// defaults rig 3, antenna 7, power 150.
AccessStationData LoadAccessStationData(IniStore& ini, bool show18);
void SaveAccessStationData(IniStore& ini, const AccessStationData& data, bool show18);

// What one export writes besides the QSOs.
struct AccessOptions {
  AccessStationData station;
  int qth = 5;             // index in AccessQthList
  std::string remarks;     // CP932, the same on every line (first 32 bytes)
  int jccRule = 0;         // 0 none, 1 all, 2-4 less the last 1-3 characters, 5 digits only
  bool gridLocator = true;
  int contest = 0;
  bool show18 = false;
};

// What the line needs of the QSO's entity.
struct AccessEntity {
  bool foreign = false;
  std::string hamlogDxCode;  // Hamlog's code of the entity prefix
};

// The first four- or six-character locator among the first six words of the remarks;
// 1 and the locator, or 0 and an empty output (also for remarks shorter than 4).
int GridFromRemark(const CQsoData& qso, std::string& out);

// The JCC column of a received exchange.
std::string AccessJccCode(std::string_view rcvd, ModeCode mode, BandCode band, int contest, int jccRule);

// The settings dialog ("Access File 設定"); the Qt form is CDlgAccess.
class IAccessDialog {
 public:
  virtual ~IAccessDialog() = default;
  // Shows the options as presets; true on OK (the options then hold the dialog's values).
  virtual bool Run(AccessOptions& options) = 0;
};

// One line of the file, "\n" at its end.
std::string AccessLineOf(const CQsoData& qso, const AccessOptions& options, const AccessEntity& entity);

}  // namespace qbx
