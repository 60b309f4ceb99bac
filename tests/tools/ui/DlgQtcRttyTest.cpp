// The RTTY QTC send and receive windows and the message settings dialog on their own: what the
// boxes show, what the buttons hand to the engine, the colours of the receive rows, the keys
// the windows swallow, and the registrations' files.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContestIds.h"
#include "app/QtcFilePath.h"
#include "fakes/MemoryLogDocument.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "support/TempFolder.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTestLog.h"
#include "tools/QtcTraffic.h"
#include "tools/RttyQtcSettingsForm.h"
#include "tools/ui/DlgQtcReceive.h"
#include "tools/ui/DlgQtcSend.h"
#include "tools/ui/DlgSetQtcRtty.h"
#include "view/EntryText.h"

namespace qbx {
namespace {

using test::QtcQso;
using test::UtcAt;

// Sends the press straight to the widget, whether or not it has the focus. Event filters on the
// way still see it, which is how a window can swallow a key before its box acts on it.
void KeyClick(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Imitates typing. setText() alone does not emit textEdited, so the signal is emitted by hand. The
// focus comes first because the receive window moves its row pointer with it, and processEvents()
// lets that change arrive before the text does.
void Type(QLineEdit* box, const QString& text) {
  box->window()->activateWindow();
  box->setFocus();
  QApplication::processEvents();
  box->setText(text);
  emit box->textEdited(text);
}

// A window that closes is deleted through a deferred delete event, which processEvents() alone
// does not deliver here. Without the second call the QPointer checks would still see a closed
// window.
void Settle() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Joins real QTC traffic to a log in memory and a file in a temporary folder. The traffic takes
// pointers to doc, clock and box and works in dir, so it is declared after them. Texts for the
// engine end up in sent, in the order they were handed over.
class RttyQtcWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ten QSOs to report, which fill one group, and then DL1ABC as the last entry of the log: the
    // station that the windows send to or receive from.
    test::AddQtcQsos(doc.log, 10, 1);
    doc.log.push_back(QtcQso("DL1ABC", UtcAt(2024, 8, 10, 12, 30), "599", "", kBand14, kModeRTTY));
  }
  RttyQtcWindowLinks Links() {
    RttyQtcWindowLinks w;
    RttyQtcLinks& l = w.qtc;
    l.traffic = &traffic;
    l.ini = &ini;
    l.box = &box;
    l.sendText = [this](const std::string& t) {
      sent.push_back(t);
      return true;
    };
    // Records the text with its two numbers, joined by "|", so that one string shows the whole
    // call.
    l.expandMacros = [this](const std::string& t, int with, int n) {
      sent.push_back(t + "|" + std::to_string(with) + "|" + std::to_string(n));
      return true;
    };
    l.stopTx = [this] { ++stops; };
    l.isInvalidCall = [](std::string_view call) { return IsInvalidCall(call); };
    l.focusEntry = [this] { ++entryFocused; };
    w.closed = [this] { ++closed; };
    return w;
  }
  // A file that does not exist gives no lines, so an empty result also stands for "nothing was
  // ever written".
  std::vector<std::string> FileLines() const {
    std::vector<std::string> lines;
    ForEachQtcFileLine(ReadWholeFile(dir.File("wae.qtc")).value_or(""),
                       [&](std::string_view l) { lines.emplace_back(l); });
    return lines;
  }
  QtcLinks TrafficLinks() {
    QtcLinks l;
    l.doc = &doc;
    l.clock = &clock;
    l.box = &box;
    l.contest = [] { return kContestWaeDxRtty; };
    l.qtcFilePath = [this] { return QtcFilePath(dir.File("wae.lg8"), dir.path()); };
    l.programFolder = dir.path();
    return l;
  }

  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  MemoryLogDocument doc;
  ManualClock clock{UtcAt(2024, 8, 10, 12, 34)};
  ScriptedMessageBox box;
  QtcTraffic traffic{TrafficLinks()};
  std::vector<std::string> sent;
  int stops = 0, entryFocused = 0, closed = 0;
};

TEST_F(RttyQtcWindowTest, SendWindowSendsWhatItsBoxesHold) {
  // The window deletes itself when it closes, so no smart pointer may own it; the QPointer turns
  // null at that moment.
  auto* w = new CDlgQTCSend(Links());
  QPointer<CDlgQTCSend> alive(w);
  w->show();
  w->OpenGroup();
  EXPECT_EQ(w->HeaderBox()->text(), "QTC 1/10  QTC 1/10");
  EXPECT_EQ(w->LineBox(1)->text(), "1001-K1ABC-101");
  EXPECT_EQ(w->StatusBox()->toPlainText(), QString::fromUtf8("DL1ABCへ初めてのQTC"));
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("DL1ABCへQTC送信 1/10"));
  EXPECT_EQ(w->Button(kQtcsPhraseQrv)->text(), "U RCV?");
  EXPECT_EQ(entryFocused, 1);

