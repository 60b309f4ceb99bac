/*
 * Cuts the yes/no dialog's edited text to its byte limit and picks the folder prompt, any unlisted
 * kind getting the backup one.
 */
#include "windows/CommonDialogs.h"

#include "platform/Cp932.h"

namespace qbx {

std::string YesNoReturnedText(const std::string& edited) { return CutCp932(edited, kYesNoTextMax); }

std::string BrowseForFolderPrompt(int promptKind) {
  if (promptKind == kBrowseHamlogFolder) return J("HAMLOGのﾌｫﾙﾀﾞを選択してください");
  return promptKind == 1 ? J("その他の国内コンテスト(ユーザ定義)のフォルダを選択してください")
                         : J("フォルダを選択してください(Backupというフォルダーを自動作成します)");
}

}  // namespace qbx
