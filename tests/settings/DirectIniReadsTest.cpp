// Settings are read through the catalogue. Files outside it that still read the settings file
// directly (IniStore's GetInt, GetString, GetBinary and HasKey, the platform's ReadIniPath) are
// listed in tests/data/settings/direct-ini-reads.txt with their counts, to be moved into the
// catalogue: a file that reads more than its count, or a file not on the list, fails by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/DataFile.h"

namespace qbx {
namespace {

using FileTexts = std::map<std::string, std::string>;  // path under src/ -> text
using ReadCounts = std::map<std::string, int>;

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Calls of `name(` in a text; with `member` only as `.name(` or `->name(`.
int CountCalls(std::string_view text, std::string_view name, bool member) {
  int count = 0;
  for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if (end < text.size() && IsIdentChar(text[end])) continue;
    std::size_t paren = end;
    while (paren < text.size() && (text[paren] == ' ' || text[paren] == '\t')) ++paren;
    if (paren >= text.size() || text[paren] != '(') continue;
    if (member) {
      const bool dot = at >= 1 && text[at - 1] == '.';
      const bool arrow = at >= 2 && text[at - 2] == '-' && text[at - 1] == '>';
      if (!dot && !arrow) continue;
    } else if (at >= 1 && (IsIdentChar(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == '>')) {
      continue;
    }
    ++count;
  }
  return count;
}

// The catalogue (src/settings) and the platform's store (src/platform) may read directly.
bool MayReadDirectly(const std::string& path) {
  return path.rfind("settings/", 0) == 0 || path.rfind("platform/", 0) == 0;
}

ReadCounts CountDirectReads(const FileTexts& files) {
  ReadCounts counts;
  for (const auto& [path, text] : files) {
    if (MayReadDirectly(path)) continue;
    int n = CountCalls(text, "ReadIniPath", false);
    for (std::string_view m : {"GetInt", "GetString", "GetBinary", "HasKey"}) n += CountCalls(text, m, true);
    if (n > 0) counts[path] = n;
  }
  return counts;
}

std::vector<std::string> Violations(const ReadCounts& counts, const ReadCounts& allowed) {
  std::vector<std::string> out;
  for (const auto& [path, n] : counts) {
    const auto it = allowed.find(path);
    if (it == allowed.end()) {
      out.push_back(path + ": " + std::to_string(n) + " direct settings reads, none allowed");
    } else if (n > it->second) {
      out.push_back(path + ": " + std::to_string(n) + " direct settings reads, " +
                    std::to_string(it->second) + " allowed");
    }
  }
  return out;
}

ReadCounts ParseAllowed(const std::vector<std::string>& lines) {
  ReadCounts allowed;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string path;
    int n = 0;
    if (words >> path >> n) allowed[path] = n;
  }
  return allowed;
}

FileTexts SourceTree() {
  namespace fs = std::filesystem;
  FileTexts files;
  const fs::path root(QBX_SOURCE_ROOT);
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files[fs::relative(e.path(), root).generic_string()] = text.str();
  }
  return files;
}

TEST(DirectIniReads, NoNewDirectReadsOutsideTheCatalogue) {
  std::vector<std::string> lines;
  ASSERT_TRUE(test::ReadDataLines("settings/direct-ini-reads.txt", lines));
  const FileTexts tree = SourceTree();
  ASSERT_GT(tree.size(), 100u);
  for (const std::string& v : Violations(CountDirectReads(tree), ParseAllowed(lines))) {
    ADD_FAILURE() << v << " (read it through the settings catalogue)";
  }
}

TEST(DirectIniReads, CountsCallsAndNamesTheFilesOverTheirCount) {
  const FileTexts files = {
      // Three reads where two are allowed; the look-alikes are not reads.
      {"rig/Old.cpp",
       "int a = ini.GetInt(\"RIGCTL\", \"A\", 0);\n"
       "std::string b = ini_->GetString (\"RIGCTL\", \"B\", \"\");\n"
       "if (s.ini.HasKey(\"RIGCTL\", \"C\")) {}\n"
       "int GetInt(int x);  list.GetIntList(); MyReadIniPath(x); GetString(\"not a member\");\n"},
      {"view/New.cpp", "auto p = ReadIniPath(ini, \"Fpath\", \"Log\");\n"},
      {"cluster/Fewer.cpp", "std::vector<std::uint8_t> v; ini.GetBinary(\"CW\", \"DA\", v);\n"},
      {"cluster/NoReads.cpp", "int x = ReadIntSetting(ini, \"CW\", \"A\");\n"},
      {"settings/catalogue/Load.cpp", "ini.GetInt(\"A\", \"b\", 0); ini.GetString(\"A\", \"c\", \"\");\n"},
      {"platform/IniPaths.cpp", "ini.GetString(section, key, \"\");\n"},
  };
  const ReadCounts counts = CountDirectReads(files);
  EXPECT_EQ(counts, (ReadCounts{{"cluster/Fewer.cpp", 1}, {"rig/Old.cpp", 3}, {"view/New.cpp", 1}}));

  const ReadCounts allowed = ParseAllowed({"rig/Old.cpp 2", "cluster/Fewer.cpp 4"});
  EXPECT_EQ(Violations(counts, allowed),
            (std::vector<std::string>{"rig/Old.cpp: 3 direct settings reads, 2 allowed",
                                      "view/New.cpp: 1 direct settings reads, none allowed"}));
}

}  // namespace
}  // namespace qbx
