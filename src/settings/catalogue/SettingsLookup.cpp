// FindSetting: the rows ordered by section and key (both without regard to case) in row numbers,
// searched by halves; a key the table holds twice is found in its first row.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

#include "settings/catalogue/SettingsStore.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {

namespace {

// Sections and keys are ASCII: only its letters fold; other bytes compare as they are.
unsigned char Folded(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// Compares `a` without regard to case with `folded`, a text already folded.
int CompareFolded(std::string_view a, std::string_view folded) {
  const std::size_t n = std::min(a.size(), folded.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = Folded(a[i]);
    const auto y = static_cast<unsigned char>(folded[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < folded.size() ? -1 : a.size() > folded.size() ? 1 : 0;
}

// A text folded into `buffer`; empty (and no match) when it is longer than any key.
constexpr std::size_t kLongestName = 255;  // a row's key length is 8 bits

std::string_view Fold(std::string_view text, char (&buffer)[kLongestName]) {
  if (text.size() > kLongestName) return {};
  for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = static_cast<char>(Folded(text[i]));
  return {buffer, text.size()};
}

int CompareNoCase(std::string_view a, std::string_view b) {
  char buffer[kLongestName];
  if (b.size() > kLongestName) return -CompareNoCase(b, a);
  return CompareFolded(a, Fold(b, buffer));
}

struct SettingsIndex {
  // The rows of one section name (its spellings in any case): a run of `order`.
  struct SectionRows {
    std::string_view name;
    std::uint16_t first = 0, end = 0;
  };
  const SettingsStore& store;
  std::vector<SectionRows> sections;  // by name
  std::vector<std::uint16_t> order;   // row numbers by section, key and row

  explicit SettingsIndex(const SettingsStore& s) : store(s) {
    const std::vector<SettingDef>& rows = store.rows;
    order.resize(rows.size());
    std::iota(order.begin(), order.end(), std::uint16_t{0});
    std::sort(order.begin(), order.end(), [&](std::uint16_t a, std::uint16_t b) {
      if (const int c = CompareNoCase(store.SectionOf(rows[a]), store.SectionOf(rows[b]))) return c < 0;
      if (const int c = CompareNoCase(store.KeyOf(rows[a]), store.KeyOf(rows[b]))) return c < 0;
      return a < b;
    });
    for (std::size_t i = 0; i < order.size(); ++i) {
      const std::string_view name = store.SectionOf(rows[order[i]]);
      if (sections.empty() || CompareNoCase(sections.back().name, name) != 0) {
        sections.push_back({name, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i)});
      }
      sections.back().end = static_cast<std::uint16_t>(i + 1);
    }
  }
};

const SettingsIndex& Index() {
  static const SettingsIndex index(TheSettingsStore());
  return index;
}

}  // namespace

const SettingDef* FindSetting(std::string_view section, std::string_view key) {
  const SettingsIndex& index = Index();
  char sectionBuffer[kLongestName];
  char keyBuffer[kLongestName];
  const std::string_view s = Fold(section, sectionBuffer);
  const std::string_view k = Fold(key, keyBuffer);
  if (s.size() != section.size() || k.size() != key.size()) return nullptr;

  const auto rows = std::lower_bound(
      index.sections.begin(), index.sections.end(), s,
      [](const SettingsIndex::SectionRows& r, std::string_view name) { return CompareFolded(r.name, name) < 0; });
  if (rows == index.sections.end() || CompareFolded(rows->name, s) != 0) return nullptr;

  const SettingsStore& store = index.store;
  const auto first = index.order.begin() + rows->first;
  const auto end = index.order.begin() + rows->end;
  const auto it = std::lower_bound(first, end, k, [&store](std::uint16_t row, std::string_view name) {
    return CompareFolded(store.KeyOf(store.rows[row]), name) < 0;
  });
  if (it == end || CompareFolded(store.KeyOf(store.rows[*it]), k) != 0) return nullptr;
  return &store.rows[*it];
}

}  // namespace qbx
