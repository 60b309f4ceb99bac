#include "contest/ContestCatalogue.h"

#include <array>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

constexpr std::array<ContestInfo, kContestCount> kCatalogue = {{
    {0, "マルチチェック無し", 0},
    {1, "All JA", kJarlMain},
    {2, "6m and down", kJarlMain},
    {3, "XPO 記念", 0},
    {4, "全市全郡", kJarlMain},
    {5, "関東UHF他(RST+市郡ﾅﾝﾊﾞｰ)", 0},
    {6, "All JA8", 0},
    {7, "CQ WW DX contest", kDxContest | kCqZone | kJapanLocationCheck},
    {8, "All Asian DX contest", kDxContest | kJarlMain | kJapanLocationCheck},
    {9, "ARRL International DX contest", kDxContest},
    {10, "CQ WW WPX contest", kDxContest | kAllBandMulti | kJapanLocationCheck},
    {11, "6m and down / Field Day (旧ﾙｰﾙ)", kJarlMain},
    {12, "ﾛｰｶﾙｺﾝﾃｽﾄ(RST+市郡/県ﾅﾝﾊﾞｰ)", 0},
    {13, "東京UHF", 0},
    {14, "ﾕｰｻﾞ定義ﾏﾙﾁのｺﾝﾃｽﾄ", 0},
    {15, "JA0 VHFｺﾝﾃｽﾄ(2005年以前旧ルール)", 0},
    {16, "ﾕｰｻﾞ定義ﾏﾙﾁのｺﾝﾃｽﾄ(点数付)", 0},
    {17, "Japan International DX contest", kDxContest | kCqZone},
    {18, "ARRL 10m contest", kDxContest},
    {19, "Marconi Memorial Contest(2013年以前旧ルール)", kDxContest},
    {20, "広島WAS", 0},
    {21, "関西 VHF(旧ルール)", 0},
    {22, "オール大阪", 0},
    {23, "オール三重33(旧ルール)", 0},
    {24, "奈良VUHF", 0},
    {25, "KCWA CW", 0},
    {26, "ALL JA0 1.8,3.5,7,21/28MHz(管外局)", 0},
    {27, "ALL JA0 1.8,3.5,7,21/28MHz(管内局)", 0},
    {28, "京都ｺﾝﾃｽﾄ(府外局)", 0},
    {29, "京都ｺﾝﾃｽﾄ(府内局)", 0},
    {30, "ALL JA8 (2003年特別ﾙｰﾙ)", 0},
    {31, "静岡コンテスト", 0},
    {32, "オール千葉(旧ルール)", 0},
    {33, "オール神奈川(県内局)", 0},
    {34, "鹿児島ｺﾝﾃｽﾄ(旧ルール)", 0},
    {35, "新潟2400ｺﾝﾃｽﾄ", 0},
    {36, "Oceania DX contest", kDxContest},
    {37, "IARU HF world championship", kDxContest | kJapanLocationCheck},
    {38, "RSGB IOTA contest(旧ルール)", kDxContest},
    {39, "SEANET contest(旧ルール)", kDxContest | kAllBandMulti},
    {40, "RAC Canada Day/Winter", kDxContest},
    {41, "関西V・U・S", 0},
    {42, "高校コンテスト", 0},
    {43, "Russian DX contest", kDxContest},
    {44, "South America(旧ﾙｰﾙ)", kDxContest},
    {45, "ｴｽｶﾙｺﾞ 6m CW", 0},
    {46, "ﾃﾚｺﾑQSOﾊﾟｰﾃｨ", 0},
    {47, "Hungarian DX contest(旧ﾙｰﾙ)", kDxContest},
    {48, "SP DX contest", kDxContest},
    {49, "Helvetia contest(旧ルール)", kDxContest},
    {50, "ギガヘルツ", 0},
    {51, "ALL滋賀(県外局) (旧ルール)", 0},
    {52, "ALL滋賀(県内局) (旧ルール)", 0},
    {53, "Venezuelan Independence Day", kDxContest},
    {54, "The King of Spain contest(旧ﾙｰﾙ)", kDxContest},
    {55, "ARI International DX contest", kDxContest},
    {56, "YO DX contest", kDxContest},
    {57, "KCJ contest (旧ルール)", 0},
    {58, "Scandinavian Activity contest", kDxContest},
    {59, "大分コンテスト(旧ﾙｰﾙ2010年以前)", 0},
    {60, "JA9ｺﾝﾃｽﾄ VU (旧ルール)", 0},
    {61, "JLRSﾊﾟｰﾃｨｺﾝﾃｽﾄ(OM局)(旧ﾙｰﾙ2023年以前)", 0},
    {62, "JLRSﾊﾟｰﾃｨｺﾝﾃｽﾄ(YL局)(旧ﾙｰﾙ2023年以前)", 0},
    {63, "TOEC World Wide Grid contest", kDxContest},
    {64, "Field day contest", kJarlMain},
    {65, "REF contest", kDxContest},
    {66, "Portugal Day DX contest(旧ルール)", kDxContest},
    {67, "RSGB 21/28MHz contest", kDxContest},
    {68, "Asia-Pacific Sprint/DMC RTTY contest", kDxContest | kAllBandMulti},
    {69, "Worked All Germany contest", kDxContest},
    {70, "東海マラソンcontest", 0},
    {71, "OK-OM DX CW contest(旧ルール)", kDxContest},
    {72, "LZ DX contest", kDxContest},
    {73, "YU DX contest (旧ルール)", kDxContest},
    {74, "Croatian CW contest", kDxContest},
    {75, "Ukrainian DX/CLASSIC RTTY contest", kDxContest},
    {76, "石狩後志ｺﾝﾃｽﾄ(管外局)(旧ルール)", 0},
    {77, "石狩後志ｺﾝﾃｽﾄ(管内局)(旧ルール)", 0},
    {78, "North American QSO Party", kDxContest},
    {79, "World Wide Holyland Contest", kDxContest},
    {80, "UBA DX", kDxContest},
    {81, "Dutch PACC(旧ルール)", kDxContest},
    {82, "オール山口(個人局)2005年ﾙｰﾙ", 0},
    {83, "オール山口(ｸﾗﾌﾞ局)2005年ﾙｰﾙ", 0},
    {84, "DX Colombia International", kDxContest},
    {85, "EA RTTY contest(旧ルール)", kDxContest},
    {86, "CQ WW RTTY WPX contest", kDxContest | kAllBandMulti | kJapanLocationCheck},
    {87, "ANATOLIAN WW RTTY contest", kDxContest},
    {88, "Mexico International RTTY contest", kDxContest},
    {89, "BARTG HF RTTY contest", kDxContest},
    {90, "ハムランドサマー(2005年ﾙｰﾙ)", 0},
    {91, "WWSA GACW Contest", kDxContest | kCqZone},
    {92, "The King of Spain contest(2005-12ルール)", kDxContest},
    {93, "TARA Grid Dip contest", kDxContest | kNoReport},
    {94, "オール千葉(県外局)2005-07ルール", 0},
    {95, "オール千葉(県内局)2005-07ルール", 0},
    {96, "CQ WW RTTY DX contest", kDxContest | kCqZone | kJapanLocationCheck},
    {97, "JARL WW RTTY contest", kDxContest | kJarlMain},
    {98, "OK DX RTTY contest", kDxContest | kCqZone},
    {99, "JA0 VHFｺﾝﾃｽﾄ 2006-2012ルール", 0},
    {100, "YU DX contest(旧ルール)", kDxContest},
    {101, "山梨ｺﾝﾃｽﾄ(旧ルール)", 0},
    {102, "オール山口(個人局) 2006-10ﾙｰﾙ", 0},
    {103, "オール山口(ｸﾗﾌﾞ局) 2006-10ﾙｰﾙ", 0},
    {104, "ハムランドサマー(2006年ﾙｰﾙ)", 0},
    {105, "胆振日高支部QSOコンテスト", 0},
    {106, "ハムランドサマー", 0},
    {107, "A1 Club(旧ﾙｰﾙ)", 0},
    {108, "愛・地球博記念コンテスト(旧ﾙｰﾙ)", 0},
    {109, "オール千葉(県外局)", 0},
    {110, "オール千葉(県内局)", 0},
    {111, "電信電話記念日コンテスト", 0},
    {112, "オール横浜コンテスト(60周年ﾙｰﾙ)", 0},
    {113, "オール横浜コンテスト(2015年以前旧ルール)", 0},
    {114, "JLRS３・３雛コンテスト(2025年以前旧ルール)", 0},
    {115, "7MHz帯拡大記念QSOパーティー", 0},
    {116, "愛・地球博記念コンテスト", 0},
    {117, "全日本CW王座決定戦", 0},
    {118, "The Australian Shires Contest", kDxContest},
    {119, "FCWA CW QSOパーティー", 0},
    {120, "東京CWコンテスト", 0},
    {121, "年末コンテスト", 0},
    {122, "QRP/QRPpコンテスト(旧ルール)", 0},
    {123, "CQ WW 160m contest", kDxContest | kCqZone},
    {124, "QRP Sprint コンテスト", 0},
    {125, "KANHAMコンテスト(旧ﾙｰﾙ)", 0},
    {126, "BIRTHDAYコンテスト", 0},
    {127, "SARTG WW RTTY contest", kDxContest},
    {128, "A1 Club", 0},
    {129, "UNDX (Kazakhstan) contest", kDxContest},
    {130, "宮崎コンテスト(県外局)", 0},
    {131, "宮崎コンテスト(県内局,県人局)", 0},
    {132, "PRO CW CONTEST(PCC)", kDxContest},
    {133, "ARRL RTTY Roundup/Ten-meter RY/TARA Melee", kDxContest | kAllBandMulti},
    {134, "オール山口(個人局) 2011-17ﾙｰﾙ", 0},
    {135, "オール山口(クラブ,OM局) 2011-17ﾙｰﾙ", 0},
    {136, "オール三重33", 0},
    {137, "福岡ｺﾝﾃｽﾄ", 0},
    {138, "大分コンテスト(旧規約2011-2014,2017)", 0},
    {139, "ALL滋賀(県内局)", 0},
    {140, "鹿児島コンテスト", 0},
    {141, "Worked All Europe DX Contest", kDxContest},
    {142, "Japan International DX contest(海外局)", kJapanLocationCheck},
    {143, "CQ-M International DX contest", kDxContest},
    {144, "Portugal Day DX contest", kDxContest},
    {145, "RSGB IOTA contest", kDxContest},
    {146, "Russian \"Radio\" WW RTTY Contest", kDxContest},
    {147, "UK DX RTTY Contest", kDxContest},
    {148, "電通大コンテスト", 0},
    {149, "CW OPEN competition(旧規約)", kDxContest | kAllBandMulti},
    {150, "BARTG SPRINT Contest", kDxContest | kAllBandMulti | kNoReport},
    {151, "TRIATHLON DX contest", kDxContest},
    {152, "JA0 VHFｺﾝﾃｽﾄ(旧規約)", 0},
    {153, "ALL JA8 (2013年特別規約)", 0},
    {154, "YU DX contest(旧規約)", kDxContest},
    {155, "WAPC DX contest(旧規約)", kDxContest},
    {156, "SP DX RTTY contest(旧規約)", kDxContest},
    {157, "羽曳野コンテスト", 0},
    {158, "DRCG Long Distance contest", kDxContest},
    {159, "ALL滋賀(県外局)", 0},
    {160, "DL-DX RTTY Contest", kDxContest},
    {161, "The King of Spain contest", kDxContest},
    {162, "CW OPEN competition", kDxContest | kAllBandMulti | kNoReport},
    {163, "WW PMC contest", kDxContest},
    {164, "Worked All Europe DX RTTY Contest", kDxContest},
    {165, "Stew Perry Topband Distance Challenge", kDxContest | kNoReport},
    {166, "OK-OM DX contest", kDxContest},
    {167, "KANHAMコンテスト(旧規約)", 0},
    {168, "VOLTA RTTY DX Contest", kDxContest},
    {169, "EA DX RTTY/EA PSK63 contest", kDxContest},
    {170, "DRCG WW RTTY contest", kDxContest | kCqZone},
    {171, "Marconi Memorial Contest(旧規約)", kDxContest},
    {172, "SEANET contest", kDxContest},
    {173, "JA9ｺﾝﾃｽﾄ VU", 0},
    {174, "SCC RTTY CHAMPIONSHIP", kDxContest},
    {175, "DMC RTTY Contest(旧規約)", kDxContest | kAllBandMulti},
    {176, "Russian WW Digital/MultiMode Contest", kDxContest},
    {177, "Polska WW BPSK63 contest", kDxContest},
    {178, "EPC Ukraine DX Contest", kDxContest},
    {179, "UBA PSK63 Prefix Contest(旧規約)", kDxContest},
    {180, "EPC WW DX Contest", kDxContest},
    {181, "Russian WW PSK Contest", kDxContest},
    {182, "UKRAINIAN DX DIGI CONTEST", kDxContest},
    {183, "European PSK DX Contest", kDxContest},
    {184, "The Makrothen Contest", kDxContest | kNoReport},
    {185, "TARA Skirmish Digital Prefix Contest", kDxContest | kAllBandMulti},
    {186, "オール神奈川(県外局)", 0},
    {187, "DigiFest", kDxContest | kAllBandMulti},
    {188, "Hawaii QSO party", kDxContest},
    {189, "UK/EI DX contest", kDxContest},
    {190, "Dutch PACC", kDxContest},
    {191, "山梨ｺﾝﾃｽﾄ", 0},
    {192, "CQMM DX Contest", kDxContest | kAllBandMulti},
    {193, "SA Sprint Contest", kDxContest | kAllBandMulti},
    {194, "CQ World-Wide VHF Contest SSB/CW", kDxContest | kNoReport},
    {195, "QRP コンテスト", 0},
    {196, "RSGB International DX Contest", kDxContest},
    {197, "UBA PSK63 Prefix Contest", kDxContest},
    {198, "JAGコンテスト(旧規約)", 0},
    {199, "AEGEAN RTTY CONTEST", kDxContest},
    {200, "YB DX Contest", kDxContest},
    {201, "いわて雪まつりコンテスト", 0},
    {202, "おいでませオール山口コンテスト", 0},
    {203, "オール横浜コンテスト", 0},
    {204, "Marconi Memorial Contest", kDxContest},
    {205, "Jakarta RTTY Contest", kDxContest},
    {206, "YB DX RTTY Contest", kDxContest},
    {207, "WAPC DX contest(旧規約)", kDxContest},
    {208, "International YU DX HF contest", kDxContest},
    {209, "SP DX RTTY contest", kDxContest},
    {210, "Helvetia contest", kDxContest},
    {211, "KANHAMコンテスト", 0},
    {212, "World Wide Digi DX Contest", kDxContest | kNoReport},
    {213, "ARRL 160-Meter Contest", kDxContest},
    {214, "Hungarian DX contest", kDxContest},
    {215, "WAPC DX contest", kDxContest},
    {216, "JA0 VHFコンテスト(管内局)", 0},
    {217, "JA0 VHFコンテスト(管外局)", 0},
    {218, "大分コンテスト", 0},
    {219, "Batavia FT8 Contest", kDxContest | kNoReport},
    {220, "オール旭川コンテスト ", 0},
    {221, "KCJ contest", kCqZone},
    {222, "Open Ukraine RTTY Championship", kDxContest | kNoReport},
    {223, "YOTA", kDxContest},
    {224, "JAGコンテスト(旧規約)", 0},
    {225, "YBDXPI FT8 Contest", kDxContest | kNoReport},
    {226, "A1CLUB ウィークリー・コンテスト", kAllBandMulti},
    {227, "ARRL International Digital Contest", kDxContest | kNoReport},
    {228, "IG-RY WORLD WIDE RTTY CONTEST", kDxContest},
    {229, "いわてWINTERコンテスト", 0},
    {230, "EU DX contest", kDxContest},
    {231, "ALL JA8 (2023年特別規約)", 0},
    {232, "JAGコンテスト デジタル部門(旧規約)", kNoReport},
    {233, "JAGコンテスト", 0},
    {234, "CROATIAN DX CONTEST", kDxContest},
    {235, "JLRSパーティコンテスト(旧規約)", 0},
    {236, "URC DX RTTY contest", kDxContest},
    {237, "SCRY RTTYops WW DX RTTY Contest", kDxContest},
    {238, "RUSSIAN WW RTTY CONTEST", kDxContest},
    {239, "JAGコンテスト(旧規約)", 0},
    {240, "オール埼玉コンテスト", 0},
    {241, "HAM Spirit Contest", kDxContest},
    {242, "FT Challenge", kDxContest},
    {243, "QRP Sprintコンテスト デジタル部門(2025年)", kNoReport},
    {244, "British Columbia QSO Party", kDxContest},
    {245, "CQ World Wide VHF Contest Digital", kDxContest | kNoReport},
    {246, "電通大VUSコンテスト", 0},
    {247, "オール岡山FT8/FT4コンテスト", kNoReport},
    {248, "JLRS３・３雛コンテスト", 0},
    {249, "JAGコンテスト デジタル部門", kNoReport},
    {250, "ニューカマー&&HAMtteウェルカムQSOパーティ", kJarlMain},
    {251, "FT4/FT8 DX Contest", kDxContest | kNoReport},
    {252, "RSGB FT4 Contest", kDxContest | kNoReport},
    {253, "YBDXPI SSB Contest", kDxContest},
    {254, "JLRSパーティコンテスト", 0},
}};

