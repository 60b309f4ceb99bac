// One record per contest number 0-254: the contest's rules kept together. The per-table
// lookups (registration, score dispatch, multiplier type, exchange check, set-up) and the
// contest lists are built from these records. The records live in one file per family of
// contests (JarlMainContests.cpp, JaDomesticContests.cpp, JaLocalContests.cpp,
// DxContests.cpp, DigitalModeContests.cpp, UserContests.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "contest/rules/ContestSetupSpec.h"
#include "contest/rules/MultiplierTypeSpec.h"
#include "contest/rules/RegistrationSpec.h"
#include "contest/rules/ScoreDispatchSpec.h"

namespace qbx {

// The file a record is kept in.
enum class ContestFamily : unsigned char {
  kUser,         // no multiplier check and the user-defined contests
  kJarlMain,     // the JARL main contests run inside Japan
  kJaDomestic,   // the other nationwide contests inside Japan (clubs, special events)
  kJaLocal,      // the contests of one district, prefecture or city, and the local contests
  kDx,           // the international contests
  kDigitalMode,  // the international contests held in one digital mode (RTTY, PSK, FT8/FT4)
};

// The contest lists a record belongs to (bits of ContestRecord::memberships).
enum ContestMembership : std::uint32_t {
  // An entity contest whose multiplier walks (the rebuild's and the writer's) compare text 2.
  kMemberEntitySecondText = 1u << 0,
  kMemberRunWalkSecondText = 1u << 1,     // the rebuild's walk compares text 2 as well
  kMemberColumnWalkSecondText = 1u << 2,  // the writer's walk compares text 2 as well
  // The evaluator or registrar looks the worked call's entity up (besides kMemberEntitySecondText).
  kMemberEntityLookup = 1u << 3,
  kMemberNoWarcBands = 1u << 4,  // the sponsor leaves 10, 18 and 24 MHz out
};

struct ContestRecord {
  int id = 0;
  ContestFamily family = ContestFamily::kJaDomestic;  // set from the file the record is in
  // What logging and the recount register; none: the contest registers nothing.
  std::optional<RegistrationSpec> registration{};
  // The scoring rule on logging; none: the band's point value per QSO.
  std::optional<ScoreDispatchSpec> scoreDispatch{};
  int multiplierType = kMultiplierTypeByTable;
  // The contest's line of the type-4 table; none: the last line (the exchange without its
  // report).
  std::optional<Type4Spec> type4{};
  const char* exchangeCheck = "";  // the check on entry by name ("" none)
  ContestSetupSpec setup{};        // what choosing the contest sets up
  std::uint32_t memberships = 0;   // ContestMembership bits
};

// Whether the record of a contest has any of the membership bits; false for a number without
// a record.
bool ContestIsMember(int contest, std::uint32_t anyOf);

// The records of each family, in contest-number order within the family.
std::vector<ContestRecord> UserContestRecords();
std::vector<ContestRecord> JarlMainContestRecords();
std::vector<ContestRecord> JaDomesticContestRecords();
std::vector<ContestRecord> JaLocalContestRecords();
std::vector<ContestRecord> DxContestRecords();
std::vector<ContestRecord> DigitalModeContestRecords();

// Every record, in contest-number order (the families gathered, each stamped with its family).
std::span<const ContestRecord> ContestRecords();
// The record of a contest; nullptr for a number without one (anything outside 0-254).
const ContestRecord* FindContestRecord(int contest);

}  // namespace qbx
