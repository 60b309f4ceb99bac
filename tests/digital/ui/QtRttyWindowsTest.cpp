/*
 * Exercises the RTTY terminal, its button window, the call list and the settings dialogs as real
 * widgets. The windows reach the program through the callbacks in RttyWindowActions, which the
 * fixture points at plain lists, so a test acts on a widget and then compares the recorded words,
 * messages and sends in order. Modal dialogs are driven by a hook that gets the dialog, changes
 * its controls and queues its end. Settings travel through a form structure that is loaded from
 * and saved to a temporary ini file.
 */
#include "digital/ui/QtRttyWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include "digital/DigitalComponent.h"
#include "digital/RttySettings.h"
#include "digital/RttyTerminal.h"
#include "digital/RttyWindowLayout.h"
#include "digital/RyFile.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/FileCommand.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class QtRttyWindowsTest : public ::testing::Test {
 protected:
  QtRttyWindowsTest() : ini_(folder_.File("quelbrix.ini")), digital_(ini_, clock_) {
    actions_.picked = [this](const std::string& word, const std::string&) { picked_.push_back(word); };
    actions_.paneMessage = [this](unsigned m) { messages_.push_back(m); };
    actions_.sendButtonText = [this](int n) { sent_.push_back("BT" + std::to_string(n)); };
    actions_.sendMessage = [this](int n) { sent_.push_back("M" + std::to_string(n)); };
    actions_.stopTx = [this] { sent_.push_back("stop"); };
    // Read at the time of the call, so a test can change currentBox_ between clicks without
    // building a new window.
    actions_.currentBox = [this] { return currentBox_; };
    actions_.registerQso = [this](int forced) { sent_.push_back("reg" + std::to_string(forced)); };
    actions_.wordColour = [](int role) -> std::uint32_t { return role == static_cast<int>(RttyWordColour::kCall) ? 0xB70042 : 0; };
  }

  // Delivers a whole click synchronously. The release names the button that changed but reports
  // none still held, as Qt does for a real one. For the receive pane the target must be the
  // viewport, because a scroll area gets its mouse events there.
  static void Click(QWidget* w, Qt::MouseButton button, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
  static void KeyTo(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
  }

  // The point inside the receive pane just right of the left edge of character `index`.
  static QPoint CharPoint(RttyReceivePane* pane, int index) {
    // A cursor at position index stands just before that character. One pixel to its right lies on
    // the character itself, so the hit does not fall on the one before. The rectangle is in
    // viewport coordinates, which is what Click needs.
    QTextCursor c(pane->document());
    c.setPosition(index);
    const QRect r = pane->cursorRect(c);
    return QPoint(r.left() + 1, r.center().y());
  }

  TempFolder folder_;
  IniStore ini_;
  ManualClock clock_{0};
  DigitalComponent digital_;
  RttyWindowActions actions_;
  std::vector<std::string> picked_, sent_;
  std::vector<unsigned> messages_;
  int currentBox_ = 0;
};

