#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

constexpr int kQsos = 65000;

class BenchHost : public ILogHost {
 public:
  LogEntryValues GetEntryValues() const override { return {}; }
  void SetContestNumber(int) override {}
  int GetPointFactor() const override { return 1; }
  void SetPointFactor(int) override {}
  bool Show18MHz() const override { return false; }
  void SetQsoCacheOn(bool) override {}
  bool IsQsoCacheOn() const override { return false; }
  void ClearQsoCache() override {}
  void AddToQsoCache(const char*, QsoPos, int, BandCode, ModeCode) override {}
  void ClearOldRuleFlag() override {}
  void ClearTakenBackPending() override {}
  void OnLogReplaced() override {}
  void OnSettingsFileChanged() override {}
  void AddToRecentFiles(const std::string&) override {}
  void WarningBeep() override {}
};

class NoDialog : public IFileDialog {
 public:
  std::optional<std::string> Ask(const FileDialogRequest&) override { return std::nullopt; }
};

struct BenchLog {
  std::string folder;
  BenchHost host;
  ScriptedMessageBox box;
  NoDialog dialog;
  RealClock clock;
  IniStore settings;
  CQuelbrixDoc doc;

  BenchLog()
      : folder(MakeFolderName()),
        settings(folder + "/quelbrix.ini"),
        doc(host, settings, box, dialog, clock, folder) {
    for (int i = 0; i < kQsos; ++i) {
      CQsoData q;
      q.SetCall(("JA" + std::to_string(i % 10) + "A" + std::to_string(i)).c_str());
      q.SetTime(1709629620 + i * 20);
      q.SetSent("599 100");
      q.SetRcvd(("599 " + std::to_string(i % 50 + 1) + "M").c_str());
      q.SetMode(i % 3 == 0 ? kModeSSB : kModeCW);
      q.SetBand(i % 9);
      q.SetOperator("JA1ZZZ");
      doc.AppendQso(q);
    }
    doc.SetPathName(folder + "/bench.lg8", false);
  }
  ~BenchLog() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  static std::string MakeFolderName() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qbx-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string(".");
  }
};

void BM_SaveLog65000(benchmark::State& state) {
  BenchLog log;
  for (auto _ : state) benchmark::DoNotOptimize(log.doc.OnFileSave());
  state.SetItemsProcessed(state.iterations() * kQsos);
}
BENCHMARK(BM_SaveLog65000)->Unit(benchmark::kMillisecond);

void BM_LoadLog65000(benchmark::State& state) {
  BenchLog log;
  log.doc.OnFileSave();
  const std::string path = log.doc.GetPathName();
  for (auto _ : state) benchmark::DoNotOptimize(log.doc.LoadLogFile(path));
  state.SetItemsProcessed(state.iterations() * kQsos);
}
BENCHMARK(BM_LoadLog65000)->Unit(benchmark::kMillisecond);

// The snapshot the backup worker gets: built on the GUI thread at every registration.
void BM_BuildSnapshot65000(benchmark::State& state) {
  BenchLog log;
  for (auto _ : state) benchmark::DoNotOptimize(log.doc.BuildFileBytes('8'));
}
BENCHMARK(BM_BuildSnapshot65000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
