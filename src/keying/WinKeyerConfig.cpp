/*
 * Copies the WinKeyer's values out of the station settings, one by one and without checking or
 * correcting them.
 */
#include "keying/WinKeyerConfig.h"

#include "settings/catalogue/ViewSettings.h"

namespace qbx {

WinKeyerSettings WinKeyerSettingsFrom(const StationSettings& station) {
  const StationSettings::Cw& cw = station.cw;
  // A field that is not assigned below keeps its initial value, so a new setting needs its own
  // line here.
  WinKeyerSettings s;
  s.out = cw.WINKEY_OUT;
  s.outNoRig = cw.WINKEY_OUT_NORIG;
  s.wk1Pin5 = cw.WINKEY_WK1_PIN5;
  s.buttons[0] = cw.WINKEY_BTN0;
  s.buttons[1] = cw.WINKEY_BTN1;
  s.buttons[2] = cw.WINKEY_BTN2;
  s.buttons[3] = cw.WINKEY_BTN3;
  s.monFreq = cw.WINKEY_MONFREQ;
  s.speedChange = cw.WINKEY_SPDCHG;
  s.speedH = cw.WINKEY_SPEEDH;
  s.speedL = cw.WINKEY_SPEEDL;
  s.beep = cw.Beep;
  s.pttCtl = cw.PTTCtl;
  s.txDelay = cw.TXDELAY;
  s.pttDelay = cw.PTTDELAY;
  s.firstExt = cw.k1ST_EXT;
  s.pitch = cw.Pitch;
  return s;
}

}  // namespace qbx
