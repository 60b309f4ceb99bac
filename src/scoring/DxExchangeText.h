// The texts the DX checks and registrars read from a received exchange: the CQ zone, the text
// after the report (a state or province), the CQ WW RTTY text.
#pragma once

#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

// The exchange cut at its first blank, from its third character in phone modes (IsPhoneMode)
// or its fourth otherwise, at most 30 characters; empty when there is no such character.
std::string ExchangeAfterReport(std::string_view rcvd, ModeCode mode);
// The CQ zone minus one: the decimal value of the leading digits of ExchangeAfterReport
// (0 when it has none, so -1).
int ZoneIndexFromExchange(std::string_view rcvd, ModeCode mode);
// CQ WW RTTY: the exchange cut at its first blank, without its report (two characters in SSB,
// FM, AM, D-STAR and C4FM, three otherwise).
std::string CqWwRttyExchangeText(std::string_view rcvd, ModeCode mode);
// The decimal value of a text's leading digits (0 without any; held below 10^9).
long long LeadingDigitsValue(std::string_view text);

}  // namespace qbx
