// The view's commands that hand a job to another program: the help file, the home page, a new
// mail, the program folder and a data file in the text editor; and OpenInViewer, which shows a
// file the program has just written as [CurrentData] NotepadMode selects.
#pragma once

#include <functional>
#include <string>

#include "app/FileDialog.h"
#include "app/MenuCommandIds.h"
#include "platform/Desktop.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {


// Opens [URL] QQ7QQQ (an empty or earlier address is replaced by the home page first); a
// failure is reported. Shared with the About box's news link.
bool OpenHomePage(IniStore& ini, IDesktopOpener& opener, IMessageBox& box);
// Opens the contact address as a mail link; a failure is reported.
bool OpenContactMail(IDesktopOpener& opener, IMessageBox& box);

class EntryViewHelpCommands {
 public:
  struct Context {
    IniStore& ini;
    std::string programFolder;
    IDesktopOpener& opener;
    IProcessStarter& starter;
    IMessageBox& box;
    IFileDialog& fileDialog;
    std::function<int()> notepadMode;  // [CurrentData] NotepadMode as the view holds it
  };
  explicit EntryViewHelpCommands(Context c) : c_(std::move(c)) {}

  // Runs a command; false when it is not one of these.
  bool OnCommand(int command);

  void OnHelpContents();
  void OnOpenHomePage() { OpenHomePage(c_.ini, c_.opener, c_.box); }
  void OnSendMail();
  void OnOpenProgramFolder() { c_.opener.OpenPath(c_.programFolder); }
  void OnEditFileInNotepad();
  // Path: UTF-8.
  void OpenInViewer(const std::string& path);

  // The open dialog of the text-editor command.
  static FileDialogRequest EditFileRequest();

 private:
  // [CurrentData] TextEditor, else the desktop's program for the file; false on failure.
  bool StartTextEditor(const std::string& path);
  void Warn(const char* utf8);
  Context c_;
};

}  // namespace qbx
