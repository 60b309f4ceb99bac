/*
 * Takes exchange and call texts apart and formats digit strings, without checking that the content
 * is valid. The report length chosen from the mode decides where StripReportFromExchange cuts.
 */
#include "contest/ExchangeText.h"

namespace qbx {

std::size_t ExchangeReportLength(ModeCode mode) {
  return IsPhoneMode(mode) ? 2 : 3;
}

void StripReportFromExchange(std::string& text, ModeCode mode) {
  const std::size_t n = ExchangeReportLength(mode);
  // A text shorter than its report holds no exchange and becomes empty. The mode matters: "59925"
  // gives "25" with a three-character report but "925" in a phone mode.
  if (text.size() < n) {
    text.clear();
  } else {
    text.erase(0, n);
  }
}

void StripRstFromExchange(std::string& text) {
  if (text.size() < 3) {
    text.clear();
  } else {
    text.erase(0, 3);
  }
}

// A run of separators counts as one, but a leading one makes the first word empty: " JOE CA" gives
// "" and "JOE". The text must not view either output, as the first is written before the second is
// read.
void SplitExchangeWords(std::string_view text, std::string& first, std::string& second) {
  auto isSep = [](char c) { return c == ' ' || c == '.'; };
  std::size_t i = 0;
  while (i < text.size() && !isSep(text[i])) ++i;
  first.assign(text.substr(0, i));
  while (i < text.size() && isSep(text[i])) ++i;
  std::size_t start = i;
  while (i < text.size() && !isSep(text[i])) ++i;
  second.assign(text.substr(start, i - start));
}

int CopyCallFindSlash(std::string& out, std::string_view call) {
  out.clear();
  int lastSlash = 0;
  for (std::size_t i = 0; i < call.size() && call[i] != ' '; ++i) {
    if (call[i] == '/') lastSlash = static_cast<int>(i);
    out.push_back(call[i]);
  }
  // "JA1ABC/1" gives 6; 0 means no slash, or one at the very start.
  return lastSlash;
}

void CutAfterLeadingDigits(std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++i;
      continue;
    }
    // "1KW" (a power class) stays whole.
    if (i > 0 && text[i - 1] == '1' && text.compare(i, 2, "KW") == 0) {
      i += 2;
    }
    break;
  }
  text.resize(i);
}

void InsertThousandsSeparators(std::string_view digits, std::string& out) {
  out.clear();
  std::size_t start = 0;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    out.push_back(digits[0]);
    start = 1;
  }
  const std::size_t n = digits.size() - start;
  for (std::size_t k = 0; k < n; ++k) {
    // A comma goes in where the digits still to come are a multiple of three: "-1234567" becomes
    // "-1,234,567".
    if (k > 0 && (n - k) % 3 == 0) out.push_back(',');
    out.push_back(digits[start + k]);
  }
}

}  // namespace qbx
