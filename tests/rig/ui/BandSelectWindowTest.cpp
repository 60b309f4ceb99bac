// The band-switch window, its display dialog and the preset dialog on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "fakes/ScriptedFileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/FontFaces.h"
#include "rig/ui/DlgBandSelDisp.h"
#include "rig/ui/DlgFset.h"
#include "rig/ui/DlgRigBandSel.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Puts the text into a real ini file in a temporary folder and points the store at it. The folder
// is declared first, so it is destroyed after the store that uses it.
struct Fixture {
  TempFolder dir;
  IniStore ini;
  explicit Fixture(const std::string& text) {
    dir.Write("q.ini", text);
    ini.SetPath(dir.File("q.ini"));
  }
};

// The prefix is the stem of the window's keys under [Settings], such as rigwinratex for the width
// ratio.
ChildWindowRequest Request() {
  ChildWindowRequest r;
  r.slot = &ChildWindowSlotOf(ChildWindowId::kRigBandSel);
  r.prefix = "rigwin";
  r.keys = ChildWindowPositionKeys(*r.slot, 0);
  return r;
}

TEST(BandSelectWindow, ButtonsByBandAndTheirAction) {
  // A key reads FREQF, band, M, mode: FREQF04M02 is band 4, mode 2, shown as 14M SSB. Buttons fill
  // from 966 in band and mode order; band 7 is marked DEL and gets none, which leaves 969 without
  // a preset and disabled.
  Fixture f("[RIGCTL]\r\nFREQF04M00=14.0100\r\nFREQF04M02=14.2000\r\nFREQF06M00=21.0100\r\nFREQF07M00=DEL\r\n");
  std::vector<std::pair<int, int>> clicked;
  BandSelectServices s;
  s.ini = &f.ini;
  // The callback hands over mode before band; the pair is stored band first, so {6, 0} below is
  // 21M CW.
  s.selectBandButton = [&](int mode, int band) { clicked.emplace_back(band, mode); };
  CDlgRigBandSel window(nullptr, Request(), s);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("リグバンド切替"));
  EXPECT_EQ(window.Button(966)->text(), "14M CW");
  EXPECT_EQ(window.Button(967)->text(), "14M SSB");
  EXPECT_EQ(window.Button(968)->text(), "21M CW");
  EXPECT_FALSE(window.Button(969)->isEnabled());
  // Two columns 82 apart and rows 28 apart: the third preset starts the second row at y 36, and
  // 996 and 997 share the row after it at y 64.
  EXPECT_EQ(window.Button(968)->geometry(), QRect(12, 36, 70, 20));
  EXPECT_EQ(window.Button(996)->geometry(), QRect(12, 64, 70, 20));
  EXPECT_EQ(window.Button(997)->geometry(), QRect(94, 64, 70, 20));
  EXPECT_EQ(window.LayoutSize(), QSize(188 - 12, 128 - 32));
  EXPECT_EQ(window.Button(966)->font().family(), InstalledFontFamily(J("ＭＳ Ｐゴシック")));
  window.Button(968)->click();
  window.Button(969)->click();  // disabled: nothing
  EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{6, 0}}));
}

TEST(BandSelectWindow, DisplaySettingsStoreModeAndRatioAndReopen) {
  Fixture f("[RIGCTL]\r\nFREQF04M00=14.0100\r\nBandSelDispMode=8\r\n[Settings]\r\nrigwinratex=150\r\n");
  int reopened = 0;
  BandSelectServices s;
  s.ini = &f.ini;
  s.reopen = [&] { ++reopened; };
  // The hook changes mode and ratio on both runs, and this flag, read by reference, decides
  // whether it reports OK. The first run therefore shows that a cancelled dialog's edits are
  // dropped.
  bool answer = false;
  s.runDisplayDialog = [&](QWidget*, int& mode, int& ratio) {
    EXPECT_EQ(mode, 8);
    EXPECT_EQ(ratio, 150);
    mode = 0;
    ratio = 120;
    return answer;
  };
  // Button 997 lands in the third column: (12 + 2 * 82) * 1.5 = 264, and its width is 70 * 1.5 =
  // 105.
  CDlgRigBandSel window(nullptr, Request(), s);
  // Mode 8 (three columns) at 150 % across, 100 % down.
  EXPECT_EQ(window.Button(997)->geometry(), QRect(264, 8, 105, 20));
  window.OnDisplaySettings();
  EXPECT_EQ(reopened, 0);
  EXPECT_EQ(ReadIntSetting(f.ini, "RIGCTL", "BandSelDispMode"), 8);
  answer = true;
  window.OnDisplaySettings();
  EXPECT_EQ(reopened, 1);
  EXPECT_EQ(ReadIntSetting(f.ini, "RIGCTL", "BandSelDispMode"), 0);
  // The one ratio from the dialog goes to both axes, including the height key that the ini did not
  // hold before.
  EXPECT_EQ(ReadIntSetting(f.ini, "Settings", "rigwinratex"), 120);
  EXPECT_EQ(ReadIntSetting(f.ini, "Settings", "rigwinratey"), 120);
}