TEST_F(QtRttyWindowsTest, TerminalLaysOutPanesAndColoursWords) {
  DlgMMTTY w(ini_, actions_);
  w.resize(474, 822);
  w.Relayout();
  // The expected places are computed from the window's own size and DPI, so the check holds on
  // screens of different density.
  RttyLayoutInput in;
  in.clientWidth = w.width();
  in.clientHeight = w.height();
  in.dpiY = w.logicalDpiY();
  const auto rects = LayoutRttyWindow(in);
  EXPECT_EQ(w.Button(kRtCq)->geometry().top(), rects.at(kRtCq).top);
  // QRect's bottom is the last row inside the rectangle, one less than top plus height, while the
  // layout's bottom is the edge just past it.
  EXPECT_EQ(w.ReceivePane()->geometry().bottom() + 1, rects.at(kRtRxPane).bottom);
  EXPECT_EQ(ini_.GetInt("Settings", "MMTTYwsizey", 0), 822);

  w.AppendToPane(RttyPane::kRx, "CQ QQ9ZZ QQ9ZZ ");
  w.FormatWordBeforeEnd(5, {RttyWordColour::kCall, false, true, false});
  QTextCursor c(w.ReceivePane()->document());
  c.setPosition(11);  // inside the second QQ9ZZ
  // charFormat describes the character before the cursor. The second call fills characters 9 to
  // 13, so position 11 reads character 10 inside it, and position 2 reads the Q of CQ, which must
  // stay plain.
  EXPECT_TRUE(c.charFormat().fontUnderline());
  EXPECT_EQ(c.charFormat().foreground().color(), QColorOfColorRef(0xB70042));
  c.setPosition(2);
  EXPECT_FALSE(c.charFormat().fontUnderline());
  EXPECT_EQ(w.PaneText(RttyPane::kRx), "CQ QQ9ZZ QQ9ZZ ");

  // A CR LF is one line break, also across appends.
  w.AppendToPane(RttyPane::kEcho, "AB\r");
  w.AppendToPane(RttyPane::kEcho, "\nCD");
  EXPECT_EQ(w.PaneText(RttyPane::kEcho), "AB\nCD");
  // The joined line break counts as one character, so removing three takes A, B and the break.
  w.RemovePaneFront(RttyPane::kEcho, 3);
  EXPECT_EQ(w.PaneText(RttyPane::kEcho), "CD");
}

TEST_F(QtRttyWindowsTest, ReceivePaneClicks) {
  DlgMMTTY w(ini_, actions_);
  w.AppendToPane(RttyPane::kRx, "CQ QQ9ZZ TOO K");
  RttyReceivePane* pane = w.ReceivePane();
  Click(pane->viewport(), Qt::LeftButton, CharPoint(pane, 4));  // second letter
  Click(pane->viewport(), Qt::LeftButton, CharPoint(pane, 3));  // first letter
  // The call fills characters 3 to 7. A click on its second letter picks the word, while a click
  // on its first letter reports an empty word.
  EXPECT_EQ(picked_, (std::vector<std::string>{"QQ9ZZ", ""}));
  // Character 10 is the first O of TOO. T and O share their teleprinter codes with 5 and 9, so TOO
  // is 599 received in the wrong shift, and a right click turns it into the figures in place.
  Click(pane->viewport(), Qt::RightButton, CharPoint(pane, 10));
  EXPECT_EQ(w.PaneText(RttyPane::kRx), "CQ QQ9ZZ 599 K");
  Click(pane->viewport(), Qt::MiddleButton, CharPoint(pane, 1));
  // One entry in total: the left and right clicks before it sent no pane message.
  EXPECT_EQ(messages_, (std::vector<unsigned>{kRttyPaneMiddleClick}));
}

TEST_F(QtRttyWindowsTest, TerminalKeysAndButtons) {
  DlgMMTTY w(ini_, actions_);
  KeyTo(&w, Qt::Key_F6);
  KeyTo(&w, Qt::Key_F11, Qt::ControlModifier);
  KeyTo(&w, Qt::Key_Escape);
  w.Button(kRtRegister)->click();
  // F6 sends message 2 and Ctrl+F11 message 9; the register button passes 0, the unforced form.
  EXPECT_EQ(sent_, (std::vector<std::string>{"M2", "M9", "stop", "reg0"}));
  w.SetMirror(0, "QQ9ZZ");
  EXPECT_EQ(w.Mirror(0)->text(), "QQ9ZZ");
  w.EnableQtcButtons(false);
  EXPECT_FALSE(w.Button(kRtNq)->isEnabled());
}

