/*
 * Takes a cluster line apart by whitespace-separated words and reads mode and speed out of free
 * text. ParseSpotLine blanks the early colons first, then takes spotter, frequency and call from
 * words 3 to 5, while ReadComment scans the same line by its own rules for what follows. The
 * spotter filter comes last and affects only the return value, so a rejected line still leaves its
 * fields filled in. SpotModeFromComment and WpmFromSpotComment share no state with the parse and
 * work on whatever text they are given.
 */
#include "cluster/SpotLine.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "logio/ZlogImporters.h"
#include "rig/SpotBandPlan.h"

namespace qbx {
namespace {

constexpr std::size_t kColonZone = 32;
constexpr std::size_t kCommentMax = 49;
constexpr std::size_t kCallMax = 19;
constexpr std::size_t kSpotterMax = 31;
constexpr int kMaxBlanksBeforeComment = 15;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The first n whitespace-separated words.
std::vector<std::string_view> FirstWords(std::string_view line, std::size_t n) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (words.size() < n) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i >= line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    // The words are views into the line, so it must outlive them and stay unchanged while they are
    // in use.
    words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::string_view Cut(std::string_view text, std::size_t n) { return text.substr(0, std::min(n, text.size())); }

bool IsWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 33 && u <= 127;
}

// The time word that ends a spot line: four digits and a Z ("0123Z"), then a blank or the end.
bool IsTimeWordAt(std::string_view line, std::size_t at) {
  if (at + 5 > line.size()) return false;
  for (std::size_t i = at; i < at + 4; ++i) {
    if (line[i] < '0' || line[i] > '9') return false;
  }
  const char z = line[at + 4];
  return (z == 'Z' || z == 'z') && (at + 5 == line.size() || IsSpace(line[at + 5]));
}

// The comment: the text after the fifth word, up to three blanks in a row, the line end or CR/LF.
// Three blanks followed by more text than the time word are a padded column (a skimmer's mode
// column: "CW    22 dB  28 WPM  CQ      0123Z"): they stand as one blank and the comment goes on.
std::string ReadComment(std::string_view line, bool& hasFiveWords) {
  hasFiveWords = false;
  std::size_t ends = 0;
  std::size_t pos = 0;
  for (; pos + 1 < line.size(); ++pos) {
    // A word counts here only when a blank follows it directly, which is stricter than FirstWords:
    // a line that stops right after its fifth word gives hasFiveWords false.
    if (IsWordByte(line[pos]) && line[pos + 1] == ' ' && ++ends == 5) break;
  }
  if (ends < 5) return {};
  hasFiveWords = true;
  pos += 1;
  while (pos < line.size() && line[pos] == ' ') ++pos;
  std::string kept;
  bool threeBlanks = false;
  for (; pos < line.size(); ++pos) {
    const char c = line[pos];
    if (c == '\r' || c == '\n') break;
    kept += c;
    const std::size_t k = kept.size();
    // Three blanks count only from the fifth kept byte on. In "CW    22 dB" the test first holds
    // at "CW   " (k = 5); the text is cut to "CW " and reading resumes at the 2, giving "CW 22
    // dB".
    if (k >= 5 && c == ' ' && kept[k - 2] == ' ' && kept[k - 3] == ' ') {
      std::size_t next = pos + 1;
      while (next < line.size() && line[next] == ' ') ++next;
      // Padding before the time word, or before the line end, closes the comment instead of being
      // shortened.
      if (next < line.size() && line[next] != '\r' && line[next] != '\n' && !IsTimeWordAt(line, next)) {
        kept.resize(k - 2);  // one blank for the padding
        pos = next - 1;
        continue;
      }
      threeBlanks = true;
      break;
    }
  }
  // Too wide a gap empties the comment, but hasFiveWords stays true, so the caller still fills in
  // the spotter.
  if (CountBlanksBeforeWord(line, 5) > kMaxBlanksBeforeComment) return {};
  const std::string_view copied = kept;
  const std::size_t k = kept.size();
  // Drops the three closing blanks that are still at the end of the kept text.
  if (threeBlanks) return std::string(Cut(copied.substr(0, k - 3), kCommentMax));
  if (k > 50) return std::string(Cut(copied, kCommentMax));
  if (k >= 1) return std::string(copied.substr(0, k - 1));
  return {};
}

bool IsFrequencyWord(std::string_view word) {
  // "14025.0" passes; a single digit does not, nor does a word with a letter in it.
  if (word.size() < 2) return false;
  for (char c : word) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-')) return false;
  }
  return true;
}

bool SpotterAccepted(const ClusterSettings& settings, IEntityLookup* lookup, std::string_view spotter) {
  const int flist = settings.telnetSetting.FLIST;
  // Setting 1 takes every spotter without a lookup. Settings 2 to 4 each widen the one before:
  // class 0, then class 1 too, then the continent OC as well. Other values reject.
  if (flist == 1) return true;
  EntityInfo info;
  if (lookup) lookup->LookupEntity(Cut(spotter, kCallMax), 0, info);
  switch (flist) {
    case 2: return info.entityClass == 0;
    case 3: return info.entityClass == 0 || info.entityClass == 1;
    case 4: return info.entityClass == 0 || info.entityClass == 1 || info.continent == "OC";
    default: return false;
  }
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Does the keyword occur with at least one more byte after it (or also at the very end)?
// eitherCase: every letter in either case; otherwise all upper or all lower.
bool HasKeyword(std::string_view text, std::string_view word, bool eitherCase, bool atEndToo) {
  if (word.size() > text.size()) return false;
  const std::size_t last = text.size() - word.size();
  for (std::size_t p = 0; p <= last; ++p) {
    // At p == last the keyword would end the text. Without atEndToo that is no hit: "CW" alone
    // fails, while "CW " matches.
    if (p == last && !atEndToo) break;
    bool upper = true, lower = true, loose = true;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char t = text[p + i], w = word[i];
      upper = upper && t == Upper(w);
      lower = lower && t == Lower(w);
      loose = loose && Lower(t) == Lower(w);
    }
    // In the strict case "CW" and "cw" match but "Cw" does not. No word boundary is required, so a
    // keyword inside a longer word counts.
    if (eitherCase ? loose : (upper || lower)) return true;
  }
  return false;
}

}  // namespace

