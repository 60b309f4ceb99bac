/*
 * Takes the entry view down in one fixed pass over the shared context. The log copies come first,
 * then the entry values go to the ini store, the timers and devices stop, and the child windows
 * are destroyed. The settings-file copies follow the last direct ini writes made here, so the
 * snapshots can include them. The log keeper is closed near the very end, and the flag set after
 * it makes a later call return at once.
 */
#include "view/ViewShutdown.h"

#include <cstdio>

#include "keeper/LogBackup.h"
#include "app/QuelbrixDoc.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "windows/ChildWindows.h"
#include "view/QsoListModel.h"
#include "view/ViewShutdownIniBackups.h"
#include "view/ViewStartupServices.h"

namespace qbx {

void ViewShutdown::OnDestroy() {
  if (c_.state.shutdownDone == 1) return;

  c_.links.DisconnectOmniRigEvents();
  c_.backup.BackupLogOnExit();
  c_.backup.SaveLatestData();
  c_.links.DeleteProgressWindow();
  c_.form.SaveSentExchangeForBand(c_.form.CurrentBand());
  WriteEntryModes();
  // Stops the rig polling timers 7, 9, 17 and 18 before CloseLinks closes the rig ports they
  // serve.
  StopTimers();
  CloseLinks();
  c_.windows.WriteClosedWindowKeys();
  // The windows go now, each storing its place, before the settings file is copied.
  c_.windows.DestroyAllWindows();
  c_.state.formReady = 0;
  c_.list.SaveColumnWidths(c_.ini);
  c_.ini.WriteInt("CW", "Speed", c_.form.KeyerBaseSpeed());
  c_.links.ReleaseCwTone();
  c_.links.CloseVoicePlayback();
  c_.links.CloseMixer();
  WriteReopenData();
  c_.links.FreeBandMultiLists();
  c_.links.CloseUdpOutput();
  // Has to follow the ini writes above: a pending restore replaces the whole settings file, and a
  // value written afterwards would end up in the restored copy.
  SettingsBackups();
  c_.links.CloseSubOpLinks();
  c_.links.CloseLookupProgram();
  if (c_.settings.station.cw.CWMSGCONTEST == 1) c_.links.SaveCwMessageFile();
  // The clean end: the journal goes when a copy holds every change (else the next start reads it).
  c_.backup.Close();
  c_.state.shutdownDone = 1;
}

void ViewShutdown::WriteEntryModes() {
  const EntrySettings::CurrentData& cd = c_.settings.entry.currentData;
  IniStore& ini = c_.ini;
  auto put = [&ini](const char* key, long long value) { ini.WriteInt("CurrentData", key, value); };
  // Mode, Frequency and Multi take the form's present values; the other keys come from the
  // settings structure.
  put("Mode", c_.form.CurrentMode());
  put("SMode", cd.SMode);
  put("FSMode", cd.FSMode);
  put("DCallMode", cd.DCallMode);
  put("JMode", cd.JMode);
  put("FdayFixError", cd.FdayFixError);
  put("FdayMorning", cd.FdayMorning);
  put("GetMynumMode", cd.GetMynumMode);
  put("GetMynumIgnore1C", cd.GetMynumIgnore1C);
  put("DupeMode", cd.DupeMode);
  put("DupeModeOnce", cd.DupeModeOnce);
  put("DupeOnlySameday", cd.DupeOnlySameday);
  put("Frequency", c_.form.CurrentBand());
  put("Multi", c_.form.CurrentContest());
  put("BeepMode", cd.BeepMode);
  put("EnterKeyMode", cd.EnterKeyMode);
  put("SpaceKeyMode", cd.SpaceKeyMode);
  put("DupeRecMode", cd.DupeRecMode);
  put("DupeRecDlg", cd.DupeRecDlg);
  put("ErrorMultiRecDlg", cd.ErrorMultiRecDlg);
  put("FOpenLG5Mode", cd.FOpenLG5Mode);
  put("NotepadMode", cd.NotepadMode);
  put("EscCWStopMode", cd.EscCWStopMode);
  ini.WriteString("PrintJARL", "Footer", "");
  put("TabCanMode", cd.TabCanMode);
  put("TabUndoMode", cd.TabUndoMode);
  put("MyIMEMode", cd.MyIMEMode);
  put("MyRST599", cd.MyRST599);
  put("UrRST599", cd.UrRST599);
  ini.WriteInt("RIGOUT", "RTSTOGGLE", c_.settings.station.rigout.RTSTOGGLE);
  put("YearDisp", cd.YearDisp);
}

void ViewShutdown::StopTimers() {
  // The list is fixed and takes no account of which timers were started, so a new view timer has
  // to be added to it as well.
  for (int id : kShutdownTimers) c_.timers.KillTimer(id);
}

void ViewShutdown::CloseLinks() {
  const ClusterSettings::AdifIn& a = c_.settings.cluster.adifIn;
  // Mirrors ApplyWsjtxLink: a socket is opened only with autosel 0, otherwise a timer does the
  // polling and there is no socket to close.
  if (a.WSJTX_datain_auto == 1 && a.WSJTX_datain_autosel == 0) c_.links.CloseWsjtxSocket();
  for (int rig = 1; rig <= 4; ++rig) {
    // Rigs count from 1 and the array from 0, so rig 4 uses element 3.
    bool& open = c_.state.cwPortOpen[static_cast<std::size_t>(rig - 1)];
    if (open) c_.links.CloseCwPort(rig);
    open = false;
  }
  if (c_.state.usbKeyerOpen) c_.links.Usbif4cwClose();
  c_.state.usbKeyerOpen = false;
  c_.links.CloseWinKeyer();
  c_.links.CloseRigPorts();
  c_.links.CloseAntennaSwitches();
  for (int session = 0; session < 10; ++session) c_.links.CloseTelnetSession(session);
  c_.links.CloseRecordingDevice();
}

void ViewShutdown::WriteReopenData() {
  // Local time as 14 digits: 5 March 2024, 07:08:09 gives "20240305070809". CleanExitWithinADay
  // rejects any other length, so the two must change together.
  const TimeFields f = LocalFields(c_.clock.NowUtc());
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", f.year, f.month, f.day, f.hour,
                f.minute, f.second);
  c_.ini.WriteString("CurrentData", "CloseTime", stamp);
  c_.ini.WriteInt("CurrentData", "CloseDocMod", c_.doc.IsModified() ? 1 : 0);
  // Stored as CP932 and held to 259 bytes, the limit ReopenLatestData applies when it reads the
  // name. A two-byte character can straddle that limit, so the cut length is asked for instead of
  // cutting at 259 outright.
  std::string name = Utf8ToCp932(c_.doc.GetPathName());
  if (name.size() > 259) name.resize(SjisSafeCutLength(name, 259));
  c_.ini.WriteString("CurrentData", "CloseFname", name);
}

void ViewShutdown::SettingsBackups() {
  const std::string settingsPath = c_.ini.Path();
  // Goes before the restore because it may rename the very snapshot chosen and then corrects the
  // path in iniRestore. A request for bk-2 names bk-3 by the time RestoreIniAtExit copies it.
  RotateIniBackups(c_.programFolder, settingsPath, c_.state.iniRestore);
  BackupIniOnExit(c_.programFolder, settingsPath, c_.clock.NowUtc());
  if (RestoreIniAtExit(c_.state.iniRestore, settingsPath)) {
    // The file on disk is now a different one, so the keeper is told and the store reads it again
    // in place of the values it held.
    c_.backup.SettingsFileRestored();
    c_.ini.Reload();
  }
}

}  // namespace qbx
