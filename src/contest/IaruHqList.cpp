/*
 * Finds the code for an HQ call in a table read from disk on demand. A lookup clears its result,
 * has Load fill rows_ if that has not happened yet, then scans the rows in file order for an
 * exact, case-sensitive match.
 */
#include "contest/IaruHqList.h"

#include "platform/AsciiChars.h"
#include "platform/Files.h"

namespace qbx {
namespace {

constexpr std::size_t kMaxHqLineBytes = 1023;

// Moves i past the word it returns, so repeated calls walk along the line; at the line's end the
// word is empty.
std::string_view NextWord(std::string_view line, std::size_t& i) {
  while (i < line.size() && IsSpaceOrTab(line[i])) ++i;
  const std::size_t start = i;
  while (i < line.size() && !IsSpaceOrTab(line[i])) ++i;
  return line.substr(start, i - start);
}

}  // namespace

bool IaruHqList::Load() {
  if (loaded_) return true;
  const auto path = FindFileNoCase(folder_, "IARUHQ.md");
  const auto text = path ? ReadWholeFile(*path) : std::nullopt;
  // loaded_ stays false here, which is what makes the next lookup try the file again.
  if (!text) return false;
  for (const std::string& whole : SplitLines(*text)) {
    const std::string_view line = std::string_view(whole).substr(0, kMaxHqLineBytes);
    std::size_t i = 0;
    const std::string_view call = NextWord(line, i);
    if (call.empty()) continue;
    // The words are copied because line only views text that ends with this loop. A line with a
    // call alone is kept with an empty code, and its lookup still returns 1.
    rows_.emplace_back(std::string(call), std::string(NextWord(line, i)));
  }
  loaded_ = true;
  return true;
}

int IaruHqList::LookupIaruHqSociety(std::string_view key, std::string& code) {
  code.clear();
  if (!Load()) return 0;
  for (const auto& [call, society] : rows_) {
    if (call == key) {
      code = society;
      return 1;
    }
  }
  return 0;
}

}  // namespace qbx
