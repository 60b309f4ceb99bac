/*
 * Builds the lines of the Access CSV and loads and saves the station settings that go into them.
 * AccessLineOf takes one QSO, the options and the entity, has small helpers work out the text of
 * single columns, and passes each text to AppendQuoted; the order of those calls is the column
 * order. Several helpers choose by contest number, since the place of a code, word or locator in
 * the received exchange depends on the contest. A helper that finds nothing returns an empty text,
 * so its column stays in place.
 */
#include "logio/AccessCsv.h"

#include <cstdio>
#include <cstdlib>

#include "app/ModeCode.h"
#include "app/OneOf.h"
#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "logio/ExportHelpers.h"
#include "logio/HamlogPastData.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// The prompt takes index 0, so each entry's index equals the number shown in it: index 3 holds "3:
// Rig 3".
std::vector<std::string> NumberedList(const char* prompt, const char* stem, int count) {
  std::vector<std::string> list{J(prompt)};
  for (int i = 1; i <= count; ++i) list.push_back(std::to_string(i) + ": " + stem + " " + std::to_string(i));
  return list;
}

// None of these six values can be the second byte of a CP932 character, so a split at white space
// never cuts one in half.
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Word i (from 0) of the text: runs of characters other than white space.
std::string WordOf(std::string_view text, int word) {
  std::size_t i = 0;
  std::string_view found;
  // Once the text is used up, found becomes empty, so asking for a word past the last one gives an
  // empty string.
  for (int w = 0; w <= word; ++w) {
    while (i < text.size() && IsWhite(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsWhite(text[i])) ++i;
    found = text.substr(start, i - start);
  }
  return std::string(found);
}

// A text between double quotes: a quote inside is doubled so the column stays whole.
// Appends the text in double quotes, a double quote inside it doubled, then the separator (if any).
void AppendQuoted(std::string& line, std::string_view text, const char* separator = ",") {
  line += '"';
  for (std::size_t at = 0;;) {
    const std::size_t quote = text.find('"', at);
    if (quote == std::string_view::npos) {
      line.append(text.substr(at));
      break;
    }
    // The piece includes the quote that was found and the next line adds its twin: a"b goes out as
    // "a""b".
    line.append(text.substr(at, quote + 1 - at));
    line += '"';
    at = quote + 1;
  }
  line += '"';
  line += separator;
}

// Goes by width alone: "59925" gives "599" in a mode that is not phone, and "5925" gives "59" in
// phone. A shorter exchange is taken whole. In a contest without reports the column gets a fixed
// full report instead.
std::string Report(std::string_view exchange, ModeCode mode, bool noReport) {
  const bool phone = IsPhoneMode(mode);
  if (noReport) return phone ? "59" : "599";
  return std::string(exchange.substr(0, std::min<std::size_t>(exchange.size(), phone ? 2 : 3)));
}

std::string WithoutReport(std::string_view rcvd, ModeCode mode) {
  std::string t(rcvd);
  StripReportFromExchange(t, mode);
  return t;
}

// A frequency noted in the remarks wins over the band. Otherwise the band's display text loses its
// last three characters, so "1.8MHz" gives "1.8"; a text shorter than three becomes empty instead
// of wrapping the length. From kBand10G to kBand248G three zeros are added: a text "24GHz" would
// give "24000".
std::string FrequencyText(const CQsoData& q, bool show18) {
  std::string out;
  if (FreqFromRemark(out, q.GetRemarks()) > 0) return out;
  const BandCode band = q.GetBand();
  if (band == kBand136K) return "0.136";
  std::string text = BandText(band, show18);
  text.resize(text.size() >= 3 ? text.size() - 3 : 0);
  if (band >= kBand10G && band <= kBand248G) text += "000";
  return text;
}

// For kContestCwOpen the second word is taken, so "12 KEN" gives "KEN". Contests not named here
// leave the column empty.
std::string ContestWord(std::string_view rcvd, ModeCode mode, int contest) {
  if (contest == kContestTaraGridDip) return WordOf(rcvd, 0);
  if (contest == kContestNaQsoParty || contest == kContestTaraSkirmish)
    return WordOf(WithoutReport(rcvd, mode), 0);
  if (contest == kContestCwOpen) return WordOf(rcvd, 1);
  return {};
}

std::string GridColumn(const CQsoData& q, int contest) {
  const std::string rcvd = q.GetRcvd();
  std::string candidate;
  // The first group has a report in front of the locator that must go first; the second group's
  // exchange is searched as received.
  if (OneOf(contest, {kContestHiroshimaWas, kContestToecWwGrid, kContestDigiFest})) {
    candidate = WithoutReport(rcvd, q.GetMode());
  } else if (OneOf(contest,
                {kContestStewPerry, kContestMakrothen, kContestCqWwVhf, kContestWwDigi,
                 kContestBataviaFt8, kContestYbdxpiFt8, kContestArrlIntlDigital,
                 kContestJagDigital2023To2025, kContestFtChallenge, kContestQrpSprintDigital2025,
                 kContestCqWwVhfDigital, kContestAllOkayamaFt8Ft4, kContestJagDigital,
                 kContestFt4Ft8Dx, kContestRsgbFt4})) {
    candidate = rcvd;
  } else if (contest == kContestTaraGridDip) {
    // The first word of this exchange goes to ContestWord, the second is the locator.
    candidate = WordOf(rcvd, 1);
  } else {
    // The other contests use the locator in the remarks, returned as written there and not passed
    // through TakeGridSquare.
    std::string out;
    GridFromRemark(q, out);
    return out;
  }
  return TakeGridSquare(candidate);
}

}  // namespace

