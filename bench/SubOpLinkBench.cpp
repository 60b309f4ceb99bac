// The Sub OP link's receiving end: 10,000 QS frames split and executed from one buffer into an
// empty log, and a whole-log reply of 65,535 QSOs checked against a sub log that already holds
// every one of them (the identity index, no walk) and logged into an empty one.
#include <benchmark/benchmark.h>

#include <string>

#include "fakes/RecordingSubOpViews.h"
#include "fakes/ScriptedTcpClient.h"
#include "net/SubOpCodec.h"
#include "net/SubOpQsoRecord.h"

namespace {

using namespace qbx;

QsoList MainLog(int size) {
  QsoList log;
  for (int i = 0; i < size; ++i) {
    CQsoData q;
    q.SetCall("JA" + std::to_string(i % 10) + "X" + std::to_string(i));
    q.SetSent("599");
    q.SetRcvd("59913");
    q.SetBand(static_cast<BandCode>(i % 9));
    q.SetMode(static_cast<ModeCode>(i % 4));
    q.SetTime(1700000000 + i / 2);
    log.push_back(q);
  }
  return log;
}

std::string Frames(const QsoList& log) {
  std::string stream;
  for (const CQsoData& q : log) stream += BuildSubOpQso(EncodeSubOpQsoRecord(q));
  return stream;
}

void Run(benchmark::State& state, int size, bool alreadyLogged) {
  const QsoList main = MainLog(size);
  const std::string stream = Frames(main);
  for (auto _ : state) {
    state.PauseTiming();
    ScriptedTcpClientFactory sockets;
    RecordingSubOpClientView view;
    if (alreadyLogged) view.memory.log = main;
    SubOpClient client(sockets, view);
    client.ConnectSubOpClient("127.0.0.1", 50001);
    sockets.last().Accept();
    state.ResumeTiming();
    sockets.last().Receive(stream);
    benchmark::DoNotOptimize(view.log().size());
  }
}

void BM_SubOpSplitAndLog10000(benchmark::State& state) { Run(state, 10000, false); }
void BM_SubOpWholeLogAlreadyThere(benchmark::State& state) { Run(state, 65535, true); }
void BM_SubOpWholeLogIntoEmpty(benchmark::State& state) { Run(state, 65535, false); }

BENCHMARK(BM_SubOpSplitAndLog10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubOpWholeLogAlreadyThere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubOpWholeLogIntoEmpty)->Unit(benchmark::kMillisecond);

}  // namespace
