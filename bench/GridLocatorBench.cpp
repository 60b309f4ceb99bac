// The grid-locator store's start-up load: a 500,000-line quelbrMy.gl in random order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "BenchCalls.h"
#include "dupe/GridLocatorStore.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace {

using namespace qbx;

// Writes a 500,000-line locator file once, then times loading it from disk. Each iteration makes a
// new store on the same folder, so every load starts from an empty one, and its construction and
// destruction are timed too.
struct GlFolder {
  TempFolder folder;
  GlFolder() {
    std::mt19937 rng(5);
    std::string text;
    // Room for about 18 bytes a line, so the text seldom has to grow while it is built.
    text.reserve(500000 * 18);
    for (int i = 0; i < 500000; ++i) {
      char line[48];
      std::snprintf(line, sizeof line, "%s%d\t%c%c%d%d\r\n", bench::RandomCall(rng, true).c_str(), i % 10,
                    'A' + static_cast<int>(rng() % 18), 'A' + static_cast<int>(rng() % 18),
                    static_cast<int>(rng() % 10), static_cast<int>(rng() % 10));
      text += line;
    }
    WriteFileAtomic(folder.File("quelbrMy.gl"), text);
  }
};

void BM_LoadGridLocatorDb(benchmark::State& state) {
  // Static, so repeated calls of this function reuse the file.
  static GlFolder gl;
  ScriptedMessageBox box;
  for (auto _ : state) {
    GridLocatorStore store(gl.folder.path(), box);
    store.LoadGridLocatorDb();
    benchmark::DoNotOptimize(store.Count());
  }
}
BENCHMARK(BM_LoadGridLocatorDb)->Unit(benchmark::kMillisecond);

}  // namespace
