// The RTTY QTC windows in the whole program (WAE RTTY contest): the RTTY window's QTC buttons
// open them, lines picked in the receive pane fill the receive window instead of the Call box,
// its registration writes the log's .qtc file, the reset command puts the open ones back at
// 10, 10, and the QTC settings dialog writes only on OK.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/ContestIds.h"
#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "digital/RttyWindowActions.h"
#include "digital/ui/QtRttyWindows.h"
#include "platform/Files.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTraffic.h"
#include "tools/ui/DlgQtcReceive.h"
#include "tools/ui/DlgQtcSend.h"
#include "view/EntryControls.h"
#include "view/EntryViewHosts.h"
#include "view/EntryView.h"
#include "program/ProgramFixture.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/QtcWiring.h"
#include "program/wiring/RttyQtcWiring.h"

namespace qbx {
namespace {

// Drives the QTC windows of a running program through the RTTY window's action callbacks instead
// of its buttons, then checks the windows, the ini values and the .qtc file. Every test first
// calls StartWae, which writes a small log and starts the program on it. A pick then passes
// through the same callbacks to either the Call box or an open receive window. Window closing and
// deletion go through the Qt event queue, so events are run before results are read.
class ProgramRttyQtc : public ProgramFixture {
 protected:
  void StartWae(int contest = kContestWaeDxRtty) {
    QsoList log;
    const char* calls[] = {"K1ABC", "K2ABC", "DL1ABC"};
    // The contacts are a minute apart from an hour ago: K1ABC 60 minutes back with 599100
    // received, K2ABC 59 with 599101, DL1ABC 58 with 599102.
    const std::int64_t start = clock.NowUtc() - 3600;
    for (int i = 0; i < 3; ++i) {
      CQsoData q;
      q.SetCall(calls[i]);
      q.SetBand(kBand14);
      q.SetMode(kModeRTTY);
      q.SetSent("599001");
      q.SetRcvd("599" + std::to_string(100 + i));
      q.SetTime(start + 60 * i);
      log.push_back(q);
    }
    LogHeader header;
    header.entry.contest = contest;
    header.entry.band = kBand14;
    header.entry.mode = kModeRTTY;
    const std::string path = folder.File("wae.lg8");
    ASSERT_TRUE(WriteFileAtomic(path, *BuildLogFile(log, header, '8')));
    WriteSettings("[CurrentData]\r\nDXCCseek=0\r\n");
    StartProgram(path);
    // Shows that the contest came from the log's header; the tests depend on it, since the windows
    // open for one contest and not for the other.
    ASSERT_EQ(program->View().State().contest, contest);
  }
  RttyWindowActions& Actions() { return program->DigitalModes().Windows().Actions(); }
  void Pick(const std::string& word, const std::string& line) {
    Actions().picked(word, line);
    QApplication::processEvents();
  }
  // A missing file reads as empty text and gives no lines. Each line is copied into a string
  // because the text read is a temporary that ends with the call.
  std::vector<std::string> QtcFileLines() {
    std::vector<std::string> lines;
    ForEachQtcFileLine(ReadWholeFile(program->Qtc().Traffic().QtcFilePath()).value_or(""),
                       [&](std::string_view l) { lines.emplace_back(l); });
    return lines;
  }
  // processEvents alone can leave deleteLater objects alive, so the deferred deletes are sent
  // explicitly; otherwise a closed window could still exist when a test looks.
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(ProgramRttyQtc, PickedLinesBecomeAReceivedGroup) {
  StartWae();
  RttyQtcWiring& qtc = program->RttyQtc();
  Pick("K9XX", "CQ K9XX");
  EXPECT_EQ(program->View().BoxText(kCtlCallBox), "K9XX");  // no receive window: the pick is a call
  // Emptied so that the later check for an empty box proves the picked QTC lines did not land
  // there.
  program->View().SetBoxText(kCtlCallBox, "");

  Actions().openQtcReceive();
  CDlgQTCReceive* w = qtc.ReceiveWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(qtc.Capturing());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("DL1ABCからQTC受信"));
  // Every pick carries the word K1ABC, which would show in the Call box if the receive window were
  // not capturing. The lines are numbered from 1, so the third fills CallBox(3).
  for (const char* line : {"QTC 7/3", "1: 1234/K1ABC/123", "2: 1235/K2ABC/124", "3: 1236/K3ABC/125"})
    Pick("K1ABC", line);
  EXPECT_EQ(program->View().BoxText(kCtlCallBox), "");
  EXPECT_EQ(w->HeaderBox()->text(), "QTC 7/3");
  EXPECT_EQ(w->CallBox(3)->text(), "K3ABC");

