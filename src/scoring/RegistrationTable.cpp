/*
 * Groups the contest records into rows on first use and answers lookups from an array indexed by
 * contest number. That array holds pointers into the static row list, which is never changed once
 * built, so the pointers stay valid.
 */
#include "scoring/RegistrationTable.h"

#include <array>

#include "app/ContestIds.h"
#include "contest/rules/ContestRecord.h"

namespace qbx {

namespace {

std::vector<RegistrationRow> MakeRows() {
  std::vector<RegistrationRow> rows;
  std::vector<const RegistrationSpec*> specs;  // the spec each row was made from
  for (const ContestRecord& record : ContestRecords()) {
    if (!record.registration || record.id < 1 || record.id >= kContestCount) continue;
    const RegistrationSpec& spec = *record.registration;
    std::size_t i = 0;
    while (i < specs.size() && !SameRegistration(*specs[i], spec)) ++i;
    // specs and rows grow together, so i names the same entry in both, and i at the end means no
    // equal spec so far. If the first and third records register alike, the result is two rows,
    // the first with two contests.
    if (i == rows.size()) {
      specs.push_back(&spec);
      rows.push_back(RegistrationRow{spec, {}});
    }
    rows[i].contests.push_back(record.id);
  }
  return rows;
}

}  // namespace

const std::vector<RegistrationRow>& RegistrationRows() {
  static const std::vector<RegistrationRow> rows = MakeRows();
  return rows;
}

const RegistrationRow* FindRegistrationRow(int contest) {
  static const std::array<const RegistrationRow*, kContestCount> byContest = [] {
    std::array<const RegistrationRow*, kContestCount> t{};
    for (const RegistrationRow& row : RegistrationRows())
      for (int c : row.contests)
        if (c >= 1 && c < kContestCount) t[static_cast<std::size_t>(c)] = &row;
    return t;
  }();
  if (contest < 1 || contest >= kContestCount) return nullptr;
  return byContest[static_cast<std::size_t>(contest)];
}

}  // namespace qbx