// The entry form's keys reach the form's bindings from the terminal; one the form does not bind
// goes on as the window's own key (Tab moves the focus on).
TEST_F(QtRttyWindowsTest, FormKeysReachTheFormsBindings) {
  std::vector<RttyFormKey> keys;
  bool bound = true;
  actions_.formKey = [&](RttyFormKey k) {
    keys.push_back(k);
    return bound;
  };
  actions_.endCqRepeat = [this] { sent_.push_back("endCq"); };
  DlgMMTTY w(ini_, actions_);
  // The focus checks below need a window that is shown and has had its events processed, as
  // setFocus on a hidden window does not give hasFocus.
  w.show();
  QApplication::processEvents();
  KeyTo(&w, Qt::Key_Home);
  KeyTo(&w, Qt::Key_yen);
  KeyTo(&w, Qt::Key_Muhenkan);
  KeyTo(&w, Qt::Key_Muhenkan, Qt::AltModifier);
  KeyTo(&w, Qt::Key_PageDown);
  KeyTo(&w, Qt::Key_Slash, Qt::ControlModifier);
  KeyTo(&w, Qt::Key_Slash);  // a plain slash is no form key
  QPushButton* reg = w.Button(kRtRegister);
  reg->setFocus();
  KeyTo(reg, Qt::Key_Tab);
  // Compared before the second Tab, which asks formKey again and so adds another entry. The plain
  // slash left none, and Alt gives Muhenkan a key value of its own.
  EXPECT_EQ(keys, (std::vector<RttyFormKey>{RttyFormKey::kHome, RttyFormKey::kYen, RttyFormKey::kNonConvert,
                                            RttyFormKey::kAltNonConvert, RttyFormKey::kPageDown,
                                            RttyFormKey::kCtrlSlash, RttyFormKey::kTab}));
  EXPECT_TRUE(reg->hasFocus());
  bound = false;
  KeyTo(reg, Qt::Key_Tab);
  EXPECT_FALSE(reg->hasFocus());
  // F5 ends CQ repeat before the CQ goes out.
  KeyTo(&w, Qt::Key_F5);
  EXPECT_EQ(sent_, (std::vector<std::string>{"endCq", "M1"}));
}

TEST_F(QtRttyWindowsTest, ButtonWindowFacesClicksAndSize) {
  QWidget parent;
  DlgRTTYbtn b(ini_, actions_, &parent);
  EXPECT_EQ(b.Button(0)->text(), "DE");
  b.Button(0)->click();
  b.SetSpMode(0);
  EXPECT_EQ(b.Button(0)->text(), "RUN");
  EXPECT_TRUE(b.TopGreen());
  for (const int box : {0, 1, 2}) {
    currentBox_ = box;
    b.Click(0, true);
  }
  // Button 0 is clicked four times, once before SetSpMode and then with boxes 0, 1 and 2, yet
  // there are three entries: a click may send nothing, depending on mode and box.
  EXPECT_EQ(sent_, (std::vector<std::string>{"BT1", "M11", "M5"}));
  ini_.WriteInt("RTTY", "4bt_3rd_noregist", 1);
  // The changed setting shows in the captions after the mode is set again.
  b.SetSpMode(0);
  EXPECT_EQ(b.Button(2)->text(), "RUNQ");

  b.resize(65, 70);
  const QRect small = b.Button(1)->geometry();
  const QFont font = b.Button(1)->font();
  b.resize(130, 140);
  // Doubling the window from 65 by 70 to 130 by 140 must double position and size exactly, while
  // the font stays as it was.
  EXPECT_EQ(b.Button(1)->geometry(), QRect(small.left() * 2, small.top() * 2, small.width() * 2, small.height() * 2));
  EXPECT_EQ(b.Button(1)->font(), font);

  sent_.clear();
  KeyTo(&b, Qt::Key_Return);
  KeyTo(&b, Qt::Key_Escape);
  EXPECT_EQ(sent_, (std::vector<std::string>{"stop"}));
}

