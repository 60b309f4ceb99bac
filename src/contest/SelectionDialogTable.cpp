/*
 * Holds the buttons of the contest selection dialogs and the state of one open dialog. A static
 * table ties each button's control number to a caption, a contest number and a rule, and month
 * lists name the controls to highlight. SelectionDialogModel takes its dialog's rows from the
 * table, marks the button of the starting contest, turns clicks into contest numbers and gives the
 * final number in Ok. Two rules make a button's contest depend on the year or on the operator's
 * own entity, so callers should go through ButtonContest and ButtonMatchesContest instead of
 * reading the contest field.
 */
#include "contest/SelectionDialogTable.h"

#include <array>

#include "app/ContestIds.h"
#include "platform/Clock.h"

namespace qbx {
namespace {

using D = SelectionDialog;
using G = SelectionGroup;
using R = ButtonRule;

// Each row ends with control number, caption, contest number and rule. Control numbers need to be
// unique only within a dialog: 821 is contest 11 among the old rules and 245 among the digital
// ones. Inside one dialog a repeated control would hide the later row from Find. Contest numbers
// may recur across dialogs, as 6 does in controls 561 and 890. Row order is kept in the button
// lists, and the first row that matches the starting contest gets marked. Only 561 and 572 have a
// rule other than kFixed.
const SelectionButton kButtons[] = {
    {D::kContest, G::kJarl, 1, 556, "All JA", 1, R::kFixed},
    {D::kContest, G::kJarl, 2, 557, "6m && down", 2, R::kFixed},
    {D::kContest, G::kJarl, 3, 620, "Field day", 64, R::kFixed},
    {D::kContest, G::kJarl, 4, 559, "全市全郡", 4, R::kFixed},
    {D::kContest, G::kJarl, 5, 555, "ﾏﾙﾁﾁｪｯｸ無し/QSO Party", 0, R::kFixed},
    {D::kContest, G::kDomestic, 1, 2097, "オール埼玉", 240, R::kFixed},
    {D::kContest, G::kDomestic, 1, 583, "京都ｺﾝﾃｽﾄ(府外局)", 28, R::kFixed},
    {D::kContest, G::kDomestic, 1, 584, "京都ｺﾝﾃｽﾄ(府内局)", 29, R::kFixed},
    {D::kContest, G::kDomestic, 1, 581, "JA0 1.8～7MHz(管外局)", 26, R::kFixed},
    {D::kContest, G::kDomestic, 1, 582, "JA0 1.8～7MHz(管内局)", 27, R::kFixed},
    {D::kContest, G::kDomestic, 1, 560, "関東UHF他(RST+市郡)", 5, R::kFixed},
    {D::kContest, G::kDomestic, 1, 2090, "いわてWINTER", 229, R::kFixed},
    {D::kContest, G::kDomestic, 1, 575, "広島WAS", 20, R::kFixed},
    {D::kContest, G::kDomestic, 1, 937, "JLRS3・3雛", 248, R::kFixed},
    {D::kContest, G::kDomestic, 2, 586, "静岡ｺﾝﾃｽﾄ", 31, R::kFixed},
    {D::kContest, G::kDomestic, 2, 2095, "A1CLUB ウィークリー", 226, R::kFixed},
    {D::kContest, G::kDomestic, 2, 596, "関西V・U・S", 41, R::kFixed},
    {D::kContest, G::kDomestic, 2, 570, "JA0VHFｺﾝﾃｽﾄ(管内局)", 216, R::kFixed},
    {D::kContest, G::kDomestic, 2, 2092, "JA0VHFｺﾝﾃｽﾄ(管外局)", 217, R::kFixed},
    {D::kContest, G::kDomestic, 2, 2059, "QRP Sprint", 124, R::kFixed},
    {D::kContest, G::kDomestic, 2, 2100, "電通大VUS", 246, R::kFixed},
    {D::kContest, G::kDomestic, 2, 638, "おいでませｵｰﾙ山口", 202, R::kFixed},
    {D::kContest, G::kDomestic, 2, 615, "大分コンテスト", 218, R::kFixed},
    {D::kContest, G::kDomestic, 2, 2101, "HAMtte welcome QSO", 250, R::kFixed},
    {D::kContest, G::kDomestic, 3, 588, "オール神奈川(県内局)", 33, R::kFixed},
    {D::kContest, G::kDomestic, 3, 2079, "オール神奈川(県外局)", 186, R::kFixed},
    {D::kContest, G::kDomestic, 3, 2057, "QRPｺﾝﾃｽﾄ", 195, R::kFixed},
    {D::kContest, G::kDomestic, 3, 2063, "宮崎ｺﾝﾃｽﾄ(県外局)", 130, R::kFixed},
    {D::kContest, G::kDomestic, 3, 2064, "宮崎ｺﾝﾃｽﾄ(県内,県人局)", 131, R::kFixed},
    {D::kContest, G::kDomestic, 3, 2093, "オール旭川", 220, R::kFixed},
    {D::kContest, G::kDomestic, 3, 936, "オール横浜", 203, R::kFixed},
    {D::kContest, G::kDomestic, 3, 607, "ALL滋賀(県外局)", 159, R::kFixed},
    {D::kContest, G::kDomestic, 3, 608, "ALL滋賀(県内局)", 139, R::kFixed},
    {D::kContest, G::kDomestic, 4, 561, "All JA8", 6, R::kAllJa8Year},
    {D::kContest, G::kDomestic, 4, 2060, "KANHAMｺﾝﾃｽﾄ", 211, R::kFixed},
    {D::kContest, G::kDomestic, 4, 585, "山梨ｺﾝﾃｽﾄ", 191, R::kFixed},
    {D::kContest, G::kDomestic, 4, 589, "鹿児島ｺﾝﾃｽﾄ", 140, R::kFixed},
    {D::kContest, G::kDomestic, 4, 597, "高校コンテスト", 42, R::kFixed},
    {D::kContest, G::kDomestic, 4, 600, "ｴｽｶﾙｺﾞ6mCW", 45, R::kFixed},
    {D::kContest, G::kDomestic, 4, 616, "JA9ｺﾝﾃｽﾄVU", 173, R::kFixed},
    {D::kContest, G::kDomestic, 4, 578, "オール三重", 136, R::kFixed},
    {D::kContest, G::kDomestic, 4, 579, "奈良VUHF", 24, R::kFixed},
    {D::kContest, G::kDomestic, 5, 613, "KCJ", 221, R::kFixed},
    {D::kContest, G::kDomestic, 5, 2052, "胆振日高支部", 105, R::kFixed},
    {D::kContest, G::kDomestic, 5, 606, "ｷﾞｶﾞﾍﾙﾂｺﾝﾃｽﾄ", 50, R::kFixed},
    {D::kContest, G::kDomestic, 5, 2070, "電通大ｺﾝﾃｽﾄ", 148, R::kFixed},
    {D::kContest, G::kDomestic, 5, 558, "XPO記念", 3, R::kFixed},
    {D::kContest, G::kDomestic, 5, 2054, "愛・地球博記念", 116, R::kFixed},
    {D::kContest, G::kDomestic, 5, 617, "JLRSパーティ", 254, R::kFixed},
    {D::kContest, G::kDomestic, 5, 2085, "JAGコンテスト", 233, R::kFixed},
    {D::kContest, G::kDomestic, 5, 2051, "東京/東京CW", 120, R::kFixed},
    {D::kContest, G::kDomestic, 6, 587, "オール千葉(県外局)", 109, R::kFixed},
    {D::kContest, G::kDomestic, 6, 590, "オール千葉(県内局)", 110, R::kFixed},
    {D::kContest, G::kDomestic, 6, 2055, "電信電話記念日", 111, R::kFixed},
    {D::kContest, G::kDomestic, 6, 626, "東海ﾏﾗｿﾝ", 70, R::kFixed},
    {D::kContest, G::kDomestic, 6, 577, "オール大阪", 22, R::kFixed},
    {D::kContest, G::kDomestic, 6, 939, "全日本CW王座決定戦", 117, R::kFixed},
    {D::kContest, G::kDomestic, 6, 568, "東京UHF", 13, R::kFixed},
    {D::kContest, G::kDomestic, 6, 941, "FCWA CW QSOﾊﾟｰﾃｨ", 119, R::kFixed},
    {D::kContest, G::kDomestic, 6, 580, "KCWA CW", 25, R::kFixed},
    {D::kContest, G::kDomestic, 6, 567, "市郡/県のコンテスト", 12, R::kFixed},
    {D::kContest, G::kDx, 1, 2076, "WW PMC", 163, R::kFixed},
    {D::kContest, G::kDx, 1, 2089, "YB DX", 200, R::kFixed},
    {D::kContest, G::kDx, 1, 634, "NA QSO Party", 78, R::kFixed},
    {D::kContest, G::kDx, 1, 602, "Hungarian DX", 214, R::kFixed},
    {D::kContest, G::kDx, 1, 2058, "CQ WW 160m", 123, R::kFixed},
    {D::kContest, G::kDx, 1, 621, "REF", 65, R::kFixed},
    {D::kContest, G::kDx, 1, 636, "UBA DX", 80, R::kFixed},
    {D::kContest, G::kDx, 1, 2099, "B.C. QSO party", 244, R::kFixed},
    {D::kContest, G::kDx, 1, 2072, "TRIATHLON DX", 151, R::kFixed},
    {D::kContest, G::kDx, 1, 637, "Dutch PACC", 190, R::kFixed},
    {D::kContest, G::kDx, 1, 564, "ARRL International DX", 9, R::kFixed},
    {D::kContest, G::kDx, 2, 2096, "EUDX", 230, R::kFixed},
    {D::kContest, G::kDx, 2, 2078, "OK-OM DX", 166, R::kFixed},
    {D::kContest, G::kDx, 2, 598, "Russian DX/160m", 43, R::kFixed},
    {D::kContest, G::kDx, 2, 565, "CQ WW WPX", 10, R::kFixed},
    {D::kContest, G::kDx, 2, 603, "SP DX", 48, R::kFixed},
    {D::kContest, G::kDx, 2, 572, "Japan Int'l DX", 17, R::kJapanIntlEntity},
    {D::kContest, G::kDx, 2, 2082, "CQMM DX", 192, R::kFixed},
    {D::kContest, G::kDx, 2, 2102, "YBDXPI SSB", 253, R::kFixed},
    {D::kContest, G::kDx, 2, 635, "World Wide Holyland", 79, R::kFixed},
    {D::kContest, G::kDx, 2, 2074, "WAPC", 215, R::kFixed},
    {D::kContest, G::kDx, 2, 604, "Helvetia", 210, R::kFixed},
    {D::kContest, G::kDx, 3, 640, "DX Colombia Int'l", 84, R::kFixed},
    {D::kContest, G::kDx, 3, 643, "The King of Spain", 161, R::kFixed},
    {D::kContest, G::kDx, 3, 611, "ARI International", 55, R::kFixed},
    {D::kContest, G::kDx, 3, 2094, "YOTA", 223, R::kFixed},
    {D::kContest, G::kDx, 3, 2062, "UNDX (Kazakhstan)", 129, R::kFixed},
    {D::kContest, G::kDx, 3, 2069, "CQ-M", 143, R::kFixed},
    {D::kContest, G::kDx, 3, 622, "Portugal Day DX", 144, R::kFixed},
    {D::kContest, G::kDx, 3, 940, "Australian Shires", 118, R::kFixed},
    {D::kContest, G::kDx, 3, 642, "WWSA GACW", 91, R::kFixed},
    {D::kContest, G::kDx, 3, 563, "All Asian DX", 8, R::kFixed},
    {D::kContest, G::kDx, 3, 574, "Marconi Memorial", 204, R::kFixed},
    {D::kContest, G::kDx, 4, 595, "RAC Canada Day/Winter", 40, R::kFixed},
    {D::kContest, G::kDx, 4, 609, "Venezuelan Independence", 53, R::kFixed},
    {D::kContest, G::kDx, 4, 592, "IARU HF world", 37, R::kFixed},
    {D::kContest, G::kDx, 4, 2084, "CQ WW VHF SSB/CW", 194, R::kFixed},
    {D::kContest, G::kDx, 4, 2083, "SA Sprint", 193, R::kFixed},
    {D::kContest, G::kDx, 4, 593, "RSGB IOTA", 145, R::kFixed},
    {D::kContest, G::kDx, 4, 594, "SEANET", 172, R::kFixed},
    {D::kContest, G::kDx, 4, 2068, "WAE", 141, R::kFixed},
    {D::kContest, G::kDx, 4, 619, "TOEC WW Grid", 63, R::kFixed},
    {D::kContest, G::kDx, 5, 612, "YO DX", 56, R::kFixed},
    {D::kContest, G::kDx, 5, 2080, "Hawaii QSO Party", 188, R::kFixed},
    {D::kContest, G::kDx, 5, 614, "Scandinavian Activity", 58, R::kFixed},
    {D::kContest, G::kDx, 5, 2071, "CW Open", 162, R::kFixed},
    {D::kContest, G::kDx, 5, 629, "YU DX", 208, R::kFixed},
    {D::kContest, G::kDx, 5, 591, "Oceania DX", 36, R::kFixed},
    {D::kContest, G::kDx, 5, 623, "RSGB International", 196, R::kFixed},
    {D::kContest, G::kDx, 5, 624, "A.P. Sprint", 68, R::kFixed},
    {D::kContest, G::kDx, 5, 625, "All Germany", 69, R::kFixed},
    {D::kContest, G::kDx, 5, 562, "CQ WW DX", 7, R::kFixed},
    {D::kContest, G::kDx, 6, 631, "Ukrainian DX", 75, R::kFixed},
    {D::kContest, G::kDx, 6, 628, "LZ DX", 72, R::kFixed},
    {D::kContest, G::kDx, 6, 2098, "HAM Spirit", 241, R::kFixed},
    {D::kContest, G::kDx, 6, 2065, "PRO CW(PCC)", 132, R::kFixed},
    {D::kContest, G::kDx, 6, 2081, "UK/EI DX", 189, R::kFixed},
    {D::kContest, G::kDx, 6, 2091, "ARRL 160m", 213, R::kFixed},
    {D::kContest, G::kDx, 6, 573, "ARRL 10m", 18, R::kFixed},
    {D::kContest, G::kDx, 6, 630, "Croatian DX", 234, R::kFixed},
    {D::kContest, G::kDx, 6, 2077, "Stew Perry TopB", 165, R::kFixed},
    {D::kOldRules, G::kMain, 1, 821, "6m and down/Field Day(旧ﾙｰﾙ)", 11, R::kFixed},
    {D::kOldRules, G::kMain, 1, 822, "ALL JA8 (2003年特別ﾙｰﾙ)", 30, R::kFixed},
    {D::kOldRules, G::kMain, 1, 823, "関西 VHF(旧ルール)", 21, R::kFixed},
    {D::kOldRules, G::kMain, 1, 824, "South America(旧ﾙｰﾙ)", 44, R::kFixed},
    {D::kOldRules, G::kMain, 1, 825, "新潟2400ｺﾝﾃｽﾄ", 35, R::kFixed},
    {D::kOldRules, G::kMain, 1, 826, "The King of Spain(旧ﾙｰﾙ)", 54, R::kFixed},
    {D::kOldRules, G::kMain, 1, 827, "千葉コンテスト(旧ﾙｰﾙ)", 32, R::kFixed},
    {D::kOldRules, G::kMain, 1, 828, "JA0 VHFコンテスト(旧ﾙｰﾙ)", 15, R::kFixed},
    {D::kOldRules, G::kMain, 1, 829, "YU DXコンテスト(旧ﾙｰﾙ RST+ITU)", 73, R::kFixed},
    {D::kOldRules, G::kMain, 1, 830, "ｵｰﾙ山口個人局(2005年ﾙｰﾙ)", 82, R::kFixed},
    {D::kOldRules, G::kMain, 1, 831, "ｵｰﾙ山口ｸﾗﾌﾞ局(2005年ﾙｰﾙ)", 83, R::kFixed},
    {D::kOldRules, G::kMain, 1, 841, "Let's A1コンテスト(2009年以前)", 107, R::kFixed},
    {D::kOldRules, G::kMain, 1, 846, "ｵｰﾙ滋賀(2010年以前)", 52, R::kFixed},
    {D::kOldRules, G::kMain, 1, 847, "鹿児島ｺﾝﾃｽﾄ(2010年以前)", 34, R::kFixed},
    {D::kOldRules, G::kMain, 1, 849, "RSGB IOTA(2011年以前)", 38, R::kFixed},
    {D::kOldRules, G::kMain, 1, 832, "石狩後志(管外局)(2005年以前)", 76, R::kFixed},
    {D::kOldRules, G::kMain, 1, 833, "石狩後志(管内局)(2005年以前)", 77, R::kFixed},
    {D::kOldRules, G::kMain, 1, 857, "KANHAM (2013年以前の旧ルール)", 125, R::kFixed},
    {D::kOldRules, G::kMain, 1, 858, "EA RTTY (2013年以前の旧ルール)", 85, R::kFixed},
    {D::kOldRules, G::kMain, 1, 859, "DRCG Long Distance", 158, R::kFixed},
    {D::kOldRules, G::kMain, 1, 861, "SEANET (2013年以前の旧ルール)", 39, R::kFixed},
    {D::kOldRules, G::kMain, 1, 863, "All JA8(2013年特別規約)", 153, R::kFixed},
    {D::kOldRules, G::kMain, 1, 836, "ﾃﾚｺﾑQSOﾊﾟｰﾃｨｰ", 46, R::kFixed},
    {D::kOldRules, G::kMain, 1, 866, "山梨コンテスト(2015年以前)", 101, R::kFixed},
    {D::kOldRules, G::kMain, 1, 867, "オール横浜コンテスト(2015年以前)", 113, R::kFixed},
    {D::kOldRules, G::kMain, 2, 834, "ハムランド(2005年ルール)", 90, R::kFixed},
    {D::kOldRules, G::kMain, 2, 835, "ハムランド(2006年ルール)", 104, R::kFixed},
    {D::kOldRules, G::kMain, 2, 865, "ハムランド(2012-14年ルール)", 106, R::kFixed},
    {D::kOldRules, G::kMain, 2, 837, "ｵｰﾙ千葉県内(2005-07ルール)", 95, R::kFixed},
    {D::kOldRules, G::kMain, 2, 838, "ｵｰﾙ千葉県外(2005-07ルール)", 94, R::kFixed},
    {D::kOldRules, G::kMain, 2, 839, "ｵｰﾙ横浜(2008年60周年ルール)", 112, R::kFixed},
    {D::kOldRules, G::kMain, 2, 840, "愛・地球博(2008年以前)", 108, R::kFixed},
    {D::kOldRules, G::kMain, 2, 842, "ｵｰﾙ山口個人局(2006-17年ﾙｰﾙ)", 102, R::kFixed},
    {D::kOldRules, G::kMain, 2, 843, "ｵｰﾙ山口ｸﾗﾌﾞ局(2006-17年ﾙｰﾙ)", 103, R::kFixed},
    {D::kOldRules, G::kMain, 2, 875, "オール山口(2011-17ルール)個人局", 134, R::kFixed},
    {D::kOldRules, G::kMain, 2, 876, "オール山口(2011-17ルール)クラブ局", 135, R::kFixed},
    {D::kOldRules, G::kMain, 2, 844, "ｵｰﾙ三重(2010年以前)", 23, R::kFixed},
    {D::kOldRules, G::kMain, 2, 845, "ｵｰﾙ大分(2010年以前)", 59, R::kFixed},
    {D::kOldRules, G::kMain, 2, 864, "ｵｰﾙ大分(2011-2014,2017年)", 138, R::kFixed},
    {D::kOldRules, G::kMain, 2, 848, "Portugal day(2011年以前)", 66, R::kFixed},
    {D::kOldRules, G::kMain, 2, 850, "7MHz帯拡大QSO Party", 115, R::kFixed},
    {D::kOldRules, G::kMain, 2, 851, "年末ｺﾝﾃｽﾄ", 121, R::kFixed},
    {D::kOldRules, G::kMain, 2, 852, "JA0 VHFコンテスト(2006～12年旧ﾙｰﾙ)", 99, R::kFixed},
    {D::kOldRules, G::kMain, 2, 853, "YU DXコンテスト(旧ﾙｰﾙ ITUのみ)", 100, R::kFixed},
    {D::kOldRules, G::kMain, 2, 854, "ｵｰﾙ滋賀 県外局(2012年以前)", 51, R::kFixed},
    {D::kOldRules, G::kMain, 2, 855, "The King of Spain(2005-2012年)", 92, R::kFixed},
    {D::kOldRules, G::kMain, 2, 856, "CW Open (2012年以前の旧ルール)", 149, R::kFixed},
    {D::kOldRules, G::kMain, 2, 860, "Marconi Memprial (2013年以前の旧ルール)", 19, R::kFixed},
    {D::kOldRules, G::kMain, 2, 862, "JA9ｺﾝﾃｽﾄVU (2013年以前の旧ルール)", 60, R::kFixed},
    {D::kOldRules, G::kMain, 2, 868, "Dutch PACC(2015年以前の旧ルール)", 81, R::kFixed},
    {D::kOldRules, G::kMain, 3, 869, "DMC RTTY(2015年以前の旧ルール)", 175, R::kFixed},
    {D::kOldRules, G::kMain, 3, 871, "QRP/QRPp(2015年以前)", 122, R::kFixed},
    {D::kOldRules, G::kMain, 3, 874, "福岡コンテスト(2016年以前)", 137, R::kFixed},
    {D::kOldRules, G::kMain, 3, 873, "UBA PSK63 Prefix(2016年以前)", 179, R::kFixed},
    {D::kOldRules, G::kMain, 3, 872, "RSGB 21/28MHz(2015年以前)", 67, R::kFixed},
    {D::kOldRules, G::kMain, 3, 870, "A1 Club/Let's A1(2010-2015年ルール)", 128, R::kFixed},
    {D::kOldRules, G::kMain, 3, 877, "MARCONI(2014-2017年ルール)", 171, R::kFixed},
    {D::kOldRules, G::kMain, 3, 878, "WAPC(2018年以前)", 155, R::kFixed},
    {D::kOldRules, G::kMain, 3, 879, "YUDX(2013-18年ルール)", 154, R::kFixed},
    {D::kOldRules, G::kMain, 3, 880, "SPDX RTTY(2018年以前)", 156, R::kFixed},
    {D::kOldRules, G::kMain, 3, 881, "HELVETIA(2018年以前)", 49, R::kFixed},
    {D::kOldRules, G::kMain, 3, 882, "KANHAM(2014-2018年ルール)", 167, R::kFixed},
    {D::kOldRules, G::kMain, 3, 883, "HA DX(20198年以前の旧ルール)", 47, R::kFixed},
    {D::kOldRules, G::kMain, 3, 884, "WAPC (2019年ルール)", 207, R::kFixed},
    {D::kOldRules, G::kMain, 3, 885, "JA0 VHF (2013-2019年ルール)", 152, R::kFixed},
    {D::kOldRules, G::kMain, 3, 886, "KCJコンテスト(2020年以前の旧ルール)", 57, R::kFixed},
    {D::kOldRules, G::kMain, 3, 887, "JAGコンテスト(2020年以前の旧ルール)", 198, R::kFixed},
    {D::kOldRules, G::kMain, 3, 888, "BIRTHDAY(2022年より廃止)", 126, R::kFixed},
    {D::kOldRules, G::kMain, 3, 889, "いわて雪まつり(2022年より廃止)", 201, R::kFixed},
    {D::kOldRules, G::kMain, 3, 890, "All JA8", 6, R::kFixed},
    {D::kOldRules, G::kMain, 3, 891, "All JA8 (2023年特別規約)", 231, R::kFixed},
    {D::kOldRules, G::kMain, 3, 892, "JAGコンテスト(2021,2022ルール)", 224, R::kFixed},
    {D::kOldRules, G::kMain, 3, 893, "Croatian CW(2022以前のルール)", 74, R::kFixed},
    {D::kOldRules, G::kMain, 4, 894, "JLRSパーティ OM(2023以前のルール)", 61, R::kFixed},
    {D::kOldRules, G::kMain, 4, 895, "JLRSパーティ YL(2023以前のルール)", 62, R::kFixed},
    {D::kOldRules, G::kMain, 4, 896, "SCC RTTY (2019年以前)", 174, R::kFixed},
    {D::kOldRules, G::kMain, 4, 897, "Russian RADIO RTTY WW(2023年以前)", 146, R::kFixed},
    {D::kOldRules, G::kMain, 4, 898, "JAGコンテスト(2024-2025ルール)", 239, R::kFixed},
    {D::kOldRules, G::kMain, 4, 899, "羽曳野コンテスト(2024以前のルール)", 157, R::kFixed},
    {D::kOldRules, G::kMain, 4, 900, "OK-OM CW (2024年以前のルール)", 71, R::kFixed},
    {D::kOldRules, G::kMain, 4, 901, "JLRS３3雛 (2024年以前のルール)", 114, R::kFixed},
    {D::kOldRules, G::kMain, 4, 902, "JAGデジタル部門(2023-2025ルール)", 232, R::kFixed},
    {D::kOldRules, G::kMain, 4, 903, "QRP Sprint デジタル部門(2025ルール)", 243, R::kFixed},
    {D::kOldRules, G::kMain, 4, 904, "JLRS partyコンテスト(2024,2025ルール)", 235, R::kFixed},
    {D::kDigital, G::kMain, 1, 785, "ARRL RTTY Roundup/Ten-meter RY/TARA RY Melee", 133, R::kFixed},
    {D::kDigital, G::kMain, 1, 799, "UBA PSK63 Prefix", 197, R::kFixed},
    {D::kDigital, G::kMain, 1, 787, "UK DX RTTY", 147, R::kFixed},
    {D::kDigital, G::kMain, 1, 788, "BARTG SPRINT RTTY", 150, R::kFixed},
    {D::kDigital, G::kMain, 1, 778, "Mexico Int'l RTTY", 88, R::kFixed},
    {D::kDigital, G::kMain, 1, 800, "EPC WW DX", 180, R::kFixed},
    {D::kDigital, G::kMain, 1, 776, "CQ WW WPX RTTY", 86, R::kFixed},
    {D::kDigital, G::kMain, 1, 801, "Russian WW PSK", 181, R::kFixed},
    {D::kDigital, G::kMain, 1, 810, "YB DX RTTY", 206, R::kFixed},
    {D::kDigital, G::kMain, 1, 779, "BARTG HF RTTY", 89, R::kFixed},
    {D::kDigital, G::kMain, 1, 775, "EA DX RTTY/EA PSK63", 169, R::kFixed},
    {D::kDigital, G::kMain, 1, 813, "Open Ukraine RTTY ", 222, R::kFixed},
    {D::kDigital, G::kMain, 1, 805, "TARA Skirmish", 185, R::kFixed},
    {D::kDigital, G::kMain, 1, 789, "SP DX RTTY", 209, R::kFixed},
    {D::kDigital, G::kMain, 1, 816, "IG-RY RTTY", 228, R::kFixed},
    {D::kDigital, G::kMain, 2, 820, "FT8/FT4  DX", 251, R::kFixed},
    {D::kDigital, G::kMain, 2, 823, "RSGB FT4", 252, R::kFixed},
    {D::kDigital, G::kMain, 2, 777, "Anatolian WW RTTY", 87, R::kFixed},
    {D::kDigital, G::kMain, 2, 793, "VOLTA RTTY", 168, R::kFixed},
    {D::kDigital, G::kMain, 2, 803, "European PSK DX", 183, R::kFixed},
    {D::kDigital, G::kMain, 2, 808, "AEGEAN RTTY", 199, R::kFixed},
    {D::kDigital, G::kMain, 2, 806, "DigiFest", 187, R::kFixed},
    {D::kDigital, G::kMain, 2, 790, "DRCG WW RTTY", 170, R::kFixed},
    {D::kDigital, G::kMain, 2, 807, "Ukrainian DX Classic RTTY", 75, R::kFixed},
    {D::kDigital, G::kMain, 2, 802, "Ukrainian DX DIGI", 182, R::kFixed},
    {D::kDigital, G::kMain, 2, 815, "ARRL International Digital", 227, R::kFixed},
    {D::kDigital, G::kMain, 2, 791, "DL-DX RTTY", 160, R::kFixed},
    {D::kDigital, G::kMain, 2, 795, "DMC RTTY", 68, R::kFixed},
    {D::kDigital, G::kMain, 2, 821, "CQ WW VHF Digital", 245, R::kFixed},
    {D::kDigital, G::kMain, 2, 796, "Russian WW Digital/Multi Mode", 176, R::kFixed},
    {D::kDigital, G::kMain, 3, 812, "Batavia FT8", 219, R::kFixed},
    {D::kDigital, G::kMain, 3, 780, "TARA Grid Dip", 93, R::kFixed},
    {D::kDigital, G::kMain, 3, 786, "Russian WW RTTY", 238, R::kFixed},
    {D::kDigital, G::kMain, 3, 784, "SARTG WW RTTY", 127, R::kFixed},
    {D::kDigital, G::kMain, 3, 794, "SCRY RTTYops WW DX", 237, R::kFixed},
    {D::kDigital, G::kMain, 3, 811, "World Wide Digi", 212, R::kFixed},
    {D::kDigital, G::kMain, 3, 822, "オール岡山FT8/FT4", 247, R::kFixed},
    {D::kDigital, G::kMain, 3, 781, "CQ WW RTTY DX", 96, R::kFixed},
    {D::kDigital, G::kMain, 3, 804, "Makrothen", 184, R::kFixed},
    {D::kDigital, G::kMain, 3, 797, "Polska WW BPSK63", 177, R::kFixed},
    {D::kDigital, G::kMain, 3, 818, "URC DX RTTY", 236, R::kFixed},
    {D::kDigital, G::kMain, 3, 782, "JARL WW RTTY", 97, R::kFixed},
    {D::kDigital, G::kMain, 3, 817, "JAG デジタル部門", 249, R::kFixed},
    {D::kDigital, G::kMain, 3, 814, "YBDXPI FT8", 225, R::kFixed},
    {D::kDigital, G::kMain, 3, 809, "JAKARTA RTTY", 205, R::kFixed},
    {D::kDigital, G::kMain, 4, 792, "WAE RTTY", 164, R::kFixed},
    {D::kDigital, G::kMain, 4, 783, "OK DX RTTY", 98, R::kFixed},
    {D::kDigital, G::kMain, 4, 819, "FT challenge", 242, R::kFixed},
    {D::kDigital, G::kMain, 4, 798, "EPC Ukraine DX", 178, R::kFixed},
};

// The month lists hold control numbers, not contest numbers, and belong to the kContest dialog. A
// control stands in the list of each month in which it is highlighted: 2094 is in the lists for
// May, July and December. Control 567 is in none of them and so is never highlighted. The lists
// are searched from end to end, so their ascending order is for the reader only.
const int kContestMonths1[] = {555, 602, 621, 634, 636, 2058, 2076, 2081, 2089, 2097};
const int kContestMonths2[] = {560, 564, 575, 581, 582, 583, 584, 613, 621, 624, 636, 637, 2072, 2090, 2096, 2099};
const int kContestMonths3[] = {564, 565, 581, 582, 598, 937};
const int kContestMonths4[] = {556, 572, 603, 604, 635, 640, 2060, 2074, 2078, 2082, 2102};
const int kContestMonths5[] = {565, 570, 578, 586, 596, 611, 638, 643, 2051, 2059, 2062, 2069, 2092, 2094, 2100};
const int kContestMonths6[] = {561, 563, 585, 588, 594, 615, 622, 624, 631, 642, 643, 940, 2057, 2063, 2064, 2079, 2093, 2101};
const int kContestMonths7[] = {557, 574, 589, 592, 593, 595, 597, 600, 607, 608, 609, 936, 2070, 2083, 2084, 2094};
const int kContestMonths8[] = {579, 606, 612, 613, 616, 619, 620, 634, 2052, 2068, 2080};
const int kContestMonths9[] = {558, 563, 614, 629, 2054, 2068, 2071, 2101};
const int kContestMonths10[] = {559, 562, 587, 590, 591, 617, 623, 624, 625, 2051, 2055, 2085};
const int kContestMonths11[] = {562, 568, 572, 577, 626, 628, 631, 939, 2057, 2078, 2098};
const int kContestMonths12[] = {573, 580, 581, 582, 595, 598, 630, 941, 2065, 2077, 2081, 2091, 2094};
// Index 0 is January, so a month must be lowered by one before use. Spans are needed because the
// lists differ in length, 10 controls in January and 18 in June; they point at the arrays above,
// which live as long as the program.
const std::span<const int> kContestMonths[12] = {kContestMonths1, kContestMonths2, kContestMonths3, kContestMonths4, kContestMonths5, kContestMonths6, kContestMonths7, kContestMonths8, kContestMonths9, kContestMonths10, kContestMonths11, kContestMonths12};
// The same kind of lists for the kDigital dialog. They must stay apart from the lists above,
// because a control number has its meaning only together with its dialog. Control 785 is in the
// lists for January and December, 796 in those for October and November.
const int kDigitalMonths1[] = {785, 787, 788, 799};
const int kDigitalMonths2[] = {776, 778, 800, 801, 820};
const int kDigitalMonths3[] = {775, 779, 810, 813};
const int kDigitalMonths4[] = {775, 789, 805, 816, 820, 823};
const int kDigitalMonths5[] = {777, 793, 803, 808};
const int kDigitalMonths6[] = {790, 802, 806, 807, 815};
const int kDigitalMonths7[] = {791, 795, 821};
const int kDigitalMonths8[] = {780, 784, 794, 811, 812};
const int kDigitalMonths9[] = {781, 786, 822};
const int kDigitalMonths10[] = {782, 796, 797, 804, 817, 818};
const int kDigitalMonths11[] = {792, 796, 809, 814};
const int kDigitalMonths12[] = {783, 785, 798, 819};
// Must keep twelve entries in calendar order, as HighlightedControls checks the month's range but
// not what a list contains.
const std::span<const int> kDigitalMonths[12] = {kDigitalMonths1, kDigitalMonths2, kDigitalMonths3, kDigitalMonths4, kDigitalMonths5, kDigitalMonths6, kDigitalMonths7, kDigitalMonths8, kDigitalMonths9, kDigitalMonths10, kDigitalMonths11, kDigitalMonths12};

}  // namespace

// The span covers the rows of every dialog and stays valid for the whole run, since the table is
// static.
std::span<const SelectionButton> SelectionButtons() { return kButtons; }

// Filters the table by dialog and keeps the table's order. The pointers lead into the static
// table, so they remain valid after the vector is gone and must not be deleted.
std::vector<const SelectionButton*> SelectionButtonsOf(SelectionDialog dialog) {
  std::vector<const SelectionButton*> out;
  // The reference matters: with a copy of each row, the stored addresses would point to a loop
  // variable that no longer exists.
  for (const SelectionButton& b : kButtons) {
    if (b.dialog == dialog) out.push_back(&b);
  }
  return out;
}

// Picks the list by dialog and month. Controls with a standing highlight are not part of the
// result; IsHighlighted adds them through IsHighlightedEveryMonth.
std::span<const int> HighlightedControls(SelectionDialog dialog, int month) {
  // Guards the index month - 1 below; month 0 or 13 gives an empty span instead of a read outside
  // the array.
  if (month < 1 || month > 12) return {};
  if (dialog == SelectionDialog::kContest) return kContestMonths[month - 1];
  if (dialog == SelectionDialog::kDigital) return kDigitalMonths[month - 1];
  // The old-rules dialog has no month lists, so nothing in it is highlighted.
  return {};
}

// Control 2095 stands in no month list, so this test is the only thing that highlights it. The
// dialog is part of the condition because control numbers are not unique across dialogs.
bool IsHighlightedEveryMonth(SelectionDialog dialog, int control) {
  return dialog == SelectionDialog::kContest && control == 2095;  // a weekly contest
}

// An exact, case-sensitive comparison with three prefixes. A plain "JD" or an empty prefix counts
// as not Japanese, which leads ButtonContest and Ok to contest 142.
bool IsJapaneseEntity(const std::string& entityPrefix) {
  return entityPrefix == "JA" || entityPrefix == "JD/o" || entityPrefix == "JD/m";
}

// Gives the contest a click on the button selects. For the two special rules the row's own contest
// field is not read, so changing the 6 or the 17 in the table has no effect on them here.
// ownEntity matters only under kJapanIntlEntity and year only under kAllJa8Year.
int ButtonContest(const SelectionButton& button, int year, const std::string& ownEntity) {
  switch (button.rule) {
    // Only 2023 has a contest number of its own: 2022 and 2024 both give 6. The year is also
    // tested in ButtonCaption and ButtonMatchesContest, and the three must agree, or the button
    // would show one contest and select another.
    case ButtonRule::kAllJa8Year: return year == 2023 ? 231 : 6;
    case ButtonRule::kJapanIntlEntity: return IsJapaneseEntity(ownEntity) ? 17 : 142;
    case ButtonRule::kFixed: break;
  }
  return button.contest;
}

// Adds the year to the caption exactly when ButtonContest selects the special 2023 contest, so
// control 561 reads "All JA8 2023年" in that year and "All JA8" in others.
std::string ButtonCaption(const SelectionButton& button, int year) {
  if (button.rule == ButtonRule::kAllJa8Year && year == 2023) {
    return std::string(button.caption) + " 2023年";
  }
  return button.caption;
}

// The reverse question to ButtonContest: does this button stand for the given contest? It is used
// to mark a button when the dialog opens.
bool ButtonMatchesContest(const SelectionButton& button, int contest, int year) {
  switch (button.rule) {
    // Contest 231 matches control 561 only in 2023. In 2024 it matches no button of the kContest
    // dialog, but in the old-rules dialog it still matches control 891, whose rule is kFixed.
    case ButtonRule::kAllJa8Year: return contest == (year == 2023 ? 231 : 6);
    case ButtonRule::kJapanIntlEntity:
      // Both numbers match whatever the own entity is, so the button is marked even if the stored
      // contest belongs to the other side; Ok then settles which number is returned.
      return contest == kContestJapanIntlDx || contest == kContestJapanIntlDxOverseas;
    case ButtonRule::kFixed: break;
  }
  return button.contest == contest;
}

// Moves a month by any number of steps, forward or back, and wraps round the year. The year itself
// is not reported, so a caller cannot tell from the result that it changed.
int StepMonth(int month, int delta) {
  // Counting from 0 makes the wrap a remainder. In C++ the remainder of a negative number is
  // negative or zero, hence the added 12 and the second remainder: January with delta -1 gives -1,
  // then 11, and the return value is 12. December with delta 1 gives 12 % 12 = 0, so 1.
  int m = ((month - 1 + delta) % 12 + 12) % 12;
  return m + 1;
}

// Sets the state the dialog opens with. ownEntity is stored but not called here; Click and Ok ask
// it each time, so a change of the own entity while the dialog is open takes effect. buttons_ is
// built from the parameter, not from dialog_, and so does not depend on the order in which the
// members are initialised.
SelectionDialogModel::SelectionDialogModel(SelectionDialog dialog, int initialContest,
                                           const IClock& clock,
                                           std::function<std::string()> ownEntity)
    : dialog_(dialog), buttons_(SelectionButtonsOf(dialog)), ownEntity_(std::move(ownEntity)) {
  // The clock is read once, in local time, so near New Year the local date decides the year. A
  // dialog left open past midnight keeps the year it started with.
  const TimeFields now = LocalFields(clock.NowUtc());
  year_ = now.year;
  month_ = now.month;
  // A negative number becomes 0, which is itself a contest number: in the kContest dialog it marks
  // control 555.
  selected_ = initialContest < 0 ? 0 : initialContest;
  for (const SelectionButton* b : buttons_) {
    // Needs selected_ and year_ set above. The first match ends the search; without a match
    // marked_ is not assigned, while selected_ still keeps the contest, so Ok can return a number
    // that has no button in this dialog.
    if (ButtonMatchesContest(*b, selected_, year_)) {
      marked_ = b;
      break;
    }
  }
}

// Searches this dialog's buttons only, never the whole table: 823 must give contest 21 among the
// old rules and 252 among the digital ones. The result is null for a control that is not one of
// the dialog's buttons.
const SelectionButton* SelectionDialogModel::Find(int control) const {
  for (const SelectionButton* b : buttons_) {
    if (b->control == control) return b;
  }
  return nullptr;
}

// Changes the selection only; marked_ stays at the button found when the dialog opened. A control
// that is not a contest button is ignored and the earlier selection remains.
void SelectionDialogModel::Click(int control) {
  if (const SelectionButton* b = Find(control)) {
    // Without an entity function the operator counts as Japanese, so control 572 gives 17. The
    // year is the one taken at construction, which keeps the click in step with the button marked
    // at the start.
    selected_ = ButtonContest(*b, year_, ownEntity_ ? ownEntity_() : std::string("JA"));
  }
}

// Returns the selected contest, which is the starting one until a button has been clicked.
int SelectionDialogModel::Ok() const {
  // The choice between 17 and 142 is made again here, because the dialog may have opened with
  // either number and been confirmed without a click. Starting with 142 and own entity "JA", Ok
  // returns 17. Other dialogs return their number unchanged.
  if (dialog_ == SelectionDialog::kContest && (selected_ == 17 || selected_ == 142)) {
    return IsJapaneseEntity(ownEntity_ ? ownEntity_() : std::string("JA")) ? 17 : 142;
  }
  return selected_;
}

// Built from month_, the same month IsHighlighted uses, so caption and highlights belong together;
// April reads "4月", without a leading zero.
std::string SelectionDialogModel::MonthCaption() const {
  return std::to_string(month_) + "月";
}

// Combines the standing highlight with the list of the month in month_. In the kContest dialog,
// control 556 is highlighted in April only, while 2095 is highlighted whatever the month. An
// unknown control gives false.
bool SelectionDialogModel::IsHighlighted(int control) const {
  if (IsHighlightedEveryMonth(dialog_, control)) return true;
  for (int c : HighlightedControls(dialog_, month_)) {
    if (c == control) return true;
  }
  return false;
}

}  // namespace qbx
