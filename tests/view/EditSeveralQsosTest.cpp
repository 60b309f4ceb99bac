// The edit of several selected QSOs and the marking of selected QSOs as dupes: the rows name
// their QSOs by number in any sort order, empty fields change nothing, the report conversion,
// the transmitter mark, the dupe choice per QSO by the QSO's own time, delete, and a row
// with no QSO behind it.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "view/QsoEditDialog.h"
#include "EntryViewFixture.h"
#include "ScriptedEditDialog.h"

namespace qbx {
namespace {

std::int64_t Local(int y, int mo, int d, int h) {
  TimeFields f;
  f.year = y;
  f.month = mo;
  f.day = d;
  f.hour = h;
  return LocalFieldsToInstant(f);
}

class EditSeveralQsosTest : public EntryViewTest {
 protected:
  void Build() {
    Make();
    view->Registration().AttachQsoEditDialog(&dialog);
  }
  CQsoData& Add(const char* call, BandCode band, ModeCode mode, const char* rcvd, const char* sent,
                const char* remarks = "", std::int64_t t = 1704100000) {
    CQsoData q = Qso(call, band, mode, t + static_cast<std::int64_t>(doc.log.size()) * 60);
    q.SetRcvd(rcvd);
    q.SetSent(sent);
    q.SetRemarks(remarks);
    q.SetOperator("TARO");
    doc.log.push_back(q);
    return doc.log.back();
  }
  void Listed() {
    dupe->OnLogEdited();
    view->List().FillQsoList();
  }
  const CQsoData& At(int n) { return *std::next(doc.log.begin(), n - 1); }
  ScriptedEditDialog dialog;
};

TEST_F(EditSeveralQsosTest, TheFieldsGivenChangeEverySelectedQso) {
  struct Case {
    const char* what;
    std::function<void(SeveralEditFields&)> edit;
    // QSO 2 and 5 afterwards: operator, received, sent, remarks, mode
    const char *op, *rcvd, *sent, *remarks;
    ModeCode mode;
  } cases[] = {
      {"nothing given", [](SeveralEditFields&) {}, "TARO", "599 12", "599", "QRP", kModeCW},
      {"個人局", [](SeveralEditFields& f) { f.op = J("個人局"); }, "", "599 12", "599", "QRP", kModeCW},
      {"another operator", [](SeveralEditFields& f) { f.op = "HANAKO"; }, "HANAKO", "599 12", "599", "QRP", kModeCW},
      {"SSB converted",
       [](SeveralEditFields& f) { f.mode = kModeSSB; f.autoReportConversion = 1; },
       "TARO", "59 12", "59", "QRP", kModeSSB},
      {"SSB with a sent text",
       [](SeveralEditFields& f) { f.mode = kModeSSB; f.autoReportConversion = 1; f.sent = "5901"; },
       "TARO", "59 12", "5901", "QRP", kModeSSB},
      {"SSB not converted", [](SeveralEditFields& f) { f.mode = kModeSSB; }, "TARO", "599 12", "599", "QRP", kModeSSB},
      {"TX:1", [](SeveralEditFields& f) { f.addTxMark = 1; f.tx = 1; }, "TARO", "599 12", "599", "QRP TX:1", kModeCW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.log.clear();
    Build();
    for (const char* call : {"JA1EEE", "JA1DDD", "JA1CCC", "JA1BBB", "JA1AAA"})
      Add(call, kBand7, kModeCW, "599 12", "599", "QRP");
    Listed();
    view->List().Model().SortQsoList(3, 0);  // by call: the rows show 5, 4, 3, 2, 1
    ASSERT_EQ(view->List().Model().QsoNumberOfRow(1), 4);
    win.selectedQsoNumbers = {2, 5};  // the rows showing QSOs 2 and 5
    dialog.editSeveral = c.edit;
    view->Registration().OnEditSeveralQsos();
    for (int n : {2, 5}) {
      EXPECT_STREQ(At(n).GetOperator(), c.op) << n;
      EXPECT_STREQ(At(n).GetRcvd(), c.rcvd) << n;
      EXPECT_STREQ(At(n).GetSent(), c.sent) << n;
      EXPECT_STREQ(At(n).GetRemarks(), c.remarks) << n;
      EXPECT_EQ(At(n).GetMode(), c.mode) << n;
    }
    for (int n : {1, 3, 4}) {
      EXPECT_STREQ(At(n).GetOperator(), "TARO") << n;
      EXPECT_STREQ(At(n).GetRcvd(), "599 12") << n;
      EXPECT_EQ(At(n).GetMode(), kModeCW) << n;
    }
    EXPECT_TRUE(dialog.dupeMessages.empty());
    EXPECT_TRUE(view->List().Model().ListInLogOrder() || view->List().Model().QsoNumberOfRow(0) == 1);
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(win.focus, kCtlCallBox);
  }
}

TEST_F(EditSeveralQsosTest, TransmitterMarkReplacesOrAppends) {
  Build();
  Add("JA1AAA", kBand7, kModeCW, "599", "599", "QRP");
  Add("JA1BBB", kBand7, kModeCW, "599", "599", "ABC TX:0");
  Add("JA1CCC", kBand7, kModeCW, "599", "599", "TX:1");
  Listed();
  win.selectedQsoNumbers = {1, 2, 3};
  dialog.editSeveral = [](SeveralEditFields& f) { f.addTxMark = 1; f.tx = 1; };
  view->Registration().OnEditSeveralQsos();
  EXPECT_STREQ(At(1).GetRemarks(), "QRP TX:1");
  EXPECT_STREQ(At(2).GetRemarks(), "ABC TX:1");
  EXPECT_STREQ(At(3).GetRemarks(), "TX:1");
}

TEST_F(EditSeveralQsosTest, TheDupeChoiceComesPerQso) {
  struct Case {
    int answer;
    std::size_t qsos;
    const char* remarksOfB;  // after the choice (nullptr: B deleted)
    int markOfB;
  } cases[] = {
      {kDupeChoiceDelete, 3, nullptr, 0},
      {kDupeChoiceRecordDupe, 4, " Dupe", 1},
      {kDupeChoiceRecordNormal, 4, "", 0},
  };
  for (const Case& c : cases) {
    doc.log.clear();
    Build();
    Add("JA1ABC", kBand7, kModeCW, "599", "599");
    Add("JA1ABC", kBand14, kModeCW, "599", "599");  // B: 7 MHz makes it a dupe of A
    Add("JA1XYZ", kBand14, kModeCW, "599", "599");  // C: no dupe on 7 MHz
    Add("JA1QQQ", kBand21, kModeCW, "599", "599");
    Listed();
    win.selectedQsoNumbers = {2, 3};
    dialog.dupeMessages.clear();
    dialog.dupeAnswers = {c.answer};
    dialog.editSeveral = [](SeveralEditFields& f) { f.band = kBand7; };
    view->Registration().OnEditSeveralQsos();
    ASSERT_EQ(dialog.dupeMessages.size(), 1u) << c.answer;
    ASSERT_EQ(doc.log.size(), c.qsos) << c.answer;
    // The QSO after the deleted one is still edited.
    const CQsoData& xyz = c.remarksOfB ? At(3) : At(2);
    EXPECT_STREQ(xyz.GetCall(), "JA1XYZ");
    EXPECT_EQ(xyz.GetBand(), kBand7);
    if (c.remarksOfB) {
      EXPECT_STREQ(At(2).GetRemarks(), c.remarksOfB);
      EXPECT_EQ(At(2).GetDupeFlag(), c.markOfB);
    }
    EXPECT_EQ(view->List().Model().RowCount(), static_cast<int>(c.qsos));
  }
}

// A QSO deleted by one dupe choice stays on the list, as it was, while the next choice is asked
// (the list may be painted behind the question); the list is filled again at the end.
TEST_F(EditSeveralQsosTest, ADeletedQsoStaysListedWhileTheNextChoiceIsAsked) {
  Build();
  Add("JA1ABC", kBand7, kModeCW, "599", "599");
  Add("JA1ABC", kBand14, kModeCW, "599", "599");  // moved to 7 MHz: a dupe of QSO 1, deleted
  Add("JA1XYZ", kBand7, kModeCW, "599", "599");
  Add("JA1XYZ", kBand14, kModeCW, "599", "599");  // moved to 7 MHz: a dupe of QSO 3, asked next
  Listed();
  view->List().Model().SortQsoList(3, 0);
  win.selectedQsoNumbers = {2, 4};
  dialog.dupeAnswers = {kDupeChoiceDelete, kDupeChoiceRecordNormal};
  dialog.editSeveral = [](SeveralEditFields& f) { f.band = kBand7; };
  std::vector<std::string> listedDuringSecond;
  dialog.duringDupeChoice = [&] {
    if (dialog.dupeMessages.size() != 2) return;
    const QsoListModel& list = view->List().Model();
    for (int r = 0; r < list.RowCount(); ++r) listedDuringSecond.push_back(list.Cell(r, 0) + " " + list.Cell(r, 3));
  };
  view->Registration().OnEditSeveralQsos();
  ASSERT_EQ(dialog.dupeMessages.size(), 2u);
  EXPECT_EQ(listedDuringSecond, (std::vector<std::string>{"1 JA1ABC", "2 JA1ABC", "3 JA1XYZ", "4 JA1XYZ"}));
  ASSERT_EQ(doc.log.size(), 3u);
  EXPECT_EQ(view->List().Model().RowCount(), 3);
  EXPECT_EQ(view->List().Model().Cell(2, 3), "JA1XYZ");
}

TEST_F(EditSeveralQsosTest, SameDayRuleJudgesTheQsosOwnDay) {
  // The clock two days later than the QSOs: their own day decides.
  dupeSettings.dupeOnlySameday = 1;
  clock.SetUtc(Local(2024, 1, 8, 12));
  Build();
  Add("JA1ABC", kBand7, kModeCW, "599", "599", "", Local(2024, 1, 6, 10));
  Add("JA1ABC", kBand14, kModeCW, "599", "599", "", Local(2024, 1, 6, 11) - 60);
  Listed();
  win.selectedQsoNumbers = {2};
  dialog.dupeAnswers = {kDupeChoiceRecordDupe};
  dialog.editSeveral = [](SeveralEditFields& f) { f.band = kBand7; };
  view->Registration().OnEditSeveralQsos();
  ASSERT_EQ(dialog.dupeMessages.size(), 1u);
  EXPECT_EQ(At(2).GetDupeFlag(), 1);
}

TEST_F(EditSeveralQsosTest, DeleteAsksAndCancelChangesNothing) {
  struct Case {
    QsoEditEnd end;
    int answer;
    std::size_t qsos;
  } cases[] = {{kQsoEditDelete, IDYES, 2}, {kQsoEditDelete, IDNO, 4}, {kQsoEditCancel, IDYES, 4}};
  for (const Case& c : cases) {
    doc.log.clear();
    box.Clear();
    Build();
    for (const char* call : {"JA1AAA", "JA1BBB", "JA1CCC", "JA1DDD"}) Add(call, kBand7, kModeCW, "599", "599");
    Listed();
    doc.modified = false;
    win.selectedQsoNumbers = {2, 4};
    dialog.severalEnd = c.end;
    box.Answer(c.answer);
    view->Registration().OnEditSeveralQsos();
    ASSERT_EQ(doc.log.size(), c.qsos) << c.end << c.answer;
    EXPECT_EQ(doc.modified, c.qsos != 4);
    if (c.qsos == 2) {
      EXPECT_STREQ(At(1).GetCall(), "JA1AAA");
      EXPECT_STREQ(At(2).GetCall(), "JA1CCC");
    }
    // The list is refilled for every ending.
    EXPECT_EQ(view->List().Model().RowCount(), static_cast<int>(c.qsos));
    EXPECT_EQ(box.shown().size(), c.end == kQsoEditDelete ? 1u : 0u);
  }
}

TEST_F(EditSeveralQsosTest, MarkingSelectedRowsAsDupes) {
  Build();
  Add("JA1AAA", kBand7, kModeCW, "599", "599", "QRP");
  Add("JA1BBB", kBand7, kModeCW, "599", "599");
  Add("JA1CCC", kBand7, kModeCW, "599", "599", "QSL");
  Listed();
  view->List().Model().SortQsoList(3, 1);  // by call, descending
  win.selectedQsoNumbers = {3, 1};
  rec.calls.clear();
  view->Registration().OnMarkSelectedAsDupe();
  EXPECT_EQ(At(1).GetDupeFlag(), 1);
  EXPECT_EQ(At(2).GetDupeFlag(), 0);
  EXPECT_EQ(At(3).GetDupeFlag(), 1);
  EXPECT_STREQ(At(1).GetRemarks(), "QRP");
  EXPECT_STREQ(At(3).GetRemarks(), "QSL");
  // Column 9 of the rows shows the mark; the list is in log order.
  EXPECT_EQ(view->List().Model().Cell(0, 9), "*");
  EXPECT_EQ(view->List().Model().Cell(1, 9), "");
  EXPECT_EQ(view->List().Model().Cell(2, 9), "*");
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(doc.backups, 1);
}

TEST_F(EditSeveralQsosTest, NothingSelectedOrARowPastTheLog) {
  Build();
  Add("JA1AAA", kBand7, kModeCW, "599", "599");
  Add("JA1BBB", kBand7, kModeCW, "599", "599");
  Add("JA1CCC", kBand7, kModeCW, "599", "599");
  Listed();
  // Nothing selected: the message, no dialog, nothing changed.
  view->Registration().OnEditSeveralQsos();
  view->Registration().OnMarkSelectedAsDupe();
  ASSERT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[0].text, J("QSOデータが選択されていません"));
  EXPECT_EQ(box.shown()[1].text, J("QSOデータが選択されていません"));
  EXPECT_EQ(dialog.severalRuns, 0);
  EXPECT_FALSE(doc.modified);

  // The list holds a row one past the log: QSOs 1 and 2 are edited, then the closing steps.
  doc.log.pop_back();
  win.selectedQsoNumbers = {1, 2, 3};
  dialog.editSeveral = [](SeveralEditFields& f) { f.op = "HANAKO"; };
  rec.calls.clear();
  view->Registration().OnEditSeveralQsos();
  EXPECT_STREQ(At(1).GetOperator(), "HANAKO");
  EXPECT_STREQ(At(2).GetOperator(), "HANAKO");
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(view->List().Model().RowCount(), 2);
  EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "RecalcBandPoints(" + std::to_string(view->State().band) + ")"),
            rec.calls.end());
  // The dupe marking stops there too.
  doc.modified = false;
  view->List().FillQsoList();
  doc.log.pop_back();
  win.selectedQsoNumbers = {1, 2};
  view->Registration().OnMarkSelectedAsDupe();
  EXPECT_EQ(At(1).GetDupeFlag(), 1);
  EXPECT_TRUE(doc.modified);
}

}  // namespace
}  // namespace qbx