  w->Button(kQtcrRegister)->click();
  Settle();
  EXPECT_EQ(qtc.ReceiveWindow(), nullptr);
  EXPECT_FALSE(qtc.Capturing());
  const std::vector<std::string> lines = QtcFileLines();
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    EXPECT_NE(line.find("DL1ABC"), std::string::npos) << line;
    // The header "QTC 7/3" is written padded, as group 007 with 03 lines.
    EXPECT_NE(line.find("007/03"), std::string::npos) << line;
  }
  EXPECT_EQ(program->Qtc().Traffic().CountQtcReceivedFrom("DL1ABC"), 3);
  Pick("K9YY", "CQ K9YY");
  EXPECT_EQ(program->View().BoxText(kCtlCallBox), "K9YY");
}

TEST_F(ProgramRttyQtc, ResetReopensOnlyTheOpenWindowsAtTheirDefaultPlace) {
  StartWae();
  RttyQtcWiring& qtc = program->RttyQtc();
  Actions().openQtcReceive();
  ASSERT_NE(qtc.ReceiveWindow(), nullptr);
  qtc.ReceiveWindow()->move(300, 200);
  Settle();
  // A missing key also reads as 10 and fails here, so the move must have been stored; without that
  // the check after the reset would prove nothing.
  ASSERT_NE(ini->GetInt("Settings", "QTCRleft", 10), 10);
  // Becomes null when the first window is destroyed, which tells a reopened window from the old
  // one even if the address is reused.
  QPointer<CDlgQTCReceive> first(qtc.ReceiveWindow());

  program->FrameView().OnCommand(kCmdResetRttyQtcWindows);
  Settle();
  EXPECT_FALSE(first);
  ASSERT_NE(qtc.ReceiveWindow(), nullptr);
  EXPECT_TRUE(qtc.Capturing());
  // The default is 0 here, so 10 must really have been written.
  EXPECT_EQ(ini->GetInt("Settings", "QTCRleft", 0), 10);
  EXPECT_EQ(ini->GetInt("Settings", "QTCRtop", 0), 10);
  EXPECT_EQ(qtc.SendWindow(), nullptr);
}

TEST_F(ProgramRttyQtc, QtcWindowsOnlyInTheWaeRttyContest) {
  StartWae(kContestWaeDx);
  Actions().openQtcSend();
  EXPECT_EQ(program->RttyQtc().SendWindow(), nullptr);
  Actions().openQtcReceive();
  EXPECT_EQ(program->RttyQtc().ReceiveWindow(), nullptr);
}

TEST_F(ProgramRttyQtc, SettingsCancelKeepsTheFileOkChangesTheNextGroup) {
  StartWae();
  RttyQtcWiring& qtc = program->RttyQtc();
  Actions().openQtcSend();
  CDlgQTCSend* send = qtc.SendWindow();
  ASSERT_NE(send, nullptr);
  const QString joined = send->LineBox(1)->text();
  ASSERT_TRUE(joined.contains('-')) << joined.toStdString();
  const QString caption = send->Button(kQtcsPhraseQrv)->text();

  // Must be called before the dialog opens: the zero timer fires inside the modal dialog's own
  // event loop. The same edits are made for OK and Cancel, so a cancel has changes to discard.
  const auto answer = [](bool ok) {
    QTimer::singleShot(0, [ok] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      d->findChild<QLineEdit*>("SQTC_QRV_BT")->setText("CAN?");
      d->findChild<QRadioButton*>("SEPA_CHAR1")->setChecked(true);
      ok ? d->accept() : d->reject();
    });
  };
  const std::string before = ReadWholeFile(folder.File("quelbrix.ini")).value_or("");
  answer(false);
  EXPECT_FALSE(qtc.RunQtcSettingsDialog(nullptr));
  EXPECT_EQ(ReadWholeFile(folder.File("quelbrix.ini")).value_or(""), before);
  // Refreshing the captions from the settings would reveal a cancelled "CAN?" that had been kept
  // anywhere.
  qtc.RefreshQtcWindowTexts();
  EXPECT_EQ(send->Button(kQtcsPhraseQrv)->text(), caption);

  // OK through the RTTY settings' "QTC設定" button, then OK of the RTTY settings: written,
  // and the open window's captions follow.
  QTimer::singleShot(0, [&answer] {
    auto* rtty = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(rtty, nullptr);
    auto* button = rtty->findChild<QPushButton*>("RttyQtcSettings");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8("QTC設定"));
    // Queued before the click, because the click opens the nested dialog and returns once that is
    // answered; only then is the outer dialog accepted.
    answer(true);
    button->click();
    rtty->accept();
  });
  Actions().settings();
  EXPECT_EQ(ini->GetString("RTTY", "SQTC_QRV_BT"), "CAN?");
  EXPECT_EQ(ini->GetInt("RTTY", "SEPA_CHAR", 0), 1);
  EXPECT_EQ(send->Button(kQtcsPhraseQrv)->text(), "CAN?");
  EXPECT_EQ(send->LineBox(1)->text(), joined);  // the open group keeps its lines
  Actions().openQtcSend();
  Settle();
  // The window is fetched again, as the earlier pointer need not be the one now open. Its new
  // group is joined with the chosen separator, so the "-" is gone.
  ASSERT_NE(qtc.SendWindow(), nullptr);
  EXPECT_FALSE(qtc.SendWindow()->LineBox(1)->text().contains('-')) << qtc.SendWindow()->LineBox(1)->text().toStdString();
}

}  // namespace
}  // namespace qbx
