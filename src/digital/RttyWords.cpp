/*
 * Holds the text rules for received words: judging whether one looks like a call, trimming it,
 * picking it at a position, swapping letters and figures, and finding the caller of a CQ. The
 * functions keep no state, and SwapLettersFiguresAt alone changes its argument. Most rules work on
 * bytes; the CQ search also uses the CP932 helpers to upper-case and cut.
 */
#include "digital/RttyWords.h"

#include <algorithm>
#include <vector>

#include "app/FrequencyEntry.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDigitOrSlash(char c) { return IsDigit(c) || c == '/'; }

bool IsPickSeparator(char c) { return c == ' ' || c == '-' || c == '.'; }
// Here "-" belongs to the word, so it can be converted as a figure.
bool IsSwapSeparator(char c) { return static_cast<unsigned char>(c) <= 32 || c == '.'; }

// ITA2, US teleprinter: the figure of each letter A-Z.
constexpr char kFigures[27] = "-?:$3!&#8'().,9014\a57;2/6\"";

}  // namespace

// "QQ9ZZ" passes: no letter run exceeds 2, a digit is present, and neither "QQ9" nor "9ZZ" is all
// digits. "599QQ9" fails on its first three characters.
int IsCallLikeWord(std::string_view word) {
  word = word.substr(0, std::min(word.size(), kRttyWordMax));
  // The length test comes first, so front() and the three-character slices below stay within the
  // word.
  if (word.size() < 3 || word.front() == '/') return 0;
  std::string freq, mode;
  if (ParseFrequencyEntry(word, freq, mode) == 1) return 0;
  bool digit = false, nonLetter = false;
  int letterRun = 0;
  for (const char c : word) {
    if (!IsLetter(c) && !IsDigitOrSlash(c)) return 0;
    if (IsLetter(c)) {
      if (++letterRun >= 5) return 0;
    } else {
      // A digit or "/" restarts the count, so only unbroken letters add up to 5.
      letterRun = 0;
      nonLetter = true;
    }
    if (IsDigit(c)) digit = true;
  }
  if (!nonLetter) return 0;
  const auto allDigitOrSlash = [](std::string_view s) { return std::all_of(s.begin(), s.end(), IsDigitOrSlash); };
  if (allDigitOrSlash(word.substr(0, 3)) || allDigitOrSlash(word.substr(word.size() - 3))) return 0;
  if (word.substr(0, 3) == "JCC" || word.substr(0, 3) == "JCG") return 0;
  return digit ? 1 : 0;
}

std::string CleanRttyWord(std::string_view word) {
  std::string out;
  for (const char c : word.substr(0, std::min(word.size(), kRttyWordMax))) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) continue;
    out += c;
  }
  // Trimmed before the "599" test: "599-" becomes "599", which is too short to lose its prefix,
  // while "599QQ9ZZ-" ends as "QQ9ZZ".
  if (!out.empty() && (out.back() == ' ' || out.back() == '-')) out.pop_back();
  if (out.size() > 3 && out.compare(0, 3, "599") == 0) out.erase(0, 3);
  return out;
}

std::string PickRttyWord(std::string_view line, long pos) {
  if (pos < 0 || static_cast<std::size_t>(pos) >= line.size()) return {};
  const auto p = static_cast<std::size_t>(pos);
  if (IsPickSeparator(line[p])) return {};
  std::size_t start = p;
  while (start > 0 && !IsPickSeparator(line[start - 1])) --start;
  std::size_t end = p + 1;
  while (end < line.size() && !IsPickSeparator(line[end])) ++end;
  // A blank or "-" taken here is removed again below, but a "." is not.
  if (end < line.size()) ++end;  // the separator goes along
  std::string word;
  for (std::size_t i = start; i < end; ++i) {
    const unsigned char u = static_cast<unsigned char>(line[i]);
    if (u >= 0x20 && u <= 0x7E) word += line[i];
  }
  if (!word.empty() && (word.back() == ' ' || word.back() == '-')) word.pop_back();
  // The cut comes after the unprintable characters are dropped, so they do not use up the 19
  // bytes; CleanRttyWord cuts first.
  if (word.size() > kRttyWordMax) word.resize(kRttyWordMax);
  if (word.size() > 3 && word.compare(0, 3, "599") == 0) word.erase(0, 3);
  return word;
}

