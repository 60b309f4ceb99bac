// The dialogs of the settings-file commands, the kana conversion and the About box, offscreen.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/IniSnapshots.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/DlgKana.h"
#include "app/ui/IniDialogs.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// One dialog object serves all the cases, so Show must reload its boxes each time: the "x" typed
// in the skipped case may not turn up in the next one. An edit reaches the caller's text with
// kApply and is dropped with kSkip.
TEST(KanaDialogTest, ButtonsAnswerAndTheEditedTextIsTaken) {
  struct Case {
    int button;
    const char* typed;  // nullptr: as offered
    int answer;
    const char* after;  // UTF-8
  };
  const Case cases[] = {
      {IKanaDialog::kApply, nullptr, IKanaDialog::kApply, "1234ﾀﾛｳ"},
      {IKanaDialog::kApply, "1234ﾀﾛ", IKanaDialog::kApply, "1234ﾀﾛ"},
      {IKanaDialog::kSkip, "x", IKanaDialog::kSkip, "1234ﾀﾛｳ"},
      {IKanaDialog::kStop, nullptr, IKanaDialog::kStop, "1234ﾀﾛｳ"},
      {0, nullptr, IKanaDialog::kStop, "1234ﾀﾛｳ"},  // closed with Esc
  };
  CDlgKana dialog;
  EXPECT_TRUE(dialog.Button(IKanaDialog::kSkip)->isDefault());
  for (const Case& c : cases) {
    std::string after = J("1234ﾀﾛｳ");
    // Queued before Show, which blocks until an answer. The references it captures stay valid
    // because Show returns within the same pass of the loop.
    QTimer::singleShot(0, [&] {
      EXPECT_EQ(dialog.findChild<QLineEdit*>("edit337")->text(), "1234TAROU");
      if (c.typed) dialog.AfterEdit()->setText(QString::fromUtf8(c.typed));
      if (c.button) dialog.Button(c.button)->click();
      else dialog.reject();
    });
    EXPECT_EQ(dialog.Show("1 JA1ABC", "1234TAROU", after), c.answer);
    // The text travels through the dialog in code page 932 and is turned to UTF-8 just for the
    // comparison.
    EXPECT_EQ(Cp932ToUtf8(after), c.after);
  }
  EXPECT_EQ(dialog.AfterEdit()->maxLength(), 30);
}

TEST(IniRestoreDialogTest, ButtonsComboAndPathBox) {
  TempFolder dir;
  MakeFolder(dir.File("Backup"));
  dir.Write("Backup/quelbrixbk.ini", "CloseTime=20240305123456\r\n");
  dir.Write("Backup/abc.ini", "x");
  IniRestoreChoice choice(dir.path(), dir.File("quelbrix.ini"));
  CDlginirestore dialog(choice);
  // The caption is cut from the CloseTime digits: 20240305 becomes the date and 123456 becomes
  // 12:34:56. With no second snapshot in the folder, the next button stays blank.
  EXPECT_EQ(dialog.SnapshotButton(0)->text(), "2024/03/05/ 12:34:56 (quelbrixbk.ini)");
  EXPECT_EQ(dialog.SnapshotButton(1)->text(), "");
  // quelbrixbk.ini already has a button, so the combo box lists just abc.ini.
  ASSERT_EQ(dialog.OtherBackups()->count(), 1);
  EXPECT_TRUE(dialog.PathEdit()->isReadOnly());
  dialog.SnapshotButton(0)->click();
  EXPECT_EQ(dialog.PathEdit()->text().toStdString(), dir.File("Backup/quelbrixbk.ini"));
  // Closing the list takes its current entry, even though nothing was picked here, and replaces
  // the path set by the button.
  dialog.OnListCloseUp();
  EXPECT_EQ(dialog.PathEdit()->text().toStdString(), dir.File("Backup/abc.ini"));
  // A button without a snapshot clears the path, so an earlier choice cannot remain in force.
  dialog.SnapshotButton(5)->click();
  EXPECT_EQ(dialog.PathEdit()->text(), "");
}

TEST(AboutDialogTest, BoxesAndLinks) {
  AboutBoxTexts t{"QUELBRIX Version 2.31", "No DXCC.md file", "Unknown OS", "contest.ini", "notice"};
  int news = 0, mail = 0;
  CAboutDlg dialog(t, [&] { ++news; }, [&] { ++mail; });
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("QUELBRIX のバージョン情報"));
  EXPECT_EQ(dialog.Box(1978)->text(), "QUELBRIX Version 2.31");
  EXPECT_EQ(dialog.Box(2003)->text(), "No DXCC.md file");
  EXPECT_EQ(dialog.Box(741)->text(), "Unknown OS");
  EXPECT_EQ(dialog.Box(1821)->text(), "contest.ini");
  EXPECT_TRUE(dialog.Box(511)->text().contains(QString::fromUtf8("QUELBRIX 最新情報")));
  EXPECT_EQ(dialog.Box(511)->cursor().shape(), Qt::PointingHandCursor);
  // The signals are raised by hand, so no mouse is needed. One count on each side shows that the
  // two links are not crossed.
  emit dialog.Box(511)->linkActivated("#");
  emit dialog.Box(512)->linkActivated("#");
  EXPECT_EQ(news, 1);
  EXPECT_EQ(mail, 1);
}

}  // namespace
}  // namespace qbx
