// Built-in frequency ranges (MHz, as decimal texts) in which a cluster spot is taken as CW,
// RTTY or FM, per band code; both texts are empty for a band without a range. The settings
// keys of [CWModeTelnet], [RTTYModeTelnet] and [FMModeTelnet] override them.
#pragma once

#include <string>

namespace qbx {

void DefaultCwSpotRange(int band, std::string& low, std::string& high);
void DefaultRttySpotRange(int band, std::string& low, std::string& high);
void DefaultFmSpotRange(int band, std::string& low, std::string& high);

// Defaults of the [FreqModeTelnet] switches: CW and SSB; 1.9, 3.5, 7, 14, 21 and 28 MHz.
int DefaultTelnetModeEnabled(int mode);
int DefaultTelnetBandEnabled(int band);

}  // namespace qbx
