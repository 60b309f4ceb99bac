/*
 * Loads number and code pairs from a text file and finds codes by binary search through a sorted
 * index, leaving the rows in file order. LoadKcjConvTable must succeed before LookupKcjCode can
 * find a number. BuildKcjHokkaidoList loads the table itself, then links longer numbers to the
 * areas 101 to 114 through equal codes, for LookupKcjHokkaidoNumber to read.
 */
#include "dupe/KcjConvTable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "dupe/CtyDatShellSort.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

constexpr char kFileName[] = "KCJconv.md";

// The (number, code) pairs of the file's lines; nothing when it cannot be read.
std::optional<std::vector<std::pair<std::string, std::string>>> ReadPairs(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return std::nullopt;
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& line : SplitLines(*text)) {
    const std::vector<std::string> w = SplitWords(line);
    if (w.size() < 2) continue;
    // The number is cut to 19 bytes so that it fits a Key20 with a closing zero byte.
    pairs.emplace_back(CutCp932(w[0], 19), CutCp932(w[1], 3));
  }
  return pairs;
}

}  // namespace

// With three strings and a key between the first and second, mid goes 2, then 1, and the loop ends
// with hi at 1, so position is 2. A count of 0 gives position 1.
int BinarySearchIndexed(std::span<const std::string> strings, std::span<const int> index, int count,
                        std::string_view key, int& position) {
  int lo = 1, hi = count;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const std::string& s = strings[static_cast<std::size_t>(index[static_cast<std::size_t>(mid)])];
    const int c = std::string_view(s).compare(key);  // unsigned byte order
    if (c == 0) {
      position = mid;
      return 1;
    }
    if (c > 0) hi = mid - 1;
    else lo = mid + 1;
  }
  position = hi + 1;
  return 0;
}

std::string KcjConvTable::Path() const {
  if (const std::optional<std::string> found = FindFileNoCase(folder_, kFileName)) return *found;
  return JoinPath(folder_, kFileName);
}

int KcjConvTable::LoadKcjConvTable() {
  if (loaded_) return 1;
  const std::string path = Path();
  const auto pairs = ReadPairs(path);
  if (!pairs) {
    if (box_) {
      box_->Show(J("KCJ記号変換テーブルFile ") + Utf8ToCp932(path) + J("が開けません"), "Quelbrix",
                 MB_OK | MB_ICONEXCLAMATION);
    }
    if (beep_) beep_();
    return 0;
  }
  codes_.clear();
  values_.clear();
  for (const auto& [number, code] : *pairs) {
    // Rows past the capacity are left out without a message.
    if (codes_.size() >= kKcjTableMax) break;
    codes_.push_back(number);
    values_.push_back(code);
  }
  std::vector<Key20> keys(codes_.size());
  for (std::size_t i = 0; i < codes_.size(); ++i) {
    keys[i].fill('\0');
    // The zero fill pads short numbers, so keys of different length compare in full.
    std::memcpy(keys[i].data(), codes_[i].data(), std::min<std::size_t>(codes_[i].size(), 19));
  }
  std::vector<Key20> sorted;
  // Only the index is kept; the sorted copy of the keys is dropped.
  ShellSortKeys20(keys, sorted, index_);
  // A file without a usable line leaves the table unloaded and returns 0 without a message.
  loaded_ = !codes_.empty();
  return loaded_ ? 1 : 0;
}

int KcjConvTable::LookupKcjCode(std::string_view number, std::string& out) const {
  out.clear();
  if (!loaded_) return 0;
  int position = 0;
  if (BinarySearchIndexed(codes_, index_, static_cast<int>(codes_.size()), number, position) != 1) return 0;
  // The position leads through the index to the row, which is the same in codes_ and values_.
  out = values_[static_cast<std::size_t>(index_[static_cast<std::size_t>(position)])];
  return 1;
}

int KcjConvTable::BuildKcjHokkaidoList() {
  hokkaido_.clear();
  hokkaidoBuilt_ = false;
  if (LoadKcjConvTable() != 1) return 0;
  std::array<std::string, 14> areaCodes;
  // All 14 area numbers, 101 to 114, must be in the table; one missing ends the build with 0.
  for (int i = 0; i < 14; ++i) {
    if (LookupKcjCode(std::to_string(101 + i), areaCodes[static_cast<std::size_t>(i)]) != 1) return 0;
  }
  const auto pairs = ReadPairs(Path());
  if (!pairs) return 0;
  for (const auto& [number, unused] : *pairs) {
    if (hokkaido_.size() >= kKcjHokkaidoMax) break;
    std::string code;
    // Numbers under four bytes are passed over, as are those the table does not hold, such as rows
    // past its capacity.
    if (number.size() < 4 || LookupKcjCode(number, code) != 1) continue;
    const auto it = std::find(areaCodes.begin(), areaCodes.end(), code);
    // One code that no area has discards the whole list, so a partly built one is never used.
    if (it == areaCodes.end()) {
      hokkaido_.clear();
      return 0;
    }
    // A match at index 3 gives area 104; if areas share a code, the lowest number is taken.
    hokkaido_.emplace_back(number, 101 + static_cast<int>(it - areaCodes.begin()));
  }
  hokkaidoBuilt_ = true;
  return 1;
}

int KcjConvTable::LookupKcjHokkaidoNumber(std::string_view cityCode) const {
  if (!hokkaidoBuilt_) return 99;
  for (const auto& [code, area] : hokkaido_) {
    if (code == cityCode) return area;
  }
  return 99;
}

// The lookups do not load by themselves: after this, LoadKcjConvTable or BuildKcjHokkaidoList must
// run before they find anything again.
void KcjConvTable::Reset() {
  codes_.clear();
  values_.clear();
  index_.clear();
  loaded_ = false;
  hokkaido_.clear();
  hokkaidoBuilt_ = false;
}

}  // namespace qbx
