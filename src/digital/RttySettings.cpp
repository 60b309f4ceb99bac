/*
 * Fills one RttySettings from the store in a single pass, number by number and text by text, using
 * two short helpers for the [RTTY] and [Settings] sections. The result is a copy with no link back
 * to the store, so a caller that must see a later change loads again.
 */
#include "digital/RttySettings.h"

#include <algorithm>

#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

RttySettings LoadRttySettings(const IniStore& ini) {
  auto rtty = [&ini](const char* key) { return ReadIntSetting(ini, "RTTY", key); };
  auto size = [&ini](const char* key) { return ReadIntSetting(ini, "Settings", key); };
  RttySettings s;
  s.timeStamp = rtty("TimeStamp");
  s.rttyLog = rtty("RttyLog");
  s.copyNotepad = rtty("CopyNotepad");
  s.callFontSize = rtty("CallFontSize");
  s.txFontReduce = rtty("TxFontReduce");
  s.homeBand = rtty("HOMEBAND");
  s.keySendTogether = rtty("KeySendTogether");
  s.rxTopDisp = rtty("RxTopDisp");
  s.qtcOption = rtty("4bt_3rd_noregist");
  s.noQtc = ReadTextSetting(ini, "RTTY", "NQTC");
  // A stored value outside the range moves to the nearer end: 20 becomes 96 and 300 becomes 255.
  // Code that uses the opacity can therefore rely on 96-255.
  s.buttonOpacity = std::clamp(rtty("RttyBtTransp"), 96, 255);
  s.buttonTooltip = rtty("RYbtTooltip");
  // The keys count from 1 and the array from 0, so i = 0 reads RYbtBTname1.
  for (std::size_t i = 0; i < s.buttonCaptions.size(); ++i)
    s.buttonCaptions[i] = ReadTextSetting(ini, "RTTY", "RYbtBTname" + std::to_string(i + 1));
  s.terminalWidth = size("MMTTYwsizex");
  s.terminalHeight = size("MMTTYwsizey");
  s.buttonsWidth = size("RYbtsizex");
  s.buttonsHeight = size("RYbtsizey");
  s.callListWidth = size("RYCallsizex");
  s.callListHeight = size("RYCallsizey");
  s.windowAutoFit = size("WindowAutoFit");
  s.currentBoxColour = static_cast<ColorRef>(ReadIntSetting(ini, "QSOWinColor", "QTC"));
  s.dupeColour = static_cast<ColorRef>(ReadIntSetting(ini, "RTTYColor", "Dupe"));
  s.fldigi = rtty("Fldigi");
  s.fldigiHost = ReadTextSetting(ini, "RTTY", "FldigiHost");
  s.fldigiPort = rtty("FldigiPort");
  s.fldigiPath = ReadTextSetting(ini, "RTTY", "FldigiPath");
  s.fldigiArgs = ReadTextSetting(ini, "RTTY", "FldigiArgs");
  s.fldigiMode = ReadTextSetting(ini, "RTTY", "FldigiMode");
  s.fldigiCarrier = rtty("FldigiCarrier");
  return s;
}

}  // namespace qbx
