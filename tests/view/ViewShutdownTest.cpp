/*
 * Runs the view's exit over a real settings file, log and backups, then checks what is left on
 * disk. The first tests start the view, change windows, log or settings, and call ShutDownView,
 * which must store the closing state, stop timers, close ports and carry out a requested settings
 * restore. Those steps share the fixture's ini, doc, backup and state, so StartView has to come
 * before ShutDownView. The IniBackups tests call the snapshot rotation and the monthly backup
 * directly on a scratch folder, without a view.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/Cp932.h"
#include "view/ViewShutdownIniBackups.h"
#include "view/ViewStartupFixture.h"

namespace qbx::test {
namespace {

class ViewShutdownTest : public ViewStartupFixture {
 protected:
  // Reads the file itself rather than single keys, so comparing two results shows a change in any
  // key.
  std::string IniText() { return ReadWholeFile(ini.Path()).value_or(""); }
};

TEST_F(ViewShutdownTest, WritesWindowsFooterReopenDataAndColumnWidths) {
  ini.WriteString("PrintJARL", "Footer", "old footer");
  // Written before StartView so that the start can load it; the exit must then write back 140 and
  // not a default.
  ini.WriteInt("Column", "Call", 140);
  StartView();
  windows.OnShowSo2r();
  windows.OnShowTenMinuteTimer();
  windows.OnChildWindowClosed(ChildWindowId::kTimer);
  ini.WriteString("PrintJARL", "Footer", "typed meanwhile");
  AddQsos(2);
  form.SetCurrentBand(4);
  // Column 10 is the one stored under "Rem", checked as 77 below.
  list.SetColumnWidth(10, 77);

  ShutDownView();

  // The fallback -1 tells a key that was not written from one written as 0.
  EXPECT_EQ(ini.GetInt("Window", "SO2R", -1), 1);
  EXPECT_EQ(ini.GetInt("Window", "timer", -1), 0);
  EXPECT_EQ(ini.GetInt("Window", "bandmapdisp15", -1), 0);
  EXPECT_EQ(ini.GetInt("Window", "ANTsw0", -1), 0);
  EXPECT_EQ(ini.GetString("PrintJARL", "Footer", "x"), "");
  EXPECT_TRUE(std::regex_match(ini.GetString("CurrentData", "CloseTime", ""), std::regex("[0-9]{14}")));
  // The fixture's clock stands at 1720000000, which is 2024-07-03 18:46:40 in JST, and nothing
  // here advances it.
  EXPECT_EQ(ini.GetString("CurrentData", "CloseTime", ""), "20240703184640");
  EXPECT_EQ(ini.GetInt("CurrentData", "CloseDocMod", -1), 1);
  EXPECT_EQ(ini.GetString("CurrentData", "CloseFname", ""), JoinPath(folder.path(), "quelbr.lg8"));
  EXPECT_EQ(ini.GetInt("CurrentData", "Frequency", -1), 4);
  EXPECT_EQ(ini.GetInt("Column", "Call", -1), 140);
  EXPECT_EQ(ini.GetInt("Column", "Rem", -1), 77);
  // 25 is the keyerSpeed that the recording form reports.
  EXPECT_EQ(ini.GetInt("CW", "Speed", -1), 25);
  EXPECT_EQ(form.Count("SaveSentExchangeForBand"), 1);
  for (int id : kShutdownTimers) EXPECT_FALSE(timers.IsRunning(id)) << id;
  EXPECT_EQ(state.formReady, 0);
  // The exit backup of the two QSOs and the snapshot of the settings.
  EXPECT_EQ(ListFolder(JoinPath(folder.path(), "Backup"), "quelbr_*.lg8").size(), 1u);
  EXPECT_TRUE(FileExists(JoinPath(folder.path(), "Backup/quelbrixbk.ini")));
}

TEST_F(ViewShutdownTest, SecondCallWritesNothing) {
  StartView();
  ShutDownView();
  const std::string before = IniText();
  const std::size_t backups = ListFolder(JoinPath(folder.path(), "Backup")).size();
  const int saves = form.Count("SaveSentExchangeForBand");
  // With the clock 5 s on, a second write of CloseTime would give 20240703184645 and show up in
  // the comparison.
  clock.AdvanceMs(5000);
  ShutDownView();
  EXPECT_EQ(IniText(), before);
  EXPECT_EQ(ListFolder(JoinPath(folder.path(), "Backup")).size(), backups);
  EXPECT_EQ(form.Count("SaveSentExchangeForBand"), saves);
}

TEST_F(ViewShutdownTest, OpenKeyingPortsAreClosed) {
  ini.WriteInt("CW", "CW_PORT", 2);
  StartView();
  // Without an open keyer the close count below would prove nothing.
  ASSERT_TRUE(state.usbKeyerOpen);
  ShutDownView();
  EXPECT_EQ(links.Count("Usbif4cwClose"), 1);
  EXPECT_EQ(links.Count("CloseTelnetSession"), 10);
  EXPECT_FALSE(state.usbKeyerOpen);
}

TEST_F(ViewShutdownTest, RestoreRequestReplacesTheSettingsAndDropsTheLatestData) {
  ini.WriteInt("CurrentData", "QSOdata24h", 1);
  StartView();
  AddQsos(1);
  const std::string chosen = JoinPath(folder.path(), "Backup/saved.ini");
  MakeFolder(JoinPath(folder.path(), "Backup"));
  // The chosen file holds one key, so CloseTime missing at the end shows that the settings were
  // replaced and not merged.
  ASSERT_TRUE(WriteFileAtomic(chosen, "[CurrentData]\r\nMulti=7\r\n"));
  state.iniRestore = {1, chosen};

  ShutDownView();

  EXPECT_FALSE(FileExists(backup.GetLatestDataPath()));
  EXPECT_EQ(ini.GetInt("CurrentData", "Multi", -1), 7);
  EXPECT_FALSE(ini.HasKey("CurrentData", "CloseTime"));  // the next start reloads nothing
}

// The counterpart of the restore test: with the same setting and QSO but no request the file is
// there, so its absence above comes from the restore.
TEST_F(ViewShutdownTest, LatestDataStaysWithoutRestore) {
  ini.WriteInt("CurrentData", "QSOdata24h", 1);
  StartView();
  AddQsos(1);
  ShutDownView();
  EXPECT_TRUE(FileExists(backup.GetLatestDataPath()));
}

TEST(IniBackups, ElevenExitsKeepTenSnapshotsAndTheRestoreFollowsItsFile) {
  TempFolder folder;
  const std::string settings = JoinPath(folder.path(), "quelbrix.ini");
  const std::string backups = JoinPath(folder.path(), "Backup");
  IniRestoreRequest restore;
  for (int exit = 1; exit <= 11; ++exit) {
    ASSERT_TRUE(WriteFileAtomic(settings, "[CurrentData]\r\nExit=" + std::to_string(exit) + "\r\n"));
    // Set only for the last exit, because each rotation renumbers the snapshots. The rotation
    // moves this file to number 1 and must change the path in restore to match.
    if (exit == 11) restore = {1, JoinPath(backups, "quelbrixbk.ini")};
    RotateIniBackups(folder.path(), settings, restore);
  }
  EXPECT_EQ(ReadWholeFile(JoinPath(backups, "quelbrixbk.ini")), "[CurrentData]\r\nExit=11\r\n");
  EXPECT_EQ(ReadWholeFile(JoinPath(backups, "quelbrixbk-1.ini")), "[CurrentData]\r\nExit=10\r\n");
  // Exit 11 has no number, exit 10 is number 1, and so on to exit 2 at number 9; exit 1 has
  // dropped out, which leaves ten files.
  EXPECT_EQ(ReadWholeFile(JoinPath(backups, "quelbrixbk-9.ini")), "[CurrentData]\r\nExit=2\r\n");
  EXPECT_EQ(ListFolder(backups, "quelbrixbk*.ini").size(), 10u);
  // The newest snapshot before this exit's was chosen: it is now number 1.
  EXPECT_EQ(restore.path, JoinPath(backups, "quelbrixbk-1.ini"));
}

TEST(IniBackups, SecondInstanceAndOtherSettingsFiles) {
  TempFolder folder;
  const std::string backups = JoinPath(folder.path(), "Backup");
  IniRestoreRequest restore;
  ASSERT_TRUE(WriteFileAtomic(JoinPath(folder.path(), "quelbrix1.ini"), "second"));
  RotateIniBackups(folder.path(), JoinPath(folder.path(), "quelbrix1.ini"), restore);
  EXPECT_EQ(ReadWholeFile(JoinPath(backups, "quelbrix1bk.ini")), "second");

  ASSERT_TRUE(WriteFileAtomic(JoinPath(folder.path(), "contest.ini"), "other"));
  RotateIniBackups(folder.path(), JoinPath(folder.path(), "contest.ini"), restore);
  // The one match is quelbrix1bk.ini from the rotation above.
  EXPECT_EQ(ListFolder(backups, "*bk*.ini").size(), 1u);  // no snapshot of a chosen file
}

TEST(IniBackups, OneMonthlyBackupPerMonth) {
  TempFolder folder;
  const std::string settings = JoinPath(folder.path(), "quelbrix.ini");
  ASSERT_TRUE(WriteFileAtomic(settings, "x"));
  BackupIniOnExit(folder.path(), settings, 1720000000);            // 2024-07-03 18:46 JST
  BackupIniOnExit(folder.path(), settings, 1720000000 + 86400);    // the next day
  BackupIniOnExit(folder.path(), settings, 1720000000 + 31 * 86400);  // August
  const auto files = ListFolder(JoinPath(folder.path(), "Backup"), "*quelbrix.ini");
  // The 4 July call adds nothing, and 31 days after 3 July is 3 August, so there is one file for
  // each month.
  ASSERT_EQ(files.size(), 2u);
  EXPECT_TRUE(FileExists(JoinPath(folder.path(), "Backup/202407031846quelbrix.ini")));
}

}  // namespace
}  // namespace qbx::test
