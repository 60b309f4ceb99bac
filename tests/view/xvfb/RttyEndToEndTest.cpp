// The RTTY window on a real display with the stand-in engine program: the toolbar's MMTTY
// command opens the windows and starts the engine, whose received text shows with the calls
// coloured; a mouse click on a call puts it in the entry form and the window's call mirror,
// and F6 sends the UR message through the engine.
#include <QApplication>
#include <QTextCursor>

#include <string>

#include "digital/MmttyLink.h"
#include "digital/RttyWindowLayout.h"
#include "digital/ui/QtRttyWindows.h"
#include "platform/Files.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/ColorRef.h"
#include "support/EventLoopWait.h"
#include "support/ScopedEnv.h"
#include "support/TestKeys.h"
#include "support/XClicks.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/MainFrameLogic.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/DigitalWiring.h"

namespace qbx {
namespace {

using test::PumpUntil;
using test::XClicks;

class RttyEndToEnd : public ProgramFixture {
 protected:
  DlgMMTTY* Terminal() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = dynamic_cast<DlgMMTTY*>(w)) return t;
    return nullptr;
  }
  std::string Record() const { return ReadWholeFile(folder.File("engine.txt")).value_or(""); }
};

TEST_F(RttyEndToEnd, ReceivedCallsArePickedAndTheUrMessageGoesOut) {
  const std::string text = "CQ TEST QQ9ZZ QQ9ZZ K ";
  XClicks x;
  if (!x.ok()) GTEST_SKIP() << "no X display with the XTest extension";
  const ScopedEnv receive("QBX_STAND_IN_RECEIVE", text.c_str());
  const ScopedEnv record("QBX_STAND_IN_RECORD", folder.File("engine.txt").c_str());
  WriteSettings(std::string("[CurrentData]\r\nMode=2\r\n[RTTY]\r\nRttyLog=0\r\nEngineProgram=") + QBX_MMTTY_STAND_IN +
                "\r\n");
  StartProgram();
  program->FrameView().OnCommand(frame_cmd::kMmtty);
  DlgMMTTY* w = Terminal();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return w->isVisible() && program->DigitalModes().Mmtty().State().ready; }));
  ASSERT_TRUE(PumpUntil([&] { return w->PaneText(RttyPane::kRx) == text; })) << w->PaneText(RttyPane::kRx);

  // Both calls take the call colour and the underline; the other words neither.
  RttyReceivePane* pane = w->ReceivePane();
  QTextCursor c(pane->document());
  for (const int inside : {9, 15}) {
    c.setPosition(inside);
    EXPECT_EQ(c.charFormat().foreground().color(), QColorOfColorRef(MakeColorRef(66, 0, 183))) << inside;
    EXPECT_TRUE(c.charFormat().fontUnderline()) << inside;
  }
  c.setPosition(1);
  EXPECT_FALSE(c.charFormat().fontUnderline());

  // A click on the second letter of the first QQ9ZZ.
  QTextCursor at(pane->document());
  at.setPosition(9);
  const QRect r = pane->cursorRect(at);
  x.Click(pane->viewport(), QPoint(r.left() + 1, r.center().y()));
  CEntryView& view = program->View();
  ASSERT_TRUE(PumpUntil([&] { return view.BoxText(kCtlCallBox) == "QQ9ZZ"; })) << view.BoxText(kCtlCallBox);
  EXPECT_EQ(w->Mirror(0)->text(), "QQ9ZZ");

  // F6 from the entry form: the UR message through the engine, ending in the back-slash.
  program->Frame().activateWindow();
  view.FocusCallBox();
  QApplication::processEvents();
  test_keys::Key(Qt::Key_F6);
  std::string ur;
  ASSERT_TRUE(PumpUntil([&] {
    ur.clear();
    const std::string record = Record();
    std::size_t at = 0;
    for (std::size_t end; (end = record.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = record.substr(at, end - at);
      if (line.rfind("4 ", 0) == 0) ur += static_cast<char>(std::stoi(line.substr(2)));
    }
    return !ur.empty() && ur.back() == '\\';
  })) << ur;
  EXPECT_EQ(ur.rfind("QQ9ZZ UR ", 0), 0u) << ur;
  EXPECT_NE(Record().find("3 2\n"), std::string::npos);
  program->FrameView().StopMmttyForClose();
}

}  // namespace
}  // namespace qbx
