// The club operator-name dialog: its boxes against [CLUB], the .op file saved and loaded
// through the file dialog, the 20-byte limit of a name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fakes/ScriptedFileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "support/TempFolder.h"
#include "view/ui/DlgOpName.h"

namespace qbx {
namespace {

// Works the thirty name boxes of CDlgOpName through its real buttons, while a scripted file dialog
// returns the path a test has queued and a scripted message box records the messages. The path
// must be queued before the click, because the click runs the whole save or load. Open fills a new
// dialog from the [CLUB] keys, but names return there only when the caller takes Names() after OK
// and writes them. The dialog itself stores just the folder of a successful save or load, under
// Fpath/OPNAME.
class DlgOpNameTest : public ::testing::Test {
 protected:
  std::unique_ptr<CDlgOpName> Open() {
    // The log path is only a source for the proposed file name: folder and extension are dropped,
    // which gives "cq2024" in the save request.
    auto dlg = std::make_unique<CDlgOpName>(ini, files, box, "/logs/cq2024.lg8");
    dlg->SetNames(ReadClubOperatorNames(ini));
    return dlg;
  }
  // Converting to CP932 makes the result comparable with J() literals and lets its size be counted
  // in the bytes the name limits use.
  std::string Box(CDlgOpName& dlg, int op) { return ToCp932(dlg.NameBox(op)->text()); }

  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ScriptedFileDialog files;
  ScriptedMessageBox box;
};

TEST_F(DlgOpNameTest, BoxesFollowTheClubKeysAndCarryTheirIds) {
  ini.WriteString("CLUB", "OP1", "TARO");
  ini.WriteString("CLUB", "OP30", J("山田"));
  auto dlg = Open();
  EXPECT_EQ(dlg->findChild<QLineEdit*>("ctl684"), dlg->NameBox(1));
  // The control numbers follow the operator number without a gap: 684 + 29 = 713 for operator 30.
  EXPECT_EQ(dlg->findChild<QLineEdit*>("ctl713"), dlg->NameBox(30));
  EXPECT_EQ(Box(*dlg, 1), "TARO");
  EXPECT_EQ(Box(*dlg, 30), J("山田"));
  EXPECT_EQ(dlg->Note()->palette().color(QPalette::WindowText), QColor(250, 10, 10));
}

TEST_F(DlgOpNameTest, SaveWritesThirtyCutLinesAndRemembersTheFolder) {
  auto dlg = Open();
  dlg->NameBox(1)->setText("TARO");
  dlg->NameBox(2)->setText("ABCDEFGHIJKLMNOPQRST");
  // Ten characters of two bytes make 20 bytes. A line holds at most 19, and cutting there would
  // split the tenth character, so nine characters (18 bytes) are expected. The 20 single-byte
  // letters above lose just their last one.
  dlg->NameBox(4)->setText(QString::fromUtf8("山田太郎山田太郎山田"));
  const std::string path = folder.File("club.op");
  files.Answer(path);
  dlg->Button(CDlgOpName::kSaveButton)->click();

  ASSERT_EQ(files.requests.size(), 1u);
  const FileDialogRequest& r = files.requests[0];
  EXPECT_TRUE(r.save);
  EXPECT_TRUE(r.overwritePrompt);
  EXPECT_EQ(r.title, J("OP名保存のファイル名を入力してください"));
  EXPECT_EQ(r.defaultExt, "op");
  EXPECT_EQ(r.proposedName, "cq2024");
  EXPECT_EQ(r.filter, "OP name file(*.op)|*.op|All Files(*.*)|*.*||");

  std::string expected = "TARO\r\nABCDEFGHIJKLMNOPQRS\r\n\r\n" + J("山田太郎山田太郎山") + "\r\n";
  for (int i = 5; i <= 30; ++i) expected += "\r\n";
  // With line ends counted: 6 + 21 + 2 + 20 for the first four lines, then 26 empty lines of 2
  // bytes, 101 in all.
  EXPECT_EQ(expected.size(), 101u);
  EXPECT_EQ(ReadWholeFile(path).value_or(""), expected);
  EXPECT_EQ(ini.GetString("Fpath", "OPNAME"), folder.path() + "/");
  EXPECT_TRUE(box.shown().empty());

  // The next dialog starts in that folder.
  files.Answer(std::nullopt);
  // No path stands for a cancelled file dialog; its request is still recorded. The same CDlgOpName
  // object is used, so the start folder has to be read afresh for each request.
  dlg->Button(CDlgOpName::kLoadButton)->click();
  EXPECT_EQ(files.requests.back().initialFolder, folder.path() + "/");
}

TEST_F(DlgOpNameTest, FilesThatCannotBeUsedAreReportedAndChangeNothing) {
  struct Case { int button; const char* message; };
  const Case cases[] = {{CDlgOpName::kSaveButton, "fileが開けません14"},
                        {CDlgOpName::kLoadButton, "fileが開けません15"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.message);
    box.Clear();
    auto dlg = Open();
    dlg->NameBox(3)->setText("HANAKO");
    // The folder does not exist, so the file can be opened neither for writing nor for reading,
    // and one path serves both buttons.
    files.Answer(folder.File("no-such-folder/club.op"));
    dlg->Button(k.button)->click();
    ASSERT_EQ(box.shown().size(), 1u);
    // rfind with position 0 tests for a prefix, so the message may carry more text after the
    // expected words.
    EXPECT_EQ(box.shown()[0].text.rfind(J(k.message), 0), 0u);
    EXPECT_EQ(box.shown()[0].flags & MB_ICONEXCLAMATION, static_cast<unsigned>(MB_ICONEXCLAMATION));
    EXPECT_EQ(Box(*dlg, 3), "HANAKO");
    // The default "unset" comes back only if the key is missing, which shows that a failed attempt
    // does not remember its folder.
    EXPECT_EQ(ini.GetString("Fpath", "OPNAME", "unset"), "unset");
  }
}

TEST_F(DlgOpNameTest, LoadFillsTheBoxesFromTheFileLines) {
  struct Case { const char* name; std::string file; std::vector<std::string> names; };
  // A line is taken in pieces of at most 127 bytes, so these 200 bytes fill two boxes with 127 and
  // 73, and the following X moves on to the third.
  const std::string long200 = std::string(127, 'A') + std::string(73, 'B');
  const Case cases[] = {
      {"five lines, last without line end", "A\r\nB\r\nC\r\nD\r\nEVE", {"A", "B", "C", "D", "EVE"}},
      {"LF only", "TARO\nHANA\n", {"TARO", "HANA"}},
      {"200-byte line split after 127", long200 + "\r\nX\r\n", {std::string(127, 'A'), std::string(73, 'B'), "X"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    box.Clear();
    auto dlg = Open();
    // Old text in all thirty boxes shows that those beyond the last line of the file are emptied,
    // not left as they were.
    for (int op = 1; op <= 30; ++op) dlg->NameBox(op)->setText("OLD");
    const std::string path = folder.File("in.op");
    ASSERT_TRUE(WriteFileAtomic(path, k.file));
    files.Answer(path);
    dlg->Button(CDlgOpName::kLoadButton)->click();
    const FileDialogRequest& r = files.requests.back();
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.title, J("読み込むOP名ファイルを指定してください"));
    EXPECT_EQ(r.proposedName, "*.op");
    for (int op = 1; op <= 30; ++op) {
      const std::size_t i = static_cast<std::size_t>(op - 1);
      EXPECT_EQ(Box(*dlg, op), i < k.names.size() ? k.names[i] : "") << op;
    }
    EXPECT_EQ(ini.GetString("Fpath", "OPNAME"), folder.path() + "/");
  }
}

TEST_F(DlgOpNameTest, ANameOverTwentyBytesKeepsOkRefusedUntilShortened) {
  const std::string path = folder.File("long.op");
  ASSERT_TRUE(WriteFileAtomic(path, "ABCDEFGHIJKLMNOPQRSTU\r\n"));
  auto dlg = Open();
  files.Answer(path);
  dlg->Button(CDlgOpName::kLoadButton)->click();
  EXPECT_EQ(box.shown().size(), 1u);  // reported when loaded
  EXPECT_EQ(Box(*dlg, 1), "ABCDEFGHIJKLMNOPQRSTU");
  // The 21-byte name stays in its box after loading; OK reports it again and does not accept the
  // dialog, so the user can shorten it to 20 bytes.
  dlg->Button(1)->click();
  EXPECT_EQ(box.shown().size(), 2u);
  EXPECT_FALSE(dlg->result() == QDialog::Accepted);
  dlg->NameBox(1)->setText("ABCDEFGHIJKLMNOPQRST");
  dlg->Button(1)->click();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(dlg->Names()[0], "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(DlgOpNameTest, TypingStopsAtTwentyBytes) {
  auto dlg = Open();
  QLineEdit* edit = dlg->NameBox(2);
  edit->setText(QString::fromUtf8("山田太郎山田太郎山"));  // 18 bytes
  edit->setCursorPosition(static_cast<int>(edit->text().size()));
  // The first key brings 18 bytes to exactly 20 and is taken; the x would make 21 and is dropped.
  for (const QString& key : {QString::fromUtf8("田"), QString::fromUtf8("x")}) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
    QApplication::sendEvent(edit, &press);
  }
  EXPECT_EQ(Box(*dlg, 2), J("山田太郎山田太郎山田"));
}

TEST_F(DlgOpNameTest, ClearAllAndCancelKeepTheClubKeys) {
  ini.WriteString("CLUB", "OP1", "TARO");
  auto dlg = Open();
  dlg->Button(CDlgOpName::kClearAllButton)->click();
  for (int op = 1; op <= 30; ++op) EXPECT_TRUE(dlg->NameBox(op)->text().isEmpty()) << op;
  dlg->Button(2)->click();
  EXPECT_EQ(dlg->result(), QDialog::Rejected);
  EXPECT_EQ(ini.GetString("CLUB", "OP1"), "TARO");
  // OK keeps what the boxes hold.
  auto ok = Open();
  ok->NameBox(2)->setText("HANA");
  ok->Button(1)->click();
  WriteClubOperatorNames(ini, ok->Names());
  EXPECT_EQ(ini.GetString("CLUB", "OP1"), "TARO");
  EXPECT_EQ(ini.GetString("CLUB", "OP2"), "HANA");
  // The empty result instead of "unset" shows that an empty box is written as an empty key, not
  // skipped.
  EXPECT_EQ(ini.GetString("CLUB", "OP3", "unset"), "");
}

}  // namespace
}  // namespace qbx
