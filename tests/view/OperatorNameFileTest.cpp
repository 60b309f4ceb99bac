// The operator-name file: thirty CRLF lines of at most 19 bytes written; CRLF, LF, short and
// unterminated files read back without losing a character; long lines split, not cut.
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TempFolder.h"
#include "view/OperatorNameFile.h"

namespace qbx {
namespace {

TEST(OperatorNameFileTest, SavedAsThirtyLinesOfNineteenBytes) {
  OpNames names;
  names[0] = "TARO";
  names[1] = "ABCDEFGHIJKLMNOPQRST";
  names[3] = J("山田太郎山田太郎山田");  // 20 bytes: the last character does not fit in 19
  const std::string file = FormatOpNameFile(names);
  std::string want = "TARO\r\nABCDEFGHIJKLMNOPQRS\r\n\r\n" + J("山田太郎山田太郎山") + "\r\n";
  for (int i = 4; i < kOpNameCount; ++i) want += "\r\n";
  EXPECT_EQ(file.size(), 101u);
  EXPECT_EQ(file, want);
  EXPECT_EQ(ParseOpNameFile(file)[3], J("山田太郎山田太郎山"));

  TempFolder folder;
  ASSERT_TRUE(SaveOpNameFile(folder.File("club.op"), names));
  EXPECT_EQ(ReadWholeFile(folder.File("club.op")), want);
  EXPECT_FALSE(SaveOpNameFile(folder.File("no/such/folder/club.op"), names));
  OpNames loaded;
  EXPECT_FALSE(LoadOpNameFile(folder.File("missing.op"), loaded));
}

TEST(OperatorNameFileTest, ReadLineByLine) {
  const std::string x200(200, 'X');
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> first;  // the names from OP1 on; the rest empty
  } cases[] = {
      {"five CRLF lines", "A\r\nB\r\n\r\nD\r\nE\r\n", {"A", "B", "", "D", "E"}},
      {"LF only", "A\nB\n\nD\nE\n", {"A", "B", "", "D", "E"}},
      {"last line without a line end", "TARO\r\nHANAKO", {"TARO", "HANAKO"}},
      {"a line of 200 bytes", x200 + "\r\nNEXT\r\n", {std::string(127, 'X'), std::string(73, 'X'), "NEXT"}},
      {"a double-byte character at the split", std::string(126, 'X') + J("山") + "Y\r\n",
       {std::string(126, 'X'), J("山") + "Y"}},
      {"127 bytes and CRLF", std::string(127, 'X') + "\r\nNEXT\r\n", {std::string(127, 'X'), "NEXT"}},
      {"an empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OpNames names = ParseOpNameFile(c.file);
    for (int i = 0; i < kOpNameCount; ++i) {
      const std::string want = static_cast<std::size_t>(i) < c.first.size() ? c.first[static_cast<std::size_t>(i)] : "";
      EXPECT_EQ(names[static_cast<std::size_t>(i)], want) << "OP" << i + 1;
    }
  }
  // Lines after the thirtieth are not read.
  std::string many;
  for (int i = 1; i <= 32; ++i) many += "N" + std::to_string(i) + "\r\n";
  const OpNames names = ParseOpNameFile(many);
  EXPECT_EQ(names[29], "N30");
}

}  // namespace
}  // namespace qbx
