#include "contest/rules/ContestRecord.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "app/ContestIds.h"

namespace qbx {

namespace {

bool SameCall(const RuleCall& a, const RuleCall& b) {
  if (a.fields != b.fields) return false;
  if (a.name == nullptr || b.name == nullptr) return a.name == b.name;
  return std::strcmp(a.name, b.name) == 0;
}

bool SameCalls(const std::vector<RuleCall>& a, const std::vector<RuleCall>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameCall);
}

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

bool SameRegistration(const RegistrationSpec& a, const RegistrationSpec& b) {
  return a.rule == b.rule && SameCalls(a.steps, b.steps) && a.tally == b.tally &&
         SameCalls(a.secondPass, b.secondPass) && a.points == b.points &&
         SameCall(a.evaluator, b.evaluator) && a.after == b.after && a.splitBand == b.splitBand;
}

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
