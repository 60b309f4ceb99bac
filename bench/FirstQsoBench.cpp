// The first QSO logged on a big log, as the program meets it: the log read from its file, the
// keeper's start (nothing recovered), then the registration's two calls, the document's append
// (journaled before it shows) and QsoLogged (a copy follows each QSO, as FSMode=1 asks). Timed
// is the work on the GUI thread until the QSO may show; the worker writes the copy between
// iterations, untimed. The second QSO is timed the same way for comparison, once the first's
// copy is written.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "keeper/LogBackup.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr std::int64_t kStart = 1709629620;

CQsoData FieldQso(int i) {
  CQsoData q;
  q.SetCall(("JA" + std::to_string(i % 10) + "K" + std::to_string(i)).c_str());
  q.SetTime(kStart + i * 20);
  q.SetRcvd("59913");
  q.SetSent("59910");
  q.SetRemarks("field");
  return q;
}

// A program folder holding field.lg8 of that many QSOs.
struct FieldFolder {
  TempFolder folder;
  std::string log = folder.File("field.lg8");
  explicit FieldFolder(int qsos) {
    QsoList list;
    for (int i = 0; i < qsos; ++i) list.push_back(FieldQso(i));
    WriteFileAtomic(log, *BuildLogFile(list, LogHeader{}, '8'));
  }
};

// One run of the program's document and keeper on the folder: the keeper made first, the log
// opened (as from the command line), then the start's recovery and its message told.
struct Run {
  const FieldFolder& place;
  FakeLogHost host;
  IniStore settings{place.folder.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{kStart};
  TestMessageQueue queue;
  CQuelbrixDoc doc{host, settings, box, dialog, clock, place.folder.path()};
  LogBackup backup{doc, clock, queue, place.folder.path()};
  int next = 0;

  explicit Run(const FieldFolder& folder) : place(folder) {
    doc.OnOpenDocument(place.log);
    next = static_cast<int>(doc.GetQsoList().size());
    backup.RecoverAtStart();
    backup.RecoveryTold();
  }
  ~Run() {
    backup.Close();
    // The next run finds the folder as this one found it.
    for (const DirEntry& e : ListFolder(place.folder.path()))
      if (!e.isDirectory && e.name != "field.lg8") DeleteFileAt(place.folder.File(e.name));
  }

  // The registration's calls for one QSO, timed (seconds).
  double LogQso() {
    const auto start = std::chrono::steady_clock::now();
    doc.AppendQso(FieldQso(next++));
    backup.QsoLogged();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

void BM_FirstQsoOfARun(benchmark::State& state) {
  const FieldFolder folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Run run(folder);
    state.SetIterationTime(run.LogQso());
    run.backup.WaitIdle();
  }
}
BENCHMARK(BM_FirstQsoOfARun)->Arg(60000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SecondQsoOfARun(benchmark::State& state) {
  const FieldFolder folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Run run(folder);
    run.LogQso();
    run.backup.WaitIdle();
    state.SetIterationTime(run.LogQso());
    run.backup.WaitIdle();
  }
}
BENCHMARK(BM_SecondQsoOfARun)->Arg(60000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first QSO's copy, from the registration until the worker has written it and the journal
// has started anew from it.
void BM_FirstQsoCopyWritten(benchmark::State& state) {
  const FieldFolder folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Run run(folder);
    const auto start = std::chrono::steady_clock::now();
    run.LogQso();
    run.backup.WaitIdle();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_FirstQsoCopyWritten)->Arg(60000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qbx
