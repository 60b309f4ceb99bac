/*
 * Parses a text dump of past contacts into numbered records and answers from them what is known of
 * a station and whether it was worked or confirmed. FromDump adds one entry per record to the
 * record vector and to both next-record vectors, so one number is valid in all three. A look-up
 * finds the first number in a map and follows the links to kEnd. Building and looking up must
 * reduce a call with the same functions, or stations are no longer found.
 */
#include "logio/HamlogPastData.h"

#include <cstdlib>

#include "contest/BaseCall.h"
#include "logio/HamlogCsv.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

void FillIfEmpty(std::string& out, const std::string& from) {
  if (out.empty()) out = from;
}

}  // namespace

// Only the power suffix goes; a portable part before it stays: "JA1ABC/1/QRP" becomes "JA1ABC/1".
std::string CutQrpSuffix(std::string_view call) {
  if (EndsWith(call, "/QRPP")) call.remove_suffix(5);
  else if (EndsWith(call, "/QRP")) call.remove_suffix(4);
  return std::string(call);
}

std::string HamlogHomeCall(std::string_view call) {
  const std::size_t slash = call.rfind('/');
  if (slash == std::string_view::npos) return std::string(call);
  // "JA1ABC/1" and "JA1ABC/KH0" end in a digit and keep the front part, "KH0/JA1ABC" ends in a
  // letter and keeps the back part; all three give JA1ABC.
  const bool cut = (!call.empty() && static_cast<unsigned char>(call.back()) <= '9') || EndsWith(call, "/P") ||
                   EndsWith(call, "/M") || EndsWith(call, "/MM");
  return std::string(cut ? call.substr(0, slash) : call.substr(slash + 1));
}

ModeCode HamlogRecordMode(std::string_view modeText) {
  // A text under two bytes is not parsed and gets this fixed code.
  if (modeText.size() < 2) return 5;
  return ParseModeOrEmission(modeText);
}

BandCode HamlogRecordBand(std::string_view frequencyText) {
  // A single character counts from '!' to '9', so "7" is converted, while a lone blank or letter
  // gives the fixed band code below, as an empty text does.
  const bool number = frequencyText.size() >= 2 ||
                      (frequencyText.size() == 1 && frequencyText[0] >= '!' && frequencyText[0] <= '9');
  if (!number) return 21;
  // strtod needs a terminated string, which a view does not promise; text that is no number gives
  // 0.
  return FrequencyToBand(std::strtod(std::string(frequencyText).c_str(), nullptr));
}

int IsPastDataComplete(std::string_view code, std::string_view qth, int qthCounts) {
  if (!code.empty()) return 1;
  return !qth.empty() && qthCounts == 1 ? 1 : 0;
}

int SameGridSquare(std::string_view a, std::string_view b) {
  return a.size() >= 4 && b.size() >= 4 && a.substr(0, 4) == b.substr(0, 4) ? 1 : 0;
}

std::string TakeGridSquare(std::string_view text) {
  // A longer locator is refused, not shortened: "PM95UX" gives an empty text, "PM95" comes back
  // unchanged.
  if (text.size() != 4) return {};
  const bool ok = text[0] >= 'A' && text[0] <= 'R' && text[1] >= 'A' && text[1] <= 'R' && text[2] >= '0' &&
                  text[2] <= '9' && text[3] >= '0' && text[3] <= '9';
  return ok ? std::string(text) : std::string();
}

void DoubleQuotes(std::string& text) {
  if (text.find('"') == std::string::npos) return;
  std::string out;
  out.reserve(text.size() + 4);
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  text = std::move(out);
}

void HamlogPastIndex::Link(std::unordered_map<std::string, Chain>& chains, std::vector<std::uint32_t>& next,
                           std::string key, std::uint32_t n) {
  // Called once per record for each vector, in record order, so the new slot is number n.
  next.push_back(kEnd);
  const auto [it, added] = chains.try_emplace(std::move(key), Chain{n, n});
  if (!added) {
    // Appending at the tail keeps dump order: if records 0 and 2 share a key, next[0] becomes 2,
    // next[2] stays kEnd and the chain holds first 0, last 2.
    next[it->second.last] = n;
    it->second.last = n;
  }
}

