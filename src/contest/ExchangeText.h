// Edits of exchange and call texts (CP932 bytes) shared by the contest rules, the log
// readers and writers and the windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

// Length of the signal report at the head of an exchange: 2 (RS) in the phone modes SSB,
// FM, AM, D-STAR and C4FM (codes 2, 3, 4, 12, 13), 3 (RST) otherwise.
std::size_t ExchangeReportLength(ModeCode mode);

// Removes the report at the front of the text: 2 characters in a phone mode, 3 otherwise;
// a shorter text becomes empty.
void StripReportFromExchange(std::string& text, ModeCode mode);
// Drops the first 3 characters; a shorter text becomes empty.
void StripRstFromExchange(std::string& text);

// Splits at the first blank or '.' into the first word and the word that follows it (up to
// the next blank or '.'; further separators before it are skipped). Both empty for an empty text.
void SplitExchangeWords(std::string_view text, std::string& first, std::string& second);

// Copies the call up to its first blank into out; returns the index of the last '/' met
// (0 when there is none).
int CopyCallFindSlash(std::string& out, std::string_view call);

// Keeps the leading digits and ends the text at the first character that is not a digit,
// except that a "1KW" among the leading characters is kept whole
// (59913M -> 59913, 5991KW stays).
void CutAfterLeadingDigits(std::string& text);

// Rewrites a digit string with comma groups of three ("12345" -> "12,345"); a leading
// minus sign stays in front.
void InsertThousandsSeparators(std::string_view digits, std::string& out);

}  // namespace qbx
