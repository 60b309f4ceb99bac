/*
 * Turns key actions into their names and fills the router's settings from the ini store. The
 * settings come in two groups: a full read builds a fresh KeySettings and ends by calling the
 * per-press read, which can also run alone to refresh a few fields of an existing one.
 */
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/KeyRouter.h"

namespace qbx {

// The action list expands into one case per entry, so a new entry in QBX_KEY_ACTIONS gets its name
// here without an edit; KeyAction::OnCqButton gives "OnCqButton". The result is a string literal,
// so callers must not free it.
const char* KeyActionName(KeyAction action) {
  switch (action) {
#define QBX_KEY_ACTION_NAME(name) \
  case KeyAction::name:           \
    return #name;
    QBX_KEY_ACTIONS(QBX_KEY_ACTION_NAME)
#undef QBX_KEY_ACTION_NAME
  }
  // Reached only by a value outside the enumeration, such as a bad cast.
  return "?";
}

// Overwrites just these seven fields and leaves the rest of s as it was, so s must already hold a
// full read.
void ReadKeyPressSettings(const IniStore& ini, KeySettings& s) {
  s.pttCtl = ini.GetInt("CW", "PTTCtl", 1);
  s.yaesuGet = ini.GetInt("RIGCTL", "YaesuGet", 0);
  s.icomGet = ini.GetInt("RIGCTL", "IcomGet", 0);
  s.tentecGet = ini.GetInt("RIGCTL", "TentecGet", 0);
  s.kenwoodGet = ini.GetInt("RIGCTL", "KenwoodGet", 0);
  s.ctrlF2Time = ReadIntSetting(ini, "SOUND", "CtrlF2_Time");
  // The recording switch changes in the recording settings while the program runs.
  s.recOnOff = ReadIntSetting(ini, "SOUND", "RecOnOff");
}

KeySettings ReadKeySettings(const IniStore& ini) {
  KeySettings s;
  s.tabCanMode = ini.GetInt("CurrentData", "TabCanMode", 0);
  s.tabUndoMode = ini.GetInt("CurrentData", "TabUndoMode", 0);
  s.copyCallKey = ini.GetInt("BandMap", "CopyCallKey", 0);
  s.rtsKey = ini.GetInt("RIGOUT", "RTSKEY", 0);
  s.pttKeyCtrlX = ini.GetInt("CW", "PTT_Key_CtrlX", 0);
  s.pttKeyContOn = ini.GetInt("CW", "PTT_Key_ContON", 0);
  // No fallback is passed here, unlike the GetInt calls.
  s.homeKeyTimer = ReadIntSetting(ini, "CW", "HOMEKEYTIMER");
  s.spaceKeyMode = ini.GetInt("CurrentData", "SpaceKeyMode", 0);
  s.escCwStopMode = ini.GetInt("CurrentData", "EscCWStopMode", 1);
  s.needCtrlF3 = ini.GetInt("CurrentData", "NeedCtrlF3", 0);
  s.myImeMode = ini.GetInt("CurrentData", "MyIMEMode", 1);
  s.cqIfNoCall = ini.GetInt("CurrentData", "CQifnoCall", 1);
  s.freqInputEnable = ini.GetInt("CurrentData", "FreqInputEnable", 1);
  s.jMode = ini.GetInt("CurrentData", "JMode", 0);
  s.runCwWpmDef = ini.GetInt("CW", "RunCWWPMdef", 0);
  s.wpmDef = ini.GetInt("CW", "WPM_DEF", 24);
  s.runReturnF6 = ini.GetInt("CW", "RunReturnF6", 0);
  s.stopWhileCq = ini.GetInt("CW", "Stop_while_CQ", 0);
  s.cwPort = ini.GetInt("CW", "CW_PORT", 0);
  s.rigOn = ini.GetInt("RIGCTL", "ONOFF", 0);
  s.enableCqFreq = ini.GetInt("RIGCTL", "EnableCQfreq", 0);
  s.cq12Enable = ini.GetInt("CurrentData", "CQ12enable", 0);
  s.yaesuTime = ReadIntSetting(ini, "RIGCTL", "YaesuTime");
  s.icomTime = ReadIntSetting(ini, "RIGCTL", "IcomTime");
  s.tentecTime = ReadIntSetting(ini, "RIGCTL", "TentecTime");
  s.kenwoodTime = ReadIntSetting(ini, "RIGCTL", "KenwoodTime");
  s.xferRun = ini.GetInt("RTTY", "XferRun", 0);
  s.tooltipMain = ini.GetInt("Settings", "Tooltipmain", 1);
  // Shares the per-press keys and their defaults, so both reads agree.
  ReadKeyPressSettings(ini, s);
  return s;
}

}  // namespace qbx
