/*
 * Opens the CW settings dialog and carries its result to the settings file, the program's live
 * settings and the running keyer. Before the dialog is shown, a set of callbacks is filled in, so
 * that its buttons can reach the keyer, the file and the view while it is still open. On OK the
 * edited copy is stored into the live settings first, because the keyer settings, the message
 * table and the port comparison that follow are all built from them. A copy taken before the
 * dialog supplies the old values for deciding what must be reopened, started or released.
 */
#include "keying/ui/CwSettingsCommand.h"

#include "settings/catalogue/SettingsLoad.h"
#include "platform/Cp932.h"
#include "app/AppStartup.h"
#include "contest/OfficialContestName.h"
#include "keying/CwKeyer.h"
#include "keying/CwMessageFileCommands.h"
#include "keying/CwSettingsMessages.h"
#include "keying/CwSideTone.h"
#include "keying/ui/CwPortDialogs.h"
#include "keying/ui/DlgCw.h"
#include "keying/ui/DlgSetCwTx.h"
#include "keying/ui/DlgWinkeySet.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {

// The WinKeyer's own dialog behind the CW settings dialog's button.
bool RunWinKeyerSet(QWidget* parent, ViewSettings& v) {
  // The settings passed in are the CW dialog's edited copy, so values accepted here still wait for
  // that dialog's own OK before they reach the live settings.
  StationSettings::Cw& cw = v.station.cw;
  WinkeySetValues w;
  w.out = cw.WINKEY_OUT;
  w.outNoRig = cw.WINKEY_OUT_NORIG;
  w.buttons = {cw.WINKEY_BTN0, cw.WINKEY_BTN1, cw.WINKEY_BTN2, cw.WINKEY_BTN3};
  w.monFreq = cw.WINKEY_MONFREQ;
  w.wk1Pin5 = cw.WINKEY_WK1_PIN5;
  w.speedChange = cw.WINKEY_SPDCHG;
  w.speedH = cw.WINKEY_SPEEDH;
  w.speedL = cw.WINKEY_SPEEDL;
  CDlgWinkeySet dialog(w, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  const WinkeySetValues& n = dialog.Values();
  cw.WINKEY_OUT = n.out;
  cw.WINKEY_OUT_NORIG = n.outNoRig;
  cw.WINKEY_BTN0 = n.buttons[0];
  cw.WINKEY_BTN1 = n.buttons[1];
  cw.WINKEY_BTN2 = n.buttons[2];
  cw.WINKEY_BTN3 = n.buttons[3];
  cw.WINKEY_MONFREQ = n.monFreq;
  cw.WINKEY_WK1_PIN5 = n.wk1Pin5;
  cw.WINKEY_SPDCHG = n.speedChange;
  cw.WINKEY_SPEEDH = n.speedH;
  cw.WINKEY_SPEEDL = n.speedL;
  return true;
}

}  // namespace

// Only a stored 1 turns a flag on. A missing key reads as 0, and any other number, such as 2, is
// also taken as 0.
void TakeSerialKeyingFlags(const IniStore& ini, ViewSettings& settings) {
  settings.station.cw.SerialKeyer = ini.GetInt("CW", "SerialKeyer", 0) == 1 ? 1 : 0;
  settings.station.cw.SerialTxDRig = ini.GetInt("CW", "SerialTxDRig", 0) == 1 ? 1 : 0;
}

