// Reading the data files under tests/data that tables of the program are compared with.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qbx::test {

// The lines of a file under tests/data (name relative to it), less empty lines and lines that
// start with '#'; false when the file can't be opened.
bool ReadDataLines(const std::string& name, std::vector<std::string>& lines);

// The tab-separated fields of a line (a last empty field is dropped).
std::vector<std::string> SplitTabs(const std::string& line);

// Lines of a name followed by numbers: the numbers of each name.
std::map<std::string, std::set<int>> NamedNumberSets(const std::vector<std::string>& lines);

}  // namespace qbx::test
