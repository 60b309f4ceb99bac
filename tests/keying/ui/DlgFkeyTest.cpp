// The function-key bar: labels written as they are typed and shown again when the bar is
// reopened; what display mode leaves read-only or disabled; the layout's three groups.
#include <QApplication>
#include <gtest/gtest.h>

#include "keying/ui/DlgFkey.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "windows/ChildWindowSlots.h"

namespace qbx {
namespace {

// Checks the function-key bar as a window of its own, with no parent and with a settings file in a
// temporary folder. FkeyRequest makes the request the bar is built from; the edit mode decides the
// enabled flag too, so 1 gives a bar to edit and 0 one for display. What is typed into the labels
// passes through the settings file, where a second bar finds it again.
ChildWindowRequest FkeyRequest(int editMode) {
  ChildWindowRequest r;
  r.slot = &ChildWindowSlotOf(ChildWindowId::kFkey);
  r.editMode = editMode;
  r.enabled = editMode == 1;
  return r;
}

TEST(DlgFkey, ALabelIsWrittenOnEachKeystrokeAndShownWhenReopened) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  {
    CDlgFkey bar(nullptr, FkeyRequest(1), ini, 1.0);
    EXPECT_EQ(bar.PlainLabel(4)->text(), "CQ");
    EXPECT_EQ(bar.CtrlLabel(1)->text(), QString::fromUtf8("再生"));
    bar.PlainLabel(4)->setFocus();
    bar.PlainLabel(4)->selectAll();
    for (const char* typed : {"T", "TE", "TES"}) {
      // Raises the signal by hand, since Qt sends textEdited for the user's edits and not for
      // setText. Label 4 counts from 0, its key NOR5 from 1.
      bar.PlainLabel(4)->textEdited(typed);
      EXPECT_EQ(ini.GetString("FKEY", "NOR5", ""), typed);
    }
    bar.Others()->textEdited(QString::fromUtf8("ﾃｽﾄ"));
    // The file keeps CP932 bytes, so the expected text goes through J.
    EXPECT_EQ(ini.GetString("FKEY", "OTHERS", ""), J("ﾃｽﾄ"));
  }
  // Reads the file afresh while the first store is still open, so the label must have reached the
  // disk by now and cannot come from memory.
  IniStore reread(folder.File("q.ini"));
  CDlgFkey again(nullptr, FkeyRequest(1), reread, 1.0);
  EXPECT_EQ(again.PlainLabel(4)->text(), "TES");
  EXPECT_EQ(reread.GetInt("FKEY", "EDIT_MODE", -1), 1);
}

TEST(DlgFkey, OutsideEditModeTheF1AndF3LabelsAndTheButtonsAreLocked) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    CDlgFkey bar(nullptr, FkeyRequest(mode), ini, 1.0);
    EXPECT_EQ(bar.PlainLabel(0)->isReadOnly(), mode == 0);
    EXPECT_EQ(bar.PlainLabel(2)->isReadOnly(), mode == 0);
    EXPECT_FALSE(bar.PlainLabel(1)->isReadOnly());
    EXPECT_EQ(bar.FontButton()->isEnabled(), mode == 1);
    EXPECT_EQ(bar.UpperColourButton()->isEnabled(), mode == 1);
    EXPECT_EQ(bar.LowerColourButton()->isEnabled(), mode == 1);
    // These two Ctrl labels are disabled in both modes, unlike the controls above, which follow
    // the mode.
    EXPECT_FALSE(bar.CtrlLabel(0)->isEnabled());
    EXPECT_FALSE(bar.CtrlLabel(2)->isEnabled());
  }
}

TEST(DlgFkey, TheCellsStandInThreeGroupsOfFour) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  CDlgFkey bar(nullptr, FkeyRequest(1), ini, 1.0);
  bar.show();
  bar.resize(500, 140);
  // Lets the resize reach the layout before the cells are measured.
  QApplication::processEvents();
  // Gap 25, cell width 39; cell i starts at (i / 4) × 25 / 2 + i × 475 / 12.
  EXPECT_EQ(bar.KeyName(0)->geometry(), QRect(0, 0, 39, 35));
  // 25 / 2 = 12 and 4 × 475 / 12 = 158, so the cell starts at 170. Multiplying before dividing
  // matters: 4 × 39 would give 156. Cell 11 starts at 25 + 435 = 460.
  EXPECT_EQ(bar.KeyName(4)->geometry().left(), 25 / 2 + 4 * 475 / 12);
  EXPECT_EQ(bar.KeyName(11)->geometry().left(), 2 * 25 / 2 + 11 * 475 / 12);
  EXPECT_EQ(bar.PlainLabel(0)->geometry().top(), 35);
  // The height of 140 makes four rows of 35, and this box stands in the last, at 3 × 35 = 105.
  EXPECT_EQ(bar.Others()->geometry(), QRect(0, 105, 500 - 83, 35));
}

}  // namespace
}  // namespace qbx
