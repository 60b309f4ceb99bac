// Shows a file the program has just written, as [CurrentData] NotepadMode selects: 0 nothing,
// 1 the text editor, 2 the program associated with the file's kind; other values nothing.
#pragma once

#include <string>

namespace qbx {

class IMessageBox;
class IProgramLauncher;

// path: UTF-8. A program that can't be started is reported in a warning box.
void OpenInViewer(int notepadMode, const std::string& path, IProgramLauncher& launcher, IMessageBox& box);

}  // namespace qbx
