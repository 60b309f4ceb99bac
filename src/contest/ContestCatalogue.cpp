/*
 * Answers questions about a contest number from one constant table of names and set bits. The list
 * of international contests is computed from that table at compile time, and the CP932 names are
 * converted from it on first use, so a changed row reaches both without further edits. The set
 * predicates all go through InSet, which checks the range before it indexes the table. The
 * user-defined contests leave this path for their name, which comes from a settings entry holding
 * a file path. Apart from the cached names, the only state kept between calls is the asked_ flag
 * of JapanLocationCheck.
 */
#include "contest/ContestCatalogue.h"

#include <array>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

// A row's position must equal its number: InSet indexes by position, while Cp932Names files each
// name under row.number, so a misplaced row would keep its name but swap its set bits with another
// contest. Too many rows do not compile, but too few do, and leave rows with number 0 and a null
// name. The bits are independent of each other: kContestCqWwDx holds 1 + 16 + 32 = 49, whereas
// kContestJapanIntlDxOverseas has the location check without kDxContest, and kContestKcj has the
// CQ zone alone.
constexpr std::array<ContestInfo, kContestCount> kCatalogue = {{
    {kContestNoMultiCheck, "マルチチェック無し", 0},
    {kContestAllJa, "All JA", kJarlMain},
    {kContest6mAndDown, "6m and down", kJarlMain},
    {kContestXpoKinen, "XPO 記念", 0},
    {kContestZenshiZengun, "全市全郡", kJarlMain},
    {kContestKantoUhf, "関東UHF他(RST+市郡ﾅﾝﾊﾞｰ)", 0},
    {kContestAllJa8, "All JA8", 0},
    {kContestCqWwDx, "CQ WW DX contest", kDxContest | kCqZone | kJapanLocationCheck},
    {kContestAllAsianDx, "All Asian DX contest", kDxContest | kJarlMain | kJapanLocationCheck},
    {kContestArrlIntlDx, "ARRL International DX contest", kDxContest},
    {kContestCqWwWpx, "CQ WW WPX contest", kDxContest | kAllBandMulti | kJapanLocationCheck},
    {kContest6mAndDownFieldDayOld, "6m and down / Field Day (旧ﾙｰﾙ)", kJarlMain},
    {kContestLocal, "ﾛｰｶﾙｺﾝﾃｽﾄ(RST+市郡/県ﾅﾝﾊﾞｰ)", 0},
    {kContestTokyoUhf, "東京UHF", 0},
    {kContestUserDefined, "ﾕｰｻﾞ定義ﾏﾙﾁのｺﾝﾃｽﾄ", 0},
    {kContestJa0VhfUntil2005, "JA0 VHFｺﾝﾃｽﾄ(2005年以前旧ルール)", 0},
    {kContestUserDefinedWithPoints, "ﾕｰｻﾞ定義ﾏﾙﾁのｺﾝﾃｽﾄ(点数付)", 0},
    {kContestJapanIntlDx, "Japan International DX contest", kDxContest | kCqZone},
    {kContestArrl10m, "ARRL 10m contest", kDxContest},
    {kContestMarconiMemorialUntil2013, "Marconi Memorial Contest(2013年以前旧ルール)", kDxContest},
    {kContestHiroshimaWas, "広島WAS", 0},
    {kContestKansaiVhfOld, "関西 VHF(旧ルール)", 0},
    {kContestAllOsaka, "オール大阪", 0},
    {kContestAllMie33Old, "オール三重33(旧ルール)", 0},
    {kContestNaraVuhf, "奈良VUHF", 0},
    {kContestKcwaCw, "KCWA CW", 0},
    {kContestAllJa0HfOutside, "ALL JA0 1.8,3.5,7,21/28MHz(管外局)", 0},
    {kContestAllJa0HfInside, "ALL JA0 1.8,3.5,7,21/28MHz(管内局)", 0},
    {kContestKyotoOutside, "京都ｺﾝﾃｽﾄ(府外局)", 0},
    {kContestKyotoInside, "京都ｺﾝﾃｽﾄ(府内局)", 0},
    {kContestAllJa8Special2003, "ALL JA8 (2003年特別ﾙｰﾙ)", 0},
    {kContestShizuoka, "静岡コンテスト", 0},
    {kContestAllChibaOld, "オール千葉(旧ルール)", 0},
    {kContestAllKanagawaInside, "オール神奈川(県内局)", 0},
    {kContestKagoshimaOld, "鹿児島ｺﾝﾃｽﾄ(旧ルール)", 0},
    {kContestNiigata2400, "新潟2400ｺﾝﾃｽﾄ", 0},
    {kContestOceaniaDx, "Oceania DX contest", kDxContest},
    {kContestIaruHf, "IARU HF world championship", kDxContest | kJapanLocationCheck},
    {kContestRsgbIotaOld, "RSGB IOTA contest(旧ルール)", kDxContest},
    {kContestSeanetOld, "SEANET contest(旧ルール)", kDxContest | kAllBandMulti},
    {kContestRacCanadaDayWinter, "RAC Canada Day/Winter", kDxContest},
    {kContestKansaiVus, "関西V・U・S", 0},
    {kContestKoko, "高校コンテスト", 0},
    {kContestRussianDx, "Russian DX contest", kDxContest},
    {kContestSouthAmericaOld, "South America(旧ﾙｰﾙ)", kDxContest},
    {kContestEscargot6mCw, "ｴｽｶﾙｺﾞ 6m CW", 0},
    {kContestTelecomQsoParty, "ﾃﾚｺﾑQSOﾊﾟｰﾃｨ", 0},
    {kContestHungarianDxOld, "Hungarian DX contest(旧ﾙｰﾙ)", kDxContest},
    {kContestSpDx, "SP DX contest", kDxContest},
    {kContestHelvetiaOld, "Helvetia contest(旧ルール)", kDxContest},
    {kContestGigahertz, "ギガヘルツ", 0},
    {kContestAllShigaOutsideOld, "ALL滋賀(県外局) (旧ルール)", 0},
    {kContestAllShigaInsideOld, "ALL滋賀(県内局) (旧ルール)", 0},
    {kContestVenezuelanIndependenceDay, "Venezuelan Independence Day", kDxContest},
    {kContestKingOfSpainOld, "The King of Spain contest(旧ﾙｰﾙ)", kDxContest},
    {kContestAriIntlDx, "ARI International DX contest", kDxContest},
    {kContestYoDx, "YO DX contest", kDxContest},
    {kContestKcjOld, "KCJ contest (旧ルール)", 0},
    {kContestScandinavianActivity, "Scandinavian Activity contest", kDxContest},
    {kContestOitaUntil2010, "大分コンテスト(旧ﾙｰﾙ2010年以前)", 0},
    {kContestJa9VuOld, "JA9ｺﾝﾃｽﾄ VU (旧ルール)", 0},
    {kContestJlrsPartyOmUntil2023, "JLRSﾊﾟｰﾃｨｺﾝﾃｽﾄ(OM局)(旧ﾙｰﾙ2023年以前)", 0},
    {kContestJlrsPartyYlUntil2023, "JLRSﾊﾟｰﾃｨｺﾝﾃｽﾄ(YL局)(旧ﾙｰﾙ2023年以前)", 0},
    {kContestToecWwGrid, "TOEC World Wide Grid contest", kDxContest},
    {kContestFieldDay, "Field day contest", kJarlMain},
    {kContestRef, "REF contest", kDxContest},
    {kContestPortugalDayDxOld, "Portugal Day DX contest(旧ルール)", kDxContest},
    {kContestRsgb21And28Mhz, "RSGB 21/28MHz contest", kDxContest},
    {kContestAsiaPacificSprintDmcRtty, "Asia-Pacific Sprint/DMC RTTY contest", kDxContest | kAllBandMulti},
    {kContestWorkedAllGermany, "Worked All Germany contest", kDxContest},
    {kContestTokaiMarathon, "東海マラソンcontest", 0},
    {kContestOkOmDxCwOld, "OK-OM DX CW contest(旧ルール)", kDxContest},
    {kContestLzDx, "LZ DX contest", kDxContest},
    {kContestYuDxOldRstItu, "YU DX contest (旧ルール)", kDxContest},
    {kContestCroatianCw, "Croatian CW contest", kDxContest},
    {kContestUkrainianDxClassicRtty, "Ukrainian DX/CLASSIC RTTY contest", kDxContest},
    {kContestIshikariShiribeshiOutsideOld, "石狩後志ｺﾝﾃｽﾄ(管外局)(旧ルール)", 0},
    {kContestIshikariShiribeshiInsideOld, "石狩後志ｺﾝﾃｽﾄ(管内局)(旧ルール)", 0},
    {kContestNaQsoParty, "North American QSO Party", kDxContest},
    {kContestHolyland, "World Wide Holyland Contest", kDxContest},
    {kContestUbaDx, "UBA DX", kDxContest},
    {kContestDutchPaccOld, "Dutch PACC(旧ルール)", kDxContest},
    {kContestAllYamaguchiIndividual2005, "オール山口(個人局)2005年ﾙｰﾙ", 0},
    {kContestAllYamaguchiClub2005, "オール山口(ｸﾗﾌﾞ局)2005年ﾙｰﾙ", 0},
    {kContestDxColombia, "DX Colombia International", kDxContest},
    {kContestEaRttyOld, "EA RTTY contest(旧ルール)", kDxContest},
    {kContestCqWwRttyWpx, "CQ WW RTTY WPX contest", kDxContest | kAllBandMulti | kJapanLocationCheck},
    {kContestAnatolianRtty, "ANATOLIAN WW RTTY contest", kDxContest},
    {kContestMexicoRtty, "Mexico International RTTY contest", kDxContest},
    {kContestBartgHfRtty, "BARTG HF RTTY contest", kDxContest},
    {kContestHamlandSummer2005, "ハムランドサマー(2005年ﾙｰﾙ)", 0},
    {kContestWwsaGacw, "WWSA GACW Contest", kDxContest | kCqZone},
    {kContestKingOfSpain2005To2012, "The King of Spain contest(2005-12ルール)", kDxContest},
    {kContestTaraGridDip, "TARA Grid Dip contest", kDxContest | kNoReport},
    {kContestAllChibaOutside2005To2007, "オール千葉(県外局)2005-07ルール", 0},
    {kContestAllChibaInside2005To2007, "オール千葉(県内局)2005-07ルール", 0},
    {kContestCqWwRttyDx, "CQ WW RTTY DX contest", kDxContest | kCqZone | kJapanLocationCheck},
    {kContestJarlWwRtty, "JARL WW RTTY contest", kDxContest | kJarlMain},
    {kContestOkDxRtty, "OK DX RTTY contest", kDxContest | kCqZone},
    {kContestJa0Vhf2006To2012, "JA0 VHFｺﾝﾃｽﾄ 2006-2012ルール", 0},
    {kContestYuDxOldItuOnly, "YU DX contest(旧ルール)", kDxContest},
    {kContestYamanashiOld, "山梨ｺﾝﾃｽﾄ(旧ルール)", 0},
    {kContestAllYamaguchiIndividual2006To2010, "オール山口(個人局) 2006-10ﾙｰﾙ", 0},
    {kContestAllYamaguchiClub2006To2010, "オール山口(ｸﾗﾌﾞ局) 2006-10ﾙｰﾙ", 0},
    {kContestHamlandSummer2006, "ハムランドサマー(2006年ﾙｰﾙ)", 0},
    {kContestIburiHidaka, "胆振日高支部QSOコンテスト", 0},
    {kContestHamlandSummer, "ハムランドサマー", 0},
    {kContestA1ClubOld, "A1 Club(旧ﾙｰﾙ)", 0},
    {kContestAiChikyuhakuOld, "愛・地球博記念コンテスト(旧ﾙｰﾙ)", 0},
    {kContestAllChibaOutside, "オール千葉(県外局)", 0},
    {kContestAllChibaInside, "オール千葉(県内局)", 0},
    {kContestDenshinDenwaKinenbi, "電信電話記念日コンテスト", 0},
    {kContestAllYokohama60th, "オール横浜コンテスト(60周年ﾙｰﾙ)", 0},
    {kContestAllYokohamaUntil2015, "オール横浜コンテスト(2015年以前旧ルール)", 0},
    {kContestJlrsHinaUntil2025, "JLRS３・３雛コンテスト(2025年以前旧ルール)", 0},
    {kContest7MhzExpansionQsoParty, "7MHz帯拡大記念QSOパーティー", 0},
    {kContestAiChikyuhaku, "愛・地球博記念コンテスト", 0},
    {kContestZennihonCwOuza, "全日本CW王座決定戦", 0},
    {kContestAustralianShires, "The Australian Shires Contest", kDxContest},
    {kContestFcwaCwQsoParty, "FCWA CW QSOパーティー", 0},
    {kContestTokyoCw, "東京CWコンテスト", 0},
    {kContestNenmatsu, "年末コンテスト", 0},
    {kContestQrpQrppOld, "QRP/QRPpコンテスト(旧ルール)", 0},
    {kContestCqWw160m, "CQ WW 160m contest", kDxContest | kCqZone},
    {kContestQrpSprint, "QRP Sprint コンテスト", 0},
    {kContestKanhamUntil2013, "KANHAMコンテスト(旧ﾙｰﾙ)", 0},
    {kContestBirthday, "BIRTHDAYコンテスト", 0},
    {kContestSartgRtty, "SARTG WW RTTY contest", kDxContest},
    {kContestA1Club, "A1 Club", 0},
    {kContestUndx, "UNDX (Kazakhstan) contest", kDxContest},
    {kContestMiyazakiOutside, "宮崎コンテスト(県外局)", 0},
    {kContestMiyazakiInside, "宮崎コンテスト(県内局,県人局)", 0},
    {kContestProCw, "PRO CW CONTEST(PCC)", kDxContest},
    {kContestArrlRttyRoundup, "ARRL RTTY Roundup/Ten-meter RY/TARA Melee", kDxContest | kAllBandMulti},
    {kContestAllYamaguchiIndividual2011To2017, "オール山口(個人局) 2011-17ﾙｰﾙ", 0},
    {kContestAllYamaguchiClub2011To2017, "オール山口(クラブ,OM局) 2011-17ﾙｰﾙ", 0},
    {kContestAllMie33, "オール三重33", 0},
    {kContestFukuoka, "福岡ｺﾝﾃｽﾄ", 0},
    {kContestOita2011To2017, "大分コンテスト(旧規約2011-2014,2017)", 0},
    {kContestAllShigaInside, "ALL滋賀(県内局)", 0},
    {kContestKagoshima, "鹿児島コンテスト", 0},
    {kContestWaeDx, "Worked All Europe DX Contest", kDxContest},
    {kContestJapanIntlDxOverseas, "Japan International DX contest(海外局)", kJapanLocationCheck},
    {kContestCqM, "CQ-M International DX contest", kDxContest},
    {kContestPortugalDayDx, "Portugal Day DX contest", kDxContest},
    {kContestRsgbIota, "RSGB IOTA contest", kDxContest},
    {kContestRussianRadioRtty, "Russian \"Radio\" WW RTTY Contest", kDxContest},
    {kContestUkDxRtty, "UK DX RTTY Contest", kDxContest},
    {kContestDentsudai, "電通大コンテスト", 0},
    {kContestCwOpenOld, "CW OPEN competition(旧規約)", kDxContest | kAllBandMulti},
    {kContestBartgSprint, "BARTG SPRINT Contest", kDxContest | kAllBandMulti | kNoReport},
    {kContestTriathlonDx, "TRIATHLON DX contest", kDxContest},
    {kContestJa0Vhf2013To2019, "JA0 VHFｺﾝﾃｽﾄ(旧規約)", 0},
    {kContestAllJa8Special2013, "ALL JA8 (2013年特別規約)", 0},
    {kContestYuDx2013To2018, "YU DX contest(旧規約)", kDxContest},
    {kContestWapcDxUntil2018, "WAPC DX contest(旧規約)", kDxContest},
    {kContestSpDxRttyOld, "SP DX RTTY contest(旧規約)", kDxContest},
    {kContestHabikino, "羽曳野コンテスト", 0},
    {kContestDrcgLongDistance, "DRCG Long Distance contest", kDxContest},
    {kContestAllShigaOutside, "ALL滋賀(県外局)", 0},
    {kContestDlDxRtty, "DL-DX RTTY Contest", kDxContest},
    {kContestKingOfSpain, "The King of Spain contest", kDxContest},
    {kContestCwOpen, "CW OPEN competition", kDxContest | kAllBandMulti | kNoReport},
    {kContestWwPmc, "WW PMC contest", kDxContest},
    {kContestWaeDxRtty, "Worked All Europe DX RTTY Contest", kDxContest},
    {kContestStewPerry, "Stew Perry Topband Distance Challenge", kDxContest | kNoReport},
    {kContestOkOmDx, "OK-OM DX contest", kDxContest},
    {kContestKanham2014To2018, "KANHAMコンテスト(旧規約)", 0},
    {kContestVoltaRtty, "VOLTA RTTY DX Contest", kDxContest},
    {kContestEaDxRttyPsk63, "EA DX RTTY/EA PSK63 contest", kDxContest},
    {kContestDrcgWwRtty, "DRCG WW RTTY contest", kDxContest | kCqZone},
    {kContestMarconiMemorial2014To2017, "Marconi Memorial Contest(旧規約)", kDxContest},
    {kContestSeanet, "SEANET contest", kDxContest},
    {kContestJa9Vu, "JA9ｺﾝﾃｽﾄ VU", 0},
    {kContestSccRtty, "SCC RTTY CHAMPIONSHIP", kDxContest},
    {kContestDmcRttyUntil2015, "DMC RTTY Contest(旧規約)", kDxContest | kAllBandMulti},
    {kContestRussianWwDigital, "Russian WW Digital/MultiMode Contest", kDxContest},
    {kContestPolskaBpsk63, "Polska WW BPSK63 contest", kDxContest},
    {kContestEpcUkraineDx, "EPC Ukraine DX Contest", kDxContest},
    {kContestUbaPsk63PrefixUntil2016, "UBA PSK63 Prefix Contest(旧規約)", kDxContest},
    {kContestEpcWwDx, "EPC WW DX Contest", kDxContest},
    {kContestRussianWwPsk, "Russian WW PSK Contest", kDxContest},
    {kContestUkrainianDxDigi, "UKRAINIAN DX DIGI CONTEST", kDxContest},
    {kContestEuropeanPskDx, "European PSK DX Contest", kDxContest},
    {kContestMakrothen, "The Makrothen Contest", kDxContest | kNoReport},
    {kContestTaraSkirmish, "TARA Skirmish Digital Prefix Contest", kDxContest | kAllBandMulti},
    {kContestAllKanagawaOutside, "オール神奈川(県外局)", 0},
    {kContestDigiFest, "DigiFest", kDxContest | kAllBandMulti},
    {kContestHawaiiQsoParty, "Hawaii QSO party", kDxContest},
    {kContestUkEiDx, "UK/EI DX contest", kDxContest},
    {kContestDutchPacc, "Dutch PACC", kDxContest},
    {kContestYamanashi, "山梨ｺﾝﾃｽﾄ", 0},
    {kContestCqmmDx, "CQMM DX Contest", kDxContest | kAllBandMulti},
    {kContestSaSprint, "SA Sprint Contest", kDxContest | kAllBandMulti},
    {kContestCqWwVhf, "CQ World-Wide VHF Contest SSB/CW", kDxContest | kNoReport},
    {kContestQrp, "QRP コンテスト", 0},
    {kContestRsgbIntlDx, "RSGB International DX Contest", kDxContest},
    {kContestUbaPsk63Prefix, "UBA PSK63 Prefix Contest", kDxContest},
    {kContestJagUntil2020, "JAGコンテスト(旧規約)", 0},
    {kContestAegeanRtty, "AEGEAN RTTY CONTEST", kDxContest},
    {kContestYbDx, "YB DX Contest", kDxContest},
    {kContestIwateYukimatsuri, "いわて雪まつりコンテスト", 0},
    {kContestOidemaseAllYamaguchi, "おいでませオール山口コンテスト", 0},
    {kContestAllYokohama, "オール横浜コンテスト", 0},
    {kContestMarconiMemorial, "Marconi Memorial Contest", kDxContest},
    {kContestJakartaRtty, "Jakarta RTTY Contest", kDxContest},
    {kContestYbDxRtty, "YB DX RTTY Contest", kDxContest},
    {kContestWapcDx2019, "WAPC DX contest(旧規約)", kDxContest},
    {kContestYuDx, "International YU DX HF contest", kDxContest},
    {kContestSpDxRtty, "SP DX RTTY contest", kDxContest},
    {kContestHelvetia, "Helvetia contest", kDxContest},
    {kContestKanham, "KANHAMコンテスト", 0},
    {kContestWwDigi, "World Wide Digi DX Contest", kDxContest | kNoReport},
    {kContestArrl160m, "ARRL 160-Meter Contest", kDxContest},
    {kContestHungarianDx, "Hungarian DX contest", kDxContest},
    {kContestWapcDx, "WAPC DX contest", kDxContest},
    {kContestJa0VhfInside, "JA0 VHFコンテスト(管内局)", 0},
    {kContestJa0VhfOutside, "JA0 VHFコンテスト(管外局)", 0},
    {kContestOita, "大分コンテスト", 0},
    {kContestBataviaFt8, "Batavia FT8 Contest", kDxContest | kNoReport},
    {kContestAllAsahikawa, "オール旭川コンテスト ", 0},
    {kContestKcj, "KCJ contest", kCqZone},
    {kContestOpenUkraineRtty, "Open Ukraine RTTY Championship", kDxContest | kNoReport},
    {kContestYota, "YOTA", kDxContest},
    {kContestJag2021To2022, "JAGコンテスト(旧規約)", 0},
    {kContestYbdxpiFt8, "YBDXPI FT8 Contest", kDxContest | kNoReport},
    {kContestA1ClubWeekly, "A1CLUB ウィークリー・コンテスト", kAllBandMulti},
    {kContestArrlIntlDigital, "ARRL International Digital Contest", kDxContest | kNoReport},
    {kContestIgRyRtty, "IG-RY WORLD WIDE RTTY CONTEST", kDxContest},
    {kContestIwateWinter, "いわてWINTERコンテスト", 0},
    {kContestEuDx, "EU DX contest", kDxContest},
    {kContestAllJa8Special2023, "ALL JA8 (2023年特別規約)", 0},
    {kContestJagDigital2023To2025, "JAGコンテスト デジタル部門(旧規約)", kNoReport},
    {kContestJag, "JAGコンテスト", 0},
    {kContestCroatianDx, "CROATIAN DX CONTEST", kDxContest},
    {kContestJlrsParty2024To2025, "JLRSパーティコンテスト(旧規約)", 0},
    {kContestUrcDxRtty, "URC DX RTTY contest", kDxContest},
    {kContestScryRttyops, "SCRY RTTYops WW DX RTTY Contest", kDxContest},
    {kContestRussianWwRtty, "RUSSIAN WW RTTY CONTEST", kDxContest},
    {kContestJag2024To2025, "JAGコンテスト(旧規約)", 0},
    {kContestAllSaitama, "オール埼玉コンテスト", 0},
    {kContestHamSpirit, "HAM Spirit Contest", kDxContest},
    {kContestFtChallenge, "FT Challenge", kDxContest},
    {kContestQrpSprintDigital2025, "QRP Sprintコンテスト デジタル部門(2025年)", kNoReport},
    {kContestBcQsoParty, "British Columbia QSO Party", kDxContest},
    {kContestCqWwVhfDigital, "CQ World Wide VHF Contest Digital", kDxContest | kNoReport},
    {kContestDentsudaiVus, "電通大VUSコンテスト", 0},
    {kContestAllOkayamaFt8Ft4, "オール岡山FT8/FT4コンテスト", kNoReport},
    {kContestJlrsHina, "JLRS３・３雛コンテスト", 0},
    {kContestJagDigital, "JAGコンテスト デジタル部門", kNoReport},
    {kContestNewcomerHamtteWelcome, "ニューカマー&&HAMtteウェルカムQSOパーティ", kJarlMain},
    {kContestFt4Ft8Dx, "FT4/FT8 DX Contest", kDxContest | kNoReport},
    {kContestRsgbFt4, "RSGB FT4 Contest", kDxContest | kNoReport},
    {kContestYbdxpiSsb, "YBDXPI SSB Contest", kDxContest},
    {kContestJlrsParty, "JLRSパーティコンテスト", 0},
}};

