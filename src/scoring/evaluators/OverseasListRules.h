// The overseas contests whose multiplier is a district, province, state, island or club code
// that the other station sends and a list file confirms (JIDX overseas, Hawaii, RSGB IOTA,
// WW PMC, Open Ukraine RTTY, RAC), and the lookups without points that the multiplier
// checks, the registrars and the text extraction of such contests use. The evaluators give
// the list's name as main text and the code as second text. Texts are CP932; lookups return
// 1 listed, 0 not listed, -1 when the list is missing (reported with its label, the contest
// number then 0).
#pragma once

#include <string>
#include <string_view>

#include "app/ModeCode.h"
#include "scoring/Evaluator.h"
#include "scoring/MultiListFiles.h"

namespace qbx {

void ScoreQsoJidxOverseas(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);      // 142
void ScoreQsoHawaiiQsoParty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);    // 188
// 38, 145: the key (main text) is the received reference with "s" or "c"; the sent text the
// caller logged is read from a copy and never changed.
void ScoreQsoRsgbIota(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
void ScoreQsoWwPmc(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);             // 163
// 222: the key (main text) is the first two letters after the report.
void ScoreQsoOpenUkraineRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);
// 40: the points of the first rac_2.md pattern the call fits; result 1, or -1 with 0 points.
void ScoreQsoRac(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out);

// The band points of a Hawaii QSO party QSO by band and mode (0 on the bands without a base).
int HawaiiQsoPoints(BandCode band, ModeCode mode);

// Contest 40: a serial number gives the name "*" and no key; otherwise the key is the first
// two characters, masked by the matching rac_1.md code; the name is empty when not listed.
int LookupRacProvince(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key);
// Contest 71: the exchange without its leading digits when OKOM.md lists it (its words that
// end in a digit never match), else an empty key.
int LookupOkomDistrict(MultiListFiles& files, std::string_view exchange, std::string& key);
// Contest 67 and the Cabrillo writer: the exchange without its leading digits when RSGB.md
// lists it, else an empty key.
int CheckRsgbDistrict(MultiListFiles& files, std::string_view exchange, std::string& key);
// Contest 49: key = the exchange without its leading digits; the HB9.md name, empty when not
// listed (the key stays).
int LookupHelvetiaCantonOld(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key);
// Contests 81 and 190: key = the exchange; the DUTCH.md name; in contest 190 a listed key
// gets "s" (phone) or "c" appended.
int LookupDutchProvince(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key,
                        ModeCode mode);
// Contest 118: key = the exchange; the VK_shire.md name (line form); a listed key gets "s" or
// "c" appended.
int LookupAustralianShire(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key,
                          ModeCode mode);

}  // namespace qbx
