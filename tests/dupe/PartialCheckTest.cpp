// The partial-check commands with a window kept as a list of rows, scripted dialogs and a
// settings stand-in.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "dupe/PartialCheck.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Keeps the window's state in public fields so that a test can read the rows and selection
// directly. It does no checking of its own: SelectRow stores whatever number it is given.
class ListWindow : public IPartialWindow {
 public:
  void Recreate(const std::string& name) override {
    exists = true;
    fileName = name;
    rows.clear();
    // -1 means that no row is selected. Recreate and SetRows both go back to it, since an old row
    // number would point at a different call in the new rows.
    selected = -1;
    ++created;
  }
  bool Exists() const override { return exists; }
  void SetRows(std::vector<PartialRow> r) override {
    rows = std::move(r);
    selected = -1;
  }
  const std::vector<PartialRow>& Rows() const override { return rows; }
  int SelectedRow() const override { return selected; }
  void SelectRow(int row) override { selected = row; }
  void SetFileName(const std::string& name) override { fileName = name; }
  void AppendRow(PartialRow row) override { rows.push_back(std::move(row)); }
  void FitColumnWidths() override { ++fits; }

  bool exists = false;
  std::string fileName;
  std::vector<PartialRow> rows;
  int selected = -1;
  int created = 0;
  int fits = 0;
};

// Accepts the suggested options unchanged, or returns nothing when cancel is set.
class ScriptedMergeDialog : public IPartialMergeDialog {
 public:
  std::optional<PartialMergeOptions> Ask(const PartialMergeOptions& initial) override {
    // Recorded before the cancel test, so shown counts the cancelled dialogs too.
    shown.push_back(initial);
    if (cancel) return std::nullopt;
    return initial;
  }
  bool cancel = false;
  std::vector<PartialMergeOptions> shown;
};

class FakeSettings : public IPartialCheckSettings {
 public:
  int PckSameDatDel() override { return sameDatDel; }
  std::string RememberedFile() override { return remembered; }
  void SetRememberedFile(const std::string& p) override { remembered = p; }
  int WindowPart() override { return windowPart; }
  void SetWindowPart(int open) override { windowPart = open; }
  std::string SaveFolder() override { return saveFolder; }
  void SetSaveFolder(const std::string& f) override { saveFolder = f; }
  PartialSearchSettings SearchSettings() override { return search; }

  // By default duplicate removal is on and the window counts as closed, so opening a file asks for
  // its name unless a test sets windowPart first.
  int sameDatDel = 1;
  std::string remembered = "quelbrix.pck";
  int windowPart = 0;
  std::string saveFolder;
  PartialSearchSettings search;
};

std::vector<std::string> Calls(const PartialEntries& entries) {
  std::vector<std::string> calls;
  for (const auto& e : entries) calls.push_back(e.call);
  return calls;
}

class PartialCheckTest : public ::testing::Test {
 protected:
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    // The message box receives CP932 text, while the literals in the tests are UTF-8, so the texts
    // are converted before they are compared.
    for (const auto& s : box.shown()) texts.push_back(Cp932ToUtf8(s.text));
    return texts;
  }
  TempFolder dir;
  ListWindow window;
  ScriptedFileDialog files;
  ScriptedMergeDialog mergeDialog;
  FakeSettings settings;
  ScriptedMessageBox box;
  // Built from the five members above, so it has to be declared after them. Being last, it is also
  // destroyed first, while they still exist.
  PartialCheck check{window, files, mergeDialog, settings, box};
};

TEST_F(PartialCheckTest, OpenNewAndAddThenSave) {
  dir.Write("a.pck", "JA1ABC 13\nK1A\n");
  dir.Write("b.scp", "W1AW\n");
  files.Answer(dir.File("a.pck"));
  // The first argument chooses the mode: 1 replaces the list and remembers the file, 0 adds to the
  // list. The second is the Call box text, searched for once the file is loaded.
  check.OpenPartialCheckFile(1, "JA1AB");
  EXPECT_EQ(Calls(check.List().entries()), (std::vector<std::string>{"JA1ABC", "K1A"}));
  EXPECT_EQ(settings.remembered, dir.File("a.pck"));
  EXPECT_EQ(settings.windowPart, 1);
  EXPECT_EQ(check.WindowOpenFlag(), 1);
  EXPECT_EQ(window.fileName, dir.File("a.pck"));
  ASSERT_EQ(window.rows.size(), 1u);  // the search for the Call box text ran
  EXPECT_EQ(window.rows[0].call, "JA1ABC");

  files.Answer(dir.File("b.scp"));
  check.OpenPartialCheckFile(0, "");
  EXPECT_EQ(Calls(check.List().entries()), (std::vector<std::string>{"JA1ABC", "K1A", "W1AW"}));
  EXPECT_EQ(settings.remembered, dir.File("a.pck"));  // adding leaves the remembered file

  // The dialog may return a path that does not exist. That is reported with one message, and the
  // three entries loaded so far must survive.
  files.Answer(dir.File("gone.pck"));
  check.OpenPartialCheckFile(0, "");
  EXPECT_EQ(check.List().size(), 3u);  // unchanged
  EXPECT_EQ(check.List().fileName, "");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"PCKﾌｧｲﾙが見つかりません"}));

  files.Answer(dir.File("out.pck"));
  check.OnSavePartialData();
  // The save writes CR LF although both source files used LF alone. The folder of the saved file
  // is stored for the next time.
  EXPECT_EQ(ReadWholeFile(dir.File("out.pck")), "JA1ABC 13\r\nK1A\r\nW1AW\r\n");
  EXPECT_EQ(settings.saveFolder, dir.path());
}

