#include "scoring/ScoreDispatchTable.h"

#include <array>

#include "contest/ExchangeText.h"

namespace qbx {

namespace {

using In = ExchangeInput;

std::vector<ScoreDispatchRow> MakeRows() {
  return {
      // none / none / main text kept
      {"ScoreQsoXpo", {3}, In::kNone, In::kNone, false},
      {"ScoreQsoRac", {40}, In::kNone, In::kNone, false},
      {"ScoreQsoHighSchoolPoints", {42}, In::kNone, In::kNone, false},
      {"ScoreQsoOitaOld", {59}, In::kNone, In::kNone, false},
      {"ScoreQsoSccRtty", {174}, In::kNone, In::kNone, false},
      {"ScoreQsoUecVus", {246}, In::kNone, In::kNone, false},
      // none / none / main text copied out
      {"ScoreQsoCqWw", {7, 91}, In::kNone, In::kNone, true},
      {"ScoreQsoByContinent", {8, 10, 68, 86, 193}, In::kNone, In::kNone, true},
      {"ScoreQsoSeanet", {39, 172}, In::kNone, In::kNone, true},
      {"ScoreQsoDxColombia", {84}, In::kNone, In::kNone, true},
      {"ScoreQsoCqm", {143}, In::kNone, In::kNone, true},
      {"ScoreQsoMarconi", {171, 204}, In::kNone, In::kNone, true},
      {"ScoreQsoYbDx", {200, 205, 206}, In::kNone, In::kNone, true},
      {"ScoreQsoRsgbFt4", {252}, In::kNone, In::kNone, true},
      {"ScoreQsoYbdxpiSsb", {253}, In::kNone, In::kNone, true},
      // copy, as typed / none / main text kept
      {"ScoreQsoTokyo", {13, 120}, In::kCopy, In::kNone, false},
      {"ScoreQsoAllShiga", {51, 52, 139, 159}, In::kCopy, In::kNone, false},
      {"ScoreQsoVenezuela", {53}, In::kCopy, In::kNone, false},
      {"ScoreQsoJlrsHina", {114, 248}, In::kCopy, In::kNone, false},
      {"ScoreQsoCwChampionship", {117}, In::kCopy, In::kNone, false},
      {"ScoreQsoYearEnd", {121}, In::kCopy, In::kNone, false},
      {"ScoreQsoQrp", {124, 195}, In::kCopy, In::kNone, false},
      {"ScoreQsoKanham", {125, 167, 211}, In::kCopy, In::kNone, false},
      {"ScoreQsoTriathlon", {151}, In::kCopy, In::kNone, false},
      {"ScoreQsoJag", {198, 224, 233, 239}, In::kCopy, In::kNone, false},
      // copy, as typed / none / main text copied out
      {"ScoreQsoIaruHf", {37}, In::kCopy, In::kNone, true},
      {"ScoreQsoRussianDx", {43, 146}, In::kCopy, In::kNone, true},
      {"ScoreQsoSouthAmerica", {44}, In::kCopy, In::kNone, true},
      {"ScoreQsoYuDxOld", {73, 100, 154}, In::kCopy, In::kNone, true},
      {"ScoreQsoEaRtty", {85, 169}, In::kCopy, In::kNone, true},
      {"ScoreQsoAnatolianRtty", {87}, In::kCopy, In::kNone, true},
      {"ScoreQsoMexicoRtty", {88}, In::kCopy, In::kNone, true},
      {"ScoreQsoBartg", {89, 150}, In::kCopy, In::kNone, true},
      {"ScoreQsoKingOfSpain", {92, 161}, In::kCopy, In::kNone, true},
      {"ScoreQsoCqWwRtty", {96}, In::kCopy, In::kNone, true},
      {"ScoreQsoJarlWwRtty", {97}, In::kCopy, In::kNone, true},
      {"ScoreQsoOkDxRtty", {98}, In::kCopy, In::kNone, true},
      {"ScoreQsoCqWw160", {123}, In::kCopy, In::kNone, true},
      {"ScoreQsoSartg", {127}, In::kCopy, In::kNone, true},
      {"ScoreQsoArrlRttyRoundup", {133}, In::kCopy, In::kNone, true},
      {"ScoreQsoUkDxRtty", {147}, In::kCopy, In::kNone, true},
      {"ScoreQsoSpDxRtty", {156, 209}, In::kCopy, In::kNone, true},
      {"ScoreQsoDrcg", {158, 170}, In::kCopy, In::kNone, true},
      {"ScoreQsoDlDxRtty", {160}, In::kCopy, In::kNone, true},
      {"ScoreQsoVoltaRtty", {168}, In::kCopy, In::kNone, true},
      {"ScoreQsoDmcRtty", {175}, In::kCopy, In::kNone, true},
      {"ScoreQsoPolskaPsk", {177}, In::kCopy, In::kNone, true},
      {"ScoreQsoEpcUkraine", {178}, In::kCopy, In::kNone, true},
      {"ScoreQsoCqmm", {192}, In::kCopy, In::kNone, true},
      {"ScoreQsoRsgbDx", {196}, In::kCopy, In::kNone, true},
      {"ScoreQsoYuDxHf", {208}, In::kCopy, In::kNone, true},
      {"ScoreQsoHelvetia", {210}, In::kCopy, In::kNone, true},
      {"ScoreQsoBataviaFt8", {219}, In::kCopy, In::kNone, true},
      {"ScoreQsoOpenUkraineRtty", {222}, In::kCopy, In::kNone, true},
      {"ScoreQsoYbdxpiFt8", {225}, In::kCopy, In::kNone, true},
      {"ScoreQsoJagDigital", {232, 243, 249}, In::kCopy, In::kNone, true},
      // copy, as typed / caller's text / main text kept
      {"ScoreQsoJlrsParty", {61, 62, 235, 254}, In::kCopy, In::kCaller, false},
      {"ScoreQsoAllMie33", {136}, In::kCopy, In::kCaller, false},
      // copy, as typed / caller's text / main text copied out
      {"ScoreQsoStewPerry", {165}, In::kCopy, In::kCaller, true},
      {"ScoreQsoMakrothen", {184}, In::kCopy, In::kCaller, true},
      {"ScoreQsoDigiFest", {187}, In::kCopy, In::kCaller, true},
      {"ScoreQsoWwDigi", {212}, In::kCopy, In::kCaller, true},
      {"ScoreQsoArrlDigital", {227}, In::kCopy, In::kCaller, true},
      {"ScoreQsoUrcDxRtty", {236}, In::kCopy, In::kCaller, true},
      {"ScoreQsoFtChallenge", {242}, In::kCopy, In::kCaller, true},
      {"ScoreQsoFt4Ft8Dx", {251}, In::kCopy, In::kCaller, true},
      // copy, report removed / none / main text kept
      {"ScoreQsoAllJa0Hf", {26, 27}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoToecGrid", {63}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoRef", {65}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoCroatianCw", {74}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoUkrainianDx", {75, 182}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoUbaDx", {80}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoHamlandSummer", {90, 104, 106}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoUndx", {129}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoPcc", {132}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoWapc", {155, 207, 215}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoOkOmDx", {166}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoRussianDigital", {176}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoEpcWw", {180}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoRussianPsk", {181}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoAegeanRtty", {199}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoEuDx", {230}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoRussianWwRtty", {238}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoHamSpirit", {241}, In::kCopyNoReport, In::kNone, false},
      // copy, report removed / none / main text copied out
      {"ScoreQsoAllJa8", {6, 30, 153, 231}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoUserContest", {16}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoHiroshimaWas", {20}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAllOsaka", {22}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoKyoto", {28, 29}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoShizuoka", {31}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAllChiba", {32, 94, 95, 109, 110}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoHungarianDx", {47, 214}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAriDx", {55}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoYoDx", {56}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoKcj", {57, 221}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoJa9Vu", {60, 173}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoPortugalDay", {66, 144}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoLzDx", {72}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoIshikariShiribeshi", {76, 77}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoHolyland", {79}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAllYamaguchi", {82, 83, 102, 103, 134, 135, 202}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoYamanashi", {101, 191}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAichiExpo", {108, 116}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoTelecomDay", {111}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoJidxOverseas", {142}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoUec", {148}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoEuropeanPsk", {183}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoHawaiiQsoParty", {188}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoUkEiDx", {189}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoCroatianDx", {234}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoScryRtty", {237}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAllSaitama", {240}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoBcQsoParty", {244}, In::kCopyNoReport, In::kNone, true},
      // copy, report removed / caller's text / main text kept
      {"ScoreQsoRsgbIota", {38, 145}, In::kCopyNoReport, In::kCaller, false},
      // copy, report removed / caller's text / main text copied out
      {"ScoreQsoAllYokohama", {112, 113, 203}, In::kCopyNoReport, In::kCaller, true},
      {"ScoreQsoMiyazaki", {130, 131}, In::kCopyNoReport, In::kCaller, true},
      {"ScoreQsoKagoshima", {140}, In::kCopyNoReport, In::kCaller, true},
      {"ScoreQsoOita", {218}, In::kCopyNoReport, In::kCaller, true},
      {"ScoreQsoIwateWinter", {229}, In::kCopyNoReport, In::kCaller, true},
      // copy, report removed / copy, report removed / main text copied out
      {"ScoreQsoIburiHidaka", {105}, In::kCopyNoReport, In::kCopyNoReport, true},
      {"ScoreQsoBirthday", {126}, In::kCopyNoReport, In::kCopyNoReport, true},
      {"ScoreQsoWwPmc", {163}, In::kCopyNoReport, In::kCopyNoReport, true},
      // caller's text / none / main text kept
      {"ScoreQsoHabikino", {157}, In::kCaller, In::kNone, false},
      {"ScoreQsoAllAsahikawa", {220}, In::kCaller, In::kNone, false},
      {"ScoreQsoYota", {223}, In::kCaller, In::kNone, false},
      // caller's text / caller's text / main text kept
      {"ScoreQsoIwateSnowFestival", {201}, In::kCaller, In::kCaller, false},
      // No rule of its own: the WAE multiplier text, the band's point value, the flag set.
      {"GetWaeMultiplier", {164}, In::kNone, In::kNone, true, ScoreRowKind::kWaeMultiplierText},
  };
}

}  // namespace

const std::vector<ScoreDispatchRow>& ScoreDispatchRows() {
  static const std::vector<ScoreDispatchRow> rows = MakeRows();
  return rows;
}

const std::vector<int>& DefaultScoreContests() {
  static const std::vector<int> numbers = [] {
    std::array<bool, kContestCount> hasRow{};
    for (const ScoreDispatchRow& row : ScoreDispatchRows())
      for (int c : row.contests) hasRow[static_cast<std::size_t>(c)] = true;
    std::vector<int> v;
    for (int c = 0; c < kContestCount; ++c)
      if (!hasRow[static_cast<std::size_t>(c)]) v.push_back(c);
    return v;
  }();
  return numbers;
}

const ScoreDispatchRow* FindScoreDispatchRow(int contest) {
  static const std::array<const ScoreDispatchRow*, kContestCount> byContest = [] {
    std::array<const ScoreDispatchRow*, kContestCount> a{};
    for (const ScoreDispatchRow& row : ScoreDispatchRows())
      for (int c : row.contests)
        if (!a[static_cast<std::size_t>(c)]) a[static_cast<std::size_t>(c)] = &row;
    return a;
  }();
  if (contest < 0 || contest >= kContestCount) return nullptr;
  return byContest[static_cast<std::size_t>(contest)];
}

void PrepareExchange(ExchangeInput how, const std::string& text, ModeCode mode, std::string& out) {
  switch (how) {
    case ExchangeInput::kNone:
      out.clear();
      break;
    case ExchangeInput::kCopy:
    case ExchangeInput::kCaller:
      out = text;
      break;
    case ExchangeInput::kCopyNoReport:
      out = text;
      StripReportFromExchange(out, mode);
      break;
  }
}

}  // namespace qbx
