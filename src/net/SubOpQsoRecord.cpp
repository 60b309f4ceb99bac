/*
 * Converts a QSO to and from a record of fixed offsets. Encoding starts with a zero-filled buffer
 * and writes each field into its place, so unused bytes serve as terminators. Decoding checks
 * size, mode, band and time before it builds the QSO, so a refused record yields no half-filled
 * result.
 */
#include "net/SubOpQsoRecord.h"

#include <cstdio>
#include <cstring>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "net/SubOpCodec.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

// Copies at most width less one bytes and writes no terminator: the zero already in the buffer
// provides it. A 25-character call in the 20-byte field keeps 19 characters.
void PutText(std::string& out, std::size_t at, std::size_t width, const char* text) {
  const std::size_t n = SjisSafeCutLength(std::string_view(text, strnlen(text, width)), width - 1);
  std::memcpy(&out[at], text, n);
}

// Ends the text at width less one even when the field holds no NUL, so it cannot run into the
// neighbouring field.
std::string_view TextField(std::string_view record, std::size_t at, std::size_t width) {
  std::string_view field = record.substr(at, width);
  const std::size_t nul = field.find('\0');
  if (nul != std::string_view::npos) field = field.substr(0, nul);
  return field.substr(0, SjisSafeCutLength(field, width - 1));
}

std::optional<int> TwoDigits(std::string_view s) {
  if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return std::nullopt;
  return (s[0] - '0') * 10 + (s[1] - '0');
}

// Takes the most significant digit first and accepts both letter cases: "0000001f" gives 31. Eight
// digits fill the 32 bits exactly, so the shift loses nothing.
std::optional<std::uint32_t> EightHex(std::string_view s) {
  if (s.size() != 8) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    v = (v << 4) | static_cast<std::uint32_t>(d);
  }
  return v;
}

// Lets each check in the decoder store its reason and return in one statement; a null reason
// pointer is allowed.
std::optional<CQsoData> Fail(std::string* reason, const char* text) {
  if (reason) *reason = text;
  return std::nullopt;
}

}  // namespace

std::string EncodeSubOpQsoRecord(const CQsoData& qso) {
  using L = SubOpRecordLayout;
  std::string out(kSubOpRecordSize, '\0');
  PutText(out, L::kCall, 20, qso.GetCall());
  PutText(out, L::kSent, 30, qso.GetSent());
  PutText(out, L::kRcvd, 30, qso.GetRcvd());
  char digits[16];
  // The remainder keeps the number at two digits, so the copy of two bytes takes all of it; mode 3
  // becomes "03".
  std::snprintf(digits, sizeof digits, "%02u", static_cast<unsigned>(qso.GetMode()) % 100);
  std::memcpy(&out[L::kMode], digits, 2);
  std::snprintf(digits, sizeof digits, "%02u", static_cast<unsigned>(qso.GetBand()) % 100);
  std::memcpy(&out[L::kBand], digits, 2);
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(static_cast<std::uint64_t>(qso.GetTime()) & 0xFFFFFFFFu));
  std::memcpy(&out[L::kTime], digits, 8);
  PutText(out, L::kOperator, 20, qso.GetOperator());
  out[L::kDupe] = qso.GetDupeFlag() == 0 ? '0' : '1';
  PutText(out, L::kRemarks, 50, qso.GetRemarks());
  return out;
}

std::optional<CQsoData> DecodeSubOpQsoRecord(std::string_view record, std::string* reason) {
  using L = SubOpRecordLayout;
  if (record.size() != kSubOpRecordSize) return Fail(reason, "QSO record of a wrong size");
  const std::optional<int> mode = TwoDigits(record.substr(L::kMode, 2));
  // TwoDigits admits no sign, so the upper bound is the one range check needed.
  if (!mode || *mode >= kModeCount) return Fail(reason, "QSO record with a bad mode");
  const std::optional<int> band = TwoDigits(record.substr(L::kBand, 2));
  if (!band || *band >= kBandCount) return Fail(reason, "QSO record with a bad band");
  const std::optional<std::uint32_t> time = EightHex(record.substr(L::kTime, 8));
  if (!time) return Fail(reason, "QSO record with a bad time");
  CQsoData qso;
  qso.SetCall(TextField(record, L::kCall, 20));
  qso.SetSent(TextField(record, L::kSent, 30));
  qso.SetRcvd(TextField(record, L::kRcvd, 30));
  qso.SetMode(static_cast<unsigned>(*mode));
  qso.SetBand(static_cast<unsigned>(*band));
  qso.SetTime(static_cast<std::int64_t>(*time));
  qso.SetOperator(TextField(record, L::kOperator, 20));
  // Any character other than '0' counts as a dupe; this field cannot make the record fail.
  qso.SetDupeFlag(record[L::kDupe] == '0' ? 0 : 1);
  qso.SetRemarks(TextField(record, L::kRemarks, 50));
  return qso;
}

}  // namespace qbx
