// The include graph of a set of source files and the circles in it: a header and its source
// count as one unit (the file's path without its extension), an edge is a quoted include of
// another unit of the set, and a circle is a group of units each of which reaches every other.
#pragma once

#include <string>
#include <vector>

namespace qbx::layout {

struct SourceText {
  std::string path;  // relative to the source root, as the includes name it ("program/Foo.cpp")
  std::string text;
};

// Each circle as its units in name order; the circles in the order of their first unit.
std::vector<std::vector<std::string>> FindIncludeCircles(const std::vector<SourceText>& files);

}  // namespace qbx::layout