TEST_F(PartialCheckTest, StartUpReloadsTheRememberedFileWithoutAsking) {
  dir.Write("r.pck", "K1A\n");
  // A window part of 1 before the first open means that the window was open when the settings were
  // stored. The remembered file is then loaded directly and the file dialog is never asked.
  settings.windowPart = 1;
  settings.remembered = dir.File("r.pck");
  check.OpenPartialCheckFile(1, "");
  EXPECT_TRUE(files.requests.empty());
  EXPECT_EQ(check.List().size(), 1u);
  EXPECT_EQ(check.WindowOpenFlag(), 1);
}

TEST_F(PartialCheckTest, PopupEditsOnlyWithTheWindowOpen) {
  dir.Write("r.pck", "JA1ABC\nJA1ABC/1\nJA1ABC/2\nJA2XYZ/3\nJA2XYZ/4\nK1A\nW1AW\n");
  settings.remembered = dir.File("r.pck");
  // Filling the list directly does not open the window, so the portable command that follows must
  // leave all seven entries alone.
  check.List().LoadText(*ReadWholeFile(settings.remembered), true, true);
  check.OnPartialDeletePortables("");
  EXPECT_EQ(check.List().size(), 7u);  // the window has not been opened

  files.Answer(dir.File("r.pck"));
  check.OpenPartialCheckFile(1, "");
  check.OnPartialDeletePortables("");
  EXPECT_EQ(Calls(check.List().entries()), (std::vector<std::string>{"JA1ABC", "JA2XYZ/3", "K1A", "W1AW"}));
  // This works on what the portable command left, so the two edits add up: four entries become the
  // two that are not Japanese.
  check.OnPartialDxOnly("");
  EXPECT_EQ(Calls(check.List().entries()), (std::vector<std::string>{"K1A", "W1AW"}));
  check.OnPartialJaOnly("");  // reloads the remembered file first
  EXPECT_EQ(Calls(check.List().entries()),
            (std::vector<std::string>{"JA1ABC", "JA1ABC/1", "JA1ABC/2", "JA2XYZ/3", "JA2XYZ/4"}));
  // The mode tells which filter is in force: 1 for Japanese calls only and 0 for all. The
  // portables deleted earlier are back because the reload starts again from the file.
  EXPECT_EQ(check.FilterMode(), 1);
  check.OnPartialAll("");
  EXPECT_EQ(check.List().size(), 7u);
  EXPECT_EQ(check.FilterMode(), 0);
}

TEST_F(PartialCheckTest, SearchSelectionAndTheWindowsQuestions) {
  check.List().Replace({{"JA1ABC", "13", ""}, {"JA1ABD", "14", ""}, {"JA1XYZ", "", ""}});
  EXPECT_FALSE(check.StartPartialSearch("JA1ABC"));  // no window: nothing
  // The old text shows that the call is cleared when there is no selection, and not just left
  // alone with a result of 0.
  std::string call = "x";
  EXPECT_EQ(check.GetSelectedPartialCall(call), 0);
  EXPECT_EQ(call, "");

  window.Recreate("");
  // A search needs the window to exist, so the same call that returned false above succeeds once
  // the window is created.
  EXPECT_TRUE(check.StartPartialSearch("JA1ABC"));
  EXPECT_TRUE(check.ExactFound());
  ASSERT_EQ(window.rows.size(), 2u);  // JA1ABC, and JA1ABD one character away
  EXPECT_EQ(check.IsCallInPartialWindow("JA1ABD"), 1);
  // Both the call and the exchange must match: JA1ABD is listed with 14, so asking for 13 gives 0.
  EXPECT_EQ(check.IsInPartialList("JA1ABD", "14"), 1);
  EXPECT_EQ(check.IsInPartialList("JA1ABD", "13"), 0);
  EXPECT_EQ(check.GetSelectedPartialCall(call), 0);
  // With no selection, moving back starts from the end, which is row 1 with JA1ABD. Moving on from
  // there wraps round to row 0.
  check.SelectPrevPartialRow();  // none selected: the last row
  EXPECT_EQ(check.GetSelectedPartialCall(call), 1);
  EXPECT_EQ(call, "JA1ABD");
  check.SelectNextPartialRow();  // after the last: the first
  EXPECT_EQ(check.SelectedRow()->call, "JA1ABC");

  // Each fill replaces the rows of the one before.
  check.StartPartialSearch("JA1XY");
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].call, "JA1XYZ");
}

