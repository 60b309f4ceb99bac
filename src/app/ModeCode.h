// Mode codes (0-25) with their names, names with a rate, ADIF forms and the parsers that turn
// texts back into codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qbx {

using ModeCode = std::uint16_t;

constexpr ModeCode kModeCW = 0;
constexpr ModeCode kModeRTTY = 1;
constexpr ModeCode kModeSSB = 2;
constexpr ModeCode kModeFM = 3;
constexpr ModeCode kModeAM = 4;
constexpr ModeCode kModeATV = 5;
constexpr ModeCode kModeSSTV = 6;
constexpr ModeCode kModePSK = 7;
constexpr ModeCode kModeGMSK = 8;
constexpr ModeCode kModeMFSK = 9;
constexpr ModeCode kModeQPSK = 10;
constexpr ModeCode kModeFSK = 11;
constexpr ModeCode kModeDSTAR = 12;
constexpr ModeCode kModeC4FM = 13;
constexpr ModeCode kModeJT65 = 14;
constexpr ModeCode kModeJT9 = 15;
constexpr ModeCode kModeISCAT = 16;
constexpr ModeCode kModeFT8 = 17;
constexpr ModeCode kModeJT4 = 18;
constexpr ModeCode kModeQRA64 = 19;
constexpr ModeCode kModeMSK144 = 20;
constexpr ModeCode kModeWSPR = 21;
constexpr ModeCode kModeJTMS = 22;
constexpr ModeCode kModeFT4 = 23;
constexpr ModeCode kModeFST4 = 24;
constexpr ModeCode kModeFT2 = 25;
constexpr int kModeCount = 26;
constexpr ModeCode kModeUnknown = 0xFFFF;  // ModeNameToCode of a text that is no mode name

// SSB, FM, AM, D-STAR and C4FM.
bool IsPhoneMode(ModeCode mode);
// Modes 14-25 (the WSJT family and FT modes): their boxes carry no report.
bool IsWsjtMode(ModeCode mode);

// Mode name ("CW" .. "FT2"); "?Mode" outside the table.
const char* ModeText(ModeCode mode);
// The same, but the empty text outside the table.
const char* ModeCodeToName(ModeCode mode);
// Name with rate ("RTTY75", "PSK31", "MFSK16"); shortForm drops the RTTY rate and spells
// D-STAR as "DSTAR".
std::string ModeTextWithRate(ModeCode mode, double rate, bool shortForm);
// ADIF MODE and SUBMODE (empty when there is none).
void AdifModeText(ModeCode mode, double rate, std::string& adifMode, std::string& adifSubmode);

// Mode name to code; kModeUnknown when the text is no mode name.
ModeCode ModeNameToCode(std::string_view text);
// Splits "PSK31" into a mode and a rate; true when the name part is known (else mode 0, rate 0).
bool ParseModeWithRate(std::string_view text, ModeCode& mode, double& rate);
// Mode of a text typed or imported; unknown texts give CW. The rate (0 when none) goes to *rate.
ModeCode ParseModeText(std::string_view text, double* rate = nullptr);
// As ParseModeText, also for emission designators ("J3E", "F1B") and ADIF sub-mode names.
ModeCode ParseModeOrEmission(std::string_view text, double* rate = nullptr);

}  // namespace qbx