// The international contests in number order, taken from the catalogue's kDxContest bits.
constexpr std::size_t kDxContestCount = [] {
  std::size_t n = 0;
  for (const auto& row : kCatalogue) n += (row.sets & kDxContest) != 0 ? 1 : 0;
  return n;
}();
constexpr auto kDxContestTable = [] {
  std::array<int, kDxContestCount> out{};
  std::size_t i = 0;
  for (const auto& row : kCatalogue) {
    if (row.sets & kDxContest) out[i++] = row.number;
  }
  return out;
}();

constexpr const char* kInvalidContestName = "不正なコンテスト";

// The display names converted once to CP932.
const std::array<std::string, kContestCount>& Cp932Names() {
  static const std::array<std::string, kContestCount> names = [] {
    std::array<std::string, kContestCount> out;
    for (const auto& row : kCatalogue) out[row.number] = J(row.name);
    return out;
  }();
  return names;
}

int InSet(int contestNo, std::uint32_t set) {
  if (contestNo < 0 || contestNo >= kContestCount) return 0;
  return (kCatalogue[contestNo].sets & set) != 0 ? 1 : 0;
}

}  // namespace

std::span<const ContestInfo> ContestCatalogue() { return kCatalogue; }
std::span<const int> DxContestTable() { return kDxContestTable; }

