// The multiplier checks on entry of the JARL prefecture and district numbers and of the
// city, gun and ku numbers, shared by All JA, 6m and down, the city-number contests and the
// regional contests that route between the two; the age letters of All JA8 and KANHAM's
// class letters. Each gives -1 (invalid), 0 (new multiplier
// announced) or 1 (valid, nothing new).
#pragma once

#include <string_view>

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

// The row of prefecture number n among the first `rows` numbers of the number table; -1 when
// none holds it.
int PrefectureNumberRow(long long n, int rows);
// "nn <prefecture name>" of a found row announced as a new multiplier (0) or shown as worked (1).
int AnnouncePrefectureNumber(CheckContext& ctx, BandCode band, long long n, int row);

int CheckMultiPrefectureNumber(CheckContext& ctx, int contest, ModeCode mode, std::string_view rcvd, BandCode band);
// The contests whose city numbers follow the old-exchange rule (checked and registered alike).
bool CityOldRule(int contest);
int CheckMultiCityNumber(CheckContext& ctx, int contest, ModeCode mode, std::string_view rcvd, BandCode band);
// All JA8 and its special years: the number and its age letter in the contest's list.
int CheckMultiAllJa8(CheckContext& ctx, int contest, ModeCode mode, std::string_view rcvd, BandCode band);
// KANHAM: JA stations the prefecture number with a class letter, others nothing or "Y".
int CheckMultiKanham(CheckContext& ctx, int contest, ModeCode mode, std::string_view rcvd, std::string_view call,
                     BandCode band);

}  // namespace qbx
