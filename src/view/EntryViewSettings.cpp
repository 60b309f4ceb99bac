/*
 * Flattens the loaded settings catalogue into the plain struct the view works from.
 * LoadEntrySettings starts from the defaults, loads the settings file over them and passes the
 * result to EntryViewSettingsFrom, which copies value by value. The struct is a snapshot: a later
 * change to the catalogue does not reach it, which is why a contest choice has to write to both.
 */
#include "view/EntryViewSettings.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/ViewSettings.h"
#include "view/RemarkTexts.h"

namespace qbx {

// Values are taken over unchanged, with no range check or conversion here. The ini store should be
// the one the catalogue was loaded from, because a few values are read straight from it.
EntryViewSettings EntryViewSettingsFrom(const ViewSettings& v, const IniStore& ini) {
  const EntrySettings::CurrentData& cd = v.entry.currentData;
  const StationSettings& st = v.station;
  EntryViewSettings s;
  s.mode = cd.Mode;
  s.band = cd.Frequency;
  s.contest = cd.Multi;
  s.serialMode = cd.SMode;
  s.dupeMode = cd.DupeMode;
  s.jMode = cd.JMode;
  s.enterKeyMode = cd.EnterKeyMode;
  s.spaceKeyMode = cd.SpaceKeyMode;
  // The field and key names differ here: spEnterMode is SendEnterSP, not to be mixed up with the
  // SendEnterSPNR, SendEnterSPCall and SendEnterSPMyRST values below.
  s.spEnterMode = cd.SendEnterSP;
  s.freqInputEnable = cd.FreqInputEnable;
  s.dupeRecMode = cd.DupeRecMode;
  s.dupeRecDlg = cd.DupeRecDlg;
  s.recRunOnly = cd.RecRunOnly;
  s.errorMultiRecDlg = cd.ErrorMultiRecDlg;
  s.beepMode = cd.BeepMode;
  s.getMynumMode = cd.GetMynumMode;
  s.selgetnum = cd.selgetnum;
  s.pckAutoMode = cd.PCKAutoMode;
  s.kenPckAuto = cd.KenPckAuto;
  s.kenconv = cd.Kenconv;
  s.wwZoneAuto = cd.WWzoneAuto;
  s.myRst599 = cd.MyRST599;
  s.urRst599 = cd.UrRST599;
  s.qsoDataSave = cd.QSOdataSave;
  s.inputWidth = cd.InputWidth;
  s.remEntity = cd.RemEntity;
  s.fsMode = cd.FSMode;
  s.multiTwo = cd.MULTI_TWO;
  s.multiTwoTx = cd.MULTI_TWOTX;
  s.sendEnterSpNr = cd.SendEnterSPNR;
  s.sendEnterSpCall = cd.SendEnterSPCall;
  s.sendEnterSpMyRst = cd.SendEnterSPMyRST;
  s.timer10mMode = cd.Timer10mMode;
  s.timer10mWarn = cd.Timer10mWarn;
  s.dispMyRstPart = cd.DispMyRSTpart;
  s.qsoCache = cd.QSOcache;
  s.qsoWindowMulFlag = cd.QsoWindowMulFlag;
  s.dupeUtc = cd.DupeUTC;
  s.editPos = cd.EditPos;
  s.editIllegal = cd.EditIllegal;
  // Comes from the general settings section, not from currentData like its neighbours.
  s.autoRstConv = v.entry.settings.Auto_RST_Conv;
  s.yearDisp = cd.YearDisp;
  // Kept as a number; the band caption and the plain QSO line compare it with 1, so any other
  // value counts as off there.
  s.band18MHz = cd.k1R8MHz;
  s.cwWpm = cd.CWWPM;
  s.freqColour = v.colours.mainColor.Freq;
  s.wpmColour = v.colours.mainColor.WPM;
  s.dotNoGo = st.cw.dotNoGo;
  s.runReturnF6 = st.cw.RunReturnF6;
  s.kcjConv = v.entry.partial.KCJconv;
  s.arrowCopy = v.entry.partial.ArrowCopy;
  s.dispDir = v.entry.partial.DispDir;
  s.enableFindPartial = v.entry.partial.EnableFindPartial;
  s.rigControl = st.rigctl.ONOFF;
  s.remFreq = st.rigctl.REMFREQ;
  // Rows are bands and columns are modes. The bounds of rigf also serve antf because both tables
  // have kBandCount by kModeCount entries; the catalogue's tables must cover the same range.
  for (std::size_t b = 0; b < s.rigf.size(); ++b) {
    for (std::size_t m = 0; m < s.rigf[b].size(); ++m) {
      s.rigf[b][m] = st.rigctl.RIGF[b][m];
      s.antf[b][m] = st.rigctl.ANTF[b][m];
    }
  }
  s.readWait = st.rigctl.ReadWait;
  s.autoCall = st.rigctl.AUTOCALL;
  s.autoCallNoJa = st.rigctl.AUTOCALL_NOJA;
  s.noRigSet = v.cluster.telnetSetting.NORIGSET;
  s.remSet = v.cluster.telnetSetting.REMSET;
  s.cwWpmSet = v.cluster.telnetSetting.CW_WPMSET;
  s.remBps = st.rtty.Rembps;
  // Read at the time of the call, so it shows what the ini store holds now, even if the catalogue
  // was loaded earlier.
  s.recOnOff = ReadIntSetting(ini, "SOUND", "RecOnOff");
  const RemarkTexts rem = ReadRemarkTexts(ini);
  s.kyoseiCtrl = rem.kyoseiCtrl;
  s.kyoseiShift = rem.kyoseiShift;
  return s;
}

// The catalogue is a local that ends with this call; the returned struct holds its own copies and
// does not depend on it.
EntryViewSettings LoadEntrySettings(const IniStore& ini) {
  ViewSettings v = DefaultViewSettings();
  LoadSettings(ini, v, true);
  return EntryViewSettingsFrom(v, ini);
}

}  // namespace qbx
