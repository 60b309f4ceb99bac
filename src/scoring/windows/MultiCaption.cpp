/*
 * Counts a band's multipliers by the contest's rule, stores the counts in the totals and returns
 * them as caption text. MultiCaptionDispatch computes the common counts first, asks CaptionRuleOf
 * for the rule and then combines them as a sum, a product or a single count. Producing the caption
 * therefore changes shared state, and the stored counts can differ from the number shown. Rule M
 * may also fill the name table through the host before it counts.
 */
#include "scoring/windows/MultiCaption.h"

#include <cstdint>
#include <cstdio>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/MultiNameTable.h"
#include "scoring/WorkedMultiFlags.h"

namespace qbx {

namespace {

using R = CaptionRule;

// Both ends of a span are included: {4, 6} gives 4, 5 and 6. A single contest is written as a span
// with equal ends.
std::vector<int> Range(std::initializer_list<std::pair<int, int>> spans) {
  std::vector<int> out;
  for (auto [a, b] : spans)
    for (int c = a; c <= b; ++c) out.push_back(c);
  return out;
}

// In these arrays 0 means worked, so the zeros are counted. There is no bounds check: n must not
// exceed the length of the array behind flags.
template <typename Flag>
int Cleared(const Flag* flags, int n) {
  int count = 0;
  for (int i = 0; i < n; ++i)
    if (flags[i] == 0) ++count;
  return count;
}

bool IsGridSquare(std::string_view k) {
  const auto field = [](char c) { return c >= 'A' && c <= 'R'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return k.size() == 4 && field(k[0]) && field(k[1]) && digit(k[2]) && digit(k[3]);
}

}  // namespace

const std::vector<CaptionRuleRow>& CaptionRuleRows() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<CaptionRuleRow> rows = {
      {R::kA, Range({{4, 6}, {8, 10}, {13, 16}, {19, 20}, {22, 23}, {25, 41}, {44, 50}, {53, 63}, {65, 68},
                     {71, 77}, {79, 90}, {92, 95}, {97, 114}, {116, 118}, {120, 120}, {126, 132}, {134, 138},
                     {140, 145}, {148, 158}, {160, 164}, {166, 166}, {168, 183}, {185, 194}, {196, 210},
                     {212, 226}, {228, 231}, {233, 242}, {244, 247}, {251, 253}, {2, 2}, {11, 11}, {64, 64}})},
      {R::kB, {1, 3, 121, 124, 125, 167, 195, 211, 2, 11, 64}},
      {R::kC, {12}},
      {R::kD, {123, 133}},
      {R::kE, {78}},
      {R::kF, {7, 17, 91}},
      {R::kG, {96}},
      {R::kH, {69}},
      {R::kI, {70, 122}},
      {R::kJ, {21, 24}},
      {R::kK, {51, 52, 139, 159}},
      {R::kL, {232, 243, 249}},
      {R::kM, {43, 146, 147}},
      {R::kN, {42}},
      {R::kO, {18}},
      {R::kEmpty, {115, 248, 250, 254}},
      {R::kEmptyZero, {119}},
      {R::kEmptyWorked, {165, 184, 227}},
  };
  return rows;
}

CaptionRule CaptionRuleOf(int contest, BandCode band) {
  // These contests are settled before the table search, which would otherwise stop at their rule A
  // row on every band. For band 12 the difference -1 wraps to 65535 and gives B; bands 13 to 21
  // give 0 to 8 and so A; band 22 gives 9 and B again.
  if (contest == kContest6mAndDown || contest == kContestFieldDay)
    return static_cast<std::uint16_t>(band - 13) <= 8 ? R::kA : R::kB;
  if (contest == kContest6mAndDownFieldDayOld)
    return static_cast<std::uint16_t>(band - 12) <= 9 ? R::kA : R::kB;
  for (const CaptionRuleRow& row : CaptionRuleRows())
    for (int c : row.contests)
      if (c == contest) return row.rule;
  return R::kEmpty;
}

void CountGridAndOtherMultis(const WorkedMultis& worked, int contest, int& grids, int& others) {
  grids = 0;
  others = 0;
  const int n = worked.list.Count();
  // The key's form is not examined for this contest, so even a key that looks like a grid square
  // goes to others.
  if (contest == kContestJagDigital) {
    others = n;
    return;
  }
  for (int i = 0; i < n; ++i) ++(IsGridSquare(worked.list.Key(i)) ? grids : others);
}

std::string MultiCaptionDispatch(CaptionState& s, BandCode band) {
  // Both limits must hold before band is used as an index into the totals below.
  if (s.contest < 1 || s.contest >= kContestCount || band >= kBandCount) return {};
  const WorkedMultiFlags& f = s.worked.flags;
  // The keys and the multipliers counted without a key (contests 9, 199).
  const int n = s.worked.list.Count() + s.worked.keylessCount;
  const int p = Cleared(f.numberWorked.data(), kMultiNumberCount);
  const int z40 = Cleared(f.zoneWorked.data(), 40);
  const int z26 = Cleared(f.zoneWorked.data(), 26);
  // References into the totals: an assignment in a rule stores at once, and a rule that does not
  // assign leaves the earlier count standing.
  std::int64_t& first = s.totals.multiCount[band];
  std::int64_t& second = s.totals.multiCount2[band];
  std::int64_t caption = 0;
  switch (CaptionRuleOf(s.contest, band)) {
    case R::kA: caption = first = n; break;
    case R::kB: caption = first = p; break;
    case R::kC: caption = first = p + n; break;
    case R::kD: caption = first = Cleared(f.nameWorked.data(), 87) + n; break;
    case R::kE: caption = first = Cleared(f.nameWorked.data(), 63) + n; break;
    case R::kF: caption = first = z40 + n; break;
    case R::kG: caption = first = z40 + Cleared(f.nameWorked.data(), 87) + n; break;
    case R::kH: caption = first = z26; break;
    // The caption is a product but only the zone count is stored: 10 keys and 5 zones show 50 and
    // store 5.
    case R::kI:
      first = z26;
      caption = static_cast<std::int64_t>(n) * z26;
      break;
    // Shows the same product as rule I, but stores both factors: keys in the first count, zones in
    // the second.
    case R::kJ:
      first = n;
      second = z26;
      caption = static_cast<std::int64_t>(n) * z26;
      break;
    // One contest of this rule multiplies keys by numbers and stores the factors apart; the others
    // add them and store the sum. With 6 keys and 4 numbers that is 24 against 10.
    case R::kK:
      if (s.contest == kContestAllShigaOutsideOld) {
        first = n;
        second = p;
        caption = static_cast<std::int64_t>(n) * p;
      } else {
        caption = first = p + n;
      }
      break;
    case R::kL: {
      int grids = 0, others = 0;
      CountGridAndOtherMultis(s.worked, s.contest, grids, others);
      first = grids;
      second = others;
      caption = n;
      break;
    }
    case R::kM: {
      // The table is loaded only while empty, so later captions use the names already there.
      if (s.names.Count() == 0) {
        if (s.contest == kContestUkDxRtty)
          s.names.LoadUkRttyAreaList(s.host);
        else s.names.LoadRussianOblastList(s.host);
      }
      // The count is read after the load because it sets how many name flags are examined. If the
      // table is still empty, the names add 0 and the caption shows n alone.
      const int l = s.names.Count() > 0 ? Cleared(f.nameWorked.data(), s.names.Count()) : 0;
      caption = first = l + n;
      break;
    }
    case R::kN:
      first = n;
      second = s.worked.list.SecondMultiCount();
      caption = n;
      break;
    case R::kO: {
      // This rule leaves both per-band counts alone; its result goes into one of two all-band
      // totals, chosen by mode.
      caption = Cleared(f.nameWorked.data(), 130) + n;
      // CW counts on the CW side, SSB, FM and AM on the phone side; other modes on neither.
      // Only 28 MHz counts: the caption of another band stores nothing.
      if (band != kBand28) break;
      if (s.mode == kModeCW) s.totals.multiTotalCw = caption;
      else if (s.mode == kModeSSB || s.mode == kModeFM || s.mode == kModeAM) s.totals.multiTotalPhone = caption;
      break;
    }
    case R::kEmpty:
      return {};
    case R::kEmptyZero:
      first = 0;
      return {};
    // The box stays empty, yet the count is stored for the readers of the totals.
    case R::kEmptyWorked:
      first = n;
      return {};
  }
  char text[64];
  // A 64-bit number needs at most 20 characters with its sign, so the buffer cannot be too short.
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(caption));
  return std::string(text) + J("ﾏﾙﾁ");
}

}  // namespace qbx
