// A grid-locator file added to the program's store: each line's call and locator (upper-cased;
// a line without a call or with no 4- or 6-character locator is skipped; the last line of a
// call wins), merged into the store, which rewrites quelbrMy.gl; the result in a message box.
#pragma once

#include <functional>
#include <string>

namespace qbx {

class GridLocatorStore;
class IMessageBox;
class IniStore;

// path: the file. beep: the warning sound of an unreadable file. ini: where the folder of a
// file that could be read is kept ([Fpath] InGL, the next file dialog's folder); null: nowhere.
void ImportGlFile(GridLocatorStore& store, const std::string& path, IMessageBox& box,
                  const std::function<void()>& beep, IniStore* ini = nullptr);

}  // namespace qbx
