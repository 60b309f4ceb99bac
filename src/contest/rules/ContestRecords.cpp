#include "contest/rules/ContestRecord.h"

#include <algorithm>
#include <array>

#include "app/ContestIds.h"

namespace qbx {

namespace {

std::vector<ContestRecord> Gather() {
  std::vector<ContestRecord> all;
  auto add = [&](ContestFamily family, std::vector<ContestRecord> records) {
    for (ContestRecord& r : records) {
      r.family = family;
      all.push_back(std::move(r));
    }
  };
  add(ContestFamily::kUser, UserContestRecords());
  add(ContestFamily::kJarlMain, JarlMainContestRecords());
  add(ContestFamily::kJaDomestic, JaDomesticContestRecords());
  add(ContestFamily::kJaLocal, JaLocalContestRecords());
  add(ContestFamily::kDx, DxContestRecords());
  add(ContestFamily::kDigitalMode, DigitalModeContestRecords());
  std::stable_sort(all.begin(), all.end(),
                   [](const ContestRecord& a, const ContestRecord& b) { return a.id < b.id; });
  return all;
}

}  // namespace

std::span<const ContestRecord> ContestRecords() {
  static const std::vector<ContestRecord> records = Gather();
  return records;
}

const ContestRecord* FindContestRecord(int contest) {
  static const std::array<const ContestRecord*, kContestCount> byContest = [] {
    std::array<const ContestRecord*, kContestCount> t{};
    for (const ContestRecord& r : ContestRecords())
      if (r.id >= 0 && r.id < kContestCount && t[static_cast<std::size_t>(r.id)] == nullptr)
        t[static_cast<std::size_t>(r.id)] = &r;
    return t;
  }();
  if (contest < 0 || contest >= kContestCount) return nullptr;
  return byContest[static_cast<std::size_t>(contest)];
}

bool ContestIsMember(int contest, std::uint32_t anyOf) {
  const ContestRecord* r = FindContestRecord(contest);
  return r != nullptr && (r->memberships & anyOf) != 0;
}

}  // namespace qbx
