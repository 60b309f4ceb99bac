#include "contest/ContestSetupTable.h"

#include <string_view>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"

namespace qbx {

BandCode BandRule::Apply(BandCode band) const {
  if (always >= 0) return static_cast<BandCode>(always);
  if (lowest >= 0 && band < lowest) return static_cast<BandCode>(lowTo);
  if (highest >= 0 && band > highest) return static_cast<BandCode>(highTo);
  return band;
}

bool ContestUsesBand(int contest, BandCode band) {
  const bool warc = band == kBand10 || band == kBand18 || band == kBand24;
  const bool noWarc = contest == kContestAllJa || contest == kContestZenshiZengun ||
                      contest == kContestCqWwDx || contest == kContestArrlIntlDx ||
                      contest == kContestCqWwWpx;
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

struct BandRuleList {
  const char* contests;
  BandRule rule;
};

constexpr BandRule Above(int highest, int to) { return {-1, -1, highest, to, -1}; }
constexpr BandRule Below(int lowest, int to) { return {lowest, to, -1, -1, -1}; }
constexpr BandRule Always(int band) { return {-1, -1, -1, -1, band}; }

const BandRuleList kBandRules[] = {
    {"7-10, 17, 19, 26, 27, 36-40, 43, 44, 47-49, 53-56, 58, 63, 65-69, 71-75, 78-81, 84-89, "
     "91-93, 96-98, 100, 118, 119, 127, 129, 132, 133, 141, 143-147, 149-151, 154-156, 158, "
     "160-164, 166, 168-172, 174-185, 188-190, 192, 193, 196, 197, 199, 200, 204, 206-210, 212, "
     "214, 215, 219, 222, 223, 225, 228, 230, 232, 234, 236-238, 241, 242, 244, 251-253",
     Above(kBand28, kBand21)},
    {"1, 3, 124, 195", Above(kBand50, kBand50)},
    {"2, 15, 59, 99, 138, 152, 194, 216, 217, 245", Below(kBand50, kBand50)},
    {"6", Above(kBand1200, kBand50)},
    {"13", Below(kBand430, kBand430)},
    {"21, 24, 41, 60, 70, 173", Below(kBand28, kBand50)},
    {"25", Above(kBand7, kBand7)},
    {"35", Below(kBand2400, kBand2400)},
    {"42", {kBand7, kBand7, kBand430, kBand430, -1}},
    {"50", Below(kBand1200, kBand1200)},
    {"57, 221, 227", Above(kBand50, kBand21)},
    {"61, 62, 122, 130, 131, 198, 224, 233, 235, 239, 249", Above(kBand430, kBand21)},
    {"76, 77", Below(kBand2400, kBand21)},
    {"114, 248, 254", Above(kBand1200, kBand21)},
    {"121", Above(kBand24, kBand21)},
    {"125, 167, 211", Above(kBand430, kBand50)},
    {"148", Above(kBand1200, kBand7)},
    {"226", Above(kBand28, kBand7)},
    {"246", Below(kBand144, kBand144)},
    {"18, 112, 113, 203", Always(kBand28)},
    {"45, 90, 104, 106", Always(kBand50)},
    {"107, 115, 117, 128, 201, 243, 250", Always(kBand7)},
    {"123, 165, 213", Always(kBand1R9)},
    {"205", Always(kBand21)},
};

struct IntList {
  const char* contests;
  int value;
};

const IntList kForcedModes[] = {
    {"19, 25, 45, 57, 107, 117, 118, 123, 128, 130-132, 148, 149, 162, 171, 192, 204, 208, 213, "
     "221, 226",
     kModeCW},
    {"85-89, 93, 96-98, 127, 146, 147, 150, 156, 158, 160, 168-170, 174-176, 184, 185, 199, 205, "
     "206, 209, 222, 228, 236-238",
     kModeRTTY},
    {"200, 253", kModeSSB},
    {"177-183, 197", kModePSK},
    {"219, 225, 227, 232, 242, 243, 245, 247, 249, 252", kModeFT8},
    {"212, 251", kModeFT4},
};

const IntList kSerialKinds[] = {
    {"10, 19, 25-27, 34, 36, 38, 39, 49, 53, 58, 61, 62, 67, 68, 70, 74, 80, 84, 86, 87, 89, 127, "
     "132, 141, 143, 145, 149-151, 160, 162, 164, 168, 171, 172, 175, 179, 180, 189, 193, 196, "
     "197, 199, 200, 204-206, 210, 222, 253",
     1},
    {"18, 40, 43, 47, 48, 54-56, 65, 66, 69, 71, 75, 79, 81, 85, 88, 92, 129, 133, 144, 147, "
     "154-156, 161, 166, 169, 176-178, 181-183, 190, 207-209, 214, 215, 238",
     2},
};

const IntList kDupeModes[] = {
    {"18, 20, 28, 29, 31, 32, 37-40, 42, 53, 55, 69, 70, 72, 73, 75, 79, 81-83, 94, 95, 100-103, "
     "106, 108-110, 112, 113, 116, 118, 121, 122, 124, 126, 129, 134, 135, 140, 145, 151, 157, "
     "163, 172, 176, 181-183, 190, 191, 193, 195, 198, 202, 203, 208, 211, 218, 223, 224, 229, "
     "233, 234, 239-241, 244",
     1},
    {"14, 16", kSettingFromUserFile},
};

const IntList kPointTwice[] = {
    {"117", 9},
    {"14, 16", kSettingFromUserFile},
};

const IntList kZoneModes[] = {
    {"7, 17, 43, 75, 96, 98, 123", 1},
    {"9, 18, 133, 213", 2},
    {"37", 0},
};

// Point tables, band order 1.9 3.5 7 10 14 18 21 24 28 50 144 430 1200 MHz, 2.4 5.6 10 24 47
// 75 77 135 248 GHz, 136 kHz.
constexpr PointValues Fill(int v) {
  PointValues p{};
  for (int& x : p) x = v;
  return p;
}
const PointTables kPointsZero{Fill(0), Fill(0)};
const PointTables kPoints2{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
                           {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
const PointTables kPoints8{{3, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3},
                           {9, 6, 3, 3, 3, 3, 3, 3, 6, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 9}};
const PointTables kPoints3{Fill(3), Fill(3)};
const PointTables kPoints17{
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4},
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4}};
const PointTables kPoints142{
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4},
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}};
const PointTables kPointsPhone2Other4{Fill(2), Fill(4)};
const PointTables kPointsPhone1Other2{Fill(1), Fill(2)};
const PointTables kPointsPhone1Other3{Fill(1), Fill(3)};
const PointTables kPoints31{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1}};
const PointTables kPoints70{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1}};
const PointTables kPoints35{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 1},
                            {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 1}};
