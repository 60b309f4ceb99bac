// The Hamlog CSV import command of the log import and export component.
#include "app/QuelbrixDoc.h"
#include "logio/BadLineTally.h"
#include "logio/LogIO.h"
#include "logio/ReplacingImport.h"
#include "platform/Cp932.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// The bad-line box when none is linked: every bad line goes on.
class GoOnAlways : public ITxtFileErrorBox {
 public:
  bool AskContinue(const std::string&) override { return true; }
};

}  // namespace

void LogIO::ImportHamlogCsv() {
  if (!hamlogCsv_.dialog) return;
  FileCommand command(env_, {"InHamlog", J("読み込むHAMLOG CSV形式ファイルを指定してください"),
                             "Hamlog CSV Log Files(*.txt/csv)|*.txt;*.csv|Hamlog CSV Files(*.csv)|*.csv|"
                             "Hamlog TXT Files(*.txt)|*.txt|All Files(*.*)|*.*||",
                             "txt", "33"});
  GoOnAlways goOn;
  BadLineTally box(text_.badLines ? *text_.badLines : goOn);
  RunReplacingImport(
      command, c_.doc,
      StoppingImportParser([&](std::string_view bytes, QsoList& out, ImportReading& reading) {
        // A file without one record line gives nothing to choose options for.
        const std::optional<std::string_view> whole = WholeLinesOf(bytes, ScanHamlogCsv(bytes), reading);
        if (!whole) return true;
        HamlogCsvImportOptions options;
        options.frequencyRemark = ReadIntSetting(c_.ini, "Hamlog", "DataImportFreq") == 1;
        if (!hamlogCsv_.dialog->Run(options)) return false;
        options.fixedSent = CutCp932(options.fixedSent, 30);
        const HamlogCsvChecks checks = hamlogCsv_.checks ? hamlogCsv_.checks() : HamlogCsvChecks{};
        ParseHamlogCsv(*whole, options, checks, box, out);
        WriteIntSetting(c_.ini, "Hamlog", "DataImportFreq", options.frequencyRemark ? 1 : 0);
        return true;
      }),
      HamlogCsvImportedLogPath);
  TellCountedBadLines(command, box);
}

}  // namespace qbx
