// The grid-locator store: the start-up loads (the first start copying the shipped file), the
// lookup with its entity fallback and the messages to the other programs, the merge rules and
// the rewritten file, and the locators taken from a log.
#include <gtest/gtest.h>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "dupe/GridLocatorStore.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Runs the store on a temporary folder with a scripted message box, so the files it writes and the
// messages it shows can be read back. A store test fills the store from files or with SetRows,
// then looks calls up or merges rows into it. The links record what would go to the other programs
// in one list of strings. Extraction from a log and the wording of the merge message are tested as
// plain functions, without a store.
class GridStoreTest : public ::testing::Test {
 protected:
  void Write(const char* name, const std::string& text) { ASSERT_TRUE(WriteFileAtomic(folder.File(name), text)); }
  // The marker keeps a file that could not be read apart from one that is empty.
  std::string Mine() { return ReadWholeFile(folder.File("quelbrMy.gl")).value_or("<none>"); }
  // The lambdas read qrzcom and rotator at the time of the call, so a test can switch them between
  // lookups without linking again. Texts and bearings go into the same list, which lets a test
  // check their order as well.
  void Link() {
    GridLocatorLinks links;
    links.qrzcom = [this] { return qrzcom; };
    links.rotator = [this] { return rotator; };
    links.sendLookupText = [this](const std::string& t) { sent.push_back(t); };
    links.sendBearing = [this](const std::string& l) { sent.push_back("bearing " + l); };
    store.SetLinks(std::move(links));
  }

  TempFolder folder;
  ScriptedMessageBox box;
  // Declared after folder and box because it is constructed from both. They are therefore also
  // destroyed after it.
  GridLocatorStore store{folder.path(), box};
  int qrzcom = 0, rotator = 0;
  std::vector<std::string> sent;
};

// The result is 1 when the call itself has a locator and 0 otherwise, even if the entity supplied
// one. A caller must look at the text to tell an entity's locator from none.
TEST_F(GridStoreTest, LookupTakesTheCallThenTheEntity) {
  // Mixes blank and tab separators and both line endings, and lists W1AW twice.
  Write("quelbrMy.gl", "JA1ABC PM95\r\nDL1ABC\tJO50VK\r\nW1AW FN31\r\nW1AW FN41\n");
  Write("Hamlog_dx_code.md", "JA x PM85\r\nDL x JO51\r\n");
  store.LoadGridLocatorDb();
  store.LoadEntityLocators();
  Link();
  struct Case {
    const char* prefix;
    const char* call;
    int qrzcom, rotator;
    int result;
    const char* locator;
    std::vector<std::string> sent;
  };
  // The prefix is judged before the call: with "Unknown" or an empty prefix JA1ABC gets nothing,
  // though its line exists. The two switches work independently, so DL2XYZ with just the rotator
  // on sends a bearing and no text.
  const Case cases[] = {
      {"JA", "JA1ABC", 0, 0, 1, "PM95", {}},
      {"JA", "JA1ABC", 1, 1, 1, "PM95", {"G:PM95", "bearing PM95"}},
      {"JA", "JA9XYZ", 1, 1, 0, "PM85", {}},  // a Japanese entity's locator is not sent
      {"DL", "DL2XYZ", 0, 0, 0, "JO51", {}},
      {"DL", "DL2XYZ", 1, 0, 0, "JO51", {"G:JO51"}},
      {"DL", "DL2XYZ", 0, 1, 0, "JO51", {"bearing JO51"}},
      {"Unknown", "JA1ABC", 1, 1, 0, "", {}},
      {"", "JA1ABC", 0, 0, 0, "", {}},
      {"W", "W1AW", 0, 0, 1, "FN41", {}},  // a call on two lines: the last line's
      {"VK", "VK2ABC", 0, 0, 0, "", {}},
  };
  for (const Case& c : cases) {
    qrzcom = c.qrzcom;
    rotator = c.rotator;
    // The list is shared by the cases, so without this a message of an earlier case would be
    // counted again.
    sent.clear();
    std::string out = "x";
    EXPECT_EQ(store.LookupGridLocator(c.prefix, out, c.call), c.result) << c.call;
    EXPECT_EQ(out, c.locator) << c.call;
    EXPECT_EQ(sent, c.sent) << c.call;
    EXPECT_EQ(store.LastResult(), c.result);
  }
}

// The copy keeps the shipped bytes, including the blank that a merge would rewrite as a tab. The
// count of 1 shows that the copied row is also loaded in the same call.
TEST_F(GridStoreTest, TheFirstStartCopiesTheShippedFile) {
  Write("quelbr.gl", "JA1ABC PM95\r\n");
  store.LoadGridLocatorDb();
  EXPECT_EQ(Mine(), "JA1ABC PM95\r\n");
  ASSERT_EQ(store.Count(), 1u);
  // Neither file: an empty store, no message.
  TempFolder empty;
  // Uses another folder but the same message box, so the last check covers both loads.
  GridLocatorStore none(empty.path(), box);
  none.LoadGridLocatorDb();
  EXPECT_EQ(none.Count(), 0u);
  EXPECT_FALSE(FileExists(empty.File("quelbrMy.gl")));
  EXPECT_TRUE(box.shown().empty());
}

