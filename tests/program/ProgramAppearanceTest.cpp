/*
 * Runs the whole program and changes its colours and fonts through the menu and the windows'
 * popups, then checks the settings file, the widgets' fonts and palettes, and the painted pixels.
 * The answers of the colour and font choosers are queued before the command that asks for them,
 * and the colour dialog itself is replaced by a runner that presses given buttons. Several tests
 * stop and start the program again, so that what they find can only have come from the settings
 * file. Font sizes are compared after scaling by the display factor of the current layout.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "keying/ui/DlgFkey.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/QtConvert.h"
#include "scoring/ui/MultiListWindowQt.h"
#include "scoring/ui/PointDispQt.h"
#include "settings/ui/DlgColorSet.h"
#include "station/ui/DlgAntManualSw.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/AppearanceWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

class ProgramAppearanceTest : public ProgramFixture {
 protected:
  // The events are run after the command so that queued repaints and windows made anew are in
  // place when the caller looks. A missing action ends only this helper, not the test.
  void Trigger(int command) {
    QAction* action = program->Frame().MenuAction(command);
    ASSERT_NE(action, nullptr) << command;
    action->trigger();
    QApplication::processEvents();
  }
  QWidget* Box(int ctl) { return program->Form().Control(ctl); }
  // The cast cuts the fraction off: 25 at a factor of 1.25 is 31.25 and becomes 31.
  int Scaled(int size) { return static_cast<int>(size * program->View().Layout().DisplayScaleY()); }
  // The colour dialog presses these buttons and then OK; the count of dialogs shown.
  void PressInColourDialog(std::vector<int> buttons) {
    // Needs a running program and lasts until the next call or the program's end. Returning true
    // stands for OK, so the choices are taken over; the button list is copied into the runner
    // because it is used after this function has returned.
    program->Appearance().SetColourDialogRunner([this, buttons](CDlgColorSet& dialog) {
      ++colourDialogs;
      for (int b : buttons) dialog.findChild<QPushButton*>(QString("button%1").arg(b))->click();
      return true;
    });
  }
  // Whether the widget shows a pixel of about this colour.
  static bool Shows(QWidget* w, const QColor& colour) {
    // The widget is painted into an image, so this tests what is really drawn and not only what
    // the palette says.
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // The three channel differences are added and must stay below 24, which allows for
        // smoothed glyph edges: against (1, 2, 3) the pixel (8, 9, 10) differs by 21 and counts,
        // (10, 10, 10) differs by 24 and does not.
        if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 24)
          return true;
      }
    return false;
  }
  int colourDialogs = 0;
};

TEST_F(ProgramAppearanceTest, WithoutFontKeysTheFormUsesTheFamiliesDefaults) {
  WriteSettings("[CurrentData]\r\nMulti=0\r\n");
  StartProgram();
  const QFont call = Box(kCtlCallBox)->font();
  EXPECT_EQ(call.family(), InstalledFontFamily("Century"));
  EXPECT_EQ(call.pixelSize(), Scaled(20));
  // The small boxes get seven tenths of the call box's size, cut to whole pixels once at the end:
  // 20 × 7 / 10 = 14 at a factor of 1.
  for (int ctl : {kCtlPartialFileBox, kCtlSmallBox487, kCtlSentNumberBox})
    EXPECT_EQ(Box(ctl)->font().pixelSize(), static_cast<int>(20 * 7 * program->View().Layout().DisplayScaleY() / 10)) << ctl;
  EXPECT_EQ(Box(kCtlBand)->font().pixelSize(), Scaled(24));
  EXPECT_EQ(Box(kCtlStatus)->font().family(), InstalledFontFamily(J("ＭＳ ゴシック")));
  // The font menu holds the colour dialog and the font commands; the CW monitor's moved there.
  EXPECT_NE(program->Frame().MenuAction(32898), nullptr);
  // The command is still in the menu, only disabled.
  EXPECT_FALSE(program->Frame().MenuAction(33507)->isEnabled());
}

// The colour dialog and the Disp font through the menu, kept over a restart.
TEST_F(ProgramAppearanceTest, ColoursAndFontsFromTheMenuPaintTheFormAndSurviveARestart) {
  WriteSettings("[CurrentData]\r\nMulti=0\r\n");
  StartProgram();
  colours.answers.push_back(MakeColorRef(1, 2, 3));
  PressInColourDialog({833});
  Trigger(32898);
  EXPECT_EQ(colourDialogs, 1);
  // The colour is stored as one number with red in the lowest byte: 1 + 2 × 256 + 3 × 65536 =
  // 197121.
  EXPECT_EQ(ini->GetInt("MainColor", "Freq", 0), 197121);
  // No button for this colour was pressed, yet it has a value: OK writes the whole set, not just
  // the changed colour.
  EXPECT_EQ(ini->GetInt("PartColor", "PckBack", 0), 13158400);
  EXPECT_EQ(program->Settings().colours.mainColor.Freq, 197121u);
  EXPECT_EQ(Box(kCtlBand)->palette().color(QPalette::Text), QColor(1, 2, 3));
  EXPECT_TRUE(Shows(Box(kCtlBand), QColor(1, 2, 3)));

  // A multiplier error shown next is painted with [MainColor] Dupe.
  colours.answers.push_back(MakeColorRef(10, 20, 200));
  PressInColourDialog({836});
  Trigger(32898);
  // The new colour shows only when a status is set again, so an error is put on the line after the
  // dialog has closed.
  program->View().Lines().SetMultiStatus("Error", 1);
  QApplication::processEvents();
  EXPECT_EQ(Box(kCtlStatus2)->palette().color(QPalette::Base), QColor(10, 20, 200));
  EXPECT_TRUE(Shows(Box(kCtlStatus2), QColor(10, 20, 200)));

  fonts.answers.push_back(ChooserFont{"Century", -30, 0, 400});
  Trigger(32828);
  // The chooser gives the height as a negative number, -30, and the key holds it without the sign.
  EXPECT_EQ(ini->GetInt("Font", "SizeDisp", 0), 30);
  EXPECT_EQ(Box(kCtlCallBox)->font().pixelSize(), Scaled(30));

  // The second start has nothing but the settings file to take the colour and the size from.
  StopProgram();
  StartProgram();
  EXPECT_EQ(Box(kCtlBand)->palette().color(QPalette::Text), QColor(1, 2, 3));
  EXPECT_EQ(Box(kCtlCallBox)->font().pixelSize(), Scaled(30));
}

TEST_F(ProgramAppearanceTest, CancelledFontCommandStillReappliesTheFamily) {
  WriteSettings("[CurrentData]\r\nMulti=0\r\n");
  StartProgram();
  // Written behind the running program's back, so the form still has its old size. Only a command
  // that reads the key again can offer 25 in the chooser and, though cancelled, bring it to the
  // form.
  ini->WriteInt("Font", "SizeDisp", 25);
  Trigger(32828);  // the empty script cancels
  ASSERT_EQ(fonts.shown.size(), 1u);
  EXPECT_EQ(fonts.shown[0].initial.height, 25);
  EXPECT_EQ(Box(kCtlCallBox)->font().pixelSize(), Scaled(25));

  // The stand-in family of an installed font is stored under its stored name.
  fonts.answers.push_back(ChooserFont{StoredFontFace(InstalledFontFamily(J("ＭＳ Ｐゴシック"))), -14, 0, 700});
  Trigger(32892);
  EXPECT_EQ(ini->GetString("Font", "FontButton", ""), J("ＭＳ Ｐゴシック"));
  EXPECT_EQ(Box(kCtlRegister)->font().pixelSize(), Scaled(14));
  // The smaller boxes of this family follow the seven-tenths rule as well: 14 × 7 / 10 = 9.8, cut
  // to 9 at a factor of 1.
  EXPECT_EQ(Box(kCtlRemarkQsl)->font().pixelSize(), static_cast<int>(14 * 7 * program->View().Layout().DisplayScaleY() / 10));
}

TEST_F(ProgramAppearanceTest, FunctionKeyBarKeepsTheChosenPixelHeight) {
  WriteSettings("[CurrentData]\r\nMulti=0\r\n[Window]\r\nFkey=1\r\n");
  StartProgram();
  ASSERT_TRUE(program->Windows().HasWindow(ChildWindowId::kFkey));
  fonts.answers.push_back(ChooserFont{"Century", -16, 0, 400});
  Trigger(33029);
  EXPECT_EQ(ini->GetInt("Font", "SizeFkey", 0), 16);
  StopProgram();
  StartProgram();
  CDlgFkey* bar = nullptr;
  // The bar is looked up among the visible top-level widgets, which leaves out any hidden one.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<CDlgFkey*>(w); f && f->isVisible()) bar = f;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->PlainLabel(0)->font().pixelSize(), Scaled(16));
}

// The antenna-switch windows' font command: in the font menu, its keys written (no size: the
// buttons size the font), each open switch window made anew with it, a closed one left closed.
TEST_F(ProgramAppearanceTest, AntennaSwitchFontRemakesTheOpenSwitchWindows) {
  WriteSettings("[CurrentData]\r\nMulti=0\r\n");
  StartProgram();
  QAction* action = program->Frame().MenuAction(33425);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QString::fromUtf8("アンテナ切替(日)"));
  // Gives null both for a window that does not exist and for one that is hidden, so a closed
  // window counts as not shown.
  const auto shown = [](const char* name) -> CDlgANTmanualSW* {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String(name)) return dynamic_cast<CDlgANTmanualSW*>(w);
    return nullptr;
  };
  ChildWindows& windows = program->Windows();
  windows.Open(ChildWindowId::kAntSw, 0);
  windows.Open(ChildWindowId::kAntSw, 2);
  ASSERT_NE(shown("dlg371_2"), nullptr);
  // Closed before the font command, so that the last check can tell whether the command opens it
  // again.
  shown("dlg371_2")->close();
  QApplication::processEvents();
  // A QPointer turns null when its widget is deleted. The comparison further down thus holds even
  // if the new window is placed at the old one's address.
  const QPointer<CDlgANTmanualSW> before = shown("dlg371_0");
  ASSERT_NE(before, nullptr);
  // Set to 0 by hand, so that the 1 found later can only come from the window being opened again.
  ini->WriteInt("Window", "ANTsw0", 0);

  const QString family = InstalledFontFamily(J("ＭＳ ゴシック"));
  fonts.answers.push_back(ChooserFont{StoredFontFace(family), 0, 1, 700});
  Trigger(33425);
  ASSERT_EQ(fonts.shown.size(), 1u);
  EXPECT_EQ(ini->GetString("Font", "FontANTsw", ""), StoredFontFace(family));
  EXPECT_EQ(ini->GetInt("Font", "ItalicANTsw", 0), 1);
  EXPECT_EQ(ini->GetInt("Font", "WeightANTsw", 0), 700);
  // The default "none" comes back only if the key is absent, which a numeric default could not
  // show as clearly.
  EXPECT_EQ(ini->GetString("Font", "SizeANTsw", "none"), "none");
  EXPECT_EQ(ini->GetInt("Window", "ANTsw0", 0), 1);  // written again by the opener
  CDlgANTmanualSW* remade = shown("dlg371_0");
  ASSERT_NE(remade, nullptr);
  EXPECT_NE(remade, before.data());
  EXPECT_EQ(remade->Button(1)->font().family(), family);
  EXPECT_TRUE(remade->Button(1)->font().italic());
  EXPECT_EQ(shown("dlg371_2"), nullptr);
}

TEST_F(ProgramAppearanceTest, PopupsOfTheScoreAndMultiplierWindowsRunTheColourDialogAndTheMultiFont) {
  WriteSettings("[CurrentData]\r\nMulti=7\r\n");
  StartProgram();
  // With no buttons to press the runner only counts, and the test can tell that each popup command
  // reached the colour dialog.
  PressInColourDialog({});
  program->ScoreWindows().OnViewPoints(false);
  QApplication::processEvents();
  ASSERT_NE(program->ScoreWindows().PointWindow(), nullptr);
  program->ScoreWindows().PointWindow()->OnCommand(point_cmd::kColours);
  QApplication::processEvents();
  EXPECT_EQ(colourDialogs, 1);

  Trigger(frame_cmd::kShowMultiWindow);
  auto* dxcc = dynamic_cast<MultiListWindowQt*>(program->MultiWindows().Slots().Slot(MultiWindowSlot::kDxcc));
  ASSERT_NE(dxcc, nullptr);
  // The test owns the popup and triggers its entries by position without showing it.
  std::unique_ptr<QMenu> menu(dxcc->BuildPopupMenu());
  menu->actions().at(1)->trigger();  // 文字色変更
  QApplication::processEvents();
  EXPECT_EQ(colourDialogs, 2);

  fonts.answers.push_back(ChooserFont{"Century", -18, 0, 400});
  menu->actions().at(0)->trigger();  // ﾌｫﾝﾄ変更
  // The popup goes before the events run, because the font command replaces the window that built
  // it. From here on `dxcc` serves only as an address to compare with and must not be used as a
  // window.
  menu.reset();
  QApplication::processEvents();
  EXPECT_EQ(ini->GetString("Font", "FontMulti", ""), "Century");
  EXPECT_EQ(ini->GetInt("Font", "SizeMulti", 0), 18);
  auto* again = dynamic_cast<MultiListWindowQt*>(program->MultiWindows().Slots().Slot(MultiWindowSlot::kDxcc));
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, dxcc);  // opened anew with the font
}

}  // namespace
}  // namespace qbx
