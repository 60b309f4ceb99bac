// The voice file settings: the eight files of F5 (CQ) to F12, common or per operator, the
// play switch, the output device for WAV files and the per-operator switch.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "keying/VoiceOperatorList.h"

namespace qbx {

class IniStore;
class VoiceKeyer;

struct VoiceFileSettingsData {
  std::array<std::string, kVoiceKeyCount> names;  // CP932, F5 ... F12
  int storeNames = 1;    // set by OK: 1 the caller stores the names as the common files
  int outputDevice = -1;
  int playEnable = 0;
  int opEach = 0;
};

// The [WAV] keys of F5 ... F12: F0 (default CQ.WAV in the program folder), F6 ... F12.
inline constexpr const char* kCommonVoiceKeys[kVoiceKeyCount] = {"F0", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

std::array<std::string, kVoiceKeyCount> ReadCommonVoiceFiles(const IniStore& ini, const std::string& programFolder);
// Each name cut to maxBytes.
void WriteCommonVoiceFiles(IniStore& ini, const std::array<std::string, kVoiceKeyCount>& names, std::size_t maxBytes);
// The non-empty [CLUB] OP1 ... OP30.
std::vector<std::string> ClubOperators(const IniStore& ini);

// The dialog's data as the settings command fills it.
VoiceFileSettingsData ReadVoiceFileSettings(const IniStore& ini, const std::string& programFolder, const VoiceKeyer& keyer);
// After OK: the common files when storeNames is 1, then the device, the play switch and the
// per-operator switch into the settings and the voice keyer.
void ApplyVoiceFileSettings(const VoiceFileSettingsData& data, IniStore& ini, VoiceKeyer& keyer);

}  // namespace qbx
