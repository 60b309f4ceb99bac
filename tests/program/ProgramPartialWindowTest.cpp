// The partial-check window and the sub-band dupe window in the whole program: opened from the
// settings at start-up, filled while the operator types without taking the keyboard, a row
// click checking that call, closed and staying closed; the sub-dupe window checking on its own
// band and mode and handing a call to the entry form.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "dupe/ui/DlgPart.h"
#include "dupe/ui/DlgSubDupe.h"
#include "fakes/FakeSerialPort.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TestKeys.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/QuelbrixDoc.h"
#include "dupe/PartialCheck.h"
#include "settings/ui/DlgColorSet.h"
#include "program/wiring/AppearanceWiring.h"
#include "platform/IniStore.h"
#include "settings/catalogue/ColorRef.h"
#include "view/EntryControls.h"
#include "view/LogDupeCheck.h"

namespace qbx {
namespace {

using namespace test_keys;

constexpr char kMasterScp[] = "/usr/share/hamradio-files/MASTER.SCP";

template <class W>
W* FindWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* found = dynamic_cast<W*>(w); found && found->isVisible()) return found;
  }
  return nullptr;
}

std::vector<std::string> Calls(const QTreeWidget* list) {
  std::vector<std::string> calls;
  for (int i = 0; i < list->topLevelItemCount(); ++i) calls.push_back(list->topLevelItem(i)->text(1).toStdString());
  return calls;
}

// A click on a row as the list reports it.
void Click(QTreeWidget* list, int row) {
  QTreeWidgetItem* item = list->topLevelItem(row);
  ASSERT_NE(item, nullptr);
  emit list->itemClicked(item, 1);
  QApplication::processEvents();
}

// A click on a row with the mouse: press and release in the list's viewport, at the centre of
// the row's visible part (the row is as wide as all the columns, wider than a narrow window).
void MouseClick(QTreeWidget* list, int row) {
  QTreeWidgetItem* item = list->topLevelItem(row);
  ASSERT_NE(item, nullptr);
  QWidget* viewport = list->viewport();
  const QRect rect = list->visualItemRect(item).intersected(viewport->rect());
  ASSERT_FALSE(rect.isEmpty());
  const QPointF at(rect.center());
  const QPointF global(viewport->mapToGlobal(rect.center()));
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);
  QApplication::processEvents();
}

QColor Background(QWidget* box) { return box->palette().color(QPalette::Base); }

class ProgramPartialWindow : public ProgramFixture {
 protected:
  QString BoxText(int ctl) { return static_cast<QLineEdit*>(program->Form().Control(ctl))->text(); }
  void ClearCall() {
    for (int i = 0; i < 8; ++i) Key(Qt::Key_Backspace);
  }
};

