// The CW/phone QTC window on its own: the group from the traffic, the keys it takes before its
// controls, the layout from the design table and the QTC font button.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <memory>

#include "app/ContestIds.h"
#include "app/QtcFilePath.h"
#include "fakes/MemoryLogDocument.h"
#include "fakes/ScriptedChoosers.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/NullServices.h"
#include "support/TempFolder.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTraffic.h"
#include "tools/ui/DlgQtc.h"

namespace qbx {
namespace {

// Sends both press and release to the given control, so the tests can show that the window takes
// the key before a list or button uses it.
void KeyClick(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &release);
}

// Records what reaches the keyer. The aborts are counted apart from the fixture's stops, to tell
// an abort of the keyer alone from a stop of all sending.
class KeyedTexts : public NullKeyer {
 public:
  void SendCwWithCutZeros(const std::string& text) override { keyed.push_back(text); }
  void OnAbortSending() override { ++aborts; }
  void OnCwFaster() override { ++faster; }
  std::vector<std::string> keyed;
  int aborts = 0, faster = 0;
};

// Opens the window the way the program does: the traffic builds it through the openWindow link.
// The steps in SetUp() then follow in a fixed order, since the lines must be collected before the
// list, the caption and the prepared lines can show them.
class QtcWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ini.SetPath(dir.File("quelbrix.ini"));
    for (int i = 0; i < 3; ++i) {
      CQsoData q;
      q.SetCall("K" + std::to_string(i) + "ABC");
      q.SetTime(clock.NowUtc() - 3600 + 60 * i);
      // The received texts are 599120, 599121 and 599122, so the numbers in the three lines are
      // 120 to 122. The QSOs lie an hour back, one minute apart.
      q.SetRcvd("59912" + std::to_string(i));
      q.SetBand(kBand14);
      doc.log.push_back(q);
    }
    CQsoData partner;
    partner.SetCall("DL1ABC");
    partner.SetTime(clock.NowUtc());
    partner.SetBand(kBand14);
    partner.SetRemarks("[QTC_only]");
    doc.log.push_back(partner);

    QtcLinks l;
    l.doc = &doc;
    l.clock = &clock;
    l.box = &box;
    l.contest = [] { return kContestWaeDx; };
    // With no log file name the QTC file is quelbr.qtc in the given folder, the one FileLines()
    // reads.
    l.qtcFilePath = [this] { return QtcFilePath("", dir.path()); };
    l.programFolder = dir.path();
    l.openWindow = [this] {
      QtcWindowLinks w;
      w.ini = &ini;
      // Read when the window opens, so traffic must already be assigned by then; SetUp() calls
      // OpenQtcWindow() after the assignment.
      w.traffic = traffic.get();
      w.keyer = &keyer;
      w.fontChooser = &fonts;
      w.focusEntry = [this] { ++entryFocused; };
      w.stopAllSending = [this] { ++stops; };
      w.pause = &pauses;
      window = std::make_unique<CDlgQTC>(std::move(w));
    };
    traffic = std::make_unique<QtcTraffic>(std::move(l));
    // The Ctrl+Q sequence.
    traffic->OpenQtcWindow();
    traffic->CollectQtcLines(' ');
    traffic->SetQtcGroupSerialToNext();
    traffic->FillQtcList(10);
    traffic->UpdateQtcCaption(10);
    traffic->SetPreparedQtcLines(traffic->GetPreparedQtcLines());
    traffic->SetQtcLineIndex(0);
    traffic->SetQtcMessage(J("DL1ABCへ初めてのQTC"));
  }
  // The window holds a plain pointer to the traffic and goes first. Then the traffic is left
  // without a session.
  void TearDown() override {
    window.reset();
    traffic->SetSession(nullptr);
  }
  // Enter, and the pause before the send.
  void Enter(QWidget* w) {
    KeyClick(w, Qt::Key_Return);
    // Moves the manual timers on by exactly the pause, so the send happens here without real
    // waiting.
    pauses.Advance(kQtcSendPauseMs);
  }
  int FileLines() {
    int n = 0;
    ForEachQtcFileLine(ReadWholeFile(dir.File("quelbr.qtc")).value_or(""), [&](std::string_view) { ++n; });
    return n;
  }

  TempFolder dir;
  IniStore ini;
  MemoryLogDocument doc;
  ManualClock clock{1723293298};
  ScriptedMessageBox box;
  KeyedTexts keyer;
  test::ScriptedFontChooser fonts;
  int entryFocused = 0;
  int stops = 0;
  // Built on clock, which therefore has to be declared above it.
  ManualTimerService pauses{clock};
  std::unique_ptr<QtcTraffic> traffic;
  std::unique_ptr<CDlgQTC> window;
};

