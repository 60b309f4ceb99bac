// The entry view with the partial-check window: the arrow keys move its selection through the
// key router, the selected row's exchange is copied into the received box, and the pick at
// Enter takes the row.
#include "EntryViewFixture.h"

#include <vector>

#include "dupe/KcjConvTable.h"
#include "dupe/PartialCheck.h"
#include "fakes/RecordingPartialWindow.h"
#include "fakes/RecordingStation.h"
#include "fakes/ScriptedFileDialog.h"
#include "ports/EntityInfo.h"
#include "view/PartialCheckView.h"

namespace qbx {
namespace {

class Settings : public IPartialCheckSettings {
 public:
  int PckSameDatDel() override { return 1; }
  std::string RememberedFile() override { return file; }
  void SetRememberedFile(const std::string& path) override { file = path; }
  int WindowPart() override { return 0; }
  void SetWindowPart(int) override {}
  std::string SaveFolder() override { return {}; }
  void SetSaveFolder(const std::string&) override {}
  PartialSearchSettings SearchSettings() override { return {}; }
  std::string file;
};

class EntryViewPartialTest : public EntryViewTest {
 protected:
  // The database JA1ABC 13, JA1ABD 14, JA1ABE (no exchange), shown in the window.
  void MakeWithDatabase() {
    settings.remFreq = 0;
    settings.band = kBand7;
    Make();
    view->State().mode = kModeCW;
    dupe->AttachPartial(&check);
    folder.Write("db.pck", "JA1ABC 13\r\nJA1ABD 14\r\nJA1ABE\r\n");
    files.Answer(folder.File("db.pck"));
    check.OpenPartialCheckFile(1, "");
    Type(kCtlCallBox, "JA1AB");
    ASSERT_EQ(window.rows.size(), 3u);
  }
  bool Key(int vk) { return view->Keys().PreTranslateKey({KeyMessage::KeyDown, vk, 0, 0, 0}, KeyFocus::CallBox); }

  RecordingPartialWindow window;
  ScriptedFileDialog files;
  DefaultPartialMergeDialog mergeDialog;
  Settings partialSettings;
  PartialCheck check{window, files, mergeDialog, partialSettings, box};
};

TEST_F(EntryViewPartialTest, ArrowKeysWrapAroundTheRows) {
  MakeWithDatabase();
  struct Step { int vk; int selected; };
  const Step steps[] = {
      {VK_UP, 2},    // none selected: the last row
      {VK_DOWN, 0},  // after the last: the first
      {VK_DOWN, 1},
      {VK_UP, 0},
      {VK_UP, 2},    // before the first: the last
  };
  for (const Step& s : steps) {
    EXPECT_TRUE(Key(s.vk));
    EXPECT_EQ(window.selected, s.selected) << s.vk;
  }
  // Without ArrowCopy the received box is left alone.
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599");
}

TEST_F(EntryViewPartialTest, DispDirShowsTheBearingOfEachRowMovedTo) {
  test::RecordingStation recording;
  station = &recording;
  for (int dispDir : {0, 1}) {
    settings.dispDir = dispDir;
    MakeWithDatabase();
    recording.listedBearings = 0;
    EXPECT_TRUE(Key(VK_DOWN));
    EXPECT_TRUE(Key(VK_UP));
    EXPECT_EQ(recording.listedBearings, dispDir == 1 ? 2 : 0);
  }
}

TEST_F(EntryViewPartialTest, DownInAnEmptyCallBoxRecallsThePreviousEntry) {
  MakeWithDatabase();
  Type(kCtlCallBox, "JA3XYZ");
  view->OnCancelButton();
  ASSERT_EQ(view->BoxText(kCtlCallBox), "");
  window.selected = -1;
  EXPECT_TRUE(Key(VK_DOWN));
  EXPECT_EQ(view->BoxText(kCtlCallBox), "JA3XYZ");
  EXPECT_EQ(window.selected, -1);
  // Up never recalls.
  Type(kCtlCallBox, "");
  EXPECT_TRUE(Key(VK_UP));
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
}

TEST_F(EntryViewPartialTest, ArrowCopyPutsTheRowsExchangeAfterTheReport) {
  settings.arrowCopy = 1;
  MakeWithDatabase();
  struct Case { int vk; ModeCode mode; int kenconv; const char* box; };
  const Case cases[] = {
      {VK_DOWN, kModeCW, 0, "59913"},   // JA1ABC 13
      {VK_DOWN, kModeCW, 0, "59914"},   // JA1ABD 14
      {VK_DOWN, kModeCW, 0, "599"},     // JA1ABE: no exchange
      {VK_DOWN, kModeSSB, 0, "5913"},   // phone: a two-character report
      // Kenconv without a normalisation that accepts it: the exchange is not copied.
      {VK_DOWN, kModeCW, 1, "599"},
  };
  for (const Case& c : cases) {
    view->State().mode = c.mode;
    view->Settings().kenconv = c.kenconv;
    view->SetBoxText(kCtlNumberBox, "599XYZ");
    EXPECT_TRUE(Key(c.vk));
    EXPECT_EQ(view->BoxText(kCtlNumberBox), c.box) << window.selected;
  }
}

TEST_F(EntryViewPartialTest, CopyWithoutPckAutoModeAppendsTheExchangeAsItIs) {
  settings.pckAutoMode = 0;
  settings.kenconv = 1;  // not asked without PCKAutoMode
  MakeWithDatabase();
  window.selected = 0;
  view->OnBoxFocused(kCtlNumberBox);
  view->PartialRows().CopyPartialRowToEntry();
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "59913");
  // In the received box the caret goes to the end of its text.
  EXPECT_EQ(win.focus, kCtlNumberBox);
  EXPECT_EQ(win.selStart, -1);

