#include <gtest/gtest.h>

#include "logio/LogCabrilloScoring.h"

namespace qbx {
namespace {

TEST(LogCabrilloQtcCount, QtcOnlyEntriesAreNoQtcsAndTheToolsAnswer) {
  QsoList log;
  for (const char* remarks : {"[QTC1/10 DL1ABC 2024-08-10 1234 14025]", "[QTC_only]", "[QTC_only]", "plain"}) {
    CQsoData q;
    q.SetRemarks(remarks);
    log.push_back(q);
  }
  LogCabrilloScoring cabrillo([&log]() -> const QsoList& { return log; }, nullptr);
  EXPECT_EQ(cabrillo.CountQtcs(), 1);
  // The QTC traffic's total (received lines included in contest 164) wins.
  cabrillo.SetQtcCounter([] { return std::int64_t{7}; });
  EXPECT_EQ(cabrillo.CountQtcs(), 7);
}

}  // namespace
}  // namespace qbx