TEST_F(ProgramPartialWindow, OpensAtStartUpFillsWhileTypingAndStaysClosedOnceClosed) {
  const std::optional<std::string> master = ReadWholeFile(kMasterScp);
  if (!master) GTEST_SKIP() << "no MASTER.SCP";
  ASSERT_TRUE(WriteFileAtomic(folder.File("MASTER.SCP"), *master));
  WriteSettings("[Window]\r\npart=1\r\n[Partial]\r\nFilename=MASTER.SCP\r\n");
  StartProgram();
  CDlgPart* window = FindWindow<CDlgPart>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->windowTitle().startsWith(QString::fromUtf8("85,458局 ")));
  EXPECT_TRUE(window->windowTitle().endsWith(QString::fromStdString(folder.File("MASTER.SCP"))));
  QTreeWidget* list = window->List();
  EXPECT_EQ(list->headerItem()->text(5), "Date Time");
  EXPECT_EQ(list->header()->sectionSize(1), 90);
  QWidget* call = program->Form().Control(kCtlCallBox);
  ASSERT_EQ(QApplication::focusWidget(), call);

  Type("JA1ABD");
  EXPECT_EQ(QApplication::focusWidget(), call);  // the window never takes the keyboard
  const std::vector<std::string> similar = Calls(list);
  for (const char* c : {"JA1AB", "JA1ABV", "JA1ASD", "JA1AUD"}) {
    const auto it = std::find(similar.begin(), similar.end(), c);
    ASSERT_NE(it, similar.end()) << c;
    const int row = static_cast<int>(it - similar.begin());
    EXPECT_EQ(window->RowColour(row).text, 0xFA0000u) << c;
  }

  const QColor plain = Background(call);
  EXPECT_NE(plain, QColor(150, 255, 150));

  ClearCall();
  Type("K6TU");
  const std::vector<std::string> rows = Calls(list);
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
            (std::vector<std::string>{"IK6TUO", "K6TU", "K6TUJ", "K6TUO"}));
  // The typed call is an entry of the database: the Call box turns green, and back after.
  EXPECT_EQ(Background(call), QColor(150, 255, 150));
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Background(call), plain);
  Type("U");
  EXPECT_EQ(Background(call), QColor(150, 255, 150));

  // A list filled for another window's call: a click there checks nothing in the entry form.
  program->Dupe().FillPartialCheckList("K6TU", 3);
  const QString status = program->Form().Control(kCtlStatus)->property("text").toString();
  ASSERT_NE(status, "OK! No QSO before.");
  Click(list, 2);
  EXPECT_EQ(BoxText(kCtlCallBox), "K6TU");
  EXPECT_EQ(program->Form().Control(kCtlStatus)->property("text").toString(), status);
  program->Dupe().StartPartialSearch("K6TU");

  MouseClick(list, 2);
  EXPECT_EQ(BoxText(kCtlCallBox), "K6TUJ");
  EXPECT_EQ(program->Form().Control(kCtlStatus)->property("text").toString(), "OK! No QSO before.");
  EXPECT_NE(QApplication::focusWidget(), list);

  // Enter and Escape on the list leave the window open.
  for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(list, &press);
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
  }

  window->close();
  QApplication::processEvents();
  EXPECT_EQ(program->Partial().IsPartialWindowOpen(), 0);
  EXPECT_EQ(program->Partial().WindowOpenFlag(), 0);
  EXPECT_EQ(ini->GetInt("PColumn", "Call", 0), 90);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  ini = std::make_unique<IniStore>(folder.File("quelbrix.ini"));
  EXPECT_EQ(ini->GetInt("Window", "part", -1), 0);
  StartProgram();
  EXPECT_EQ(FindWindow<CDlgPart>(), nullptr);
}

