/*
 * Turns mode codes into display and ADIF texts, and texts back into codes, without keeping state.
 * ModeNameToCode accepts whole names only and reports unknown ones. ParseModeText and
 * ParseModeOrEmission try whole names, then prefixes, then a name followed by a rate, and settle
 * for CW, so their result can't tell an unknown text from a real CW. Comparisons are
 * case-sensitive throughout.
 */
#include "app/ModeCode.h"

#include <initializer_list>

namespace qbx {
namespace {

// Indexed by ModeCode, so the order must follow the kMode constants: entry 17 is "FT8". Too few
// entries would leave null pointers at the end.
constexpr const char* kModeNames[kModeCount] = {
    "CW",   "RTTY", "SSB", "FM",    "AM",   "ATV",  "SSTV", "PSK",  "GMSK",
    "MFSK", "QPSK", "FSK", "D-STAR", "C4FM", "JT65", "JT9",  "ISCAT", "FT8",
    "JT4",  "QRA64", "MSK144", "WSPR", "JTMS", "FT4", "FST4", "FT2"};

// The rate as the mode texts print it: rounded half up, cut to an integer.
int RateNumber(double rate) { return static_cast<int>(rate + 0.5); }

bool StartsWith(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}

struct NameCode { std::string_view name; ModeCode code; };

// Returns true and sets mode when text equals one of the names.
bool Lookup(std::string_view text, std::initializer_list<NameCode> table, ModeCode& mode) {
  // Without a match mode stays untouched; ModeNameToCode relies on this to return kModeUnknown.
  for (const auto& e : table)
    if (text == e.name) { mode = e.code; return true; }
  return false;
}

bool LookupPrefix(std::string_view text, std::initializer_list<NameCode> table, ModeCode& mode) {
  // The first match wins, so a name that begins with another must stand before it. "JT65B" matches
  // "JT65" and gives 14.
  for (const auto& e : table)
    if (StartsWith(text, e.name)) { mode = e.code; return true; }
  return false;
}

}  // namespace

bool IsPhoneMode(ModeCode mode) {
  return mode == kModeSSB || mode == kModeFM || mode == kModeAM || mode == kModeDSTAR ||
         mode == kModeC4FM;
}

// Relies on codes 14 to 25 being contiguous; a mode of another kind must not be numbered among
// them.
bool IsWsjtMode(ModeCode mode) { return mode >= kModeJT65 && mode <= kModeFT2; }

const char* ModeText(ModeCode mode) { return mode < kModeCount ? kModeNames[mode] : "?Mode"; }

const char* ModeCodeToName(ModeCode mode) { return mode < kModeCount ? kModeNames[mode] : ""; }

std::string ModeTextWithRate(ModeCode mode, double rate, bool shortForm) {
  const int r = RateNumber(rate);
  const std::string name = ModeText(mode);
  switch (mode) {
    case kModeRTTY:
      // A rate of 45.45 rounds to 45 and gives plain "RTTY"; 75 gives "RTTY75" unless shortForm is
      // set.
      return (r != 0 && r != 45 && !shortForm) ? name + std::to_string(r) : name;
    case kModePSK:
      // A missing rate counts as 31, so "PSK" parsed with rate 0 prints as "PSK31".
      return r == 0 ? "PSK31" : name + std::to_string(r);
    case kModeGMSK: case kModeMFSK: case kModeQPSK: case kModeFSK:
      return r > 0 ? name + std::to_string(r) : name;
    case kModeDSTAR:
      return shortForm ? "DSTAR" : name;
    default:
      return name;
  }
}

void AdifModeText(ModeCode mode, double rate, std::string& adifMode, std::string& adifSubmode) {
  const int r = RateNumber(rate);
  const std::string withRate = r > 0 ? std::string(ModeText(mode)) + std::to_string(r) : ModeText(mode);
  // Cleared first because the caller's string may hold an older value and several cases set no
  // submode.
  adifSubmode.clear();
  switch (mode) {
    case kModePSK:
      adifMode = "PSK";
      adifSubmode = r == 0 ? "PSK31" : "PSK" + std::to_string(r);
      break;
    case kModeGMSK: adifMode = withRate; break;
    case kModeMFSK: adifMode = "MFSK"; adifSubmode = withRate; break;
    // QPSK at rate 63 becomes mode PSK with submode QPSK63; without a rate the submode is QPSK.
    case kModeQPSK: adifMode = "PSK"; adifSubmode = withRate; break;
    case kModeFSK: adifMode = "FSK441"; break;
    case kModeDSTAR: adifMode = "DSTAR"; break;
    case kModeFT4: case kModeFST4: case kModeFT2:
      adifMode = "MFSK";
      adifSubmode = ModeText(mode);
      break;
    default: adifMode = ModeText(mode); break;
  }
}

ModeCode ModeNameToCode(std::string_view t) {
  ModeCode m = kModeUnknown;
  // Rates are dropped: "PSK63" and "PSK" both give 7. Only the listed spellings count, so "RTTY50"
  // gives kModeUnknown. The numbers are the kMode codes and must change with them.
  Lookup(t, {{"CW", 0},      {"CW-R", 0},    {"SSB", 2},     {"LSB", 2},      {"USB", 2},
             {"RTTY", 1},    {"RTTY75", 1},  {"PSK", 7},     {"PSK31", 7},    {"PSK63", 7},
             {"PSK125", 7},  {"FT8", 17},    {"FM", 3},      {"AM", 4},       {"QPSK", 10},
             {"QPSK31", 10}, {"QPSK63", 10}, {"QPSK125", 10}, {"GMSK", 8},    {"MFSK", 9},
             {"FSK", 11},    {"D-STAR", 12}, {"C4FM", 13},   {"JT65", 14},    {"JT9", 15},
             {"ISCAT", 16},  {"JT4", 18},    {"QRA64", 19},  {"MSK144", 20},  {"WSPR", 21},
             {"JTMS", 22},   {"FT4", 23},    {"FST4", 24},   {"FST4W", 24},   {"FT2", 25},
             {"ATV", 5}},
         m);
  return m;
}

bool ParseModeWithRate(std::string_view text, ModeCode& mode, double& rate) {
  mode = kModeCW;
  rate = 0;
  std::size_t n = 0;
  // Digits and '-' lie below 0x41 and end the name: "PSK31" splits into "PSK" and "31".
  while (n < text.size() && static_cast<unsigned char>(text[n]) >= 0x41 &&
         static_cast<unsigned char>(text[n]) <= 0x7A)
    ++n;
  if (n > 255) return false;
  const std::string_view name = text.substr(0, n);
  const std::string_view rest = text.substr(n);
  ModeCode found = 0;
  if (!Lookup(name, {{"RTTY", 1}, {"PSK", 7}, {"BPSK", 7}, {"bpsk", 7}, {"GMSK", 8},
                     {"MFSK", 9}, {"QPSK", 10}, {"FSK", 11}},
              found))
    return false;
  mode = found;
  // A rest that isn't all digits keeps the mode but leaves the rate at 0: "PSK31" gives 31 and
  // "PSK31A" gives 0, and both return true.
  bool digits = !rest.empty();
  for (char c : rest)
    if (c < '0' || c > '9') digits = false;
  if (digits)
    for (char c : rest) rate = rate * 10 + (c - '0');
  return true;
}

ModeCode ParseModeText(std::string_view t, double* rate) {
  double r = 0;
  ModeCode m = 0;
  // A match in either table leaves r at 0. "RTTY75" misses both and gets mode 1 and rate 75 from
  // ParseModeWithRate.
  if (!Lookup(t, {{"CW", 0},    {"SSB", 2},   {"USB", 2},    {"LSB", 2},    {"FM", 3},
                  {"AM", 4},    {"SSTV", 6},  {"ATV", 5},    {"D-STAR", 12}, {"DV", 12},
                  {"C4FM", 13}, {"JT65", 14}, {"JT9", 15},   {"ISCAT", 16}, {"FT8", 17},
                  {"JT4", 18},  {"QRA64", 19}, {"MSK144", 20}, {"WSPR", 21}, {"JTMS", 22},
                  {"FT4", 23},  {"FST4", 24}, {"FST4W", 24}, {"FT2", 25}},
              m) &&
      !LookupPrefix(t, {{"JT65", 14}, {"JT9", 15}, {"ISCAT", 16}, {"JT4", 18}, {"QRA64", 19}}, m)) {
    if (!ParseModeWithRate(t, m, r)) { m = kModeCW; r = 0; }
  }
  if (rate) *rate = r;
  return m;
}

ModeCode ParseModeOrEmission(std::string_view t, double* rate) {
  ModeCode m = 0;
  // Several designators share a code, so the mapping can't be reversed: J3E and A3J both give 2.
  // Designators must match whole, while names in the prefix table may carry a suffix: "FST4W"
  // gives 24.
  if (Lookup(t, {{"CW", 0},     {"SSB", 2},    {"FM", 3},     {"AM", 4},     {"LSB", 2},
                 {"USB", 2},    {"SSTV", 6},   {"ATV", 5},    {"A1", 0},     {"A1A", 0},
                 {"A2", 0},     {"A2A", 0},    {"A2B", 1},    {"A3", 4},     {"A3E", 4},
                 {"A3A", 2},    {"R3E", 2},    {"A3H", 2},    {"H3E", 2},    {"A3J", 2},
                 {"J3E", 2},    {"A5", 5},     {"A3F", 5},    {"A5C", 5},    {"C3F", 5},
                 {"A5J", 6},    {"J3F", 6},    {"A9", 5},     {"A8W", 5},    {"F1", 1},
                 {"F1B", 1},    {"F1D", 1},    {"G1B", 7},    {"G1D", 7},    {"F2", 0},
                 {"F2A", 0},    {"F2B", 1},    {"F3", 3},     {"F3E", 3},    {"F5", 6},
                 {"F3F", 6},    {"F9", 5},     {"F8W", 5},    {"FSK-W", 11}, {"rtty-L", 1},
                 {"rtty-U", 1}, {"mfsk-L", 9}, {"mfsk-U", 9}, {"qpsk-L", 10}, {"qpsk-U", 10},
                 {"D-STAR", 12}, {"DV", 12},   {"C4FM", 13}},
             m) ||
      LookupPrefix(t, {{"JT65", 14}, {"JT9", 15}, {"ISCAT", 16}, {"FT8", 17}, {"JT4", 18},
                       {"QRA64", 19}, {"MSK144", 20}, {"WSPR", 21}, {"JTMS", 22}, {"FT4", 23},
                       {"FST4", 24}, {"FT2", 25}},
                   m)) {
    if (rate) *rate = 0;
    return m;
  }
  double r = 0;
  // Reached by rated names such as "QPSK63" (mode 10, rate 63); "qpsk-U" is already taken above
  // with rate 0.
  if (!ParseModeWithRate(t, m, r)) { m = kModeCW; r = 0; }
  if (rate) *rate = r;
  return m;
}

}  // namespace qbx
