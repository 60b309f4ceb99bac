/*
 * Runs the kana conversion over a real document, list and log backup, with a scripted dialog
 * answering for the operator. The command walks the log in order, offers the received and then the
 * sent exchange of a QSO, and an applied text reaches both the QSO and its list row. When the
 * operator stops, a message box asks whether to put back everything converted so far. The backup's
 * journal is read back from disk, so tests can compare the log it leads to with the one in the
 * document.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <functional>

#include "keeper/LogBackup.h"
#include "keeper/LogJournal.h"
#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "view/EntryViewKana.h"

namespace qbx::test {
namespace {

// Answers each offer from a script (skip when it runs out) and records what it was shown.
struct ScriptedKanaDialog : IKanaDialog {
  struct Offer {
    std::string line, before, after;
  };
  std::deque<int> answers;
  std::vector<Offer> offers;
  std::function<void()> onOffer;  // what happens meanwhile, at each offer
  // The offer is recorded before the hook runs, so inside the hook offers.size() already counts
  // the current one. The proposed text is left as it came, which means kApply takes the conversion
  // unedited.
  int Show(const std::string& line, const std::string& before, std::string& after) override {
    offers.push_back({line, before, after});
    if (onOffer) onOffer();
    if (answers.empty()) return kSkip;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
};

struct KanaFixture : ::testing::Test {
  TempFolder dir;
  IniStore settings{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog fileDialog;
  ManualClock clock{1709629620};
  TestMessageQueue queue;
  CQuelbrixDoc doc{host, settings, box, fileDialog, clock, dir.path()};
  LogBackup backup{doc, clock, queue, dir.path()};
  // The member exists for its initializer: the comma expression runs RecoverAtStart as soon as the
  // backup is built, before a test body adds QSOs. It must stay below "backup".
  const bool backupStarted = (backup.RecoverAtStart(), true);
  QsoListModel list;
  ScriptedKanaDialog dialog;

  // The time grows by one second per QSO already in the log, so QSOs in one log get distinct
  // times. Tests that look at the journal call JournalNewQsos after adding.
  void Add(const char* call, const char* rcvd, const char* sent) {
    CQsoData q;
    q.SetCall(call);
    q.SetRcvd(rcvd);
    q.SetSent(sent);
    q.SetTime(clock.NowUtc() + static_cast<int>(doc.GetQsoList().size()));
    doc.AppendQso(q);
  }
  // Refills the list in log order, which drops any sort. The modified flag is cleared just before
  // the command, so a flag set afterwards comes from the run itself.
  void Run(int contest) {
    list.FillQsoList(doc.GetQsoList(), {});
    KanaConversionContext c{doc, list, box, dialog, contest, false};
    doc.SetModifiedFlag(false);
    OnKanaConversion(c);
  }
  // The state of the log the journal leads to, and that of the document.
  LogStateId Journaled() const {
    // A missing journal reads as empty and gives a default id. Otherwise the last change of the
    // last segment decides, or that segment's base state when there is no change with a state
    // after it.
    const JournalContents read = ReadJournalContents(ReadWholeFile(backup.JournalPath()).value_or(""));
    if (read.segments.empty()) return {};
    const JournalSegment& last = read.segments.back();
    if (!last.changes.empty() && last.changes.back().after) return *last.changes.back().after;
    return last.base.value_or(LogStateId{});
  }
  LogStateId Shown() const { return StateOfRecords(RecordsOf(doc.GetQsoList())); }
  std::vector<std::string> Offered() const {
    std::vector<std::string> out;
    for (const auto& o : dialog.offers) out.push_back(Cp932ToUtf8(o.before) + ">" + Cp932ToUtf8(o.after));
    return out;
  }
  // The cell of the row showing QSO n.
  std::string Cell(int n, int column) const {
    // Rows may be sorted, so the row is searched by QSO number and not computed from it.
    for (int r = 0; r < list.RowCount(); ++r)
      if (list.QsoNumberOfRow(r) == n) return list.Row(r).cells[static_cast<std::size_t>(column)];
    return "?";
  }
};

// Contest 0 offers both exchanges of all three QSOs, six offers in all, including texts the
// conversion leaves as they are. Contests 1 and 220 offer only those of JA1YAA, and 7 offers none.
TEST_F(KanaFixture, OffersByContestAndMarksTheLogModified) {
  struct Case {
    int contest;
    std::vector<std::string> offered;
  };
  Add("JA1YAA", "1234TAROU", "599");
  Add("JA1ABC", "12KEN", "599");
  Add("JA1ZZZ", "599", "1234");
  const Case cases[] = {
      {0, {"1234TAROU>1234ﾀﾛｳ", "599>599", "12KEN>12ｹﾝ", "599>599", "599>599", "1234>1234"}},
      {1, {"1234TAROU>1234ﾀﾛｳ", "599>599"}},
      {220, {"1234TAROU>1234ﾀﾛｳ", "599>599"}},
      {7, {}},
  };
  for (const Case& c : cases) {
    dialog.offers.clear();
    Run(c.contest);
    EXPECT_EQ(Offered(), c.offered) << c.contest;
    EXPECT_TRUE(doc.IsModified()) << c.contest;  // all skipped, still marked
  }
  Run(1);
  ASSERT_FALSE(dialog.offers.empty());
  // The row for contest 7 left the offers empty, so entry 0 belongs to this last run.
  EXPECT_EQ(dialog.offers[0].line, doc.GetQsoList().front().FormatQsoLine(false, false, false));
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(KanaFixture, EmptyLogIsMarkedModified) {
  Run(0);
  EXPECT_TRUE(dialog.offers.empty());
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(KanaFixture, AppliedTextReachesTheRowOfItsQsoInAnySortOrder) {
  Add("JA9ZZZ", "599", "599");
  Add("JA1AAA", "1234TAROU", "599");
  list.FillQsoList(doc.GetQsoList(), {});
  list.SortQsoList(3, 0);  // by call: QSO 2 shows in row 0
  ASSERT_EQ(list.QsoNumberOfRow(0), 2);
  // The command follows the log and not the sorted list: the two skips answer for QSO 1, and the
  // apply falls on the received exchange of QSO 2.
  dialog.answers = {IKanaDialog::kSkip, IKanaDialog::kSkip, IKanaDialog::kApply};
  // Built by hand because Run() would refill the list and lose the sort under test.
  KanaConversionContext c{doc, list, box, dialog, 0, false};
  doc.SetModifiedFlag(false);
  OnKanaConversion(c);
  // The three bytes are half-width ﾀﾛｳ in CP932, one byte each. Column 6 below is the list's
  // received exchange.
  EXPECT_EQ(std::string(doc.GetQsoList().back().GetRcvd()), "1234\xC0\xDB\xB3");
  EXPECT_EQ(Cell(2, 6), "1234\xC0\xDB\xB3");
  EXPECT_EQ(Cell(1, 6), "599");
  EXPECT_TRUE(doc.IsModified());
}

// Each row ends after two offers, so the second QSO is never reached. When the script runs out, as
// in "stop, keep nothing", the remaining offer is skipped. The log counts as modified only if a
// conversion was applied and kept.
TEST_F(KanaFixture, StoppedRunRevertsOrKeeps) {
  struct Case {
    const char* name;
    std::deque<int> answers;
    int revertAnswer;
    const char* rcvdAfter;
    bool modified;
    int offers;
  };
  const Case cases[] = {
      // Stopped at the first offer: the sent exchange is still offered once; Yes puts the text before back.
      {"stop, revert", {IKanaDialog::kApply, IKanaDialog::kStop}, IDYES, "1234TAROU", false, 2},
      {"stop first, revert", {IKanaDialog::kStop, IKanaDialog::kSkip}, IDYES, "1234TAROU", false, 2},
      {"stop, keep", {IKanaDialog::kApply, IKanaDialog::kStop}, IDNO, "1234\xC0\xDB\xB3", true, 2},
      {"stop, keep nothing", {IKanaDialog::kStop}, IDNO, "1234TAROU", false, 2},
  };
  for (const Case& c : cases) {
    doc.OnNewDocument();
    Add("JA1AAA", "1234TAROU", "599");
    Add("JA1BBB", "5678HANAKO", "599");
    // The journal has to know both QSOs before the run, or its state could not match the
    // document's at the end.
    ASSERT_TRUE(backup.JournalNewQsos());
    const std::string pathBefore = doc.GetPathName();
    dialog.offers.clear();
    dialog.answers = c.answers;
    box.Clear();
    box.Answer(c.revertAnswer);
    Run(0);
    ASSERT_EQ(box.shown().size(), 1u) << c.name;
    EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text), "今までの変換データを全て変換前に戻しますか?");
    EXPECT_EQ(static_cast<int>(dialog.offers.size()), c.offers) << c.name;
    EXPECT_EQ(std::string(doc.GetQsoList().front().GetRcvd()), c.rcvdAfter) << c.name;
    EXPECT_EQ(doc.GetQsoList().size(), 2u);
    EXPECT_EQ(std::string(doc.GetQsoList().back().GetRcvd()), "5678HANAKO");
    EXPECT_EQ(doc.IsModified(), c.modified) << c.name;
    EXPECT_EQ(doc.GetPathName(), pathBefore) << c.name;
    EXPECT_EQ(Cell(1, 6), c.rcvdAfter) << c.name;
    EXPECT_EQ(Journaled(), Shown()) << c.name;
  }
}

// The undo puts back the log as it was before the command, in memory: not another log's copy
// that temp.lg8 may hold, under the log's own name, each conversion and the undo journaled
// before they show. A QSO that came in meanwhile stays, and the log stays modified for it.
TEST_F(KanaFixture, TheUndoPutsBackTheLogItselfAndTheJournalHearsEachStep) {
  QsoList other(2);
  other.front().SetCall("JA9OTH");
  other.back().SetCall("JA9OTI");
  ASSERT_TRUE(WriteFileAtomic(dir.File("temp.lg8"), *BuildLogFile(other, LogHeader{}, '8')));
  backup.SetWriteFault([](bool journal, int) { return journal ? 0 : ENOSPC; });  // copies fail
  doc.SetPathName(dir.File("x.lg8"), false);
  for (const bool meanwhile : {false, true}) {
    doc.GetQsoList().clear();
    doc.SetModifiedFlag(true);
    Add("JA1AAA", "1234TAROU", "599");
    Add("JA1BBB", "5678HANAKO", "599");
    Add("JA1CCC", "9KEN", "599");
    ASSERT_TRUE(backup.JournalNewQsos());  // as a registration does
    const std::vector<std::string> before = RecordsOf(doc.GetQsoList());
    dialog.offers.clear();
    // The stop falls on the sent exchange of JA1BBB, the fourth offer. Two conversions are then
    // applied and must be undone, and JA1CCC is never offered.
    dialog.answers = {IKanaDialog::kApply, IKanaDialog::kSkip, IKanaDialog::kApply, IKanaDialog::kStop};
    std::vector<bool> onDisk;
    // Checked as each offer opens, so a conversion applied at the first offer must be in the
    // journal by the second, and one applied at the third by the fourth. The state after the undo
    // is compared once the run is over.
    dialog.onOffer = [&] {
      onDisk.push_back(Journaled() == Shown());
      // The log grows while the command is walking it. The new QSO is journaled at once, so the
      // comparison at the next offer still holds.
      if (meanwhile && dialog.offers.size() == 2) {
        Add("JA2NEW", "12", "599");
        backup.JournalNewQsos();
      }
    };
    box.Clear();
    box.Answer(IDYES);
    Run(0);
    // The hook refers to variables of this loop pass, so it is dropped before they go out of
    // scope.
    dialog.onOffer = nullptr;
    EXPECT_EQ(onDisk, std::vector<bool>(4, true)) << meanwhile;
    std::vector<std::string> now = RecordsOf(doc.GetQsoList());
    if (meanwhile) {
      ASSERT_EQ(now.size(), 4u);
      EXPECT_STREQ(doc.GetQsoList().back().GetCall(), "JA2NEW");
      // With the newcomer taken off the end, the rest must equal the records taken before the run.
      now.pop_back();
    }
    EXPECT_EQ(now, before) << meanwhile;
    EXPECT_EQ(Cell(1, 6), "1234TAROU");
    EXPECT_EQ(Cell(2, 6), "5678HANAKO");
    EXPECT_EQ(doc.GetPathName(), dir.File("x.lg8"));
    EXPECT_EQ(doc.GetTitle(), "x.lg8");
    EXPECT_EQ(doc.IsModified(), meanwhile);
    EXPECT_EQ(Journaled(), Shown()) << meanwhile;
  }
}

}  // namespace
}  // namespace qbx::test
