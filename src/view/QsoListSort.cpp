/*
 * Turns cell texts into keys that compare in a meaningful order and sorts a vector of entry
 * indices by them. Keys are made once per entry up front, since building one may cost a text, and
 * the comparisons then run on the stored keys.
 */
#include "view/QsoListSort.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "app/BandCode.h"

namespace qbx {

// Zero padding makes text order equal date order: 2024/3/5 becomes 20240305, and 3/5 with kind 0
// becomes 0305. Parts that cannot be read stay 0.
std::string MakeDateSortKey(const std::string& dateText, int yearDisp) {
  std::string t = dateText;
  std::replace(t.begin(), t.end(), '/', ' ');
  int a = 0, b = 0, c = 0;
  std::sscanf(t.c_str(), "%d %d %d", &a, &b, &c);
  char buf[48];
  if (yearDisp == 0)
    std::snprintf(buf, sizeof buf, "%02d%02d", a, b);
  else
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", a, b, c);
  return buf;
}

QsoSortKey MakeQsoSortKey(const std::string& cell, int column, int yearDisp) {
  QsoSortKey k;
  switch (column) {
    case 0:
      k.numeric = true;
      k.number = std::atoll(cell.c_str());
      break;
    case 4:
      k.numeric = true;
      k.number = BandTextToCode(cell);
      break;
    case 1:
      k.text = MakeDateSortKey(cell, yearDisp);
      break;
    default:
      k.text = cell;
      break;
  }
  return k;
}

// Numbers are compared only when both keys are numeric; otherwise the texts decide.
int CompareQsoSortKeys(const QsoSortKey& a, const QsoSortKey& b) {
  if (a.numeric && b.numeric) return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
  const int r = a.text.compare(b.text);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void SortQsoRowOrder(std::vector<std::uint32_t>& order, const std::function<QsoSortKey(std::uint32_t)>& keyOf,
                     bool ascending) {
  const std::size_t n = order.size();
  if (n < 2) return;
  std::vector<QsoSortKey> keys;
  keys.reserve(n);
  for (std::uint32_t e : order) keys.push_back(keyOf(e));
  auto before = [&](std::size_t x, std::size_t y) {
    const int c = CompareQsoSortKeys(keys[x], keys[y]);
    return ascending ? c < 0 : c > 0;
  };
  bool sorted = true;
  // Looks for a neighbour pair out of order; equal keys do not count, so an already sorted list is
  // left untouched.
  for (std::size_t i = 1; i < n && sorted; ++i) sorted = !before(i, i - 1);
  if (sorted) return;
  std::vector<std::size_t> place(n);
  std::iota(place.begin(), place.end(), std::size_t{0});
  // Sorts positions rather than entries, because keys are indexed by position.
  std::stable_sort(place.begin(), place.end(), before);
  std::vector<std::uint32_t> sortedOrder;
  sortedOrder.reserve(n);
  for (std::size_t i : place) sortedOrder.push_back(order[i]);
  order = std::move(sortedOrder);
}

}  // namespace qbx
