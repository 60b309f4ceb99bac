#include "scoring/MultiplierTypeTable.h"

#include <array>

#include "app/ContestIds.h"

namespace qbx {

namespace {

std::vector<MultiplierTypeRow> MakeTypeRows() {
  return {
      {0, {0, 115, 119, 165, 184, 227, 250}},
      {1, {1}},  // and 2 below 2.4 GHz, 11 below 1200 MHz
      {2, {3, 121, 124, 125, 167, 195, 211}},
      {3, {4, 35, 50, 59, 138, 157, 220}},  // and 2, 11 on the bands above
      {4, {}},
      {5, {17, 19}},
      {6, {12, 51, 52, 139, 159}},
      {7, {10, 68, 86, 193}},
      {8, {7, 91}},
      {9, {8}},
      {10, {21}},
      {11, {24}},
      {12, {28, 29}},
      {13, {42}},
      {14, {43, 146}},
      {15, {18}},
      {16, {73, 100, 154}},
      {17, {80}},
      {18, {84}},
      {19, {85, 92, 161, 169}},
      {20, {87, 97, 98, 160}},
      {21, {88}},
      {22, {89, 150}},
      {23, {96}},
      {24, {123}},
      {25, {127}},
      {26, {64}},
      {27, {129}},
      {28, {133}},
      {29, {144}},
      {30, {147}},
      {31, {149, 162, 226}},
      {32, {155, 207, 215}},
      {33, {156, 177, 209}},
      {34, {163}},
      {35, {166}},
      {36, {175}},
      {37, {176, 181, 238}},
      {38, {75, 178, 182, 189}},
      {39, {183}},
      {40, {192}},
      {41, {196}},
      {42, {197}},
      {43, {200, 205, 206}},
      {44, {201}},
      {45, {208}},
      {46, {210}},
      {47, {219}},
      {48, {225}},
      {49, {230}},
      {50, {232, 243, 249}},
      {51, {237}},
      {52, {253}},
  };
}

std::array<signed char, kContestCount> MakeTypeIndex() {
  std::array<signed char, kContestCount> index;
  index.fill(static_cast<signed char>(kMultiplierTypeByTable));
  for (const MultiplierTypeRow& row : MultiplierTypeRows())
    for (int c : row.contests) index[static_cast<std::size_t>(c)] = static_cast<signed char>(row.type);
  return index;
}

using S = Type4Source;

std::vector<Type4Row> MakeType4Rows() {
  return {
      {{6, 30, 153, 231}, S::kRegistrar, "ScoreQsoAllJa8"},
      {{22}, S::kRegistrar, "ScoreQsoAllOsaka"},
      {{26, 27}, S::kRegistrar, "ScoreQsoAllJa0Hf"},
      {{31}, S::kRegistrar, "ScoreQsoShizuoka"},
      {{32, 94, 95, 109, 110}, S::kRegistrar, "ScoreQsoAllChiba"},
      {{37}, S::kRegistrar, "ScoreQsoIaruHf"},
      {{38, 145}, S::kRegistrar, "ScoreQsoRsgbIota"},
      {{39, 172}, S::kRegistrar, "ScoreQsoSeanet"},
      {{47, 214}, S::kRegistrar, "ScoreQsoHungarianDx"},
      {{53}, S::kRegistrar, "ScoreQsoVenezuela"},
      {{55}, S::kRegistrar, "ScoreQsoAriDx"},
      {{56}, S::kRegistrar, "ScoreQsoYoDx"},
      {{57, 221}, S::kRegistrar, "ScoreQsoKcj"},
      {{60, 173}, S::kRegistrar, "ScoreQsoJa9Vu"},
      {{63}, S::kRegistrar, "ScoreQsoToecGrid"},
      {{65}, S::kRegistrar, "ScoreQsoRef"},
      {{66}, S::kRegistrar, "ScoreQsoPortugalDay"},
      {{72}, S::kRegistrar, "ScoreQsoLzDx"},
      {{74}, S::kRegistrar, "ScoreQsoCroatianCw"},
      {{76, 77}, S::kRegistrar, "ScoreQsoIshikariShiribeshi"},
      {{79}, S::kRegistrar, "ScoreQsoHolyland"},
      {{82, 83, 102, 103, 134, 135, 202}, S::kRegistrar, "ScoreQsoAllYamaguchi"},
      {{90, 104, 106}, S::kRegistrar, "ScoreQsoHamlandSummer"},
      {{101, 191}, S::kRegistrar, "ScoreQsoYamanashi"},
      {{105}, S::kRegistrar, "ScoreQsoIburiHidaka"},
      {{108, 116}, S::kRegistrar, "ScoreQsoAichiExpo"},
      {{111}, S::kRegistrar, "ScoreQsoTelecomDay"},
      {{126}, S::kRegistrar, "ScoreQsoBirthday"},
      {{130, 131}, S::kRegistrar, "ScoreQsoMiyazaki"},
      {{140}, S::kRegistrar, "ScoreQsoKagoshima"},
      {{142}, S::kRegistrar, "ScoreQsoJidxOverseas"},
      {{143}, S::kRegistrar, "ScoreQsoCqm"},
      {{148}, S::kRegistrar, "ScoreQsoUec"},
      {{151}, S::kRegistrar, "ScoreQsoTriathlon"},
      {{158, 170}, S::kRegistrar, "ScoreQsoDrcg"},
      {{168}, S::kRegistrar, "ScoreQsoVoltaRtty"},
      {{171, 204}, S::kRegistrar, "ScoreQsoMarconi"},
      {{180}, S::kRegistrar, "ScoreQsoEpcWw"},
      {{187}, S::kRegistrar, "ScoreQsoDigiFest"},
      {{188}, S::kRegistrar, "ScoreQsoHawaiiQsoParty"},
      {{199}, S::kRegistrar, "ScoreQsoAegeanRtty"},
      {{218}, S::kRegistrar, "ScoreQsoOita"},
      {{222}, S::kRegistrar, "ScoreQsoOpenUkraineRtty"},
      {{229}, S::kRegistrar, "ScoreQsoIwateWinter"},
      {{234}, S::kRegistrar, "ScoreQsoCroatianDx"},
      {{236}, S::kRegistrar, "ScoreQsoUrcDxRtty"},
      {{240}, S::kRegistrar, "ScoreQsoAllSaitama"},
      {{244}, S::kRegistrar, "ScoreQsoBcQsoParty"},
      {{252}, S::kRegistrar, "ScoreQsoRsgbFt4"},
      {{212}, S::kRegistrarFour, "ScoreQsoWwDigi"},
      {{242}, S::kRegistrarFour, "ScoreQsoFtChallenge"},
      {{251}, S::kRegistrarFour, "ScoreQsoFt4Ft8Dx"},
      {{93}, S::kRegistrar, "GridSquareOfExchange"},
      {{194, 245, 247}, S::kRegistrar, "IsGridLocator4"},
      {{9}, S::kUsVeState, "RegisterMultiArrlDxState"},
      {{14}, S::kRegistrar, "LookupUserContestMulti"},
      {{16}, S::kRegistrar, "ScoreQsoUserContest"},
      {{20}, S::kRegistrar, "ScoreQsoHiroshimaWas"},
      {{112, 113, 203}, S::kRegistrar, "ScoreQsoAllYokohama"},
      {{15, 99}, S::kRegistrar, "StripRstFromExchange"},
      {{23, 136}, S::kRegistrar, "ExtractMieCode"},
      {{25}, S::kRegistrar, "LookupKcwaMulti"},
      {{33, 186}, S::kRegistrar, "LookupAllKanagawaMulti"},
      {{34}, S::kRegistrar, "ExtractFirstThree"},
      {{36, 44, 132, 179}, S::kRegistrar, "GetWpxCallPrefix"},
      {{40}, S::kRegistrar, "LookupRacProvince"},
      {{41}, S::kRegistrar, "LookupKansaiVhfMulti"},
      {{45, 46}, S::kRegistrar, "ExtractNumberCode"},
      {{48}, S::kRegistrar, "LookupSpDxProvince"},
      {{49}, S::kRegistrar, "LookupHelvetiaCantonOld"},
      {{54}, S::kRegistrar, "LookupSpainProvince"},
      {{58}, S::kRegistrar, "GetSacKey"},
      {{61, 62}, S::kRegistrar, "GetCallPrefix"},
      {{67}, S::kRegistrar, "CheckRsgbDistrict"},
      {{69}, S::kFirstLetter, "ExtractFirstLetter"},
      {{70}, S::kLastLetter, "LastLetterOfCall"},
      {{71}, S::kRegistrar, "LookupOkomDistrict"},
      {{78}, S::kNaqpLocation, "RegisterMultiNaqpState"},
      {{81, 190}, S::kRegistrar, "LookupDutchProvince"},
      {{107, 128}, S::kRegistrar, "GetA1ClubMultiplier"},
      {{114}, S::kRegistrar, "GetCallPrefix"},
      {{117}, S::kRegistrar, "ExtractCwKingCode"},
      {{118}, S::kRegistrar, "LookupAustralianShire"},
      {{122}, S::kQrpArea, "GetQrpOldAreaKey"},
      {{137}, S::kRegistrar, "CallPrefixWithJd1"},
      {{141}, S::kRegistrar, "GetEuropeanEntity"},
      {{164}, S::kRegistrar, "GetWaeMultiplier"},
      {{174, 228}, S::kRegistrar, "ExtractFourDigits"},
      {{185}, S::kRegistrar, "SecondWordOfText"},
      {{198, 224, 233, 239}, S::kRegistrar, "GetCallPrefix"},
      // Never reached: 201 is of type 44.
      {{201}, S::kRegistrar, "IwateSnowFestivalMulti"},
      {{213}, S::kRegistrar, "LookupArrl160Section"},
      {{216, 217}, S::kRegistrar, "LookupJa0VhfName"},
      {{223}, S::kRegistrar, "ExtractUpToThreeDigits"},
      {{235}, S::kRegistrar, "ScoreQsoJlrsParty"},
      {{241}, S::kRegistrar, "HamSpiritGridKey"},
      {{248, 254}, S::kEmpty, "empty"},
      // The last row: these and every other contest without a row of its own.
      {{13, 120, 152, 246}, S::kNoReport, "noreport"},
  };
}

std::array<short, kContestCount> MakeType4Index() {
  std::array<short, kContestCount> index;
  const auto& rows = Type4Rows();
  index.fill(static_cast<short>(rows.size() - 1));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (int c : rows[i].contests) index[static_cast<std::size_t>(c)] = static_cast<short>(i);
  return index;
}

}  // namespace

const std::vector<MultiplierTypeRow>& MultiplierTypeRows() {
  static const std::vector<MultiplierTypeRow> rows = MakeTypeRows();
  return rows;
}

int MultiplierTypeOf(int contest, BandCode band) {
  if (contest < 0 || contest >= kContestCount) return -1;
  if (contest == kContest6mAndDown) return band <= kBand1200 ? 1 : 3;
  if (contest == kContest6mAndDownFieldDayOld) return band < kBand1200 ? 1 : 3;
  static const std::array<signed char, kContestCount> index = MakeTypeIndex();
  return index[static_cast<std::size_t>(contest)];
}

const std::vector<Type4Row>& Type4Rows() {
  static const std::vector<Type4Row> rows = MakeType4Rows();
  return rows;
}

const Type4Row& FindType4Row(int contest) {
  static const std::array<short, kContestCount> index = MakeType4Index();
  const auto& rows = Type4Rows();
  if (contest < 0 || contest >= kContestCount) return rows.back();
  return rows[static_cast<std::size_t>(index[static_cast<std::size_t>(contest)])];
}

}  // namespace qbx
