/*
 * Reads filtered lines from a data file, for splitting on tabs or grouping into number sets by
 * leading word.
 */
#include "support/DataFile.h"

#include <fstream>
#include <sstream>

namespace qbx::test {

bool ReadDataLines(const std::string& name, std::vector<std::string>& lines) {
  std::ifstream in(std::string(QBX_TEST_DATA_DIR) + "/" + name);
  if (!in.good()) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Appended after whatever the caller's vector already holds.
    lines.push_back(line);
  }
  return true;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream ss(line);
  std::string f;
  while (std::getline(ss, f, '\t')) out.push_back(f);
  return out;
}

std::map<std::string, std::set<int>> NamedNumberSets(const std::vector<std::string>& lines) {
  std::map<std::string, std::set<int>> sets;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    // Parsing stops at the first non-number: "A 1 2 x 3" gives {1, 2}; a name without numbers gets
    // no entry.
    int n;
    while (words >> n) sets[name].insert(n);
  }
  return sets;
}

}  // namespace qbx::test