// Choosing a font writes its keys at once, so rejecting the dialog afterwards does not take them
// back.
TEST(BandSelectWindow, FontKeysStayAfterCancel) {
  Fixture f("");
  CDlgBandSelDisp dialog(f.ini, 16, 100);
  EXPECT_TRUE(dialog.ModeButton(16)->isChecked());
  dialog.SetFontHook([](QFont& font) {
    font.setFamily("Sans");
    font.setPixelSize(18);
    font.setItalic(true);
    font.setWeight(QFont::Bold);
    return true;
  });
  dialog.OnChangeFont();
  dialog.reject();
  EXPECT_EQ(ReadTextSetting(f.ini, "Font", "FontBandButton"), "Sans");
  EXPECT_EQ(ReadIntSetting(f.ini, "Font", "SizeBandButton"), 18);
  EXPECT_EQ(ReadIntSetting(f.ini, "Font", "ItalicBandButton"), 1);
  EXPECT_EQ(ReadIntSetting(f.ini, "Font", "WeightBandButton"), 700);
}

// The edits gather in the dialog's cells; the ini and the tables are compared after accept() has
// stored them.
TEST(PresetDialog, EditDeleteAddAssignAndStore) {
  Fixture f("[RIGCTL]\r\n");
  StationSettings::RigCtl tables = DefaultViewSettings().station.rigctl;
  ScriptedFileDialog files;
  ScriptedMessageBox box;
  PresetDialogServices s{&f.ini, &tables, &files, &box, {}, false};
  CDlgFset dialog(s);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Ctrl+F9の周波数設定"));
  ASSERT_EQ(dialog.List()->topLevelItemCount(), 23);  // the built-ins
  QTreeWidgetItem* first = dialog.List()->topLevelItem(0);
  EXPECT_EQ(first->text(0), "1.9MHz");
  EXPECT_EQ(first->text(2), "Rig1");
  EXPECT_EQ(first->text(3), "1.8100");

  // Row 1 is 1.9 MHz SSB: deleted.
  dialog.SetEditHook([](BandModePreset& p) {
    // A frequency of -1 deletes the cell: its row leaves the list, and accept() later writes the
    // text DEL under band 0, mode 2.
    p.frequency = -1;
    return true;
  });
  dialog.EditRow(1);
  EXPECT_EQ(dialog.List()->topLevelItemCount(), 22);
  dialog.SetAddHook([](int& band, int& mode, BandModePreset& p) {
    band = 3;
    mode = 0;
    // Frequency 10.12 for rig 2; the ini later holds it with four decimals, as 10.1200.
    p = {10.12, 2, 0};
    return true;
  });
  dialog.OnAddBandMode();
  EXPECT_EQ(dialog.List()->topLevelItemCount(), 23);
  // The ticked rig is what the range button assigns. Button 947 reaches band 11 but not band 9,
  // which stays on rig 1.
  dialog.RigChoice(2)->setChecked(true);
  dialog.Button(947)->click();  // 2m to 1.2 GHz
  EXPECT_EQ(PresetAt(dialog.Cells(), 11, 3).rig, 2);
  EXPECT_EQ(PresetAt(dialog.Cells(), 9, 0).rig, 1);

  // 保存 under "presets" writes presets.cf9.
  files.Answer(f.dir.File("presets"));
  dialog.Button(965)->click();
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_TRUE(files.requests[0].overwritePrompt);
  const auto saved = ReadWholeFile(f.dir.File("presets.cf9"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(SplitLines(*saved).size(), 598u);
  // 開く of a file that is not there: the message, the cells stay.
  files.Answer(f.dir.File("none.cf9"));
  dialog.Button(966)->click();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("fileが開けません13"));
  EXPECT_EQ(dialog.List()->topLevelItemCount(), 23);

  dialog.accept();
  EXPECT_EQ(f.ini.GetString("RIGCTL", "FREQF00M02"), "DEL");
  EXPECT_EQ(f.ini.GetString("RIGCTL", "FREQF03M00"), "10.1200");
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "RIGF11M03", 0), 2);
  EXPECT_EQ(tables.RIGF[11][3], 2);
  EXPECT_EQ(tables.RIGF[3][0], 2);
}

}  // namespace
}  // namespace qbx
