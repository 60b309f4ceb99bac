/*
 * Builds the received-exchange box from what is known about a call: an earlier QSO, the entity's
 * zones or a list file. The public fills that write the box first check that it holds no more than
 * a report, then put that report back in front of the text they found. A return of 0 leaves the
 * box untouched so that the caller can try another fill, while 1 ends the search even when nothing
 * was found to add. The object keeps only its context, so the fills share no results with each
 * other.
 */
#include "contest/ExchangeAutoFill.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/IaruHqList.h"
#include "contest/TextChecks.h"
#include "platform/AsciiChars.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "ports/EntityInfo.h"

namespace qbx {
namespace {

constexpr std::size_t kBoxMax = 29;

bool In(int contest, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), contest) != list.end();
}

// The lines of a list file of the program folder (any case of its name); none when missing.
std::optional<std::vector<std::string>> ListFileLines(const std::string& folder, std::string_view name) {
  const std::optional<std::string> path = FindFileNoCase(folder, name);
  if (!path) return std::nullopt;
  const std::optional<std::string> text = ReadWholeFile(*path);
  if (!text) return std::nullopt;
  return SplitLines(*text);
}

// The report part of a box: its first 2 (phone) or 3 characters.
std::string ReportOf(std::string_view box, ModeCode mode) {
  return std::string(box.substr(0, std::min(box.size(), ExchangeReportLength(mode))));
}

// The limit covers report and text together, so after a "599" at most 26 bytes of text remain.
std::string Joined(std::string_view report, std::string_view text, std::size_t max = kBoxMax) {
  return CutCp932(std::string(report) + std::string(text), max);
}

}  // namespace

// An empty or half-typed report passes too. ReportOf then returns just what is there, so a box "5"
// filled with zone "25" becomes "525"; no fill completes the report.
bool HoldsOnlyReport(std::string_view box, ModeCode mode) {
  return std::min(box.size(), kBoxMax) <= ExchangeReportLength(mode);
}

std::string ExchangeAutoFill::EntityPrefix(std::string_view call, std::string* cqZone, std::string* ituZone) const {
  EntityInfo info;
  // Without a lookup the info keeps its initial values, and the callers go on with those.
  if (c_.entities != nullptr) c_.entities->LookupEntity(call, 1, info);
  if (cqZone) *cqZone = info.cqZone;
  if (ituZone) *ituZone = info.ituZone;
  return info.prefix;
}

int ExchangeAutoFill::FillExchangeFromPreviousQso(const CQsoData* earlier, std::string& box) const {
  if (!HoldsOnlyReport(box, c_.mode) || earlier == nullptr) return 0;
  std::string text = earlier->GetRcvd();
  // The last character goes before the all-digit tests below, so they judge the text without it.
  if (c_.ignoreLastChar == 1 && !text.empty()) text.pop_back();
  // With no report in the exchange there is nothing to strip, and the contest cases below are
  // skipped: the earlier text replaces the whole box.
  if (c_.noReport) {
    box = CutCp932(text, kBoxMax);
    return 1;
  }
  // The strip uses the mode of the earlier QSO, the new report the current one. An earlier phone
  // "5925" gives "25", which after a CW "599" becomes "59925".
  StripReportFromExchange(text, earlier->GetMode());
  const std::string report = ReportOf(box, c_.mode);
  const int n = c_.contest;
  if (n == kContestKcwaCw) {
    text = CutCp932(text, 2);
  } else if (In(n, {kContestRussianDx, kContestUkrainianDxClassicRtty, kContestHolyland,
                    kContestDutchPaccOld, kContestWapcDxUntil2018, kContestRussianWwDigital,
                    kContestRussianWwPsk, kContestUkrainianDxDigi, kContestDutchPacc,
                    kContestUbaPsk63Prefix, kContestWapcDx2019, kContestYuDx, kContestWapcDx,
                    kContestJag, kContestRussianWwRtty})) {
    if (IsAllDigits(text) == 1) return 0;  // a serial number is not carried over
  } else if (n == kContestRsgbIota) {
    if (IsAllDigits(text) == 1) return 0;
    std::size_t digits = 0;
    while (digits < text.size() && IsAsciiDigit(text[digits])) ++digits;
    // An earlier "001AS007" gives ".AS007": the leading serial is dropped and the dot marks where
    // the new number has to go in.
    text = "." + text.substr(digits);  // only the reference is carried over
  } else if (n == kContestUkEiDx) {
    if (IsAllDigits(text) == 1 || text.size() < 2) return 0;
    // The last two characters are kept, so "001KT" gives "KT"; a shorter text has no such part and
    // was refused above.
    text = text.substr(text.size() - 2);
  } else if (In(n, {kContestJag2021To2022, kContestJag2024To2025})) {
    if (text.starts_with('X')) text.clear();
  }
  box = Joined(report, text);
  return 1;
}