TEST_F(QtRttyWindowsTest, CallListFontAndColours) {
  QWidget parent;
  for (const char* c : {"QQ1A", "QQ2B", "QQ3C", "QQ4D", "QQ5E"}) digital_.CallList().Add(c);
  digital_.CallList().Mark("QQ2B");
  DlgRTTYCallList l(ini_, digital_, actions_, &parent);
  l.resize(141, 216);
  ASSERT_EQ(l.Place(0)->height(), 40);
  // The font follows the height of the place: 40 pixels high gives 38 for the text.
  EXPECT_EQ(l.Place(0)->font().pixelSize(), 38);
  EXPECT_EQ(l.Place(1)->text(), "QQ2B");
  EXPECT_EQ(l.PlaceColour(1), QColor(150, 150, 150));
  // Taken from the palette, so the check does not depend on the desktop theme.
  const QColor normal = QApplication::palette().color(QPalette::ButtonText);
  EXPECT_EQ(l.PlaceColour(0), normal);
  EXPECT_EQ(l.PlaceColour(4), normal);
}

TEST_F(QtRttyWindowsTest, ButtonSettingsDialogCuts) {
  RttyButtonSettings s = ReadRttyButtonSettings(ini_, 0);
  int fonts = 0;
  const bool ok = RunRttyButtonSettingsDialog(
      s, nullptr,
      [](QDialog& d) {
        // The first two line edits are the caption and the text of the first button; the test
        // relies on the order in which the dialog creates its children.
        const auto edits = d.findChildren<QLineEdit*>();
        edits[0]->setText(QString(40, 'C'));
        edits[1]->setText(QString(300, 'T'));
        d.findChild<QPushButton*>("font")->click();
        // The zero timer fires once an event loop runs, so the hook returns before the dialog is
        // accepted. The other dialog tests end theirs the same way.
        QTimer::singleShot(0, &d, &QDialog::accept);
      },
      [&fonts] { ++fonts; });
  ASSERT_TRUE(ok);
  EXPECT_EQ(fonts, 1);
  // Of the 40 characters typed 31 are kept, and of the 300 typed 255.
  EXPECT_EQ(s.captions[0], std::string(31, 'C'));
  EXPECT_EQ(s.texts[0], std::string(255, 'T'));
}

// The engine choice: fldigi with its host and port is kept in the settings; a port that is no
// port keeps the one before, an empty host takes the default.
TEST_F(QtRttyWindowsTest, SettingsDialogChoosesFldigiAndKeepsItsPort) {
  RttySettingsForm form = LoadRttySettingsForm(ini_, {}, false);
  EXPECT_EQ(form.fldigi, 0);
  EXPECT_EQ(form.fldigiHost, "127.0.0.1");
  EXPECT_EQ(form.fldigiPort, 7362);
  FileCommandEnv env;
  env.ini = &ini_;
  struct Case {
    const char* host;
    const char* port;
    const char* wantHost;
    int wantPort;
  };
  // The order of the cases matters, because they share one form. The first sets port 7400; 99999
  // is above the highest port, 65535, and "x" is no number, so both later cases must still give
  // 7400 and not the default 7362.
  for (const Case& c : {Case{"192.0.2.1", "7400", "192.0.2.1", 7400}, Case{"  ", "99999", "127.0.0.1", 7400},
                        Case{"fl.local", "x", "fl.local", 7400}}) {
    ASSERT_TRUE(RunRttySettingsDialog(form, env, nullptr, [&](QDialog& d) {
      d.findChild<QButtonGroup*>("engine")->button(1)->click();
      d.findChild<QLineEdit*>("fldigiHost")->setText(c.host);
      d.findChild<QLineEdit*>("fldigiPort")->setText(c.port);
      QTimer::singleShot(0, &d, &QDialog::accept);
    }));
    SaveRttySettingsForm(ini_, form);
    const RttySettings own = LoadRttySettings(ini_);
    EXPECT_EQ(own.fldigi, 1) << c.host;
    EXPECT_EQ(own.fldigiHost, c.wantHost) << c.host;
    EXPECT_EQ(own.fldigiPort, c.wantPort) << c.port;
    EXPECT_EQ(own.fldigiMode, "RTTY");
  }
}

