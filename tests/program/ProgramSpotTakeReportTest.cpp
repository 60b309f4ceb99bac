// The real program with rig control on and no rig, a cluster node on 127.0.0.1 feeding spots:
// a spot taken from the telnet window, a band map or the frequency list moves the form to the
// spot's mode, and the reports in the exchange boxes follow it once, from SSB to CW and back.
#include <cstdio>

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>

#include "app/LogFile.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "cluster/BandMapWindows.h"
#include "cluster/FreqListComponent.h"
#include "cluster/ui/DlgBandMap.h"
#include "cluster/ui/DlgQsoWindow.h"
#include "cluster/ui/DlgTelnetMain.h"
#include "support/EventLoopWait.h"
#include "support/FakeClusterServer.h"
#include "support/SavedLog.h"
#include "view/EntryControls.h"
#include "view/EntryState.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/BandMapWiring.h"
#include "program/wiring/TelnetWiring.h"

namespace qbx {
namespace {

using test::FakeClusterServer;
using test::PumpFor;
using test::PumpUntil;

enum class Path { Telnet, BandMap, FreqList };

// Two spots on 14 MHz, one CW and one SSB, as a node sends them.
const char kCwSpot[] = "DX de W3LPL:     14027.0  UA3CLK       CW 599 QSX up                  0123Z";
const char kSsbSpot[] = "DX de W3LPL:     14250.0  LU2XYZ       SSB 59 QRZ                     0124Z";

class ProgramSpotTakeReport : public ProgramFixture {
 protected:
  // A log of 6 QSOs, the last LU1ABC on 14 MHz SSB that was sent "599 25", saved on 14 MHz SSB.
  // Rig control on with no rig; the spots go into the frequency list; band-map Sub1 shows 14 MHz
  // CW and Sub2 14 MHz SSB.
  void Start() {
    const std::string log = folder.File("field.lg8");
    QsoList qsos;
    struct Row { const char* call; BandCode band; ModeCode mode; const char* sent; };
    const Row rows[] = {{"JA1AAA", kBand21, kModeSSB, "59 25"}, {"JA2BBB", kBand21, kModeCW, "599 25"},
                        {"JA3CCC", kBand14, kModeCW, "599 25"}, {"K1DDD", kBand14, kModeCW, "599 25"},
                        {"W6EEE", kBand21, kModeSSB, "59 25"},  {"LU1ABC", kBand14, kModeSSB, "599 25"}};
    for (const Row& r : rows) {
      CQsoData q;
      q.SetCall(r.call);
      q.SetBand(r.band);
      q.SetMode(r.mode);
      q.SetSent(r.sent);
      q.SetRcvd(r.mode == kModeCW ? "599 08" : "59 08");
      q.SetTime(1700000000 + 60 * static_cast<std::int64_t>(qsos.size()));
      qsos.push_back(q);
    }
    LogHeader header;
    header.entry.band = kBand14;
    header.entry.mode = kModeSSB;
    ASSERT_TRUE(WriteLogFile(log, qsos, header));
    WriteSettings("[RIGCTL]\r\nONOFF=1\r\n[TelnetSetting]\r\nFLIST=1\r\n"
                  "[BandMap]\r\nDispBand1=4\r\nDispMode1=0\r\nDispBand2=4\r\nDispMode2=2\r\n");
    StartProgram(log);
    server = std::make_unique<FakeClusterServer>();
    ASSERT_TRUE(server->listening());
    program->FrameView().OnCommand(kCmdShowTelnet);
    program->Telnet().ConnectTelnet(0, "127.0.0.1", std::to_string(server->port()), "QQ1NODE");
    ASSERT_TRUE(PumpUntil([&] { return program->Telnet().Session(0).connected() && server->clientCount() == 1; }));
    server->Send(std::string(kCwSpot) + "\r\n" + kSsbSpot + "\r\n");
    ASSERT_TRUE(PumpUntil([&] { return InList("UA3CLK") && InList("LU2XYZ"); }));
  }

  bool InList(const std::string& call) {
    const FreqListTable& list = program->FreqList().Table();
    for (int i = 0; i < list.Count(); ++i)
      if (list.Entry(i).call == call) return true;
    return false;
  }

  static void Click(QWidget* on, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), on->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), on->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(on, &press);
    QApplication::sendEvent(on, &release);
  }

