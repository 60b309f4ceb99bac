// The band and mode names of the ADIF 3.1 enumerations: what the ADIF export writes for each
// band and mode code of the program, and the names the import reads back (the enumerations'
// names and the names older exports of this program wrote).
#pragma once

#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

// The ADIF band name ("160m" .. "1mm", 136 kHz "2190m"); empty for a code outside the table.
std::string AdifBandName(BandCode band);

// MODE and SUBMODE (empty when there is none) of a mode code; rate: the speed read from the
// remarks (PSK, QPSK and MFSK name their submode by it).
struct AdifModePair {
  std::string mode;
  std::string submode;
};
AdifModePair AdifModeOf(ModeCode mode, double rate);

// The mode code (and rate) of a record's MODE and SUBMODE: the submode when the program knows
// it, else the mode (MFSK for an MFSK submode it lacks, such as Q65 or JS8);
// "DIGITALVOICE"/"DSTAR"/"C4FM", "FSK441" and the other old names included. kModeUnknown when
// neither names a mode of the program; CW when the record names none at all.
ModeCode AdifModeToCode(std::string_view mode, std::string_view submode, double* rate);

}  // namespace qbx
