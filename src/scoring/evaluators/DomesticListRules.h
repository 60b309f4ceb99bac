// The rules of the Japanese regional contests that exchange a city, ward, county or
// prefecture code: each forms a code from the received exchange, finds it in its list file
// (read on every call) and gives the list's name, the code and the QSO's points; and the
// lookups that turn a code into its name for the checks, the registration and the texts.
//
// Exchanges are handed without their report unless said. An output cleared is empty; the name
// "*" marks a QSO that counts for no multiplier. A missing contest list is reported with its
// label and drops the contest (the QSO then scores as not listed); pref.md, ja0vhf.md,
// tokyo.md and the city lists report their fixed texts and keep the contest; kyoto55.md is
// silent. `contest` is the running contest number.
#pragma once

#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "scoring/Evaluator.h"

namespace qbx {

// The band's point value of a QSO of this mode (phone or other); 0 for a band outside the table.
int BandPointValue(const ScoringContext& ctx, ModeCode mode, BandCode band);

// ---- Evaluators ----

// 6, 30, 153, 231: digits and a class letter (A-J, M, X, Y), points by the letter.
void ScoreQsoAllJa8(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name, int& points,
                    std::string& code);
// 28 (outside stations), 29 (inside): code by the exchange's length, kyoto55.md stations 5.
void ScoreQsoKyoto(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name, int& points,
                   std::string& code, std::string& suffix, std::string_view call);
// 20: listed 5 (the exchange masked in place), an unlisted grid square 1 with itself as name.
void ScoreQsoHiroshimaWas(ScoringContext& ctx, std::string& exchange, std::string& name, int& points);
// 22: code without a final Y or X; Y 2, X 4, otherwise 1.
void ScoreQsoAllOsaka(ScoringContext& ctx, std::string_view exchange, std::string& name, int& points,
                      std::string& code);
// 31: the band's point value, doubled for a "/QRP" call.
void ScoreQsoShizuoka(ScoringContext& ctx, std::string_view exchange, std::string& name, int& points,
                      std::string& code, ModeCode mode, BandCode band, std::string_view call);
// 32, 94, 95, 109, 110: a final power letter (H, L, M, P) is removed from the exchange.
void ScoreQsoAllChiba(ScoringContext& ctx, int contest, std::string& exchange, std::string& name, int& points,
                      std::string& code, ModeCode mode);
// 76, 77: the points of the list line.
void ScoreQsoIshikariShiribeshi(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                                std::string& code, ModeCode mode, int& points);
// 82, 83, 102, 103, 134, 135, 202.
void ScoreQsoAllYamaguchi(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                          std::string& code, int& points, BandCode band);
// 101, 191; 101 looks for earlier QSOs with the station on the band (flag 0 when one in
// another mode makes a phone QSO worth nothing).
void ScoreQsoYamanashi(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                       int& points, std::string& code, ModeCode mode, BandCode band, std::string_view call);
void ScoreQsoYamanashiPoints(ScoringContext& ctx, int contest, int& points, ModeCode mode, BandCode band,
                             std::string_view call, int& flag, std::string_view code);
// 105: 1 point when the sent exchange (report removed) or the code is longer than 3.
void ScoreQsoIburiHidaka(ScoringContext& ctx, std::string_view exchange, std::string& name, std::string& code,
                         ModeCode mode, int& points, std::string_view sent);
// 108: the line's points; 116: 1, or the points of the call in 愛地球SPstn.md.
void ScoreQsoAichiExpo(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                       std::string& code, ModeCode mode, int& points, std::string_view call);
// 111: a 2-5 digit code beginning 0, followed by N (2 points, also "/N") or nothing (1).
void ScoreQsoTelecomDay(ScoringContext& ctx, std::string_view exchange, std::string& name, int& points,
                        std::string& code);
// 112, 113, 203: 横浜.md codes and '$' special stations (5 points); the exchange is masked in
// place; both exchanges ending "00" give no multiplier.
void ScoreQsoAllYokohama(ScoringContext& ctx, int contest, std::string& exchange, std::string& name, int& points,
                         std::string_view call, ModeCode mode, std::string_view sent);
// 140 (鹿児島.md, own area 46) and 218 (大分.md, own area 44): a final "KJ" is removed from
// the exchange; the sent exchange is handed with its report. 1 when the sent exchange ends
// "KJ", else 0.
int ScoreQsoKagoshima(ScoringContext& ctx, std::string& exchange, std::string& name, int& points,
                      std::string& code, ModeCode mode, std::string_view sent);
int ScoreQsoOita(ScoringContext& ctx, std::string& exchange, std::string& name, int& points, std::string& code,
                 ModeCode mode, std::string_view sent);
// 57, 221: an all-digit exchange as two digits; the line's points.
void ScoreQsoKcj(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name, int& points,
                 std::string& code, ModeCode mode);
// 60, 173: by mode.
void ScoreQsoJa9Vu(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                   std::string& code, ModeCode mode, int& points);
// 229: own station in Iwate when the sent exchange (handed with its report) begins "03".
void ScoreQsoIwateWinter(ScoringContext& ctx, std::string_view exchange, std::string& name, int& points,
                         std::string& code, ModeCode mode, std::string_view call, std::string_view sent);
// 240: 1, +1 for an exchange longer than 3, +1 for CW.
void ScoreQsoAllSaitama(ScoringContext& ctx, std::string_view exchange, std::string& name, int& points,
                        std::string& code, ModeCode mode);
// 42 at logging: the band's point value; a phone QSO with a station worked on the band in
// another mode 0 (flag 0).
void ScoreQsoHighSchoolPoints(ScoringContext& ctx, int& points, ModeCode mode, BandCode band, std::string_view call,
                              int& flag);
// 42 for the check, registration and texts: points as above, then the school's code and mark.
void ScoreQsoHighSchool(ScoringContext& ctx, std::string_view exchange, std::string& name, std::string& code,
                        ModeCode mode, std::string& mark, int& points, BandCode band, std::string_view call,
                        int& flag);

// ---- Lookups without points ----

// 33, 186: code = the exchange without a final letter; 186 counts codes longer than 3 only.
void LookupAllKanagawaMulti(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                            std::string& code);
// 25: the first two characters, masked.
void LookupKcwaMulti(ScoringContext& ctx, std::string_view exchange, std::string& name, std::string& code);
// 41: looked up only when the exchange or the sent exchange is longer than 3 characters.
void LookupKansaiVhfMulti(ScoringContext& ctx, std::string_view exchange, std::string& name, std::string& code,
                          std::string_view sent);
// 15, 99, 152, 216, 217: 1 when listed; 217 clears a listed code of 3 characters or fewer.
int LookupJa0VhfName(ScoringContext& ctx, int contest, std::string& code, std::string& name);
// 13, 120.
void LookupTokyoName(ScoringContext& ctx, std::string_view code, std::string& name);
// The city list of the code's prefecture (its first two digits, "NNjccg.md"; 59 with 44:
// oita.md). A code that does not begin with two digits names no list and has no name.
void LookupJccName(ScoringContext& ctx, int contest, std::string_view code, std::string& name);
// Whether the contest's city list (<NN>jccg.md, oita.md for Oita in contest 59) holds the
// number: 1 listed, 0 not listed (also a number outside prefectures 01-47), -1 the list is
// missing (said by the check on entry, silent here).
int IsListedCityNumber(ScoringContext& ctx, int contest, std::string_view code);
// Word n of pref.md (kept for the run; n below 0 or of 63 or more: word 0).
void GetPrefectureName(ScoringContext& ctx, int number, std::string& name);
// 23, 136: the number before a final "ME" (else "MEJ") as two digits; else empty.
void ExtractMieCode(std::string_view exchange, std::string& code);
inline void GetMieNumberKey(std::string_view exchange, std::string& code) { ExtractMieCode(exchange, code); }

}  // namespace qbx
