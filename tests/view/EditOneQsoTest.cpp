// The one-line edit of a logged QSO: the QSO behind the selected row's number, the time fields
// in UTC or local time, the illegal-character questions, delete, and a row with no QSO.
#include <cstdlib>
#include <ctime>
#include <functional>

#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "view/QsoEditDialog.h"
#include "EntryViewFixture.h"
#include "ScriptedEditDialog.h"

namespace qbx {
namespace {

// Sets the process time zone for the lifetime of the object.
class ZoneOverride {
 public:
  explicit ZoneOverride(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZoneOverride() {
    if (had_) setenv("TZ", old_.c_str(), 1); else unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};


class EditOneQsoTest : public EntryViewTest {
 protected:
  void Build() {
    Make();
    view->Registration().AttachQsoEditDialog(&dialog);
  }
  void AddLog(std::initializer_list<const char*> calls, std::int64_t t = 1704123000) {
    for (const char* c : calls) doc.log.push_back(Qso(c, 4, 0, t));
    dupe->OnLogEdited();
    view->List().FillQsoList();
  }
  const CQsoData& At(int n) { return *std::next(doc.log.begin(), n - 1); }
  ScriptedEditDialog dialog;
};

TEST_F(EditOneQsoTest, TimeFieldsOpenInTheViewsZoneAndComeBackUnchanged) {
  struct Case {
    const char* tz;
    int dupeUtc;
    std::int64_t t;
    int year, month, day, hour, minute;
  } cases[] = {
      // 2024-01-02 00:30 JST
      {"Asia/Tokyo", 1, 1704123000, 2024, 1, 1, 15, 30},
      {"Asia/Tokyo", 0, 1704123000, 2024, 1, 2, 0, 30},
      // 2024-07-01 12:00:00 UTC: summer time does not move the UTC fields.
      {"Europe/Berlin", 1, 1719835200, 2024, 7, 1, 12, 0},
      {"Europe/Berlin", 0, 1719835200, 2024, 7, 1, 14, 0},
  };
  for (const Case& c : cases) {
    ZoneOverride zone(c.tz);
    doc.log.clear();
    settings.dupeUtc = c.dupeUtc;
    Build();
    AddLog({"JA1ABC"}, c.t);
    win.selectedQsoNumber = 1;
    view->Registration().OnEditOneQso();
    ASSERT_EQ(dialog.runs, 1) << c.tz;
    EXPECT_EQ(dialog.opened.utc, c.dupeUtc == 1);
    const TimeFields& f = dialog.opened.time;
    EXPECT_EQ(f.year, c.year) << c.tz << c.dupeUtc;
    EXPECT_EQ(f.month, c.month) << c.tz << c.dupeUtc;
    EXPECT_EQ(f.day, c.day) << c.tz << c.dupeUtc;
    EXPECT_EQ(f.hour, c.hour) << c.tz << c.dupeUtc;
    EXPECT_EQ(f.minute, c.minute) << c.tz << c.dupeUtc;
    EXPECT_EQ(At(1).GetTime(), c.t) << c.tz << c.dupeUtc;
    dialog.runs = 0;
  }
}

TEST_F(EditOneQsoTest, EditsTheQsoTheSelectedRowShows) {
  Build();
  AddLog({"JA1ABC", "JA1XYZ", "JA2DEF"});
  win.selectedQsoNumber = 2;
  dialog.edit = [](QsoEditFields& f) { f.call = "JA1ABD"; f.rcvd = "59914"; };
  view->Registration().OnEditOneQso();
  EXPECT_STREQ(At(2).GetCall(), "JA1ABD");
  EXPECT_STREQ(At(2).GetRcvd(), "59914");
  EXPECT_STREQ(At(1).GetCall(), "JA1ABC");
  EXPECT_EQ(At(2).GetTime(), 1704123000);
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(doc.backups, 1);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(win.texts[kCtlCount], J("3局"));
  // Cancel changes nothing.
  doc.modified = false;
  dialog.end = kQsoEditCancel;
  dialog.edit = [](QsoEditFields& f) { f.call = "JA9ZZZ"; };
  view->Registration().OnEditOneQso();
  EXPECT_STREQ(At(2).GetCall(), "JA1ABD");
  EXPECT_FALSE(doc.modified);
}

TEST_F(EditOneQsoTest, NoQsoBehindTheRowStopsWithAMessage) {
  Build();
  AddLog({"JA1ABC", "JA1XYZ"});
  for (int number : {0, 3}) {  // nothing selected; a row one past the end of the log
    box.Clear();
    win.selectedQsoNumber = number;
    view->Registration().OnEditOneQso();
    ASSERT_EQ(box.shown().size(), 1u) << number;
    EXPECT_EQ(box.shown()[0].text, J("QSOデータが選択されていません"));
  }
  EXPECT_EQ(dialog.runs, 0);
  EXPECT_EQ(doc.log.size(), 2u);
  EXPECT_FALSE(doc.modified);
}

TEST_F(EditOneQsoTest, DeleteAsksFirst) {
  Build();
  AddLog({"JA1ABC", "JA1XYZ"});
  win.selectedQsoNumber = 2;
  dialog.end = kQsoEditDelete;
  box.Answer(IDNO);
  view->Registration().OnEditOneQso();
  EXPECT_EQ(box.shown().at(0).text, J("本当に消去していいですか？"));
  EXPECT_EQ(doc.log.size(), 2u);
  box.Answer(IDYES);
  view->Registration().OnEditOneQso();
  ASSERT_EQ(doc.log.size(), 1u);
  EXPECT_EQ(win.texts[kCtlCount], J("1局"));
  // The only QSO: an empty log and "0局".
  win.selectedQsoNumber = 1;
  box.Answer(IDYES);
  view->Registration().OnEditOneQso();
  EXPECT_TRUE(doc.log.empty());
  EXPECT_EQ(win.texts[kCtlCount], J("0局"));
  EXPECT_EQ(view->List().Model().RowCount(), 0);
}

TEST_F(EditOneQsoTest, IllegalCharactersAskBeforeTheyAreDropped) {
  const std::string wide = std::string("JA1") + "\x82\x60" + "BC";  // "JA1ＡBC"
  struct Case {
    int editIllegal;
    std::string call, rcvd;
    std::vector<int> answers;
    std::vector<std::string> asked;  // UTF-8
    std::string storedCall, storedRcvd;
  } cases[] = {
      {1, wide, "59913", {IDYES}, {"Callの不正文字を削除しますか?"}, "JA1BC", "59913"},
      // The record keeps only bytes 0x21-0x7F of a call: the lead byte goes, the trail stays.
      {1, wide, "59913", {IDNO}, {"Callの不正文字を削除しますか?"}, "JA1`BC", "59913"},
      {1, "JA1ABC", "599\x01" "13", {IDYES}, {"My RSTの不正文字を削除しますか?"}, "JA1ABC", "59913"},
      {0, wide, "599\x01" "13", {}, {}, "JA1`BC", "599\x01" "13"},
  };
  for (const Case& c : cases) {
    doc.log.clear();
    box.Clear();
    settings.editIllegal = c.editIllegal;
    Build();
    AddLog({"JA1XYZ"});
    win.selectedQsoNumber = 1;
    dialog.edit = [&](QsoEditFields& f) { f.call = c.call; f.rcvd = c.rcvd; f.sent = "599\x01"; };
    for (int a : c.answers) box.Answer(a);
    view->Registration().OnEditOneQso();
    ASSERT_EQ(box.shown().size(), c.asked.size()) << c.call << c.editIllegal;
    for (std::size_t i = 0; i < c.asked.size(); ++i) EXPECT_EQ(box.shown()[i].text, J(c.asked[i].c_str()));
    EXPECT_EQ(std::string(At(1).GetCall()), c.storedCall);
    EXPECT_EQ(std::string(At(1).GetRcvd()), c.storedRcvd);
    EXPECT_EQ(std::string(At(1).GetSent()), "599\x01");  // the sent exchange as typed
  }
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

class EditOneQsoDupeTest : public EditOneQsoTest {
 protected:
  // A = JA1ABC 7 MHz CW, B = JA1XYZ 7 MHz CW with remarks.
  void LogAB(const char* remarksOfB) {
    doc.log.clear();
    doc.log.push_back(Qso("JA1ABC", kBand7, kModeCW, 1704100000));
    CQsoData b = Qso("JA1XYZ", kBand7, kModeCW, 1704103600);
    b.SetRemarks(remarksOfB);
    doc.log.push_back(b);
    dupe->OnLogEdited();
    view->List().FillQsoList();
    win.selectedQsoNumber = 2;
  }
};

TEST_F(EditOneQsoDupeTest, AQsoMadeADupeOffersTheChoice) {
  struct Case {
    const char* remarks;
    int answer;
    std::size_t qsos;
    int mark;
    const char* storedRemarks;
  } cases[] = {
      {"QRP", kDupeChoiceRecordDupe, 2, 1, "QRP Dupe"},
      {"", kDupeChoiceRecordDupe, 2, 1, "Dupe"},
      {"QRP Dupe", kDupeChoiceRecordDupe, 2, 1, "QRP Dupe"},
      {"QRP", kDupeChoiceRecordNormal, 2, 0, "QRP"},
      {"QRP", kDupeChoiceDelete, 1, 0, nullptr},
  };
  Build();
  for (const Case& c : cases) {
    LogAB(c.remarks);
    dialog.dupeMessages.clear();
    dialog.dupeAnswers = {c.answer};
    dialog.edit = [](QsoEditFields& f) { f.call = "JA1ABC"; f.dupe = true; };
    view->Registration().OnEditOneQso();
    ASSERT_EQ(dialog.dupeMessages.size(), 1u) << c.remarks << c.answer;
    EXPECT_EQ(dialog.dupeMessages[0], dupe->FormatWorkedBefore(doc.log.begin()));
    ASSERT_EQ(doc.log.size(), c.qsos);
    if (c.storedRemarks) {
      EXPECT_EQ(At(2).GetDupeFlag(), c.mark) << c.remarks << c.answer;
      EXPECT_STREQ(At(2).GetRemarks(), c.storedRemarks);
    }
    char count[16];
    std::snprintf(count, sizeof count, "%zu", c.qsos);
    EXPECT_EQ(win.texts[kCtlCount], std::string(count) + J("局"));
  }
  // Unchanged, B finds only itself: nothing asked, the mark is the check box's state.
  for (bool checked : {true, false}) {
    LogAB("QRP");
    dialog.dupeMessages.clear();
    dialog.edit = [checked](QsoEditFields& f) { f.dupe = checked; };
    view->Registration().OnEditOneQso();
    EXPECT_TRUE(dialog.dupeMessages.empty());
    EXPECT_EQ(At(2).GetDupeFlag(), checked ? 1 : 0);
  }
}

TEST_F(EditOneQsoTest, ListPositionAndSettingsAfterTheEdit) {
  Build();
  AddLog({"JA1AAA", "JA1BBB", "JA1CCC", "JA1DDD", "JA1EEE"});
  const auto written = [&](const char* section, const char* key) { return ini.GetInt(section, key, -1); };
  // Cancel writes nothing.
  win.selectedQsoNumber = 3;
  dialog.end = kQsoEditCancel;
  dialog.edit = [](QsoEditFields& f) { f.autoReportConversion = 1; f.positionAfterEdit = 1; f.removeIllegal = 0; };
  view->Registration().OnEditOneQso();
  EXPECT_EQ(written("Settings", "Auto_RST_Conv"), -1);
  EXPECT_EQ(written("CurrentData", "EditPos"), -1);
  EXPECT_EQ(written("CurrentData", "EditIllegal"), -1);
  EXPECT_EQ(win.selections.back(), std::vector<int>{});  // the row is deselected all the same
  // A confirmed edit writes the three and opens with them next time.
  dialog.end = kQsoEditOk;
  view->Registration().OnEditOneQso();
  EXPECT_EQ(written("Settings", "Auto_RST_Conv"), 1);
  EXPECT_EQ(written("CurrentData", "EditPos"), 1);
  EXPECT_EQ(written("CurrentData", "EditIllegal"), 0);
  EXPECT_EQ(win.shownRows.back(), 4);  // the last row
  dialog.edit = [](QsoEditFields& f) { f.positionAfterEdit = 2; };
  view->Registration().OnEditOneQso();
  EXPECT_EQ(dialog.opened.autoReportConversion, 1);
  EXPECT_EQ(dialog.opened.positionAfterEdit, 1);
  EXPECT_EQ(dialog.opened.removeIllegal, 0);
  // EditPos 2: the edited row selected and shown, then deselected.
  ASSERT_GE(win.selections.size(), 2u);
  EXPECT_EQ(win.selections[win.selections.size() - 2], std::vector<int>{3});
  EXPECT_EQ(win.selections.back(), std::vector<int>{});
  EXPECT_EQ(win.shownRows.back(), 2);
  // A deletion uses the row above: QSO 3 of 5 deleted, the row numbered 2.
  dialog.end = kQsoEditDelete;
  box.Answer(IDYES);
  view->Registration().OnEditOneQso();
  EXPECT_EQ(doc.log.size(), 4u);
  EXPECT_EQ(win.selections[win.selections.size() - 2], std::vector<int>{2});
  EXPECT_EQ(win.shownRows.back(), 1);
  EXPECT_EQ(written("CurrentData", "EditPos"), 2);
  // The double click of a row of a list sorted by call edits the QSO the row shows.
  view->List().Model().SortQsoList(3, 1);  // by call, descending
  dialog.end = kQsoEditOk;
  dialog.edit = [](QsoEditFields& f) { f.call = "JA1ZZZ"; };
  win.selectedQsoNumber = 4;  // JA1EEE
  view->List().OnQsoListDoubleClick();
  EXPECT_STREQ(At(4).GetCall(), "JA1ZZZ");
  EXPECT_STREQ(At(3).GetCall(), "JA1DDD");
}

TEST_F(EditOneQsoTest, LogChangesFromElsewhereWaitUntilTheEditEnds) {
  Build();
  AddLog({"JA1ABC", "JA1XYZ"});
  TestMessageQueue queue;
  std::vector<std::string> delivered;
  // Another source appends a QSO when its message arrives.
  queue.SetHandler(42, view->Registration().LogChanges().Guard([&](const PostedMessage& m) {
    delivered.push_back(std::to_string(m.message) + ":" + std::to_string(doc.log.size()));
    doc.log.push_back(Qso("JA9NEW", kBand7, kModeCW, 1704200000));
  }));
  const auto post = [&](unsigned message) {
    PostedMessage m;
    m.window = 42;
    m.message = message;
    queue.Post(m);
  };
  win.selectedQsoNumber = 2;
  dialog.edit = [&](QsoEditFields& f) {
    // The dialog's own event loop delivers posted messages: they wait behind the gate.
    post(1);
    post(2);
    queue.Pump();
    EXPECT_TRUE(delivered.empty());
    f.call = "JA1XYY";
  };
  view->Registration().OnEditOneQso();
  EXPECT_STREQ(At(2).GetCall(), "JA1XYY");
  // Delivered in order once the command ended, after its own change.
  EXPECT_EQ(delivered, (std::vector<std::string>{"1:2", "2:3"}));
  EXPECT_EQ(doc.log.size(), 4u);
  // Without a command running they pass at once.
  post(3);
  queue.Pump();
  EXPECT_EQ(delivered.size(), 3u);
}

}  // namespace
}  // namespace qbx