std::string GetContestName(int number) {
  const auto n = static_cast<unsigned int>(number);
  if (n >= static_cast<unsigned int>(kContestCount)) return J(kInvalidContestName);
  return Cp932Names()[n];
}

std::size_t Cp932FileNameStart(std::string_view path) {
  std::size_t nameStart = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsSjisLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) {
      ++i;
    } else if (path[i] == '/' || path[i] == '\\') {
      nameStart = i + 1;
    }
  }
  return nameStart;
}

std::string UserContestFileTitle(std::string_view path) {
  std::string_view name = path.substr(Cp932FileNameStart(path));
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

std::string GetCurrentContestName(int contestNo, const IniStore& ini) {
  if (contestNo == kContestUserDefined || contestNo == kContestUserDefinedWithPoints) {
    return UserContestFileTitle(ini.GetString("CurrentData", "MultiUSERTEST", ""));
  }
  return GetContestName(contestNo);
}

int IsDxContest(int contestNo) { return InSet(contestNo, kDxContest); }
int IsAllBandMultiContest(int contestNo) { return InSet(contestNo, kAllBandMulti); }
int IsNoReportContest(int contestNo) { return InSet(contestNo, kNoReport); }
int IsJarlMainContest(int contestNo) { return InSet(contestNo, kJarlMain); }
int IsCqZoneContest(int contestNo) { return InSet(contestNo, kCqZone); }

int GetReceivedSerialKind(int contestNo, int serialMode, int storedKind) {
  if (contestNo == kContestNoMultiCheck || contestNo == kContestUserDefined ||
      contestNo == kContestUserDefinedWithPoints)
    return serialMode != 0 ? 1 : 0;
  return storedKind;
}

bool ApplyDupeUtcRule(int contestNo, int autoTimeSel, int& dupeUtc, IniStore& ini) {
  if (autoTimeSel != 1) return false;
  dupeUtc = IsDxContest(contestNo);
  ini.WriteInt("CurrentData", "DupeUTC", dupeUtc);
  return true;
}

int JapanLocationCheck::CheckMyLocationIsJapan(int contestNo, int ituZone, int cqZone,
                                               std::string_view continent,
                                               std::string_view entity) {
  if (asked_) return 1;
  asked_ = true;
  if (InSet(contestNo, kJapanLocationCheck) == 0) return 1;
  return ituZone == 45 && cqZone == 25 && continent == "AS" && entity == "JA" ? 1 : 0;
}

}  // namespace qbx
