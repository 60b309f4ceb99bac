// The telnet windows' settings as the windows and their settings dialog read them: every key
// through the settings catalogue, so each keeps the catalogue's default and rule. A window
// loads them where it uses them (its dialogs and the other sessions' windows write the file).
#pragma once

#include <array>
#include <string>

#include "cluster/TelnetSession.h"
#include "settings/catalogue/ColorRef.h"
#include "settings/catalogue/TelnetButtonDefaults.h"

namespace qbx {

class IniStore;

struct TelnetSettings {
  // The macro buttons ([TelnetSendBtnName], [TelnetSendBtn] 1-11): captions and commands.
  std::array<std::string, kTelnetMacroButtons> buttonLabels;
  std::array<std::string, kTelnetMacroButtons> buttonCommands;
  // Per session 0-9 ([TelnetSetting]): the node's name in the node list (Host, Host1-Host9),
  // the skimmer scan mode (0 off), the spot frequency offset as stored (MHz text).
  std::array<std::string, kTelnetSessionCount> hosts;
  std::array<int, kTelnetSessionCount> skimmerScanModes{};
  std::array<std::string, kTelnetSessionCount> freqOffsets;
  // Where spots go in the frequency list (FLIST 0-4).
  int freqListIntake = 0;
  // The windows' client size ([Settings]), shared by all ten.
  int windowWidth = 0, windowHeight = 0;
  // Font sizes of the buttons and the text ([Font] SizeTelnetButton, SizeTelnet), points.
  int buttonFontSize = 0, textFontSize = 0;
  // The output's background: the system's colour, or the chosen dialog colour
  // ([QSOWinColor] System, Dialog).
  bool systemColours = true;
  ColorRef dialogColour = 0;
};

TelnetSettings LoadTelnetSettings(const IniStore& ini);

// The [TelnetSetting] key of a session's node name: Host for session 0, Host1-Host9 after.
std::string TelnetHostKey(int session);

}  // namespace qbx