TEST_F(QtRttyWindowsTest, SettingsDialogPttChoiceAndRyFile) {
  TempFolder& folder = folder_;
  ini_.WriteInt("MMVARI", "PTTCW", 2);
  RttySettingsForm form = LoadRttySettingsForm(ini_, {}, false);
  ScriptedFileDialog files;
  ScriptedMessageBox box;
  int beeps = 0;
  FileCommandEnv env;
  env.ini = &ini_;
  env.dialog = &files;
  env.box = &box;
  env.beep = [&beeps] { ++beeps; };
  int checked = -1;
  RunRttySettingsDialog(form, env, nullptr, [&](QDialog& d) {
    checked = d.findChild<QButtonGroup*>("ptt")->checkedId();
    QTimer::singleShot(0, &d, &QDialog::reject);
  });
  // checkedId is -1 when no button is checked, so 0 shows that a choice is selected even though
  // the ini file holds PTTCW 2.
  EXPECT_EQ(checked, 0);

  // Clicks "保存" or "開く" after the texts are set to a mark.
  const auto click = [](QDialog& d, const char* caption, const QString& mark) {
    // Each box gets the mark and its own index, so a text that came back in the wrong box would
    // show.
    for (int i = 0; i < 13; ++i) d.findChild<QLineEdit*>(QString("text%1").arg(i))->setText(mark + QString::number(i));
    for (int i = 0; i < 10; ++i) d.findChild<QLineEdit*>(QString("caption%1").arg(i))->setText(mark + QString::number(i));
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8(caption)) b->click();
  };
  // Save the boxes to a .ry file, change them, open it again: every box comes back.
  const std::string path = folder.File("m.ry");
  // One answer is for the save and one for the open; both name the same file.
  files.Answer(path);
  files.Answer(path);
  RttySettingsForm after = form;
  RunRttySettingsDialog(after, env, nullptr, [&](QDialog& d) {
    click(d, "保存", "T");
    // The boxes are overwritten with "x" before the open, so finding the "T" texts afterwards
    // proves that they came from the file.
    click(d, "開く", "x");
    QTimer::singleShot(0, &d, &QDialog::accept);
  });
  for (int i = 0; i < 13; ++i) EXPECT_EQ(after.texts[static_cast<std::size_t>(i)], "T" + std::to_string(i));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(after.captions[static_cast<std::size_t>(i)], "T" + std::to_string(i));
  EXPECT_TRUE(box.shown().empty());
  ASSERT_EQ(files.requests.size(), 2u);
  EXPECT_EQ(files.requests[0].title, J("RTTY 電文保存のファイル名を入力してください"));
  EXPECT_EQ(files.requests[1].title, J("読み込むRTTY電文ファイルを指定してください"));
  EXPECT_EQ(files.requests[1].initialFolder, folder.File(""));  // the folder of the file saved

  // A save that can't be written and an open of a file that can't be read tell the operator
  // (with the beep) and change nothing: the boxes keep what was typed, the old file stays.
  files.Answer(folder.File("no-such-folder/m.ry"));
  files.Answer(folder.File("missing.ry"));
  RttySettingsForm failed = form;
  RunRttySettingsDialog(failed, env, nullptr, [&](QDialog& d) {
    click(d, "保存", "S");
    click(d, "開く", "K");
    QTimer::singleShot(0, &d, &QDialog::accept);
  });
  ASSERT_EQ(box.shown().size(), 2u);
  // Tests for the start of the text, so whatever follows the message number is left free.
  EXPECT_EQ(box.shown()[0].text.rfind(J("fileが開けません16"), 0), 0u) << box.shown()[0].text;
  EXPECT_EQ(box.shown()[1].text.rfind(J("fileが開けません17"), 0), 0u) << box.shown()[1].text;
  EXPECT_EQ(beeps, 2);
  // The mark of the second click is set before its open fails, so "K0" shows that the failed read
  // left the boxes alone.
  EXPECT_EQ(failed.texts[0], "K0");
  RyTexts kept{};
  ASSERT_TRUE(ReadRyFile(path, kept));
  EXPECT_EQ(kept[0], "T0");
}

}  // namespace
}  // namespace qbx
