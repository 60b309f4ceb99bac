#include "contest/ContestSetupTable.h"

#include <string_view>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/rules/ContestRecord.h"

namespace qbx {

bool ContestUsesBand(int contest, BandCode band) {
  const bool warc = band == kBand10 || band == kBand18 || band == kBand24;
  const bool noWarc = ContestIsMember(contest, kMemberNoWarcBands);
  if (warc && noWarc) return false;
  // The band rule moves the entry form onto the contest's bands; a band it would move away
  // from (typed by hand or imported) is not one of them. 136 kHz lies outside every limited
  // range: above an upper limit in band-code order, below a lower one in frequency order.
  const BandRule& rule = ContestSetup(contest).band;
  if (rule.Empty()) return true;
  if (band == kBand136K) return false;
  return rule.Apply(band) == band;
}

PointTables UniformPointTables(int value) {
  PointTables t;
  t.phone.fill(value);
  t.other.fill(value);
  return t;
}

std::vector<int> ParseContestList(std::string_view text) {
  std::vector<int> out;
  std::size_t i = 0;
  auto number = [&]() {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
    int v = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      v = v * 10 + (text[i] - '0');
      ++i;
      any = true;
    }
    return any ? v : -1;
  };
  while (i < text.size()) {
    int a = number();
    if (a < 0) break;
    int b = a;
    if (i < text.size() && text[i] == '-') {
      ++i;
      b = number();
      if (b < a) b = a;
    }
    for (int n = a; n <= b; ++n) out.push_back(n);
  }
  return out;
}

namespace {

struct BuiltTable {
  std::array<ContestSetupRow, kContestCount> rows;
  std::vector<std::string> conflicts;
};

BuiltTable Build() {
  BuiltTable t;
  std::array<int, kContestCount> records{};
  for (int n = 0; n < kContestCount; ++n) t.rows[n].contest = n;
  for (const ContestRecord& r : ContestRecords()) {
    if (r.id < 0 || r.id >= kContestCount) {
      t.conflicts.push_back("record " + std::to_string(r.id));
      continue;
    }
    if (records[r.id]++ > 0) continue;
    const ContestSetupSpec& s = r.setup;
    t.rows[r.id] = ContestSetupRow{s, r.id};
  }
  for (int n = 0; n < kContestCount; ++n)
    if (records[n] != 1) t.conflicts.push_back(std::to_string(records[n]) + " records of " + std::to_string(n));
  return t;
}

const BuiltTable& Table() {
  static const BuiltTable table = Build();
  return table;
}

}  // namespace

const ContestSetupRow& ContestSetup(int contest) {
  const auto& rows = Table().rows;
  if (contest < 0 || contest >= kContestCount) return rows[0];
  return rows[contest];
}

std::span<const ContestSetupRow> ContestSetupTable() { return Table().rows; }

std::vector<std::string> ContestSetupConflicts() { return Table().conflicts; }

}  // namespace qbx