std::string ConvertLettersFigures(std::string_view word) {
  std::string out(word);
  if (out.empty()) return out;
  const auto figureIndex = [](char c) -> int {
    // Stops at 26 so that the table's closing NUL never counts as a figure.
    for (int i = 0; i < 26; ++i)
      if (kFigures[i] == c) return i;
    return -1;
  };
  const bool toFigures = out[0] >= 'A' && out[0] <= 'Z';
  if (!toFigures && figureIndex(out[0]) < 0) return out;
  for (char& c : out) {
    if (toFigures) {
      // The first character of the other class ends the conversion, and the rest of the word stays
      // as it was.
      if (c < 'A' || c > 'Z') break;
      c = kFigures[c - 'A'];
    } else {
      const int i = figureIndex(c);
      if (i < 0) break;
      c = static_cast<char>('A' + i);
    }
  }
  return out;
}

bool SwapLettersFiguresAt(std::string& text, std::size_t index) {
  if (index >= text.size() || IsSwapSeparator(text[index])) return false;
  std::size_t start = index;
  while (start > 0 && !IsSwapSeparator(text[start - 1])) --start;
  std::size_t end = index + 1;
  while (end < text.size() && !IsSwapSeparator(text[end])) ++end;
  // Conversion is one for one, so the text keeps its length and positions in it stay valid.
  text.replace(start, end - start, ConvertLettersFigures(std::string_view(text).substr(start, end - start)));
  return true;
}

std::string ExtractCqCallFromText(std::string_view text) {
  // The last five words, w[0] the last one.
  std::string reversed(text.rbegin(), text.rend());
  // Being reversed, the text loses its beginning here and keeps its last 1023 bytes.
  if (reversed.size() > 1023) reversed.resize(1023);
  std::vector<std::string> w;
  std::size_t i = 0;
  while (w.size() < 5) {
    while (i < reversed.size() && static_cast<unsigned char>(reversed[i]) <= ' ') ++i;
    if (i >= reversed.size()) break;
    std::size_t j = i;
    while (j < reversed.size() && static_cast<unsigned char>(reversed[j]) > ' ') ++j;
    std::string word = reversed.substr(i, j - i);
    // Turning the bytes round a second time restores their order, which double-byte characters
    // need before the upper-casing.
    std::reverse(word.begin(), word.end());
    w.push_back(UpperCp932(word));
    i = j;
  }
  // Pads with empty words so that w[0] to w[4] exist for short texts; the length test of 4 keeps
  // two empty words from passing as a repeated call.
  w.resize(5);
  std::string call;
  // In "QQ9ZZ QQ9ZZ CQ" w[0] is "CQ" and w[1] equals w[2]. In "CQ DE QQ9ZZ QQ9ZZ K" w[0] is "K",
  // and the second branch finds "DE" in w[3] and "CQ" in w[4].
  if (w[0].rfind("CQ", 0) == 0 || w[0].rfind("TEST", 0) == 0) {
    if (w[1] == w[2] && w[1].size() >= 4) call = w[1];
  } else if (w[4] == "CQ" && w[3] == "DE" && w[2] == w[1] && w[1].size() >= 4) {
    call = w[1];
  }
  call = CutCp932(call, kRttyWordMax);
  // A repeated word of letters alone is not taken as a call.
  if (!call.empty() && std::all_of(call.begin(), call.end(), IsLetter)) call.clear();
  return call;
}

std::string KeepDigitsOnly(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (IsDigit(c)) out += c;
  return out;
}

}  // namespace qbx
