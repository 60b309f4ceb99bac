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

// One 64-byte chunk appended to a telnet window whose output is full (every append trims).
void BM_TelnetAppendToFullView(benchmark::State& state) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  ScriptedTcpClientFactory sockets;
  NoLines lines;
  ITelnetSessionHooks hooks;
  TelnetSession session(0, sockets, lines, hooks);
  TelnetWindowServices services;
  services.ini = &ini;
  ChildWindowRequest request;
  request.slot = &ChildWindowSlotOf(ChildWindowId::kTelnet);
  CDlgTelnetMain window(nullptr, request, session, services);
  session.ConnectTelnet("192.0.2.1", "23", "BENCH");
  sockets.last().Accept();
  const std::string chunk = "DX de QQ1ABC: 14025.0 QQ9ZZ  CW 25 dB 28 WPM CQ   1234Z\r\n";
  for (int i = 0; i < 700; ++i) sockets.last().Receive(chunk);
  for (auto _ : state) sockets.last().Receive(chunk);
}
BENCHMARK(BM_TelnetAppendToFullView)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qbx
