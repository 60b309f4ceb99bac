/*
 * Serves short byte blocks from per-size pools and longer ones from new[]. The byte count alone
 * picks the pool, once in Allocate and again in Free, so both calls need the same count. Within a
 * pool, a request takes the most recently freed block, then untouched room in the newest slab, and
 * only then a new slab.
 */
#include "app/RecordPool.h"

#include <algorithm>
#include <array>

namespace qbx {

namespace {

constexpr std::size_t RoundUp8(std::size_t n) { return (n + 7) & ~std::size_t{7}; }

}  // namespace

// A freed block holds the free list's link in its own bytes, so no block is smaller than a
// FreeBlock.
FixedBlockPool::FixedBlockPool(std::size_t blockBytes, std::size_t slabBytes)
    : blockBytes_(std::max(RoundUp8(blockBytes), sizeof(FreeBlock))),
      blocksPerSlab_(std::max<std::size_t>(1, slabBytes / std::max(RoundUp8(blockBytes), sizeof(FreeBlock)))) {}

void* FixedBlockPool::Allocate() {
  std::lock_guard<std::mutex> guard(lock_);
  if (free_ != nullptr) {
    FreeBlock* block = free_;
    free_ = block->next;
    return block;
  }
  // Both pointers start out null, so the first call also makes a slab. A slab is a whole number of
  // blocks long, so the pointers meet exactly.
  if (slabNext_ == slabEnd_) {
    slabs_.push_back(std::make_unique_for_overwrite<char[]>(blockBytes_ * blocksPerSlab_));
    slabNext_ = slabs_.back().get();
    slabEnd_ = slabNext_ + blockBytes_ * blocksPerSlab_;
  }
  void* block = slabNext_;
  slabNext_ += blockBytes_;
  return block;
}

void FixedBlockPool::Free(void* block) {
  if (block == nullptr) return;
  std::lock_guard<std::mutex> guard(lock_);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = free_;
  free_ = freed;
}

namespace record_texts {

// The sanitizer builds pass every text through to new[]: no pools there.
#ifndef QBX_RECORD_POOL_PASS_THROUGH
namespace {

constexpr std::size_t kClasses = kMaxPooledBytes / 8;

// The pool of class i holds blocks of 8 * (i + 1) bytes; made at first use, never destroyed.
FixedBlockPool& ClassPool(std::size_t i) {
  static std::array<FixedBlockPool*, kClasses>& pools = *[] {
    auto* made = new std::array<FixedBlockPool*, kClasses>;
    for (std::size_t c = 0; c < kClasses; ++c) (*made)[c] = new FixedBlockPool(8 * (c + 1), 4096);
    return made;
  }();
  return *pools[i];
}

}  // namespace
#endif

char* Allocate(std::size_t bytes) {
#ifndef QBX_RECORD_POOL_PASS_THROUGH
  // Sizes 1 to 8 give class 0, 9 gives 1 and 160 gives 19, the last. Zero must not get here, since
  // bytes - 1 would wrap.
  if (bytes > 0 && bytes <= kMaxPooledBytes) return static_cast<char*>(ClassPool((bytes - 1) / 8).Allocate());
#endif
  return new char[bytes];
}

void Free(char* block, std::size_t bytes) {
  if (block == nullptr) return;
#ifndef QBX_RECORD_POOL_PASS_THROUGH
  if (bytes > 0 && bytes <= kMaxPooledBytes) return ClassPool((bytes - 1) / 8).Free(block);
#endif
  delete[] block;
}

}  // namespace record_texts

}  // namespace qbx