void RunCwSettingsCommand(const CwSettingsLinks& l, const CwDialogRunner& run) {
  IniStore& ini = *l.ini;
  IMessageBox& box = *l.box;
  ViewSettings& settings = *l.settings;
  CwKeyer& keyer = *l.keyer;
  // This has to come before both the copy below and the dialog's own copy. Otherwise the dialog
  // would start from flags that do not match the file, and OK would work from those.
  TakeSerialKeyingFlags(ini, settings);
  // OK overwrites the live settings, so the old port, DirectX and USBIF_CALLBACK values survive
  // only in this copy.
  const ViewSettings before = settings;
  CwDialogServices s;
  std::vector<std::string> names;
  // The names are looked up only when the messages follow the contest and the keyer has a
  // contest's messages loaded. Otherwise the title is made with an empty list.
  if (settings.station.cw.CWMSGCONTEST == 1 && keyer.LoadedCwMessageContest() > 0)
    LookupOfficialContestName(l.programFolder, l.contest, ini, names);
  s.title = CwSettingsTitle(settings.station.cw.CWMSGCONTEST, keyer.LoadedCwMessageContest(), names);
  s.comPorts = l.comPorts;
  s.pttKeyOwners = {ReadIntSetting(ini, "CurrentData", "TabCanMode"), ReadIntSetting(ini, "RIGOUT", "RTSKEY"),
                    ReadIntSetting(ini, "CurrentData", "TabUndoMode"), ReadIntSetting(ini, "BandMap", "CopyCallKey"),
                    ReadIntSetting(ini, "RTTY", "XferRun")};
  s.sMode = ReadIntSetting(ini, "CurrentData", "SMode");
  s.cqPauseTenths = ReadIntSetting(ini, "CurrentData", "CQREPEAT10");
  s.cqRepeatN = ReadIntSetting(ini, "CurrentData", "CQREPEATN");
  // The mode is read once here, and the dialog's Tune button goes by this value. Test asks
  // l.cwMode() again at each press.
  s.cwMode = l.cwMode();
  s.setBaseDot = [&keyer](int dot) { keyer.ApplyKnobDot(dot); };
  // Test starts from the live settings and replaces only dot, pitch and first extension, so other
  // unsaved changes in the dialog are not heard. The keyer takes these values even outside CW;
  // only the sending depends on the mode.
  s.test = [&l, &settings, &keyer](int dot, int pitch, int firstExt) {
    CwKeyerSettings k = CwKeyerSettingsFrom(settings.station);
    k.speed = dot;
    k.pitch = pitch;
    k.firstExt = firstExt;
    keyer.ApplySettings(k);
    if (l.cwMode()) keyer.StartCwSend("VVV TEST", 1);
  };
  s.tuneOn = [&keyer](int seconds) { keyer.StartTune(seconds); };
  s.tuneOff = [&keyer] { keyer.OnAbortSending(); };
  s.setCqPause = l.setCqPause;
  s.warn = [&box](const std::string& text) { box.Show(J(text), kAppCaption, MB_OK | MB_ICONEXCLAMATION); };
  s.serialSet = l.serialSet;
  s.usbSet = l.usbSet;
  s.winKeyerSet = RunWinKeyerSet;
  // The abbreviations are written by their own dialog and taken by the keyer at once.
  s.abbreviationSet = [&ini, &box, &keyer](QWidget* parent, ViewSettings&) {
    CDlgSetCWTX dialog(ini, box, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    keyer.SetCwAbbreviations(dialog.Stored());
    return true;
  };
  // The messages, with the operator's own files and the check of OK.
  s.messages = CwDialogMessages::From(keyer.Messages(), ReadCwButtonCaptions(ini));
  s.readMessageFile = [&l](CwFileLines& lines) { return ReadCwMessageFile(*l.files, lines); };
  s.writeMessageFile = [&l](const CwFileLines& lines) { WriteCwMessageFile(*l.files, lines); };
  s.reportMessageFaults = [&box](const std::string& report) {
    box.Show(report, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  };
  // File, live settings and view are changed together here, because the dialog calls this before
  // it checks the messages and may then stay open or be cancelled.
  s.storeCqRepeat = [&l, &ini, &settings](int pause, int count) {
    WriteIntSetting(ini, "CurrentData", "CQREPEAT10", pause);
    WriteIntSetting(ini, "CurrentData", "CQREPEATN", count);
    settings.entry.currentData.CQREPEAT10 = pause;
    settings.entry.currentData.CQREPEATN = count;
    l.setCqPause(pause);
  };
  // The S&P Enter keys are stored as soon as one is chosen.
  s.chooseSpKey = [](QWidget* parent, int& key) { return RunCwSpEnterDialog(parent, key); };
  s.storeSpKeys = [&l, &ini, &settings](int call, int myRst) {
    WriteIntSetting(ini, "CurrentData", "SendEnterSPCall", call);
    WriteIntSetting(ini, "CurrentData", "SendEnterSPMyRST", myRst);
    settings.entry.currentData.SendEnterSPCall = call;
    settings.entry.currentData.SendEnterSPMyRST = myRst;
    l.setViewSpKeys(call, myRst);
  };
  CwDialogExtras extras;
  // This copy keeps the old button width, to be compared with the dialog's after OK.
  extras.cwBtnWidth = ReadIntSetting(ini, "CW", "CW_BTN_WIDTH");
  CDlgCw dialog(s, settings, extras, l.parent);
  // Returning on cancel drops the edited copy, but what the callbacks stored while the dialog was
  // open, such as the S&P keys or the abbreviations, stays.
  const bool ok = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
  if (!ok) return;

  // The pause and count are stored as the dialog's OK took them.
  WriteIntSetting(ini, "CurrentData", "CQREPEAT10", dialog.CqPauseTenths());
  WriteIntSetting(ini, "CurrentData", "CQREPEATN", dialog.CqRepeatN());
  settings.entry.currentData.CQREPEAT10 = dialog.CqPauseTenths();
  settings.entry.currentData.CQREPEATN = dialog.CqRepeatN();
  l.setCqPause(dialog.CqPauseTenths());
  if (StoreCwSettings(ini, settings, dialog.Edited(), extras, dialog.Extras()))
    box.Show(J("ボタン幅が変更されました。設定値を有効にするためにはQUELBRIXを再起動してください"), kAppCaption,
             MB_OK | MB_ICONEXCLAMATION);
  l.refreshKeyingState();
  // Must follow the store, since it reads the live settings. It also replaces the trial speed,
  // pitch and extension that Test may have left in the keyer.
  keyer.ApplySettings(CwKeyerSettingsFrom(settings.station));
  // The texts and captions (their syntax was checked by the dialog's OK).
  const CwMessageTable messages =
      CwMessageTableOf(dialog.Messages(), settings.station.cw.DA_NUM_MAX, settings.station.cw.DB_NUM_MAX);
  // The $a and $b periods in this table come from the settings just stored. The same table goes to
  // the file and to the keyer, so the two agree.
  messages.Store(ini);
  StoreCwButtonCaptions(ini, dialog.Messages().captions);
  keyer.SetCwMessages(messages);

  // The keying ports: closed and opened again only when the path or a port changed.
  auto state = [&l](const StationSettings::Cw& cw) {
    KeyingPortsState k;
    k.path = cw.CW_PORT;
    k.com = cw.COM;
    k.serialTx2 = cw.SerialTX2;
    k.comTx = {cw.COMTX2, cw.COMTX3, cw.COMTX4};
    // Adds the ports open now. Both states are taken after OK, so neither describes the ports as
    // they were before the dialog; the old and new settings make the difference between them.
    l.openPorts(k);
    return k;
  };
  // For example, going from COM 3 to COM 5 on the same path reopens the ports, while changing only
  // the speed leaves them open.
  if (!KeyingPortsUnchanged(state(before.station.cw), state(settings.station.cw))) l.reopenPorts();

  // The side tone follows DirectX.
  if (before.station.cw.DirectX == 0 && settings.station.cw.DirectX == 1)
    l.sideTone->InitCwToneMonitor(l.programFolder);
  // Only a change from 0 to 1 or from 1 to 0 touches the monitor, so OK with the box unchanged
  // neither starts it twice nor releases it.
  if (before.station.cw.DirectX == 1 && settings.station.cw.DirectX == 0) l.sideTone->ReleaseCwToneMonitor();
  if (before.station.cw.USBIF_CALLBACK != settings.station.cw.USBIF_CALLBACK)
    box.Show(J("USBIF4CWのパドル操作に関する設定が変更されました。\r\n設定を有効にするためには、QUELBRIXの再起動が必要です。"),
             kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  // The keyer writes its own messages, so this must come after SetCwMessages or the contest's file
  // would get the old texts.
  if (settings.station.cw.CWMSGCONTEST == 1) keyer.SaveCwMessageFile(l.programFolder, l.contest, ini);
  l.refreshView();
}

}  // namespace qbx