  // A click on the node's line of the call in the telnet window.
  void ClickTelnetLine(const std::string& call) {
    CDlgTelnetMain* window = program->Telnet().Window(0);
    ASSERT_NE(window, nullptr);
    window->show();
    window->Output()->ShowPending();
    QApplication::processEvents();
    QTextBlock line;
    for (QTextBlock b = window->Output()->document()->begin(); b.isValid(); b = b.next())
      if (b.text().contains(QString::fromStdString(call))) line = b;
    ASSERT_TRUE(line.isValid()) << call;
    const QRect start = window->Output()->cursorRect(QTextCursor(line));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(start.right() + 20, start.center().y()),
                      window->Output()->viewport()->mapToGlobal(QPointF(start.right() + 20, start.center().y())),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->Output()->viewport(), &press);
  }

  // A click on the call's label in band-map Sub1 (CW) or Sub2 (SSB).
  void ClickBandMapSpot(const std::string& call, int sub) {
    program->Frame().MenuAction(kCmdShowFreqList)->trigger();
    program->Frame().MenuAction(kCmdBandMapSub[sub - 1])->trigger();
    program->BandMaps().Maps().RefreshBandMaps(-1);
    CDlgBandMap* map = nullptr;
    QPoint at(-1, -1);
    ASSERT_TRUE(PumpUntil([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<CDlgBandMap*>(w); m && m->LinksAlive() && m->Index() == sub && m->State()) map = m;
      if (!map) return false;
      const BandMapWindow& w = *map->State();
      for (const BandMapPrimitive& p : w.layout.primitives)
        if (p.spot >= 0 && w.snapshot.spots[static_cast<std::size_t>(p.spot)].call == call) at = {p.x[0] + 2, p.y[0] + 2};
      return at.x() >= 0;
    })) << call;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), map->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(map, &press);
  }

  // A click on the call's row in the frequency-list window.
  void ClickFreqListRow(const std::string& call) {
    if (!program->Windows().HasWindow(ChildWindowId::kFreqList)) program->FrameView().OnCommand(kCmdShowFreqList);
    QApplication::processEvents();
    CDlgQsoWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<CDlgQsoWindow*>(w); d && d->isVisible()) window = d;
    ASSERT_NE(window, nullptr);
    QTableView* table = window->Table();
    int row = -1;
    for (int r = 0; r < table->model()->rowCount(); ++r)
      if (table->model()->index(r, kFreqListColCall).data().toString() == QString::fromStdString(call)) row = r;
    ASSERT_GE(row, 0) << call;
    Click(table->viewport(), table->visualRect(table->model()->index(row, kFreqListColCall)).center());
  }

  void Take(Path path, const std::string& call, bool cw) {
    switch (path) {
      case Path::Telnet: ClickTelnetLine(call); break;
      case Path::BandMap: ClickBandMapSpot(call, cw ? 1 : 2); break;
      case Path::FreqList: ClickFreqListRow(call); break;
    }
  }

  std::unique_ptr<FakeClusterServer> server;
};

// Taken from another band (21 MHz SSB, sent box "59"), the spot's band gives back the text it
// kept when it was left: "599 25" in SSB kept " 25", which the settings file must not shorten to
// "25" ("59925").
TEST_F(ProgramSpotTakeReport, ATakenSpotConvertsTheReportsOnceEachWay) {
  struct Case { const char* name; Path path; bool from21; };
  const Case cases[] = {{"telnet window", Path::Telnet, false},
                        {"band map", Path::BandMap, false},
                        {"frequency list", Path::FreqList, false},
                        {"telnet window, from 21 MHz", Path::Telnet, true},
                        {"frequency list, from 21 MHz", Path::FreqList, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    if (HasFatalFailure()) return;
    CEntryView& view = program->View();
    ASSERT_EQ(view.State().mode, kModeSSB);
    // The last QSO's text is taken over with its whole report replaced ("9 25" was left of it).
    EXPECT_EQ(view.BoxText(kCtlSentBox), "59 25");
    // The operator keeps CW's report in the sent box on SSB.
    view.SetBoxText(kCtlSentBox, "599 25");
    if (c.from21) {
      view.SetBoxText(kCtlCallBox, "21.250");
      view.State().currentBox = kBoxCall;
      view.OnEnterKey({});
      ASSERT_TRUE(PumpUntil([&] { return view.State().band == kBand21; }, 8));
      ASSERT_EQ(view.State().mode, kModeSSB);
      ASSERT_EQ(view.BoxText(kCtlSentBox), "59");
    }

    Take(c.path, "UA3CLK", true);
    ASSERT_TRUE(PumpUntil([&] { return view.BoxText(kCtlCallBox) == "UA3CLK"; }, 8));
    PumpFor(300);
    EXPECT_EQ(view.State().mode, kModeCW);
    EXPECT_EQ(view.BoxText(kCtlSentBox), "599 25");
    // The QSO logged next carries it.
    view.SetBoxText(kCtlNumberBox, "599 16");
    view.State().currentBox = kBoxNumber;
    view.OnEnterKey({});
    ASSERT_EQ(program->Doc().GetQsoList().size(), 7u);
    EXPECT_STREQ(program->Doc().GetQsoList().back().GetCall(), "UA3CLK");
    EXPECT_STREQ(program->Doc().GetQsoList().back().GetSent(), "599 25");

    Take(c.path, "LU2XYZ", false);
    ASSERT_TRUE(PumpUntil([&] { return view.BoxText(kCtlCallBox) == "LU2XYZ"; }, 8));
    PumpFor(300);
    EXPECT_EQ(view.State().mode, kModeSSB);
    EXPECT_EQ(view.BoxText(kCtlSentBox), "59 25");
    program->Telnet().CloseTelnetSession(0, true);
    StopProgram();
  }
}

}  // namespace
}  // namespace qbx