  w->Button(kQtcsSendGroup)->click();
  // A single item goes out on two lines, and the closing backslash follows on its own. "Send All"
  // below sends each line once.
  EXPECT_EQ(sent.back(), "QTC 1/10  QTC 1/10\r\nQTC 1/10  QTC 1/10\r\n\\");
  w->Button(kQtcsPhraseYes)->click();
  // Phrases go through the macro expansion instead of sendText, here with both numbers 0.
  EXPECT_EQ(sent.back(), "YES I HAVE QTC. ARE YOU READY TO RECEIVE MY QTC? $$|0|0");
  // Typed letters go upper case; Enter neither sends nor closes, Esc stops the sending.
  const std::size_t before = sent.size();
  Type(w->LineBox(2), "1002-k2abc-777");
  EXPECT_EQ(w->LineBox(2)->text(), "1002-K2ABC-777");
  KeyClick(w->LineBox(2), Qt::Key_Return);
  KeyClick(w->LineBox(2), Qt::Key_Escape);
  EXPECT_EQ(sent.size(), before);
  EXPECT_EQ(stops, 1);
  w->Button(kQtcsSendLine1 + 1)->click();
  EXPECT_EQ(sent.back(), "1002-K2ABC-777\r\n1002-K2ABC-777\r\n\\");

  // Registration before "Send All" is refused and the window stays.
  w->Button(kQtcsRegister)->click();
  // A wrongly accepted registration would have deleted the window by now, so the check that it is
  // alive means something. The single sends above do not count as having sent the group.
  Settle();
  ASSERT_TRUE(alive);
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text), "QTC未送信のため登録できません");
  // Lines 4-10 emptied: the group sent and recorded holds three lines.
  for (int i = 4; i <= 10; ++i) Type(w->LineBox(i), "");
  w->Button(kQtcsSendAll)->click();
  EXPECT_EQ(sent.back(), "QTC 1/10  QTC 1/10\r\n1001-K1ABC-101\r\n1002-K2ABC-777\r\n1003-K3ABC-103\r\n\\");
  w->Button(kQtcsRegister)->click();
  Settle();
  EXPECT_FALSE(alive);
  EXPECT_EQ(closed, 1);
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 3u);
  // The group is recorded with the number of lines really sent: group 1 with 3 lines, not the 10
  // of the header.
  EXPECT_EQ(QtcLineWords(lines[2]).at(6), "001/03");
  EXPECT_NE(lines[1].find("K2ABC"), std::string::npos);
}

TEST_F(RttyQtcWindowTest, ReceiveWindowFillsRowsFromCapturesAndColoursThem) {
  auto* w = new CDlgQTCReceive(Links());
  QPointer<CDlgQTCReceive> alive(w);
  w->show();
  w->Start();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("DL1ABCからQTC受信"));
  EXPECT_EQ(w->StatusBox()->toPlainText(), QString::fromUtf8("0 QTC送信 0 受信済み"));
  EXPECT_EQ(w->BoxColour(w->HeaderBox()), w->HighlightColour());
  EXPECT_EQ(w->Button(kQtcrQrv)->text(), "QRV");

  w->OnQtcCapture("DE DL1ABC QTC: 5/12");
  EXPECT_EQ(w->HeaderBox()->text(), "QTC  5/12");  // kept as captured
  // Twelve lines are more than the ten a group can have. The header is kept all the same and
  // marked as an error, and the pointer goes on to row 1.
  EXPECT_EQ(w->BoxColour(w->HeaderBox()), w->ErrorColour());
  EXPECT_EQ(w->ButtonColour(kQtcrGroupAgain), w->ErrorColour());
  EXPECT_EQ(w->BoxColour(w->TimeBox(1)), w->HighlightColour());
  Type(w->HeaderBox(), "QTC 5/3");
  EXPECT_NE(w->ButtonColour(kQtcrGroupAgain), w->ErrorColour());
  EXPECT_EQ(w->Rows().RowPointer(), 0);  // the header box took the focus

  w->OnQtcCapture("garbage without a header");
  // With the pointer on the header, a text that holds no header leaves the box as it was.
  EXPECT_EQ(w->HeaderBox()->text(), "QTC 5/3");
  for (const char* line : {"1: 1234/K1ABC/123", "2) 1235-K2ABC-124", "3: 1236/K3ABC/125"}) w->OnQtcCapture(line);
  EXPECT_EQ(w->TimeBox(2)->text(), "1235");
  EXPECT_EQ(w->CallBox(2)->text(), "K2ABC");
  EXPECT_EQ(w->NumberBox(3)->text(), "125");
  // Each captured line moves the pointer one row on, so after row 3 it stands at 4, although the
  // header announced three lines. Both "/" and "-" separate the fields.
  EXPECT_EQ(w->Rows().RowPointer(), 4);

  // Typing: a time that cannot be flags its box and the row's button.
  Type(w->TimeBox(2), "2460");
  // In this box the highlight wins over the error colour, so the impossible time 24:60 shows only
  // on the row's button.
  EXPECT_EQ(w->BoxColour(w->TimeBox(2)), w->HighlightColour());  // the pointer's row
  EXPECT_EQ(w->ButtonColour(kQtcrRowAgain1 + 1), w->ErrorColour());
  Type(w->NumberBox(3), "12A");
  // A letter in the number is an error. The correction below takes the colour off the button
  // again.
  EXPECT_EQ(w->BoxColour(w->NumberBox(3)), w->ErrorColour());
  Type(w->NumberBox(3), "125");
  EXPECT_NE(w->ButtonColour(kQtcrRowAgain1 + 2), w->ErrorColour());

  // "AGN 3" asks for row 3 again and points the next capture there.
  w->Button(kQtcrRowAgain1 + 2)->click();
  // The last number is the row asked for. The repeated line then overwrites what row 3 held, so
  // K3XYZ replaces K3ABC here and in the file.
  EXPECT_EQ(sent.back(), "AGN QTC $q $q $q $$|1|3");
  EXPECT_EQ(w->Rows().RowPointer(), 3);
  w->OnQtcCapture("3: 1236/K3XYZ/125");
  EXPECT_EQ(w->CallBox(3)->text(), "K3XYZ");
  KeyClick(w->CallBox(3), Qt::Key_Return);
  KeyClick(w->CallBox(3), Qt::Key_Escape);
  EXPECT_EQ(stops, 1);

  // 2460 passes the registration (digits and length only); three lines are written.
  w->Button(kQtcrRegister)->click();
  Settle();
  EXPECT_FALSE(alive);
  EXPECT_EQ(closed, 1);
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[2].find("K3XYZ"), std::string::npos);
  // The traffic counts the registered lines at once, without the file being read again by the
  // test.
  EXPECT_EQ(traffic.CountQtcReceivedFrom("DL1ABC"), 3);
}