// Follows the same path as FillExchangeFromPreviousQso but with its own contest lists: it has no
// case for contests without a report or for RSGB IOTA, and refuses serials in fewer contests. A
// change to one method does not reach the other.
int ExchangeAutoFill::LookupPreviousExchange(const CQsoData* earlier, std::string& text) const {
  if (!HoldsOnlyReport(text, c_.mode)) return 0;
  if (earlier == nullptr) return 1;
  std::string found = earlier->GetRcvd();
  if (c_.ignoreLastChar == 1 && !found.empty()) found.pop_back();
  StripReportFromExchange(found, earlier->GetMode());
  const std::string report = ReportOf(text, c_.mode);
  const int n = c_.contest;
  if (n == kContestKcwaCw) {
    found = CutCp932(found, 2);
  } else if (In(n, {kContestRussianDx, kContestHolyland, kContestDutchPaccOld,
                    kContestWapcDxUntil2018, kContestRussianWwPsk, kContestDutchPacc,
                    kContestUbaPsk63Prefix, kContestWapcDx2019, kContestWapcDx, kContestJag})) {
    if (IsAllDigits(found) == 1) return 0;
  } else if (n == kContestUkEiDx) {
    if (IsAllDigits(found) == 1 || found.size() < 2) return 0;
    found = found.substr(found.size() - 2);
  } else if (In(n, {kContestJag2021To2022, kContestJag2024To2025})) {
    // Here the "X" is kept as a mark, where the box fill above clears the text.
    if (found.starts_with('X')) found = "X";
  }
  text = Joined(report, found);
  return 1;
}

int ExchangeAutoFill::AutoFillCqZone(std::string_view call, std::string& box) const {
  if (!HoldsOnlyReport(box, c_.mode)) return 0;
  std::string zone;
  const std::string prefix = EntityPrefix(call, &zone);
  // These entities return 0 with the box unchanged, so the caller can still try another fill for
  // them.
  if (In(c_.contest, {kContestCqWwRttyDx, kContestCqWw160m}) && (prefix == "K" || prefix == "VE"))
    return 0;
  if (c_.contest == kContestKcj && (prefix == "JA" || prefix == "JD/o" || prefix == "JD/m"))
    return 0;
  box = Joined(ReportOf(box, c_.mode), zone);
  return 1;
}

// Does not test the box itself, so callers must have checked HoldsOnlyReport with the same mode.
// In the IARU contest a listed society wins over the ITU zone; a call that is not listed falls
// through to the zone.
int ExchangeAutoFill::ZoneInto(std::string_view call, std::string& box, ModeCode mode) const {
  std::string code;
  if (c_.contest == kContestIaruHf && c_.iaruHq != nullptr &&
      c_.iaruHq->LookupIaruHqSociety(call, code) == 1) {
    box = Joined(ReportOf(box, mode), code);
    return 1;
  }
  std::string itu;
  const std::string prefix = EntityPrefix(call, nullptr, &itu);
  // The contest's own country gets no zone, and the 0 tells the caller that the box was not
  // written.
  if ((c_.contest == kContestLzDx && prefix == "LZ") ||
      (c_.contest == kContestCroatianDx && prefix == "9A"))
    return 0;
  box = Joined(ReportOf(box, mode), itu);
  return 1;
}

int ExchangeAutoFill::AutoFillZone(std::string_view call, std::string& box) const {
  if (!HoldsOnlyReport(box, c_.mode)) return 0;
  ZoneInto(call, box, c_.mode);
  return 1;  // the home stations of 72 and 234 are handled by leaving the box
}

int ExchangeAutoFill::AutoFillZoneText(std::string_view call, std::string& text, ModeCode mode) const {
  if (text.empty() || !HoldsOnlyReport(text, mode)) return 0;
  // Works on a copy, so the caller's text stays as it was when ZoneInto refuses the station.
  std::string box = text;
  if (ZoneInto(call, box, mode) == 0) return 0;
  text = CutCp932(box, 30);
  return 1;
}

int ExchangeAutoFill::AutoFillRussianOblast(std::string_view call, std::string& box, bool& focusNumberBox) const {
  // Cleared before the first return, so the caller never sees a value from an earlier call.
  focusNumberBox = false;
  if (!HoldsOnlyReport(box, c_.mode)) return 0;
  const std::string prefix = EntityPrefix(call);
  std::string oblast;
  // These two entities have one fixed code each; only UA and UA9 need the list file.
  if (prefix == "UA2") {
    oblast = "KA";
  } else if (prefix == "R1FJ") {
    oblast = "FJ";
  } else if (prefix == "UA" || prefix == "UA9") {
    std::string second;
    // The result can be ignored because a failed read leaves the oblast empty, which the steps
    // below handle.
    ReadRussiaOblast(c_.programFolder, call, second, oblast);
  }
  if (c_.contest == kContestRussianRadioRtty && oblast.empty()) {
    // The box has not been changed yet, so the report check inside AutoFillCqZone passes again.
    AutoFillCqZone(call, box);
    focusNumberBox = true;
    return 1;
  }
  box = Joined(ReportOf(box, c_.mode), oblast);
  return 1;
}

