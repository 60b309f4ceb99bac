/*
 * Copies the input into 1-based arrays, then orders the copy by compare-and-swap passes at
 * shrinking gaps. Each swap moves the index entry together with its value, so the pairs stay
 * matched. The two public functions differ only in element type and comparison.
 */
#include "dupe/CtyDatShellSort.h"

#include <cstring>
#include <utility>

namespace qbx {
namespace {

template <typename T, typename Greater>
void ShellSort(std::span<const T> values, std::vector<T>& sortedOut, std::vector<int>& indexOut, Greater greater) {
  const std::size_t n = values.size();
  sortedOut.assign(n + 1, T{});
  indexOut.assign(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    sortedOut[i + 1] = values[i];
    indexOut[i + 1] = static_cast<int>(i);
  }
  if (n <= 1) return;  // nothing to order (and a gap of 0 would never reach 1)
  std::size_t gap = n;
  // Halving ends at gap 1, whose last pass finds no neighbours out of order; for n = 5 the gaps
  // are 2 and 1.
  while (gap != 1) {
    gap /= 2;
    bool swapped = true;
    while (swapped) {
      swapped = false;
      for (std::size_t i = 1; i + gap <= n; ++i) {
        // The comparison must be strict: if equal values counted as greater, they would be swapped
        // forever.
        if (greater(sortedOut[i], sortedOut[i + gap])) {
          std::swap(sortedOut[i], sortedOut[i + gap]);
          std::swap(indexOut[i], indexOut[i + gap]);
          swapped = true;
        }
      }
    }
  }
}

}  // namespace

void ShellSortKeys20(std::span<const Key20> keys, std::vector<Key20>& sortedOut, std::vector<int>& indexOut) {
  ShellSort<Key20>(keys, sortedOut, indexOut, [](const Key20& a, const Key20& b) {
    return std::strncmp(a.data(), b.data(), a.size()) > 0;
  });
}

void ShellSortTimes(std::span<const std::int64_t> times, std::vector<std::int64_t>& sortedOut,
                    std::vector<int>& indexOut) {
  ShellSort<std::int64_t>(times, sortedOut, indexOut, [](std::int64_t a, std::int64_t b) { return a > b; });
}

}  // namespace qbx