const std::vector<std::string>& AccessRigList() {
  static const std::vector<std::string> list = NumberedList("RIGを選択してください", "Rig", 17);
  return list;
}

const std::vector<std::string>& AccessAntennaList() {
  static const std::vector<std::string> list = NumberedList("ANTを選択してください", "Antenna", 25);
  return list;
}

const std::vector<std::string>& AccessQthList() {
  static const std::vector<std::string> list = NumberedList("QTHを選択してください", "QTH", 16);
  return list;
}

AccessStationData LoadAccessStationData(IniStore& ini, bool show18) {
  AccessStationData d;
  for (BandCode b = 0; b < kBandCount; ++b) {
    // The key is the display text, so for a band whose text depends on show18, values saved with
    // one setting are not found with the other. Loading and saving must use the same show18.
    const std::string key = BandText(b, show18);
    d.rig[b] = ReadIntSetting(ini, "AccessRig", key);
    d.antenna[b] = ReadIntSetting(ini, "AccessAnt", key);
    d.power[b] = ReadIntSetting(ini, "AccessPow", key);
  }
  return d;
}

void SaveAccessStationData(IniStore& ini, const AccessStationData& d, bool show18) {
  for (BandCode b = 0; b < kBandCount; ++b) {
    const std::string key = BandText(b, show18);
    WriteIntSetting(ini, "AccessRig", key, d.rig[b]);
    WriteIntSetting(ini, "AccessAnt", key, d.antenna[b]);
    WriteIntSetting(ini, "AccessPow", key, d.power[b]);
  }
}

int GridFromRemark(const CQsoData& qso, std::string& out) {
  out.clear();
  const std::string_view remarks = qso.GetRemarks();
  if (remarks.size() < 4) return 0;
  for (int w = 0; w < 6; ++w) {
    const std::string word = WordOf(remarks, w);
    if (IsGridLocator4(word) == 1 || IsGridLocator6(word) == 1) {
      out = word;
      return 1;
    }
  }
  return 0;
}

