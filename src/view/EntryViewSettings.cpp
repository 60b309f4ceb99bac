#include "view/EntryViewSettings.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {

EntryViewSettings LoadEntrySettings(const IniStore& ini) {
  EntryViewSettings s;
  const char* cd = "CurrentData";
  auto get = [&](const char* section, const char* key, int& v) { v = ini.GetInt(section, key, v); };
  get(cd, "Mode", s.mode);
  get(cd, "Frequency", s.band);
  get(cd, "Multi", s.contest);
  get(cd, "SMode", s.serialMode);
  get(cd, "DupeMode", s.dupeMode);
  get(cd, "JMode", s.jMode);
  get(cd, "EnterKeyMode", s.enterKeyMode);
  get(cd, "SpaceKeyMode", s.spaceKeyMode);
  get(cd, "SendEnterSP", s.spEnterMode);
  get(cd, "FreqInputEnable", s.freqInputEnable);
  get(cd, "DupeRecMode", s.dupeRecMode);
  get(cd, "DupeRecDlg", s.dupeRecDlg);
  get(cd, "RecRunOnly", s.recRunOnly);
  get(cd, "ErrorMultiRecDlg", s.errorMultiRecDlg);
  get(cd, "BeepMode", s.beepMode);
  get(cd, "GetMynumMode", s.getMynumMode);
  get(cd, "selgetnum", s.selgetnum);
  get(cd, "PCKAutoMode", s.pckAutoMode);
  get(cd, "KenPckAuto", s.kenPckAuto);
  get(cd, "Kenconv", s.kenconv);
  get(cd, "WWzoneAuto", s.wwZoneAuto);
  get(cd, "MyRST599", s.myRst599);
  get(cd, "UrRST599", s.urRst599);
  get(cd, "QSOdataSave", s.qsoDataSave);
  get(cd, "InputWidth", s.inputWidth);
  get(cd, "RemEntity", s.remEntity);
  get(cd, "FSMode", s.fsMode);
  get(cd, "MULTI_TWO", s.multiTwo);
  get(cd, "MULTI_TWOTX", s.multiTwoTx);
  get(cd, "SendEnterSPNR", s.sendEnterSpNr);
  get(cd, "SendEnterSPCall", s.sendEnterSpCall);
  get(cd, "SendEnterSPMyRST", s.sendEnterSpMyRst);
  get(cd, "Timer10mMode", s.timer10mMode);
  get(cd, "Timer10mWarn", s.timer10mWarn);
  get(cd, "DispMyRSTpart", s.dispMyRstPart);
  get(cd, "QSOcache", s.qsoCache);
  get(cd, "QsoWindowMulFlag", s.qsoWindowMulFlag);
  get(cd, "DupeUTC", s.dupeUtc);
  get(cd, "YearDisp", s.yearDisp);
  get(cd, "1R8MHz", s.band18MHz);
  get(cd, "CWWPM", s.cwWpm);
  get("CW", "dotNoGo", s.dotNoGo);
  get("CW", "RunReturnF6", s.runReturnF6);
  get("Partial", "KCJconv", s.kcjConv);
  get("RIGCTL", "ONOFF", s.rigControl);
  get("RIGCTL", "RIG", s.rig);
  get("RIGCTL", "REMFREQ", s.remFreq);
  get("RTTY", "Rembps", s.remBps);
  get("SOUND", "RecOnOff", s.recOnOff);
  s.kyoseiCtrl = ini.GetString("REM", "KYOSEI_CTRL", s.kyoseiCtrl);
  s.kyoseiShift = ini.GetString("REM", "KYOSEI_SHIFT", s.kyoseiShift);
  return s;
}

}  // namespace qbx
