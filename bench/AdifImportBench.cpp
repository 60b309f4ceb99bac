// ADIF reading: a whole file of 100,000 records parsed into a list, and the WSJT-X input's
// last record of a 100,000-record log (found from the end of the file).
#include <benchmark/benchmark.h>

#include <string>

#include "logio/AdifImport.h"
#include "logio/ReplacingImport.h"
#include "logio/WsjtxImport.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr int kRecords = 100000;

class GoOn : public ITxtFileErrorBox {
 public:
  bool AskContinue(const std::string&) override { return true; }
};

// WSJT-X's layout: one record a line, fields separated by blanks, a minute apart.
std::string WsjtxLog() {
  std::string text = "WSJT-X ADIF Export<eoh>\n";
  text.reserve(static_cast<std::size_t>(kRecords) * 260);
  for (int i = 0; i < kRecords; ++i) {
    const int day = 1 + (i / 1440) % 28;
    const int hour = (i / 60) % 24;
    const int minute = i % 60;
    char date[16], time[16];
    std::snprintf(date, sizeof date, "202401%02d", day);
    std::snprintf(time, sizeof time, "%02d%02d00", hour, minute);
    const std::string call = "K" + std::to_string(i % 10) + "A" + std::to_string(i);
    text += "<call:" + std::to_string(call.size()) + ">" + call +
            " <gridsquare:4>FN31 <mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-05 <qso_date:8>" + date +
            " <time_on:6>" + time + " <qso_date_off:8>" + date + " <time_off:6>" + time +
            " <band:3>20m <freq:9>14.075500 <station_callsign:6>JA1XYZ <my_gridsquare:6>PM95EQ"
            " <comment:11>FT8 Sent: -10 <eor>\n";
  }
  return text;
}

void BM_AdifImportParse(benchmark::State& state) {
  const std::string bytes = WsjtxLog();
  GoOn box;
  AdifImportOptions options;
  for (auto _ : state) {
    AdifOperatorChoice op;
    op.asked = 1;
    QsoList out;
    ParseAdifFile(bytes, options, op, box, out);
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_AdifImportParse)->Unit(benchmark::kMillisecond);

// The baseline: the file cut into record texts first, each record then parsed on its own.
void BM_AdifImportRecordByRecord(benchmark::State& state) {
  const std::string bytes = WsjtxLog();
  GoOn box;
  AdifImportOptions options;
  for (auto _ : state) {
    AdifOperatorChoice op;
    op.asked = 1;
    QsoList out;
    for (std::string_view text : AdifRecordTexts(bytes)) {
      CQsoData q;
      bool stop = false;
      if (ParseAdifRecord(text, q, options, op, box, stop) == 1) out.push_back(q);
    }
    benchmark::DoNotOptimize(out.size());
  }
}
BENCHMARK(BM_AdifImportRecordByRecord)->Unit(benchmark::kMillisecond);

class NullTarget : public IWsjtxLogTarget {
 public:
  QsoList log;
  const QsoList& Log() const override { return log; }
  bool AppendImportedQso(const CQsoData& q) override {
    log.push_back(q);
    return true;
  }
  void AfterOneQsoImported(const CQsoData&) override {}
  void AfterQsosImported() override {}
  std::string DistanceText(int, ModeCode, const std::string&, const std::string&) override { return {}; }
};

// The timer's import: the last record read from the end, parsed and checked against the log.
void BM_ImportLastWsjtxQso(benchmark::State& state) {
  TempFolder folder;
  const std::string path = folder.File("wsjtx_log.adi");
  WriteFileAtomic(path, WsjtxLog());
  IniStore ini(folder.File("quelbrix.ini"));
  WriteTextSetting(ini, "CurrentData", "WSJTXpath", path);
  WriteIntSetting(ini, "ADIFin", "WSJTX_datain_hour", 2400);
  ScriptedMessageBox box;
  ManualClock clock(1706745600);  // 2024-02-01 00:00 UTC
  NullTarget target;
  WsjtxInput input{WsjtxInputContext{ini, box, clock, target, {}, [] { return 0; }, {}, {}}};
  for (auto _ : state) {
    target.log.clear();
    benchmark::DoNotOptimize(input.ImportLastWsjtxQso(0));
  }
  if (target.log.size() != 1) state.SkipWithError("the last record was not taken");
}
BENCHMARK(BM_ImportLastWsjtxQso)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qbx
