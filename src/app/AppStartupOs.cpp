/*
 * Records the running system in the settings file and tests whether the USB keying library loads.
 * The uname result fills an OsVersionInfo, whose numbers and derived name go into [OS]. The keyer
 * probe is separate: it reads CW_PORT and stays silent unless that port is selected and loading
 * fails.
 */
#include "app/AppStartupOs.h"

#include <cstdio>
#include <dlfcn.h>
#include <sys/utsname.h>

#include "app/AppStartup.h"

namespace qbx {

OsVersionInfo CurrentOsVersion() {
  OsVersionInfo os;
  // Pointer size tells the width of this program, which on a 64-bit kernel can still be 32.
  os.is64Bit = sizeof(void*) == 8;
  struct utsname name {};
  if (uname(&name) == 0) {
    os.release = name.release;
    // "6.1.0-18-amd64" gives 6, 1 and 0; a number the text lacks keeps its 0.
    std::sscanf(name.release, "%d.%d.%d", &os.major, &os.minor, &os.build);
  }
  return os;
}

std::string OsNameFor(const OsVersionInfo& os) {
  return "Linux " + os.release + (os.is64Bit ? " 64bit" : " 32bit");
}

int DetectWindowsVersion(IniStore& ini, const OsVersionInfo& os) {
  // Six keys at every start: one read and one write of the settings file, not six.
  IniStore::Batch batch(ini);
  ini.WriteInt("OS", "MajorVersion", os.major);
  ini.WriteInt("OS", "MinorVersion", os.minor);
  ini.WriteInt("OS", "PlatformId", 2);
  ini.WriteInt("OS", "BuildNumber", os.build);
  ini.WriteInt("OS", "OSV", kLinuxOsCode);
  ini.WriteString("OS", "OSName", OsNameFor(os));
  return 1;
}

bool ProbeUsbKeyerLibrary() {
  void* library = dlopen("libusbif4cw.so", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return false;
  static const char* const kEntries[] = {
      "usbif4cwOpen",        "usbif4cwClose",  "usbif4cwWriteData",         "usbif4cwSetPTT",
      "usbif4cwSetPTTParam", "usbif4cwSetWPM", "usbif4cwSetCallbackWindow", "usbif4cwReadData"};
  // Only the load decides: the look-ups keep nothing and warn of nothing.
  for (const char* entry : kEntries) dlsym(library, entry);
  dlclose(library);
  return true;
}

bool RunUsbKeyerProbe(const IniStore& ini, IMessageBox& box, const std::function<bool()>& probe) {
  if (ini.GetInt("CW", "CW_PORT", 0) != 2) return true;
  // An empty probe function counts as a failed load and warns too.
  if (probe && probe()) return true;
  box.Show("USBIF4CW.DLL Load Error", kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

}  // namespace qbx
