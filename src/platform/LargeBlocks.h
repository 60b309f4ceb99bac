// Large blocks that are filled at once (hundreds of thousands of entries): asking the system
// for big pages makes their first touch far cheaper than one fault per small page.
#pragma once

#include <cstddef>
#include <vector>

namespace qbx {

// A hint only: the memory of [data, data + bytes) may be backed by big pages. Does nothing
// where the system has no such hint or the block is too small to hold one big page.
void AdviseLargeBlock(const void* data, std::size_t bytes);

// Reserves room for n elements and gives the hint for the reserved memory before it is touched.
template <class T>
void ReserveLarge(std::vector<T>& v, std::size_t n) {
  v.reserve(n);
  AdviseLargeBlock(v.data(), v.capacity() * sizeof(T));
}

}  // namespace qbx
