/*
 * Brings a running entry view in line with newly stored settings. TakeGeneralSettings builds a
 * complete fresh set and copies chosen fields into the live settings, the entry state and the
 * timers. ApplyGeneralSettingsOk calls it first and then works through the flags in SetEtcAfterOk,
 * reaching the main window and other windows through hooks that may be left empty.
 */
#include "view/GeneralSettingsApply.h"

#include "app/BandCode.h"
#include "platform/Cp932.h"
#include "view/EntryView.h"
#include "view/EntryViewSettings.h"
#include "view/ViewTimers.h"

namespace qbx {

void TakeGeneralSettings(CEntryView& view, const ViewSettings& settings, const IniStore& ini,
                         ViewTimerSettings& timers) {
  // The fresh set is complete, but only the fields listed below are copied. A new field of the
  // dialog must be added here, or the running view keeps its old value.
  const EntryViewSettings fresh = EntryViewSettingsFrom(settings, ini);
  EntryViewSettings& s = view.Settings();
  // The entry state (mode, band, contest) and the other dialogs' settings stay as they are.
  s.serialMode = fresh.serialMode;
  s.dupeMode = fresh.dupeMode;
  s.jMode = fresh.jMode;
  s.enterKeyMode = fresh.enterKeyMode;
  s.spaceKeyMode = fresh.spaceKeyMode;
  s.freqInputEnable = fresh.freqInputEnable;
  s.dupeRecMode = fresh.dupeRecMode;
  s.dupeRecDlg = fresh.dupeRecDlg;
  s.recRunOnly = fresh.recRunOnly;
  s.errorMultiRecDlg = fresh.errorMultiRecDlg;
  s.beepMode = fresh.beepMode;
  s.getMynumMode = fresh.getMynumMode;
  s.selgetnum = fresh.selgetnum;
  s.pckAutoMode = fresh.pckAutoMode;
  s.kenPckAuto = fresh.kenPckAuto;
  s.kenconv = fresh.kenconv;
  s.wwZoneAuto = fresh.wwZoneAuto;
  s.myRst599 = fresh.myRst599;
  s.urRst599 = fresh.urRst599;
  s.qsoDataSave = fresh.qsoDataSave;
  s.inputWidth = fresh.inputWidth;
  s.remEntity = fresh.remEntity;
  s.fsMode = fresh.fsMode;
  s.multiTwo = fresh.multiTwo;
  s.multiTwoTx = fresh.multiTwoTx;
  s.timer10mMode = fresh.timer10mMode;
  s.timer10mWarn = fresh.timer10mWarn;
  s.dispMyRstPart = fresh.dispMyRstPart;
  s.qsoCache = fresh.qsoCache;
  s.dupeUtc = fresh.dupeUtc;
  s.yearDisp = fresh.yearDisp;
  s.band18MHz = fresh.band18MHz;
  s.cwWpm = fresh.cwWpm;
  s.kcjConv = fresh.kcjConv;
  s.arrowCopy = fresh.arrowCopy;
  s.dispDir = fresh.dispDir;
  s.enableFindPartial = fresh.enableFindPartial;
  // These four values are held in the entry state as well as in the settings, so both copies must
  // change together.
  EntryState& state = view.State();
  state.serialMode = fresh.serialMode;
  state.dupeMode = fresh.dupeMode;
  state.jMode = fresh.jMode;
  state.freqInputEnable = fresh.freqInputEnable;
  // The keys take the file's new values at the next key.
  view.Keys().ReloadKeySettings();
  const auto& cd = settings.entry.currentData;
  timers.dupeUtc = cd.DupeUTC;
  timers.cq12Enable = cd.CQ12enable;
  timers.cq1Num = cd.CQ1_num;
  timers.cq2Num = cd.CQ2_num;
}

void ApplyGeneralSettingsOk(CEntryView& view, const SetEtcAfterOk& after, const ViewSettings& settings,
                            const IniStore& ini, ViewTimerSettings& timers, const GeneralSettingsHooks& hooks) {
  // The copies come first because later steps read them: the band text below, for example, depends
  // on the new band18MHz.
  TakeGeneralSettings(view, settings, ini, timers);
  // The pages' steps, in page order.
  if (after.setCallBox) {
    // The Call box is set before the partial list is refilled further down, so the refill works on
    // the new call.
    view.SetBoxText(kCtlCallBox, after.callBoxText);
    if (after.focusCallBox) view.FocusCallBox();
  }
  if (!after.cancelCaption.empty()) view.SetBoxText(kCtlCancel, J(after.cancelCaption));
  if (hooks.applyTopMost) hooks.applyTopMost(after.topMost);
  if (hooks.tooltips) hooks.tooltips(after.tooltips == 1);
  if (after.resetBearing) {
    view.Lines().SetBearing(-1);
    view.Lines().ResetShownBearing();
  }
  // The window is asked whether it is open only when a refill is wanted, and a missing hook skips
  // the step.
  if (after.refillPartial && hooks.partialWindowOpen && hooks.partialWindowOpen() && hooks.refillPartial)
    hooks.refillPartial(CutCp932(view.BoxText(kCtlCallBox), 19));
  if (after.refillQsoList) view.List().FillQsoList();
  if (after.showBandText)
    view.SetBoxText(kCtlBand, BandText(view.State().band, view.Settings().band18MHz != 0));
  if (after.deleteCqMarkers) {
    view.Running().DeleteCqMarker(1);
    view.Running().DeleteCqMarker(2);
  }
  // The runner's steps.
  view.RefreshAllWindows();
  view.ShowModeText();
  if (hooks.updateRttyCqButton) hooks.updateRttyCqButton();
  // The hook runs only when the value really changed; pressing OK with the same cache setting does
  // not switch it again.
  if (after.oldQsoCache != after.newQsoCache && hooks.qsoCacheSwitch)
    hooks.qsoCacheSwitch(after.oldQsoCache, after.newQsoCache);
  if (hooks.refreshConsoles) hooks.refreshConsoles();
}

}  // namespace qbx
