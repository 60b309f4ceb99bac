#include "layout/IncludeStack.h"

#include <sstream>

namespace qbx::layout {
namespace {

// Where a path sits on the stack: its folder (the first part of the path, or the file's name
// at the top), whether it is Qt code (in the folder's ui/, or anywhere in program/, the
// composition root), and the folder's floor (0: none).
struct Place {
  std::string folder;
  bool ui = false;
  int floor = 0;
};

Place PlaceOf(const FloorTable& table, std::string_view path) {
  Place p;
  const std::size_t slash = path.find('/');
  p.folder = std::string(path.substr(0, slash));
  p.ui = slash != std::string_view::npos && (path.substr(slash + 1).starts_with("ui/") || p.folder == "program");
  const auto it = table.floorOf.find(p.folder);
  if (it != table.floorOf.end()) p.floor = it->second;
  return p;
}

// The path of a line's #include "..." or #include <...>, and whether it was quoted; an empty
// path when the line includes nothing.
struct Include {
  std::string path;
  bool quoted = false;
};

Include IncludeOf(std::string_view line) {
  auto skipBlanks = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipBlanks();
  if (!line.starts_with('#')) return {};
  line.remove_prefix(1);
  skipBlanks();
  if (!line.starts_with("include")) return {};
  line.remove_prefix(7);
  skipBlanks();
  if (line.empty() || (line.front() != '"' && line.front() != '<')) return {};
  const bool quoted = line.front() == '"';
  const std::size_t end = line.find(quoted ? '"' : '>', 1);
  if (end == std::string_view::npos) return {};
  return {std::string(line.substr(1, end - 1)), quoted};
}

std::string Describe(const Place& p) {
  std::string s = p.folder + (p.ui ? "/ui" : "");
  return p.floor > 0 ? s + " (floor " + std::to_string(p.floor) + ")" : s + " (on no floor)";
}

}  // namespace

FloorTable ReadFloorTable(std::string_view text) {
  FloorTable table;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with("#")) continue;
    const int floor = std::stoi(first);
    for (std::string folder; words >> folder;) table.floorOf[folder] = floor;
  }
  return table;
}

std::string IncludeViolation::Text() const { return file + ":" + std::to_string(line) + ": " + why; }

std::vector<IncludeViolation> CheckIncludes(const FloorTable& table, std::string_view path, std::string_view text,
                                            const std::function<bool(const std::string&)>& underSource) {
  // Without a look at the tree, an <a/b.h> is ours when the table names its folder.
  auto ours = [&](const std::string& included) {
    if (underSource) return underSource(included);
    return table.floorOf.contains(included.substr(0, included.find('/')));
  };
  std::vector<IncludeViolation> out;
  const Place from = PlaceOf(table, path);
  std::istringstream in{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const Include include = IncludeOf(line);
    const std::string& included = include.path;
    if (included.find('/') == std::string::npos) continue;  // none, or the file's own folder
    if (!include.quoted && !ours(included)) continue;       // a system or Qt header
    const Place to = PlaceOf(table, included);
    std::string why;
    if (from.floor == 0) {
      why = path.find('/') == std::string_view::npos ? std::string(path) + " is on no floor"
                                                    : "folder " + from.folder + " is on no floor";
    } else if (to.floor == 0) {
      why = "includes " + included + " from " + Describe(to);
    } else if (to.ui && !from.ui && path.find('/') != std::string_view::npos) {
      why = Describe(from) + " includes " + included + ": Qt code, only a ui/ folder may include it";
    } else if (to.folder != from.folder && to.floor >= from.floor) {
      why = Describe(from) + " includes " + included + " of " + Describe(to) +
            (to.floor == from.floor ? ": the same floor" : ": a higher floor");
    }
    if (!why.empty()) out.push_back({std::string(path), number, included, why});
  }
  return out;
}

}  // namespace qbx::layout
