// The multiplier check-list windows' paint models: a 1,000-entry list against a full worked
// list (target: under 0.5 ms per paint).
#include <benchmark/benchmark.h>

#include <string>

#include "scoring/WorkedMultiList.h"
#include "scoring/windows/UserTestWindowModel.h"

static void BM_UserTestModel(benchmark::State& state) {
  std::string list;
  for (int i = 0; i < 1000; ++i) list += std::to_string(1000 + i) + " name" + std::to_string(i) + "\r\n";
  qbx::WorkedMultiList worked;
  for (int i = 0; i < 2000; ++i) worked.AddWorkedMulti(std::to_string(1000 + 2 * i));
  qbx::UserTestView view;
  view.contest = 22;
  view.worked = &worked;
  qbx::ListGeometry geo;
  geo.h = 13;
  geo.clientWidth = 400;
  geo.clientHeight = 600;
  const std::optional<std::string> text = list;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::PaintUserTestList(view, geo, text));
}
BENCHMARK(BM_UserTestModel)->Unit(benchmark::kMicrosecond);

static void BM_UserTestModelNothingWorked(benchmark::State& state) {
  std::string list;
  for (int i = 0; i < 1000; ++i) list += std::to_string(1000 + i) + " name" + std::to_string(i) + "\r\n";
  qbx::UserTestView view;
  view.contest = 22;
  qbx::ListGeometry geo;
  geo.h = 13;
  geo.clientWidth = 400;
  const std::optional<std::string> text = list;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::PaintUserTestList(view, geo, text));
}
BENCHMARK(BM_UserTestModelNothingWorked)->Unit(benchmark::kMicrosecond);
