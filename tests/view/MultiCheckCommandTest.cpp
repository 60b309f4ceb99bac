// The multiplier check command: the check of the typed exchange, the focus after an invalid
// one, and the rotator turned toward the grid of a JCC/JCG number found in the grid file.
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "EntryViewFixture.h"
#include "fakes/RecordingStation.h"

namespace qbx {
namespace {

// A rotator that turns to a bearing made from the grid's name, so the test sees which grid.
class RotatorStation : public test::RecordingStation {
 public:
  bool GridBearingDistance(const std::string& grid, int& bearing, double& distance) override {
    grids.push_back(grid);
    bearing = grid == "PM95" ? 45 : 90;
    distance = 300;
    return true;
  }
  void SendRotatorBearing(int bearing, double distance) override { turned.push_back({bearing, distance}); }
  std::vector<std::string> grids;
  std::vector<std::pair<int, double>> turned;
};

class MultiCheckCommandTest : public EntryViewTest {
 protected:
  void Build() {
    station = &rotator;
    Make();
    view->Links().programFolder = folder.path();
    SetContest(4);
    view->State().mode = 2;  // SSB
  }
  RotatorStation rotator;
};

TEST_F(MultiCheckCommandTest, ListedNumberTurnsTheRotator) {
  struct Case {
    const char* file;  // nullptr: no grid file
    const char* rcvd;
    bool turned;
  } cases[] = {
      {"1008 A PM85\r\n1009 B PM95\r\n1009 C QM05\r\n", "591009H", true},
      {"1009A B PM95", "591009H", true},  // a code's letter and a last line without a line end
      {"1009 B PM95\n", "591009", true},
      {"10091 B PM95\n", "591009", false},
      {"1009 PM95\n", "591009", false},  // two words only: no usable line
      {nullptr, "591009H", false},
  };
  for (const Case& c : cases) {
    rotator = RotatorStation{};
    rec.calls.clear();
    DeleteFileAt(folder.File("GL_JCCJCG.txt"));
    if (c.file) ASSERT_TRUE(WriteFileAtomic(folder.File("GL_JCCJCG.txt"), c.file));
    Build();
    Type(kCtlNumberBox, c.rcvd);
    view->OnMultiCheck();
    EXPECT_TRUE(Called(rec.calls, "CheckExchangeDispatch()")) << c.rcvd;
    if (c.turned) {
      ASSERT_EQ(rotator.turned.size(), 1u) << c.file;
      EXPECT_EQ(rotator.grids, std::vector<std::string>{"PM95"});
      EXPECT_EQ(rotator.turned[0], (std::pair<int, double>{45, 300}));
    } else {
      EXPECT_TRUE(rotator.turned.empty()) << (c.file ? c.file : "no file");
    }
  }
}

TEST_F(MultiCheckCommandTest, InvalidExchangeMovesTheFocusToTheReceivedBox) {
  rec.scoring.check.result = -1;
  Build();
  view->FocusCallBox();
  Type(kCtlNumberBox, "59ABC");
  view->FocusCallBox();
  view->OnMultiCheck();
  EXPECT_EQ(win.focus, kCtlNumberBox);
  EXPECT_TRUE(rotator.turned.empty());
}

}  // namespace
}  // namespace qbx
