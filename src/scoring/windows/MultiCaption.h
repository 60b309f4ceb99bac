// The multiplier count of the band being worked, as the entry form's multiplier box shows
// it ("%dﾏﾙﾁ"): each contest's caption rule counts the worked keys, the cleared flags or both,
// and stores the band's final multiplier counts (multiCount, multiCount2; contest 18 its
// all-band side totals) that the score window, the log writers and printing read.
#pragma once

#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

class IListFileHost;
class MultiNameTable;
struct BandScoreTotals;
struct WorkedMultis;

// The caption rules: A-O, and the three rules that leave the box empty.
enum class CaptionRule : unsigned char {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO,
  kEmpty,        // empty text, no count changed
  kEmptyZero,    // empty text, multiCount 0
  kEmptyWorked,  // empty text, multiCount N
};

struct CaptionRuleRow {
  CaptionRule rule;
  std::vector<int> contests;  // 2, 11 and 64 stand in two rows (their band split)
};
const std::vector<CaptionRuleRow>& CaptionRuleRows();
// The rule of a contest (1-254) on a band; contests 2 and 64 take rule A when band - 13,
// and contest 11 when band - 12, is at most 8 (9) as an unsigned 16-bit difference, else B.
CaptionRule CaptionRuleOf(int contest, BandCode band);

// Grid squares (exactly 4 characters, 'A'-'R' twice then two digits) and other keys of the
// list; contest 249 counts every key as another.
void CountGridAndOtherMultis(const WorkedMultis& worked, int contest, int& grids, int& others);

struct CaptionState {
  int contest = 0;
  ModeCode mode = 0;  // the entry mode (contest 18's side)
  WorkedMultis& worked;
  MultiNameTable& names;
  IListFileHost& host;  // loads the name list of 43, 146, 147 when it is empty
  BandScoreTotals& totals;
};

// The caption of the band: its counts stored as the contest's rule says; the box's text is
// returned ("" for contest 0, the numbers outside 1-254 and the empty rules).
std::string MultiCaptionDispatch(CaptionState& s, BandCode band);

}  // namespace qbx
