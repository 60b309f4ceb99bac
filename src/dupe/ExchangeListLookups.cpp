/*
 * Finds an exchange in a list file by reading the whole file, picking out the candidate words and
 * comparing them in file order. The public functions differ in which words they pick (every first,
 * second or third word, or the first of each line) and in how they compare. The words are views
 * into the text just read, so that text must outlive the matching. When nothing matches, out is
 * left as it was.
 */
#include "dupe/ExchangeListLookups.h"

#include <optional>
#include <vector>

#include "contest/MultiKey.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

constexpr std::size_t kTextMax = 29;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::optional<std::string> ReadListText(const std::string& folder, std::string_view file) {
  std::optional<std::string> path;
  // The size test guards the read of the second character for names of one byte.
  if (!file.empty() && (file[0] == '/' || (file.size() > 1 && file[1] == ':'))) {
    path = std::string(file);
  } else {
    path = FindFileNoCase(folder, file);
  }
  if (!path) return std::nullopt;
  return ReadWholeFile(*path);
}

std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Tries the candidates in order; the text as the match leaves it goes to out.
int MatchCandidates(const std::vector<std::string_view>& candidates, std::string_view text, std::string& out,
                    int wildcards) {
  // The text is cut before comparing, so in an exact match a code longer than 29 bytes is never
  // found. An empty text finds nothing there either, since WordsOf yields no empty words.
  const std::string key = CutCp932(std::string(text), kTextMax);
  for (std::string_view code : candidates) {
    if (wildcards == 0) {
      if (code == key) {
        out = key;
        return 1;
      }
    } else if (CompareMultiKey(code, key) == 0) {
      out = key;
      // The mask works on out in place, so the key must be copied there first. The first matching
      // code decides the mask, which makes the order of the file matter.
      ApplyWildcardMask(code, out);
      return 1;
    }
  }
  return 0;
}

int FindEveryNth(const std::string& folder, std::string_view file, std::string_view text, std::string& out,
                 int wildcards, std::size_t step) {
  const std::optional<std::string> data = ReadListText(folder, file);
  if (!data) return 0;
  const std::vector<std::string_view> words = WordsOf(*data);
  std::vector<std::string_view> codes;
  // Line breaks count as blanks, so position alone tells codes from names. With step 2, "01 Tokyo
  // 02 Chiba" gives "01" and "02"; a name of two words would shift every pair after it.
  for (std::size_t i = 0; i < words.size(); i += step) codes.push_back(words[i]);
  return MatchCandidates(codes, text, out, wildcards);
}

std::vector<std::string_view> FirstWords(std::string_view data, std::size_t lineMax) {
  std::vector<std::string_view> firsts;
  std::size_t start = 0;
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(start, end - start);
    // The rest of a long line is dropped, not taken as a new line; a first word that crosses the
    // limit is cut there.
    if (line.size() > lineMax) line = line.substr(0, lineMax);
    const std::vector<std::string_view> words = WordsOf(line);
    if (!words.empty()) firsts.push_back(words[0]);
    // For a last line without a line feed this goes one past the size, which ends the loop.
    start = end + 1;
  }
  return firsts;
}

}  // namespace

int FindCodeInListFile(const std::string& folder, std::string_view file, std::string_view text, std::string& out,
                       int wildcards) {
  return FindEveryNth(folder, file, text, out, wildcards, 2);
}

int FindCodeInPointsFile(const std::string& folder, std::string_view file, std::string_view text, std::string& out,
                         int wildcards) {
  return FindEveryNth(folder, file, text, out, wildcards, 3);
}

int FindWordInFile(const std::string& folder, std::string_view file, std::string_view text, std::string& out) {
  // Step 1 makes every word a candidate, names as well as codes.
  return FindEveryNth(folder, file, text, out, 0, 1);
}

int FindFirstWordInFile(const std::string& folder, std::string_view file, std::string_view text, std::string& out) {
  const std::optional<std::string> data = ReadListText(folder, file);
  if (!data) return 0;
  return MatchCandidates(FirstWords(*data, 1023), text, out, 0);
}

int FindFirstWordWildcard(const std::string& folder, std::string_view file, std::string_view text, std::string& out) {
  const std::optional<std::string> data = ReadListText(folder, file);
  if (!data) return 0;
  const std::string key = CutCp932(std::string(text), kTextMax);
  // Unlike MatchCandidates this applies no mask, so out gets the cut text even when the code has
  // wildcards.
  for (std::string_view code : FirstWords(*data, 2047)) {
    if (CompareMultiKey(code, key) == 0) {
      out = key;
      return 1;
    }
  }
  return 0;
}

}  // namespace qbx