TEST_F(RttyQtcWindowTest, ReceiveWindowClearsAndRefusesABadGroup) {
  auto* w = new CDlgQTCReceive(Links());
  QPointer<CDlgQTCReceive> alive(w);
  w->show();
  w->Start();
  for (const char* line : {"QTC 7/2", "1: 1234/K1ABC/123", "2: 12 K2ABC 124"}) w->OnQtcCapture(line);
  w->Button(kQtcrRegister)->click();
  Settle();
  ASSERT_TRUE(alive);
  // The time "12" in row 2 is too short. The whole group is refused: row 1 is correct, but it is
  // not written either.
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text), "2番目のQTCデータの時刻が4文字でない");
  EXPECT_TRUE(FileLines().empty());
  w->Button(kQtcrClear)->click();
  EXPECT_EQ(w->HeaderBox()->text(), "");
  EXPECT_EQ(w->CallBox(1)->text(), "");
  EXPECT_EQ(w->Rows().RowPointer(), 0);
  EXPECT_NE(w->ButtonColour(kQtcrRowAgain1 + 1), w->ErrorColour());
  // The captions follow the settings when they are reloaded.
  ini.WriteString("RTTY", "RQTC_73_BT", "73!");
  // Changing the settings does not alter an open window; its captions are read anew by this call.
  w->ReloadTexts();
  EXPECT_EQ(w->Button(kQtcr73)->text(), "73!");
  w->close();
  Settle();
  EXPECT_FALSE(alive);
  // Closing without a registration reports itself through the same link, and once only.
  EXPECT_EQ(closed, 1);
}

TEST(RttyQtcSettingsDialog, OkTakesTheEditsCancelNone) {
  RttyQtcSettingsForm form;
  form.Text("NQTC") = "SRI NO QTC $$";
  form.Text("RQTC_QRV_BT") = "QRV";
  const RttyQtcSettingsForm before = form;
  const auto edit = [](QDialog& d, bool ok) {
    // The dialog runs its own event loop, so the edits are queued on a zero timer and happen once
    // that loop is running. The dialog is the timer's context, so they cannot run after it is
    // gone.
    QTimer::singleShot(0, &d, [&d, ok] {
      auto* nq = d.findChild<QLineEdit*>("NQTC");
      nq->setText("sri qrt");
      // The upper-casing hangs on this signal, which setText() does not emit.
      emit nq->textEdited("sri qrt");
      d.findChild<QLineEdit*>("RQTC_QRV_BT")->setText("qrv?");
      d.findChild<QRadioButton*>("SEPA_CHAR1")->setChecked(true);
      d.findChild<QCheckBox*>("QTC_DSEND")->setChecked(false);
      ok ? d.accept() : d.reject();
    });
  };
  // The Cancel run comes first, while the form still holds its starting values and can be compared
  // with the copy.
  EXPECT_FALSE(RunRttyQtcSettingsDialog(form, nullptr, [&](QDialog& d) { edit(d, false); }));
  EXPECT_EQ(form, before);
  EXPECT_TRUE(RunRttyQtcSettingsDialog(form, nullptr, [&](QDialog& d) { edit(d, true); }));
  EXPECT_EQ(form.Text("NQTC"), "SRI QRT");  // this box forces upper case
  EXPECT_EQ(form.Text("RQTC_QRV_BT"), "qrv?");
  EXPECT_EQ(form.separator, 1);
  EXPECT_FALSE(form.doubleSend);
  // This choice was not touched and keeps the form's default.
  EXPECT_TRUE(form.doubleGroup);
}

}  // namespace
}  // namespace qbx
