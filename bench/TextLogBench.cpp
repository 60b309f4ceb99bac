/*
 * Times the log's text and file formats on 100,000 made-up QSOs: writing the text, check list and
 * ADIF forms, reading three text formats, and merging two logs of half that size. The exports
 * share one constant log, whose QSOs follow from their index alone, so the data is the same in
 * every run. The imports make their input before the timed loop and parse it into a new, empty
 * list in each pass. The merge saves its second log to a file first and restores the first one
 * outside the timing.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/FakeCabrilloScoring.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/AdifWriter.h"
#include "logio/CabrilloWriter.h"
#include "logio/LogMerge.h"
#include "logio/LogText.h"
#include "logio/ReplacingImport.h"
#include "logio/TextImporters.h"
#include "logio/TxtLog.h"
#include "logio/ZlogImporters.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr int kQsos = 100000;

// Answers yes to every question, so a line the parser asks about does not end the import early.
class GoOn : public ITxtFileErrorBox {
 public:
  bool AskContinue(const std::string&) override { return true; }
};

CQsoData BenchQso(int i) {
  CQsoData q;
  // Calls repeat after 30,000 QSOs: both index 5 and index 30005 give JA5A5.
  q.SetCall(("JA" + std::to_string(i % 10) + "A" + std::to_string(i % 30000)).c_str());
  q.SetBand(static_cast<BandCode>(i % 9));
  q.SetMode(i % 3 == 0 ? kModeSSB : kModeCW);
  q.SetSent("599100");
  q.SetRcvd(("599" + std::to_string(i % 47 + 1)).c_str());
  q.SetOperator("TARO");
  q.SetRemarks(" 7.012MHz");
  // Even indexes run forward in time and odd ones backward, so the log is out of order: 0, 1 and 2
  // lie 0, 699,993 and 14 seconds after the start. An odd index must stay below kQsos to fall
  // after the start.
  q.SetTime(1714707240 + (i % 2 == 0 ? i : kQsos - i) * 7);
  return q;
}

const QsoList& Log() {
  static const QsoList log = [] {
    QsoList l;
    for (int i = 0; i < kQsos; ++i) l.push_back(BenchQso(i));
    return l;
  }();
  return log;
}

void BM_TxtLog(benchmark::State& state) {
  TxtLogOptions o;
  o.comment = "TEST";
  for (auto _ : state) benchmark::DoNotOptimize(TxtLogOf(Log(), o));
}
BENCHMARK(BM_TxtLog)->Unit(benchmark::kMillisecond);

void BM_LogText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LogTextOf(Log(), true, false));
}
BENCHMARK(BM_LogText)->Unit(benchmark::kMillisecond);

// The sort by call is part of it.
void BM_CheckList(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CheckListOf(Log(), false, false));
}
BENCHMARK(BM_CheckList)->Unit(benchmark::kMillisecond);

void BM_CabrilloImport(benchmark::State& state) {
  FakeCabrilloScoring scoring;
  CabrilloOptions o;
  o.callsign = "QQ1QQQ";
  const std::string text = CabrilloText(o, 0, Log(), {}, scoring);
  GoOn box;
  for (auto _ : state) {
    QsoList out;
    ParseCabrillo(text, out, box);
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_CabrilloImport)->Unit(benchmark::kMillisecond);

void BM_TxtImport(benchmark::State& state) {
  const std::string text = TxtLogOf(Log(), TxtLogOptions{});
  GoOn box;
  for (auto _ : state) {
    QsoList out;
    ParseTxtLog(text, out, box);
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_TxtImport)->Unit(benchmark::kMillisecond);

void BM_JarlLogSheetImport(benchmark::State& state) {
  std::string text = "DATE TIME(UTC) MHz MODE CALL SENT RCVD MLT PTS\r\n";
  // The call and the received number vary from line to line; date, time and band stay the same.
  for (int i = 0; i < kQsos; ++i)
    text += "2024-05-03 12:34    7  CW    JA1A" + std::to_string(i % 30000) + "        599 100     599 " +
            std::to_string(i % 47 + 1) + "     -       1\r\n";
  GoOn box;
  JarlTextOptions o;
  o.zeroPointDupe = true;
  for (auto _ : state) {
    QsoList out;
    ParseJarlOrZlogText(text, o, out, box);
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_JarlLogSheetImport)->Unit(benchmark::kMillisecond);

// The ADIF file of 100,000 QSOs (default options, frequencies from the remarks).
void BM_AdifExport(benchmark::State& state) {
  AdifFrequencyTable freqs;
  // The band code is the index into both arrays, so each band gets its CW and its phone default.
  for (BandCode b = 0; b < kBandCount; ++b) {
    freqs.cw[b] = AdifDefaultFrequency(b, 1);
    freqs.ph[b] = AdifDefaultFrequency(b, 0);
  }
  for (auto _ : state) benchmark::DoNotOptimize(AdifText(Log(), AdifOptions{}, 0, freqs));
}
BENCHMARK(BM_AdifExport)->Unit(benchmark::kMillisecond);

// A 50,000-QSO log merged into a 50,000-QSO log, with the sort by time that follows.
void BM_MergeLog(benchmark::State& state) {
  constexpr int kHalf = 50000;
  TempFolder folder;
  FakeLogHost host;
  host.cacheOn = false;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  RealClock clock;
  IniStore ini(folder.File("quelbrix.ini"));
  CQuelbrixDoc doc(host, ini, box, dialog, clock, folder.path());
  // The file takes the odd indexes and the own log the even ones, so no index is in both. Own
  // times rise by 0, 14, 28 seconds from the start, while the file's fall from 699,993 to 7, so
  // the sort has to interleave them one by one.
  for (int i = 0; i < kHalf; ++i) doc.AppendQso(BenchQso(2 * i + 1));
  doc.SetPathName(folder.File("other.lg8"), false);
  doc.OnFileSave();
  QsoList own;
  for (int i = 0; i < kHalf; ++i) own.push_back(BenchQso(2 * i));
  LogMergeEnv env;
  env.doc = &doc;
  env.dialog = &dialog;
  env.box = &box;
  env.sortByTime = [&] {
    doc.GetQsoList().sort([](const CQsoData& a, const CQsoData& b) { return a.GetTime() < b.GetTime(); });
  };
  for (auto _ : state) {
    // The last pass left the merged log in the document, so the 50,000 own QSOs are put back and
    // the dialog gets its answer again, with the clock stopped for both.
    state.PauseTiming();
    doc.GetQsoList() = own;
    dialog.Answer(folder.File("other.lg8"));
    state.ResumeTiming();
    benchmark::DoNotOptimize(MergeLogFile(env));
  }
}
BENCHMARK(BM_MergeLog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
