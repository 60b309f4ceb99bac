/*
 * Turns the text file of a user-defined contest into words and takes the contest's settings from
 * them. ReadUserContestFile supplies the bytes and SplitUserContestWords cuts them up; the
 * directive readers, the points test and the points check each split the text anew and then walk
 * the words in fixed groups, by pairs or by threes. Settings go out through the caller's
 * references, so a value the text does not give keeps what the caller had in it. The name check
 * stands apart from this and compares a file name with a list built once.
 */
#include "contest/UserContestFile.h"

#include <cerrno>
#include <cstdio>

#include "app/BandCode.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

// These are the six blanks "%s" stops at in the C locale. The CP932 full-width space (0x81 0x40)
// is not among them, so it stays inside a word, which CheckUserContestPoints relies on. Trail
// bytes of CP932 start at 0x40, so half of a two-byte character is not mistaken for a blank.
bool IsScanBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Expects digits only, since nothing here tests them; both callers see to that. "12" goes 1, then
// 1 * 10 + 2 = 12, and an empty view gives 0. Larger numbers stop at 1000000000, which fits an int
// with either sign.
int ParseNumber(std::string_view digits) {
  long long v = 0;
  for (char c : digits) {
    v = v * 10 + (c - '0');
    // Tested after each digit, so v is at most 1000000000 before the next multiplication and
    // cannot overflow. With "9999999999" the ninth digit gives 999999999, which passes, and the
    // tenth exceeds the limit and returns the cap.
    if (v > 1000000000) return 1000000000;
  }
  return static_cast<int>(v);
}

}  // namespace

// Tries the path as spelled first and searches without regard to case only when that fails, so an
// exact match wins over a name that differs in case. The path is converted once, and both attempts
// work on the converted form.
std::optional<std::string> ReadUserContestFile(std::string_view path) {
  const std::string diskPath = Cp932ToUtf8(path);
  // errno is tested straight after this call fails. Anything put in between that may set errno
  // would spoil the choice between giving up and searching on.
  if (auto data = ReadRegularFile(diskPath, kListFileMaxBytes)) return data;
  // Only a missing file is looked for under another spelling; one that is refused stays so.
  if (errno != ENOENT) return std::nullopt;
  if (auto found = FindFileNoCase(FolderOf(diskPath), FileNameOf(diskPath))) {
    // The same size limit holds for the second attempt, and a failure here also comes back as an
    // empty optional.
    return ReadRegularFile(*found, kListFileMaxBytes);
  }
  return std::nullopt;
}

// Alternates between skipping blanks and taking a run of other bytes. "  %K\t2\r\n" gives "%K" and
// "2"; text that is empty or all blanks gives no words. The words are copies, so they stay valid
// after the text is gone.
std::vector<std::string> SplitUserContestWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsScanBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsScanBlank(text[i])) ++i;
    // After trailing blanks both inner loops end at the end of the text with i equal to start; the
    // test keeps an empty word out of the list. Callers can therefore index the first byte of a
    // word.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

// Pairs are counted from the first word of the file and never realigned, so a directive counts
// only at an even word index. In "13 Tokyo %K 2" the pair "13", "Tokyo" is passed over and "%K",
// "2" sets pointTwice to 2. Directives act in file order, so a later one overrides an earlier one.
void ApplyUserContestPointDirectives(std::string_view text, int& dupeMode, int& pointTwice,
                                     PointValues& otherPoints, PointValues& phonePoints,
                                     int& dupeOnlySameday) {
  const std::vector<std::string> words = SplitUserContestWords(text);
  // Testing i + 1 leaves a single word at the end unread and keeps words[i + 1] in range; adding
  // to i instead of subtracting from the size also makes an empty list end at once.
  for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
    // A pair whose second word is not a plain number is list data or a malformed directive and
    // changes nothing. This also meets the digits-only condition of ParseNumber.
    if (IsAllDigits(words[i + 1]) != 1) continue;
    const int value = ParseNumber(words[i + 1]);
    // Folding the case here lets "%pc" work like "%PC"; the comparisons below are all in upper
    // case.
    const std::string d = UpperCp932(words[i]);
    if (d == "%M") {
      // Numbers other than 0 and 1 leave the mode as it was.
      if (value == 0 || value == 1) dupeMode = value;
    } else if (d == "%D") {
      if (value == 0 || value == 1) dupeOnlySameday = value;
    } else if (d == "%K") {
      // The value is the score factor minus one, so "%K 2" stands for a factor of three.
      pointTwice = value;
    } else if (d == "%P") {
      // This overwrites every band, including values set by a band directive earlier in the file.
      // "%P 1 %P1R9M 3" ends with 3 on 1.9 MHz and 1 elsewhere, while the reverse order ends with
      // 1 everywhere.
      phonePoints.fill(value);
      otherPoints.fill(value);
    } else if (d == "%PC") {
      otherPoints.fill(value);
    } else if (d == "%PP") {
      phonePoints.fill(value);
    } else if (d.size() > 2 && d[0] == '%' && d[1] == 'P') {
      // The exact words "%P", "%PC" and "%PP" were taken above, so at least one character is left
      // here. "%P1R9MC" leaves "1R9MC"; the key "1R9M" matches its start and the suffix "C" sets
      // only the non-phone value of that band. The view points into d, which lives until the end
      // of this pass.
      const std::string_view rest = std::string_view(d).substr(2);
      // "%P" + the band's settings-key stem ("1R9M" ... "136K"), then nothing, "C" or "P".
      for (BandCode band = 0; band < kBandCount; ++band) {
        const std::string_view w = BandIniKey(band);
        // substr shortens the length when the rest is shorter than the key, so a short directive
        // simply compares unequal.
        if (rest.substr(0, w.size()) != w) continue;
        const std::string_view suffix = rest.substr(w.size());
        if (suffix.empty()) {
          phonePoints[band] = value;
          otherPoints[band] = value;
        } else if (suffix == "C") {
          otherPoints[band] = value;
        } else if (suffix == "P") {
          phonePoints[band] = value;
        } else {
          // The key matched the start but the remainder is no known suffix, so the later bands
          // still get their chance. A directive that fits no band changes nothing.
          continue;
        }
        // One directive sets one band at most, the first in band-code order that fits.
        break;
      }
    }
  }
}

