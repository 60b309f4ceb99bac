// The re-check commands as the menu reaches them: the CW-preferred swap always reruns the
// view's start-up; the re-check tells the operator, reruns and scrolls only after a change.
#include <gtest/gtest.h>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "view/DupeRecheckCommands.h"

namespace qbx {
namespace {

class DupeRecheckCommandsTest : public ::testing::Test {
 protected:
  // Call and band are the same for every QSO, so only mode, mark and remarks set them apart. Times
  // are a minute apart in the order added.
  void Add(ModeCode mode, int mark, const char* remarks) {
    CQsoData q;
    q.SetCall("JA1ABC");
    q.SetBand(kBand7);
    q.SetMode(mode);
    q.SetDupeFlag(mark);
    q.SetRemarks(remarks);
    q.SetTime(1700000000 + static_cast<std::int64_t>(log.size()) * 60);
    log.push_back(q);
  }
  // Builds a new command object for each use, while the state stays in the fixture. Each callback
  // appends a word to calls, so one string comparison checks both which callbacks ran and in what
  // order.
  DupeRecheckCommands Commands() {
    DupeRecheckLinks l;
    // Returned by reference, so that the commands change the marks in the fixture's own log.
    l.log = [this]() -> QsoList& { return log; };
    l.contest = [this] { return contest; };
    l.dupeMode = [] { return 0; };
    l.settings = [] { return DupeSettings{}; };
    l.logEdited = [this] { calls += "edited "; };
    l.rerunInitialUpdate = [this] { calls += "rerun "; };
    l.showLastRow = [this] { calls += "last "; };
    return DupeRecheckCommands(box, std::move(l));
  }

  QsoList log;
  int contest = 0;
  ScriptedMessageBox box;
  std::string calls;
};

TEST_F(DupeRecheckCommandsTest, PreferCwSwapsAndAlwaysReruns) {
  Add(kModeSSB, 0, "");
  Add(kModeCW, 1, "Dupe");
  EXPECT_TRUE(Commands().OnCommand(dupe_cmd::kPreferCw));
  EXPECT_EQ(calls, "edited rerun ");
  // The SSB QSO was the unmarked one. After the swap it carries the dupe mark, leaving the CW QSO
  // to count.
  EXPECT_EQ(log.front().GetDupeFlag(), 1);
  calls.clear();
  contest = 121;  // nothing to do, the start-up still runs again
  EXPECT_TRUE(Commands().OnCommand(dupe_cmd::kPreferCw));
  // Without "edited", the log was left alone, yet the rerun still happened.
  EXPECT_EQ(calls, "rerun ");
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(DupeRecheckCommandsTest, RecheckTellsOnlyAfterAChange) {
  Add(kModeCW, 0, "");
  Add(kModeCW, 0, "");
  EXPECT_TRUE(Commands().OnCommand(dupe_cmd::kRecheckFirst));
  // The second QSO repeats the first on the same band and mode, so the re-check has a mark to
  // change.
  EXPECT_EQ(calls, "edited rerun last ");
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("データが変更されました\r\n備考を確認して必要に応じてデータを修正してください"));
  // The mask picks out the icon bits of the message box flags, leaving the button choice
  // unchecked.
  EXPECT_EQ(box.shown()[0].flags & 0xF0u, static_cast<unsigned>(MB_ICONEXCLAMATION));
  calls.clear();
  // The log is already as the re-check leaves it, so the command counts as handled but runs no
  // callback and shows no second message.
  EXPECT_TRUE(Commands().OnCommand(dupe_cmd::kRecheckFirst));
  EXPECT_EQ(calls, "");
  EXPECT_EQ(box.shown().size(), 1u);
  // False tells the caller that the id is not one of these commands. It does not mean that nothing
  // changed.
  EXPECT_FALSE(Commands().OnCommand(33011));
}

TEST(ToggleDupeUtc, OneBecomesZeroAnythingElseOne) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  // The 5 separates this rule from a plain logical not, which would turn it into 0.
  for (auto [before, after] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{5, 1}}) {
    EXPECT_EQ(ToggleDupeUtc(before, ini), after);
    EXPECT_EQ(ini.GetInt("CurrentData", "DupeUTC", -1), after);
  }
}

}  // namespace
}  // namespace qbx
