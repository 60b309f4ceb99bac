// The UDP contact output and the WSJT-X receiver in the whole program, on the loopback
// address: a typed QSO reaches a listener as one datagram; WSJT-X datagrams are logged once,
// on their band and mode, and one that comes while the dupe question is open is logged after
// the typed dupe.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "support/EventLoopWait.h"
#include "support/MenuItems.h"
#include "support/TestKeys.h"
#include "support/UdpPeer.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

using namespace test_keys;
using test::PumpFor;
using test::PumpUntil;

// Builds one ADIF record in which the number in each tag is the length of the value after it. Only
// the length of the call is worked out, so "K1ABC" gives <call:5>K1ABC and "W1AW" gives
// <call:4>W1AW. The time must have six digits, because its tag is fixed at 6.
std::string Datagram(const std::string& call, const std::string& time) {
  return "<call:" + std::to_string(call.size()) + ">" + call +
         " <gridsquare:4>FN42 <mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-12 <qso_date:8>20240305 <time_on:6>" + time +
         " <qso_date_off:8>20240305 <time_off:6>010300 <band:3>20m <freq:9>14.075000 "
         "<station_callsign:6>JA1ZZZ <my_gridsquare:4>PM95 <eor>";
}

// The dupe question stays open for 200 ms of the event loop (a datagram is sent meanwhile),
// then is answered Yes; every other box is answered at once.
class SlowDupeBox : public IMessageBox {
 public:
  // Called inside Show, before the wait, so what it sends arrives while the question is still
  // unanswered. Left empty, it does nothing.
  std::function<void()> whileOpen;
  std::vector<std::string> shown;
  // The text comes in CP932 and is kept in UTF-8. The answer depends on the text alone: the
  // caption and the flags are ignored.
  int Show(const std::string& text, const std::string&, unsigned) override {
    shown.push_back(Cp932ToUtf8(text));
    if (shown.back().find("Dupe") == std::string::npos) return IDOK;
    if (whileOpen) whileOpen();
    // The event loop turns inside the call, as it does under a real modal box, so the program can
    // receive a datagram before it has its answer.
    PumpFor(200);
    return IDYES;
  }
};

class ProgramUdp : public ProgramFixture {
 protected:
  // Without ownBox the fixture starts the program as usual. With it, the program is put together
  // here from the fixture's own parts, and only the message box differs.
  void Start(const std::string& settings, IMessageBox* ownBox = nullptr) {
    WriteSettings(settings);
    // A fatal failure inside WriteSettings returns from that helper only, so it is checked here
    // before the program starts on missing settings.
    if (HasFatalFailure()) return;
    if (!ownBox) {
      StartProgram();
      return;
    }
    ini = std::make_unique<IniStore>(folder.File("quelbrix.ini"));
    program = std::make_unique<QuelbrixProgram>(
        ProgramPlace{folder.path(), {}, nullptr, ports, keyPath, keyerTimers, omniRig, nullptr, audio, voice, &fonts,
                     &colours, companions, sockets, interfaces},
        *ini, *ownBox, dialog, clock);
    program->Show();
    QApplication::processEvents();
  }
  // Gives an empty string while the control does not exist, so a PumpUntil that compares the text
  // just keeps waiting.
  std::string Box298() const {
    return program->Form().Control(kCtlStatus2) ? qobject_cast<QLineEdit*>(program->Form().Control(kCtlStatus2))
                                                      ->text()
                                                      .toStdString()
                                                : std::string();
  }
  void Send(const std::string& bytes, int port) { sender.SendTo(port, bytes); }
  // The calls in log order, so one comparison checks the number of QSOs and their order together.
  std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (const CQsoData& q : program->Doc().GetQsoList()) out.push_back(q.GetCall());
    return out;
  }
  test::UdpPeer sender;
};

TEST_F(ProgramUdp, ATypedQsoReachesTheListenerAsOneDatagram) {
  test::UdpPeer listener;
  // The listener is bound first because its port number goes into the settings that the program
  // starts with.
  ASSERT_TRUE(listener.Bind());
  Start("[CurrentData]\r\nSpaceKeyMode=1\r\nMyRST599=0\r\nMode=0\r\nFrequency=4\r\n[UDPout]\r\nEnable=1\r\nPort=" +
        std::to_string(listener.Port()) + "\r\n[MYLOC]\r\nCALL=JA1ZZZ\r\n[RIGCTL]\r\nONOFF=0\r\n");
  LogQso("K1ABC", "59925");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  ASSERT_TRUE(PumpUntil([&] { return listener.HasPending(); }, 5));
  const std::string d = listener.Take();
  // Time for a second datagram to arrive; without it the check below could pass too early.
  PumpFor(100);
  EXPECT_FALSE(listener.HasPending());  // exactly one

  // The reader reaches its end after the whole document or at the first error, so hasError
  // afterwards tells whether all of the datagram is well-formed XML.
  QXmlStreamReader xml(QByteArray::fromStdString(d));
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(d.find("rxfreq"), std::string::npos);
  EXPECT_NE(d.find("<mycall>JA1ZZZ</mycall><band>14</band>"), std::string::npos) << d;
  EXPECT_NE(d.find("<mode>CW</mode><call>K1ABC</call>"), std::string::npos) << d;
  // The typed "59925" is split into the report 599 and the number 25.
  EXPECT_NE(d.find("<rcv>599</rcv><rcvnr>25</rcvnr>"), std::string::npos) << d;
  // The expected stamp comes from the time stored in the QSO and not from the clock, so a second
  // that passes in between cannot fail the test. It is in UTC, with zeros in front: March is 03.
  const TimeFields t = UtcFields(program->Doc().GetQsoList().front().GetTime());
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "<timestamp>%4d-%02d-%02d %02d:%02d:%02d</timestamp> <mycall>", t.year, t.month,
                t.day, t.hour, t.minute, t.second);
  EXPECT_NE(d.find(stamp), std::string::npos) << d;
}

