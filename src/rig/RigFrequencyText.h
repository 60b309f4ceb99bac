// The rig frequency as the Remarks box shows it ("14.025MHz "), the removal of a frequency at
// the end of a remark, and the text of a frequency taken from the frequency list's VFO row.
#pragma once

#include <string>
#include <string_view>

namespace qbx {

// A text of at least 5 characters ending (before blanks) in a number and "MHz" loses that
// number, "MHz" and the blanks; the character before the number stays. Any other text is
// returned as it is. "QRP 7.025MHz " -> "QRP ", "7.025MHz " -> "".
std::string StripTrailingFrequency(std::string_view text);

// The number shown for a frequency text in MHz: FreqDigit 0-5 gives 6-1 decimals; rounded when
// freqRound is 1, else cut (in whole hertz, so 14.025000 stays 14.025). Empty for any other
// FreqDigit or an empty text.
std::string RigFrequencyNumber(const std::string& freqText, int freqDigit, int freqRound);

// A frequency of the VFO row as the reads give it ("% 3.6f": " 14.025000").
std::string VfoRowFrequencyText(double mhz);

}  // namespace qbx
