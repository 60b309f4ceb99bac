/*
 * Gives the kernel a huge-page hint for the aligned 2 MiB pages lying wholly inside a block.
 */
#include "platform/LargeBlocks.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qbx {

void AdviseLargeBlock(const void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kBigPage = std::uintptr_t{1} << 21;
  if (data == nullptr || bytes < kBigPage) return;
  const auto at = reinterpret_cast<std::uintptr_t>(data);
  // The start rounds up and the end down: 3 MiB starting at address 1 MiB gives 2 to 4 MiB, one
  // page.
  const std::uintptr_t begin = (at + kBigPage - 1) & ~(kBigPage - 1);
  const std::uintptr_t end = (at + bytes) & ~(kBigPage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace qbx
