#include "logio/LogIO.h"

#include "app/QuelbrixDoc.h"
#include "logio/ExportHelpers.h"
#include "logio/LogText.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {

LogIO::LogIO(LogIOContext context) : c_(std::move(context)) {
  env_.ini = &c_.ini;
  env_.dialog = &c_.dialog;
  env_.box = &c_.box;
  env_.beep = c_.beep;
  env_.logPath = [this] { return c_.doc.GetPathName(); };
  env_.writer = [this](const std::string& path, std::string_view data) { return c_.doc.WriteWholeFile(path, data); };
  env_.openInViewer = c_.openInViewer;
  env_.gate = &gate_;
}

int LogIO::IsQtcOnlyRemark(const std::string& remarks) { return qbx::IsQtcOnlyRemark(remarks); }

bool LogIO::OnCommand(int command) {
  switch (command) {
    case logio_cmd::kLogTextWithRemarks: WriteLogText(1); return true;
    case logio_cmd::kLogTextPlain: WriteLogText(0); return true;
    case logio_cmd::kCabrilloV2: WriteCabrillo(2); return true;
    case logio_cmd::kCabrilloV3: WriteCabrillo(3); return true;
    default: return false;
  }
}

void LogIO::WriteLogText(int withRemarks) {
  FileCommand command(env_, {"OldTxtLog", J("ログ出力のファイル名を入力してください"),
                             "Log Files(*.txt)|*.txt|All Files(*.*)|*.*||", "txt", "22"});
  command.RunExport(nullptr, [&]() -> std::optional<std::string> {
    return LogTextOf(c_.doc.GetQsoList(), withRemarks == 1, c_.show18 && c_.show18());
  });
}

}  // namespace qbx

namespace qbx {

void LogIO::SetCabrilloLinks(CabrilloCommandEnv env) {
  env.files = env_;
  env.myLocationIsJapan = [this, contest = env.contest] { return CheckMyLocationIsJapan(contest ? contest() : 0); };
  cabrillo_ = std::move(env);
}

int LogIO::CheckMyLocationIsJapan(int contest) {
  return japanCheck_.CheckMyLocationIsJapan(contest, c_.ini.GetInt("MYLOC", "ITUZONE", 45),
                                            c_.ini.GetInt("MYLOC", "WWZONE", 25),
                                            c_.ini.GetString("MYLOC", "CONTINENT", "AS"),
                                            c_.ini.GetString("MYLOC", "ENTITY", "JA"));
}

void LogIO::WriteCabrillo(int version) {
  if (!cabrillo_) return;
  qbx::WriteCabrillo(version, *cabrillo_);
}

}  // namespace qbx
