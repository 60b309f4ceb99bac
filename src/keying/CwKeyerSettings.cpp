/*
 * Flattens the station's [CW] values into the one structure the keyer works from. Most are copied
 * as they are; the WinKeyer flag is derived from the port, and the message and abbreviation tables
 * are built from the whole station settings.
 */
#include "keying/CwKeyerSettings.h"

#include "settings/catalogue/ViewSettings.h"

namespace qbx {

CwKeyerSettings CwKeyerSettingsFrom(const StationSettings& station) {
  const StationSettings::Cw& cw = station.cw;
  CwKeyerSettings s;
  s.cwPort = cw.CW_PORT;
  s.speed = cw.Speed;
  s.secondSpeed = cw.SecondSpeed;
  s.thirdSpeed = cw.ThirdSpeed;
  s.speedChange = cw.SpeedChange;
  s.pitch = cw.Pitch;
  s.spc = cw.SPC;
  s.firstExt = cw.k1ST_EXT;
  s.txDelay = cw.TXDELAY;
  s.pttDelay = cw.PTTDELAY;
  s.pttCtl = cw.PTTCtl;
  s.beep = cw.Beep;
  s.usbifPttRig2 = cw.USBIF_PTTRIG2;
  s.pwmStep = cw.PWM_STEP;
  s.winkeySpdchg = cw.WINKEY_SPDCHG;
  s.winkeySpeedH = cw.WINKEY_SPEEDH;
  s.winkeySpeedL = cw.WINKEY_SPEEDL;
  s.amdKey = cw.AMD_KEY;
  s.cqMessage = cw.CQ;
  CwMacroSettings& m = s.macros;
  m.zeroCode = cw.k0CODE;
  m.leadingZeroCode = cw.k001_0CODE;
  m.oneToA = cw.k1toA_conv;
  m.nineToN = cw.k9toN_conv;
  m.spaceAdd = cw.SPACE_ADD;
  m.spaceHalf = cw.SPACE_HALF;
  m.gm = cw.GM;
  m.ga = cw.GA;
  m.ge = cw.GE;
  m.daNumMax = cw.DA_NUM_MAX;
  m.dbNumMax = cw.DB_NUM_MAX;
  m.daText = cw.CW_DA;
  m.dbText = cw.CW_DB;
  m.eText = cw.CW_DE;
  // Port 3 selects the WinKeyer. ExpandCwMacros then puts both characters of a $j prosign after
  // the marker, where other ports get the marker alone.
  m.winKeyer = cw.CW_PORT == 3;
  s.messages = CwMessageTable::FromSettings(station);
  s.useMessages = true;
  s.abbreviations = CwAbbreviationTable::FromSettings(station);
  return s;
}

}  // namespace qbx
