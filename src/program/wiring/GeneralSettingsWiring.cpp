/*
 * Runs the three settings commands: the general settings dialog, the bands and modes of the
 * pickers, and the output limit. Each follows the same path: a dialog is filled from the live
 * settings or the file, Cancel returns without storing, and OK stores the result and reports a
 * file that could not be written. A failed write in the general settings or the output limit does
 * not stop the rest of the OK work. The general settings reach the other subsystems through hooks,
 * which test the view and the frame for null when they run.
 */
#include "program/wiring/GeneralSettingsWiring.h"

#include <array>

#include "app/AppStartup.h"
#include "app/SettingsFileName.h"
#include "contest/OfficialContestName.h"
#include "digital/DigitalComponent.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "scoring/LogCounters.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"
#include "settings/etc/FreqModeFilter.h"
#include "settings/ui/DlgSetEtc.h"
#include "station/So2rConsole.h"
#include "view/EntryView.h"
#include "view/GeneralSettingsApply.h"
#include "view/ui/DlgFMset.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramOtherCommands.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/ScoringWiring.h"
#include "windows/CommonDialogs.h"
#include "windows/ui/CommonDialogsQt.h"

namespace qbx {

namespace {

// The names looked up for the view's current contest are converted from CP932 to UTF-8 before the
// caption is made from them. p.view is used unchecked; ShowGeneralSettings tests it first.
std::string Caption(ProgramParts& p) {
  std::vector<std::string> names;
  LookupOfficialContestName(p.folder, p.view->State().contest, p.ini, names);
  for (std::string& n : names) n = Cp932ToUtf8(n);
  return SetEtcCaption(names);
}

void FillDialog(CDlgFMset& dialog, const FreqModeFlags& flags) {
  for (int i = 0; i < CDlgFMset::kModeCount; ++i) dialog.modeFlags[i] = flags.mode[i];
  for (int b = 0; b < CDlgFMset::kBandCount; ++b) dialog.bandFlags[b] = flags.band[b];
}

// The reverse of FillDialog: both copy by index up to the dialog's own counts, so the flags and
// the dialog must number modes and bands alike.
FreqModeFlags FlagsOf(const CDlgFMset& dialog) {
  FreqModeFlags f;
  for (int i = 0; i < CDlgFMset::kModeCount; ++i) f.mode[i] = dialog.modeFlags[i];
  for (int b = 0; b < CDlgFMset::kBandCount; ++b) f.band[b] = dialog.bandFlags[b];
  return f;
}

}  // namespace

// Without a view nothing is connected. The source reads CQREPEAT10 at each question, so a value
// changed while the settings dialog is open counts at once.
void WireGeneralSettings(ProgramParts& p) {
  if (!p.view) return;
  p.view->Running().SetCqRepeatIntervalSource([&p] { return p.settings.entry.currentData.CQREPEAT10; });
}

// False tells the caller that the command is not one of these. A cancelled dialog still gives
// true, since the command was carried out.
bool OnGeneralSettingsCommand(ProgramParts& p, const GeneralSettingsReach& reach, int command) {
  switch (command) {
    case kCmdGeneralSettings: ShowGeneralSettings(p, reach, 0); return true;
    case kCmdFreqModeButtonSettings: OnFreqModeButtonSettings(p); return true;
    case kCmdOutputModeFreqLimit: OnOutputModeFreqLimit(p, reach.scoring); return true;
    default: return false;
  }
}

// The links keep references to the parts and to other, so both must outlive the dialog that holds
// them.
SetEtcDialogLinks SetEtcLinksFor(ProgramParts& p, ProgramOtherCommands& other) {
  SetEtcDialogLinks links;
  links.settings = &p.settings;
  links.ini = &p.ini;
  links.browseFolder = [&p](std::string& folder) {
    if (!p.commonDialogs) return false;
    std::string chosen;
    // A result other than 1 counts as no choice. folder is written after that test, so the
    // caller's text survives a cancelled picker.
    if (p.commonDialogs->BrowseForFolder(p.settings.entry.currentData.BACKUPPATH, chosen, 0) != 1) return false;
    folder = chosen;
    return true;
  };
  links.lookupProgram = [&other] { other.Lookup().OnLookupProgramButton(); };
  // The running repeat takes the new pause at once, as the next start does.
  links.repeatIntervalChanged = [&p](int tenths) { p.timerState.cqRepeat.pause = tenths; };
  return links;
}

// The captures for the digital component and the console bind to the objects that reach refers to,
// not to reach itself, so the hooks stay valid after that struct is gone.
GeneralSettingsHooks GeneralSettingsHooksFor(ProgramParts& p, const GeneralSettingsReach& reach) {
  GeneralSettingsHooks hooks;
  hooks.applyTopMost = [&p](bool) {
    if (p.frame) p.frame->ApplyTopMost();
  };
  hooks.tooltips = [&p](bool on) {
    if (p.view) p.view->RemarkButtons().ShowTooltips(on);
  };
  hooks.partialWindowOpen = [&p] { return p.dupe.IsPartialWindowOpen() != 0; };
  hooks.refillPartial = [&p](const std::string& call) { p.dupe.FillPartialCheckList(call, 0); };
  hooks.updateRttyCqButton = [&digital = reach.digital] { digital.UpdateRttyCqButton(); };
  hooks.refreshConsoles = [&so2r = reach.so2r] { so2r.ShowCqRepeatSettings(); };
  hooks.qsoCacheSwitch = [&p](int oldOn, int newOn) {
    p.dupe.Cache().OnSwitchChanged(oldOn, newOn, p.doc.GetQsoList());
  };
  return hooks;
}

// The model is loaded from the settings and the file before the dialog is built on it. After OK
// the dialog reports through AfterOk what was done, and ApplyGeneralSettingsOk carries that into
// the view, the timers and the hooks.
void ShowGeneralSettings(ProgramParts& p, const GeneralSettingsReach& reach, int startPage) {
  if (!p.view) return;
  CEntryView& view = *p.view;
  SetEtcContext ctx;
  ctx.contest = view.State().contest;
  ctx.oldJarlRules = view.StartupState().oldRuleFlag;
  ctx.instanceIndex = GetInstanceIndex(p.ini.Path());
  ctx.callBox = view.BoxText(kCtlCallBox);
  SetEtcModel model(ctx);
  model.Load(p.settings, p.ini);

  CDlgSetEtc dialog(model, SetEtcLinksFor(p, reach.other), startPage, Caption(p), p.FrameWidget());
  if (dialog.exec() != QDialog::Accepted) return;
  // This warns and goes on: the new values still apply to the running program, as the message
  // tells the user.
  if (!dialog.AfterOk().fileWritten)
    p.box.Show(J("設定ファイルに書き込めませんでした。変更はこの起動の間だけ有効です。"), kAppCaption,
               MB_OK | MB_ICONEXCLAMATION);

  ApplyGeneralSettingsOk(view, dialog.AfterOk(), p.settings, p.ini, p.timerState.settings,
                         GeneralSettingsHooksFor(p, reach));
}

// The dialog starts from the flags in the settings file. On OK the choice goes to both
// p.settings.entry and the file, and a failed write is reported.
void OnFreqModeButtonSettings(ProgramParts& p) {
  CDlgFMset dialog(0, false, true, p.FrameWidget());
  FillDialog(dialog, ReadFreqModeButtons(p.ini));
  if (dialog.exec() != QDialog::Accepted) return;
  if (!StoreFreqModeButtons(p.settings.entry, p.ini, FlagsOf(dialog)))
    p.box.Show(J("設定ファイルに書き込めませんでした。"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
}

void OnOutputModeFreqLimit(ProgramParts& p, ScoringWiring& scoring) {
  CDlgFMset dialog(1, true, true, p.FrameWidget());
  FillDialog(dialog, OutputLimitFlags(p.settings.entry));
  dialog.saveFlag = ReadIntSetting(p.ini, "FreqModeLim", "SAVE");
  // The bands and modes of the log, blue.
  const LogBandModeFlags inLog = UpdateBandsModesInLog(p.doc.GetQsoList());
  std::array<int, CDlgFMset::kModeCount> modes{};
  // The log counts by mode code while the dialog has its own mode index. A code with a negative
  // index has no place in the dialog and is skipped; codes that share an index would set the same
  // mark, which is 1 however many QSOs there are.
  for (int code = 0; code < kModeCount; ++code) {
    const int i = FreqModeLimModeIndex(code);
    if (i >= 0 && inLog.mode[code] != 0) modes[i] = 1;
  }
  std::array<int, CDlgFMset::kBandCount> bands{};
  // The log and the dialog have separate band counts, so the loop ends at the smaller one. Bands
  // beyond it keep the 0 from the initialiser.
  for (int b = 0; b < kBandCount && b < CDlgFMset::kBandCount; ++b) bands[b] = inLog.band[b];
  dialog.MarkInLog(bands, modes);
  if (dialog.exec() != QDialog::Accepted) return;

  // Three outcomes follow: a failed write gives the warning, a saved limit gives its own message,
  // and a limit applied without saving shows nothing.
  const OutputLimitResult r = ApplyOutputLimit(p.settings.entry, p.ini, FlagsOf(dialog), dialog.saveFlag);
  if (!r.fileWritten)
    p.box.Show(J("設定ファイルに書き込めませんでした。限定条件はこの起動の間だけ有効です。"), kAppCaption,
               MB_OK | MB_ICONEXCLAMATION);
  else if (r.saved)
    p.box.Show(J(OutputLimitSavedMessage()), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  // Recounted after every OK, also when the file could not be written, because the limit is in
  // force for this run either way.
  scoring.ScoreWindows().OnViewPoints(true);
}

}  // namespace qbx
