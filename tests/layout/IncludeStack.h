// The folder stack of the source tree (src/floors.txt) and the check of one source file's
// includes against it: a folder includes only folders of lower floors, a folder's ui/ counts as
// the folder and may include the ui/ of lower floors, code outside ui/ includes no ui/, and a
// file at the top of the tree (the program, Qt and all) stands on the floor the table gives
// its name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qbx::layout {

struct FloorTable {
  std::map<std::string, int> floorOf;  // folder (or top-level file) -> floor
};

// One line per floor: the floor number, then its folders; '#' starts a comment line.
FloorTable ReadFloorTable(std::string_view text);

struct IncludeViolation {
  std::string file;     // as given
  int line = 0;         // 1-based
  std::string include;  // the included path
  std::string why;

  std::string Text() const;  // "file:line: why"
};

// The includes of one file that the table does not allow. path is relative to the source root
// ("scoring/Points.cpp", "view/ui/MainFrame.h", "main.cpp"); includes without a folder are the
// file's own folder's and always allowed. Quoted includes are always the tree's; an <a/b.h>
// is checked when underSource says the tree holds it (without underSource: when the table
// names its folder), so <sys/socket.h> or <QtCore/QObject> pass but <view/EntryView.h> counts.
std::vector<IncludeViolation> CheckIncludes(const FloorTable& table, std::string_view path, std::string_view text,
                                            const std::function<bool(const std::string&)>& underSource = {});

}  // namespace qbx::layout