// The return value counts replacements alone: of four rows, one replaces, one is new, one is kept
// out by the longer locator and one has no call.
TEST_F(GridStoreTest, MergeKeepsSixCharacterLocatorsAndRewritesTheFileSorted) {
  Write("quelbrMy.gl", "JA1ABC PM95QX\r\nDL1ABC JO50\r\n");
  store.LoadGridLocatorDb();
  const int replaced = store.MergeGridLocators({{"JA1ABC", "PM95"},     // 4 over 6: kept, not counted
                                                {"DL1ABC", "JO50VK"},   // 6 over 4: replaced
                                                {"AA1A", "FN31"},       // new
                                                {"", "FN31"}});         // no call
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(store.Count(), 3u);
  // The file is rewritten in call order with a tab between the fields, though it was read with
  // blanks, and JA1ABC keeps its six characters.
  EXPECT_EQ(Mine(), "AA1A\tFN31\r\nDL1ABC\tJO50VK\r\nJA1ABC\tPM95QX\r\n");
  EXPECT_TRUE(box.shown().empty());
}

// The two refused calls stand before the replacement, so the result of 1 shows that a refusal does
// not end the merge.
TEST_F(GridStoreTest, AFullStoreRefusesNewCallsButReplaces) {
  GridLocatorRows rows;
  for (std::size_t i = 0; i < kGridStoreMax; ++i) {
    char call[16];
    // Padding to seven digits gives distinct calls that are already in text order, and makes
    // K0000001 one of them for the replacement.
    std::snprintf(call, sizeof call, "K%07zu", i);
    rows.push_back({call, "FN31"});
  }
  store.SetRows(std::move(rows));
  EXPECT_EQ(store.MergeGridLocators({{"ZZ9ZZ", "FN31"}, {"ZZ9ZY", "FN31"}, {"K0000001", "FN31PR"}}), 1);
  EXPECT_EQ(store.Count(), kGridStoreMax);
  ASSERT_EQ(box.shown().size(), 1u);  // one message for the merge, not one per call
  EXPECT_EQ(box.shown()[0].text, J("Grid Locator情報格納可能数を超えました"));
}

// Remarks are empty unless given, so a locator found in such a QSO can come only from its
// exchange.
CQsoData Qso(const char* call, ModeCode mode, const char* rcvd, const char* remarks = "") {
  CQsoData q;
  q.SetCall(call);
  q.SetMode(mode);
  q.SetRcvd(rcvd);
  q.SetRemarks(remarks);
  return q;
}

// In a grid contest the report is dropped first, two characters for SSB and three for CW: 59JO30
// leaves JO30, and 59913 leaves 13, which is no locator. Contest 1 ignores the exchange but still
// searches the remarks, where PM95 as the seventh word is not reached.
TEST(ExtractGridLocators, FromTheExchangeOfGridContestsAndFromRemarks) {
  struct Case {
    int contest;
    CQsoData qso;
    const char* call;
    const char* locator;  // "" for none
  };
  const Case cases[] = {
      {63, Qso("JA1ABC", kModeSSB, "59JO30"), "JA1ABC", "JO30"},
      {63, Qso("JA1ABC", kModeCW, "599JO30AB"), "JA1ABC", "JO30AB"},
      {63, Qso("JA1ABC", kModeCW, "59913"), "JA1ABC", ""},
      {93, Qso("W1AW", kModeCW, "599 FN20"), "W1AW", "FN20"},
      {1, Qso("JA1ABC", kModeCW, "599JO30"), "JA1ABC", ""},  // not a grid contest
      {1, Qso("JA1ABC", kModeCW, "59913", "QTH PM95QX"), "JA1ABC", "PM95QX"},
      {1, Qso("JA1ABC", kModeCW, "59913", "a b c d e f PM95"), "JA1ABC", ""},  // the seventh word
  };
  for (const Case& c : cases) {
    QsoList log{c.qso};
    const GridLocatorRows rows = ExtractGridLocators(log, c.contest, false);
    if (*c.locator == '\0') {
      EXPECT_TRUE(rows.empty()) << c.contest << " " << c.qso.GetRcvd();
    } else {
      ASSERT_EQ(rows.size(), 1u) << c.contest << " " << c.qso.GetRcvd();
      EXPECT_EQ(rows[0].call, c.call);
      EXPECT_EQ(rows[0].locator, c.locator);
    }
  }
  // A contest without a report takes the whole exchange; the last QSO of a call wins.
  QsoList log{Qso("JA1ABC", kModeCW, "PM95"), Qso("JA1ABC", kModeCW, "PM96")};
  // With the flag set nothing is cut off; dropping a CW report from PM96 would leave just 6.
  const GridLocatorRows rows = ExtractGridLocators(log, 194, true);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].locator, "PM96");
}

// A growth of zero still produces a first line, saying there is nothing new. The overwrite count
// follows on a second line when it is not zero, so (0, 0) gives one line and (0, 1) gives two.
TEST(GridMergeMessage, GrowthAndReplacements) {
  EXPECT_EQ(GridMergeMessage(1, 0), J("1個のGrid Locatorデータを追加しました"));
  EXPECT_EQ(GridMergeMessage(0, 0), J("新しいGrid Locatorデータはありません"));
  EXPECT_EQ(GridMergeMessage(0, 1), J("新しいGrid Locatorデータはありません\r\n1個のデータを上書きしました"));
}

}  // namespace
}  // namespace qbx
