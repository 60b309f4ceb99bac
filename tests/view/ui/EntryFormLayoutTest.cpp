// The entry form laid out by its size mode: the design rectangles, the layout for the window's
// size after a resize, "元のWindow Size", the rows' heights from the fonts, the size settings;
// and the boxes' colours and cursors from the view's state.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "fakes/MemoryLogDocument.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "settings/appearance/FormLayout.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"
#include "view/EntryView.h"
#include "view/LogDupeCheck.h"
#include "view/ui/EntryForm.h"
#include "view/ui/EntryFormCursors.h"

namespace qbx {
namespace {

class EntryFormLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { ini.SetPath(folder.File("q.ini")); }

  // The form as the start-up sets it up: the size settings read, laid out once, then active.
  void Start() {
    EntryServices s;
    s.doc = &doc;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    s.dupe = &dupe;
    settings.remFreq = 0;
    view = std::make_unique<CEntryView>(s, settings);
    // The form inside a window of the test's own, sized as the form asks (a top-level window
    // may be given another size by the platform).
    form = new CEntryForm(*view, &host);
    view->Layout().ReadFormSize();
    form->LayoutForm();
    view->Layout().SetFormLayoutActive(1);
    host.resize(2000, 1200);
    form->setGeometry(QRect(QPoint(0, 0), form->sizeHint()));
    host.show();
    QApplication::processEvents();
  }
  void TearDown() override { delete form; }
  QRect At(int ctl) { return form->Control(ctl)->geometry(); }
  // A control's rectangle as the layout gives it (right and bottom exclusive).
  static QRect Rect(const FormRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
  void Resize(int w, int h) {
    form->resize(w, h);
    QApplication::processEvents();
  }
  QColor Base(int ctl) { return form->Control(ctl)->palette().color(QPalette::Base); }

  TempFolder folder;
  IniStore ini;
  ManualClock clock{1700000000};
  ScriptedMessageBox box;
  MemoryLogDocument doc;
  LogDupeCheck dupe{doc, clock, box, [] { return DupeSettings{}; }};
  EntryViewSettings settings;
  std::unique_ptr<CEntryView> view;
  QWidget host;
  CEntryForm* form = nullptr;
};

TEST_F(EntryFormLayoutTest, DesignModeKeepsTheDesignRectanglesWhateverTheSize) {
  Start();
  for (const FormControlPlace& c : FormDesignLayout()) EXPECT_EQ(At(c.id), Rect(c.rect)) << c.id;
  EXPECT_EQ(form->sizeHint(), QSize(kFormDesignWidth, kFormDesignHeight));
  // "元のWindow Size" in the design mode does nothing.
  EXPECT_FALSE(form->RestoreWindowSize());
  EXPECT_EQ(view->Layout().FormSize().mode, kFormDesignMode);
}

TEST_F(EntryFormLayoutTest, ResizeLaysTheFormOutAndRestoreGoesBackToTheDesign) {
  Start();
  const int dpi = form->logicalDpiY();
  Resize(1084, 361);
  EXPECT_EQ(view->Layout().FormSize().mode, kFormStretchMode);
  EXPECT_EQ(ini.GetInt("Settings", "wsize", 0), 1);
  EXPECT_EQ(ini.GetInt("Settings", "wsizex", 0), 1084);
  EXPECT_EQ(ini.GetInt("Settings", "wsizey", 0), 361);
  const FormPlacement want = LayoutForm(FormDesignLayout(), kFormStretchMode, 1084, 361, dpi, FormFontSizes{});
  for (const FormControlPlace& c : want) EXPECT_EQ(At(c.id), Rect(c.rect)) << c.id;
  // Twice the design width: the edges double, the arrow stays a square as high as its row and
  // the information line starts one pixel right of it.
  EXPECT_EQ(At(kCtlCallBox).left(), 72);
  EXPECT_EQ(At(kCtlCallBox).left() + At(kCtlCallBox).width(), 312);
  EXPECT_EQ(At(kCtlDirection).width(), At(kCtlStatus).height());
  EXPECT_EQ(At(kCtlDirection).height(), At(kCtlStatus).height());
  EXPECT_EQ(At(kCtlStatus2).left(), At(kCtlDirection).left() + At(kCtlDirection).width() + 1);
  EXPECT_EQ(At(kCtlStatus2).left() + At(kCtlStatus2).width(), 1074);
  EXPECT_EQ(At(kCtlQsoList).top(), 0);

  EXPECT_TRUE(form->RestoreWindowSize());
  for (const FormControlPlace& c : FormDesignLayout()) EXPECT_EQ(At(c.id), Rect(c.rect)) << c.id;
  EXPECT_EQ(ini.GetInt("Settings", "wsize", 1), 0);
  EXPECT_EQ(ini.GetInt("Settings", "wsizex", 0), kFormDesignWidth);
  EXPECT_EQ(form->sizeHint(), QSize(kFormDesignWidth, kFormDesignHeight));
}

TEST_F(EntryFormLayoutTest, StoredSizeIsLaidOutAtStartAndALargerDupeFontTakesFromTheList) {
  ini.WriteInt("Settings", "wsize", 1);
  ini.WriteInt("Settings", "wsizex", 800);
  ini.WriteInt("Settings", "wsizey", 500);
  Start();
  EXPECT_EQ(form->sizeHint(), QSize(800, 500));
  EXPECT_EQ(At(kCtlStatus).bottom() + 1, 499);
  const QRect list = At(kCtlQsoList), status = At(kCtlStatus), remarks = At(kCtlRemarks);

  ini.WriteInt("Font", "SizeDupe", 30);
  form->LayoutForm();
  EXPECT_GT(At(kCtlStatus).height(), status.height());
  EXPECT_GT(At(kCtlRemarks).height(), remarks.height());
  EXPECT_LT(At(kCtlQsoList).height(), list.height());
  EXPECT_EQ(At(kCtlQsoList).top(), 0);
  EXPECT_EQ(At(kCtlStatus).bottom(), status.bottom());
}

TEST_F(EntryFormLayoutTest, DamagedSizeSettingsGiveTheDesignSize) {
  ini.WriteInt("Settings", "wsize", 1);
  ini.WriteInt("Settings", "wsizex", -5);
  ini.WriteInt("Settings", "wsizey", 0);
  Start();
  EXPECT_EQ(view->Layout().FormSize().width, kFormDesignWidth);
  EXPECT_EQ(view->Layout().FormSize().height, kFormDesignHeight);
  EXPECT_GE(At(kCtlQsoList).height(), 0);
}

TEST_F(EntryFormLayoutTest, SizeChangesBeforeTheSetUpDoNotLayTheFormOut) {
  EntryServices s;
  s.doc = &doc;
  s.box = &box;
  s.clock = &clock;
  s.ini = &ini;
  s.dupe = &dupe;
  view = std::make_unique<CEntryView>(s, settings);
  form = new CEntryForm(*view, &host);
  form->resize(900, 600);
  host.show();
  QApplication::processEvents();
  EXPECT_EQ(view->Layout().FormSize().mode, kFormDesignMode);
  EXPECT_FALSE(ini.HasKey("Settings", "wsize"));
}

TEST_F(EntryFormLayoutTest, BoxesTakeTheirColoursFromTheViewsState) {
  Start();
  ColourSettings c = DefaultViewSettings().colours;
  c.mainColor.FocusColorON = 1;
  c.mainColor.FocusEditBox = MakeColorRef(200, 220, 250);
  c.mainColor.Dupe = MakeColorRef(250, 10, 10);
  c.qsoWinColor.System = 0;
  c.qsoWinColor.Dialog = MakeColorRef(240, 240, 230);
  form->SetColourSettings(c);
  const QColor focus(200, 220, 250), plain(240, 240, 230);

  // "Focus色指定" on, the remarks box focused: it alone has the focus colour.
  host.activateWindow();
  form->Control(kCtlRemarks)->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(form->Control(kCtlRemarks)->hasFocus());
  EXPECT_EQ(Base(kCtlRemarks), focus);
  for (int ctl : {kCtlCallBox, kCtlNumberBox, kCtlSentBox}) EXPECT_EQ(Base(ctl), plain) << ctl;
  // Back in the Call box: the Call box has it.
  view->FocusCallBox();
  QApplication::processEvents();
  EXPECT_EQ(Base(kCtlCallBox), focus);
  EXPECT_EQ(Base(kCtlRemarks), plain);

  // A multiplier error on the information line paints it in the dupe colour.
  view->Lines().SetMultiStatus("Error! Can't find multi 99", 1);
  EXPECT_EQ(Base(kCtlStatus2), QColor(250, 10, 10));
  view->Lines().SetMultiStatus("", 0);
  EXPECT_NE(Base(kCtlStatus2), QColor(250, 10, 10));

  // A partial-check match for the Call box.
  view->Layout().SetPartialFound(1);
  EXPECT_EQ(Base(kCtlCallBox), QColorOfColorRef(c.mainColor.FindPartial));
  view->Layout().SetPartialFound(0);

  // The run box: green in run mode in CW, not in RTTY.
  view->State().runMode = 1;
  view->State().mode = kModeCW;
  form->RefreshColours();
  EXPECT_EQ(Base(kCtlPartialFileBox), QColor(0, 250, 0));
  const QImage run = form->Control(kCtlPartialFileBox)->grab().toImage();
  EXPECT_EQ(run.pixelColor(run.width() / 2, run.height() / 2), QColor(0, 250, 0));
  view->State().mode = kModeRTTY;
  form->RefreshColours();
  EXPECT_NE(Base(kCtlPartialFileBox), QColor(0, 250, 0));
}

TEST_F(EntryFormLayoutTest, CursorsOverTheBoxes) {
  Start();
  for (int ctl : {kCtlBand, kCtlMode, kCtlCount, kCtlEndTimerField, kCtlMultiBox, kCtlPartialFileBox,
                  kCtlSentNumberBox, kCtlRemarkSetBox}) {
    EXPECT_EQ(form->Control(ctl)->cursor().shape(), Qt::BitmapCursor) << ctl;
    EXPECT_EQ(form->Control(ctl)->cursor().hotSpot(), ButtonBoxCursor().hotSpot()) << ctl;
  }
  for (int ctl : {kCtlStatus, kCtlStatus2, kCtlSmallBox487}) EXPECT_EQ(form->Control(ctl)->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(form->Control(kCtlCallBox)->cursor().shape(), Qt::IBeamCursor);
}

}  // namespace
}  // namespace qbx
