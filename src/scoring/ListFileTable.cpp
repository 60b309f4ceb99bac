/*
 * Turns a file name into the way that list is read, compared and reported when it is missing, all
 * from one table of rows. A lookup picks the row by file name and, where rules want their own
 * label, by the rule that asks. The row is then translated into a lookup description and a
 * missing-file report, and both are handed to MultiListFiles, which does the reading and matching.
 * Form, comparison and report are separate values in a row, so a new list of a known kind needs a
 * row and no new code.
 */
#include "scoring/ListFileTable.h"

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

using F = ListFileForm;
using C = ListFileCompare;
using R = ListFileReport;

// Row order matters for a file with several rows. HB9.md, OKOM.md and RussiaDigi.md have rows with
// a reader and none for every reader, so a call that names no reader gets whichever row stands
// first. For HB9.md that is the LookupHelvetiaCantonOld row, and swapping the two rows would
// change the label shown.
std::vector<ListFileRow> MakeRows() {
  // A kLabel text ends in a blank because the path is joined straight onto it. A kFixed text is a
  // whole message, in which "%s" is replaced by the path. A kSilent row leaves the text empty,
  // since it is not shown.
  return {
      {"ALLJA8.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "ALL JA8ｺﾝﾃｽﾄFile "},
      {"ALLJA803.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "ALL JA8ｺﾝﾃｽﾄFile "},
      {"ALLJA813.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "ALL JA8ｺﾝﾃｽﾄFile "},
      {"ALLJA823.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "ALL JA8ｺﾝﾃｽﾄFile "},
      {"IWATEwinter.md", nullptr, F::kPairs, C::kWildcardMask, R::kLabel, "いわてWINTERｺﾝﾃｽﾄFile "},
      {"鹿児島.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "鹿児島ｺﾝﾃｽﾄFile "},
      {"大分.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "大分ｺﾝﾃｽﾄFile "},
      {"kcj.md", nullptr, F::kTriples, C::kWildcard, R::kLabel, "KCJｺﾝﾃｽﾄFile "},
      {"kcj21.md", nullptr, F::kTriples, C::kWildcard, R::kLabel, "KCJｺﾝﾃｽﾄFile "},
      {"NTT.md", nullptr, F::kPairs, C::kWildcardMask, R::kLabel, "電信電話記念日ｺﾝﾃｽﾄFile "},
      {"山口.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "おいでませｵｰﾙ山口ｺﾝﾃｽﾄFile "},
      {"横浜.md", nullptr, F::kPairsWithStations, C::kWildcardMask, R::kLabel, "オール横浜ｺﾝﾃｽﾄFile "},
      {"愛_地球博記念_点数付.md", nullptr, F::kTriples, C::kWildcard, R::kLabel, "愛・地球博記念ｺﾝﾃｽﾄFile "},
      {"chiba.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "オール千葉ｺﾝﾃｽﾄFile "},
      {"胆振日高.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "胆振日高支部QSOｺﾝﾃｽﾄFile "},
      {"都府県支庁.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "都府県支庁File "},
      {"hiroshima.md", nullptr, F::kPairs, C::kWildcardMask, R::kLabel, "広島ｺﾝﾃｽﾄFile "},
      {"石狩後志-管外(点数付).md", nullptr, F::kTriples, C::kWildcard, R::kLabel, "石狩後志ｺﾝﾃｽﾄFile "},
      {"石狩後志-管内(点数付).md", nullptr, F::kTriples, C::kWildcard, R::kLabel, "石狩後志ｺﾝﾃｽﾄFile "},
      {"ja0vhf.md", nullptr, F::kPairs, C::kExact, R::kFixed, "File ja0vhf.mdが開けません"},
      {"関西VHF.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "関西VHFｺﾝﾃｽﾄFile "},
      {"JA9VU.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "JA9 VUｺﾝﾃｽﾄFile "},
      {"NNjccg.md", nullptr, F::kPairs, C::kExact, R::kFixed, "File %s が開けません"},
      {"oita.md", nullptr, F::kPairs, C::kExact, R::kFixed, "File %s が開けません"},
      {"kanagawa.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "オール神奈川ｺﾝﾃｽﾄFile "},
      {"kcwa.md", nullptr, F::kPairs, C::kWildcardMask, R::kLabel, "KCWAｺﾝﾃｽﾄFile "},
      {"kyoto.md", nullptr, F::kPairs, C::kWildcardMask, R::kLabel, "京都ｺﾝﾃｽﾄFile "},
      {"osaka.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "オール大阪ｺﾝﾃｽﾄFile "},
      {"Saitama.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "オール埼玉ｺﾝﾃｽﾄFile "},
      {"静岡県市町村.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "静岡県市町村ｺﾝﾃｽﾄFile "},
      {"tokyo.md", nullptr, F::kPairs, C::kExact, R::kFixed, "File tokyo.mdが開けません"},
      {"山梨.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "山梨ｺﾝﾃｽﾄFile "},
      {"pref.md", nullptr, F::kNumbered, C::kPosition, R::kFixed, "File pref.mdが開けません"},
      {"kyoto55.md", nullptr, F::kWords, C::kExact, R::kSilent, ""},
      {"TokyoGuest.md", nullptr, F::kWords, C::kExact, R::kSilent, ""},
      {"kanham.md", nullptr, F::kWords, C::kExact, R::kSilent, ""},
      {"XPOstn.md", nullptr, F::kKeyNumber, C::kExact, R::kSilent, ""},
      {"滋賀SPstn.md", nullptr, F::kKeyNumber, C::kExact, R::kSilent, ""},
      {"愛地球SPstn.md", nullptr, F::kKeyNumber, C::kExact, R::kSilent, ""},
      {"JAG.md", nullptr, F::kKeyNumber, C::kExact, R::kSilent, ""},
      {"JIDX_DX.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "JIDX(海外局)ｺﾝﾃｽﾄFile "},
      {"hawaii.md", nullptr, F::kLines, C::kWildcard, R::kLabel, "Hawaii QSO party File "},
      {"VK_shire.md", nullptr, F::kLines, C::kWildcard, R::kLabel, "The Australian ShiresｺﾝﾃｽﾄFile "},
      {"PMC.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "PMCｺﾝﾃｽﾄFile "},
      {"OKOM.md", "LookupOkomDistrict", F::kWords, C::kWildcard, R::kLabel, "OK/OM DXｺﾝﾃｽﾄFile "},
      {"RSGB.md", nullptr, F::kWords, C::kWildcard, R::kLabel, "RSGBｺﾝﾃｽﾄFile "},
      {"HB9.md", "LookupHelvetiaCantonOld", F::kPairs, C::kWildcard, R::kLabel, "HelvetiaｺﾝﾃｽﾄFile "},
      {"DUTCH.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "Dutch PACCｺﾝﾃｽﾄFile "},
      {"rac_1.md", nullptr, F::kPairs, C::kWildcardMask, R::kLabel, "RAC ｺﾝﾃｽﾄFile "},
      {"rac_2.md", nullptr, F::kTriples, C::kPrefixPattern, R::kLabel, "DXCC RAC用File "},
      {"StateProvince.md", nullptr, F::kLines, C::kExact, R::kSilent, ""},
      {"<user>", nullptr, F::kPairs, C::kWildcardMask, R::kLabel, "ﾕｰｻﾞ定義ｺﾝﾃｽﾄFile "},
      {"<user-points>", nullptr, F::kUserPoints, C::kUserPattern, R::kLabel, "ﾕｰｻﾞ定義ｺﾝﾃｽﾄ(点数付)File "},
      {"EPC_UR.md", "LookupEpcUkraineOblast", F::kPairs, C::kWildcard, R::kLabel, "EPC Ukraine ｺﾝﾃｽﾄFile "},
      {"EUDX.md", nullptr, F::kWords, C::kExact, R::kLabel, "EU DXｺﾝﾃｽﾄFile "},
      {"HADX.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "Hungarian DXｺﾝﾃｽﾄFile "},
      {"HB9.md", "LookupHelvetiaCanton", F::kPairs, C::kWildcard, R::kLabel, "HELVETIAｺﾝﾃｽﾄFile "},
      {"LZDX.md", nullptr, F::kWords, C::kWildcard, R::kLabel, "LZ DXｺﾝﾃｽﾄFile "},
      {"宮崎.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "宮崎ｺﾝﾃｽﾄFile "},
      {"mexico.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "MexicoｺﾝﾃｽﾄFile "},
      {"OKOM.md", "ScoreQsoOkOmDx", F::kWords, C::kWildcard, R::kLabel, "OK-OM SSBｺﾝﾃｽﾄFile "},
      {"SPDX.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "SP DXｺﾝﾃｽﾄFile "},
      {"SPDXRTTY.md", nullptr, F::kWords, C::kWildcard, R::kLabel, "SPDX RTTYｺﾝﾃｽﾄFile "},
      {"spain.md", nullptr, F::kWords, C::kWildcard, R::kLabel, "King of SpainｺﾝﾃｽﾄFile "},
      {"RussiaDigi.md", "ScoreQsoRussianPsk", F::kWords, C::kWildcard, R::kLabel, "Russian digitalｺﾝﾃｽﾄFile "},
      {"RussiaDigi.md", "ScoreQsoRussianDigital", F::kWords, C::kWildcard, R::kLabel, "Russian digitalｺﾝﾃｽﾄFile "},
      {"RussiaDigi.md", "ScoreQsoRussianWwRtty", F::kWords, C::kWildcard, R::kLabel, "RUSSIAN WW RTTY CONTESｺﾝﾃｽﾄFile "},
      {"UBAclub.md", nullptr, F::kLines, C::kWildcard, R::kLabel, "UBAPSK63ｺﾝﾃｽﾄFile "},
      {"UBA.md", nullptr, F::kWords, C::kWildcard, R::kLabel, "UBA DXｺﾝﾃｽﾄFile "},
      {"UKEI.md", nullptr, F::kLines, C::kWildcard, R::kLabel, "UK/EI contest File "},
      {"UNDX.md", nullptr, F::kWords, C::kWildcard, R::kLabel, "UNDXｺﾝﾃｽﾄFile "},
      {"URCDX_RTTY.md", nullptr, F::kLines, C::kWildcard, R::kLabel, "URC DX RTTYｺﾝﾃｽﾄFile "},
      {"URDX.md", nullptr, F::kLines, C::kWildcard, R::kLabel, "Ukrainian DXｺﾝﾃｽﾄFile "},
      {"WAPC.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "WAPC DXｺﾝﾃｽﾄFile "},
      {"YODX.md", nullptr, F::kWords, C::kWildcard, R::kLabel, "YO DXｺﾝﾃｽﾄFile "},
      {"YUDX.md", nullptr, F::kPairs, C::kWildcard, R::kLabel, "YU DXｺﾝﾃｽﾄFile "},
      {"dxccseanet.md", nullptr, F::kTriples, C::kPrefixPattern, R::kLabel, "DXCC SEANET用File "},
      {"YBDXPI_List.MD", nullptr, F::kLines, C::kExact, R::kSilent, ""},
  };
}

// True for names such as "01jccg.md": two ASCII digits and seven more bytes that equal "jccg.md"
// without regard to case. The length is tested first, so the indexing below stays inside the name.
bool IsCityListName(std::string_view name) {
  return name.size() == 9 && name[0] >= '0' && name[0] <= '9' && name[1] >= '0' && name[1] <= '9' &&
         FileNameEqualNoCase(name.substr(2), "jccg.md");
}

}  // namespace

// The rows are built at the first call and kept until the program ends. FindListFile hands out
// pointers into this vector, so it must not grow or be reordered afterwards.
const std::vector<ListFileRow>& ListFileRows() {
  static const std::vector<ListFileRow> rows = MakeRows();
  return rows;
}

// One pass over the table that remembers two fallbacks while it looks for the reader's own row.
// "hb9.MD" with reader "LookupHelvetiaCanton" passes the first HB9.md row, keeps it as a fallback
// and returns the second one.
const ListFileRow* FindListFile(std::string_view fileName, std::string_view reader) {
  // The numbered city lists share one row, so "01jccg.md" and "47jccg.md" are both searched as
  // "NNjccg.md". The caller's own name is left alone, as it is still needed to open the file.
  const std::string_view name = IsCityListName(fileName) ? std::string_view("NNjccg.md") : fileName;
  const ListFileRow* first = nullptr;
  const ListFileRow* common = nullptr;
  for (const ListFileRow& row : ListFileRows()) {
    if (!FileNameEqualNoCase(row.file, name)) continue;
    if (!first) first = &row;
    if (row.reader == nullptr && !common) common = &row;
    // An own row ends the search at once, so it wins even over a row for every reader that stands
    // earlier. The reader name is compared byte for byte and must be spelled as in the table.
    if (row.reader != nullptr && !reader.empty() && reader == row.reader) return &row;
  }
  // An unknown reader name is no error: it gets the same row as a call without a reader. The
  // result is null only when no row has this file name, because the first match is always kept.
  return common ? common : first;
}

// The kind of report decides what happens to the contest: a label leads to a report that sets the
// contest number to 0, a fixed text leaves the number as it is. J turns the UTF-8 text of the row
// into the CP932 the message box code expects.
MissingListReport ReportOf(const ListFileRow& row) {
  switch (row.report) {
    case R::kLabel: return MissingListReport::Label(J(row.text));
    case R::kFixed: return MissingListReport::Fixed(J(row.text));
    case R::kSilent: break;
  }
  return MissingListReport::Silent();
}

// Translates the table's terms into those of LookupMultiList in two steps, first the form and then
// the comparison. Either step can answer nullopt, and callers must test for it before using the
// result.
std::optional<ListLookup> LookupOf(const ListFileRow& row) {
  ListLookup how;
  switch (row.form) {
    case F::kPairs:
    // For this lookup a list with station lines is read as plain pairs.
    case F::kPairsWithStations: how.form = ListForm::Pairs; break;
    case F::kTriples: how.form = ListForm::Triples; break;
    case F::kWords: how.form = ListForm::Words; break;
    case F::kLines: how.form = ListForm::Lines; break;
    // These forms have readers of their own: ReadMdKeyNumber for the special stations, the kept
    // list for the numbered file and the user triples for the file with points.
    case F::kKeyNumber:
    case F::kNumbered:
    case F::kUserPoints: return std::nullopt;
  }
  switch (row.compare) {
    case C::kWildcard: how.match = ListMatch::Wildcard; break;
    // Compares just as kWildcard does. The mask makes LookupMultiList rewrite the caller's key
    // from the code that matched, so the key may come back changed.
    case C::kWildcardMask:
      how.match = ListMatch::Wildcard;
      how.mask = true;
      break;
    case C::kExact: how.match = ListMatch::Exact; break;
    case C::kPrefixPattern: how.match = ListMatch::PrefixPattern; break;
    // In the table these two comparisons occur only with kNumbered and kUserPoints, which have
    // already returned above. The cases keep the switch complete and cover a row that would pair
    // them with another form.
    case C::kPosition:
    case C::kUserPattern: return std::nullopt;
  }
  return how;
}

// Joins the pieces above: find the row, derive lookup and report, then ask the cache in files. The
// parameters key, name and points are passed on as they are, so the rules of LookupMultiList hold
// for them.
int LookupListFile(MultiListFiles& files, std::string_view fileName, std::string& key, std::string& name,
                   int& points, std::string_view reader) {
  const ListFileRow* row = FindListFile(fileName, reader);
  std::optional<ListLookup> how = row ? LookupOf(*row) : ListLookup{};
  // Reached with nullopt when the row has a form without a standard lookup, such as pref.md. The
  // file is then read with the default lookup, but a missing file is still reported as its row
  // says.
  if (!how) how = ListLookup{};
  // The file is opened under the name the caller gave and not under row->file, which for the city
  // lists is the pattern "NNjccg.md" and no real file.
  return files.LookupMultiList(fileName, *how, key, name, points,
                               row ? ReportOf(*row) : MissingListReport::Silent());
}

}  // namespace qbx
