#include <QRegularExpression>
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "view/ui/MainFrameFileDialog.h"

namespace qbx {
namespace {

TEST(QtFilterFromClassic, PatternsMatchEitherLetterCase) {
  struct Case { const char* classic; const char* qt; };
  const Case cases[] = {
      {"Log Files(*.lg8)|*.lg8|", "Log Files(*.lg8) (*.[lL][gG]8)"},
      {"LOG Files(*.log)|*.log|All Files(*.*)|*.*||", "LOG Files(*.log) (*.[lL][oO][gG]);;All Files(*.*) (*)"},
      {"ADIF & CSV Files(*.adi,*.csv)|*.adi;*.csv|", "ADIF & CSV Files(*.adi,*.csv) (*.[aA][dD][iI] *.[cC][sS][vV])"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QtFilterFromClassic(c.classic), c.qt) << c.classic;
  // As the file dialog matches a pattern: "X.LOG" and "x.Log" are offered under "*.log".
  const QRegularExpression re(QRegularExpression::wildcardToRegularExpression("*.[lL][oO][gG]"));
  for (const char* name : {"X.LOG", "x.Log", "x.log"}) EXPECT_TRUE(re.match(name).hasMatch()) << name;
  EXPECT_FALSE(re.match("x.lgo").hasMatch());
}

TEST(QtFilterFromClassic, EveryFileMeansNamesWithoutADotToo) {
  const std::string qt = QtFilterFromClassic("Text(*.txt)|*.txt|All Files(*.*)|*.*||");
  EXPECT_EQ(qt, "Text(*.txt) (*.[tT][xX][tT]);;All Files(*.*) (*)");
  // The second entry's pattern offers a file without a dot.
  const QString second = QString::fromStdString(qt).section(";;", 1).section('(', -1).chopped(1);
  const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(second));
  EXPECT_TRUE(re.match("README").hasMatch());
  EXPECT_TRUE(re.match("a.b").hasMatch());
  // Only a whole "*.*" is every file.
  EXPECT_EQ(QtFilterFromClassic("X(*.*x)|*.*x|"), "X(*.*x) (*.*[xX])");
}

TEST(FileDialogTitle, CutAt64BytesWithoutSplittingACharacter) {
  // 36 single bytes and 17 double-byte characters: 70 bytes.
  std::string title = std::string(36, 'a');
  for (int i = 0; i < 17; ++i) title += J("あ");
  ASSERT_EQ(title.size(), 70u);
  const std::string cut = FileDialogTitle(title);
  EXPECT_EQ(cut.size(), 64u);
  EXPECT_EQ(cut, title.substr(0, 64));
  // An odd start: 37 single bytes, the 64th byte would be a lead byte.
  const std::string odd = "b" + title;
  const std::string oddCut = FileDialogTitle(odd);
  EXPECT_EQ(oddCut.size(), 63u);
  EXPECT_EQ(oddCut, odd.substr(0, 63));
  EXPECT_EQ(FileDialogTitle("short"), "short");
}

}  // namespace
}  // namespace qbx