// The international contests in number order, taken from the catalogue's kDxContest bits.
constexpr std::size_t kDxContestCount = [] {
  // The table is walked twice because the length of a std::array has to be a constant before the
  // array can be declared. This first pass only counts, and the second one fills.
  std::size_t n = 0;
  for (const auto& row : kCatalogue) n += (row.sets & kDxContest) != 0 ? 1 : 0;
  return n;
}();
// Uses the same test as the counting pass, so i ends exactly at kDxContestCount and no slot is
// left at 0, which would read as contest 0. If the two tests ever differed so that more rows
// passed here, the write past the end would stop the compilation.
constexpr auto kDxContestTable = [] {
  std::array<int, kDxContestCount> out{};
  std::size_t i = 0;
  for (const auto& row : kCatalogue) {
    // The contest number is stored, not the row, and table order is kept: the list begins 7, 8, 9,
    // 10 and then jumps to 17, because rows 11 to 16 lack the bit.
    if (row.sets & kDxContest) out[i++] = row.number;
  }
  return out;
}();

// Kept as UTF-8 source text like the names in the table, so it has to pass through J before it is
// handed out. It stands outside the cached array, which has slots for valid numbers only.
constexpr const char* kInvalidContestName = "不正なコンテスト";

// The display names converted once to CP932.
const std::array<std::string, kContestCount>& Cp932Names() {
  // A function-local static is initialised once, at the first call, even when several threads
  // arrive together. Later calls only return the reference, which stays valid until the program's
  // static objects are destroyed.
  static const std::array<std::string, kContestCount> names = [] {
    std::array<std::string, kContestCount> out;
    // Filed under the row's own number so that GetContestName can index by contest number. The
    // subscript is not range checked, so each number in the table must lie below kContestCount.
    for (const auto& row : kCatalogue) out[row.number] = J(row.name);
    return out;
  }();
  return names;
}

