/*
 * Turns one logged QSO into a small XML text that is returned as a string; sending it is left to
 * the caller. The elements are appended to one string in a fixed order, with free text going
 * through XmlText first. Frequency and report elements are left out altogether, not sent empty,
 * when the context has nothing for them.
 */
#include "net/ContactInfoDatagram.h"

#include <cstdio>

#include "contest/ExchangeText.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {

// Escaping byte by byte after the conversion is sound because every byte of a multi-byte UTF-8
// character is 0x80 or above and cannot match a case here.
std::string XmlText(std::string_view cp932) {
  const std::string utf8 = Cp932ToUtf8(cp932);
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') out += '?';
        else out += c;
    }
  }
  return out;
}

namespace {

// Inserts content as it stands, so free text must be passed through XmlText by the caller.
void Element(std::string& out, const char* name, const std::string& content) {
  out += '<';
  out += name;
  out += '>';
  out += content;
  out += "</";
  out += name;
  out += '>';
}

// The report at the head of an exchange: 2 characters in a phone mode, else 3 (a shorter
// exchange stays whole), and the rest without it.
void SplitReport(const std::string& exchange, ModeCode mode, std::string& report, std::string& rest) {
  report = CutCp932(exchange, IsPhoneMode(mode) ? 2 : 3);
  rest = exchange;
  StripReportFromExchange(rest, mode);
}

}  // namespace

std::string ContactInfoDatagram(const CQsoData& qso, const ContactInfoContext& c) {
  std::string out;
  out.reserve(512);
  out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  out += "<contactinfo>";
  out += "<app>QUELBRIX</app>";
  const TimeFields t = UtcFields(qso.GetTime());
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "<timestamp>%4d-%02d-%02d %02d:%02d:%02d</timestamp> ", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  out += stamp;
  Element(out, "mycall", XmlText(c.ownCall));
  Element(out, "band", BandMhzText(qso.GetBand()));
  // The lower bound also rules out -1, the mark for no frequency.
  if (c.rigControlOn && c.rigMHz > 0.1) {
    char freq[64];
    // The number is in units of 10 Hz: 14.025 MHz becomes 1402500.
    std::snprintf(freq, sizeof freq, "%.0f", c.rigMHz * 100000);
    Element(out, "rxfreq", freq);
    Element(out, "txfreq", freq);
  }
  Element(out, "mode", qso.GetModeText());
  Element(out, "call", XmlText(qso.GetCall()));
  if (!c.noReportContest) {
    std::string report;
    std::string rest;
    // In a three-character mode, 5991205 is sent as snt 599 and sntnr 1205.
    SplitReport(qso.GetSent(), qso.GetMode(), report, rest);
    Element(out, "snt", XmlText(report));
    Element(out, "sntnr", XmlText(rest));
    SplitReport(qso.GetRcvd(), qso.GetMode(), report, rest);
    Element(out, "rcv", XmlText(report));
    Element(out, "rcvnr", XmlText(rest));
  }
  out += "<IsOriginal>True</IsOriginal>";
  out += "<IsClaimedQso>1</IsClaimedQso>";
  out += "</contactinfo>";
  return out;
}

}  // namespace qbx
