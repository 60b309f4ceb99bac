// What choosing a contest sets up, per contest number: the band range the entry is forced
// into, a forced mode, the received-serial kind, the dupe mode, the point values per band,
// the score factor, the sent exchange written for all bands, the lookup window's zone mode
// and the few contest-specific steps. Built once from the contest records; every number 0-254
// has exactly one row.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "contest/rules/ContestSetupSpec.h"

namespace qbx {

// Every value 1 (the default of a contest without its own table).
PointTables UniformPointTables(int value);

// A contest's set-up values with its number.
struct ContestSetupRow : ContestSetupSpec {
  int contest = 0;
};

// The row of a contest; numbers outside 0-254 give the row of contest 0.
const ContestSetupRow& ContestSetup(int contest);
std::span<const ContestSetupRow> ContestSetupTable();

// Whether a QSO on the band can count in the contest: not on 10, 18 or 24 MHz in the
// contests whose sponsors leave those bands out (ALL JA, 全市全郡, CQ WW, ARRL DX, CQ WPX),
// and never on a band the contest's band rule would move the entry form away from, nor on
// 136 kHz in a contest whose band rule limits the bands.
bool ContestUsesBand(int contest, BandCode band);
// Numbers without exactly one contest record, and records outside 0-254 (empty for sound
// records).
std::vector<std::string> ContestSetupConflicts();

// Parses a contest list such as "7-10, 17, 19" into numbers.
std::vector<int> ParseContestList(std::string_view text);

}  // namespace qbx