TEST_F(ProgramPartialWindow, ShowCommandReopensWithTheRememberedFileAndNarrowWindowsKeepTheWidths) {
  ASSERT_TRUE(WriteFileAtomic(folder.File("club.pck"), "JA1ABC 13\r\nJA2XYZ\r\nK1A 05\r\n"));
  WriteSettings("[Window]\r\npart=1\r\n[Partial]\r\nFilename=club.pck\r\nHeadder=1\r\n[PColumn]\r\nCall=120\r\n");
  StartProgram();
  CDlgPart* window = FindWindow<CDlgPart>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->windowTitle().startsWith(QString::fromUtf8("3局 ")));
  window->resize(40, 100);
  QApplication::processEvents();
  window->close();
  QApplication::processEvents();
  EXPECT_EQ(ini->GetInt("PColumn", "Call", 0), 120);
  Type("JA1");
  EXPECT_EQ(FindWindow<CDlgPart>(), nullptr);

  program->Frame().Action(32833)->trigger();
  QApplication::processEvents();
  window = FindWindow<CDlgPart>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(dialog.requests.empty());
  EXPECT_EQ(program->Partial().WindowOpenFlag(), 1);
  EXPECT_EQ(window->List()->topLevelItemCount(), 1);

  // The header toggle of the popup.
  window->RunPopupCommand(33389);
  EXPECT_FALSE(window->HeaderShown());
  EXPECT_TRUE(window->List()->isHeaderHidden());
  EXPECT_EQ(ini->GetInt("Partial", "Headder", -1), 0);

  // The font command and the colour dialog write their keys and build the window anew.
  fonts.answers.push_back(ChooserFont{"Century", -21, 1, 400});
  window->RunPopupCommand(33113);
  QApplication::processEvents();
  EXPECT_EQ(ini->GetInt("Font", "SizePart", 0), 21);
  EXPECT_EQ(ini->GetInt("Font", "ItalicPart", 0), 1);
  window = FindWindow<CDlgPart>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->List()->font().italic());
  EXPECT_EQ(window->List()->topLevelItemCount(), 1);  // searched again for "JA1"

  // "文字色変更" opens the colour dialog.
  colours.answers.push_back(MakeColorRef(1, 2, 3));
  int dialogs = 0;
  program->Appearance().SetColourDialogRunner([&dialogs](CDlgColorSet& dialog) {
    ++dialogs;
    dialog.findChild<QPushButton*>("button817")->click();
    return true;
  });
  window->RunPopupCommand(33117);
  QApplication::processEvents();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(static_cast<ColorRef>(ini->GetInt("PartColor", "Char", 0)), MakeColorRef(1, 2, 3));
  EXPECT_EQ(static_cast<ColorRef>(ini->GetInt("PartColor", "Back", 0)), 0x00FFFFu);
  // The dialog writes its own default for the selected row's colour.
  EXPECT_EQ(ini->GetInt("PartColor", "PckBack", 0), 13158400);
  window = FindWindow<CDlgPart>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Colours().chr, MakeColorRef(1, 2, 3));
  EXPECT_EQ(program->Partial().WindowOpenFlag(), 1);

  // Cancelled, nothing changes; the font command still builds the window anew.
  program->Appearance().SetColourDialogRunner([](CDlgColorSet&) { return false; });
  window->RunPopupCommand(33113);
  QApplication::processEvents();
  window = FindWindow<CDlgPart>();
  ASSERT_NE(window, nullptr);
  window->RunPopupCommand(33117);
  QApplication::processEvents();
  EXPECT_EQ(FindWindow<CDlgPart>(), window);
  EXPECT_EQ(ini->GetInt("Font", "SizePart", 0), 21);
  EXPECT_EQ(window->List()->topLevelItemCount(), 1);
}

