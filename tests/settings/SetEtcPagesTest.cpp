/*
 * Runs the settings dialog's model without a window. Pages loads a file into the view settings and
 * then both into the model; a test changes controls by page and id, and Ok writes to the settings
 * and the file and returns the display steps left to the caller. Pages count from 1, and one id
 * can stand for different controls on different pages, so both numbers are needed. Until Ok runs,
 * changes stay in the model, apart from the spin arrows and the folder choice, which reach the
 * settings at once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/ContestIds.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"
#include "settings/etc/SetEtcPages.h"
#include "SettingsTestIni.h"

namespace qbx {
namespace {

// Read in binary so that line ends are compared as they are on disk. A file that can't be opened
// gives an empty string.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The pages of one dialog run over a settings file.
struct Pages {
  // The settings must be loaded first, because the model takes some of its values from them and
  // others straight from the store.
  explicit Pages(const std::string& text, SetEtcContext context = {}) : ini(text), model(std::move(context)) {
    LoadSettings(ini.Store(), settings, true);
    model.Load(settings, ini.Store());
  }
  // Reloads first, so a test sees what was written to disk. The fallback of -999 tells a missing
  // key from a stored 0.
  int File(const char* section, const char* key, int fallback = -999) {
    ini.Store().Reload();
    return ini.Store().GetInt(section, key, fallback);
  }
  TestIni ini;
  ViewSettings settings;
  SetEtcModel model;
};

TEST(SetEtcPages, EveryControlIsACatalogueKey) {
  const ViewSettings view;
  for (const EtcControl& c : SetEtcControls()) {
    const SettingDef* def = FindSetting(c.section, c.key);
    // Stops the test here, since def is dereferenced further down.
    ASSERT_NE(def, nullptr) << c.section << " " << c.key;
    // A key shown from the view must be one the view loads.
    if (c.store == EtcStore::View && c.kind != EtcKind::PathEdit)
      EXPECT_NE(def->IntIn(view), nullptr) << c.key;
  }
  // The lookup program's access is stored, not reset at every start.
  EXPECT_EQ(FindSetting("CurrentData", "soumu")->type, SettingType::Int);
}

TEST(SetEtcPages, StartTabAndCaption) {
  // Start values 0 to 6 are kept; those beyond either end open the first tab.
  const std::pair<int, int> tabs[] = {{0, 0}, {5, 5}, {6, 6}, {7, 0}, {9, 0}, {-1, 0}};
  for (auto [start, tab] : tabs) EXPECT_EQ(SetEtcStartTab(start), tab) << start;
  // Tabs count from 0 and captions from 1: start 5 reads caption 6, while start 9 falls back to
  // tab 0 and reads caption 1.
  EXPECT_STREQ(SetEtcTabCaption(SetEtcStartTab(5) + 1), "タイマー");
  EXPECT_STREQ(SetEtcTabCaption(SetEtcStartTab(9) + 1), "規約");
  EXPECT_EQ(SetEtcCaption({}), "各種設定");
  EXPECT_EQ(SetEtcCaption({"ALL JA"}), "各種設定 ALL JA");
  // With two names the first is shown, followed by a mark that there are others.
  EXPECT_EQ(SetEtcCaption({"ALL JA", "ALL JA 2"}), "各種設定 ALL JA他");
}

TEST(SetEtcPages, ContestWithoutOnceRuleKeepsItsKeys) {
  // The file holds other values than the loaded settings: OK leaves both alone.
  SetEtcContext ctx;
  ctx.contest = kContestKcwaCw;
  Pages p("[CurrentData]\nDupeModeOnce=0\nDupeOnlySameday=0\n", ctx);
  // Changes the file behind the model's back, from 0 to 1. If Ok stored disabled boxes,
  // DupeOnlySameday would return to 0 in the file and the forced tick on 344 would turn
  // DupeModeOnce to 1 in the settings.
  p.ini.Store().WriteInt("CurrentData", "DupeModeOnce", 1);
  p.ini.Store().WriteInt("CurrentData", "DupeOnlySameday", 1);
  EXPECT_FALSE(p.model.Enabled(1, 344));
  EXPECT_FALSE(p.model.Enabled(1, 345));
  p.model.SetValue(1, 344, 1);
  p.model.Ok(p.settings, p.ini.Store());
  EXPECT_EQ(p.File("CurrentData", "DupeModeOnce"), 1);
  EXPECT_EQ(p.File("CurrentData", "DupeOnlySameday"), 1);
  EXPECT_EQ(p.settings.entry.currentData.DupeModeOnce, 0);

  // A user-defined contest has these boxes enabled, so the same tick reaches both the file and the
  // settings.
  Pages own("[CurrentData]\nDupeModeOnce=0\n", SetEtcContext{kContestUserDefined, 0, 0, ""});
  own.model.SetValue(1, 344, 1);
  own.model.Ok(own.settings, own.ini.Store());
  EXPECT_EQ(own.File("CurrentData", "DupeModeOnce"), 1);
  EXPECT_EQ(own.settings.entry.currentData.DupeModeOnce, 1);
}

TEST(SetEtcPages, EnablingFollowsTheControllingBoxes) {
  Pages p("[CurrentData]\nDupeModeOnce=1\nBACKUPPATH_ASSIGN=0\nBackupFileMode=1\n[RIGCTL]\nRigVoiceEnableRig2=1\n");
  // Box 344 is ticked by DupeModeOnce=1 and locks 343; clearing it frees 343 without an Ok.
  EXPECT_FALSE(p.model.Enabled(1, 343));
  p.model.SetValue(1, 344, 0);
  EXPECT_TRUE(p.model.Enabled(1, 343));
  // Field Day boxes belong to their contest.
  EXPECT_FALSE(p.model.Enabled(1, 795));
  // Inverse boxes: "dupes are logged too" ticked (DupeRecMode 0) enables its two followers.
  EXPECT_EQ(p.model.Value(2, 346), 1);
  EXPECT_TRUE(p.model.Enabled(2, 792));
  p.model.SetValue(2, 346, 0);
  EXPECT_FALSE(p.model.Enabled(2, 795));
  EXPECT_FALSE(p.model.Enabled(4, 1605));
  EXPECT_TRUE(p.model.Enabled(4, 852));
  EXPECT_TRUE(p.model.Enabled(6, 852));  // rig 2 plays voice memories
  // Without RigVoiceEnableRig2 in the file, the same control on page 6 is closed.
  EXPECT_FALSE(Pages("").model.Enabled(6, 852));
  // The lookup program's button and its start-minimised box follow the access box.
  EXPECT_FALSE(p.model.Enabled(7, 1888));
  // Ticking 366 opens 1888 and 925 but leaves 361 closed.
  p.model.SetValue(7, 366, 1);
  EXPECT_TRUE(p.model.Enabled(7, 1888));
  EXPECT_TRUE(p.model.Enabled(7, 925));
  EXPECT_FALSE(p.model.Enabled(7, 361));
}

TEST(SetEtcPages, SecondKeyOptionsThroughThePage) {
  Pages ptt("[CW]\nPTT_Key_CtrlX=3\n");
  // A PTT key of 3 takes option 4 away from all three key groups, though none of them has chosen
  // it.
  for (int group : {1614, 1617, 1623}) EXPECT_FALSE(ptt.model.OptionEnabled(3, group, 4)) << group;
  Pages tab("[CurrentData]\nTabCanMode=1\n");
  // Option 1 is in use by group 1614, so it stays open there, where it is the current choice, and
  // is closed in the other two.
  EXPECT_TRUE(tab.model.OptionEnabled(3, 1614, 1));
  EXPECT_FALSE(tab.model.OptionEnabled(3, 1617, 1));
  EXPECT_FALSE(tab.model.OptionEnabled(3, 1623, 1));
  // A click frees the key for the others at once.
  tab.model.SetValue(3, 1614, 0);
  EXPECT_TRUE(tab.model.OptionEnabled(3, 1617, 1));
}

TEST(SetEtcPages, OkStoresWhatThePagesShow) {
  Pages p("[CurrentData]\nEnterKeyMode=1\nEscCWStopMode=1\nCQREPEATN=150\n[BandMap]\nCopyCallKey=2\n");
  EXPECT_EQ(p.model.Value(2, 345), 0);   // Enter does not register
  EXPECT_EQ(p.model.Value(3, 1615), 0);  // F3 cancels: the first option
  // An out-of-range count is shown as stored; it is put right only by Ok.
  EXPECT_EQ(p.model.Text(6, 850), "150");
  p.model.SetValue(2, 345, 1);
  p.model.SetValue(3, 1615, 1);
  // The time fields hold seconds but are stored in tenths: "0.2" is 2 tenths and is raised to 5.
  // The empty field takes its lowest value, 10, and the width of 250 is cut to 100.
  p.model.SetText(6, 848, "0.2");
  p.model.SetText(6, 852, "");
  p.model.SetText(6, 857, "250");
  const SetEtcAfterOk after = p.model.Ok(p.settings, p.ini.Store());
  EXPECT_TRUE(after.fileWritten);
  // The box shows the opposite of the key, so a tick stores 0.
  EXPECT_EQ(p.File("CurrentData", "EnterKeyMode"), 0);
  EXPECT_EQ(p.File("CurrentData", "EscCWStopMode"), 0);
  EXPECT_EQ(after.cancelCaption, "取消(Esc)");
  EXPECT_EQ(p.File("CurrentData", "CQREPEAT10"), 5);
  EXPECT_EQ(p.File("CurrentData", "CQVOICETIME"), 10);
  EXPECT_EQ(p.File("CurrentData", "CQ2_width"), 100);
  EXPECT_EQ(p.File("CurrentData", "CQREPEATN"), 10);  // a kept count out of range
  // Nothing on the pages touched this key, so its stored value must come through Ok unchanged.
  EXPECT_EQ(p.File("BandMap", "CopyCallKey"), 2);
  EXPECT_EQ(p.settings.entry.currentData.CQREPEAT10, 5);
  EXPECT_EQ(p.settings.entry.currentData.EnterKeyMode, 0);
  // The pages never shown write the page's defaults the file lacked.
  EXPECT_EQ(p.File("CurrentData", "DELDAY"), 60);
  EXPECT_EQ(p.File("CurrentData", "soumu"), 0);
}

// A typed count outside the range leaves the old one, so "abc" and "100" both keep 5. If the old
// one is out of range too, as with 150 and a typed "1", the result is 10. The settings must end
// with the same number as the file.
TEST(SetEtcPages, RepeatCountTakesAValidEntryOnly) {
  struct Case { const char* file; const char* typed; int stored; };
  const Case cases[] = {{"CQREPEATN=5", "12", 12}, {"CQREPEATN=5", "abc", 5}, {"CQREPEATN=5", "100", 5},
                        {"CQREPEATN=150", "1", 10}, {"", "", 10}};
  for (const Case& c : cases) {
    Pages p(std::string("[CurrentData]\n") + c.file + "\n");
    p.model.SetText(6, 850, c.typed);
    p.model.Ok(p.settings, p.ini.Store());
    EXPECT_EQ(p.File("CurrentData", "CQREPEATN"), c.stored) << c.file << " / " << c.typed;
    EXPECT_EQ(p.settings.entry.currentData.CQREPEATN, c.stored);
  }
}

TEST(SetEtcPages, SpinArrowsActAtOnceAndCancelWritesNothing) {
  Pages p("[CurrentData]\nCQREPEAT10=27\n");
  const std::string before = FileBytes(p.ini.Path());
  EXPECT_EQ(p.model.Text(6, 848), "2.7");
  // From 2.7 the arrow goes to the next half second, 3.0, and puts 30 tenths into the settings
  // without waiting for Ok.
  p.model.SpinTime(848, true, p.settings);
  EXPECT_EQ(p.model.Text(6, 848), "3.0");
  EXPECT_EQ(p.settings.entry.currentData.CQREPEAT10, 30);
  p.model.ChooseBackupFolder("/home/op/backup", p.settings);
  // The chosen folder gets a closing slash if it lacks one, as here.
  EXPECT_EQ(p.settings.entry.currentData.BACKUPPATH, "/home/op/backup/");
  // Cancel: the model is dropped.
  EXPECT_EQ(FileBytes(p.ini.Path()), before);
}

TEST(SetEtcPages, BackupFolderIsTakenOnlyWhileChosen) {
  Pages off("[CurrentData]\nBACKUPPATH=C:\\old\\\nBACKUPPATH_ASSIGN=1\n");
  // With the box cleared, the new path typed below is ignored and the old one stays in the file
  // for a later use.
  off.model.SetValue(4, 360, 0);
  off.model.SetText(4, 1684, "C:\\new\\");
  off.model.Ok(off.settings, off.ini.Store());
  EXPECT_EQ(off.File("CurrentData", "BACKUPPATH_ASSIGN"), 0);
  EXPECT_EQ(off.ini.Store().GetString("CurrentData", "BACKUPPATH"), "C:\\old\\");

  Pages on("[CurrentData]\nBACKUPPATH=C:\\old\\\n");
  on.model.SetValue(4, 360, 1);
  // A typed path is cut at 259 characters, so 300 letters come back as 259.
  on.model.SetText(4, 1684, std::string(300, 'a'));
  on.model.Ok(on.settings, on.ini.Store());
  on.ini.Store().Reload();
  EXPECT_EQ(on.ini.Store().GetString("CurrentData", "BACKUPPATH"), std::string(259, 'a'));
}

// Turning the mode on fills only an empty call box, with "J", and moves the focus there. Turning
// it off clears the box only when it holds exactly "J", so "JA" is kept. A box already showing "J"
// is left alone.
TEST(SetEtcPages, JModeAndTheCallBox) {
  struct Case { int jMode; const char* call; bool set; const char* text; bool focus; };
  const Case cases[] = {{1, "", true, "J", true},    {1, "JA1", false, "", false},
                        {0, "J", true, "", false},   {0, "JA", false, "", false},
                        {1, "J", false, "", false}};
  for (const Case& c : cases) {
    SetEtcContext ctx;
    ctx.callBox = c.call;
    Pages p("", ctx);
    p.model.SetValue(2, 351, c.jMode);
    const SetEtcAfterOk after = p.model.Ok(p.settings, p.ini.Store());
    EXPECT_EQ(after.setCallBox, c.set) << c.jMode << " " << c.call;
    // The text counts only when the box is to be set.
    if (c.set) EXPECT_EQ(after.callBoxText, c.text);
    EXPECT_EQ(after.focusCallBox, c.focus);
  }
}

TEST(SetEtcPages, DisplayStepsOnlyOnChange) {
  Pages p("[CurrentData]\nQSOcache=1\n");
  p.model.SetValue(5, 364, 1);
  p.model.SetValue(5, 365, 0);
  p.model.SetValue(5, 898, 1);
  // Control 364 on page 7 is not the 364 set on page 5 above; this one turns the cache from 1 to
  // 0.
  p.model.SetValue(7, 364, 0);
  SetEtcAfterOk after = p.model.Ok(p.settings, p.ini.Store());
  EXPECT_TRUE(after.refillQsoList);
  EXPECT_TRUE(after.showBandText);
  EXPECT_TRUE(after.resetBearing);
  EXPECT_TRUE(after.topMost);
  EXPECT_TRUE(after.deleteCqMarkers);  // CQ12enable stays 0
  EXPECT_EQ(after.oldQsoCache, 1);
  EXPECT_EQ(after.newQsoCache, 0);
  EXPECT_EQ(p.File("CurrentData", "TopMost"), 1);

  // OK again, nothing changed.
  after = p.model.Ok(p.settings, p.ini.Store());
  EXPECT_FALSE(after.refillQsoList);
  EXPECT_FALSE(after.showBandText);
  EXPECT_EQ(after.oldQsoCache, after.newQsoCache);

  Pages year("");
  // A change to this control alone is enough to have the list filled again.
  year.model.SetValue(5, 1673, 2);
  EXPECT_TRUE(year.model.Ok(year.settings, year.ini.Store()).refillQsoList);
}

TEST(SetEtcPages, SecondInstanceKeepsTheStartupBoxes) {
  SetEtcContext ctx;
  // Any instance but the first finds the three start-up boxes closed, and its Ok must leave their
  // keys as the first instance stored them.
  ctx.instanceIndex = 1;
  Pages p("[CurrentData]\nMultiRun=0\nIniSel=1\nIniAutoMake=0\n", ctx);
  for (int id : {357, 358, 367}) EXPECT_FALSE(p.model.Enabled(7, id)) << id;
  p.model.Ok(p.settings, p.ini.Store());
  EXPECT_EQ(p.File("CurrentData", "MultiRun"), 0);
  EXPECT_EQ(p.File("CurrentData", "IniSel"), 1);
  EXPECT_EQ(p.File("CurrentData", "IniAutoMake"), 0);

  Pages first("[CurrentData]\nMultiRun=0\nIniSel=0\n");
  EXPECT_TRUE(first.model.Enabled(7, 358));
  // In the first instance 367 is closed while IniSel is 0, and ticking 357 closes 358 as well.
  EXPECT_FALSE(first.model.Enabled(7, 367));
  first.model.SetValue(7, 357, 1);
  EXPECT_FALSE(first.model.Enabled(7, 358));
}

}  // namespace
}  // namespace qbx
