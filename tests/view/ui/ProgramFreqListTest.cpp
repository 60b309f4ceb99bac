// The real program with rig control on and no rig port: the saved frequency list comes back
// at start and is written again, unchanged, when the operator quits at once.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cluster/FreqListComponent.h"
#include "cluster/FreqListFile.h"
#include "view/ui/MainFrame.h"
#include "view/ui/ProgramFixture.h"

namespace qbx {
namespace {

class ProgramFreqList : public ProgramFixture {};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(ProgramFreqList, TheSavedListComesBackAtStartAndIsWrittenAgainAtQuit) {
  const std::int64_t now = clock.NowUtc();
  FreqListTable source([now] { return now; }, FreqListSettings{});
  source.Start(1);
  for (const auto& [call, mhz] : {std::pair{"QQ9ZZ", "14.025000"}, std::pair{"QQ8YY", "7.010000"}}) {
    FreqListSpot s;
    s.call = call;
    s.freqText = mhz;
    s.modeText = "CW";
    s.rig = 1;
    s.session = 2;
    s.exchange = "599";
    s.remark = "CQ";
    s.spotter = "QQ1ABC";
    source.Add(s);
  }
  const std::string bytes = EncodeFreqList(source);
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\n");
  ASSERT_TRUE(WriteFileAtomic(folder.File("qsolist.dat"), bytes));
  StartProgram();
  EXPECT_TRUE(box.shown().empty());

  const FreqListTable& list = program->FreqList().Table();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Entry(0).call, "******");
  for (int i = 1; i < 3; ++i) EXPECT_EQ(list.Entry(i), source.Entry(i)) << i;

  ASSERT_TRUE(program->Frame().close());  // quit at once
  StopProgram();
  EXPECT_EQ(Slurp(folder.File("qsolist.dat")), bytes);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name.find("qsolist") == std::string::npos || name == "qsolist.dat") << name;
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace qbx