std::string AccessJccCode(std::string_view rcvd, ModeCode mode, BandCode band, int contest, int jccRule) {
  // These contests ignore jccRule. kContest6mAndDown and kContestFieldDay are handled here only on
  // band codes 13 to 21, kContest6mAndDownFieldDayOld on 12 as well; on their other bands they go
  // on to the jccRule switch.
  if (OneOf(contest, {kContestZenshiZengun, kContestKantoUhf, kContestNiigata2400, kContestGigahertz,
                   kContestAllAsahikawa}) ||
      (OneOf(contest, {kContest6mAndDown, kContestFieldDay}) && band >= 13 && band <= 21) ||
      (contest == kContest6mAndDownFieldDayOld && band >= 12 && band <= 21)) {
    std::string t(rcvd);
    CutAfterLeadingDigits(t);
    StripReportFromExchange(t, mode);
    return t;
  }
  const std::string bare = WithoutReport(rcvd, mode);
  if (contest == kContestHiroshimaWas)
    return IsAllDigits(bare) == 1 && bare.size() >= 4 ? bare : std::string();
  if (contest == kContestKagoshima || contest == kContestOita) {
    // Length is tested twice: here on the exchange without its report, and after the cut, where
    // fewer than four characters give an empty column.
    if (bare.size() <= 2 || bare.ends_with("KJ")) return {};
    std::string t = bare;
    CutAfterLeadingDigits(t);
    return t.size() < 4 ? std::string() : t;
  }
  if (contest == kContestTokyoUhf || contest == kContestTokyoCw) {
    // Exactly three digits are accepted and the first picks the mapping: "013" becomes "1013",
    // "101" becomes "100101", any number from 200 to 299 becomes "10002", and "413" becomes
    // "10005" by its second digit. Other numbers give an empty column.
    if (bare.size() != 3 || IsAllDigits(bare) != 1) return {};
    switch (bare[0]) {
      case '0': return "1" + bare;
      case '1': return "100" + bare;
      case '2': return "10002";
      case '4':
        switch (bare[1]) {
          case '0': return "10004";
          case '1': return "10005";
          case '2': return "10006";
          case '3': return "10007";
          default: return {};
        }
      default: return {};
    }
  }
  std::string t = bare;
  // Rule 2 turns "1001H" into "1001". A text too short for the cut of rule 3 or 4 stays as it is
  // and is then dropped by the four-character test below the switch.
  switch (jccRule) {
    case 1: break;
    case 2: if (!t.empty()) t.pop_back(); break;
    case 3: if (t.size() > 1) t.resize(t.size() - 2); break;
    case 4: if (t.size() > 2) t.resize(t.size() - 3); break;
    case 5: {
      // The length is tested before the digits are picked and the result skips the later test, so
      // "12AB" gives "12".
      if (bare.size() < 4) return {};
      std::string digits;
      for (char c : bare)
        if (c >= '0' && c <= '9') digits += c;
      return digits;
    }
    default: return {};
  }
  return t.size() >= 4 ? t : std::string();
}

std::string AccessLineOf(const CQsoData& q, const AccessOptions& o, const AccessEntity& entity) {
  const TimeFields f = LocalFields(q.GetTime());
  // The band indexes the station arrays below, so a code past the last band is taken as 0.
  const BandCode band = q.GetBand() < kBandCount ? q.GetBand() : 0;
  const ModeCode mode = q.GetMode();
  const std::string rcvd = q.GetRcvd();
  const bool noReport = IsNoReportContest(o.contest) != 0;
  char text[96];
  // Month and day are padded with a space, hour and minute with a zero: "2024/ 3/ 5","09:07" and
  // then an empty third column.
  std::snprintf(text, sizeof text, "\"%4d/%2d/%2d\",\"%02d:%02d\",\"\",", f.year, f.month, f.day, f.hour, f.minute);
  std::string line;
  line.reserve(160);
  line += text;
  AppendQuoted(line, q.GetCall());
  AppendQuoted(line, FrequencyText(q, o.show18));
  AppendQuoted(line, ModeTextWithRate(mode, SpeedFromRemark(q.GetRemarks()), false));
  AppendQuoted(line, Report(q.GetSent(), mode, noReport));
  AppendQuoted(line, Report(rcvd, mode, noReport));
  AppendQuoted(line, AccessJccCode(rcvd, mode, band, o.contest, o.jccRule));
  // A QSO that is not foreign gets 1. Otherwise the first three characters are read as a number,
  // so "005" is written as 5 and a code without leading digits as 0.
  int dx = 1;
  if (entity.foreign) dx = std::atoi(entity.hamlogDxCode.substr(0, 3).c_str());
  AppendQuoted(line, std::to_string(dx));
  AppendQuoted(line, ContestWord(rcvd, mode, o.contest));
  line += "\"\",\"\",\"\",";
  // Power, rig and antenna follow the QSO's band; the QTH number is the same on every line.
  for (int value : {o.station.power[band], o.qth, o.station.rig[band], o.station.antenna[band]})
    AppendQuoted(line, std::to_string(value));
  // Without the locator this is the last column, so it takes no comma and the line has one column
  // fewer.
  AppendQuoted(line, CutCp932(o.remarks, 32), o.gridLocator ? "," : "");
  if (o.gridLocator) AppendQuoted(line, GridColumn(q, o.contest), "");
  line += '\n';
  return line;
}

}  // namespace qbx
