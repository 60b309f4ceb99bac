// Where the log's records keep their memory: a log holds tens of thousands of small pieces of
// the same few sizes (a list node per QSO, a block of texts per QSO), and the general
// allocator adds a header and rounds each up to 16 bytes, a third more than the pieces
// themselves. A pool hands out blocks of one size from slabs of its own, with no header and a
// free list for reuse; a slab is kept for the life of the program. Any thread may allocate and
// free (one lock per pool).
//
// Under the address and thread sanitizers every block comes from operator new and goes back
// to operator delete, so their checks see each one.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QBX_RECORD_POOL_PASS_THROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QBX_RECORD_POOL_PASS_THROUGH 1
#endif
#endif

namespace qbx {

class FixedBlockPool {
 public:
  // Blocks of blockBytes (rounded up to 8), carved from slabs of about slabBytes.
  explicit FixedBlockPool(std::size_t blockBytes, std::size_t slabBytes = 16384);
  FixedBlockPool(const FixedBlockPool&) = delete;
  FixedBlockPool& operator=(const FixedBlockPool&) = delete;

  void* Allocate();
  void Free(void* block);
  std::size_t BlockBytes() const { return blockBytes_; }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  std::mutex lock_;
  const std::size_t blockBytes_;
  const std::size_t blocksPerSlab_;
  FreeBlock* free_ = nullptr;
  char* slabNext_ = nullptr;  // the untouched rest of the newest slab
  char* slabEnd_ = nullptr;
  std::vector<std::unique_ptr<char[]>> slabs_;
};

// Blocks of 1 to kMaxPooledBytes bytes from pools of 8-byte steps; longer ones from operator
// new. The caller gives the same size to Free as it asked of Allocate.
namespace record_texts {
inline constexpr std::size_t kMaxPooledBytes = 160;
char* Allocate(std::size_t bytes);
void Free(char* block, std::size_t bytes);
}  // namespace record_texts

// The pool of blocks of one size for the allocator below: made once, never destroyed (records
// may outlive every other static).
template <std::size_t Bytes>
FixedBlockPool& PoolOfSize() {
  static FixedBlockPool& pool = *new FixedBlockPool(Bytes);
  return pool;
}

// A standard allocator drawing single objects from the pool of their size (the list's nodes);
// arrays go to operator new. Stateless: every instance equals every other.
template <class T>
struct RecordPoolAllocator {
  using value_type = T;
  RecordPoolAllocator() noexcept = default;
  template <class U>
  RecordPoolAllocator(const RecordPoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
#ifndef QBX_RECORD_POOL_PASS_THROUGH
    if (n == 1 && alignof(T) <= 8) return static_cast<T*>(PoolOfSize<sizeof(T)>().Allocate());
#endif
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
#ifndef QBX_RECORD_POOL_PASS_THROUGH
    if (n == 1 && alignof(T) <= 8) return PoolOfSize<sizeof(T)>().Free(p);
#endif
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const RecordPoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace qbx
