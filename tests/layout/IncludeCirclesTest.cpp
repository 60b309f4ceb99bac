// No circle among the includes of any folder's files (the floors keep circles between folders
// out), and the search itself on made-up files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layout/IncludeCircles.h"

namespace qbx::layout {
namespace {

namespace fs = std::filesystem;

using Circles = std::vector<std::vector<std::string>>;

// Puts the separator before each unit but the first, so {"p/A", "p/B"} reads "p/A <-> p/B" in the
// failure message.
std::string Join(const std::vector<std::string>& units) {
  std::string text;
  for (const std::string& u : units) text += (text.empty() ? "" : " <-> ") + u;
  return text;
}

// Each top folder gets a graph of its own, so an include that leads into another folder makes no
// edge here. Files directly under the root are not looked at.
TEST(IncludeCircles, NoneAmongTheFilesOfAnyFolder) {
  const fs::path root = QBX_SOURCE_ROOT;
  std::size_t folders = 0;
  for (const auto& top : fs::directory_iterator(root)) {
    if (!top.is_directory()) continue;
    std::vector<SourceText> files;
    for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
      const fs::path& p = entry.path();
      if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
      std::ifstream in(p, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      // The path is taken relative to the root, not to the top folder, because it must match the
      // way includes are written; otherwise no edge would be found.
      files.push_back({fs::relative(p, root).generic_string(), text.str()});
    }
    if (!files.empty()) ++folders;
    for (const std::vector<std::string>& circle : FindIncludeCircles(files)) ADD_FAILURE() << Join(circle);
  }
  // Without this floor a wrong root with few or no sources would pass, since no files means no
  // circles.
  EXPECT_GT(folders, 10u) << root;
}

// In the bystander case A leads to B, B to C, and only C.cpp leads back to A, as the angle include
// in C.h does not count. D includes A but nothing includes D, so it stays out, and other/X is no
// unit of the set.
TEST(IncludeCircles, MadeUpFiles) {
  struct Case {
    const char* what;
    std::vector<SourceText> files;
    Circles expected;
  };
  const Case cases[] = {
      {"a header and its source include each other: one unit, no circle",
       {{"p/A.h", "#pragma once\n"}, {"p/A.cpp", "#include \"p/A.h\"\n"}},
       {}},
      {"a chain without a way back",
       {{"p/A.cpp", "#include \"p/B.h\"\n"}, {"p/B.h", ""}, {"p/B.cpp", "#include \"p/C.h\"\n"}, {"p/C.h", ""}},
       {}},
      {"sources reaching each other's headers through a third, with a bystander",
       {{"p/A.h", ""},
        {"p/A.cpp", "#include \"p/A.h\"\n#include \"p/B.h\"\n"},
        {"p/B.h", ""},
        {"p/B.cpp", "  #  include \"p/w/C.h\"\n"},
        {"p/w/C.h", "#include <p/A.h>\n"},
        {"p/w/C.cpp", "#include \"p/A.h\"  // back to the first\n"},
        {"p/D.cpp", "#include \"p/A.h\"\n#include \"other/X.h\"\n"}},
       {{"p/A", "p/B", "p/w/C"}}},
      {"two separate circles, each found once",
       {{"p/A.h", "#include \"p/B.h\"\n"},
        {"p/B.h", "#include \"p/A.h\"\n"},
        {"q/C.cpp", "#include \"q/D.h\"\n"},
        {"q/D.h", ""},
        {"q/D.cpp", "#include \"q/C.cpp\"\n"}},
       {{"p/A", "p/B"}, {"q/C", "q/D"}}},
      {"an include in a comment line does not count",
       {{"p/A.h", "// #include \"p/B.h\"\n"}, {"p/B.h", "#include \"p/A.h\"\n"}},
       {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindIncludeCircles(c.files), c.expected) << c.what;
}

}  // namespace
}  // namespace qbx::layout
