// The [OS] section written at every start, and the early probe of the USB keying
// interface's library.
#pragma once

#include <functional>
#include <string>

#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {

struct OsVersionInfo {
  int major = 0;
  int minor = 0;
  int build = 0;            // the third number of the kernel release
  std::string release;      // the kernel release text ("6.1.0-18-amd64")
  bool is64Bit = true;
};

// OS code written as [OS] OSV for this system. Other parts test "OSV > 24" for current
// systems; Linux is one of them.
inline constexpr int kLinuxOsCode = 32;

// The running system (uname).
OsVersionInfo CurrentOsVersion();

// "Linux <release> 64bit" (or " 32bit").
std::string OsNameFor(const OsVersionInfo& os);

// Writes [OS] MajorVersion, MinorVersion, PlatformId, BuildNumber, OSV and OSName; returns 1
// (a current system: the USB keying library probe follows).
int DetectWindowsVersion(IniStore& ini, const OsVersionInfo& os);

// Loads the USB keying interface's library, looks up its entry points and releases it;
// true when the library loads.
bool ProbeUsbKeyerLibrary();

// The start-up probe: silent unless [CW] CW_PORT selects the USB keying interface (2); then a
// failed probe warns "USBIF4CW.DLL Load Error". Returns the probe's result (true when skipped).
bool RunUsbKeyerProbe(const IniStore& ini, IMessageBox& box,
                      const std::function<bool()>& probe = ProbeUsbKeyerLibrary);

}  // namespace qbx
