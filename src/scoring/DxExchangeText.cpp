/*
 * Cuts the report off a received exchange and reads the zone or the text behind it. Everything
 * works on the part before the first blank.
 */
#include "scoring/DxExchangeText.h"

#include "contest/ExchangeText.h"

namespace qbx {
namespace {

std::string_view CutAtBlank(std::string_view text) {
  const std::size_t blank = text.find(' ');
  return blank == std::string_view::npos ? text : text.substr(0, blank);
}

}  // namespace

std::string ExchangeAfterReport(std::string_view rcvd, ModeCode mode) {
  const std::string_view cut = CutAtBlank(rcvd);
  const std::size_t from = IsPhoneMode(mode) ? 2 : 3;
  if (cut.size() <= from) return {};
  return std::string(cut.substr(from, 30));
}

// "59925 JA" in CW gives "25" and so 24. Without digits the result is -1, so check the range
// before indexing.
int ZoneIndexFromExchange(std::string_view rcvd, ModeCode mode) {
  return static_cast<int>(LeadingDigitsValue(ExchangeAfterReport(rcvd, mode))) - 1;
}

std::string CqWwRttyExchangeText(std::string_view rcvd, ModeCode mode) {
  std::string text(CutAtBlank(rcvd));
  StripReportFromExchange(text, mode);
  return text;
}

long long LeadingDigitsValue(std::string_view text) {
  long long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    // Ends a long run of digits before the multiplication could overflow.
    if (n > 1000000000) break;
  }
  return n;
}

}  // namespace qbx
