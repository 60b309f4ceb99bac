// The small rules of the rig settings dialog and its sub-dialogs: the rows of the rig-mode and
// port combos, the ICOM address text, the transverter text, the wait and the cuts of the
// stored texts, and the checks of the ICOM texts with the messages they give (CP932).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

// Row of the rig-mode combos for a RigModeCode: 0-25 the same, 50-57 rows 26-33, else 0.
int RigModeCodeToIndex(int code);
// Row of a port combo ("None" first, then the ports in list order) for a COM number: 0 gives
// row 0; a listed number its position + 1; false (row 0) when the system does not list it.
bool FindPortIndex(const std::vector<int>& ports, int com, int& row);
// The ICOM address as the address dialog shows it ("%02X") and as it reads the typed text:
// at most two characters, the hexadecimal digits up to the first other character (0 none).
std::string IcomAddressText(int address);
int ParseIcomAddress(std::string_view text);
// A transverter offset as stored ("%7.3f": 28.1234 gives " 28.123").
std::string TransverterText(double mhz);
// The ICOM command wait: one step of the up-down control (delta <= 0 up, > 0 down) and the
// stored value, both kept within 0-1000 ms.
int StepCommandWait(int waitMs, int delta);
int ClampCommandWait(int waitMs);

// The texts as the sub-dialogs store them.
inline constexpr std::size_t kRigCommandTextChars = 127;
inline constexpr std::size_t kRigVoiceTextChars = 255;
inline constexpr std::size_t kDigitalModeTextChars = 15;
inline constexpr std::size_t kRitClearCheckChars = 31;
inline constexpr std::size_t kDisplayNameChars = 16;

// The RIT-clear commands dialog: the message of the first RIT-clear text that fails (rig 1's
// first), "" when both pass. An empty text passes; the first 31 characters are checked.
std::string CheckRitClearTexts(std::string_view rig1, std::string_view rig2);
// The rig commands dialog: one message per word of an ICOM command text (at most five words) that
// is not hexadecimal, for rig r and Shift+F<key>.
std::vector<std::string> CheckIcomCommandList(int rig, int key, std::string_view text);
// The voice-memory commands dialog: one message per ICOM voice text of a rig that is not one
// hexadecimal word, in the order F5-F12, Ctrl+F6, Ctrl+F7, Ctrl+F8, Ctrl+F10, Ctrl+F11, Ctrl+F12
// (keys F05-F18).
std::vector<std::string> CheckIcomVoiceTexts(int rig, const std::array<std::string, 14>& texts);
// Ends every running process of that executable name; true when one was ended. No OmniRig
// program runs on this platform and the program ends no process by name: always false.
bool KillProcessByName(std::string_view name);

// The row label of voice key F05-F18 ("F5" ... "F12", "Ctrl+F6" ... "Ctrl+F12").
std::string VoiceRowLabel(int key);

}  // namespace qbx
