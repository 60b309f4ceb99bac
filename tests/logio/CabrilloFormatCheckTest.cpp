// A Cabrillo file as the sponsors' robots read it: a checker written from the public Cabrillo
// 3.0 format description (and the 2.0 tag set), run on whole files of a 20-QSO log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/FakeCabrilloScoring.h"
#include "logio/CabrilloWriter.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// The empty test is needed because all_of is true for an empty range, so a missing number would
// otherwise count as digits. Taking unsigned char keeps isdigit defined for bytes above 0x7F.
bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Returns the first fault found, or "" for a file the format accepts.
std::string CheckCabrillo(const std::string& text, int version) {
  // The text is cut only at CR LF, so a bare LF stays inside its line. After the loop start is
  // just past the last line end and must equal the size of the text. An empty text gets through
  // that test and is refused by the next one, which needs a first line.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  if (start != text.size()) return "text after the last line end";
  if (lines.empty() || lines.front() != (version == 3 ? "START-OF-LOG: 3.0" : "START-OF-LOG: 2.0"))
    return "first line";
  if (lines.back() != "END-OF-LOG:") return "last line";
  std::set<std::string> tags = {"START-OF-LOG", "END-OF-LOG", "CALLSIGN", "CONTEST", "CLAIMED-SCORE",
                                "CLUB", "CREATED-BY", "NAME", "ADDRESS", "OPERATORS", "SOAPBOX", "QSO"};
  std::set<std::string> v3 = {"CATEGORY-OPERATOR", "CATEGORY-TRANSMITTER", "CATEGORY-MODE", "CATEGORY-POWER",
                              "CATEGORY-STATION", "CATEGORY-ASSISTED", "CATEGORY-BAND", "CATEGORY-OVERLAY",
                              "CATEGORY-TIME", "LOCATION", "EMAIL", "GRID-LOCATOR"};
  std::set<std::string> v2 = {"CATEGORY", "CATEGORY-OVERLAY", "ARRL-SECTION", "IOTA-ISLAND-NAME"};
  // Both conditionals yield the named set itself, not a copy, so begin and end belong to the same
  // container.
  tags.insert((version == 3 ? v3 : v2).begin(), (version == 3 ? v3 : v2).end());
  // Only tags listed here have their value checked, and case counts. Tags such as CATEGORY-TIME or
  // LOCATION may hold any text.
  const std::map<std::string, std::set<std::string>> values = {
      {"CATEGORY-OPERATOR", {"SINGLE-OP", "MULTI-OP", "CHECKLOG"}},
      {"CATEGORY-TRANSMITTER", {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"}},
      {"CATEGORY-MODE", {"CW", "DIGI", "FM", "RTTY", "SSB", "MIXED"}},
      {"CATEGORY-POWER", {"HIGH", "LOW", "QRP"}},
      {"CATEGORY-STATION", {"DISTRIBUTED", "FIXED", "MOBILE", "PORTABLE", "ROVER", "ROVER-LIMITED",
                            "ROVER-UNLIMITED", "EXPEDITION", "HQ", "SCHOOL", "EXPLORER"}},
      {"CATEGORY-ASSISTED", {"ASSISTED", "NON-ASSISTED"}},
      {"CATEGORY-BAND", {"ALL", "160M", "80M", "40M", "20M", "15M", "10M", "6M", "4M", "2M", "222", "432", "902",
                         "1.2G", "2.3G", "3.4G", "5.7G", "10G", "24G", "47G", "75G", "122G", "134G", "241G",
                         "Light", "VHF-3-BAND", "VHF-FM-ONLY"}},
      {"CATEGORY-OVERLAY", {"CLASSIC", "ROOKIE", "TB-WIRES", "YOUTH", "NOVICE-TECH", "OVER-50"}},
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return "no tag: " + line;
    const std::string tag = line.substr(0, colon);
    if (!tags.count(tag)) return "unknown tag: " + tag;
    // Together with the tests of the first and last line this allows START-OF-LOG and END-OF-LOG
    // exactly once each.
    if ((tag == "START-OF-LOG" && i != 0) || (tag == "END-OF-LOG" && i + 1 != lines.size())) return "misplaced " + tag;
    // The value starts after the colon and one more character. For a bare "END-OF-LOG:" that
    // position lies beyond the end, where substr would throw, so the value is empty.
    const std::string value = colon + 2 <= line.size() ? line.substr(colon + 2) : "";
    if (const auto it = values.find(tag); it != values.end() && !it->second.count(value))
      return "value of " + tag + ": " + value;
    // The single 2.0 line is read by position: "SINGLE-OP 20M LOW CW" gives op, band, power and
    // mode. A missing word leaves its string empty, which no value list contains, so a short line
    // fails. The operator word is only stepped over.
    if (tag == "CATEGORY") {
      std::istringstream words(value);
      std::string op, band, power, mode;
      words >> op >> band >> power >> mode;
      if (!values.at("CATEGORY-BAND").count(band) || !values.at("CATEGORY-POWER").count(power) ||
          !values.at("CATEGORY-MODE").count(mode))
        return "CATEGORY: " + value;
    }
    if (tag == "CLAIMED-SCORE" && !AllDigits(value)) return "score: " + value;
    if (tag == "QSO") {
      std::istringstream in(value);
      std::vector<std::string> f;
      for (std::string w; in >> w;) f.push_back(w);
      // Four words for frequency, mode, date and time, then call, report and number for each of
      // the two stations. Runs of blanks count as one, so column widths are not checked here.
      if (f.size() != 10) return "QSO fields: " + line;
      if (!AllDigits(f[0])) return "frequency: " + line;
      if (!std::set<std::string>{"CW", "PH", "FM", "RY", "DG"}.count(f[1])) return "mode: " + line;
      const std::string& d = f[2];
      // The length comes first so that the indexes and substr calls after it stay within the
      // string.
      if (d.size() != 10 || d[4] != '-' || d[7] != '-' || !AllDigits(d.substr(0, 4)) || !AllDigits(d.substr(5, 2)) ||
          !AllDigits(d.substr(8, 2)))
        return "date: " + line;
      // Length and digits are tested before stoi, which therefore sees two digits each time.
      // "2405" fails because 24 is above 23.
      if (f[3].size() != 4 || !AllDigits(f[3]) || std::stoi(f[3].substr(0, 2)) > 23 || std::stoi(f[3].substr(2)) > 59)
        return "time: " + line;
    }
  }
  return "";
}

// Hour i and minute 2i make the times rise from 0000 to 1938 without leaving the valid range.
QsoList TwentyQsos() {
  QsoList log;
  const BandCode bands[] = {kBand3R5, kBand7, kBand14, kBand21, kBand28};
  for (int i = 0; i < 20; ++i) {
    CQsoData q;
    q.SetCall(("K" + std::to_string(i) + "ABC").c_str());
    q.SetBand(bands[i % 5]);
    q.SetMode(kModeCW);
    q.SetTime(test::UtcAt(2024, 11, 23, i, i * 2));
    q.SetSent("59925");
    q.SetRcvd(("599" + std::to_string(3 + i % 5)).c_str());
    // The remarked QSOs (0, 3, 6 and so on) fall on all five bands, so the 14 MHz remark also
    // meets bands it does not fit.
    if (i % 3 == 0) q.SetRemarks(" 14.0255MHz");
    if (i == 7) q.SetDupeFlag(1);
    log.push_back(q);
  }
  return log;
}

TEST(CabrilloFormatCheck, BothVersionsOfA20QsoLogPass) {
  for (int version : {3, 2}) {
    CabrilloOptions o;
    o.version = version;
    o.callsign = "QQ1QQQ";
    o.contestName = "CQ-WW-CW";
    o.categoryText = "SINGLE-OP";
    o.tx = 0;
    o.mode = 0;
    o.power = 1;
    o.band = 0;
    o.overlay = 0;
    o.assisted = 1;
    o.claimedScore = 123456;
    o.createdBy = "QUELBRIX V0.10 by QQ1QQQ";
    o.address[0] = "1-2-3 Chiyoda";
    o.address[2] = "Japan";
    o.soapbox[0] = "I enjoyed the contest.";
    // EMAIL is in the 3.0 tag set only, so the 2.0 pass also shows that the writer leaves the
    // address out there.
    o.email = "op@example.org";
    FakeCabrilloScoring scoring;
    std::string text = CabrilloText(o, 0, TwentyQsos(), {}, scoring);
    // On disk every line ends CR LF.
    std::string disk;
    for (char c : text) disk += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(CheckCabrillo(disk, version), "") << "V" << version << "\n" << text;
    const std::string header = CabrilloHeader(o, 0);
    // All line ends, less one for END-OF-LOG and less those of the header, leave the QSO lines.
    // The total of 20 includes QSO 7, so a set dupe flag does not remove a line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') - 1 - std::count(header.begin(), header.end(), '\n'), 20);
  }
}

TEST(CabrilloFormatCheck, TheCheckerCatchesBrokenFiles) {
  const std::string good = "START-OF-LOG: 3.0\r\nCALLSIGN: QQ1QQQ\r\n"
                           "QSO: 14025 CW 2024-11-23 0005 QQ1QQQ 599 25 K1ABC 599 05\r\nEND-OF-LOG:\r\n";
  // The unbroken text must pass first, or the faults found below would prove nothing about the
  // changes.
  EXPECT_EQ(CheckCabrillo(good, 3), "");
  struct Case { std::string from, to; };
  // In order these give an unknown tag, a bad date, an hour of 24, nine QSO words instead of ten,
  // a missing last line and a version that differs from the one asked for.
  const Case broken[] = {
      {"CALLSIGN", "CALLSING"}, {"2024-11-23", "2024/11/23"}, {"0005", "2405"}, {" 05\r\n", "\r\n"},
      {"END-OF-LOG:\r\n", ""}, {"3.0", "2.0"},
  };
  for (const auto& b : broken) {
    std::string text = good;
    // Only the first match is replaced. Each from string must occur in the good text, since
    // replace throws on npos.
    text.replace(text.find(b.from), b.from.size(), b.to);
    EXPECT_NE(CheckCabrillo(text, 3), "") << b.from;
  }
}

}  // namespace
}  // namespace qbx
