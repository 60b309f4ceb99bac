// The settings reader over any settings file: the catalogue loads every row (first run and
// later), the derived keyer speeds and band buttons follow, and a second load of the same
// file gives the same keyer values.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/qbx-fuzz-settings-" + std::to_string(::getpid()) + ".ini";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const qbx::IniStore ini(path);
  for (bool firstRun : {false, true}) {
    qbx::ViewSettings settings = qbx::DefaultViewSettings();
    qbx::LoadSettings(ini, settings, firstRun);
    qbx::DeriveKeyerSpeeds(settings.station.cw);
    qbx::DeriveBandFilterButtons(settings.cluster.telnetSetting);
    qbx::ViewSettings again = qbx::DefaultViewSettings();
    qbx::LoadSettings(ini, again, firstRun);
    qbx::DeriveKeyerSpeeds(again.station.cw);
    if (again.station.cw.Speed != settings.station.cw.Speed || again.station.cw.Pitch != settings.station.cw.Pitch)
      std::abort();
  }
  return 0;
}
