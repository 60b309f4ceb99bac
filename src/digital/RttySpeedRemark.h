// The speed note of the remarks ("75.00bps "): a QSO made at a speed other than the standard
// 45.45 baud carries its speed, once, at the end of its remarks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

inline constexpr std::size_t kRemarksMax = 49;  // bytes of the remarks box

// The last "bps" of the remarks (trailing blanks passed over) removed with the digits and
// full stops directly before it; what followed it stays, except the blanks after a note that
// ends the text. Texts shorter than 5 bytes stay.
std::string StripSpeedFromRemark(std::string_view remarks);
// The remarks with their speed note replaced by this speed ("%.2fbps "), a blank before it
// when the text does not end in one; cut to 49 bytes.
std::string AppendRttySpeedToRemark(std::string_view remarks, double baud);

// The speed the note names, from the engine in use (1 MMTTY, its speed in hundredths of a
// baud; 2 MMVARI, the main channel's baud while its window exists); nothing at the standard
// RTTY speed or without an engine.
std::optional<double> RttyRemarkSpeed(int engine, ModeCode mode, int mmttySpeed100, bool mmvariWindow,
                                      double mmvariBaud);

}  // namespace qbx
