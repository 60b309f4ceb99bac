/*
 * Drives the JARL electronic log dialog through its exits: OK, cancel, the close box and the limit
 * button. Each test builds a state from the settings file, lets an action work on the open form by
 * control number, and then checks the result code, the state and the message boxes. The settings
 * file, message box and file dialog belong to the fixture, so what one run stores or shows is
 * still there for the next run in the same test.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "fakes/ScriptedFileDialog.h"
#include "logio/ui/DlgELogJARL.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

struct DlgELogJARLFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ScriptedFileDialog files;

  // The links hold pointers to fixture members and lambdas that capture this, so they must not
  // outlive the fixture. The file buttons get the same settings file and message box as the
  // dialog, which keeps all boxes in one list.
  ELogDialogLinks Links() {
    ELogDialogLinks l;
    l.ini = &ini;
    l.box = &box;
    l.files.ini = &ini;
    l.files.dialog = &files;
    l.files.box = &box;
    l.files.logPath = [this] { return dir.File("contest.lg8"); };
    l.files.writer = [](const std::string& path, std::string_view data) { return WriteFileAtomic(path, data); };
    return l;
  }
  ELogDialogState State(int format, int contest) {
    ELogDialogState s;
    s.format = format;
    s.contest = contest;
    // Format and contest are set before the load, which receives them in the state. Oath and date
    // follow it, so that a loaded value cannot replace them.
    LoadELogFields(ini, s);
    s.oath = "OATH";
    s.date = "DATE";
    return s;
  }
  // Runs the dialog; the action runs on it once it is shown; a dialog still open afterwards
  // is cancelled.
  int Run(ELogDialogState& state, const std::function<void(CDlgELogJARL&)>& action, ELogDialogLinks links) {
    QtELogDialog dialog(std::move(links));
    // Queued before Run blocks, so it fires inside the dialog's own event loop. Capturing by
    // reference is possible because dialog, action and state outlive that loop.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<CDlgELogJARL*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      action(*d);
      // An accept that ends in an input error leaves the dialog open, and Run would then not
      // return.
      if (d->isVisible()) d->reject();
    });
    return dialog.Run(state);
  }
  // Gives null when the control is not a single-line edit; the oath, control 450, is a
  // QPlainTextEdit and needs its own cast.
  static QLineEdit* EditOf(CDlgELogJARL& d, int id) { return qobject_cast<QLineEdit*>(d.Control(id)); }
};

// With every field empty, accept must stop at the first failed check, the contest name, and not
// show a box for each field. The form stays open, so the helper cancels it and the result is
// kELogCancel.
TEST_F(DlgELogJARLFixture, EmptyFormShowsOneInputErrorBox) {
  ELogDialogState s = State(1, 0);
  const int result = Run(s, [](CDlgELogJARL& d) {
    for (int id : {393, 394, 397, 436, 438, 440, 441, 451, 452}) EditOf(d, id)->clear();
    qobject_cast<QPlainTextEdit*>(d.Control(450))->clear();
    d.accept();
  }, Links());
  EXPECT_EQ(result, kELogCancel);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].caption, "Input Error");
  // The message starts with 16 Japanese characters of 3 bytes each in UTF-8, so the first 48 bytes
  // are compared.
  EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text).substr(0, 16 * 3), "コンテスト名称を入力してください");
}

TEST_F(DlgELogJARLFixture, LayoutEnablesAndLabels) {
  ELogDialogState s = State(3, 250);
  Run(s, [](CDlgELogJARL& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("JARL推奨新フォーマット(R2.1)"));
    for (int id : {394, 440, 445, 449, 700, 701}) EXPECT_FALSE(d.Control(id)->isEnabled()) << id;
    EXPECT_TRUE(EditOf(d, 394)->text().isEmpty());
    // Entering this category code relabels field 1908 and enables it. The accept below leaves the
    // period empty, which brings up the message checked after the run.
    EditOf(d, 395)->setText(QString::fromLatin1("HC"));
    EXPECT_EQ(d.Label(1908)->text(), QString::fromUtf8("QRT期間(カムバック局)"));
    EXPECT_TRUE(d.Control(1908)->isEnabled());
    EXPECT_FALSE(d.Control(1901)->isEnabled());
    d.accept();
  }, Links());
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text), "QRT 期間を記入してください(記載例：2010～2025)");

  // The forced-mode box follows its check box.
  ELogDialogState r1 = State(1, 0);
  Run(r1, [](CDlgELogJARL& d) {
    EXPECT_FALSE(d.Control(1051)->isEnabled());
    qobject_cast<QCheckBox*>(d.Control(925))->setChecked(true);
    EXPECT_TRUE(d.Control(1051)->isEnabled());
    EXPECT_EQ(d.Control(397)->toolTip(), QString::fromUtf8("コールサイン(半角)\r\n移動局は移動エリアを忘れずに"));
  }, Links());
}

TEST_F(DlgELogJARLFixture, OkReadsEveryFieldBackAndTheLimitButtonEndsWithThree) {
  ELogDialogState s = State(1, 0);
  EXPECT_EQ(Run(s, [](CDlgELogJARL& d) {
    EditOf(d, 397)->setText(QString::fromLatin1("JA1ZZZ"));
    qobject_cast<QCheckBox*>(d.Control(1190))->setChecked(true);
    qobject_cast<QPlainTextEdit*>(d.Control(450))->setPlainText(QString::fromUtf8("宣誓します\n以上"));
    d.accept();
  }, Links()), kELogOk);
  EXPECT_EQ(s.call, "JA1ZZZ");
  EXPECT_EQ(s.noNumberDash, 1);
  // The text box separates lines with a line feed alone; the state must hold CR LF.
  EXPECT_EQ(Cp932ToUtf8(s.oath), "宣誓します\r\n以上");

  bool limited = false;
  ELogDialogLinks links = Links();
  links.outputLimit = [&limited] { limited = true; };
  // The button calls the link, shows a message and closes the dialog with its own result code, so
  // the caller can tell it from OK and cancel.
  EXPECT_EQ(Run(s, [](CDlgELogJARL& d) { d.OnModeFreqLimit(); }, links), kELogLimit);
  EXPECT_TRUE(limited);
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text), "点数を再計算するため、「JARL電子ﾛｸﾞｼｰﾄ出力」を再度指定してください");
}

TEST_F(DlgELogJARLFixture, CancelAndCloseBox) {
  // Cancel: no key.
  ELogDialogState s = State(2, 0);
  EXPECT_EQ(Run(s, [](CDlgELogJARL& d) { d.reject(); }, Links()), kELogCancel);
  EXPECT_TRUE(ini.Keys("ELogJARL").empty());
  // The close box, Yes: the keys of the layout, not those of the disabled boxes.
  box.Answer(IDYES);
  EXPECT_EQ(Run(s, [](CDlgELogJARL& d) {
    EditOf(d, 441)->setText(QString::fromLatin1("50"));
    d.close();
  }, Links()), kELogCancel);
  EXPECT_EQ(ini.GetString("ELogJARL", "Pow"), "50");
  for (const char* key : {"CatName", "License", "Rig", "ClubName"}) EXPECT_FALSE(ini.HasKey("ELogJARL", key)) << key;
  // No: nothing more.
  box.Answer(IDNO);
  Run(s, [](CDlgELogJARL& d) {
    EditOf(d, 441)->setText(QString::fromLatin1("70"));
    d.close();
  }, Links());
  // The 50 comes from the earlier Yes; after No the 70 typed here must not reach the settings
  // file.
  EXPECT_EQ(ini.GetString("ELogJARL", "Pow"), "50");
}

TEST_F(DlgELogJARLFixture, FieldFileButtons) {
  ELogDialogState s = State(1, 0);
  const std::string path = dir.File("f.jel");
  // Two answers are queued because saving and opening each ask for a file name; both get the same
  // path, so the open reads what the save wrote.
  files.Answer(path);
  files.Answer(path);
  Run(s, [](CDlgELogJARL& d) {
    EditOf(d, 397)->setText(QString::fromLatin1("JA1SAVE"));
    d.OnSaveFields();
    // Changing the call between the two steps proves that the open restores it from the file.
    EditOf(d, 397)->setText(QString::fromLatin1("JA1OTHER"));
    d.OnOpenFields();
    EXPECT_EQ(EditOf(d, 397)->text(), QString::fromLatin1("JA1SAVE"));
  }, Links());
  EXPECT_EQ(ReadWholeFile(path).value_or("").find("JA1SAVE\r\n") != std::string::npos, true);
}

}  // namespace
}  // namespace qbx
