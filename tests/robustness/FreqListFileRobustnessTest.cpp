// A damaged saved frequency list either loads whole or is refused whole.
#include <gtest/gtest.h>

#include <cstring>

#include "cluster/FreqListFile.h"
#include "robustness/Mutate.h"

namespace qbx {
namespace {

TEST(FreqListFileRobustness, DamageLoadsWholeOrNotAtAll) {
  std::int64_t now = 1'700'000'000;
  FreqListTable source([&] { return now; }, FreqListSettings{});
  source.Start(1);
  for (const char* f : {"14.025", "7.010", "21.030"}) {
    FreqListSpot s;
    s.call = "QQ9ZZ";
    s.freqText = f;
    s.modeText = "CW";
    s.rig = 1;
    s.remark = "599";
    source.Add(s);
  }
  const std::string good = EncodeFreqList(source);
  // The cuts run from 0 to size - 1, so each shortened form is tried but not the whole file. A
  // refusal must also leave entries empty.
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    std::vector<FreqListEntry> entries;
    EXPECT_FALSE(DecodeFreqList(good.substr(0, cut), entries)) << cut;
    EXPECT_TRUE(entries.empty());
  }
  for (std::uint32_t seed = 0; seed < 400; ++seed) {
    const auto& kinds = robust::AllDamage();
    // The seed also picks the kind of damage by remainder, so the kinds take turns over the 400
    // rounds.
    const std::string bytes = robust::Mutator(seed).Apply(good, kinds[seed % kinds.size()].damage);
    std::vector<FreqListEntry> entries;
    if (DecodeFreqList(bytes, entries)) {
      std::int32_t count = 0;
      std::memcpy(&count, bytes.data(), 4);
      // The first four bytes hold a count one above the number of entries: a stored 4 must load
      // exactly 3.
      EXPECT_EQ(entries.size(), static_cast<std::size_t>(count - 1)) << seed;
    } else {
      EXPECT_TRUE(entries.empty()) << seed;
    }
  }
}

}  // namespace
}  // namespace qbx
