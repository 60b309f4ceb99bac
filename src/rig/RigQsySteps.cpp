/*
 * Builds step group names and frequency texts and looks up rig and antenna numbers; settings are
 * reached only through the callback that the caller passes in.
 */
#include "rig/RigQsySteps.h"

#include <cstdio>
#include <cstdlib>

#include "app/ModeCode.h"

namespace qbx {
namespace {

std::string MhzText(double mhz) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%3.6f", mhz);
  return buf;
}

int ReadInt(const std::function<bool(const std::string&, std::string&)>& read, const char* prefix, int band,
            int mode, int fallback) {
  char key[32];
  std::snprintf(key, sizeof key, "%s%02dM%02d", prefix, band, mode);
  std::string value;
  // A missing callback or key gives the fallback, but a present value that is no number gives 0.
  if (!read || !read(key, value)) return fallback;
  return std::atoi(value.c_str());
}

}  // namespace

std::string RigStepGroup(int mode) {
  if ((mode >= kModeGMSK && mode <= kModeFSK) || (mode >= kModeJT65 && mode <= kModeFT2)) return "PSK";
  if (mode == kModeDSTAR || mode == kModeC4FM) return "FM";
  return ModeCodeToName(static_cast<ModeCode>(mode));
}

std::string SteppedFrequencyText(double mhz, double stepKhz, int direction) {
  // Any direction but 1 moves down: 14.074 MHz with a 0.5 kHz step gives 14.073500.
  return MhzText(direction == 1 ? mhz + stepKhz / 1000 : mhz - stepKhz / 1000);
}

std::string OffsetFrequencyText(double mhz, std::int32_t offsetHz) { return MhzText(mhz + offsetHz / 1000000.0); }

int RigForBandMode(int band, int mode, const std::function<bool(const std::string&, std::string&)>& read) {
  const int rig = ReadInt(read, "RIGF", band, mode, 0);
  // A stored 0 for the mode counts as unset; a stored 0 under M00 is returned as it is.
  return rig != 0 ? rig : ReadInt(read, "RIGF", band, 0, 1);
}

int AntennaForBandMode(int band, int mode, const std::function<bool(const std::string&, std::string&)>& read) {
  return ReadInt(read, "ANTF", band, mode, 0);
}

}  // namespace qbx
