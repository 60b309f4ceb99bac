// The cluster command texts: the eleven macro buttons' defaults, the AR-Cluster filter
// command built from band boxes, and the band-change command's choice of button per band.
#pragma once

#include <array>
#include <string>

#include "app/BandCode.h"

namespace qbx {

constexpr std::size_t kTelnetButtonLabelMax = 128;
constexpr std::size_t kTelnetButtonCommandMax = 1024;

// Default label ([TelnetSendBtnName] k, CP932) and command ([TelnetSendBtn] k) of macro
// button k (1-11); both empty for another k.
std::string DefaultTelnetButtonLabel(int k);
std::string DefaultTelnetButtonCommand(int k);

// The band boxes of the AR-Cluster filter generator, in order: 1.8, 3.5, 7, 14, 21, 28, 50,
// 144 and 430 MHz.
constexpr int kArFilterBandCount = 9;
using ArFilterBands = std::array<bool, kArFilterBandCount>;

// "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and <band clause> and skimwpm>0"; empty when
// no box is checked (a filter without its band clause would pass every band).
std::string BuildArClusterFilter(const ArFilterBands& checked);

// The ten bands of the band-change command (1.8, 3.5, 7, 14, 21, 28, 50, 144, 430, 1200 MHz).
constexpr int kBandCommandBandCount = 10;
using BandCommandChoices = std::array<int, kBandCommandBandCount>;

// Index of the band in the band-change table, -1 for a band it does not hold.
int BandCommandIndex(BandCode band);
// The macro button (4-11) the band-change command sends on that band, from the sixteen
// BANDFILBTN digits; 0 when none (choice 0, 9 or a non-digit, or a band outside the table).
int BandChangeButton(const std::array<int, 16>& digits, BandCode band);
// BANDFILBTN as stored: one digit per choice (0-9; "0" for anything else) then "000000".
std::string BandFilterButtonsText(const BandCommandChoices& choices);

}  // namespace qbx
