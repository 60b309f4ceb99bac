/*
 * Turns source texts into a graph and returns the groups of units that include each other. Paths
 * and includes are both cut down to units by the same function, so they meet under one name. The
 * graph is complete before the search begins, and the search keeps its numbering and stack in
 * local variables shared with a recursive lambda.
 */
#include "layout/IncludeCircles.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace qbx::layout {
namespace {

// A dot before the last slash belongs to a folder, so "p/A.cpp" becomes "p/A" but "a.b/C" stays
// whole.
std::string UnitOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

// The quoted includes of the text ("#  include  "a/b.h"" counts; <...> and comments do not).
std::vector<std::string> QuotedIncludes(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
    const std::size_t open = line.find('"', at + 7);
    if (open == std::string::npos) continue;
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos) continue;
    found.push_back(line.substr(open + 1, close - open - 1));
  }
  return found;
}

}  // namespace

std::vector<std::vector<std::string>> FindIncludeCircles(const std::vector<SourceText>& files) {
  std::map<std::string, std::set<std::string>> edges;
  // Every unit becomes a key first, so the test below knows units whose files come later, and
  // visit adds no key while the last loop walks the map.
  for (const SourceText& f : files) edges[UnitOf(f.path)];
  for (const SourceText& f : files) {
    const std::string from = UnitOf(f.path);
    for (const std::string& include : QuotedIncludes(f.text)) {
      const std::string to = UnitOf(include);
      if (to != from && edges.contains(to)) edges[from].insert(to);
    }
  }

  // Tarjan's strongly connected components.
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::vector<std::string>> circles;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    for (const std::string& w : edges[v]) {
      if (!index.contains(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.contains(w)) {
        // Only units still on the stack count; one already taken off belongs to a finished group.
        low[v] = std::min(low[v], index[w]);
      }
    }
    // When low equals index, v was the first of its group to be visited, and the group is v and
    // all above it on the stack.
    if (low[v] != index[v]) return;
    std::vector<std::string> group;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      group.push_back(w);
    } while (w != v);
    // A lone unit is no circle, as edges to itself were left out.
    if (group.size() < 2) return;
    std::sort(group.begin(), group.end());
    circles.push_back(std::move(group));
  };
  for (const auto& [unit, to] : edges)
    if (!index.contains(unit)) visit(unit);
  std::sort(circles.begin(), circles.end());
  return circles;
}

}  // namespace qbx::layout
