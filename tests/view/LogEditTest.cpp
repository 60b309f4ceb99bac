// Changes to logged QSOs: a row number outside the log finds nothing, and every change or
// removal reaches the dupe search at once and marks the log modified.
#include <gtest/gtest.h>

#include "view/LogEdit.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "ports/EntryServices.h"
#include "view/DocumentLog.h"
#include "EntryViewFixture.h"

namespace qbx {
namespace {

class LogEditTest : public EntryViewTest {
 protected:
  void SetUp() override {
    Make();
    for (const char* call : {"JA1ABC", "JA1XYZ", "JA2DEF"}) doc.log.push_back(Qso(call, 4, 0, 1700000000));
    dupe->OnLogEdited();
    s.doc = &doc;
    s.dupe = dupe.get();
  }
  bool Worked(const char* call) {
    DupeLookup q;
    q.call = call;
    q.band = 4;
    q.time = 1700000100;
    return dupe->FindQso(q).has_value();
  }
  EntryServices s;
};

TEST_F(LogEditTest, RowNumbersOutsideTheLogFindNothing) {
  struct Case {
    long long number;
    const char* call;  // nullptr: no QSO
  } cases[] = {{1, "JA1ABC"}, {3, "JA2DEF"}, {0, nullptr}, {-1, nullptr}, {4, nullptr}, {1LL << 40, nullptr}};
  for (const Case& c : cases) {
    auto pos = QsoAtNumber(doc.log, c.number);
    if (c.call == nullptr) {
      EXPECT_FALSE(pos.has_value()) << c.number;
    } else {
      ASSERT_TRUE(pos.has_value()) << c.number;
      EXPECT_STREQ((*pos)->GetCall(), c.call);
    }
  }
  QsoList empty;
  EXPECT_FALSE(QsoAtNumber(empty, 1).has_value());
}

TEST_F(LogEditTest, ChangeReachesTheDupeSearchAndMarksTheLogModified) {
  ASSERT_TRUE(Worked("JA1XYZ"));
  CQsoData edited = *QsoAtNumber(doc.log, 2).value();
  edited.SetCall("JA1ABD");
  ChangeLoggedQso(s, *QsoAtNumber(doc.log, 2), edited);
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(doc.log.size(), 3u);
  EXPECT_STREQ(QsoAtNumber(doc.log, 2).value()->GetCall(), "JA1ABD");
  EXPECT_FALSE(Worked("JA1XYZ"));
  EXPECT_TRUE(Worked("JA1ABD"));
}

TEST_F(LogEditTest, RemovalReachesTheDupeSearchAndMarksTheLogModified) {
  QsoPos next = RemoveLoggedQso(s, *QsoAtNumber(doc.log, 2));
  EXPECT_TRUE(doc.modified);
  ASSERT_EQ(doc.log.size(), 2u);
  EXPECT_STREQ(next->GetCall(), "JA2DEF");
  EXPECT_FALSE(Worked("JA1XYZ"));
  EXPECT_TRUE(Worked("JA2DEF"));
  // The last QSO: the position after it is the end; the only QSO: the log is empty.
  EXPECT_EQ(RemoveLoggedQso(s, *QsoAtNumber(doc.log, 2)), doc.log.end());
  RemoveLoggedQso(s, *QsoAtNumber(doc.log, 1));
  EXPECT_TRUE(doc.log.empty());
  EXPECT_FALSE(Worked("JA1ABC"));
}

// On the program's document each change marks the log once: every mark has the keeper compare
// the whole log with its journal, so a second mark would cost a second pass over a big log.
TEST_F(LogEditTest, EachChangeOfTheProgramsDocumentMarksItOnce) {
  FakeLogHost host;
  ScriptedFileDialog dialog;
  CQuelbrixDoc real{host, ini, box, dialog, clock, folder.path()};
  for (const char* call : {"JA1ABC", "JA1XYZ"}) real.GetQsoList().push_back(Qso(call, 4, 0, 1700000000));
  DocumentLog log(real, nullptr);
  s.doc = &log;
  const std::uint64_t before = real.ContentGeneration();
  CQsoData edited = real.GetQsoList().front();
  edited.SetCall("JA1ABD");
  ChangeLoggedQso(s, real.GetQsoList().begin(), edited);
  EXPECT_EQ(real.ContentGeneration(), before + 1);
  RemoveLoggedQso(s, real.GetQsoList().begin());
  EXPECT_EQ(real.ContentGeneration(), before + 2);
  EXPECT_TRUE(real.IsModified());
}

}  // namespace
}  // namespace qbx
