// A log named on the command line relative to the working folder is the file it named there:
// a later start from another working folder that reopens it (QSOdata24h) names and saves the
// same file, not one of the same name in its own working folder.
#include "program/ProgramCrashFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace qbx {
namespace {

using namespace crash_test;

// Runs in another working folder and goes back to the test's own at the end.
class WorkingFolder {
 public:
  WorkingFolder() {
    std::string here(4096, '\0');
    if (::getcwd(here.data(), here.size())) back_ = here.c_str();
  }
  ~WorkingFolder() { [[maybe_unused]] const int r = ::chdir(back_.c_str()); }
  bool Enter(const std::string& folder) { return ::chdir(folder.c_str()) == 0; }

 private:
  std::string back_;
};

TEST_F(ProgramCrash, ALogNamedRelativelyIsReopenedAndSavedWhereItWasNamed) {
  for (const char* spelling : {"rel.lg8", "./sub/../rel.lg8"}) {
    SCOPED_TRACE(spelling);
    WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=1\r\nFrequency=2\r\nQSOdataSave=0\r\n");
    TempFolder x;
    TempFolder y;
    ASSERT_TRUE(MakeFolder(x.File("sub")));
    ASSERT_TRUE(WriteFileAtomic(x.File("rel.lg8"), *BuildLogFile(QsoList{}, LogHeader{}, '8')));
    WorkingFolder cwd;

    // Started in x on the relative name; one QSO, saved at the exit.
    ASSERT_TRUE(cwd.Enter(x.path()));
    StartProgram(spelling);
    EXPECT_EQ(program->Doc().GetPathName(), x.File("rel.lg8"));
    LogQso("JA1AAA");
    box.Answer(IDYES);
    ASSERT_TRUE(program->Frame().close());
    StopProgram();
    ASSERT_EQ(QsosIn(x.File("rel.lg8")), 1);

    // Started in y without a file: the log reopens as the file in x, and a save goes there.
    ASSERT_TRUE(cwd.Enter(y.path()));
    box.Clear();
    StartProgram();
    EXPECT_EQ(program->Doc().GetPathName(), x.File("rel.lg8"));
    ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
    LogQso("JA2BBB");
    ASSERT_TRUE(program->Doc().OnFileSave());
    EXPECT_EQ(QsosIn(x.File("rel.lg8")), 2);
    EXPECT_FALSE(FileExists(y.File("rel.lg8")));
    ASSERT_TRUE(program->Frame().close());
    StopProgram();
  }
}

}  // namespace
}  // namespace qbx
