// The operator's eighteen CW messages: the fourteen message keys, the call query and the
// texts of $a, $b and $e, with the periods of $a and $b. Taken from the settings catalogue,
// stored back into the settings file ($a and $b as their 32-byte binary values, which keep
// blanks at both ends), and kept per contest in "CWMSG/CWMSGnnn.CW" of the program folder.
#pragma once

#include <array>
#include <string>

#include "keying/CwMacros.h"

namespace qbx {

class IniStore;
class IMessageBox;
struct StationSettings;

enum CwSlot : int {
  kCwSlotCq = 0, kCwSlotUr, kCwSlotMy, kCwSlotB4, kCwSlotNr, kCwSlotTu,
  kCwSlotCw1, kCwSlotCw2, kCwSlotCw3, kCwSlotCw4, kCwSlotCw5, kCwSlotCw6, kCwSlotCw7, kCwSlotCw8,
  kCwSlotCallQuery, kCwSlotDa, kCwSlotDb, kCwSlotDe,
  kCwSlotCount
};

struct CwMessageTable {
  std::array<std::string, kCwSlotCount> texts;  // CP932, at most 255 bytes each
  int daNumMax = 2;
  int dbNumMax = 5;

  static CwMessageTable FromSettings(const StationSettings& station);
  // The sixteen text keys, CW_DA_BIN and CW_DB_BIN (never CW_DA, CW_DB) and the periods.
  void Store(IniStore& ini) const;
};

// The per-contest file "CWMSG%03d.CW" in the folder "CWMSG" of the program folder (both names
// matched without regard to case). Load: the texts into the table, the ten button captions
// into the settings file, the $a and $b countdowns into the macro state (the periods stay);
// a file of fewer than thirty lines keeps what it gave and shows the fault. Returns the
// contest number, or -1 when the file cannot be read (nothing changes, no message).
int LoadContestCwMessageFile(const std::string& programFolder, int contest, CwMessageTable& table, IniStore& ini,
                             CwMacroState& state, IMessageBox& box);
// Writes the file (the folder is made when missing); the contest number, or -1.
int SaveContestCwMessageFile(const std::string& programFolder, int contest, const CwMessageTable& table,
                             const IniStore& ini, const CwMacroState& state);

}  // namespace qbx
