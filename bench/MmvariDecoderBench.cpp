// The multi-channel decoder under a busy band: 24 channels each receiving 50 characters a
// second for a minute, with a CQ every 30 characters. Each text goes through the row's box,
// every sixth through the CQ search, and the calls found through the decoded-spot path into
// the frequency list. The boxes and the list stay bounded, so the run does not grow memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "BenchCalls.h"
#include "cluster/FreqListComponent.h"
#include "digital/MmvariDecoderHost.h"
#include "digital/MmvariMultiChannel.h"
#include "fakes/RecordingMmvariDecoderHost.h"
#include "settings/catalogue/SettingsLoad.h"

namespace {

using namespace qbx;

constexpr int kSeconds = 60;
constexpr int kCharsPerSecond = 50;

// One channel's stream: a CQ of some station every 30 characters, filler between.
std::string ChannelStream(std::mt19937& rng) {
  std::string out;
  while (out.size() < static_cast<std::size_t>(kSeconds * kCharsPerSecond)) {
    std::string cq = "CQ DE " + bench::RandomCall(rng, false);
    cq += " K ";
    cq.resize(30, ' ');
    out += cq;
  }
  return out;
}

void BM_MultiChannelTexts(benchmark::State& state) {
  ViewSettings settings = DefaultViewSettings();
  settings.station.rigctl.ONOFF = 1;
  settings.cluster.freqModeTelnet.Mode[kModeRTTY] = 1;
  std::int64_t now = 1'700'000'000;
  FreqListComponent list{[&now] { return now; }, FreqListSettings{}};
  SpotIntakeLinks intake;
  intake.settings = &settings;
  intake.listOpen = [] { return 1; };
  list.SetIntakeLinks(std::move(intake));

  RecordingMmvariDecoderHost host;
  MmvariMultiChannelLinks links;
  links.rigMhz = [] { return 14.080; };
  links.addSpot = [&list](const std::string& call, const std::string& mode, double mhz) {
    list.AddDecodedRttySpot(call, mode, mhz, 0);
  };
  MmvariMultiChannel model(host, std::move(links));
  model.Open();
  for (int ch = 1; ch <= kMultiChannelCount; ++ch) model.ShowChannelFrequency(ch, 170 + 105 * ch);

  std::mt19937 rng(5);
  std::vector<std::string> streams;
  for (int ch = 0; ch < kMultiChannelCount; ++ch) streams.push_back(ChannelStream(rng));
  const std::size_t length = streams[0].size();
  std::size_t pos = 0;
  std::size_t largestBox = 0;
  for (auto _ : state) {
    for (int ch = 1; ch <= kMultiChannelCount; ++ch)
      model.OnChannelText(ch, std::string_view(streams[static_cast<std::size_t>(ch - 1)]).substr(pos, 1));
    pos = (pos + 1) % length;
    if (pos == 0) {
      for (int ch = 1; ch <= kMultiChannelCount; ++ch) largestBox = std::max(largestBox, model.Row(ch).text.size());
    }
  }
  state.SetItemsProcessed(state.iterations() * kMultiChannelCount);
  state.counters["largest_box"] = static_cast<double>(largestBox);
  state.counters["list_entries"] = static_cast<double>(list.Table().Count());
}
BENCHMARK(BM_MultiChannelTexts)->Iterations(kSeconds * kCharsPerSecond);

}  // namespace
