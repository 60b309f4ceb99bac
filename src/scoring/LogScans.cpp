#include "scoring/LogScans.h"

#include <string_view>

#include "contest/ExchangeText.h"

namespace qbx {
namespace {

enum class ExchangeCut { kNone, kLeadingDigits, kFirstTwo };

ExchangeCut CutOf(int contest) {
  switch (contest) {
    case 1: case 2: case 3: case 4: case 5: case 13: case 33: case 64: case 109: case 110: case 120: case 186:
    case 195:
      return ExchangeCut::kLeadingDigits;
    case 25: case 57: case 221:
      return ExchangeCut::kFirstTwo;
    default:
      return ExchangeCut::kNone;
  }
}

void Cut(std::string& text, ExchangeCut cut) {
  if (cut == ExchangeCut::kLeadingDigits) {
    CutAfterLeadingDigits(text);
  } else if (text.size() > 2) {
    text.resize(2);
  }
}

}  // namespace

void MarkBandsWorkedForExchange(const QsoList& log, int contest, const std::string& exchange, ModeCode mode,
                                ExchangeWorkedBands& out, std::string* compared) {
  out.fill(0);
  if (compared) compared->clear();
  const ExchangeCut cut = CutOf(contest);
  if (cut == ExchangeCut::kNone) return;
  std::string x = exchange;
  StripReportFromExchange(x, mode);
  Cut(x, cut);
  std::string y;  // one buffer for the whole walk
  for (const CQsoData& q : log) {
    if (q.GetDupeFlag() != 0 || q.GetBand() >= kBandCount) continue;
    if (compared) *compared = x;
    y.assign(q.GetRcvd());
    StripReportFromExchange(y, q.GetMode());
    Cut(y, cut);
    if (y == x) out[q.GetBand()] = 1;
  }
}

int CountWorkedContinents(const QsoList& log, IEntityLookup& entities,
                          const std::function<int(ModeCode, BandCode)>& excluded, std::string& text) {
  // Flags in the order the words are written.
  static constexpr std::string_view kWords[] = {"AS", "OC", "NA", "SA", "AF", "EU"};
  bool worked[6] = {};
  EntityInfo info;
  for (const CQsoData& q : log) {
    if (q.GetDupeFlag() != 0 || (excluded && excluded(q.GetMode(), q.GetBand()) != 0)) continue;
    const std::string_view call = q.GetCall();
    if (call.size() >= 3 && call.substr(call.size() - 3) == "/MM") continue;
    info.Clear();
    entities.LookupEntity(call, 0, info);
    const std::string_view continent = info.continent == "AN" ? std::string_view("SA") : info.continent;
    for (std::size_t i = 0; i < 6; ++i) {
      if (continent == kWords[i]) worked[i] = true;
    }
  }
  text.clear();
  int count = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    if (!worked[i]) continue;
    text.append(kWords[i]);
    text.push_back(' ');
    ++count;
  }
  return count;
}

}  // namespace qbx
