#include <QRegularExpression>
#include <gtest/gtest.h>

#include "view/ui/MainFrameFileDialog.h"

namespace qbx {
namespace {

TEST(QtFilterFromClassic, PatternsMatchEitherLetterCase) {
  struct Case { const char* classic; const char* qt; };
  const Case cases[] = {
      {"Log Files(*.lg8)|*.lg8|", "Log Files(*.lg8) (*.[lL][gG]8)"},
      {"LOG Files(*.log)|*.log|All Files(*.*)|*.*||", "LOG Files(*.log) (*.[lL][oO][gG]);;All Files(*.*) (*.*)"},
      {"ADIF & CSV Files(*.adi,*.csv)|*.adi;*.csv|", "ADIF & CSV Files(*.adi,*.csv) (*.[aA][dD][iI] *.[cC][sS][vV])"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QtFilterFromClassic(c.classic), c.qt) << c.classic;
  // As the file dialog matches a pattern: "X.LOG" and "x.Log" are offered under "*.log".
  const QRegularExpression re(QRegularExpression::wildcardToRegularExpression("*.[lL][oO][gG]"));
  for (const char* name : {"X.LOG", "x.Log", "x.log"}) EXPECT_TRUE(re.match(name).hasMatch()) << name;
  EXPECT_FALSE(re.match("x.lgo").hasMatch());
}

}  // namespace
}  // namespace qbx
