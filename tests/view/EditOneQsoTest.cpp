// The one-line edit of a logged QSO: the QSO behind the selected row's number, the time fields
// in UTC or local time, the illegal-character questions, delete, and a row with no QSO.
#include <cstdlib>
#include <ctime>
#include <functional>

#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "view/QsoEditDialog.h"
#include "EntryViewFixture.h"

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

class ScriptedEditDialog : public IQsoEditDialog {
 public:
  QsoEditEnd RunQsoEdit(QsoEditFields& f) override {
    ++runs;
    opened = f;
    if (edit) edit(f);
    return end;
  }
  std::function<void(QsoEditFields&)> edit;
  QsoEditEnd end = kQsoEditOk;
  QsoEditFields opened;
  int runs = 0;
};

class EditOneQsoTest : public EntryViewTest {
 protected:
  void Build() {
    Make();
    view->AttachQsoEditDialog(&dialog);
  }
  void AddLog(std::initializer_list<const char*> calls, std::int64_t t = 1704123000) {
    for (const char* c : calls) doc.log.push_back(Qso(c, 4, 0, t));
    dupe->OnLogEdited();
    view->FillQsoList();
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
    view->OnEditOneQso();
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
  view->OnEditOneQso();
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
  view->OnEditOneQso();
  EXPECT_STREQ(At(2).GetCall(), "JA1ABD");
  EXPECT_FALSE(doc.modified);
}

TEST_F(EditOneQsoTest, NoQsoBehindTheRowStopsWithAMessage) {
  Build();
  AddLog({"JA1ABC", "JA1XYZ"});
  for (int number : {0, 3}) {  // nothing selected; a row one past the end of the log
    box.Clear();
    win.selectedQsoNumber = number;
    view->OnEditOneQso();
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
  view->OnEditOneQso();
  EXPECT_EQ(box.shown().at(0).text, J("本当に消去していいですか？"));
  EXPECT_EQ(doc.log.size(), 2u);
  box.Answer(IDYES);
  view->OnEditOneQso();
  ASSERT_EQ(doc.log.size(), 1u);
  EXPECT_EQ(win.texts[kCtlCount], J("1局"));
  // The only QSO: an empty log and "0局".
  win.selectedQsoNumber = 1;
  box.Answer(IDYES);
  view->OnEditOneQso();
  EXPECT_TRUE(doc.log.empty());
  EXPECT_EQ(win.texts[kCtlCount], J("0局"));
  EXPECT_EQ(view->ListModel().RowCount(), 0);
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
    view->OnEditOneQso();
    ASSERT_EQ(box.shown().size(), c.asked.size()) << c.call << c.editIllegal;
    for (std::size_t i = 0; i < c.asked.size(); ++i) EXPECT_EQ(box.shown()[i].text, J(c.asked[i].c_str()));
    EXPECT_EQ(std::string(At(1).GetCall()), c.storedCall);
    EXPECT_EQ(std::string(At(1).GetRcvd()), c.storedRcvd);
    EXPECT_EQ(std::string(At(1).GetSent()), "599\x01");  // the sent exchange as typed
  }
}

}  // namespace
}  // namespace qbx
