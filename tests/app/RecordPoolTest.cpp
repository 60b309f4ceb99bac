// The pools the log's records draw from: blocks that never overlap, reuse of freed blocks,
// and records whose texts span every size of block.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "app/RecordPool.h"

namespace qbx {
namespace {

TEST(FixedBlockPoolTest, BlocksAreAlignedApartAndReusedAfterFree) {
  for (std::size_t size : {1u, 8u, 13u, 40u, 160u}) {
    FixedBlockPool pool(size, 256);  // a few blocks a slab: many slabs
    const std::size_t bytes = pool.BlockBytes();
    EXPECT_GE(bytes, size);
    EXPECT_EQ(bytes % 8, 0u);
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 100; ++i) {
      auto* b = static_cast<unsigned char*>(pool.Allocate());
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % 8, 0u);
      std::memset(b, i, bytes);
      blocks.push_back(b);
    }
    for (int i = 0; i < 100; ++i)
      for (std::size_t k = 0; k < bytes; ++k) ASSERT_EQ(blocks[i][k], i) << "block " << i << " of " << size;
    EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());

    // Freed blocks come back (the last freed first) before any new memory.
    pool.Free(blocks[10]);
    pool.Free(blocks[20]);
    EXPECT_EQ(pool.Allocate(), blocks[20]);
    EXPECT_EQ(pool.Allocate(), blocks[10]);
  }
}

std::string Text(std::size_t n, char c) { return std::string(n, c); }

// Texts of every total length a record can hold, through copy, move, assignment and edits
// that change the block's size: each record keeps its own texts.
TEST(RecordPoolTest, RecordsOfEveryBlockSizeKeepTheirTexts) {
  QsoList log;
  std::vector<std::string> calls;
  for (std::size_t n = 0; n <= 19; ++n) {
    for (std::size_t remarks : {0u, 1u, 7u, 8u, 9u, 49u}) {
      CQsoData q;
      q.SetCall(Text(n, static_cast<char>('A' + n)));
      q.SetSent(Text(n % 10, '5'));
      q.SetRcvd(Text(29, '9'));
      q.SetOperator(Text(n, 'O'));
      q.SetRemarks(Text(remarks, 'r'));
      log.push_back(q);             // a copy
      log.push_back(std::move(q));  // and the record itself
    }
  }
  QsoList copy = log;
  for (CQsoData& q : log) q.SetRemarks("x");  // every block changes size
  auto it = copy.begin();
  for (const CQsoData& q : log) {
    EXPECT_EQ(std::string(q.GetRemarks()), "x");
    EXPECT_EQ(std::string(q.GetCall()), std::string(it->GetCall()));
    EXPECT_EQ(std::string(q.GetRcvd()), Text(29, '9'));
    EXPECT_EQ(std::string(q.GetOperator()), std::string(it->GetOperator()));
    ++it;
  }
  log.clear();
  for (const CQsoData& q : copy) EXPECT_EQ(std::string(q.GetRcvd()), Text(29, '9'));
}

}  // namespace
}  // namespace qbx
