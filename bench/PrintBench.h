// The big log of the print benchmarks: 100,000 QSOs with random calls (fixed seed).
#pragma once

#include <random>

#include "BenchCalls.h"
#include "app/QsoList.h"

namespace qbx::bench {

inline const QsoList& PrintBenchLog() {
  static const QsoList log = [] {
    std::mt19937 rng(48);
    QsoList l;
    for (int i = 0; i < 100000; ++i) {
      CQsoData q;
      q.SetCall(RandomCall(rng, true));
      q.SetBand(kBand7);
      q.SetMode(kModeCW);
      q.SetTime(1714705200 + 20 * i);
      q.SetSent("599100");
      q.SetRcvd("599200");
      l.push_back(q);
    }
    return l;
  }();
  return log;
}

}  // namespace qbx::bench
