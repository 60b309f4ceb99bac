/*
 * Gathers the contest records of the separate families into one list sorted by contest number and
 * answers lookups in it. The list is built on first use and not changed afterwards; the index by
 * number, also built once, holds pointers into it. Membership questions go through that index, so
 * a number without a record is handled in one place.
 */
#include "contest/rules/ContestRecord.h"

#include <algorithm>
#include <array>

#include "app/ContestIds.h"

namespace qbx {

namespace {

// Takes the families one after another, then sorts positions and moves the records into a new list
// in that order.
std::vector<ContestRecord> Gather() {
  std::vector<ContestRecord> all;
  auto add = [&](ContestFamily family, std::vector<ContestRecord> records) {
    for (ContestRecord& r : records) {
      // Overwrites the default family each record starts with, so the family follows from the list
      // a record came from and not from anything written in the record.
      r.family = family;
      all.push_back(std::move(r));
    }
  };
  // The order of these calls matters only if two records share a number: the earlier family then
  // comes first after the sort, and FindContestRecord returns its record.
  add(ContestFamily::kUser, UserContestRecords());
  add(ContestFamily::kJarlMain, JarlMainContestRecords());
  add(ContestFamily::kJaDomestic, JaDomesticContestRecords());
  add(ContestFamily::kJaLocal, JaLocalContestRecords());
  add(ContestFamily::kDx, DxContestRecords());
  add(ContestFamily::kDigitalMode, DigitalModeContestRecords());
  // The order is sorted, then each record moved once into its place: sorting the records
  // themselves moved each through the sort's temporaries many times.
  std::vector<std::size_t> order(all.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The comparison reads the numbers from all, so no record may be moved out of it until the sort
  // is done. A stable sort keeps records with equal numbers in the order they were gathered.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return all[a].id < all[b].id; });
  std::vector<ContestRecord> sorted;
  sorted.reserve(all.size());
  // Each position occurs once in the order, so no record is moved from twice; all is not read
  // again.
  for (std::size_t i : order) sorted.push_back(std::move(all[i]));
  return sorted;
}

}  // namespace

// The span looks into a static vector that is not changed once built, so it and pointers to its
// records stay valid until the program ends.
std::span<const ContestRecord> ContestRecords() {
  static const std::vector<ContestRecord> records = Gather();
  return records;
}

const ContestRecord* FindContestRecord(int contest) {
  // The index starts with null pointers, and a slot is filled only while it is still null, so the
  // first record with a number wins. A record whose number lies outside the range stays in
  // ContestRecords() but cannot be found by number.
  static const std::array<const ContestRecord*, kContestCount> byContest = [] {
    std::array<const ContestRecord*, kContestCount> t{};
    for (const ContestRecord& r : ContestRecords())
      if (r.id >= 0 && r.id < kContestCount && t[static_cast<std::size_t>(r.id)] == nullptr)
        t[static_cast<std::size_t>(r.id)] = &r;
    return t;
  }();
  // Has to come before the cast below, which would turn a negative number into a huge index.
  if (contest < 0 || contest >= kContestCount) return nullptr;
  return byContest[static_cast<std::size_t>(contest)];
}

// One shared bit is enough. With kMemberEntityLookup | kMemberNoWarcBands (8 | 16 = 24) a record
// holding only 16 gives 16 and true; a mask of 0 gives false for each contest.
bool ContestIsMember(int contest, std::uint32_t anyOf) {
  const ContestRecord* r = FindContestRecord(contest);
  return r != nullptr && (r->memberships & anyOf) != 0;
}

}  // namespace qbx
