// Reading the QTC file: its lines of any length (CR LF or LF, the last one with or without a
// line end), the received lines among them, and the lines prepared for the Cabrillo log in
// the order of their times. Every reader takes the file's whole text, so a missing or
// unreadable file is simply an empty text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logio/CabrilloWriter.h"

namespace qbx {

// Calls f for every line of the text, without its line end (trailing CRs go too).
void ForEachQtcFileLine(std::string_view text, const std::function<void(std::string_view)>& f);

// The blank-separated words of a line (at most `limit`).
std::vector<std::string_view> QtcLineWords(std::string_view line, std::size_t limit = 16);

// A received line: word 1 "QTC:" and word 6 the own-call placeholder.
bool IsReceivedQtcLine(std::string_view line);
// Its sender (word 8) when it is a received line, else "".
std::string_view QtcLineSender(std::string_view line);

std::int64_t CountReceivedQtcLinesIn(std::string_view text);
// Received lines whose sender is the call exactly.
std::int64_t CountQtcReceivedFromIn(std::string_view text, std::string_view call);

// The line's UTC time from its date, time and seconds words (4, 5 and 12); nullopt when it has
// fewer than 12 words or they give no valid time.
std::optional<std::int64_t> QtcLineTime(std::string_view line);

// The line as the Cabrillo log takes it: the placeholder replaced by the own call in a field
// of 13, the seconds word and its blank removed, ended by one LF.
std::string QtcLineForCabrillo(std::string_view line, std::string_view ownCall);

// The first line of the file whose time is later than `after`, prepared for the Cabrillo
// log; returns its time, 0 (line emptied) when there is none.
std::int64_t ReadQtcLineAfter(std::string_view text, std::int64_t after, std::string& line, std::string_view ownCall);

// Every line that repeated ReadQtcLineAfter calls from time 0 give, in that order (each later
// than the one before), in one pass over the file.
std::vector<CabrilloQtcLine> QtcLinesInTimeOrder(std::string_view text, std::string_view ownCall);

}  // namespace qbx
