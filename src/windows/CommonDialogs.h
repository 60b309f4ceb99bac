// The small modal dialogs many windows share: the yes/no/cancel question with an editable text
// (CDlgYesNo), the one-line input with a prompt (CDlgInputGeneral), the edit box
// (CDlgEditBoxGeneral) and the folder picker (BrowseForFolder). Core code asks through
// ICommonDialogs; the Qt dialogs answer on screen, tests answer from a script. Texts are CP932.
#pragma once

#include <cstddef>
#include <string>

namespace qbx {

// What CDlgYesNo shows; every member set by the caller, both flags included.
struct YesNoRequest {
  std::string title;
  std::string text;           // the question; after Yes the edited text
  std::string yesCaption;     // the first button
  std::string noCaption;      // the second button
  std::string cancelCaption;  // the third button
  int noEnabled = 1;          // 0: the No button cannot be pressed
  int textReadOnly = 0;       // 1: the text cannot be edited
};

// CDlgYesNo's results.
constexpr int kYesNoYes = 1;
constexpr int kYesNoNo = 0;
constexpr int kYesNoCancelButton = -1;
constexpr int kYesNoClosed = 2;  // Esc or the close box

// The longest text Yes hands back, in bytes.
constexpr std::size_t kYesNoTextMax = 255;
// The edited text as Yes hands it back: its first 255 bytes, no character split.
std::string YesNoReturnedText(const std::string& edited);

// BrowseForFolder's prompt: kind 1 the folder of user-defined contest files, kind 2 Hamlog's
// folder, any other the backup folder.
inline constexpr int kBrowseHamlogFolder = 2;
std::string BrowseForFolderPrompt(int promptKind);

class ICommonDialogs {
 public:
  virtual ~ICommonDialogs() = default;
  // CDlgYesNo: 1 Yes (request.text := the edited text), 0 No, -1 the Cancel button, 2 Esc or
  // the close box.
  virtual int YesNo(YesNoRequest& request) = 0;
  // CDlgInputGeneral: 1 OK with the input in text, 2 otherwise (text unchanged).
  virtual int InputGeneral(const std::string& title, const std::string& prompt, std::string& text) = 0;
  // CDlgEditBoxGeneral: 1 OK with the edited text, 2 otherwise (text unchanged).
  virtual int EditBoxGeneral(const std::string& title, std::string& text) = 0;
  // 1 with the chosen folder in path; 2 when cancelled (path emptied). initialFolder empty:
  // the dialog's own start.
  virtual int BrowseForFolder(const std::string& initialFolder, std::string& path, int promptKind) = 0;
};

}  // namespace qbx