// The whole file is in memory before the first directive is applied, so a failed read cannot leave
// the settings half changed.
void ReadUserContestPoints(std::string_view path, int& dupeMode, int& pointTwice,
                           PointValues& otherPoints, PointValues& phonePoints,
                           int& dupeOnlySameday) {
  if (auto text = ReadUserContestFile(path)) {
    ApplyUserContestPointDirectives(*text, dupeMode, pointTwice, otherPoints, phonePoints,
                                    dupeOnlySameday);
  }
}

// A points list and its directives share the file in groups of three. In "01 Tokyo 5 % K 2" the
// first triple has a number but no "%", so it is passed over whole, and the second sets pointTwice
// to 2. Nothing is folded to upper case here, so a small "k" selects nothing. The word list is
// this function's own copy because a third word may be shortened in place.
void ApplyUserContestSettingDirectives(std::string_view text, int& dupeMode, int& pointTwice,
                                       int& dupeOnlySameday) {
  // "%s%s%d" read repeatedly: a third word that does not start with a number ends nothing but
  // becomes the first word of the next triple, as the scan leaves it in the input.
  std::vector<std::string> words = SplitUserContestWords(text);
  std::size_t i = 0;
  // Each path through the loop moves i on by two or three, so it ends; one or two words left over
  // at the end are not read.
  while (i + 2 < words.size()) {
    const std::string& first = words[i];
    const std::string& second = words[i + 1];
    std::string& third = words[i + 2];
    std::size_t n = 0;
    // A sign counts only with a digit behind it: for "-" or "+x" digits stays equal to n and the
    // word is treated as no number.
    if (n < third.size() && (third[n] == '-' || third[n] == '+')) ++n;
    std::size_t digits = n;
    while (digits < third.size() && third[digits] >= '0' && third[digits] <= '9') ++digits;
    if (digits == n) {  // no number: the scan stops before this word
      i += 2;
      continue;
    }
    // The sign is left out and the digit run ends before any other character, as ParseNumber
    // needs; "-12AB" gives 12 here and -12 after the next line.
    int value = ParseNumber(std::string_view(third).substr(n, digits - n));
    if (third[0] == '-') value = -value;
    if (!first.empty() && first[0] == '%' && !second.empty()) {
      // Only the first letter of the second word decides, so "K" and "KX" select the same setting.
      // Triples with another letter are consumed without effect.
      switch (second[0]) {
        case 'K': pointTwice = value; break;
        case 'M': dupeMode = value; break;
        case 'D': dupeOnlySameday = value; break;
        default: break;
      }
    }
    if (digits < third.size()) {  // the rest of the word is read by the next scan
      // With "5ABC" as the third word the value is 5, and "ABC" stays at this index to become the
      // first word of the next triple, hence the step of two instead of three.
      third = third.substr(digits);
      i += 2;
    } else {
      i += 3;
    }
  }
}

// Samples only the start of the file; a bad group further on is left to CheckUserContestPoints,
// which OnLoadUserContest calls after this returns true.
bool LooksLikeUserContestPointsFile(std::string_view text) {
  const std::vector<std::string> words = SplitUserContestWords(text);
  // Three groups of three words are needed, and the test keeps index 8 in range. A points list
  // with fewer than nine words is therefore taken for one without points.
  if (words.size() < 9) return false;
  return IsAllDigits(words[2]) == 1 && IsAllDigits(words[5]) == 1 && IsAllDigits(words[8]) == 1;
}

