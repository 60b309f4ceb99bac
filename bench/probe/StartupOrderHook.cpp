// The instrumentation hook. It runs on every entry to an instrumented function, from the first
// static constructor on and on any thread, so it allocates nothing, calls nothing and takes no
// lock: a fixed open-addressing set of the addresses seen, and a fixed array in first-call
// order that a fetch-and-add hands out.
#include "StartupOrderHook.h"

#include <link.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kSlotBits = 20;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
// A quarter of the set's slots, so probing stays short and the set never fills.
constexpr std::size_t kMaxFunctions = kSlots / 4;

std::uintptr_t g_seen[kSlots];  // 0: a free slot
std::uintptr_t g_order[kMaxFunctions];
std::size_t g_count;
bool g_stopped;
bool g_overflowed;

}  // namespace

extern "C" {

__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void* /*callSite*/) {
  if (__atomic_load_n(&g_stopped, __ATOMIC_RELAXED)) return;
  const auto address = reinterpret_cast<std::uintptr_t>(function);
  std::size_t slot = static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
  for (;;) {
    std::uintptr_t held = __atomic_load_n(&g_seen[slot], __ATOMIC_ACQUIRE);
    if (held == address) return;
    if (held == 0) {
      if (__atomic_load_n(&g_count, __ATOMIC_RELAXED) >= kMaxFunctions) {
        __atomic_store_n(&g_overflowed, true, __ATOMIC_RELAXED);
        return;
      }
      if (__atomic_compare_exchange_n(&g_seen[slot], &held, address, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) break;
      if (held == address) return;  // another thread kept it first
    }
    slot = (slot + 1) & (kSlots - 1);
  }
  const std::size_t n = __atomic_fetch_add(&g_count, 1, __ATOMIC_RELAXED);
  if (n < kMaxFunctions)
    __atomic_store_n(&g_order[n], address, __ATOMIC_RELEASE);
  else
    __atomic_store_n(&g_overflowed, true, __ATOMIC_RELAXED);
}

__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void* /*function*/, void* /*callSite*/) {}

}  // extern "C"

namespace qbx::probe {

namespace {

// Where the program was loaded (0 for a program linked at a fixed address): the addresses are
// written as the linker laid them out, as nm names them. The first object is the program.
int FirstObject(dl_phdr_info* info, std::size_t, void* base) {
  *static_cast<std::uintptr_t*>(base) = info->dlpi_addr;
  return 1;
}

std::uintptr_t LoadBase() {
  std::uintptr_t base = 0;
  ::dl_iterate_phdr(FirstObject, &base);
  return base;
}

}  // namespace

void StopStartupOrder() { __atomic_store_n(&g_stopped, true, __ATOMIC_SEQ_CST); }

bool WriteStartupOrder(const char* path) {
  StopStartupOrder();
  std::FILE* out = std::fopen(path, "w");
  if (!out) return false;
  std::size_t n = __atomic_load_n(&g_count, __ATOMIC_ACQUIRE);
  if (n > kMaxFunctions) n = kMaxFunctions;
  const std::uintptr_t base = LoadBase();
  for (std::size_t i = 0; i < n; ++i) {
    // A slot another thread took but had not filled when the record stopped stays 0.
    if (const std::uintptr_t a = __atomic_load_n(&g_order[i], __ATOMIC_ACQUIRE))
      std::fprintf(out, "%016llx\n", static_cast<unsigned long long>(a - base));
  }
  const bool written = std::fflush(out) == 0 && !std::ferror(out);
  return std::fclose(out) == 0 && written && !__atomic_load_n(&g_overflowed, __ATOMIC_RELAXED);
}

}  // namespace qbx::probe