// 設定 > UDP出力設定 switches the output on with the listener's port: the next QSO goes there.
TEST_F(ProgramUdp, TheSettingsMenuSwitchesTheOutputOn) {
  test::UdpPeer listener;
  ASSERT_TRUE(listener.Bind());
  Start("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  // Logged while the output is not yet set up. The first datagram taken below must hold W1AW, so
  // this QSO must not have reached the listener.
  LogQso("JA1ABC", "59913");
  QAction* item = nullptr;
  for (QAction* top : program->Frame().menuBar()->actions())
    if (top->text() == QString::fromUtf8("設定(&S)") && top->menu())
      item = test::FindMenuItem(top->menu(), QString::fromUtf8("UDP出力設定"));
  ASSERT_NE(item, nullptr);
  // Queued before the trigger, because the trigger does not return until the dialog is closed. The
  // timer fires in the dialog's own event loop and fills it in there.
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    // A click toggles the box, so this counts on the output being off when the dialog opens.
    d->findChild<QCheckBox*>("check925")->click();
    d->findChild<QLineEdit*>("edit1901")->setText(QString::number(listener.Port()));
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  item->trigger();
  EXPECT_EQ(ini->GetInt("UDPout", "Enable", 0), 1);
  program->Show();  // the main window active again after the dialog
  QApplication::processEvents();
  LogQso("W1AW", "59925");
  ASSERT_TRUE(PumpUntil([&] { return listener.HasPending(); }, 5));
  EXPECT_NE(listener.Take().find("<call>W1AW</call>"), std::string::npos);
}

TEST_F(ProgramUdp, WsjtxDatagramsAreLoggedOnceOnTheirBandAndModeAndNotSentOn) {
  // The output is on with a live listener, so the last check has something to catch if a received
  // QSO were sent out again.
  test::UdpPeer listener;
  ASSERT_TRUE(listener.Bind());
  const int port = test::FreeUdpPort();
  // The start is on CW and 7 MHz, so the FT8 and 14 MHz seen later can only come from the
  // datagrams.
  Start("[CurrentData]\r\nSpaceKeyMode=1\r\nMode=0\r\nFrequency=2\r\n[ADIFin]\r\nWSJTX_datain_auto=1\r\n"
        "WSJTX_datain_port=" + std::to_string(port) + "\r\n[UDPout]\r\nEnable=1\r\nPort=" +
        std::to_string(listener.Port()) + "\r\n");
  // A datagram sent to a port that nobody has opened is lost, so the test waits until the receiver
  // reports itself ready.
  ASSERT_TRUE(PumpUntil([&] { return Box298() == "WSJT-X log connected"; }, 5)) << Box298();

  Send(Datagram("K1ABC", "010203"), port);
  // The same record again, with equal call and time: it must not add a second K1ABC.
  Send(Datagram("K1ABC", "010203"), port);
  Send("", port);  // nothing, and the receiver stays open
  Send(Datagram("W1AW", "010500"), port);
  ASSERT_TRUE(PumpUntil([&] { return program->Doc().GetQsoList().size() >= 2; }, 5));
  // The wait above ends at two QSOs; this one gives a wrongly logged third the time to appear.
  PumpFor(100);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"K1ABC", "W1AW"}));
  EXPECT_EQ(program->View().State().band, kBand14);
  EXPECT_EQ(program->View().State().mode, kModeFT8);
  EXPECT_EQ(program->Doc().GetQsoList().front().GetBand(), kBand14);
  // Searching backwards from position 0 matches only at the start, so this means that the text
  // does not begin with "Error:".
  EXPECT_EQ(Box298().rfind("Error:", 0), std::string::npos) << Box298();
  EXPECT_FALSE(listener.HasPending());  // not sent on
}

TEST_F(ProgramUdp, ADatagramWhileTheDupeQuestionIsOpenIsLoggedAfterTheTypedDupe) {
  const int port = test::FreeUdpPort();
  SlowDupeBox slow;
  Start("[CurrentData]\r\nSpaceKeyMode=1\r\nDupeRecDlg=0\r\n[ADIFin]\r\nWSJTX_datain_auto=1\r\nWSJTX_datain_port=" +
            std::to_string(port) + "\r\n",
        &slow);
  ASSERT_TRUE(PumpUntil([&] { return Box298() == "WSJT-X log connected"; }, 5)) << Box298();
  LogQso("JA1ABC", "59913");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  // Set only after the first QSO is in the log, so the datagram goes out when the repeated call
  // brings up the question.
  slow.whileOpen = [&] { Send(Datagram("K1XYZ", "010203"), port); };
  LogQso("JA1ABC", "59913");
  ASSERT_TRUE(PumpUntil([&] { return program->Doc().GetQsoList().size() >= 3; }, 5)) << slow.shown.size();
  // K1XYZ arrives before the question is answered, yet must stand last: the typed dupe is finished
  // first.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"JA1ABC", "JA1ABC", "K1XYZ"}));
}

}  // namespace
}  // namespace qbx
