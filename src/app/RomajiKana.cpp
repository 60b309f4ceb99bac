/*
 * Walks the text from left to right and copies or translates one piece at a time. KanaFor looks a
 * key up in the table and returns its kana in CP932; ConvertRomajiToKana tries it with one, two,
 * then three characters at each position. After the leading digits, each piece passes through one
 * append step that keeps the length limit, and the first piece that does not fit ends the
 * conversion.
 */
#include "app/RomajiKana.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/Cp932.h"

namespace qbx {

// The key "$" must stay last, since the search has no other bound. No key is the start of another;
// a longer key that began with a shorter one would never be found, because the shorter is tried
// first. The blank has a key because the search after a syllabic N skips the test for characters
// that stay: in "N BA" it keeps " BA" from being copied as a group without a key.
const RomajiKanaEntry RomajiKanaTable[] = {
    {"A", "ｱ"},     {"I", "ｲ"},     {"U", "ｳ"},     {"E", "ｴ"},     {"O", "ｵ"},
    {"KA", "ｶ"},    {"KI", "ｷ"},    {"KU", "ｸ"},    {"KE", "ｹ"},    {"KO", "ｺ"},
    {"GA", "ｶﾞ"},   {"GI", "ｷﾞ"},   {"GU", "ｸﾞ"},   {"GE", "ｹﾞ"},   {"GO", "ｺﾞ"},
    {"SA", "ｻ"},    {"SI", "ｼ"},    {"SU", "ｽ"},    {"SE", "ｾ"},    {"SO", "ｿ"},
    {"ZA", "ｻﾞ"},   {"ZI", "ｼﾞ"},   {"ZU", "ｽﾞ"},   {"ZE", "ｾﾞ"},   {"ZO", "ｿﾞ"},
    {"TA", "ﾀ"},    {"TI", "ﾁ"},    {"TU", "ﾂ"},    {"TE", "ﾃ"},    {"TO", "ﾄ"},
    {"DA", "ﾀﾞ"},   {"DI", "ﾃﾞｨ"},  {"DU", "ﾄﾞｩ"},  {"DE", "ﾃﾞ"},   {"DO", "ﾄﾞ"},
    {"NA", "ﾅ"},    {"NI", "ﾆ"},    {"NU", "ﾇ"},    {"NE", "ﾈ"},    {"NO", "ﾉ"},
    {"HA", "ﾊ"},    {"HI", "ﾋ"},    {"HU", "ﾌ"},    {"HE", "ﾍ"},    {"HO", "ﾎ"},
    {"BA", "ﾊﾞ"},   {"BI", "ﾋﾞ"},   {"BU", "ﾌﾞ"},   {"BE", "ﾍﾞ"},   {"BO", "ﾎﾞ"},
    {"PA", "ﾊﾟ"},   {"PI", "ﾋﾟ"},   {"PU", "ﾌﾟ"},   {"PE", "ﾍﾟ"},   {"PO", "ﾎﾟ"},
    {"FA", "ﾌｧ"},   {"FI", "ﾌｨ"},   {"FU", "ﾌ"},    {"FE", "ﾌｪ"},   {"FO", "ﾌｫ"},
    {"MA", "ﾏ"},    {"MI", "ﾐ"},    {"MU", "ﾑ"},    {"ME", "ﾒ"},    {"MO", "ﾓ"},
    {"YA", "ﾔ"},    {"YI", "ｲ"},    {"YU", "ﾕ"},    {"YE", "ｴ"},    {"YO", "ﾖ"},
    {"RA", "ﾗ"},    {"RI", "ﾘ"},    {"RU", "ﾙ"},    {"RE", "ﾚ"},    {"RO", "ﾛ"},
    {"LA", "ﾗ"},    {"LI", "ﾘ"},    {"LU", "ﾙ"},    {"LE", "ﾚ"},    {"LO", "ﾛ"},
    {"WA", "ﾜ"},    {"WI", "ｲ"},    {"WU", "ｳ"},    {"WE", "ｴ"},    {"WO", "ｦ"},
    {"JA", "ｼﾞｬ"},  {"JI", "ｼﾞ"},   {"JU", "ｼﾞｭ"},  {"JE", "ｼﾞｪ"},  {"JO", "ｼﾞｫ"},
    {"CHA", "ﾁｬ"},  {"CHI", "ﾁ"},   {"CHU", "ﾁｭ"},  {"CHE", "ﾁｪ"},  {"CHO", "ﾁｫ"},
    {"SHI", "ｼ"},   {"TSU", "ﾂ"},   {"NN", "ﾝ"},    {"TY", "ﾃｨ"},   {"DY", "ﾃﾞｨ"},
    {" ", " "},     {"$", ""},
};

namespace {

bool IsVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

// Bytes of the character starting at i: two for a double-byte character with its trail byte.
std::size_t CharBytes(std::string_view text, std::size_t i) {
  // A lead byte at the very end counts as one byte, so callers never step past the text.
  if (IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) return 2;
  return 1;
}

std::optional<std::string> KanaFor(std::string_view romaji) {
  for (const RomajiKanaEntry* e = RomajiKanaTable; std::strcmp(e->romaji, "$") != 0; ++e) {
    if (romaji == e->romaji) return Utf8ToCp932(e->kana);
  }
  return std::nullopt;
}

}  // namespace

std::string ConvertRomajiToKana(std::string_view source) {
  std::size_t digits = 0;
  while (digits < source.size() && digits < 30 && source[digits] >= '0' && source[digits] <= '9')
    ++digits;
  // Up to 30 digits are skipped but at most 29 kept. With 30 or more, the result is already full
  // and the next append ends the loop.
  std::string out(source.substr(0, std::min(digits, kKanaConversionMaxBytes)));
  const std::string_view rest = source.substr(digits);

  // Appends a piece whole, or reports that it does not fit.
  auto append = [&out](std::string_view piece) {
    if (out.size() + piece.size() > kKanaConversionMaxBytes) return false;
    out.append(piece);
    return true;
  };

  std::size_t d = 0;
  while (d < rest.size()) {
    const unsigned char c = static_cast<unsigned char>(rest[d]);
    // Both bytes of a double-byte character move together, because its trail byte can have the
    // value of an upper-case letter and would be read as romaji.
    const std::size_t width = CharBytes(rest, d);
    // Blanks, digits, punctuation, lower-case letters and double-byte characters stay.
    if ((c >= 0x20 && c <= 0x40) || (c >= 0x5B && c <= 0x7F) || width == 2) {
      if (!append(rest.substr(d, width))) break;
      d += width;
      continue;
    }
    // A doubled consonant is a small tsu before its syllable.
    if (d + 1 < rest.size() && rest[d + 1] == rest[d] && !IsVowel(rest[d]) && rest[d] != 'N' &&
        rest[d] != ' ') {
      // Only the first of the two letters is used up: "KKA" gives the small tsu here, and the
      // search below goes on with "KA".
      if (!append(Utf8ToCp932("ｯ"))) break;
      if (++d >= rest.size()) break;
    }
    // N before anything but a vowel or another N is the syllabic n.
    if (rest[d] == 'N' && (d + 1 >= rest.size() || (!IsVowel(rest[d + 1]) && rest[d + 1] != 'N'))) {
      // In "KANTO" the N stands before T, so it becomes ﾝ and the same round goes on with "TO". In
      // "NNA" this step is passed over, and the key "NN" takes both letters.
      if (!append(Utf8ToCp932("ﾝ"))) break;
      if (++d >= rest.size()) break;
    }
    bool matched = false;
    bool full = false;
    for (std::size_t len = 1; len <= 3 && d + len <= rest.size(); ++len) {
      if (const auto kana = KanaFor(rest.substr(d, len))) {
        matched = true;
        // A flag is needed because the break below leaves only the inner loop.
        if (!append(*kana)) full = true;
        d += len;
        break;
      }
    }
    if (full) break;
    if (matched) continue;
    // No key: three characters (fewer at the end) stay as typed.
    std::size_t end = d;
    // Counts characters, not bytes, so a double-byte character is not cut in half. "KYA" has no
    // key at any length and is copied as it is.
    for (int n = 0; n < 3 && end < rest.size(); ++n) end += CharBytes(rest, end);
    if (!append(rest.substr(d, end - d))) break;
    d = end;
  }
  return out;
}

}  // namespace qbx
