// The CW message table: taken from the settings catalogue, stored back with the $a and $b
// texts as binary values (blanks kept across a restart), and kept per contest in
// CWMSG/CWMSGnnn.CW (names without regard to case, a short file reported, a round trip).
#include <gtest/gtest.h>

#include "keying/CwMessageTable.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/ViewSettings.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Checks the message table in two forms: stored in the INI file and read back through the settings
// catalogue, and saved or loaded as a contest's own file. Loaded gives the defaults overlaid with
// what an INI store holds, and FromSettings turns the station part into a table. Loading a contest
// file writes to three places, which the tests check separately: the table's texts, the button
// captions in the INI store and the countdowns in the macro state.
ViewSettings Loaded(const IniStore& ini) {
  ViewSettings v = DefaultViewSettings();
  LoadSettings(ini, v, true);
  return v;
}

TEST(CwMessageTableStore, TheDaTextKeepsItsBlankThroughTheBinaryKeyAndARestart) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  CwMessageTable table = CwMessageTable::FromSettings(Loaded(ini).station);
  EXPECT_EQ(table.texts[kCwSlotDa], "QQ1QQQ ");
  EXPECT_EQ(table.texts[kCwSlotUr], "$c $g UR $u BK");
  table.texts[kCwSlotDb] = " DE QQ1QQQ ";
  table.texts[kCwSlotCq] = "CQ CQ ";
  table.Store(ini);
  // A second store on the same path plays the restart: it sees only what reached the file.
  IniStore after(folder.File("quelbrix.ini"));
  // Each byte takes two letters, so the seven characters of the text, closing blank included, fill
  // 14; the 50 letters A after them bring the value to 64.
  EXPECT_EQ(after.GetString("CW", "CW_DA_BIN", ""), "BFBFBDBFBFBFAC" + std::string(50, 'A'));
  // Getting the fallback back shows that the plain key was not written.
  EXPECT_EQ(after.GetString("CW", "CW_DA", "(none)"), "(none)");
  EXPECT_EQ(after.GetString("CW", "CW_DB", "(none)"), "(none)");
  const CwMessageTable again = CwMessageTable::FromSettings(Loaded(after).station);
  EXPECT_EQ(again.texts[kCwSlotDa], "QQ1QQQ ");
  EXPECT_EQ(again.texts[kCwSlotDb], " DE QQ1QQQ ");
  // Only five characters are compared, which leaves open whether the closing blank of the CQ text
  // survives.
  EXPECT_EQ(again.texts[kCwSlotCq].substr(0, 5), "CQ CQ");
}

class ContestCwFile : public ::testing::Test {
 protected:
  ContestCwFile() : ini(folder.File("quelbrix.ini")) {
    table = CwMessageTable::FromSettings(Loaded(ini).station);
    // The countdowns 2 and 5 differ from the 3 and 4 that Lines puts in a file, so a load that
    // skips them is noticed.
    state.daCountdown = 2;
    state.dbCountdown = 5;
  }
  // Lines "L1" .. "Ln", with numbers in the countdown lines.
  static std::string Lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += (i == 23 ? "3" : i == 25 ? "4" : "L" + std::to_string(i)) + "\r\n";
    return text;
  }
  TempFolder folder;
  IniStore ini;
  ScriptedMessageBox box;
  CwMessageTable table;
  CwMacroState state;
};

TEST_F(ContestCwFile, ThirtyLinesFillTheSlotsCaptionsAndCountdownsInTheirOrder) {
  // The names are in lower case here, while saving makes CWMSG/CWMSG025.CW. On a file system that
  // tells case apart, the load has to match them itself.
  ASSERT_TRUE(MakeFolder(folder.File("cwmsg")));
  ASSERT_TRUE(WriteFileAtomic(folder.File("cwmsg/cwmsg025.cw"), Lines(30)));
  EXPECT_EQ(LoadContestCwMessageFile(folder.path(), 25, table, ini, state, box), 25);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(table.texts[kCwSlotCq], "L1");
  EXPECT_EQ(table.texts[kCwSlotB4], "L3");  // B4 before MY
  EXPECT_EQ(table.texts[kCwSlotMy], "L4");
  EXPECT_EQ(table.texts[kCwSlotNr], "L8");  // NR after CW2
  EXPECT_EQ(table.texts[kCwSlotCallQuery], "L9");
  EXPECT_EQ(ini.GetString("CW", "CQ_BTN", ""), "L12");
  EXPECT_EQ(ini.GetString("CW", "CW4_BTN", ""), "L21");
  EXPECT_EQ(table.texts[kCwSlotDa], "L22");
  EXPECT_EQ(state.daCountdown, 3);
  EXPECT_EQ(table.daNumMax, 2);  // the period stays
  EXPECT_EQ(state.dbCountdown, 4);
  EXPECT_EQ(table.texts[kCwSlotDe], "L26");
  EXPECT_EQ(table.texts[kCwSlotCw8], "L30");
}

TEST_F(ContestCwFile, AShortFileKeepsWhatItGaveAndSaysSo) {
  ASSERT_TRUE(MakeFolder(folder.File("CWMSG")));
  ASSERT_TRUE(WriteFileAtomic(folder.File("CWMSG/CWMSG025.CW"), Lines(29)));
  const std::string cw8 = table.texts[kCwSlotCw8];
  // A short file still returns the contest number; the fault shows only in the message box.
  EXPECT_EQ(LoadContestCwMessageFile(folder.path(), 25, table, ini, state, box), 25);
  EXPECT_EQ(table.texts[kCwSlotCw7], "L29");
  EXPECT_EQ(table.texts[kCwSlotCw8], cw8);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("コンテスト毎のCWファイル") + folder.File("CWMSG/CWMSG025.CW") +
                                      J("に不正なデータが見つかりました"));
  EXPECT_EQ(box.shown()[0].flags, MB_OK | MB_ICONEXCLAMATION);
}

TEST_F(ContestCwFile, NoFileChangesNothingAndSaysNothing) {
  const CwMessageTable before = table;
  // -1 means that contest 0 has no file, which is not an error.
  EXPECT_EQ(LoadContestCwMessageFile(folder.path(), 0, table, ini, state, box), -1);
  EXPECT_EQ(table.texts, before.texts);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ContestCwFile, SaveMakesTheFolderAndLoadsBackTheSame) {
  table.texts[kCwSlotCq] = "CQ 25";
  table.texts[kCwSlotDa] = " QQ1QQQ ";
  ini.WriteString("CW", "TU_BTN", "T!");
  state.daCountdown = 1;
  EXPECT_EQ(SaveContestCwMessageFile(folder.path(), 25, table, ini, state), 25);
  const std::optional<std::string> bytes = ReadWholeFile(folder.File("CWMSG/CWMSG025.CW"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 7), "CQ 25\r\n");
  // The load goes into a default table, another INI store and a fresh state, so whatever matches
  // must have come through the file.
  CwMessageTable loaded = CwMessageTable::FromSettings(Loaded(IniStore()).station);
  CwMacroState loadedState;
  IniStore other(folder.File("other.ini"));
  EXPECT_EQ(LoadContestCwMessageFile(folder.path(), 25, loaded, other, loadedState, box), 25);
  EXPECT_EQ(loaded.texts, table.texts);
  EXPECT_EQ(other.GetString("CW", "TU_BTN", ""), "T!");
  // This caption was never set, so the save must have written its default.
  EXPECT_EQ(other.GetString("CW", "CQ_BTN", ""), "CQ");
  EXPECT_EQ(loadedState.daCountdown, 1);
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx
