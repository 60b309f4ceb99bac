/*
 * Hands jobs to other programs: the help file, the home page, mail and the opening of data files.
 * OnCommand maps a menu id to its handler and returns false for an id it does not know, so the
 * caller can tell that nothing was run. Most handlers turn a failed start into a message box.
 * Settings text is converted from CP932 to UTF-8 before it reaches the desktop or a process.
 */
#include "view/EntryViewHelpCommands.h"

#include "app/ProgramAddresses.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

bool OpenHomePage(IniStore& ini, IDesktopOpener& opener, IMessageBox& box) {
  const std::string stored = ini.GetString("URL", "QQ7QQQ", "");
  // The earlier addresses are empty until the home page moves: only an empty entry is replaced.
  if (stored.empty() || (*kHomePageOld1 && stored == kHomePageOld1) || (*kHomePageOld2 && stored == kHomePageOld2))
    ini.WriteString("URL", "QQ7QQQ", kHomePage);
  // Read again so that an address written just above is the one opened; kHomePage stands in if the
  // entry is missing.
  const std::string url = ini.GetString("URL", "QQ7QQQ", kHomePage);
  if (opener.OpenUrl(Cp932ToUtf8(url))) return true;
  box.Show(J("QQ7QQQﾎｰﾑﾍﾟｰｼﾞを開けませんでした"), "", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

bool OpenContactMail(IDesktopOpener& opener, IMessageBox& box) {
  if (opener.OpenUrl(std::string("mailto:") + kContactMail)) return true;
  box.Show(J("mailを開けませんでした"), "", MB_OK | MB_ICONEXCLAMATION);
  return false;
}

bool EntryViewHelpCommands::OnCommand(int command) {
  switch (command) {
    case help_cmd::kHelpContents: OnHelpContents(); return true;
    case help_cmd::kOpenHomePage: OnOpenHomePage(); return true;
    case help_cmd::kSendMail: OnSendMail(); return true;
    case help_cmd::kOpenProgramFolder: OnOpenProgramFolder(); return true;
    case help_cmd::kEditFileInNotepad: OnEditFileInNotepad(); return true;
    default: return false;
  }
}

void EntryViewHelpCommands::Warn(const char* utf8) {
  c_.box.Show(J(utf8), "", MB_OK | MB_ICONEXCLAMATION);
}

void EntryViewHelpCommands::OnHelpContents() {
  // A missing file and a failed start give the same warning; OpenPath is not tried without a file.
  const auto help = FindFileNoCase(c_.programFolder, "QBXHELP.CHM");
  if (!help || !c_.opener.OpenPath(*help)) Warn("HELPファイルの起動に失敗しました");
}

void EntryViewHelpCommands::OnSendMail() {
  const std::string call = c_.ini.GetString("MYLOC", "CALL", "");
  if (!c_.opener.OpenUrl("mailto:?subject=" + Cp932ToUtf8(call))) Warn("メーラの起動に失敗しました");
}

// The filter is a chain of label and pattern pairs split by bars and closed by a double bar, so a
// new file type needs both parts.
FileDialogRequest EntryViewHelpCommands::EditFileRequest() {
  FileDialogRequest r;
  r.save = false;
  r.title = J("読み込むnotepadファイルを指定してください");
  r.filter =
      "Data Files(*.md,*.txt,*.pck,*.adi,*.csv,*.log,*.gl)|*.md;*.txt;*.pck;*.adi;*.csv;*.log;*.gl|"
      "MD Files(*.md)|*.md|Text Files(*.txt)|*.txt|Partial Check Files(*.pck)|*.pck|"
      "Cabrillo Files(*.log)|*.log|ADIF & CSV Files(*.adi,*.csv)|*.adi;*.csv|"
      "Grid Locator Files(*.gl)|*.gl|All Files(*.*)|*.*||";
  return r;
}

void EntryViewHelpCommands::OnEditFileInNotepad() {
  const auto path = c_.fileDialog.Ask(EditFileRequest());
  // No path means nothing was chosen, so the command ends without a warning.
  if (!path) return;
  if (!StartTextEditor(*path)) Warn("notepadの起動に失敗しました");
}

bool EntryViewHelpCommands::StartTextEditor(const std::string& path) {
  const std::string editor = Cp932ToUtf8(c_.ini.GetString("CurrentData", "TextEditor", ""));
  if (editor.empty()) return c_.opener.OpenPath(path);
  return c_.starter.StartDetached(editor, {path});
}

void EntryViewHelpCommands::OpenInViewer(const std::string& path) {
  // Without a callback the mode is 0, and modes other than 1 and 2 open nothing.
  const int mode = c_.notepadMode ? c_.notepadMode() : 0;
  if (mode == 1) {
    if (!StartTextEditor(path)) Warn("notepadの起動に失敗しました");
  } else if (mode == 2) {
    if (!c_.opener.OpenPath(path)) Warn("拡張子関連付けAPの起動に失敗しました");
  }
}

}  // namespace qbx