TEST_F(QtcWindowTest, ShowsTheGroupAndStepsByKeys) {
  ASSERT_TRUE(window);
  EXPECT_EQ(window->List()->count(), 3);
  EXPECT_EQ(window->windowTitle().toStdString(), "QTC to DL1ABC 1/3");
  EXPECT_EQ(window->NextBox()->text().toStdString(), "QTC 1/3");
  EXPECT_EQ(window->CountBox()->value(), 3);
  EXPECT_EQ(window->StatusBox()->text(), QString::fromUtf8("DL1ABCへ初めてのQTC"));

  // Keys reach the window even while a control has the focus.
  window->show();
  window->SendButton()->setFocus();
  Enter(window->SendButton());
  EXPECT_EQ(keyer.keyed, std::vector<std::string>{"QTC 1/3"});
  EXPECT_FALSE(window->CountBox()->isEnabled());
  Enter(window->List());
  EXPECT_EQ(FileLines(), 1);
  EXPECT_EQ(window->ResendNumberButton()->text(), QString::fromUtf8("\"120\"を再送(N)"));
  KeyClick(window->List(), Qt::Key_N);
  EXPECT_EQ(keyer.keyed.back(), "120");
  KeyClick(window->List(), Qt::Key_Escape);
  EXPECT_EQ(stops, 1);  // all sending, not only the keyer's
  KeyClick(window->List(), Qt::Key_H);  // without Ctrl: swallowed
  EXPECT_EQ(keyer.faster, 0);
  KeyClick(window->List(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(keyer.faster, 1);
  Enter(window->List());
  Enter(window->List());
  // Header and three lines are out after four Enters, so the button now offers to finish.
  // Backspace goes back one line.
  EXPECT_EQ(window->SendButton()->text(), QString::fromUtf8("終了"));
  KeyClick(window->List(), Qt::Key_Backspace);
  EXPECT_EQ(window->SendButton()->text(), QString::fromUtf8("送信"));
  Enter(window->List());
  // Three lines and the repeated last one: a line sent again is written again.
  EXPECT_EQ(FileLines(), 4);
  KeyClick(window->List(), Qt::Key_Return);
  // With everything sent, Enter ends the window's work at once and gives the focus back, with no
  // pause to wait for.
  EXPECT_EQ(entryFocused, 1);
}

// Each text is keyed 200 ms after its Enter; a second Enter meanwhile adds nothing, and Esc
// drops the waiting send and stops all sending.
TEST_F(QtcWindowTest, TheSendWaitsItsPauseAndEscDropsIt) {
  window->show();
  KeyClick(window->List(), Qt::Key_Return);
  KeyClick(window->List(), Qt::Key_Return);
  pauses.Advance(kQtcSendPauseMs - 1);
  EXPECT_TRUE(keyer.keyed.empty());
  pauses.Advance(1);
  EXPECT_EQ(keyer.keyed, std::vector<std::string>{"QTC 1/3"});
  pauses.Advance(1000);
  // The second Enter was not queued: long after the pause there is still one text.
  EXPECT_EQ(keyer.keyed.size(), 1u);

  KeyClick(window->List(), Qt::Key_Return);
  KeyClick(window->List(), Qt::Key_Escape);
  pauses.Advance(1000);
  EXPECT_EQ(keyer.keyed.size(), 1u);
  // A line is written when it is sent, not when Enter is pressed, so the dropped one leaves no
  // trace in the file.
  EXPECT_EQ(FileLines(), 0);
  EXPECT_EQ(stops, 1);
  // Esc goes through the link that stops all sending and does not call the keyer itself.
  EXPECT_EQ(keyer.aborts, 0);
  Enter(window->List());  // the line is sent on the next Enter
  EXPECT_EQ(keyer.keyed.size(), 2u);
  EXPECT_EQ(FileLines(), 1);
}

TEST_F(QtcWindowTest, CountBoxAndLayout) {
  window->CountBox()->setValue(1);
  EXPECT_EQ(window->List()->count(), 1);
  EXPECT_EQ(window->NextBox()->text().toStdString(), "QTC 1/1");
  window->CountBox()->setValue(0);
  // The spin box holds the value at its minimum of 1, so a group cannot become empty.
  EXPECT_EQ(window->CountBox()->value(), 1);

  window->show();
  window->resize(512, 600);
  QApplication::processEvents();
  // Each change of size is stored right away, not only when the window closes.
  EXPECT_EQ(ini.GetInt("Settings", "QTCwsizex", 0), 512);
  EXPECT_EQ(ini.GetInt("Settings", "QTCwsizey", 0), 600);
  // The list from y 99 (scaled) to 5 above the bottom; the send button 26 above it.
  EXPECT_EQ(window->List()->geometry(), QRect(20, 198, 472, 600 - 5 - 198));
  // The design positions are doubled here: 99 becomes 198. The list is 512 - 2 * 20 = 472 wide and
  // 397 high, and the button's top lies at 574.
  EXPECT_EQ(window->SendButton()->geometry().top(), 600 - 26);
}

TEST_F(QtcWindowTest, FontButtonStoresTheQtcFont) {
  fonts.answers.push_back(ChooserFont{"Courier", -14, 1, 700});
  window->OnFontButton();
  ASSERT_EQ(fonts.shown.size(), 1u);
  EXPECT_EQ(ini.GetString("Font", "FontQTC", ""), "Courier");
  EXPECT_EQ(ini.GetInt("Font", "ItalicQTC", 0), 1);
  // The chosen font is both stored and put on the open list, without reopening the window.
  EXPECT_EQ(window->List()->font().italic(), true);
}

}  // namespace
}  // namespace qbx