HamlogPastIndex HamlogPastIndex::FromDump(std::string_view dump) {
  HamlogPastIndex index;
  std::size_t lines = 0;
  // Line ends plus one bound the number of records, as the last line may lack its line end.
  for (char c : dump) lines += c == '\n' ? 1 : 0;
  index.records_.reserve(lines + 1);
  index.nextHome_.reserve(lines + 1);
  index.nextKey_.reserve(lines + 1);
  index.byHome_.reserve(lines + 1);
  index.byKey_.reserve(lines + 1);
  std::size_t at = 0;
  std::string line, call;
  while (at < dump.size()) {
    std::size_t end = dump.find('\n', at);
    if (end == std::string_view::npos) end = dump.size();
    line.assign(dump.substr(at, end - at));
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Together with the line end added below, the line is at most kHamlogLineBuffer - 1 bytes
    // long.
    if (line.size() >= kHamlogLineBuffer - 1) line.resize(kHamlogLineBuffer - 2);
    line += '\n';  // the last field ends at the line end
    ReadFirstCsvField(line, call);
    call = CutQrpSuffix(call);
    if (call.empty()) continue;  // the count line
    HamlogPastRecord r;
    ParseHamlogCsvLine(line, r.name, r.code, r.qth, r.gridLocator, r.frequency, r.mode, r.qsl);
    r.modeCode = HamlogRecordMode(r.mode);
    r.band = HamlogRecordBand(r.frequency);
    // Taken before the push_back below, so it is the number this record will get. Skipped lines
    // never reach this point, which keeps the vectors in step.
    const auto n = static_cast<std::uint32_t>(index.records_.size());
    Link(index.byHome_, index.nextHome_, HamlogHomeCall(call), n);
    Link(index.byKey_, index.nextKey_, GetBaseCall(call), n);
    // Moved only now, because both Link calls still read the call.
    r.call = std::move(call);
    index.records_.push_back(std::move(r));
  }
  return index;
}

HamlogPastIndex HamlogPastIndex::Load(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  return text ? FromDump(*text) : HamlogPastIndex{};
}

bool HamlogPastDataStops(const HamlogPastData& d, int stopRule, int qthCounts) {
  switch (stopRule) {
    case 0: return !d.name.empty() && !d.code.empty() && !d.qth.empty();
    case 1: return IsPastDataComplete(d.code, d.qth, qthCounts) == 1;
    case 2: return !d.name.empty();
    default: return false;
  }
}

// Newer records come first and FillIfEmpty never overwrites, so each field keeps its newest
// non-empty value and older records only close gaps.
HamlogPastData HamlogPastIndex::LookupHamlogPastData(std::string_view qsoCall, int stopRule, int qthCounts) const {
  HamlogPastData d;
  const std::string call = CutQrpSuffix(qsoCall);
  const auto it = byHome_.find(HamlogHomeCall(call));
  if (it == byHome_.end()) return d;
  const bool callHasSlash = call.find('/') != std::string::npos;
  for (std::uint32_t n = it->second.first; n != kEnd; n = nextHome_[n]) {
    const HamlogPastRecord& r = records_[n];
    if (r.call == call) {
      FillIfEmpty(d.name, r.name);
      FillIfEmpty(d.code, r.code);
      FillIfEmpty(d.qth, r.qth);
      FillIfEmpty(d.gridLocator, r.gridLocator);
    } else if (callHasSlash || r.call.find('/') != std::string::npos) {
      // For a QSO with "JA1ABC/1", a record of "JA1ABC" gives its name only; its code, QTH and
      // locator are passed over.
      FillIfEmpty(d.name, r.name);
    } else {
      continue;  // the same text cannot differ without a slash: nothing changed
    }
    if (HamlogPastDataStops(d, stopRule, qthCounts)) break;
  }
  return d;
}

bool HamlogQslCountsReceived(std::string_view qsl, const HamlogDataImportSettings& rules) {
  // A column of any other length is never counted as received.
  if (qsl.size() != 3) return false;
  if (rules.qslNExclude == 1)
    for (const std::string& c : rules.excludeChars)
      if (!c.empty() && c[0] == qsl[0]) return false;
  // With qslJset at 0 the first character alone decides; otherwise the third must be filled and
  // not be listed in noReceive.
  if (rules.qslJset == 0) return true;
  const char third = qsl[2];
  if (third == ' ' || third == '\0') return false;
  for (const std::string& c : rules.noReceive)
    if (!c.empty() && c[0] == third) return false;
  return true;
}

HamlogPastQsl HamlogPastIndex::LookupHamlogPastQsl(std::string_view qsoCall, ModeCode mode, BandCode band,
                                                   const HamlogDataImportSettings& rules) const {
  HamlogPastQsl q;
  const auto it = byKey_.find(GetBaseCall(CutQrpSuffix(qsoCall)));
  if (it == byKey_.end()) return q;
  for (std::uint32_t n = it->second.first; n != kEnd; n = nextKey_[n]) {
    const HamlogPastRecord& r = records_[n];
    // Only the first record of the chain sets this, whatever its band and mode.
    if (q.found == 0) q.latest = r.qsl.substr(0, 3);
    q.found = 1;
    if (r.modeCode == mode && r.band == band) {
      q.worked = 1;
      if (HamlogQslCountsReceived(r.qsl, rules)) {
        q.received = 1;
        // Nothing later can change the answer; without a received QSL the walk goes on through
        // older contacts.
        break;
      }
    }
  }
  return q;
}

}  // namespace qbx
