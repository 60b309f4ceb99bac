// The Sub OP link's frames: a two-letter command, ':', four decimal digits N and N payload
// bytes. Text payloads end with one NUL that N counts. The builders give whole frames; a text
// too long for its frame is cut (never inside a double-byte character).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qbx {

constexpr std::size_t kSubOpHeadSize = 7;
constexpr std::size_t kSubOpMaxPayload = 9999;
constexpr std::size_t kSubOpRecordSize = 163;
constexpr std::size_t kSubOpQsoFrameSize = kSubOpHeadSize + kSubOpRecordSize;
// Ids travel as six digits.
constexpr int kSubOpIdLimit = 1000000;

// "RD:0000": the sub operator asks for every QSO of the main station's log.
std::string BuildSubOpRequestAll();
// "CI": a call the sub operator copied, under its id (taken modulo a million).
std::string BuildSubOpCallInfo(int id, std::string_view call);
// "DC": remove the call slot with this id.
std::string BuildSubOpDeleteCall(int id);
// "TC": a chat line, '1' first when highlighted, else '0'.
std::string BuildSubOpChat(bool highlight, std::string_view text);
// "MI", "CA", "MY", "UR", "TS": the text and its NUL.
std::string BuildSubOpText(std::string_view command, std::string_view text);
// "QS:0163" and one record (EncodeSubOpQsoRecord).
std::string BuildSubOpQso(std::string_view record);

}  // namespace qbx