int ExchangeAutoFill::AutoFillUkrainianOblast(std::string_view call, std::string& box) const {
  if (!HoldsOnlyReport(box, c_.mode)) return 0;
  std::string oblast;
  // Other entities, and calls not found in the list, leave the oblast empty: the box keeps its
  // report and the result is still 1.
  if (EntityPrefix(call) == "UR") ReadUkraineOblast(c_.programFolder, call, oblast);
  box = Joined(ReportOf(box, c_.mode), oblast);
  return 1;
}

int ExchangeAutoFill::AutoFillEuDxRegion(std::string_view call, std::string& box) const {
  if (!HoldsOnlyReport(box, c_.mode)) return 0;
  std::string prefix = EntityPrefix(call);
  if (prefix.empty()) return 0;
  // The empty branch protects S5 from the last one, which would cut its digit and leave "S". The
  // order matters in the same way for P4 and the PJ entities, which need "PA" and not "P" or "PJ";
  // a prefix such as "OH0" does become "OH".
  if (prefix == "S5") {
  } else if (prefix[0] == 'F' || prefix[0] == 'I') {
    prefix.resize(1);
  } else if (prefix == "OX") {
    prefix = "OZ";
  } else if (prefix == "CU") {
    prefix = "CT";
  } else if (prefix == "P4" || prefix == "PJ2" || prefix == "PJ4" || prefix == "PJ5" || prefix == "PJ7") {
    prefix = "PA";
  } else if (IsAsciiDigit(prefix.back())) {
    prefix.pop_back();
  }
  const std::optional<std::vector<std::string>> lines = ListFileLines(c_.programFolder, "EUDX.md");
  // A missing list gives 0, whereas a prefix that is not in the list gets the ITU zone after the
  // loop.
  if (!lines) return 0;
  for (const std::string& line : *lines) {
    const std::vector<std::string> w = SplitWords(line);
    if (w.empty() || w[0].size() > 16) continue;
    // The last character of the first word is ignored: "PAx" answers for the prefix "PA". The
    // first matching line wins.
    if (std::string_view(w[0]).substr(0, w[0].size() - 1) != prefix) continue;
    std::string region = w.size() > 1 ? w[1] : std::string();
    if (prefix != "LX") region = CutCp932(region, 2);
    box = Joined(ReportOf(box, c_.mode), region);
    return 1;
  }
  ZoneInto(call, box, c_.mode);
  return 1;
}

int ReadRussiaOblast(const std::string& programFolder, std::string_view call, std::string& second,
                     std::string& oblast) {
  second.clear();
  oblast.clear();
  if (call.size() <= 2 || call.find('/') != std::string_view::npos) return 0;
  std::string key;
  // Looks for the first digit directly followed by a byte from 'A' up, so "RA3ABC" gives the key
  // "3A". The unsigned comparison also lets bytes above 0x7F pass.
  for (std::size_t i = 0; i + 1 < call.size(); ++i) {
    if (IsAsciiDigit(call[i]) && static_cast<unsigned char>(call[i + 1]) >= 'A') {
      key = std::string(call.substr(i, 2));
      break;
    }
  }
  if (key.empty()) return 0;
  const std::optional<std::vector<std::string>> lines = ListFileLines(programFolder, "Russia.md");
  if (!lines) return 0;
  for (const std::string& line : *lines) {
    const std::vector<std::string> w = SplitWords(std::string_view(line).substr(0, 1024));
    if (w.size() < 3) continue;
    const std::string& keys = w[2];
    // The keys are two characters, each followed by a comma, hence the step of 3. The scan stops
    // at the first place without that comma, so "9A,9B" finds only "9A" and the last key needs its
    // comma too.
    for (std::size_t at = 0; at + 2 < keys.size() && keys[at + 2] == ','; at += 3) {
      if (keys.compare(at, 2, key) == 0) {
        oblast = w[0];
        second = w[1];
        return 1;
      }
    }
  }
  return 0;
}

int ReadUkraineOblast(const std::string& programFolder, std::string_view call, std::string& oblast) {
  oblast.clear();
  if (call.size() <= 2 || call.find('/') != std::string_view::npos) return 0;
  char letter = 0;
  // Takes the first letter that directly follows a digit: "UR5EAA" gives 'E'. A call without such
  // a pair returns 0 before the file is read.
  for (std::size_t i = 1; i < call.size(); ++i) {
    if (IsAsciiDigit(call[i - 1]) && static_cast<unsigned char>(call[i]) >= 'A') {
      letter = call[i];
      break;
    }
  }
  if (letter == 0) return 0;
  const std::optional<std::vector<std::string>> lines = ListFileLines(programFolder, "URDX.md");
  if (!lines) return 0;
  for (const std::string& line : *lines) {
    const std::vector<std::string> w = SplitWords(line);
    if (w.size() >= 2 && w[1][0] == letter) {
      oblast = w[0];
      return 1;
    }
  }
  return 0;
}

}  // namespace qbx