// Common membership test behind the predicates and the location check. If set held several bits,
// one match would be enough; the callers here each pass a single bit.
int InSet(int contestNo, std::uint32_t set) {
  // Must come before the subscript, which has no check of its own. A number outside the table
  // belongs to no set, so callers get 0 instead of an error.
  if (contestNo < 0 || contestNo >= kContestCount) return 0;
  // The masked value is reduced to 1 or 0 because it would otherwise be the bit itself, 16 for
  // kCqZone for example. ApplyDupeUtcRule relies on this when it stores the result as a setting.
  return (kCatalogue[contestNo].sets & set) != 0 ? 1 : 0;
}

}  // namespace

// Both spans look straight into constants with static storage, so nothing is copied and a caller
// may keep them for the whole run.
std::span<const ContestInfo> ContestCatalogue() { return kCatalogue; }
std::span<const int> DxContestTable() { return kDxContestTable; }

std::string GetContestName(int number) {
  // As unsigned, a negative number becomes a very large one (-1 turns into 4294967295 with a
  // 32-bit int), so the single comparison below rejects both ends of the range before the array is
  // indexed.
  const auto n = static_cast<unsigned int>(number);
  if (n >= static_cast<unsigned int>(kContestCount)) return J(kInvalidContestName);
  return Cp932Names()[n];
}