int ParseSpotLine(std::string& line, const ClusterSettings& settings, int session, IEntityLookup* lookup,
                  SpotParse& out) {
  out = SpotParse{};
  if (line.empty() || line.size() > kMaxSpotLineLength) return 0;
  // Separates a spotter from a frequency written right after it: "SPOTTER:14025.0" becomes two
  // words. It must come before FirstWords, whose views would otherwise hold the colon. Colons past
  // the first 32 bytes stay, so those in a comment usually survive.
  for (std::size_t i = 0; i < line.size() && i < kColonZone; ++i) {
    if (line[i] == ':') line[i] = ' ';
  }
  const std::vector<std::string_view> words = FirstWords(line, 5);
  bool fiveWords = false;
  out.comment = ReadComment(line, fiveWords);
  if (fiveWords && words.size() >= 3) out.spotter = std::string(Cut(words[2], kSpotterMax));
  // Comment and spotter are already set at this point; call and mhz stay empty.
  if (settings.telnetSetting.FLIST == 0) return 0;
  if (words.size() < 5 || !IsFrequencyWord(words[3]) || words[4].empty()) return 0;
  out.call = std::string(Cut(words[4], kCallMax));
  // A session number without an entry in Freqoff gets no offset.
  const double offset =
      (session >= 0 && session < static_cast<int>(settings.telnetSetting.Freqoff.size()))
          ? settings.telnetSetting.Freqoff[static_cast<std::size_t>(session)]
          : 0.0;
  // The line gives kHz: 14025.0 / 1000 + 0 becomes "14.025000".
  const double mhz = std::strtod(std::string(words[3]).c_str(), nullptr) / 1000.0 + offset;
  const int need = std::snprintf(nullptr, 0, "%.6f", mhz);
  // One byte more than the text needs, for the terminating NUL that snprintf writes; the resize
  // below removes it again.
  out.mhz.assign(static_cast<std::size_t>(need > 0 ? need : 0) + 1, '\0');
  std::snprintf(out.mhz.data(), out.mhz.size(), "%.6f", mhz);
  out.mhz.resize(out.mhz.size() - 1);
  return SpotterAccepted(settings, lookup, words[2]) ? 1 : 0;
}

std::string SpotModeFromComment(const ClusterSettings& settings, std::string_view text, std::string_view mhz) {
  struct Keyword {
    const char* word;
    bool eitherCase;
    const char* mode;
  };
  static constexpr Keyword kKeywords[] = {
      {"FT8", true, "FT8"},      {"CW", false, "CW"},         {"WPM", false, "CW"},       {"FT4", true, "FT4"},
      {"RTTY", false, "RTTY"},   {"PSK", false, "PSK"},       {"QPSK", true, "QPSK"},     {"DSTAR", true, "D-STAR"},
      {"D-STAR", true, "D-STAR"}, {"C4FM", true, "C4FM"},     {"JT65", true, "JT65"},     {"JT9", true, "JT9"},
      {"ISCAT", true, "ISCAT"},  {"JT4", true, "JT4"},        {"QRA64", true, "QRA64"},   {"MSK144", true, "MSK144"},
      {"WSPR", true, "WSPR"},    {"JTMS", true, "JTMS"},      {"FST4", true, "FST4"},     {"FT2", true, "FT2"},
  };
  // The table order decides, not the position in the text: "CW FT8 " gives FT8 because that entry
  // is tried first. "WPM" stands for CW, so a comment that names only a speed still gets a mode.
  for (const Keyword& k : kKeywords) {
    const std::string_view word = k.word;
    if (HasKeyword(text, word, k.eitherCase, word == "FST4")) return k.mode;
  }
  // The view is copied because strtod needs a terminated string.
  return BandPlanSpotMode(settings, std::strtod(std::string(mhz).c_str(), nullptr));
}

int WpmFromSpotComment(std::string_view text) {
  text = Cut(text, 99);
  if (text.size() < 7) return -1;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The bound keeps p + 2 inside the text, so the substr below cannot start past its end.
  for (std::size_t p = 1; p + 6 <= text.size(); ++p) {
    if (!digit(text[p]) || !digit(text[p + 1])) continue;
    // "28WPM", "28 WPM" and the padded "28   WPM" of a skimmer's columns.
    std::size_t w = p + 2;
    while (w < text.size() && text[w] == ' ') ++w;
    // For " 28   WPM", p is 1 and w moves from 3 to 6, where WPM starts; the result is 2 * 10 + 8
    // = 28.
    if (text.substr(w, 3) == "WPM") return (text[p] - '0') * 10 + (text[p + 1] - '0');
  }
  return -1;
}

}  // namespace qbx