// The sub-dupe window writes its band and mode in the entry form's band and mode colour.
TEST_F(ProgramPartialWindow, SubDupeWindowBandAndModeTakeTheEntryFormsColour) {
  WriteSettings("[MainColor]\r\nFreq=255\r\n[Window]\r\nSubDupe=1\r\n");
  StartProgram();
  CDlgSubDupe* sub = FindWindow<CDlgSubDupe>();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->BandBox()->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(sub->ModeBox()->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(ProgramPartialWindow, SubDupeWindowChecksOnItsOwnBandAndMode) {
  // 14 MHz is band code 4; CW mode 0, SSB 2.
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nMulti=0\r\nMode=0\r\nFrequency=4\r\nDupeMode=1\r\n[Window]\r\nSubDupe=1\r\n");
  StartProgram();
  LogQso("JA1ABC", "13M");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  CDlgSubDupe* sub = FindWindow<CDlgSubDupe>();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->windowTitle(), "Sub Dupe Check");
  QWidget* call = program->Form().Control(kCtlCallBox);
  EXPECT_EQ(QApplication::focusWidget(), call);
  EXPECT_TRUE(sub->RtsBox()->text().isEmpty());

  sub->NotifyBandModeChange(0xFFFF, 2);
  EXPECT_EQ(sub->Check().Band(), 4);
  EXPECT_EQ(sub->ModeBox()->text(), "SSB");
  sub->CallBox()->setFocus();
  sub->activateWindow();
  QApplication::processEvents();
  sub->CallBox()->setText("JA1ABC");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(sub->CallBox(), &enter);
  EXPECT_EQ(sub->ResultBox()->text(), "OK! No QSO before.");

  sub->NotifyBandModeChange(0xFFFF, 0);
  QApplication::sendEvent(sub->CallBox(), &enter);
  EXPECT_TRUE(sub->Check().ResultFlag());
  EXPECT_TRUE(sub->ResultBox()->text().contains("JA1ABC"));
  EXPECT_EQ(sub->CallBox()->text(), "");
  EXPECT_NE(sub->ResultBackground(), kSystemButtonFaceColour);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(sub->CallBox(), &esc);
  EXPECT_EQ(sub->ResultBox()->text(), "");
  EXPECT_EQ(sub->ResultBackground(), kSystemButtonFaceColour);

  // Alt+Enter in the window: a dupe copies nothing, a new call goes to the entry form.
  QKeyEvent altEnter(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier, "\r");
  sub->CallBox()->setText("JA1ABC");
  QApplication::sendEvent(sub->CallBox(), &altEnter);
  QApplication::processEvents();
  EXPECT_EQ(BoxText(kCtlCallBox), "");
  sub->CallBox()->setText("JA2XYZ");
  QApplication::sendEvent(sub->CallBox(), &altEnter);
  QApplication::processEvents();
  EXPECT_EQ(BoxText(kCtlCallBox), "JA2XYZ");
  EXPECT_EQ(sub->ResultBox()->text(), "OK! No QSO before.");

  // Alt+Enter in the entry form checks the entry call in the window; a dupe empties the form.
  ClearCall();
  program->Form().Control(kCtlCallBox)->setFocus();
  Type("JA1ABC");
  Key(Qt::Key_Return, Qt::AltModifier, "\r");
  EXPECT_TRUE(sub->Check().ResultFlag());
  EXPECT_EQ(BoxText(kCtlCallBox), "");
}

// The toggle key of the rig-select output's key line, pressed in the sub-dupe window, flips
// the line and turns the window's RTS box green (and back).
TEST_F(ProgramPartialWindow, HomeInTheSubDupeWindowTogglesTheRtsBox) {
  WriteSettings("[CurrentData]\r\nMulti=0\r\n[Window]\r\nSubDupe=1\r\n[RIGCTL]\r\nONOFF=1\r\n"
                "[RIGOUT]\r\nCOM=5\r\nRTS=1\r\nRTSKEY=1\r\nRTSTOGGLE=0\r\nRTSstatus=TX2\r\n");
  test::FakePortFactory fakePorts;
  const auto rigOut = fakePorts.Add("COM5");
  ports = &fakePorts;
  StartProgram();
  EXPECT_EQ(ini->GetInt("RIGOUT", "COM", 0), 5);  // the port opened
  CDlgSubDupe* sub = FindWindow<CDlgSubDupe>();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->RtsBox()->text(), "TX2");
  EXPECT_EQ(sub->RtsBackground(), kSystemButtonFaceColour);

  sub->CallBox()->setFocus();
  sub->activateWindow();
  QApplication::processEvents();
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  QApplication::sendEvent(sub->CallBox(), &home);
  QApplication::processEvents();
  EXPECT_EQ(sub->RtsBackground(), MakeColorRef(0, 250, 0));
  EXPECT_EQ(ini->GetInt("RIGOUT", "RTSTOGGLE", -1), 1);
  EXPECT_EQ(sub->RtsBox()->text(), "TX2");
  {
    std::lock_guard<std::mutex> g(rigOut->lock);
    ASSERT_FALSE(rigOut->lines.empty());
    EXPECT_EQ(rigOut->lines.back(), "rts 1");
  }

  QApplication::sendEvent(sub->CallBox(), &home);
  QApplication::processEvents();
  EXPECT_EQ(sub->RtsBackground(), kSystemButtonFaceColour);
  EXPECT_EQ(ini->GetInt("RIGOUT", "RTSTOGGLE", -1), 0);
  {
    std::lock_guard<std::mutex> g(rigOut->lock);
    EXPECT_EQ(rigOut->lines.back(), "rts 0");
  }
  StopProgram();
  ports = nullptr;
}

}  // namespace
}  // namespace qbx
