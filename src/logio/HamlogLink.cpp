#include "logio/HamlogLink.h"

#include <optional>

#include "korvemat/DlHamlogLibrary.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ProcessRunner.h"
#include "platform/TrustedFile.h"

namespace qbx {

int FindHamlogDll(const std::string& programFolder, const std::string& databasePath) {
  // Without an installer's record of Hamlog's folder, the library is looked for where the
  // operator keeps the database.
  const std::string folder = FolderOf(databasePath);
  std::optional<std::string> source = FindFileNoCase(folder.empty() ? "." : folder, kHamlogLibraryFile);
  if (!source) return 0;
  return CopyFileTo(*source, JoinPath(programFolder, kHamlogLibraryFile), false) ? 1 : 0;
}

std::string HamlogToolExitMessage(int exitCode) {
  switch (exitCode) {
    case 2: return J("korvemat.exeの引数が不足しています");
    case 3:
      return J("Hamlog50.dllが読み込めませんでした\r\nhamlogのフォルダーからquelbrixのフォルダーに"
               "Hamlog50.dllをコピーしてください");
    case 4: return J("Hamlog50.dll のバージョンが5.03よりも古い");
    case 5: return J("HAMLOG.HDBをオープンできませんでした");
    case 6: return J("CSV出力ファイルをオープンできませんでした");
    default: return J("korvemat.exeのその他エラー");
  }
}

int RunHamlogTool(const HamlogToolContext& context, const std::string& databasePath, const std::string& outputPath) {
  return RunHamlogTool(context, databasePath, outputPath, HamlogToolRun{});
}

int RunHamlogTool(const HamlogToolContext& context, const std::string& databasePath, const std::string& outputPath,
                  const HamlogToolRun& run) {
  IHamlogToolHost& host = *context.host;
  host.ShowProgressWindow();
  std::optional<std::string> library = FindFileNoCase(context.programFolder, kHamlogLibraryFile);
  if (!library && FindHamlogDll(context.programFolder, databasePath) == 1)
    library = JoinPath(context.programFolder, kHamlogLibraryFile);
  if (!library) {
    host.ShowMessage(J("Hamlog50.dllが見つかりません。HamlogのフォルダーからQuelbrixのフォルダーに手動で"
                       "コピーしてください"));
    return 0;
  }
  if (databasePath.empty() || !FileExists(databasePath) || IsDirectory(databasePath)) {
    host.ShowMessage(!run.missingDatabase.empty()
                         ? run.missingDatabase
                         : J("Hamlogのhdbデータが見つかりません。\r\n「設定」ボタンを\r\n押してファイルを指定してください"));
    return 0;
  }
  ProcessRequest request;
  request.program = JoinPath(context.toolFolder, kHamlogToolFile);
  request.arguments = {databasePath, outputPath};
  if (run.everyRecord) request.arguments.push_back("1");
  // The tool is run only where no other user can change it; one that is not there fails to
  // start below.
  if (FileExists(request.program)) {
    if (const std::string why = UntrustedReason(request.program); !why.empty()) {
      host.ShowMessage(J("korvemat.exeの起動に失敗しました\r\n") + why);
      return 0;
    }
  }
  // korvemat loads the library copy by its full path; the program folder is not made a place
  // the system looks for libraries in (a library there must not replace one of the system's).
  request.environment = {std::string(korvemat::kHamlogLibraryVariable) + "=" + *library};
  host.SetProgressCaption(!run.caption.empty() ? run.caption : J("HAMLOGからデータを抽出中"));
  const ProcessOutcome outcome = context.runner->Run(request);
  if (!outcome.started) {
    host.ShowMessage(J("korvemat.exeの起動に失敗しました"));
    return 0;
  }
  if (outcome.exitCode == 1) return 1;
  host.ShowMessage(HamlogToolExitMessage(outcome.exitCode));
  return 0;
}

}  // namespace qbx