const PointTables kPoints50{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 1, 1, 1, 1, 1, 1, 1},
                            {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 1, 1, 1, 1, 1, 1, 1}};
const PointTables kPoints36{
    {20, 10, 5, 5, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 20},
    {20, 10, 5, 5, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 20}};
const PointTables kPoints58{{3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3},
                            {3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}};
const PointTables kPoints194{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
const PointTables kPoints2Everywhere{Fill(2), Fill(2)};

struct PointList {
  const char* contests;
  const PointTables* points;
};
const PointList kPointLists[] = {
    {"0, 115, 250", &kPointsZero},
    {"2", &kPoints2},
    {"8", &kPoints8},
    {"9, 48, 49, 67, 69, 71, 210", &kPoints3},
    {"17", &kPoints17},
    {"142", &kPoints142},
    {"18, 73, 100", &kPointsPhone2Other4},
    {"21", &kPointsPhone1Other2},
    {"42", &kPointsPhone1Other3},
    {"31", &kPoints31},
    {"70, 122", &kPoints70},
    {"35", &kPoints35},
    {"50", &kPoints50},
    {"36", &kPoints36},
    {"58", &kPoints58},
    {"194, 245", &kPoints194},
    {"213", &kPoints2Everywhere},
};

struct SentList {
  const char* contests;
  SentExchangeRule rule;
};
const SentList kSentLists[] = {
    {"7, 142", SentExchangeRule::kOwnCqZone},
    {"37", SentExchangeRule::kOwnItuZone},
};

struct EffectList {
  const char* contests;
  std::uint32_t effect;
  const char* function;
};
const EffectList kEffects[] = {
    {"18", kEffectRecountEachMode, "RecalcBandPoints"},
    {"43, 146, 147", kEffectResetNameTable, "MultiNameTable"},
    {"213", kEffectSent599, nullptr},
    {"194, 219, 225, 227, 232, 243, 245, 247", kEffectGridSquare, "IsGridLocator4"},
    {"249, 252", kEffectClearBoxes, nullptr},
    {"14", kEffectUserFile, "ReadUserContestPoints"},
    {"16", kEffectUserFile, "ReadUserContestSettings"},
};

struct BuiltTable {
  std::array<ContestSetupRow, kContestCount> rows;
  std::vector<std::string> conflicts;
};

BuiltTable Build() {
  BuiltTable t;
  for (int n = 0; n < kContestCount; ++n) t.rows[n].contest = n;
  // Marks per kind of setting, to find a number named twice.
  auto visit = [&](const char* kind, const char* list, auto apply) {
    for (int n : ParseContestList(list)) {
      if (n < 0 || n >= kContestCount) {
        t.conflicts.push_back(std::string(kind) + " names " + std::to_string(n));
        continue;
      }
      apply(t.rows[n]);
    }
  };
  auto once = [&](const char* kind, std::array<bool, kContestCount>& seen, const char* list,
                  auto apply) {
    visit(kind, list, [&](ContestSetupRow& r) {
      if (seen[r.contest]) t.conflicts.push_back(std::string(kind) + " " + std::to_string(r.contest));
      seen[r.contest] = true;
      apply(r);
    });
  };
  std::array<bool, kContestCount> band{}, mode{}, serial{}, dupe{}, points{}, twice{}, sent{},
      zone{};
  for (const auto& l : kBandRules) once("band", band, l.contests, [&](ContestSetupRow& r) { r.band = l.rule; });
  for (const auto& l : kForcedModes) once("mode", mode, l.contests, [&](ContestSetupRow& r) { r.forcedMode = l.value; });
  for (const auto& l : kSerialKinds) once("serial", serial, l.contests, [&](ContestSetupRow& r) { r.serialKind = l.value; });
  for (const auto& l : kDupeModes) once("dupe", dupe, l.contests, [&](ContestSetupRow& r) { r.dupeMode = l.value; });
  for (const auto& l : kPointLists) once("points", points, l.contests, [&](ContestSetupRow& r) { r.points = l.points; });
  for (const auto& l : kPointTwice) once("factor", twice, l.contests, [&](ContestSetupRow& r) { r.pointTwice = l.value; });
  for (const auto& l : kSentLists)
    once("sent", sent, l.contests, [&](ContestSetupRow& r) {
      r.sent = l.rule;
      r.function = "WriteSentNumberAllBands";
    });
  for (const auto& l : kZoneModes) once("zone", zone, l.contests, [&](ContestSetupRow& r) { r.zoneMode = l.value; });
  for (const auto& l : kEffects) {
    visit("effect", l.contests, [&](ContestSetupRow& r) {
      if (r.effects & l.effect) t.conflicts.push_back("effect " + std::to_string(r.contest));
      r.effects |= l.effect;
      if (l.function) {
        if (r.function) t.conflicts.push_back("function " + std::to_string(r.contest));
        r.function = l.function;
      }
    });
  }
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
