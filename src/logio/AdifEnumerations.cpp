#include "logio/AdifEnumerations.h"

#include <cctype>

namespace qbx {

namespace {

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

int RateNumber(double rate) { return static_cast<int>(rate + 0.5); }

bool OneOfRates(int rate, std::initializer_list<int> rates) {
  for (int r : rates)
    if (r == rate) return true;
  return false;
}

}  // namespace

std::string AdifBandName(BandCode band) {
  if (band >= kBandCount) return {};
  if (band == kBand136K) return "2190m";
  return AdifBandText(band);
}

AdifModePair AdifModeOf(ModeCode mode, double rate) {
  const int r = RateNumber(rate);
  switch (mode) {
    case kModeCW: return {"CW", ""};
    case kModeRTTY: return {"RTTY", ""};
    case kModeSSB: return {"SSB", ""};
    case kModeFM: return {"FM", ""};
    case kModeAM: return {"AM", ""};
    case kModeATV: return {"ATV", ""};
    case kModeSSTV: return {"SSTV", ""};
    case kModePSK:
      if (r == 0) return {"PSK", "PSK31"};
      if (OneOfRates(r, {10, 31, 63, 125, 250, 500, 1000})) return {"PSK", "PSK" + std::to_string(r)};
      return {"PSK", ""};
    case kModeQPSK:
      if (r == 0) return {"PSK", "QPSK31"};
      if (OneOfRates(r, {31, 63, 125, 250, 500})) return {"PSK", "QPSK" + std::to_string(r)};
      return {"PSK", ""};
    case kModeMFSK:
      if (OneOfRates(r, {4, 8, 11, 16, 22, 31, 32, 64, 128})) return {"MFSK", "MFSK" + std::to_string(r)};
      return {"MFSK", ""};
    // GMSK has no name of its own in ADIF; minimum-shift keying is offset QPSK, so it goes
    // out as PSK. The MMVARI FSK modes are RTTY-like text over two tones: RTTY.
    case kModeGMSK: return {"PSK", ""};
    case kModeFSK: return {"RTTY", ""};
    case kModeDSTAR: return {"DIGITALVOICE", "DSTAR"};
    case kModeC4FM: return {"DIGITALVOICE", "C4FM"};
    case kModeJT65: return {"JT65", ""};
    case kModeJT9: return {"JT9", ""};
    case kModeISCAT: return {"ISCAT", ""};
    case kModeFT8: return {"FT8", ""};
    case kModeJT4: return {"JT4", ""};
    case kModeQRA64: return {"QRA64", ""};
    case kModeMSK144: return {"MSK144", ""};
    case kModeWSPR: return {"WSPR", ""};
    case kModeJTMS: return {"MFSK", "JTMS"};
    case kModeFT4: return {"MFSK", "FT4"};
    case kModeFST4: return {"MFSK", "FST4"};
    // FT2 is not in the enumeration yet: its family.
    case kModeFT2: return {"MFSK", ""};
    default: return {"", ""};
  }
}

namespace {

// One ADIF mode or submode name; kModeUnknown when the program has no code for it.
ModeCode AdifNameToCode(const std::string& name, double* rate) {
  if (rate) *rate = 0;
  if (name == "DSTAR" || name == "D-STAR" || name == "DIGITALVOICE") return kModeDSTAR;
  if (name == "C4FM") return kModeC4FM;
  if (name == "FSK441") return kModeFSK;  // what older exports wrote for FSK
  if (name == "FST4W") return kModeFST4;
  if (name == "CW") return kModeCW;
  // The text parser gives CW for a text that names no mode.
  const ModeCode code = ParseModeText(name, rate);
  return code == kModeCW ? kModeUnknown : code;
}

}  // namespace

ModeCode AdifModeToCode(std::string_view mode, std::string_view submode, double* rate) {
  if (rate) *rate = 0;
  const std::string m = Upper(mode);
  const std::string sub = Upper(submode);
  // A record that names no mode at all is CW, as it always was.
  if (m.empty() && sub.empty()) return kModeCW;
  if (!sub.empty()) {
    const ModeCode code = AdifNameToCode(sub, rate);
    if (code != kModeUnknown) return code;
  }
  return m.empty() ? kModeUnknown : AdifNameToCode(m, rate);
}

}  // namespace qbx
