// The texts of the About box: program version, country-list version, the system found at
// start-up and the settings file in use.
#pragma once

#include <string>

#include "platform/IniStore.h"

namespace qbx {

struct AboutBoxTexts {
  std::string version;   // "QUELBRIX Version 2.31"
  std::string dxcc;      // "DXCC.md VER20230502" or "No DXCC.md file"
  std::string os;        // [OS] OSName, "Unknown OS" when missing
  std::string settings;  // name and extension of the settings file in use
  std::string notice;    // the build date and the licence notice
};

// programVersion: GetProgramVersion() of this build; dxccVersion: the country list's answer.
AboutBoxTexts MakeAboutBoxTexts(const IniStore& ini, const std::string& programVersion,
                                const std::string& dxccVersion, const std::string& settingsPath);

}  // namespace qbx
