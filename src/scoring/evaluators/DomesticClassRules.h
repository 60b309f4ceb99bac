// The rules of the Japanese contests that score a QSO by a class letter at the end of the
// exchange (OM, YL, club, power), by the exchange's length, the band or mode, or a short list
// of special stations; the multipliers taken from the call's shape (area digit, suffix
// letters, prefix); and the small key extractors of the multiplier texts.
//
// A class letter is the last character of an exchange or call. Rows that say "report
// removed" remove it themselves from a copy (2 characters in phone modes, 3 otherwise).
// Special-station lists ("call points" per line), TokyoGuest.md and kanham.md are silent when
// missing: the QSO scores as for a call not listed. `contest` is the running contest number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "scoring/Evaluator.h"

namespace qbx {

// ---- Points ----

// 246: by band (1, 10 from 2.4 GHz, 15 from 10 GHz), doubled in CW.
void ScoreQsoUecVus(ModeCode mode, BandCode band, int& points);
// 157: the club station QQ3QQC 30, else by the exchange (report removed).
void ScoreQsoHabikino(std::string_view exchange, int& points, ModeCode mode, std::string_view call);
// 90, 104, 106: the exchange is handed without its report; key = the call when it counts.
void ScoreQsoHamlandSummer(int contest, std::string_view exchange, int& points, std::string& key,
                           std::string_view call);
// 114, 248.
void ScoreQsoJlrsHina(std::string_view exchange, ModeCode mode, int& points);
// 61, 62 by the exchange's number; 235, 254 by the class letters (the sent exchange as logged).
void ScoreQsoJlrsParty(int contest, std::string_view exchange, ModeCode mode, int& points, std::string_view sent);
// Own class from the sent exchange, his from the received one: 'Y', 'M' or '\0' for none.
void JlrsClassLetters(std::string_view exchange, std::string_view sent, char& ownClass, char& hisClass);
// 125, 167, 211; 125 and 167 give the stations of kanham.md 5.
void ScoreQsoKanham(ScoringContext& ctx, int contest, std::string_view exchange, ModeCode mode, int& points,
                    std::string_view call);
// 136: the exchange and the sent exchange as logged.
void ScoreQsoAllMie33(std::string_view exchange, int& points, std::string_view sent);
// 59: a club suffix (three letters or more beginning Y or Z) 2, else 1.
void ScoreQsoOitaOld(int contest, std::string_view call, int& points);
// 121: by mode.
void ScoreQsoYearEnd(std::string_view exchange, ModeCode mode, int& points);
// 124, 195.
void ScoreQsoQrp(int contest, std::string_view exchange, ModeCode mode, int& points);
// 51, 52, 139, 159: 滋賀SPstn.md stations their points, else by the exchange's length.
void ScoreQsoAllShiga(ScoringContext& ctx, std::string_view exchange, ModeCode mode, int& points,
                      std::string_view call);
// 13, 120: by the exchange's length; guests of TokyoGuest.md 4.
void ScoreQsoTokyo(ScoringContext& ctx, ModeCode mode, std::string_view exchange, std::string_view call,
                   int& points);
// 3: the points of XPOstn.md, 1 for a call not listed.
void ScoreQsoXpo(ScoringContext& ctx, std::string_view call, int& points);
// 198, 224, 233, 239: JAG.md stations their points, else by the exchange.
void ScoreQsoJag(ScoringContext& ctx, int contest, std::string_view exchange, ModeCode mode, int& points,
                 std::string_view call);
// 232, 243, 249: 1 point; key = a grid square (232, 243); prefix = the call's prefix. 0 when
// 232 or 243 get an exchange that is no grid square, else 1.
int ScoreQsoJagDigital(int contest, std::string& key, int& points, std::string_view call, std::string& prefix,
                       BandCode band, std::string_view exchange);
// 201: both exchanges as logged.
void ScoreQsoIwateSnowFestival(std::string_view exchange, std::string_view sent, int& points, ModeCode mode);
// 201: the points, the QSO's local date as "month/day" and "QQ7QD" for the special station.
void IwateSnowFestivalMulti(std::string_view call, std::int64_t qsoTime, std::string& dayKey, std::string& special,
                            std::string_view exchange, std::string_view sent, int& points, ModeCode mode);
// 26, 27: by the call's area; 0 for a call shorter than 4 characters, else 1.
int ScoreQsoAllJa0Hf(int contest, std::string_view exchange, std::string& key, std::string_view call, int& points);

// ---- Keys ----

// 24: two digits (a final N removed) and the call's last letter; 1 when valid, else 0.
int NaraVuhfMulti(std::string_view exchange, std::string& key, std::string& letter, std::string_view call);
// 70: the call's last letter (before its last '/'); 1 when it is A-Z, else 0.
int LastLetterOfCall(std::string_view ignored, std::string& key, std::string_view call);
// 45, 46: exactly 7 digits (46) or 2 digits (45).
void ExtractNumberCode(int contest, std::string_view exchange, std::string& key);
// 117: the number before a final S (or the X of a 3-character exchange) as two digits.
void ExtractCwKingCode(std::string_view exchange, std::string& key);
// 69: the first character when it is A-Z.
void ExtractFirstLetter(std::string_view exchange, std::string& key);
// 185: the second blank-separated word.
void SecondWordOfText(std::string_view text, std::string& key);
// 223: 1 to 3 digits.
void ExtractUpToThreeDigits(std::string_view exchange, std::string& key);
// 34: the first 3 characters (1), or empty when shorter (0).
int ExtractFirstThree(std::string_view exchange, std::string& key);
// 174, 228: exactly 4 digits.
void ExtractFourDigits(std::string_view exchange, std::string& key);

// ---- Call prefix ----

// The multiplier prefix of a call (its part up to the first blank): without '/', the WPX
// prefix; with one, the home part decides unless the part before the '/' ends in a digit
// (KH6/JA1ABC -> KH6); "/QRP", "/M" and a single area digit keep the home prefix. With
// jd1 1: the JD1 (Ogasawara) forms "JD1" and "JD1(OC)". A call beginning with '/' has none.
void GetCallPrefix(std::string_view call, std::string& prefix, int jd1);
// 137: GetCallPrefix with the JD1 forms; returns 1.
int CallPrefixWithJd1(std::string& prefix, std::string_view call);

}  // namespace qbx
