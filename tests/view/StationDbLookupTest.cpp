/*
 * Checks the station database lookup against fakes of the partial-check window and the companion
 * program. A reply beginning with S: can become a row of that window, and a successful start can
 * set a timer that minimises the program 200 ms later. The timer reaches the lookup through
 * ViewTimers and LookupTimerTarget, so a test only has to advance the time. One test runs the real
 * companion class on a temporary folder with a scripted process starter.
 */
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/Desktop.h"
#include "support/TempFolder.h"
#include "view/EntryView.h"
#include "view/StationDbLookup.h"
#include "ports/NullServices.h"

namespace qbx::test {
namespace {

// The partial-check window's list as rows, open or closed.
struct FakePartialWindow : NullDupeCheck {
  // AppendPartialRow() does not look at this, so a row missing while it is 0 means that the lookup
  // itself held it back.
  int open = 1;
  std::vector<PartialRow> rows;
  int exactMatch = 0;
  int fits = 0;
  int IsPartialWindowOpen() override { return open; }
  void AppendPartialRow(const PartialRow& row) override { rows.push_back(row); }
  bool IsInPartialList(const std::string& call, const std::string& number) override {
    for (const auto& r : rows)
      if (r.call == call && r.number == number) return true;
    return false;
  }
  void SetPartialExactMatch() override { ++exactMatch; }
  void FitPartialColumnWidths() override { ++fits; }
};

struct FakeCompanion : ICompanionProgram {
  bool running = false;
  bool startWorks = true;
  int starts = 0, minimised = 0, closes = 0;
  bool IsRunning() override { return running; }
  bool Start() override {
    ++starts;
    running = startWorks;
    return startWorks;
  }
  // False stands for a program that has gone; only a successful call is counted.
  bool Minimise() override {
    if (running) ++minimised;
    return running;
  }
  void Close() override { ++closes; }
};

struct NoTimerActions : IViewTimerTarget {
  TimerReply Run(const TimerCommand&) override { return {}; }
};

struct LookupFixture : ::testing::Test {
  // The order matters, as later members are built from earlier ones: the lookup from the fakes,
  // the target from the lookup, and viewTimers from the target.
  FakePartialWindow partial;
  FakeCompanion companion;
  ManualClock clock{1709629620};
  ManualTimerService timers{clock};
  TestMessageQueue queue;
  ScriptedMessageBox box;
  // Read through a function, like soumuMin, so a test can change it after the lookup is built.
  std::string callBox;
  int soumuMin = 0;
  StationDbLookup lookup{{partial, companion, timers, box, [this] { return callBox; }, [this] { return soumuMin; },
                          [] { return 1; }, [] { return 1; }}};
  EntryState entry;
  TenMinuteTimerState tenMinute;
  ViewTimerState timerState;
  NoTimerActions view;
  LookupTimerTarget target{view, lookup};
  ViewTimers viewTimers{timers, clock, queue, box, entry, tenMinute, timerState, target};

  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& s : box.shown()) texts.push_back(Cp932ToUtf8(s.text));
    return texts;
  }
};

TEST_F(LookupFixture, ResultsBecomeRowsOfThePartialWindow) {
  const std::string letters60(60, 'A');
  struct Case {
    std::string text;  // UTF-8
    std::vector<std::pair<std::string, std::string>> appended;  // number, rem
  };
  // In these cases the number is the text after S: up to the first blank, and the remark is
  // "Tessmark " plus what follows the fourth byte, cut at 50 bytes: 9 + 1 blank + 40 letters. A
  // repeat is found by comparing the whole text with a row's number, so 5678 is dropped the second
  // time but "1234 TOKYO-TO CHIYODA-KU" does not equal 1234.
  const Case cases[] = {
      {"S:1234 TOKYO-TO CHIYODA-KU", {{"1234", "Tessmark  TOKYO-TO CHIYODA-KU"}}},
      {"S:1234 TOKYO-TO CHIYODA-KU", {{"1234", "Tessmark  TOKYO-TO CHIYODA-KU"}}},  // the whole text differs
      {"S:5678", {{"5678", "Tessmark "}}},
      {"S:5678", {}},  // shown already
      {"S:1234 " + letters60, {{"1234", "Tessmark  " + letters60.substr(0, 40)}}},
      {"S:", {{"", "Tessmark "}}},
      {"S:1234東京", {{"1234東京", "Tessmark 東京"}}},
      {"W:JA1ABC", {}},
      {"S", {}},
  };
  for (const Case& c : cases) {
    // The rows stay from case to case: the repeats meet the rows before them.
    const std::size_t before = partial.rows.size();
    lookup.OnLookupReply(J(c.text));
    ASSERT_EQ(partial.rows.size() - before, c.appended.size()) << c.text;
    for (std::size_t i = 0; i < c.appended.size(); ++i) {
      const PartialRow& r = partial.rows[before + i];
      EXPECT_EQ(r.mark, "");
      EXPECT_EQ(r.call, "");
      EXPECT_EQ(Cp932ToUtf8(r.number), c.appended[i].first) << c.text;
      EXPECT_EQ(Cp932ToUtf8(r.remark), c.appended[i].second) << c.text;
      EXPECT_LE(r.remark.size(), 50u);
    }
  }
  // One for each of the six rows added; the repeated and the refused replies count none.
  EXPECT_EQ(partial.exactMatch, 6);  // the Call box is empty, as the last call sent
  EXPECT_EQ(lookup.StationDbLastCall(), "");

  // "JA1" in the Call box: no exact match; a closed window takes nothing.
  callBox = "JA1";
  partial.exactMatch = 0;
  lookup.OnLookupReply("S:9999");
  EXPECT_EQ(partial.exactMatch, 0);
  partial.open = 0;
  const std::size_t rows = partial.rows.size();
  lookup.OnLookupReply("S:4321");
  EXPECT_EQ(partial.rows.size(), rows);
}

