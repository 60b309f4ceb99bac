/*
 * Checks how the cluster node list is parsed from text, formatted back and kept on disk. Parsing
 * and formatting are held together by round trips: what is written must read back as the same
 * nodes. The file tests use a temporary folder and show that a saved user list takes precedence
 * over the shipped one, and that a failed save leaves the old list unchanged.
 */
#include "cluster/NodeList.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// A host without a colon gets port 23, but a colon with nothing after it gives 0. Non-digits in
// the port are skipped, so 7x3 is 73, and an overflowing number ends at 65536. One separator after
// the host is consumed and further blanks stay in the remarks. A line without a host is refused.
TEST(NodeListTest, ReadsLinesByTheTable) {
  struct Case {
    const char* line;
    bool kept;
    ClusterNode node;
  } cases[] = {
      {"QQ1NODE host.example:7300 my node", true, {"QQ1NODE", "host.example", 7300, "my node"}},
      {"QQ1NODE host.example:", true, {"QQ1NODE", "host.example", 0, ""}},
      {"QQ1NODE host.example", true, {"QQ1NODE", "host.example", 23, ""}},
      {"QQ1NODE\t10.0.0.1:7x3\tremark", true, {"QQ1NODE", "10.0.0.1", 73, "remark"}},
      {"QQ1NODE h:99999999999999999999", true, {"QQ1NODE", "h", 65536, ""}},
      {"  QQ1NODE   host.example   far  ", true, {"QQ1NODE", "host.example", 23, "  far  "}},
      {"QQ1NODE", false, {}},
      {"QQ1NODE :7300", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ClusterNode node;
    ASSERT_EQ(ParseNodeLine(c.line, node), c.kept);
    if (c.kept) EXPECT_EQ(node, c.node);
  }
}

TEST(NodeListTest, WritesAndReadsBackTheSameNodes) {
  const std::vector<ClusterNode> nodes = {
      {"QQ1NODE", "host.example", 23, "my node  with blanks"},
      {"QQ2NODE", "10.1.2.3", 7300, " leading blank"},
      {"QQ3NODE", "h3", 0, ""},
      {J("ノード"), "h4", 8000, J("日本語の備考")},
  };
  const std::string text = FormatNodeList(nodes);
  // Port 23 is left out of the text because the reader supplies it for a bare host.
  EXPECT_EQ(text.substr(0, text.find("\r\n") + 2), "QQ1NODE\thost.example\tmy node  with blanks\r\n");
  EXPECT_NE(text.find("10.1.2.3:7300\t"), std::string::npos);
  EXPECT_EQ(ParseNodeList(text), nodes);

  std::string lf = text;
  std::erase(lf, '\r');
  lf.pop_back();  // last line without newline
  EXPECT_EQ(ParseNodeList(lf), nodes);
}

TEST(NodeListTest, WritingCutsLongFieldsAndKeepsOneNodePerLine) {
  // 62 letters and a two-byte character make 64 bytes. The character is dropped whole, so 62 bytes
  // remain.
  const std::string longName = std::string(62, 'A') + J("あ");  // the cut falls inside "あ"
  const std::vector<ClusterNode> nodes = {{longName, "h", 23, "one\r\ntwo"}};
  const std::vector<ClusterNode> back = ParseNodeList(FormatNodeList(nodes));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].name, std::string(62, 'A'));
  // CR and LF each become one blank, hence the two blanks.
  EXPECT_EQ(back[0].remarks, "one  two");
}

TEST(NodeListTest, ReadsTheUsersListBeforeTheShippedOne) {
  TempFolder dir;
  std::vector<ClusterNode> nodes;
  NodeListResult missing = ReadNodeList(dir.path(), nodes);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, J("ノードリストnode.txtが見つかりませんでした"));
  EXPECT_TRUE(nodes.empty());

  // The mixed-case name shows that the shipped list is found whatever its letter case.
  dir.Write("Node.TXT", "SHIP host.ship:7000\r\n");
  ASSERT_TRUE(ReadNodeList(dir.path(), nodes).ok);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].name, "SHIP");

  nodes.push_back({"MINE", "host.mine", 23, "added"});
  ASSERT_TRUE(SaveNodeList(dir.path(), nodes).ok);
  // Empty remarks still leave their tab at the end of the line.
  EXPECT_EQ(*ReadWholeFile(dir.File("nodeMy.txt")), "SHIP\thost.ship:7000\t\r\nMINE\thost.mine\tadded\r\n");
  std::vector<ClusterNode> again;
  ASSERT_TRUE(ReadNodeList(dir.path(), again).ok);
  EXPECT_EQ(again, nodes);
}

TEST(NodeListTest, AFailedSaveTellsWhyAndLeavesTheOldFile) {
  TempFolder dir;
  const NodeListResult missing = SaveNodeList(dir.File("gone"), {{"NEW", "h", 23, ""}});
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message.rfind(J("ノードリストnodeMy.txtを保存できませんでした"), 0), 0u);
  // Being longer than the fixed text shows that a reason follows it.
  EXPECT_GT(missing.message.size(), J("ノードリストnodeMy.txtを保存できませんでした").size());

  if (::geteuid() == 0) return;  // root writes into read-only folders
  dir.Write("nodeMy.txt", "OLD h\r\n");
  ::chmod(dir.path().c_str(), 0500);
  // The folder refuses new entries while the old file itself stays writable, so a save that wrote
  // in place would succeed here.
  const NodeListResult r = SaveNodeList(dir.path(), {{"NEW", "h", 23, ""}});
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(*ReadWholeFile(dir.File("nodeMy.txt")), "OLD h\r\n");
}

}  // namespace
}  // namespace qbx
