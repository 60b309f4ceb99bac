// The operator's past Hamlog contacts, as korvemat dumped them, for the Hamlog CSV export:
// the dump is read once per export into an index (by the home form of a call and by its
// dupe key, each list in dump order, newest record first), and the look-ups walk only the
// records of the station, with the same stop rules as a walk over the whole dump.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "logio/HamlogExportOptions.h"

namespace qbx {

// One record of the dump.
struct HamlogPastRecord {
  std::string call;  // "/QRP" or "/QRPP" cut from its end
  std::string name, code, qth, gridLocator, frequency, mode, qsl;
  ModeCode modeCode = 0;  // the mode as the QSL look-up compares it
  BandCode band = 0;
};

// The call with "/QRP" or "/QRPP" cut from its end.
std::string CutQrpSuffix(std::string_view call);
// The call of a record compared across portable forms: cut at its last "/" when it ends in a
// character up to '9' or in "/P", "/M" or "/MM", else the text after its last "/".
std::string HamlogHomeCall(std::string_view call);
// The mode and band of a record as the QSL look-up takes them from its texts.
ModeCode HamlogRecordMode(std::string_view modeText);
BandCode HamlogRecordBand(std::string_view frequencyText);

// IsPastDataComplete: 1 when the code is set, or the QTH is and a QTH counts as found.
int IsPastDataComplete(std::string_view code, std::string_view qth, int qthCounts);
// 1 when the first four characters are equal (both texts at least 4 long).
int SameGridSquare(std::string_view a, std::string_view b);
// The text when it is a four-character square (A-R, A-R, 0-9, 0-9), else empty.
std::string TakeGridSquare(std::string_view text);
// Every double quote doubled.
void DoubleQuotes(std::string& text);

struct HamlogPastData {
  std::string name, code, qth, gridLocator;
  bool operator==(const HamlogPastData&) const = default;
};

struct HamlogPastQsl {
  int found = 0;     // the dump has a record of the station
  int received = 0;  // a QSL for the same band and mode counts as received
  int worked = 0;    // worked before on the same band and mode
  std::string latest;  // the QSL column of the newest record, at most 3 bytes
  bool operator==(const HamlogPastQsl&) const = default;
};

class HamlogPastIndex {
 public:
  // The dump's text (CRLF or LF); its count line and lines without a call are no records.
  static HamlogPastIndex FromDump(std::string_view dump);
  // The dump file; empty when it is missing.
  static HamlogPastIndex Load(const std::string& path);

  const std::vector<HamlogPastRecord>& Records() const { return records_; }

  // LookupHamlogPastData: records of the exact call (after the QRP cut) fill every empty
  // output; a record of another portable form of the station fills only an empty name.
  // Stops when the rule is met: 0 name, code and QTH; 1 code/QTH complete; 2 name.
  HamlogPastData LookupHamlogPastData(std::string_view call, int stopRule, int qthCounts) const;
  // LookupHamlogPastQsl: the records with the call's dupe key.
  HamlogPastQsl LookupHamlogPastQsl(std::string_view call, ModeCode mode, BandCode band,
                                    const HamlogDataImportSettings& rules) const;

 private:
  // The records of one call form a chain in dump order: the first and last record of the
  // chain per call, and for each record the next one of its chain.
  struct Chain {
    std::uint32_t first = 0, last = 0;
  };
  static constexpr std::uint32_t kEnd = 0xFFFFFFFF;
  static void Link(std::unordered_map<std::string, Chain>& chains, std::vector<std::uint32_t>& next,
                   std::string key, std::uint32_t n);

  std::vector<HamlogPastRecord> records_;
  std::unordered_map<std::string, Chain> byHome_;
  std::unordered_map<std::string, Chain> byKey_;
  std::vector<std::uint32_t> nextHome_, nextKey_;
};

// Stop rule of the data look-up after a record.
bool HamlogPastDataStops(const HamlogPastData& d, int stopRule, int qthCounts);
// Whether the QSL text of a record on the same band and mode counts as received.
bool HamlogQslCountsReceived(std::string_view qsl, const HamlogDataImportSettings& rules);

}  // namespace qbx
