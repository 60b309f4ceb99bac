// The per-contest scoring rules: the grid-square distance over many square pairs, and
// contest 16's user file of 500 lines scored warm (the exchange fits the last code line).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "scoring/FakeScoringHost.h"
#include "scoring/GridDistance.h"
#include "scoring/MultiListFiles.h"
#include "scoring/evaluators/UserContestRules.h"

namespace {

std::vector<std::string> RandomSquares(std::size_t n) {
  std::mt19937 rng(29);
  std::uniform_int_distribution<int> letter(0, 17), digit(0, 9);
  std::vector<std::string> squares;
  squares.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    squares.push_back({static_cast<char>('A' + letter(rng)), static_cast<char>('A' + letter(rng)),
                       static_cast<char>('0' + digit(rng)), static_cast<char>('0' + digit(rng))});
  }
  return squares;
}

// One distance per iteration, over 4096 squares paired with their neighbours.
void BM_GridSquareDistance(benchmark::State& state) {
  const std::vector<std::string> squares = RandomSquares(4097);
  std::size_t i = 0;
  double km = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qbx::GridSquareDistanceKm(squares[i], squares[i + 1], km));
    benchmark::DoNotOptimize(km);
    i = (i + 1) & 4095;
  }
}
BENCHMARK(BM_GridSquareDistance)->Iterations(10'000'000);

// 500 lines: 30 '&' and 20 '$' lines among 450 code patterns, then the end mark and a
// directive. Each QSO is scored in an operation of its own (the file's identity checked
// once), or all in one (the walk alone).
void UserContestBench(benchmark::State& state, bool checkEach) {
  qbx::FakeScoringHost host;
  host.contestNo = 16;
  std::string text;
  for (int i = 0; i < 30; ++i) text += "& S" + std::to_string(i) + " " + std::to_string(i + 2) + "\r\n";
  for (int i = 0; i < 20; ++i) text += "$ JA" + std::to_string(i % 10) + "SP" + std::to_string(i) + " 10\r\n";
  for (int i = 0; i < 450; ++i) text += std::to_string(1000 + i) + "* " + qbx::J("市") + std::to_string(i) + " 1\r\n";
  text += "%\r\nTWICE 1\r\n";
  const std::string path = host.ListFolder() + "/user16.txt";
  std::ofstream(path, std::ios::binary) << text;
  // An old file: its kept reading is trusted, so a QSO only checks that it is unchanged.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  qbx::MultiListFiles files(host);
  std::optional<qbx::MultiListFiles::Operation> all;
  if (!checkEach) all.emplace(files);
  std::string name;
  int points = 0;
  for (auto _ : state) {
    std::optional<qbx::MultiListFiles::Operation> once;
    if (checkEach) once.emplace(files);
    std::string exchange = "1449S7";  // fits the last code line; S7 is an alternative code
    qbx::ScoreQsoUserContest(files, path, exchange, name, points, "JA1ABC");
    benchmark::DoNotOptimize(points);
  }
  if (points != 9) state.SkipWithError("the alternative code did not score");
}
void BM_ScoreQsoUserContest500Lines(benchmark::State& s) { UserContestBench(s, true); }
void BM_ScoreQsoUserContest500LinesWalkOnly(benchmark::State& s) { UserContestBench(s, false); }
BENCHMARK(BM_ScoreQsoUserContest500Lines);
BENCHMARK(BM_ScoreQsoUserContest500LinesWalkOnly);

}  // namespace