// Walks forward from the start, since in CP932 a byte can be told apart as a separator or as the
// second half of a character only by knowing where the character began. A backward search for the
// last separator could not decide that. When the path ends in a separator the result equals its
// length, which is still a valid start for substr and gives an empty name.
std::size_t Cp932FileNameStart(std::string_view path) {
  std::size_t nameStart = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Skips the second byte of a double-byte character. In "C:\表.txt" the separator at index 2
    // sets the start to 3; 表 is 0x95 0x5C, and without the skip its 0x5C at index 4 would move the
    // start to 5 and cut the character off the name. A lead byte at the very end has no partner,
    // so it falls through to the separator test and matches nothing.
    if (IsSjisLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) {
      ++i;
    } else if (path[i] == '/' || path[i] == '\\') {
      // Overwritten at each separator found, so the last one in the path decides.
      nameStart = i + 1;
    }
  }
  return nameStart;
}

// The folder is removed before the extension is looked for, so a dot in a folder name cannot be
// taken for the start of the extension: "my.dir/list" gives "list". The bytes are cut but not
// converted, so the title stays in the encoding of the path.
std::string UserContestFileTitle(std::string_view path) {
  std::string_view name = path.substr(Cp932FileNameStart(path));
  // A plain byte search is enough here, because '.' (0x2E) lies below the range of CP932 second
  // bytes. Only the last extension goes: "a.b.txt" becomes "a.b", and a name without a dot is kept
  // whole.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

// For the two user-defined contests the name in their catalogue row is passed over in favour of
// the list file's title. The setting is read at each call and not cached, so a newly chosen file
// shows at the next call.
std::string GetCurrentContestName(int contestNo, const IniStore& ini) {
  if (contestNo == kContestUserDefined || contestNo == kContestUserDefinedWithPoints) {
    return UserContestFileTitle(ini.GetString("CurrentData", "MultiUSERTEST", ""));
  }
  return GetContestName(contestNo);
}

// These wrappers return int 1 or 0 and take any number without a prior range check, because InSet
// handles that. A contest joins or leaves a set by its bits in the table, with no list to edit
// here.
int IsDxContest(int contestNo) { return InSet(contestNo, kDxContest); }
int IsAllBandMultiContest(int contestNo) { return InSet(contestNo, kAllBandMulti); }
int IsNoReportContest(int contestNo) { return InSet(contestNo, kNoReport); }
int IsJarlMainContest(int contestNo) { return InSet(contestNo, kJarlMain); }
// Not limited to international contests: kContestKcj is in this set while IsDxContest gives 0 for
// it, so neither answer can stand in for the other.
int IsCqZoneContest(int contestNo) { return InSet(contestNo, kCqZone); }

// The three contests named here have no fixed exchange, so their kind follows the current serial
// mode and the stored kind is ignored. With serialMode 2 and storedKind 2, contest 14 gives 1
// while contest 7 gives 2.
int GetReceivedSerialKind(int contestNo, int serialMode, int storedKind) {
  if (contestNo == kContestNoMultiCheck || contestNo == kContestUserDefined ||
      contestNo == kContestUserDefinedWithPoints)
    return serialMode != 0 ? 1 : 0;
  // Passed on as it came, without a range check and without regard to serialMode. A contest number
  // outside the catalogue ends here too.
  return storedKind;
}

bool ApplyDupeUtcRule(int contestNo, int autoTimeSel, int& dupeUtc, IniStore& ini) {
  // Only the value 1 turns the rule on. Any other value leaves both the caller's variable and the
  // settings as they were, so a choice made by hand survives.
  if (autoTimeSel != 1) return false;
  // The variable and the stored setting receive the same value, so the running view and the next
  // read of the settings agree. Contest 7 gives 1 and contest 1 gives 0; a number outside the
  // catalogue also gives 0.
  dupeUtc = IsDxContest(contestNo);
  ini.WriteInt("CurrentData", "DupeUTC", dupeUtc);
  // Means that the rule was applied, not that the value changed: true comes back even when dupeUtc
  // already held this value.
  return true;
}

// A result of 1 covers two cases, a location that passed and a location that was not looked at, so
// it must not be read as proof that the station is in Japan. Only 0 carries information.
int JapanLocationCheck::CheckMyLocationIsJapan(int contestNo, int ituZone, int cqZone,
                                               std::string_view continent,
                                               std::string_view entity) {
  if (asked_) return 1;
  // Set before the contest is examined, so a first call for a contest outside the set also uses up
  // the check: contest 1 followed by contest 7 gives 1 both times, whatever the location, until
  // Reset is called.
  asked_ = true;
  if (InSet(contestNo, kJapanLocationCheck) == 0) return 1;
  // The conditional applies to the whole chain, so one mismatch is enough for 0: ITU zone 44 fails
  // even when the other three values fit. The texts are compared exactly, so "ja" or "JA " does
  // not match.
  return ituZone == 45 && cqZone == 25 && continent == "AS" && entity == "JA" ? 1 : 0;
}

}  // namespace qbx