// The Call box is told when the typed call becomes, or stops being, an entry of the database;
// the list remembers which window's call filled it.
TEST_F(PartialCheckTest, ExactEntryAndWhoFilledTheList) {
  check.List().Replace({{"JA1ABC", "13", ""}, {"JA1ABD", "14", ""}});
  std::vector<bool> told;
  // The listener hears changes only. JA1AB is not an entry, so the first search, which begins with
  // nothing found, reports nothing.
  check.SetExactFoundListener([&told](bool found) { told.push_back(found); });
  window.Recreate("");
  check.StartPartialSearch("JA1AB");
  // The second argument names the window whose call fills the list. It is 0 when left out, as the
  // next search shows.
  check.StartPartialSearch("JA1ABC", 1);
  EXPECT_EQ(check.ListSource(), 1);
  check.StartPartialSearch("JA1ABC");
  EXPECT_EQ(check.ListSource(), 0);
  // Clearing from outside also reaches the listener and gives the last false in told. The fill by
  // exchange after it adds no further notice.
  check.SetExactFound(false);  // the entry form was cleared
  check.FillPartialListByExchange("13");
  EXPECT_EQ(check.ListSource(), 0);
  // JA1ABC twice in a row: told once it is found, once when the next search starts, again.
  EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
}

TEST_F(PartialCheckTest, MergeTheLogIntoANewFile) {
  CQsoData q;
  q.SetCall("JA1ABC");
  q.SetBand(kBand7);
  q.SetMode(kModeCW);
  q.SetRcvd("59913M");
  q.SetTime(test::LocalAt(2026, 12, 14, 10, 0));
  const std::vector<CQsoData> log{q};
  // The log is handed over before the merge command, which takes the QSOs to append from it.
  check.SetLog(log);
  PartialMergeContext contest;
  // Contest number 0 makes the dialog start with option 1 and the automatic choice disabled, which
  // is checked below.
  contest.contestNo = 0;
  int beeps = 0;
  files.Answer(dir.File("merged.pck"));
  check.OnAddLogToPartialFile(contest, J("マルチチェック無し"), [&] { ++beeps; });
  ASSERT_EQ(mergeDialog.shown.size(), 1u);
  EXPECT_EQ(mergeDialog.shown[0].option, 1);
  EXPECT_TRUE(mergeDialog.shown[0].autoDisabled);
  // The second field is the recorded exchange, 13M after the report 599 is removed. The rest is
  // the remark: band, mode, date, the number again and the contest name.
  EXPECT_EQ(Cp932ToUtf8(*ReadWholeFile(dir.File("merged.pck"))),
            "JA1ABC 13M 7M CW 2026/12/14 13M マルチチェック無し\r\n");
  EXPECT_EQ(check.List().size(), 1u);  // the merged file is now the database
  EXPECT_EQ(check.List().fileName, dir.File("merged.pck"));

  // Cancel in the options dialog writes nothing; a file that cannot be written is reported.
  mergeDialog.cancel = true;
  files.Answer(dir.File("other.pck"));
  check.OnAddLogToPartialFile(contest, "", [&] { ++beeps; });
  EXPECT_FALSE(FileExists(dir.File("other.pck")));
  mergeDialog.cancel = false;
  // The folder does not exist, so opening the file for writing fails. That gives one message and
  // the only beep in this test, since the successful merge and the cancelled one are both silent.
  files.Answer(dir.File("no/such/folder/x.pck"));
  check.OnAddLogToPartialFile(contest, "", [&] { ++beeps; });
  EXPECT_EQ(Messages(), (std::vector<std::string>{"fileが開けません29"}));
  EXPECT_EQ(beeps, 1);
  // The file becomes the database only after it has been written, so a cancelled or failed merge
  // leaves the earlier one loaded.
  EXPECT_EQ(check.List().fileName, dir.File("merged.pck"));  // the database stays
  EXPECT_EQ(check.List().size(), 1u);
}

}  // namespace
}  // namespace qbx
