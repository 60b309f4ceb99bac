/*
 * Maps a contest number to the row that says how its QSOs earn points. Two fixed tables hold the
 * rows, one for the band-by-band walk and one for the walk over all bands at once. On first use
 * each table is turned into an array of pointers indexed by contest number, so
 * FindLogSheetPointsRow needs one array access per QSO instead of a search. Those pointers lead
 * into the static tables, which therefore have to stay unchanged once built. A number that has no
 * row gets a shared band-value row, so the caller receives a usable row in every case.
 */
#include "logio/LogSheetPoints.h"

#include <array>

namespace qbx {

namespace {

using Kind = LogSheetPointsKind;
using Strip = LogSheetStrip;

// The size of the index arrays, so contest numbers 0 to 254 can have a row. The highest number in
// the tables is 254; a contest numbered 255 or above needs a larger value here, or IndexOf passes
// over it and it scores by the band's point value.
constexpr int kContestSlots = 255;

// Each row gives a rule's name, its contests, the way its points come about and the exchanges that
// must lose their report beforehand. In a kEvaluator row the name is the key
// LogSheetScoring::ScoreQso passes to FindBuiltEvaluator, so a misspelt name raises no error: the
// QSO just earns the band's point value. The Kanagawa row (33 and 186) and the field-day row (64)
// are told apart by their kind, and their names are not looked up.
std::vector<LogSheetPointsRow> PerBandRows() {
  // A new contest belongs in one row of one table. The last row lists the contests that earn the
  // plain band value; it has no rule name, and its kind keeps the name from being used. Contests
  // 10, 39, 68, 86, 133, 149, 150, 162, 175, 185, 187, 192, 193 and 226 have no row here but stand
  // in AllBandRows. Only contests 105, 126 and 163 have both exchanges stripped.
  return {
      {"ScoreQsoXpo", {3}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoAllJa8", {6, 30, 153, 231}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoCqWw", {7, 91}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoByContinent", {8}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoTokyo", {13, 120}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoUserContest", {16}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoHiroshimaWas", {20}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoAllOsaka", {22}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoAllJa0Hf", {26, 27}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoKyoto", {28, 29}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoShizuoka", {31}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoAllChiba", {32, 94, 95, 109, 110}, Kind::kEvaluator, Strip::kReceived},
      {"LookupAllKanagawaMulti", {33, 186}, Kind::kKanagawa, Strip::kReceived},
      {"ScoreQsoIaruHf", {37}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoRsgbIota", {38, 145}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoRac", {40}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoHighSchool", {42}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoRussianDx", {43, 146}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoSouthAmerica", {44}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoHungarianDx", {47, 214}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoAllShiga", {51, 52, 139, 159}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoVenezuela", {53}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoAriDx", {55}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoYoDx", {56}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoKcj", {57, 221}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoOitaOld", {59}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoJa9Vu", {60, 173}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoJlrsParty", {61, 62, 235, 254}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoToecGrid", {63}, Kind::kEvaluator, Strip::kReceived},
      {"CheckFieldDayPortable", {64}, Kind::kFieldDay, Strip::kAsLogged},
      {"ScoreQsoRef", {65}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoPortugalDay", {66, 144}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoLzDx", {72}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoYuDxOld", {73, 100, 154}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoCroatianCw", {74}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoUkrainianDx", {75, 182}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoIshikariShiribeshi", {76, 77}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoHolyland", {79}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoUbaDx", {80}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoAllYamaguchi", {82, 83, 102, 103, 134, 135, 202}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoDxColombia", {84}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoEaRtty", {85, 169}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoAnatolianRtty", {87}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoMexicoRtty", {88}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoBartg", {89}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoHamlandSummer", {90, 104, 106}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoKingOfSpain", {92, 161}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoCqWwRtty", {96}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoJarlWwRtty", {97}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoOkDxRtty", {98}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoYamanashi", {101, 191}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoIburiHidaka", {105}, Kind::kEvaluator, Strip::kBoth},
      {"ScoreQsoAichiExpo", {108, 116}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoTelecomDay", {111}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoAllYokohama", {112, 113, 203}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoJlrsHina", {114, 248}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoCwChampionship", {117}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoYearEnd", {121}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoCqWw160", {123}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoQrp", {124, 195}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoKanham", {125, 167, 211}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoBirthday", {126}, Kind::kEvaluator, Strip::kBoth},
      {"ScoreQsoSartg", {127}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoUndx", {129}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoMiyazaki", {130, 131}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoPcc", {132}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoAllMie33", {136}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoKagoshima", {140}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoJidxOverseas", {142}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoCqm", {143}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoUkDxRtty", {147}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoUec", {148}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoTriathlon", {151}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoWapc", {155, 207, 215}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoSpDxRtty", {156, 209}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoHabikino", {157}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoDrcg", {158, 170}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoDlDxRtty", {160}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoWwPmc", {163}, Kind::kEvaluator, Strip::kBoth},
      {"ScoreQsoStewPerry", {165}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoOkOmDx", {166}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoVoltaRtty", {168}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoMarconi", {171, 204}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoSeanet", {172}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoSccRtty", {174}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoRussianDigital", {176}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoPolskaPsk", {177}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoEpcUkraine", {178}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoEpcWw", {180}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoRussianPsk", {181}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoEuropeanPsk", {183}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoMakrothen", {184}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoHawaiiQsoParty", {188}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoUkEiDx", {189}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoRsgbDx", {196}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoJag", {198, 224, 233, 239}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoAegeanRtty", {199}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoYbDx", {200, 205, 206}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoIwateSnowFestival", {201}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoYuDxHf", {208}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoHelvetia", {210}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoWwDigi", {212}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoOita", {218}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoBataviaFt8", {219}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoAllAsahikawa", {220}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoOpenUkraineRtty", {222}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoYota", {223}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoYbdxpiFt8", {225}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoArrlDigital", {227}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoIwateWinter", {229}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoEuDx", {230}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoJagDigital", {232, 243, 249}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoCroatianDx", {234}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoUrcDxRtty", {236}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoScryRtty", {237}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoRussianWwRtty", {238}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoAllSaitama", {240}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoHamSpirit", {241}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoFtChallenge", {242}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoBcQsoParty", {244}, Kind::kEvaluator, Strip::kReceived},
      {"ScoreQsoUecVus", {246}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoFt4Ft8Dx", {251}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoRsgbFt4", {252}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoYbdxpiSsb", {253}, Kind::kEvaluator, Strip::kAsLogged},
      {nullptr, {0, 1, 2, 4, 5, 9, 11, 12, 14, 15, 17, 18, 19, 21, 23, 24, 25, 34, 35, 36, 41, 45, 46, 48, 49, 50, 54, 58, 67, 69, 70, 71, 78, 81, 93, 99, 107, 115, 118, 119, 122, 128, 137, 138, 141, 152, 164, 179, 190, 194, 197, 213, 216, 217, 228, 245, 247, 250}, Kind::kBandValue, Strip::kAsLogged},
  };
}

// The same kind of table for the walk over all bands. A rule may serve both tables with different
// contests: ScoreQsoSeanet scores contest 172 in the band-by-band walk and contest 39 here, and
// ScoreQsoBartg scores 89 there and 150 here. A contest that moves from one kind of walk to the
// other has to move between the tables too, since a lookup sees only the table of its own walk.
std::vector<LogSheetPointsRow> AllBandRows() {
  // Every row here takes the exchanges as logged, so rules in this table meet the report still in
  // front of the received text if it was logged that way.
  return {
      {"ScoreQsoByContinent", {10, 68, 86, 193}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoSeanet", {39}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoArrlRttyRoundup", {133}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoBartg", {150}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoDmcRtty", {175}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoDigiFest", {187}, Kind::kEvaluator, Strip::kAsLogged},
      {"ScoreQsoCqmm", {192}, Kind::kEvaluator, Strip::kAsLogged},
      {nullptr, {149, 162, 185, 226}, Kind::kBandValue, Strip::kAsLogged},
  };
}

using RowIndex = std::array<const LogSheetPointsRow*, kContestSlots>;

// Fills one slot per contest with the address of its row. The vector must outlive the index and
// must not grow or be reordered afterwards, because either would leave the stored addresses
// dangling or pointing at another row. A temporary vector must not be passed in for the same
// reason.
RowIndex IndexOf(const std::vector<LogSheetPointsRow>& rows) {
  // The empty braces set every slot to null, which is how both the test below and
  // FindLogSheetPointsRow recognise a contest without a row.
  RowIndex index{};
  // Rows are visited in table order and a slot already filled is kept, so if a number stood in two
  // rows the earlier one would win. Numbers outside 0 to 254 are passed over, which keeps the
  // write inside the array.
  for (const LogSheetPointsRow& row : rows)
    for (int c : row.contests)
      if (c >= 0 && c < kContestSlots && !index[static_cast<std::size_t>(c)]) index[static_cast<std::size_t>(c)] = &row;
  return index;
}

}  // namespace

// The table is built on the first call and kept until the program ends, so callers may hold the
// reference or the address of a row. Returning a new vector each time would break the index, whose
// pointers lead into this one.
const std::vector<LogSheetPointsRow>& LogSheetPerBandRows() {
  static const std::vector<LogSheetPointsRow> rows = PerBandRows();
  return rows;
}

// Kept for the whole run like the per-band table, and for the same reason: the all-band index
// stores addresses of its rows.
const std::vector<LogSheetPointsRow>& LogSheetAllBandRows() {
  static const std::vector<LogSheetPointsRow> rows = AllBandRows();
  return rows;
}

// The flag must match the walk being written, because the other table is not tried when the chosen
// one has no row. For contest 39 a true flag finds the ScoreQsoSeanet row, while a false one finds
// an empty slot and gives the band's point value. The returned reference stays valid for the rest
// of the run.
const LogSheetPointsRow& FindLogSheetPointsRow(int contest, bool allBandWalk) {
  // Both indexes are made once, on the first call, whichever walk asks. They are built from the
  // two accessors and not from PerBandRows() or AllBandRows() directly, since those return
  // temporaries that would be gone after this statement.
  static const RowIndex perBand = IndexOf(LogSheetPerBandRows());
  static const RowIndex allBand = IndexOf(LogSheetAllBandRows());
  // The answer for a number out of range and for an empty slot. It has no rule name and leaves the
  // exchanges as logged, exactly like the tables' own band-value rows apart from its empty contest
  // list.
  static const LogSheetPointsRow bandValue{nullptr, {}, Kind::kBandValue, Strip::kAsLogged};
  // This must come before the array access: a negative number cast to std::size_t would become a
  // huge index.
  if (contest < 0 || contest >= kContestSlots) return bandValue;
  const LogSheetPointsRow* row = (allBandWalk ? allBand : perBand)[static_cast<std::size_t>(contest)];
  return row ? *row : bandValue;
}

}  // namespace qbx
