/*
 * Reads the telnet windows' settings from the ini store into one plain struct, each value through
 * the catalogue's readers, with a key built per button or session where there are several.
 */
#include "cluster/TelnetSettings.h"

#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

std::string TelnetHostKey(int session) { return session == 0 ? std::string("Host") : "Host" + std::to_string(session); }

TelnetSettings LoadTelnetSettings(const IniStore& ini) {
  TelnetSettings s;
  for (int k = 1; k <= kTelnetMacroButtons; ++k) {
    // Button keys count from 1 and the arrays from 0: key 11 fills slot 10.
    const auto i = static_cast<std::size_t>(k - 1);
    s.buttonLabels[i] = ReadTextSetting(ini, "TelnetSendBtnName", std::to_string(k));
    s.buttonCommands[i] = ReadTextSetting(ini, "TelnetSendBtn", std::to_string(k));
  }
  for (int n = 0; n < kTelnetSessionCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    s.hosts[i] = ReadTextSetting(ini, "TelnetSetting", TelnetHostKey(n));
    // Unlike the host key, this one and the next carry the number for session 0 too.
    s.skimmerScanModes[i] = ReadIntSetting(ini, "TelnetSetting", "SKimmerScanMode" + std::to_string(n));
    s.freqOffsets[i] = ReadTextSetting(ini, "TelnetSetting", "Freqoff" + std::to_string(n));
  }
  s.freqListIntake = ReadIntSetting(ini, "TelnetSetting", "FLIST");
  s.windowWidth = ReadIntSetting(ini, "Settings", "Telnetwsizex");
  s.windowHeight = ReadIntSetting(ini, "Settings", "Telnetwsizey");
  s.buttonFontSize = ReadIntSetting(ini, "Font", "SizeTelnetButton");
  s.textFontSize = ReadIntSetting(ini, "Font", "SizeTelnet");
  // A stored 1 alone selects the system's colour; every other number selects the dialog colour.
  s.systemColours = ReadIntSetting(ini, "QSOWinColor", "System") == 1;
  s.dialogColour = static_cast<ColorRef>(ReadIntSetting(ini, "QSOWinColor", "Dialog"));
  return s;
}

}  // namespace qbx
