/*
 * Writes the fixed-column lines of the QTC file and the marker for a QSO's remarks, and finds or
 * removes such markers again. Field and Digits pad the columns, QtcReportOf and QtcFrequencyText
 * supply the contents from a QSO, and the two line formatters join them in the order the file
 * reader expects. The functions hold no state, so a caller has to pass the same time, group and
 * partner wherever a line and its marker are to agree.
 */
#include "tools/QtcLines.h"

#include <charconv>
#include <cstdio>

#include "app/BandCode.h"
#include "contest/ExchangeText.h"
#include "logio/ExportHelpers.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

// The text right-aligned (left false) or left-aligned in a field of `width` bytes; a longer
// text is kept whole.
std::string Field(std::string_view text, std::size_t width, bool left) {
  std::string out;
  // Compared before subtracting, because the unsigned difference would wrap to a huge pad for a
  // text longer than the field.
  const std::size_t pad = text.size() < width ? width - text.size() : 0;
  if (!left) out.append(pad, ' ');
  out.append(text);
  if (left) out.append(pad, ' ');
  return out;
}

std::string Digits(int value, int width) {
  char buf[24];
  // The width is a minimum: 7 in width 3 gives "007", and 1234 in width 3 stays "1234".
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  return buf;
}

std::string DateTimeWords(const TimeFields& at) {
  return Digits(at.year, 4) + "-" + Digits(at.month, 2) + "-" + Digits(at.day, 2) + " " + Digits(at.hour, 2) +
         Digits(at.minute, 2);
}

std::string GroupWord(QtcGroupInfo group) { return Digits(group.serial, 3) + "/" + Digits(group.size, 2); }

std::string KhzText(double mhz) {
  // "%.0f" writes out each digit before the decimal point, and the largest double has 309 of them.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", mhz * 1000.0);
  return buf;
}

}  // namespace

std::string QtcModeText(ModeCode mode) {
  switch (mode) {
    case kModeCW: return "CW";
    case kModeRTTY: return "RY";
    case kModeSSB:
    case kModeAM: return "PH";
    case kModeFM: return "FM";
    // Two blanks keep the mode column two bytes wide, so the columns after it do not move.
    default: return "  ";
  }
}

std::string QtcFrequencyText(const CQsoData& qso, bool show18) {
  std::string number;
  if (FreqFromRemark(number, qso.GetRemarks()) <= 0) {
    const BandCode band = qso.GetBand();
    if (band == kBand136K) {
      number = "0.136";
    } else {
      number = BandText(band, show18);
      // Drops the last three characters of the band text; the size test keeps a shorter text from
      // wrapping the unsigned length.
      number.resize(number.size() >= 3 ? number.size() - 3 : 0);
      // The three zeros scale the number by a thousand, so "24" becomes "24000". The range test
      // relies on the BandCode values from kBand10G to kBand248G lying next to each other in
      // order.
      if (band >= kBand10G && band <= kBand248G) number += "000";
    }
  }
  double mhz = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), mhz);
  (void)end;
  // A number that cannot be read counts as 0 and gives the text "0". Characters after a readable
  // number are no error; parsing just stops there.
  if (error != std::errc()) mhz = 0.0;
  return KhzText(mhz);
}

TimeFields QtcRecordingFields(std::int64_t nowUtc, int line) { return UtcFields(nowUtc + (line > 0 ? line : 0)); }

// The partner stands as word 6 and the placeholder as word 8; the received form swaps them, and
// that is how IsReceivedQtcLine tells the two apart. The seconds must stay last, since
// QtcLineForCabrillo cuts off the last word.
std::string FormatSentQtcLine(std::string_view freq, std::string_view mode, const TimeFields& at,
                              std::string_view partner, QtcGroupInfo group, const QtcReport& report) {
  std::string line = "QTC: " + Field(freq, 5, false) + " " + std::string(mode) + " " + DateTimeWords(at) + " ";
  line += Field(partner, 13, true) + " " + GroupWord(group) + "     " + std::string(kQtcOwnCallPlaceholder) + " ";
  line += Field(report.time, 4, false) + " " + Field(report.call, 13, true) + " " + Field(report.number, 4, false);
  return line + " " + Digits(at.second, 2);
}

std::string FormatReceivedQtcLine(std::string_view freq, std::string_view mode, const TimeFields& at,
                                  std::string_view partner, QtcGroupInfo group, const QtcReport& report) {
  std::string line = "QTC: " + Field(freq, 5, false) + " " + std::string(mode) + " " + DateTimeWords(at) + " ";
  line += std::string(kQtcOwnCallPlaceholder) + " " + GroupWord(group) + "     " + Field(partner, 13, true) + " ";
  line += Field(report.time, 4, false) + " " + Field(report.call, 13, true) + " " + Field(report.number, 4, false);
  return line + " " + Digits(at.second, 2);
}

// Serial and size are not padded here, unlike in the file's lines: "[QTC7/10 DL1ABC 2024-01-02
// 0304 14025]" takes 38 bytes. A cut for length removes the end first, so the closing bracket may
// be gone; FindQtcMarker does not look for it.
std::string FormatQtcMarker(QtcGroupInfo group, std::string_view partner, const TimeFields& at,
                            std::string_view freq) {
  const std::string marker = "[QTC" + std::to_string(group.serial) + "/" + std::to_string(group.size) + " " +
                             std::string(partner) + " " + std::to_string(at.year) + "-" + Digits(at.month, 2) + "-" +
                             Digits(at.day, 2) + " " + Digits(at.hour, 2) + Digits(at.minute, 2) + " " +
                             std::string(freq) + "]";
  return CutCp932(marker, kQtcMarkerMax);
}

int FindQtcMarker(std::string_view remarks, std::string& serial, std::size_t& position) {
  serial.clear();
  position = 0;
  // Only the first "[QTC" decides. When it fails the test below, a later one in the same remarks
  // is not tried.
  const std::size_t at = remarks.find("[QTC");
  if (at == std::string_view::npos) return 0;
  const std::size_t after = at + 4;
  if (remarks.size() < after + 4 || remarks[after] == '_') return 0;
  const std::size_t slash = remarks.find('/', after);
  // In "[QTC7/10 ..." this is "7". Without a slash, the whole rest of the remarks becomes the
  // serial.
  serial = std::string(remarks.substr(after, slash == std::string_view::npos ? std::string_view::npos : slash - after));
  position = after;
  return 1;
}

std::string RemoveQtcMarkers(std::string_view text) {
  if (text.size() <= 10) return std::string(text);
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '[' && i + 1 < text.size() && text[i + 1] == 'Q') {
      const std::size_t close = text.find(']', i);
      // An opened group without its bracket drops the rest of the text, which also removes a
      // marker that was cut short.
      if (close == std::string_view::npos) break;
      i = close + 1;
      continue;
    }
    // A double-byte character is copied whole: its second byte is never taken for a '['.
    const std::size_t n = IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

QtcReport QtcReportOf(const CQsoData& qso) {
  QtcReport r;
  const TimeFields t = UtcFields(qso.GetTime());
  r.time = Digits(t.hour, 2) + Digits(t.minute, 2);
  r.call = qso.GetCall();
  r.number = qso.GetRcvd();
  // Works on r.number in place, and the mode is passed along with the exchange, so number and mode
  // must come from the same QSO.
  StripReportFromExchange(r.number, qso.GetMode());
  return r;
}

}  // namespace qbx
