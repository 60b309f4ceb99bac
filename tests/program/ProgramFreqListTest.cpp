// The real program with rig control on and no rig port: the saved frequency list comes back
// at start and is written again, unchanged, when the operator quits at once.
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "cluster/FreqListComponent.h"
#include "cluster/FreqListFile.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"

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

// A list file the start refused (a record out of range, a folder, a FIFO, a link to /dev/zero)
// is told once and is still there as it was after the quit; spots gathered meanwhile are saved
// under a new name when the operator keeps the file (the question's default).
TEST_F(ProgramFreqList, ARefusedListFileOutlivesTheQuit) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    bool spot;
  };
  const Case cases[] = {
      {"record out of range",
       [](const std::string& p) {
         ASSERT_TRUE(WriteFileAtomic(p, std::string("\x02\0\0\0", 4) + std::string(kFreqListRecordSize, '\x7f')));
       },
       true},
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, false},
      {"fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, true},
      {"link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.File("qsolist.dat");
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    std::filesystem::remove(folder.File("qsolist-1.dat"), ec);
    c.make(path);
    const auto type = std::filesystem::symlink_status(path).type();
    const std::string bytes = type == std::filesystem::file_type::regular ? Slurp(path) : "";
    WriteSettings("[RIGCTL]\r\nONOFF=1\r\n");
    box.Clear();
    StartProgram();
    ASSERT_EQ(box.shown().size(), 1u);
    if (c.spot) {
      FreqListSpot s;
      s.call = "QQ9ZZ";
      s.freqText = "14.025000";
      s.modeText = "CW";
      s.rig = 1;
      program->FreqList().AddSpot(s);
    }
    ASSERT_TRUE(program->Frame().close());
    StopProgram();
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), type);
    if (type == std::filesystem::file_type::regular) EXPECT_EQ(Slurp(path), bytes);
    EXPECT_EQ(FileExists(folder.File("qsolist-1.dat")), c.spot);
    EXPECT_EQ(box.shown().size(), c.spot ? 3u : 1u);
  }
}

}  // namespace
}  // namespace qbx
