// The entity and bearing display in the whole program: a check shows the entity, zone,
// bearing and the arrow in the exact colour, logging takes the arrow away, a dupe paints the
// status line, and the entry form stretches with the main window, its size mode kept over a
// restart.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "ports/IStation.h"
#include "support/TestKeys.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

using namespace test_keys;

class ProgramEntityDisplay : public ProgramFixture {
 protected:
  void WriteFixture() {
    WriteSettings("[CurrentData]\r\nMulti=0\r\nSpaceKeyMode=1\r\n[MYLOC]\r\nGL=PM95VQ\r\n"
                  "[MainColor]\r\nDupe=" + std::to_string(0x1E14C8) + "\r\n");
    const std::optional<std::string> dxcc = ReadWholeFile(std::string(QBX_RES_DIR) + "/DXCC.md");
    ASSERT_TRUE(dxcc.has_value());
    ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), *dxcc));
    ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrMy.gl"), "K1ABC FN42\r\n"));
  }
  QLineEdit* Box(int ctl) { return static_cast<QLineEdit*>(program->Form().Control(ctl)); }
  QString Text(int ctl) { return Box(ctl)->text(); }
  // Whether the widget shows a pixel of exactly this colour.
  static bool Shows(QWidget* w, const QColor& colour) {
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour) return true;
    return false;
  }
};

TEST_F(ProgramEntityDisplay, CheckShowsTheEntityAndTheArrowAndTheFormStretchesWithTheWindow) {
  WriteFixture();
  StartProgram();
  const QColor exact(0, 0, 250);  // [TextColor] DIRECTIONRight
  QWidget* arrow = program->Form().Control(kCtlDirection);
  ASSERT_NE(arrow, nullptr);
  EXPECT_FALSE(Shows(arrow, exact));

  program->Form().Control(kCtlCallBox)->setFocus();
  QApplication::processEvents();
  Type("K1ABC ");
  EXPECT_TRUE(Text(kCtlStatus).startsWith("OK! No QSO before.  K Zone:0")) << Text(kCtlStatus).toStdString();
  EXPECT_TRUE(Text(kCtlStatus2).endsWith(QString::fromUtf8(" 22°10,775km FN42"))) << Text(kCtlStatus2).toStdString();
  EXPECT_EQ(program->View().Lines().ShownBearing(), 22);
  EXPECT_EQ(program->View().Lines().ShownBearingExact(), 1);
  EXPECT_TRUE(Shows(arrow, exact));

  Type("599");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_EQ(program->View().Lines().ShownBearing(), -1);
  EXPECT_FALSE(Shows(arrow, exact));

  // The same call again: a dupe paints the status line in [MainColor] Dupe.
  Type("K1ABC ");
  EXPECT_EQ(program->View().StatusShowsDupe(), 1);
  EXPECT_EQ(Box(kCtlStatus)->palette().color(QPalette::Base), QColor(0xC8, 0x14, 0x1E));
  EXPECT_TRUE(Shows(Box(kCtlStatus), QColor(0xC8, 0x14, 0x1E)));
  Key(Qt::Key_F3);

  // Twice the width: the Call box's right edge follows the form's width.
  CMainFrame& frame = program->Frame();
  const QSize before = frame.size();
  frame.resize(before.width() * 2, before.height());
  QApplication::processEvents();
  const int width = program->Form().width();
  ASSERT_GT(width, before.width());
  const QRect call = program->Form().Control(kCtlCallBox)->geometry();
  EXPECT_EQ(call.left() + call.width(), static_cast<int>(156.0f * (static_cast<float>(width) / 542.0f)));
  EXPECT_EQ(ini->GetInt("Settings", "wsize", 0), 1);
  EXPECT_EQ(ini->GetInt("Settings", "wsizex", 0), width);

  StopProgram();
  StartProgram();
  EXPECT_EQ(ini->GetInt("Settings", "wsize", 0), 1);
  EXPECT_EQ(program->View().Layout().FormSize().mode, 1);
}

TEST_F(ProgramEntityDisplay, RestoreWindowSizeFromTheWindowMenuFitsTheFrameToTheDesign) {
  WriteFixture();
  StartProgram();
  CMainFrame& frame = program->Frame();
  QAction* restore = frame.MenuAction(kCmdRestoreWindowSize);
  ASSERT_NE(restore, nullptr);
  EXPECT_EQ(restore->text(), QString::fromUtf8("元のWindow Size"));
  frame.resize(frame.width() + 300, frame.height() + 100);
  QApplication::processEvents();
  ASSERT_EQ(program->View().Layout().FormSize().mode, 1);

  restore->trigger();
  QApplication::processEvents();
  EXPECT_EQ(program->View().Layout().FormSize().mode, 0);
  EXPECT_EQ(program->Form().size(), QSize(542, 361));
  EXPECT_EQ(program->Form().Control(kCtlCallBox)->geometry(), QRect(36, 176, 120, 27));
  EXPECT_EQ(ini->GetInt("Settings", "wsize", 1), 0);
}

}  // namespace
}  // namespace qbx
