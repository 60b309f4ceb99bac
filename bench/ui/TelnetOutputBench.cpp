#include <benchmark/benchmark.h>

#include <string>

#include "cluster/ui/DlgTelnetMain.h"
#include "fakes/ScriptedTcpClient.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

struct NoLines : ITelnetLineSink {
  void TakeTelnetLine(std::string_view, int) override {}
};

// A telnet window on a scripted session, in a settings folder of its own.
// (The members are made in this order: the window takes the ones above it.)
struct TelnetBench {
  static TelnetWindowServices Services(IniStore& ini) {
    TelnetWindowServices s;
    s.ini = &ini;
    return s;
  }
  static ChildWindowRequest Request() {
    ChildWindowRequest r;
    r.slot = &ChildWindowSlotOf(ChildWindowId::kTelnet);
    return r;
  }
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedTcpClientFactory sockets;
  NoLines lines;
  ITelnetSessionHooks hooks;
  TelnetSession session{0, sockets, lines, hooks};
  TelnetWindowServices services = Services(ini);
  ChildWindowRequest request = Request();
  CDlgTelnetMain window{nullptr, request, session, services};
};

// One 64-byte chunk appended to a telnet window whose output is full (every append trims).
void BM_TelnetAppendToFullView(benchmark::State& state) {
  TelnetBench b;
  b.session.ConnectTelnet("192.0.2.1", "23", "BENCH");
  b.sockets.last().Accept();
  const std::string chunk = "DX de QQ1ABC: 14025.0 QQ9ZZ  CW 25 dB 28 WPM CQ   1234Z\r\n";
  for (int i = 0; i < 700; ++i) b.sockets.last().Receive(chunk);
  for (auto _ : state) b.sockets.last().Receive(chunk);
}
BENCHMARK(BM_TelnetAppendToFullView)->Unit(benchmark::kMicrosecond);

// A node sending kB kilobytes without a line end, in 64-byte chunks, into a fresh window: the
// time should grow with the length, not with its square.
void BM_TelnetLineWithoutLineEnd(benchmark::State& state) {
  TelnetBench b;
  b.window.show();
  const std::string line(static_cast<std::size_t>(state.range(0)) * 1024, 'x');
  for (auto _ : state) {
    b.session.ConnectTelnet("192.0.2.1", "23", "BENCH");
    b.sockets.last().Accept();
    for (std::size_t at = 0; at < line.size(); at += kTelnetChunkBytes) b.sockets.last().Receive(line.substr(at, kTelnetChunkBytes));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_TelnetLineWithoutLineEnd)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