TEST_F(LookupFixture, CompanionStartMinimiseAndClose) {
  struct Case {
    const char* name;
    bool running, startWorks;
    int soumu;
    bool goneBeforeTimer;
    int starts, minimised;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"running already", true, true, 1, false, 0, 0, {}},
      {"start fails", false, false, 1, false, 1, 0, {"Tessmarkの起動に失敗しました"}},
      {"no minimise", false, true, 0, false, 1, 0, {}},
      {"minimised", false, true, 1, false, 1, 1, {}},
      {"gone", false, true, 1, true, 1, 0, {"Tessmarkが見つかりません"}},
  };
  for (const Case& c : cases) {
    // Assigns over the same object, which the lookup goes on using, and so clears the counters of
    // the case before.
    companion = {};
    companion.running = c.running;
    companion.startWorks = c.startWorks;
    soumuMin = c.soumu;
    box.Clear();
    lookup.StartStationDbLookup();
    // The program ends between its start and the timer, so it is the failed minimising that brings
    // the message.
    if (c.goneBeforeTimer) companion.running = false;
    // One millisecond short of the delay nothing has happened; the next one fires the timer, and
    // the extra second shows that it does not repeat.
    timers.Advance(199);
    EXPECT_EQ(companion.minimised, 0) << c.name;
    timers.Advance(1);
    timers.Advance(1000);
    EXPECT_EQ(companion.starts, c.starts) << c.name;
    EXPECT_EQ(companion.minimised, c.minimised) << c.name;
    EXPECT_FALSE(timers.IsRunning(kTimerLookupMinimiseId)) << c.name;
    EXPECT_EQ(Shown(), c.shown) << c.name;
  }
  companion = {};
  lookup.CloseLookupProgram();
  EXPECT_EQ(companion.closes, 0);
  companion.running = true;
  lookup.CloseLookupProgram();
  EXPECT_EQ(companion.closes, 1);
}

// The program file of the program folder, found in any case and started directly; closed
// with a request, without waiting.
TEST(CompanionProgramTest, StartsTheProgramFolderFile) {
  TempFolder dir;
  ScriptedProcessStarter starter;
  CompanionProgram program(starter, dir.path());
  EXPECT_FALSE(program.Start());
  EXPECT_TRUE(starter.started.empty());
  dir.Write("tessmark.EXE", "#!/bin/sh\n");
  EXPECT_TRUE(program.Start());
  ASSERT_EQ(starter.started.size(), 1u);
  EXPECT_EQ(starter.started[0].program, dir.File("tessmark.EXE"));
  EXPECT_TRUE(program.IsRunning());
  EXPECT_TRUE(program.Minimise());
  program.Close();
  EXPECT_EQ(starter.endRequests, 1);
  // Close() has only sent a request; the end of the process is played here, and Minimise() then
  // returns false.
  starter.running = false;
  EXPECT_FALSE(program.Minimise());
}

TEST_F(LookupFixture, SettingsButtonStartsTheProgramOnce) {
  lookup.OnLookupProgramButton();
  EXPECT_EQ(companion.starts, 1);
  EXPECT_TRUE(Shown().empty());
  // The fake has been running since the first press, so this one brings the message in place of a
  // second start.
  lookup.OnLookupProgramButton();
  EXPECT_EQ(companion.starts, 1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"既にTessmarkは起動しています"});
}

}  // namespace
}  // namespace qbx::test
