// The whole program with its RTTY windows: the toolbar's MMTTY command opens the terminal
// (the engine link started once, the mode RTTY, the reports 599), the entry form's Call box
// shows in the terminal's mirror, received characters reach the pane, and the main window's
// close shuts the windows with the phone reports back.
#include <QApplication>
#include <QTextCursor>
#include <gtest/gtest.h>

#include "app/ContestIds.h"
#include "digital/MmttyLink.h"
#include "digital/RttyTerminal.h"
#include "digital/RttyWindowLayout.h"
#include "digital/ui/QtRttyWindows.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/MainFrameLogic.h"
#include "view/ViewTimers.h"
#include "program/ProgramFixture.h"
#include "program/wiring/DigitalWiring.h"

namespace qbx {
namespace {

class ProgramRttyWindows : public ProgramFixture {
 protected:
  DlgMMTTY* Terminal() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = dynamic_cast<DlgMMTTY*>(w)) return t;
    return nullptr;
  }
};

TEST_F(ProgramRttyWindows, ToolbarOpensTheTerminalAndTheCloseShutsIt) {
  WriteSettings("[CurrentData]\r\nMode=2\r\n[RTTY]\r\nRttyLog=0\r\n");
  StartProgram();
  CEntryView& view = program->View();
  RttyTerminal& terminal = program->DigitalModes().Terminal();
  EXPECT_FALSE(program->FrameView().MmttyRunning());

  program->FrameView().OnCommand(frame_cmd::kMmtty);
  ASSERT_TRUE(terminal.IsOpen());
  DlgMMTTY* w = Terminal();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(program->DigitalModes().Mmtty().Running());
  EXPECT_EQ(view.State().mode, kModeRTTY);
  EXPECT_EQ(view.BoxText(kCtlNumberBox), "599");
  EXPECT_EQ(program->Digital().RttyWindowInUse(), 1);
  EXPECT_TRUE(program->FrameView().MmttyRunning());

  view.SetBoxText(kCtlCallBox, "QQ9ZZ");
  EXPECT_EQ(w->Mirror(0)->text(), "QQ9ZZ");
  for (const char c : std::string("CQ QQ8YY ")) terminal.ShowRttyRxText(std::string(1, c));
  EXPECT_EQ(w->PaneText(RttyPane::kRx), "CQ QQ8YY ");
  EXPECT_EQ(program->Digital().Candidate(), "QQ8YY");
  // The scanned call is marked in the pane ([RTTY] AutoUline).
  QTextCursor c(w->ReceivePane()->document());
  c.setPosition(4);
  EXPECT_TRUE(c.charFormat().fontUnderline());
  EXPECT_FALSE(w->Button(kRtNq)->isEnabled());
  program->DigitalModes().EnableRttyQtcButtons(kContestWaeDxRtty);
  EXPECT_TRUE(w->Button(kRtNq)->isEnabled());

  program->FrameView().StopMmttyForClose();
  EXPECT_FALSE(terminal.IsOpen());
  EXPECT_EQ(Terminal(), nullptr);
  EXPECT_FALSE(program->DigitalModes().Mmtty().Running());
  EXPECT_EQ(view.State().mode, kModeSSB);
  EXPECT_EQ(view.BoxText(kCtlNumberBox), "59");
  EXPECT_EQ(view.BoxText(kCtlSentBox).rfind("59", 0), 0u);
  EXPECT_EQ(program->Digital().RttyWindowInUse(), 0);
}

// The RTTY dialogs' Font buttons run the font chooser over their [Font] family and write the
// choice at once; a cancelled chooser writes nothing.
TEST_F(ProgramRttyWindows, FontButtonsWriteTheirFamilies) {
  WriteSettings("");
  StartProgram();
  const RttyWindowActions& actions = program->DigitalModes().Windows().Actions();
  ASSERT_TRUE(actions.chooseFont);
  fonts.answers.push_back(ChooserFont{"Courier", -20, 1, 700});
  actions.chooseFont("MMTTY");
  ASSERT_EQ(fonts.shown.size(), 1u);
  EXPECT_EQ(fonts.shown[0].initial.face, "Century");
  EXPECT_EQ(fonts.shown[0].initial.height, 15);
  EXPECT_EQ(ini->GetString("Font", "FontMMTTY", ""), "Courier");
  EXPECT_EQ(ini->GetInt("Font", "SizeMMTTY", 0), 20);
  EXPECT_EQ(ini->GetInt("Font", "ItalicMMTTY", 0), 1);
  EXPECT_EQ(ini->GetInt("Font", "WeightMMTTY", 0), 700);
  actions.chooseFont("RY4Button");  // cancelled
  EXPECT_EQ(ini->GetString("Font", "FontRY4Button", "none"), "none");
}

}  // namespace
}  // namespace qbx
