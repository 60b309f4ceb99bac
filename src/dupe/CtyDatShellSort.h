// Two general shell sorts with 1-based results: sortedOut[i] is the i-th smallest value and
// indexOut[i] its 0-based position in the input (element 0 of both is not used).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qbx {

using Key20 = std::array<char, 20>;

// Keys compare in byte order as NUL-terminated texts of at most 20 bytes.
void ShellSortKeys20(std::span<const Key20> keys, std::vector<Key20>& sortedOut, std::vector<int>& indexOut);
void ShellSortTimes(std::span<const std::int64_t> times, std::vector<std::int64_t>& sortedOut,
                    std::vector<int>& indexOut);

}  // namespace qbx