  // No selection: nothing.
  view->SetBoxText(kCtlNumberBox, "599X");
  window.selected = -1;
  view->PartialRows().CopyPartialRowToEntry();
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599X");
}

TEST_F(EntryViewPartialTest, ThePickAtEnterTakesTheRowsCallAndExchange) {
  MakeWithDatabase();
  window.selected = 1;  // JA1ABD 14
  view->OnBoxFocused(kCtlCallBox);
  view->CheckDupeAndShow(0, 0, 1, 0);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "JA1ABD");
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "59914");
  // Kenconv with a refused normalisation keeps the row's exchange at the pick.
  view->Settings().kenconv = 1;
  Type(kCtlCallBox, "JA1AB");
  window.selected = 0;
  view->OnBoxFocused(kCtlCallBox);
  view->CheckDupeAndShow(0, 0, 1, 0);
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "59913");
}

// Every call is Japanese.
class JapanOnly : public IEntityLookup {
 public:
  int LookupEntity(std::string_view, int, EntityInfo& out) override {
    SetEntityJapan(out);
    return 0;
  }
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override { return LookupEntity(call, 0, out); }
};

TEST_F(EntryViewPartialTest, KcjContestsTakeTheCodeOfTheRowsNumber) {
  settings.arrowCopy = 1;
  settings.contest = 57;
  MakeWithDatabase();
  view->State().contest = 57;
  folder.Write("KCJconv.md", "13 TK x\r\n");
  JapanOnly japan;
  KcjConvTable kcj(folder.path(), &box, nullptr);
  dupe->AttachExchangeConversion(&kcj, &japan, [this] { return view->State().contest; });
  EXPECT_TRUE(Key(VK_DOWN));  // JA1ABC 13
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599TK");
  EXPECT_TRUE(Key(VK_DOWN));  // JA1ABD 14: not in the table, copied as it is
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "59914");
  // The pick at Enter converts the same way.
  window.selected = 0;
  view->SetBoxText(kCtlNumberBox, "599");
  view->OnBoxFocused(kCtlCallBox);
  view->CheckDupeAndShow(0, 0, 1, 0);
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599TK");
  // With KCJconv 0 the number stays.
  view->Settings().kcjConv = 0;
  window.selected = 0;
  view->PartialRows().CopyPartialRowToEntry();
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "59913");
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(EntryViewPartialTest, KenconvTakesTheContestsNormalisedExchange) {
  settings.contest = 1;
  settings.kenconv = 1;
  MakeWithDatabase();
  view->State().contest = 1;
  dupe->AttachExchangeConversion(nullptr, nullptr, [this] { return view->State().contest; });
  dupe->AttachNormalizeFiles(folder.path(), [] { return std::string(); });
  // A database holding a city number with its power letter.
  folder.Write("city.pck", "JA1ABC 1001H\r\nJA1ABD 18\r\n");
  files.Answer(folder.File("city.pck"));
  check.OpenPartialCheckFile(1, "JA1AB");
  ASSERT_EQ(window.rows.size(), 2u);
  struct Case { int row; const char* box; };
  const Case cases[] = {
      {0, "59910"},  // 1001H: the area number of the city
      {1, "599"},    // 18: not an area number, refused
  };
  for (const Case& c : cases) {
    window.selected = c.row;
    view->SetBoxText(kCtlNumberBox, "599");
    view->PartialRows().CopyPartialRowToEntry();
    EXPECT_EQ(view->BoxText(kCtlNumberBox), c.box) << c.row;
  }
}

}  // namespace
}  // namespace qbx
