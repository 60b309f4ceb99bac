/*
 * Drives the dialog that edits one sent number per band, and the command that opens it, through
 * real widgets over an ini file in a temporary folder. Opening the dialog fills its boxes from the
 * UrCnum section, and OK writes them back. Cancel leaves the section alone, and so does saving to
 * or loading from a .ur file until OK follows. File choices and messages go through scripted
 * fakes, so a test queues its answer before the click that needs it. The last test runs the
 * command modally and checks what the entry view's sent box shows afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>

#include "contest/ui/DlgUr.h"
#include "fakes/MemoryLogDocument.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "view/EntryView.h"
#include "view/SentNumberContestService.h"
#include "view/ui/SentNumbersCommand.h"

namespace qbx {
namespace {

class DlgUrTest : public ::testing::Test {
 protected:
  std::unique_ptr<CDlgUr> Open() {
    // Each call builds a new dialog over the same ini, so a second Open() in a test sees what the
    // first one wrote. The log path matters to saving: its stem, cq2024, becomes the proposed file
    // name.
    return std::make_unique<CDlgUr>(ini, false, files, box, "C:/logs/cq2024.lg8");
  }

  TempFolder folder;
  // Must stay below folder: members are initialised in declaration order, and the ini path is
  // built from the folder.
  IniStore ini{folder.File("quelbrix.ini")};
  ScriptedFileDialog files;
  ScriptedMessageBox box;
};

TEST_F(DlgUrTest, EmptyTableShowsEmptyBoxesAndOkWritesEveryBand) {
  auto dlg = Open();
  for (int band = 0; band < kBandCount; ++band) EXPECT_TRUE(dlg->BandBox(band)->text().isEmpty()) << band;
  // The child names are fixed numbers, so a box wired to the wrong band would show here even
  // though all the texts are empty.
  EXPECT_EQ(dlg->findChild<QLineEdit*>("box352"), dlg->BandBox(kBand7));
  EXPECT_EQ(dlg->findChild<QLineEdit*>("box374"), dlg->BandBox(kBand136K));
  dlg->Button(1)->click();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  // Empty boxes are written too, so one OK on an empty table leaves a key for each of the 23
  // bands.
  EXPECT_EQ(ini.Keys("UrCnum").size(), 23u);
  EXPECT_TRUE(ini.HasKey("UrCnum", "1.9MHz"));
  EXPECT_TRUE(ini.HasKey("UrCnum", "248GHz"));
  // The default "x" tells an existing key with an empty value from a missing key, which would
  // return "x".
  EXPECT_EQ(ini.GetString("UrCnum", "7MHz", "x"), "");
}

TEST_F(DlgUrTest, SetAllBandsCopiesTheTextAndCancelWritesNothing) {
  ini.WriteString("UrCnum", "7MHz", "10M");
  auto dlg = Open();
  EXPECT_EQ(dlg->BandBox(kBand7)->text(), "10M");
  dlg->AllBandsBox()->setText("20H");
  // This changes only the boxes. The ini still holds the single 7 MHz key until OK, which is what
  // the Cancel below relies on.
  dlg->Button(CDlgUr::kSetAllButton)->click();
  for (int band = 0; band < kBandCount; ++band) EXPECT_EQ(dlg->BandBox(band)->text(), "20H") << band;
  dlg->Button(2)->click();
  EXPECT_EQ(dlg->result(), QDialog::Rejected);
  EXPECT_EQ(ini.Keys("UrCnum").size(), 1u);
  EXPECT_EQ(ini.GetString("UrCnum", "7MHz"), "10M");
}

TEST_F(DlgUrTest, LimitedBoxesRefuseMoreThan27Characters) {
  const QString long28(28, 'A');
  struct Case { int band; bool refused; };  // band -1: the all-bands box
  // Bands 0, 15 and 22 and the all-bands box refuse 28 characters, while 16 and 21 accept them.
  // The two open cases come last, because an accepted dialog writes its text into the ini that
  // later dialogs load.
  const Case cases[] = {{0, true}, {15, true}, {22, true}, {-1, true}, {16, false}, {21, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.band);
    // An accepted case writes the whole table, so this key is dropped to let the next dialog start
    // without a 24 GHz text.
    ini.DeleteKey("UrCnum", "24GHz");
    box.Clear();
    auto dlg = Open();
    (k.band < 0 ? dlg->AllBandsBox() : dlg->BandBox(k.band))->setText(long28);
    dlg->accept();
    // A refused accept() leaves the result at its initial 0, which equals QDialog::Rejected. The
    // message count below is what shows that the refusal really happened.
    EXPECT_EQ(dlg->result(), k.refused ? QDialog::Rejected : QDialog::Accepted);
    ASSERT_EQ(box.shown().size(), k.refused ? 1u : 0u);
    if (k.refused) {
      EXPECT_EQ(box.shown()[0].text, J("27 文字以内で入力してください。"));
    }
  }
  // The open boxes are cut to 27 characters when written.
  auto dlg = Open();
  dlg->BandBox(kBand24G)->setText(QString(30, 'G'));
  dlg->accept();
  EXPECT_EQ(ini.GetString("UrCnum", "24GHz"), std::string(27, 'G'));
  // The all-bands button takes the data too.
  box.Clear();
  dlg->AllBandsBox()->setText(long28);
  dlg->Button(CDlgUr::kSetAllButton)->click();
  // The 28 characters are refused before any copying, so exactly one message appears and the 7 MHz
  // box stays empty. The dialog was already accepted above, but its widgets still respond.
  EXPECT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(dlg->BandBox(kBand7)->text(), "");
}

TEST_F(DlgUrTest, SaveAndLoadThroughTheFileDialog) {
  const std::string path = folder.File("cq.ur");
  {
    auto dlg = Open();
    dlg->BandBox(kBand7)->setText("10M");
    // The answer has to be queued before the click, because the save handler asks for the path
    // while the click is still being handled.
    files.Answer(path);
    dlg->Button(CDlgUr::kSaveButton)->click();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_TRUE(files.requests[0].save);
    EXPECT_TRUE(files.requests[0].overwritePrompt);
    EXPECT_EQ(files.requests[0].proposedName, "cq2024");
    EXPECT_EQ(files.requests[0].defaultExt, "ur");
    // Nothing has been saved yet, so there is no remembered folder to start in. The successful
    // save below stores one, and the next load request starts there.
    EXPECT_EQ(files.requests[0].initialFolder, "");
    // The file is 23 records of 30 bytes, 690 in all, padded with zero bytes. The 7 MHz band is
    // index 2, so its text starts at 2 * 30 = 60, and the other records stay all zero.
    std::string expected(690, '\0');
    expected.replace(60, 3, "10M");
    EXPECT_EQ(ReadWholeFile(path), expected);
    EXPECT_EQ(ini.GetString("UR", "Fpath"), folder.path() + "/");
    dlg->reject();
  }
  // This becomes the only key in the section, since neither the save nor the reject above wrote to
  // it. The count of 1 further down depends on that.
  ini.WriteString("UrCnum", "14MHz", "KEEP");
  {
    // Loading fills the boxes; Cancel leaves the table as it was.
    auto dlg = Open();
    files.Answer(path);
    dlg->Button(CDlgUr::kLoadButton)->click();
    EXPECT_FALSE(files.requests.back().save);
    EXPECT_EQ(files.requests.back().initialFolder, folder.path() + "/");
    EXPECT_EQ(dlg->BandBox(kBand7)->text(), "10M");
    // KEEP was in this box when the dialog opened. Loading replaces every box, so an empty record
    // in the file clears it.
    EXPECT_EQ(dlg->BandBox(kBand14)->text(), "");
    dlg->Button(2)->click();
    EXPECT_EQ(ini.Keys("UrCnum").size(), 1u);
    EXPECT_EQ(ini.GetString("UrCnum", "14MHz"), "KEEP");
  }
  {
    auto dlg = Open();
    files.Answer(path);
    dlg->Button(CDlgUr::kLoadButton)->click();
    dlg->Button(1)->click();
    EXPECT_EQ(ini.GetString("UrCnum", "7MHz"), "10M");
    // OK after a load writes the file's empty records as well: KEEP is overwritten with an empty
    // text, and the key itself remains.
    EXPECT_EQ(ini.GetString("UrCnum", "14MHz", "x"), "");
  }
}

TEST_F(DlgUrTest, FileErrorsAreReportedAndChangeNothing) {
  auto dlg = Open();
  dlg->BandBox(kBand7)->setText("10M");
  files.Answer(folder.File("missing.ur"));
  dlg->Button(CDlgUr::kLoadButton)->click();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("fileが開けません19"));
  // A failed load must leave the boxes as typed, not half filled or cleared.
  EXPECT_EQ(dlg->BandBox(kBand7)->text(), "10M");
  files.Answer(folder.File("no-such-folder/x.ur"));
  dlg->Button(CDlgUr::kSaveButton)->click();
  ASSERT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[1].text, J("fileが開けません18 (フォルダーまたはファイルが見つかりません)"));
  // The folder is remembered only after the file could be opened, so a failed path is not offered
  // next time.
  EXPECT_FALSE(ini.HasKey("UR", "Fpath"));
  // A cancelled file dialog does nothing.
  dlg->Button(CDlgUr::kLoadButton)->click();
  EXPECT_EQ(box.shown().size(), 2u);
}

// Answers the editor once it is shown: sets the 7 MHz text and presses OK or Cancel.
void AnswerEditor(const QString& text7, int button) {
  // The zero timer fires inside the event loop of the modal dialog, so this must be called before
  // the command that blocks in it. The captures are by value because the function has returned by
  // then.
  QTimer::singleShot(0, [text7, button] {
    auto* dlg = qobject_cast<CDlgUr*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    dlg->BandBox(kBand7)->setText(text7);
    dlg->Button(button)->click();
  });
}

TEST_F(DlgUrTest, CommandRefreshesTheSentBoxAfterOk) {
  MemoryLogDocument doc;
  ManualClock clock{1700000000};
  SentNumberContestService contest(doc, ini);
  EntryServices s;
  s.doc = &doc;
  s.box = &box;
  s.clock = &clock;
  s.ini = &ini;
  s.contest = &contest;
  EntryViewSettings settings;
  settings.band = kBand7;
  CEntryView view(s, settings);
  contest.AttachView(&view);
  view.SetBoxText(kCtlSentBox, "599");

  AnswerEditor("10M", 1);
  OnSetSentNumbers(view, contest, ini, files, box, "quelbr.lg8", nullptr);
  EXPECT_EQ(ini.GetString("UrCnum", "7MHz"), "10M");
  // The report 599 stays and the new 7 MHz text is put after it, giving 59910M. The focus also
  // ends in the call box.
  EXPECT_EQ(view.BoxText(kCtlSentBox), "59910M");
  EXPECT_EQ(view.State().currentBox, kBoxCall);

  AnswerEditor("20H", 2);
  OnSetSentNumbers(view, contest, ini, files, box, "quelbr.lg8", nullptr);
  EXPECT_EQ(ini.GetString("UrCnum", "7MHz"), "10M");
  EXPECT_EQ(view.BoxText(kCtlSentBox), "59910M");

  // In serial mode the sent box keeps its number.
  view.State().serialMode = 1;
  view.SetBoxText(kCtlSentBox, "599012");
  AnswerEditor("30P", 1);
  OnSetSentNumbers(view, contest, ini, files, box, "quelbr.lg8", nullptr);
  EXPECT_EQ(ini.GetString("UrCnum", "7MHz"), "30P");
  EXPECT_EQ(view.BoxText(kCtlSentBox), "599012");
}

}  // namespace
}  // namespace qbx
