#include <benchmark/benchmark.h>

#include <string>

#include "digital/DigitalComponent.h"
#include "digital/RttyTerminal.h"
#include "digital/ui/QtRttyWindows.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Received characters one at a time into a receive pane that already holds 30,000 characters,
// with the word scan colouring every call-like word (the pane trims itself near its limit).
void BM_RttyReceivedCharToPane(benchmark::State& state) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  ManualClock clock(1710461107);
  ScriptedMessageBox box;
  DigitalComponent digital(ini, clock);
  QtRttyWindowFactory windows(ini, digital, {});
  RttyTerminal terminal(ini, clock, box, digital, windows, dir.path());
  DigitalLinks links;
  links.wordScanned = [&](const RttyScannedWord& w) { terminal.OnWordScanned(w); };
  digital.SetLinks(std::move(links));
  RttyTerminalLinks t;
  t.settings = [] {
    RttyTerminalSettings s;
    s.rttyLog = 0;
    return s;
  };
  terminal.SetLinks(std::move(t));
  terminal.OpenRttyWindows(1);
  std::string filler;
  while (filler.size() < 30000) filler += "CQ TEST QQ9ZZ QQ9ZZ K\r\n";
  terminal.Window()->AppendToPane(RttyPane::kRx, filler.substr(0, 30000));
  const std::string text = "QQ1ABC 599 014 QQ2DEF TU ";
  std::size_t i = 0;
  for (auto _ : state) {
    terminal.ShowRttyRxText(std::string(1, text[i]));
    i = (i + 1) % text.size();
  }
  terminal.OnCloseRttyWindows();
}
BENCHMARK(BM_RttyReceivedCharToPane)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qbx
