/*
 * Gathers the About box strings from the settings file, the caller's version texts and the build
 * date, without showing anything.
 */
#include "app/AboutBox.h"

#include "app/Version.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

AboutBoxTexts MakeAboutBoxTexts(const IniStore& ini, const std::string& programVersion,
                                const std::string& dxccVersion, const std::string& settingsPath) {
  AboutBoxTexts t;
  t.version = "QUELBRIX Version " + programVersion;
  t.dxcc = dxccVersion;
  t.os = ini.GetString("OS", "OSName", "Unknown OS");
  // The folder is cut off while the path is still UTF-8; the bare name is then converted to CP932.
  t.settings = Utf8ToCp932(FileNameOf(settingsPath));
  t.notice = std::string("Built ") + ProgramBuildDate() + "\nFree software under the MIT License: see LICENSE.txt in the program folder.";
  return t;
}

}  // namespace qbx