// Walks the same groups of three as the settings reader but stops at the first bad one, so the
// operator sees one message per call. One or two words left at the end are not looked at, and a
// text without a full group passes with 1.
int CheckUserContestPoints(std::string_view text, IMessageBox& box) {
  const std::vector<std::string> words = SplitUserContestWords(text);
  for (std::size_t i = 0; i + 2 < words.size(); i += 3) {
    if (IsAllDigits(words[i + 2]) == 1) continue;
    const std::string& first = words[i];
    // The literals go through J so that they have the same encoding, CP932, as the file's words
    // joined to them.
    std::string message = J("ユーザ定義コンテスト(点数付き)のファイル内容に異常があります。") + "\r\n";
    message += J("「") + first + J("」「") + words[i + 1] +
               J("」の次の文字列が点数(数字)ではありません。") + "\r\n";
    // 0x81 0x40 is the full-width space in CP932. It is looked for at the second and third byte,
    // that is, behind a one-byte first character, as in "A", full-width space, "B". The size test
    // comes first because both bytes are read, and the casts are needed because a signed char
    // holding 0x81 would be negative and never compare equal.
    if (first.size() >= 3 && static_cast<unsigned char>(first[1]) == 0x81 &&
        static_cast<unsigned char>(first[2]) == 0x40) {
      message += "\r\n" + J("「") + first +
                 J("」について全角スペースが文字の区切りに使用されているようです。区切りは、"
                   "半角スペースかタブか改行に変更してください");
    }
    box.Show(message, "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  return 1;
}

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid and later calls cost nothing.
const std::vector<std::string>& OwnListFileNames() {
  static const std::vector<std::string> kOwnFiles = [] {
    std::vector<std::string> v;
    char buf[16];
    // Gives "01JCCG.MD" to "47JCCG.MD". They are in upper case already and plain ASCII, so they go
    // in without conversion; nine characters and the terminator fit the buffer.
    for (int i = 1; i <= 47; ++i) {
      std::snprintf(buf, sizeof buf, "%02dJCCG.MD", i);
      v.push_back(buf);
    }
    // Names may be written here in any case, since the loop below folds them. Entries that become
    // equal, such as "DXCC.MD" and "DXCC.md", do no harm, because the search stops at the first
    // match.
    const char* const named[] = {
        "DXCC.MD", "DXCCWW.MD", "DXCCAA.MD", "DXCCACCESS.MD", "PREF.MD", "TOKYO.MD", "JA0VHF.MD",
        "HIROSHIMA.MD", "KCWA.MD", "osaka.md", "kyoto.md", "ALLJA8.md", "ALLJA803.md", "静岡県市町村.md",
        "chiba.md", "kanagawa.md", "dxccseanet.MD", "RAC_1.MD", "RAC_2.MD", "関西VHF.md", "都府県支庁.md",
        "Russia.md", "SPDX.md", "HADX.md", "HB9.md", "spain.md", "ARI.md", "YODX.md", "KCJ.md",
        "oita.md", "ja9vu.md", "portugal.md", "RSGB.MD", "OKOM.MD", "LZDX.MD", "URDX.md",
        "石狩後志-管外(点数付).md", "石狩後志-管内(点数付).md", "HOLYLAND.md", "UBA.MD", "DUTCH.MD", "mexico.md",
        "山口.md", "sa.md", "TokyoGuest.md", "山梨.md", "胆振日高.md", "愛・地球博記念(点数付).md", "横浜.md",
        "VK_shire.md", "Hamlog_dx_code.md", "UNDX.md", "宮崎.md", "kyoto55.md", "kanham.md",
        "NTT.md", "JIDX_DX.md", "ukrtty.md", "電通大.md", "ALLJA813.md", "WAPC.md", "PMC.md",
        "VoltaRTTY.md", "EADX100.md", "CQ-M.MD", "DRCGRTTY.md", "RussiaDigi.MD",
        "StateProvince.md", "EPC_UR.md", "hawaii.md", "UKEI.md", "愛_地球博記念_点数付.md", "UBAclub.md",
        "JAG.md", "KCJconv.MD", "YUDX.md", "SPDXRTTY.md", "ARRL160m.md", "IARUHQ.md", "ituzone.md",
        "KCJ21.md", "YBDXPI_List.MD", "IWATEwinter.md", "ALLJA823.md", "CROATIA.MD",
        "URCDX_RTTY.md", "Saitama.md", "DXCC.md", "BC_QSOP.md", "鹿児島.md", "大分.md",
    };
    // The conversion to CP932 has to come before the case folding. In CP932 the second byte of a
    // character can have the value of an ASCII letter, so folding must work on whole CP932
    // characters. It is also the form the names are compared in.
    for (const char* n : named) v.push_back(UpperCp932(J(n)));
    return v;
  }();
  return kOwnFiles;
}

// Both sides are folded by UpperCp932, so "dxcc.md" becomes "DXCC.MD" and gives -1. The whole
// string is compared and the list holds bare names, so a name passed with its folder would not
// match.
int IsUserContestFileName(std::string_view name) {
  const std::string upper = UpperCp932(name);
  for (const std::string& own : OwnListFileNames()) {
    if (own == upper) return -1;
  }
  return 1;
}

}  // namespace qbx
