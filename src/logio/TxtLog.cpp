/*
 * Builds three texts from a QSO list: the column log, the numbered check list and the stations
 * without locator. The column log and the station list share one line builder, which the station
 * list calls with default options; the check list takes its lines from the QSO itself. The log is
 * only read.
 */
#include "logio/TxtLog.h"

#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "dupe/CtyDatShellSort.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {

void PadWithBlanks(std::string& text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
}

int IsCallInList(std::string_view call, const std::vector<std::string>& list, std::size_t n) {
  for (std::size_t i = 0; i < n && i < list.size(); ++i)
    if (list[i] == call) return 1;
  return 0;
}

std::string TxtLogBandText(BandCode band, bool show18) {
  if (band == kBand136K) return "0.136";
  std::string text = BandText(band, show18);
  if (text.size() >= 3) text.resize(text.size() - 3);
  // The GHz bands have lost their unit above, so 10 GHz stands as "10" and becomes "10000", in MHz
  // like the other bands.
  if (band >= kBand10G && band <= kBand248G) text += "000";
  return text;
}

namespace {

std::string Padded(std::string_view text, std::size_t width) {
  std::string s(text);
  PadWithBlanks(s, width);
  return s;
}

}  // namespace

std::string TxtLogLine(const CQsoData& q, const TxtLogOptions& o) {
  const TimeFields f = o.utc ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
  char head[96];
  std::snprintf(head, sizeof head, o.zeroPadDate ? "%04d/%02d/%02d %02d:%02d %-13s " : "%4d/%d/%d %02d:%02d %-13s ",
                f.year, f.month, f.day, f.hour, f.minute, q.GetCall());
  std::string line = head;
  // Padding only widens: a text longer than its column is written whole and pushes the later
  // columns to the right.
  line += Padded(TxtLogBandText(q.GetBand(), o.show18), 8);
  line += Padded(q.GetModeText(), 7);
  line += Padded(q.GetSent(), 12);
  line += Padded(q.GetRcvd(), 12);
  line += Padded(q.GetOperator(), 12);
  // The comment is cut but not padded, so the remarks begin one blank after wherever it ends.
  line += CutCp932(o.comment, 20);
  line += ' ';
  line += q.GetRemarks();
  return line;
}

std::string TxtLogOf(const QsoList& log, const TxtLogOptions& options) {
  std::string out;
  // 110 bytes a line is only an estimate to save regrowth; longer lines still fit.
  out.reserve(log.size() * 110);
  for (const CQsoData& q : log) {
    out += ' ';
    out += TxtLogLine(q, options);
    out += '\n';
  }
  return out;
}

std::string CheckListOf(const QsoList& log, bool utc, bool show18) {
  std::vector<const CQsoData*> rows;
  rows.reserve(log.size());
  std::vector<Key20> keys;
  keys.reserve(log.size());
  for (const CQsoData& q : log) {
    rows.push_back(&q);
    Key20 key;
    // The key is filled with zeros so that nothing undefined follows a short call when keys are
    // compared. kCallSize must not exceed the key's size, or the copy would run past it.
    key.fill('\0');
    std::memcpy(key.data(), q.GetCall(), strnlen(q.GetCall(), CQsoData::kCallSize));
    keys.push_back(key);
  }
  std::string out;
  out.reserve(32 + log.size() * 80);
  char text[48];
  std::snprintf(text, sizeof text, "Worked %4zu stations\n\n", log.size());
  out += text;
  if (rows.empty()) return out;
  std::vector<Key20> sorted;
  std::vector<int> index;
  ShellSortKeys20(keys, sorted, index);
  // index is read from 1 to the number of rows, but its values are places in rows counted from 0.
  for (std::size_t i = 1; i <= rows.size(); ++i) {
    std::snprintf(text, sizeof text, "%4zu ", i);
    out += text;
    out += rows[static_cast<std::size_t>(index[i])]->FormatQsoLine(utc, true, show18);
    out += '\n';
  }
  return out;
}

std::string StationsWithoutGlOf(const QsoList& log, const std::function<bool(std::string_view call)>& hasLocator,
                                bool show18) {
  TxtLogOptions options;
  options.show18 = show18;
  std::unordered_set<std::string> written;
  std::string out;
  for (const CQsoData& q : log) {
    if (written.size() >= kMaxStationsWithoutGl) break;
    const std::string call = q.GetCall();
    // "QQ1ABC/1" is left out, "QQ1ABC/QRP" is not.
    if (call.size() >= 2 && call[call.size() - 2] == '/') continue;
    if (written.count(call) != 0) continue;
    if (hasLocator && hasLocator(call)) continue;
    out += ' ';
    out += TxtLogLine(q, options);
    out += '\n';
    // Only calls written out are remembered, so the size of the set is also the number of lines.
    written.insert(call);
  }
  return out;
}

}  // namespace qbx
