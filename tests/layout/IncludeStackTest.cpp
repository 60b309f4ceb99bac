// Every include under src/ against the floors of src/floors.txt, and the check itself on
// small cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layout/IncludeStack.h"

namespace qbx::layout {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(IncludeStack, EveryIncludeUnderSrcFollowsTheFloors) {
  const FloorTable table = ReadFloorTable(ReadText(QBX_FLOORS_FILE));
  ASSERT_FALSE(table.floorOf.empty()) << QBX_FLOORS_FILE;
  const fs::path root = QBX_SOURCE_ROOT;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    ++files;
    for (const IncludeViolation& v : CheckIncludes(table, fs::relative(p, root).generic_string(), ReadText(p),
                                                   [&root](const std::string& inc) { return fs::exists(root / inc); }))
      ADD_FAILURE() << v.Text();
  }
  EXPECT_GT(files, 0) << root;
  // A folder of the tree that the table does not name would escape the check above only in
  // the includes it makes; say so at once.
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.is_directory())
      EXPECT_TRUE(table.floorOf.contains(entry.path().filename().string()))
          << entry.path().filename() << " is on no floor of " << QBX_FLOORS_FILE;
}

TEST(IncludeStack, AViewHeaderInScoringIsNamedWithItsLine) {
  const FloorTable table = ReadFloorTable("7 scoring\n11 view\n");
  const std::string text = "#include \"scoring/Points.h\"\n\n#include \"view/EntryView.h\"\n";
  const auto found = CheckIncludes(table, "scoring/Points.cpp", text);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].file, "scoring/Points.cpp");
  EXPECT_EQ(found[0].line, 3);
  EXPECT_EQ(found[0].include, "view/EntryView.h");
  EXPECT_TRUE(found[0].Text().starts_with("scoring/Points.cpp:3: ")) << found[0].Text();
}

TEST(IncludeStack, WhatEachPlaceMayInclude) {
  const FloorTable table = ReadFloorTable(
      "# comment\n"
      "1 platform\n"
      "3 ports windows\n"
      "5 station dupe\n"
      "11 view\n"
      "12 program\n");
  struct Case {
    const char* file;
    const char* include;
    bool allowed;
  };
  const Case cases[] = {
      {"dupe/Cache.cpp", "ports/IDupeCheck.h", true},          // a lower floor
      {"dupe/Cache.cpp", "dupe/Cache.h", true},                // its own folder
      {"dupe/Cache.cpp", "Local.h", true},                     // no folder: its own
      {"ports/IDupeCheck.h", "dupe/Cache.h", false},           // a higher floor
      {"station/Line.h", "dupe/Cache.h", false},               // a sibling on its floor
      {"windows/Frame.h", "ports/IRig.h", false},              // a sibling on its floor
      {"dupe/ui/Dialog.cpp", "dupe/Cache.h", true},            // ui/ counts as its folder
      {"dupe/ui/Dialog.cpp", "windows/ui/Frame.h", true},      // a lower ui/
      {"dupe/ui/Dialog.cpp", "station/ui/Panel.h", false},     // a sibling's ui/
      {"dupe/Cache.cpp", "dupe/ui/Dialog.h", false},           // Qt code from outside ui/
      {"dupe/Cache.cpp", "windows/ui/Frame.h", false},         // Qt code from outside ui/
      {"dupe/Cache.cpp", "cluster/Spot.h", false},             // a folder on no floor
      {"cluster/Spot.cpp", "platform/Clock.h", false},         // from a folder on no floor
      {"program/main.cpp", "dupe/ui/Dialog.h", true},          // the program is on top
      {"program/wiring/Rig.cpp", "view/ui/Frame.h", true},     // all of it Qt code
      {"view/ui/Frame.cpp", "program/wiring/Rig.h", false},    // nothing includes the program
  };
  for (const Case& c : cases) {
    const auto found = CheckIncludes(table, c.file, std::string("#include \"") + c.include + "\"\n");
    EXPECT_EQ(found.empty(), c.allowed) << c.file << " -> " << c.include << (found.empty() ? "" : ": " + found[0].why);
  }
}

TEST(IncludeStack, AngleIncludesOfTheTreeAreCheckedLikeQuotedOnes) {
  const FloorTable table = ReadFloorTable("1 platform\n4 contest\n10 net\n11 view\n");
  const std::string text =
      "#include <view/EntryView.h>\n"    // 1: a higher floor, in angle brackets
      "#include <platform/Clock.h>\n"    // 2: a lower floor
      "#include <sys/socket.h>\n"        // 3: the system's
      "#include <QtCore/QObject>\n"      // 4: Qt's
      "#  include   <view/ui/Grid.h>\n"  // 5: Qt code of a higher floor, spaced out
      "#include <vector>\n"              // 6: no folder
      "#include <net/if.h>\n";           // 7: the system's, though a folder of the tree is so named
  // Looking at the tree, only what it holds counts; without a look, every folder it names.
  const auto inTree = [](const std::string& inc) { return inc.starts_with("view/") || inc.starts_with("platform/"); };
  std::vector<int> lines;
  for (const IncludeViolation& v : CheckIncludes(table, "contest/Rules.cpp", text, inTree)) lines.push_back(v.line);
  EXPECT_EQ(lines, (std::vector<int>{1, 5}));
  lines.clear();
  for (const IncludeViolation& v : CheckIncludes(table, "contest/Rules.cpp", text)) lines.push_back(v.line);
  EXPECT_EQ(lines, (std::vector<int>{1, 5, 7}));
}

}  // namespace
}  // namespace qbx::layout
