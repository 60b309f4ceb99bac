/*
 * Fills a table of names from a list file and turns a name into its position there. Both loaders
 * read the whole text first, then empty the table and pass each name to Add, which enforces the
 * limits. Positions follow file order.
 */
#include "scoring/MultiNameTable.h"

#include <optional>

#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "scoring/ListFileHost.h"
#include "scoring/MissingListMessage.h"

namespace qbx {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::optional<std::string> ReadList(IListFileHost& host, std::string_view file, std::string& path) {
  const std::optional<std::string> found = FindFileNoCase(host.ListFolder(), file);
  // Set even when nothing is found, so the caller's report can show a path.
  path = found ? *found : host.ListFolder() + "/" + std::string(file);
  if (!found) return std::nullopt;
  return ReadRegularFile(*found, kListFileMaxBytes);
}

}  // namespace

// Linear scan; of duplicate names the first position wins.
int MultiNameTable::Find(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

void MultiNameTable::Add(std::string_view name) {
  if (Count() >= kCapacity) return;  // names beyond the 200th are ignored
  std::string n(name);
  TruncateSjis(n, kMaxName);
  names_.push_back(std::move(n));
}

void MultiNameTable::LoadUkRttyAreaList(IListFileHost& host) {
  std::string path;
  const std::optional<std::string> text = ReadList(host, "ukrtty.md", path);
  if (!text) {
    // Returns before the clear, so a failed read leaves the earlier names in place.
    MissingListMessage(host, "UK DX RTTY File ", path);
    return;
  }
  names_.clear();
  std::size_t i = 0;
  while (i < text->size()) {
    while (i < text->size() && Blank((*text)[i])) ++i;
    const std::size_t start = i;
    while (i < text->size() && !Blank((*text)[i])) ++i;
    if (i > start) Add(std::string_view(*text).substr(start, i - start));
  }
}

void MultiNameTable::LoadRussianOblastList(IListFileHost& host) {
  std::string path;
  const std::optional<std::string> text = ReadList(host, "Russia.md", path);
  if (!text) {
    MissingListMessage(host, "Russian DX Oblast File ", path);
    return;
  }
  names_.clear();
  std::size_t pos = 0;
  while (pos < text->size()) {
    std::size_t end = text->find('\n', pos);
    // A last line without a line end still counts; pos then passes the size and ends the loop.
    if (end == std::string::npos) end = text->size();
    std::string_view line = std::string_view(*text).substr(pos, end - pos);
    pos = end + 1;
    std::size_t i = 0;
    while (i < line.size() && Blank(line[i])) ++i;
    std::size_t j = i;
    while (j < line.size() && !Blank(line[j])) ++j;
    // A blank line still takes a position: "A", "", "B" puts B at 2, not 1.
    Add(line.substr(i, j - i));
  }
}

}  // namespace qbx
