/*
 * Splits the text of list files into words, pairs, triples, lines or numbers. The word, pair and
 * triple readers treat line ends like any other white space, so an entry may run over several
 * lines and a missing word shifts all that follow. The line readers work on one line at a time and
 * keep such a slip local. Lengths are limited with CutCp932, and incomplete input gives partial
 * entries rather than an error.
 */
#include "scoring/ListFileReaders.h"

#include "contest/LeadingNumber.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

// White space as the C library's "%s" and "%d" see it.
inline bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Calls f(word) for every word of the text, in order.
template <typename F>
void ForEachWord(std::string_view text, F f) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    while (i < n && IsSpace(text[i])) ++i;
    // White space at the end of the text stops here, so f never receives a word cut from nothing.
    if (i >= n) break;
    const std::size_t start = i;
    while (i < n && !IsSpace(text[i])) ++i;
    f(CutCp932(text.substr(start, i - start), kListWordMax));
  }
}

}  // namespace

std::vector<std::string> ListWords(std::string_view text) {
  std::vector<std::string> words;
  ForEachWord(text, [&](std::string w) { words.push_back(std::move(w)); });
  return words;
}

std::vector<ListPair> ListWordPairs(std::string_view text) {
  std::vector<ListPair> pairs;
  bool haveCode = false;
  ForEachWord(text, [&](std::string w) {
    if (!haveCode) {
      // The entry is added at its first word, so an odd last word stays in the list with an empty
      // name.
      pairs.push_back({std::move(w), {}});
    } else {
      pairs.back().name = std::move(w);
    }
    haveCode = !haveCode;
  });
  return pairs;
}

std::vector<ListTriple> ListWordTriples(std::string_view text) {
  std::vector<ListTriple> triples;
  int part = 0;
  ForEachWord(text, [&](std::string w) {
    if (part == 0) {
      triples.push_back({std::move(w), {}, 0});
    } else if (part == 1) {
      triples.back().name = std::move(w);
    } else {
      triples.back().points = LeadingNumber(w).value_or(0);
    }
    // The part runs 0, 1, 2 and back to 0: "A Tokyo 3 B" gives A with Tokyo and 3, then B with no
    // name and 0 points.
    part = (part + 1) % 3;
  });
  return triples;
}

std::vector<ListTriple> ListUserTriples(std::string_view text) {
  constexpr std::size_t kSecondWordMax = 255;
  std::vector<ListTriple> triples;
  std::size_t i = 0;
  const std::size_t n = text.size();
  int part = 0;
  while (i < n) {
    while (i < n && IsSpace(text[i])) ++i;
    if (i >= n) break;
    const std::size_t start = i;
    while (i < n && !IsSpace(text[i])) ++i;
    const std::string_view word = text.substr(start, i - start);
    if (part == 0) {
      // The test waits until the next triple would start, so the entry whose code begins with '%'
      // still receives its name and points and stays in the result as the last one.
      if (!triples.empty() && !triples.back().code.empty() && triples.back().code[0] == '%') break;
      triples.push_back({CutCp932(word, kListWordMax), {}, 0});
    } else if (part == 1) {
      triples.back().name = CutCp932(word, kSecondWordMax);
    } else {
      triples.back().points = LeadingNumber(word).value_or(0);
    }
    part = (part + 1) % 3;
  }
  return triples;
}

std::vector<std::string> ListLines(std::string_view text, std::size_t maxLength) {
  std::vector<std::string> lines = SplitLines(text);
  for (auto& line : lines) {
    if (line.size() > maxLength) line = CutCp932(line, maxLength);
  }
  return lines;
}

std::vector<int> ListNumbers(std::string_view text, std::size_t count) {
  std::vector<int> numbers;
  std::size_t pos = 0;
  while (numbers.size() < count) {
    const LeadingNumberRead p = ReadLeadingNumber(text, pos);
    // The first failed read ends the list, so the result may hold fewer numbers than asked for.
    if (!p.ok) break;
    numbers.push_back(p.value);
    pos = p.end;
  }
  return numbers;
}

LineFirstWord SplitFirstWord(std::string_view line) {
  LineFirstWord out;
  std::size_t i = 0;
  while (i < line.size() && IsSpace(line[i])) ++i;
  const std::size_t start = i;
  while (i < line.size() && !IsSpace(line[i])) ++i;
  out.word = CutCp932(line.substr(start, i - start), kListWordMax);
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::string_view rest = line.substr(i);
  while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) rest.remove_suffix(1);
  // Blanks inside the rest survive: "AB  New York" followed by a line end gives "AB" and "New
  // York".
  out.rest = std::string(rest);
  return out;
}

LineKeyNumber ParseKeyNumberLine(std::string_view line) {
  LineKeyNumber out;
  std::size_t i = 0;
  while (i < line.size() && IsSpace(line[i])) ++i;
  const std::size_t start = i;
  while (i < line.size() && !IsSpace(line[i])) ++i;
  out.key = CutCp932(line.substr(start, i - start), kListWordMax);
  // Reading resumes after the key, so digits within the key are not taken for the number.
  const LeadingNumberRead p = ReadLeadingNumber(line, i);
  if (p.ok) out.number = p.value;
  return out;
}

}  // namespace qbx
