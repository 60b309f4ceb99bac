// A grid-locator file added to the program's store: each line's call and locator (upper-cased;
// a line without a call or with no 4- or 6-character locator is skipped; the last line of a
// call wins), merged into the store, which rewrites quelbrMy.gl; the result in a message box.
#pragma once

#include <functional>
#include <string>

namespace qbx {

class GridLocatorStore;
class IMessageBox;

// path: the file (CP932 bytes of a path). beep: the warning sound of an unreadable file.
void ImportGlFile(GridLocatorStore& store, const std::string& path, IMessageBox& box,
                  const std::function<void()>& beep);

}  // namespace qbx
