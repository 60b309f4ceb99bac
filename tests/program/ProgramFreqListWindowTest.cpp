// The real program's frequency-list window with an IC-7300 behind a pseudo-terminal: opened from
// the window menu, a cluster spot shown as a row, and a mouse click on the row that tunes the
// radio (mode, then frequency) and puts the station into the entry form.
#include <QApplication>
#include <QMouseEvent>
#include <QTableView>

#include "cluster/FreqListComponent.h"
#include "cluster/ui/DlgQsoWindow.h"
#include "fakes/FakeRadio.h"
#include "support/ByteString.h"
#include "support/EventLoopWait.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

class ProgramFreqListWindow : public ProgramFixture {};

using test::Bytes;
using test::PumpFor;
using test::PumpUntil;

CDlgQsoWindow* FreqListWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = dynamic_cast<CDlgQsoWindow*>(w); d && d->isVisible()) return d;
  return nullptr;
}

TEST_F(ProgramFreqListWindow, ASpotRowClickedTunesTheRadioAndFillsTheForm) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  const std::string cwFrame = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x03, 0xFD});
  const std::string freqFrame = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x05, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD});
  const std::string readMode = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x04, 0xFD});
  radio.OnRequest(Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD}),
                  Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x03, 0x00, 0x00, 0x01, 0x07, 0x00, 0xFD}));
  radio.OnRequest(readMode, Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x04, 0x03, 0x01, 0xFD}));
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\nBaud=2\r\n"
                "[CurrentData]\r\nFrequency=2\r\nMode=0\r\n[SerialPorts]\r\nCOM3=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  ASSERT_TRUE(PumpUntil([&] { return radio.AllReceived().find(readMode) != std::string::npos; }, 8));
  PumpFor(300);

  // "周波数リスト表示", enabled with rig control on.
  QAction* item = program->Frame().MenuAction(kCmdShowFreqList);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QString::fromUtf8("周波数リスト表示"));
  program->FrameView().OnCommand(kCmdShowFreqList);
  QApplication::processEvents();
  ASSERT_TRUE(program->Windows().HasWindow(ChildWindowId::kFreqList));
  CDlgQsoWindow* window = FreqListWindow();
  ASSERT_NE(window, nullptr);

  // A spot as the cluster intake hands it.
  FreqListSpot spot;
  spot.call = "QQ9ZZ";
  spot.freqText = "14.025";
  spot.modeText = "CW";
  spot.rig = 1;
  spot.session = 0;
  spot.remark = "CW 25 dB 28 WPM CQ";
  spot.spotter = "QQ1ABC";
  ASSERT_GE(program->FreqList().AddSpot(spot), 1);
  QTableView* table = window->Table();
  int row = -1;
  for (int r = 0; r < table->model()->rowCount(); ++r)
    if (table->model()->index(r, kFreqListColCall).data().toString() == "QQ9ZZ") row = r;
  ASSERT_GE(row, 0);
  EXPECT_EQ(table->model()->index(row, kFreqListColMode).data().toString(), "CW");
  EXPECT_EQ(table->model()->index(row, kFreqListColRem).data().toString(), "CW 25 dB 28 WPM CQ by QQ1ABC");

  // A mouse click on the row.
  radio.ClearReceived();
  const QPoint at = table->visualRect(table->model()->index(row, kFreqListColCall)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, table->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, table->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(table->viewport(), &press);
  QApplication::sendEvent(table->viewport(), &release);
  CEntryView& view = program->View();
  ASSERT_TRUE(PumpUntil([&] { return view.BoxText(kCtlCallBox) == "QQ9ZZ"; }, 8));
  EXPECT_EQ(view.StatusText(), CEntryView::kNoQsoBefore);
  // The mode, then the frequency (a late read of the start-up may come before them on a busy
  // machine).
  EXPECT_NE(radio.AllReceived().find(cwFrame + freqFrame), std::string::npos);
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx
