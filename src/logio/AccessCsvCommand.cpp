// The Access CSV command of the log import and export component.
#include "app/QuelbrixDoc.h"
#include "logio/LogIO.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

// The settings step: the per-band station data in, the dialog, the data out.
class AccessOptionsStep : public IExportOptions {
 public:
  // Holds references, so what the dialog changes reaches the caller's options; both objects must
  // outlive the step.
  AccessOptionsStep(IAccessDialog& dialog, AccessOptions& options) : dialog_(dialog), options_(options) {}
  // Only the station data are stored between exports. The QTH number, remarks, code rule and
  // locator choice start from their defaults each time.
  void Load(IniStore& ini) override { options_.station = LoadAccessStationData(ini, options_.show18); }
  bool Run() override { return dialog_.Run(options_); }
  void Save(IniStore& ini) override { SaveAccessStationData(ini, options_.station, options_.show18); }

 private:
  IAccessDialog& dialog_;
  AccessOptions& options_;
};

}  // namespace

void LogIO::WriteAccessCsv() {
  if (!access_.dialog) return;
  FileCommand command(env_, {"Access", J("ログデータ(Access)保存のファイル名を入力してください"),
                             "ACCESS Files(*.csv)|*.csv|All Files(*.*)|*.*||", "csv", "20"});
  AccessOptions options;
  // Set before the step runs, because Load and Save build their keys from it.
  options.show18 = c_.show18 && c_.show18();
  options.contest = text_.contest ? text_.contest() : 0;
  AccessOptionsStep step(*access_.dialog, options);
  // Captures by reference, so the lines use the options as they stand when the text is built.
  command.RunExport(&step, [&]() -> std::optional<std::string> {
    std::string text;
    // Fetched once for the whole log. Without a lookup each QSO counts as not foreign, which puts
    // 1 in its DX column.
    const AccessEntityLookup entity = access_.entities ? access_.entities() : AccessEntityLookup{};
    const QsoList& log = c_.doc.GetQsoList();
    text.reserve(log.size() * 128);
    for (const CQsoData& q : log)
      text += AccessLineOf(q, options, entity ? entity(q.GetCall()) : AccessEntity{});
    return text;
  });
}

}  // namespace qbx
