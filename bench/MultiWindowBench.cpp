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
  // The worked keys are the even numbers from 1000 to 4998. The list runs from 1000 to 1999, so
  // every second entry is worked (1000 is, 1001 is not) and 1,500 keys match nothing in it.
  for (int i = 0; i < 2000; ++i) worked.AddWorkedMulti(std::to_string(1000 + 2 * i));
  qbx::UserTestView view;
  view.contest = 22;
  view.worked = &worked;
  qbx::ListGeometry geo;
  geo.h = 13;
  geo.clientWidth = 400;
  geo.clientHeight = 600;
  // Made once before the loop, so wrapping the text is not part of the timed paint.
  const std::optional<std::string> text = list;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::PaintUserTestList(view, geo, text));
}
BENCHMARK(BM_UserTestModel)->Unit(benchmark::kMicrosecond);

// The same 1,000 entries with no worked list given to the view and the client height left at its
// default.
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

#include "scoring/windows/DxccWindowModel.h"
#include "scoring/windows/JccWindowModel.h"

// The worked-countries window with 2,000 keys in Hamland order (target: under 1 ms).
static void BM_DxccHamlandModel(benchmark::State& state) {
  qbx::WorkedMultiList worked;
  // Key 27 is "7B27". The number at the end keeps the 2,000 keys distinct, and the leading digit
  // changes with each key, so they are not added in sorted order.
  for (int i = 0; i < 2000; ++i) worked.AddWorkedMulti(std::to_string(i % 10) + static_cast<char>('A' + i % 26) + std::to_string(i));
  qbx::MultiWindowView view;
  view.contest = 90;
  view.worked = &worked;
  qbx::ListGeometry geo;
  geo.h = 13;
  geo.clientWidth = 400;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::PaintDxccWindow(view, geo));
}
BENCHMARK(BM_DxccHamlandModel)->Unit(benchmark::kMicrosecond);

// The all-Japan JCC window over 47 lists of 75 entries and the search in its text.
static void BM_JccAllJapanModel(benchmark::State& state) {
  std::vector<std::optional<std::string>> files;
  for (int p = 1; p <= 47; ++p) {
    std::string list;
    // List 1 holds 100 to 174 and list 47 holds 4700 to 4774, so no number appears in two lists.
    // Together they make 3,525 entries.
    for (int i = 0; i < 75; ++i) list += std::to_string(p * 100 + i) + " name\r\n";
    files.push_back(list);
  }
  qbx::MultiWindowView view;
  qbx::ListGeometry geo;
  geo.h = 13;
  geo.clientWidth = 400;
  for (auto _ : state) benchmark::DoNotOptimize(qbx::PaintJccWindow(view, geo, "", files));
}
BENCHMARK(BM_JccAllJapanModel)->Unit(benchmark::kMicrosecond);

static void BM_JccFindMulti(benchmark::State& state) {
  std::vector<std::optional<std::string>> files;
  for (int p = 1; p <= 47; ++p) {
    std::string list;
    for (int i = 0; i < 75; ++i) list += std::to_string(p * 100 + i) + " name\r\n";
    files.push_back(list);
  }
  qbx::ListGeometry geo;
  geo.h = 13;
  geo.clientWidth = 400;
  // The window is painted once, outside the loop, so only the search in its text is timed. The
  // view is a default one, with no worked list set.
  const std::string text = qbx::PaintJccWindow({}, geo, "", files).windowText;
  // 4774 is the last entry of the last list (47 * 100 + 74), so a search from the top has nearly
  // the whole text to pass before it.
  for (auto _ : state) benchmark::DoNotOptimize(qbx::FindMultiLineInJccText(text, " 4774"));
}
BENCHMARK(BM_JccFindMulti)->Unit(benchmark::kMicrosecond);
