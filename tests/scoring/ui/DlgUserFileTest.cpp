// The user multiplier file chooser on screen: only user files listed, sorted; OK with and
// without a choice, a double click, another folder through "フォルダー変更", and Cancel; what
// each leaves in [Temp] UserFile and posts to the view.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "contest/UserContestLoad.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "scoring/ui/DlgUserFile.h"
#include "support/TempFolder.h"
#include "windows/CommonDialogs.h"

namespace qbx {
namespace {

// Stands in for the common dialogs. The folder browser is the one the tests steer, through the
// folder field; the other three give fixed answers.
class ScriptedFolders : public ICommonDialogs {
 public:
  int YesNo(YesNoRequest&) override { return kYesNoNo; }
  int InputGeneral(const std::string&, const std::string&, std::string&) override { return 2; }
  int EditBoxGeneral(const std::string&, std::string&) override { return 2; }
  // The arguments are recorded before answering, so a test can check where browsing started. The
  // path is overwritten even on cancel, so the dialog has to go by the return value: 2 for cancel,
  // 1 for a chosen folder.
  int BrowseForFolder(const std::string& initial, std::string& path, int kind) override {
    started = initial;
    promptKind = kind;
    path = folder;
    return folder.empty() ? 2 : 1;
  }
  std::string folder;  // the answer; empty cancels
  std::string started;
  int promptKind = 0;
};

class DlgUserFileTest : public ::testing::Test {
 protected:
  // The ini file lies inside the temporary folder, so folder must stay declared before ini:
  // members are built in declaration order.
  DlgUserFileTest() : ini(folder.File("quelbrix.ini")) {
    // Messages reach this handler when a test calls Pump(), so posted stays empty until then.
    queue.SetHandler(0, [this](const PostedMessage& m) {
      posted.push_back({m.message, m.wParam, m.lParam});
    });
    // The program folder holds only lists the program ships.
    Write(folder.File("osaka.md"));
    // The upper-case name checks that a shipped list is recognised whatever its case. In the user
    // folder below, kyoto.md is left out as a shipped name and notes.txt for its extension, which
    // leaves Alpha and zeta.
    Write(folder.File("10JCCG.MD"));
    MakeFolder(folder.File("user"));
    Write(folder.File("user/zeta.md"));
    Write(folder.File("user/Alpha.MD"));
    Write(folder.File("user/kyoto.md"));
    Write(folder.File("user/notes.txt"));
  }
  // ASSERT macros need a function returning void, which a constructor is not; hence this helper.
  static void Write(const std::string& path) { ASSERT_TRUE(WriteFileAtomic(path, "01 A\r\n")); }
  std::string ProgramFolder() { return Utf8ToCp932(folder.path()) + "/"; }
  QStringList Names(CDlgUserFile& d) {
    QStringList names;
    auto* list = d.findChild<QListWidget*>("ctl606");
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
  }
  struct Posted {
    unsigned message;
    std::int64_t wParam, lParam;
  };

  TempFolder folder;
  IniStore ini;
  TestMessageQueue queue;
  ScriptedFolders folders;
  std::vector<Posted> posted;
};

TEST_F(DlgUserFileTest, ShippedListsOnlyGiveAnEmptyListAndOkPostsMinusOne) {
  // The old value shows that OK really overwrites the key. Reading it back with default "x" tells
  // a stored empty text from a missing key.
  ini.WriteString("Temp", "UserFile", "old");
  CDlgUserFile d(ini, queue, folders, ProgramFolder(), ProgramFolder());
  EXPECT_TRUE(Names(d).isEmpty());
  d.findChild<QPushButton*>("ctl1")->click();
  queue.Pump();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].message, WM_LOAD_USER_CONTEST);
  // With no file chosen wParam is -1; with one chosen, as in the next test, it is 1.
  EXPECT_EQ(posted[0].wParam, -1);
  EXPECT_EQ(posted[0].lParam, 0);
  EXPECT_EQ(ini.GetString("Temp", "UserFile", "x"), "");
}

TEST_F(DlgUserFileTest, AnotherFolderThenOkOrDoubleClickLoadsItsFile) {
  for (bool doubleClick : {false, true}) {
    posted.clear();
    // The folder is given without a closing slash; the dialog adds it, as the path box shows.
    folders.folder = Utf8ToCp932(folder.File("user"));
    CDlgUserFile d(ini, queue, folders, ProgramFolder(), ProgramFolder());
    d.findChild<QPushButton*>("ctl1895")->click();
    EXPECT_EQ(folders.started, ProgramFolder());
    EXPECT_EQ(folders.promptKind, 1);
    EXPECT_EQ(d.findChild<QLineEdit*>("ctl1894")->text().toStdString(), folder.File("user") + "/");
    EXPECT_EQ(Names(d), (QStringList{"Alpha", "zeta"}));
    auto* list = d.findChild<QListWidget*>("ctl606");
    QListWidgetItem* zeta = list->item(1);
    if (doubleClick) {
      // The signal is emitted without making zeta the current item, so the double click must work
      // from the item it carries.
      emit list->itemDoubleClicked(zeta);
    } else {
      list->setCurrentItem(zeta);
      d.findChild<QPushButton*>("ctl1")->click();
    }
    queue.Pump();
    ASSERT_EQ(posted.size(), 1u) << doubleClick;
    EXPECT_EQ(posted[0].wParam, 1);
    EXPECT_EQ(posted[0].lParam, 0);
    // The path is stored in CP932 and without the .md extension.
    EXPECT_EQ(ini.GetString("Temp", "UserFile", ""), Utf8ToCp932(folder.File("user")) + "/zeta") << doubleClick;
  }
}

TEST_F(DlgUserFileTest, CancelPostsNothingAndEmptiesTheChoice) {
  ini.WriteString("Temp", "UserFile", "old");
  folders.folder = Utf8ToCp932(folder.File("user"));
  CDlgUserFile d(ini, queue, folders, ProgramFolder(), ProgramFolder());
  d.findChild<QPushButton*>("ctl1895")->click();
  d.findChild<QPushButton*>("ctl2")->click();
  queue.Pump();
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(ini.GetString("Temp", "UserFile", "x"), "");
}

TEST_F(DlgUserFileTest, CancelledFolderBrowserChangesNothing) {
  // The scripted folder is empty here, so the browser answers cancel and hands back an empty path;
  // list and path box must both keep the user folder.
  CDlgUserFile d(ini, queue, folders, Utf8ToCp932(folder.File("user")) + "/", ProgramFolder());
  EXPECT_EQ(Names(d).size(), 2);
  d.findChild<QPushButton*>("ctl1895")->click();
  EXPECT_EQ(Names(d).size(), 2);
  EXPECT_EQ(d.findChild<QLineEdit*>("ctl1894")->text().toStdString(), folder.File("user") + "/");
}

}  // namespace
}  // namespace qbx
