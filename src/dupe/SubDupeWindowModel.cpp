/*
 * Keeps the sub-band dupe window's state and works out its result line, its RTS box and its scaled
 * layout without touching a widget. CheckDupe asks the linked search about the current call, band
 * and mode, then leaves the answer in the result text and flag, which the window reads afterwards.
 */
#include "dupe/SubDupeWindowModel.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

int SubDupeCheck::CheckDupe() {
  const std::string call = CutCp932(call_, kSubDupeCallChars);
  if (call.empty()) {
    result_.clear();
    resultFlag_ = false;
    return 1;
  }
  // A missing search link gives the same outcome as a search that finds nothing.
  const std::optional<std::string> line =
      links_.findWorkedBefore ? links_.findWorkedBefore(call, band_, mode_) : std::nullopt;
  if (!line) {
    result_ = kSubDupeNoQsoBefore;
    resultFlag_ = false;
    return 1;
  }
  result_ = *line;
  resultFlag_ = true;
  if (links_.beepMode && links_.beepMode() && links_.beep) links_.beep();
  // Only a dupe resets the box; after a miss the call stays for further typing.
  ResetCall();
  return 0;
}

void SubDupeCheck::ClearResult() {
  result_.clear();
  resultFlag_ = false;
  ResetCall();
}

void SubDupeCheck::ResetCall() { call_ = links_.jMode && links_.jMode() ? "J" : ""; }

void SubDupeCheck::EditCall(const std::string& text) {
  call_ = text;
  if (links_.jMode && links_.jMode() && call_.size() == 2 && (call_ == "J7" || call_ == "J8")) call_.erase(0, 1);
}

void SubDupeCheck::SetBandMode(int band, int mode) {
  // kSubDupeKeep, and any value that names no band or mode (a rig's "none" of -1), leaves it.
  if (band >= 0 && band < kBandCount) band_ = static_cast<BandCode>(band);
  if (mode >= 0 && mode < kModeCount) mode_ = static_cast<ModeCode>(mode);
}

SubDupeRts SubDupeRts::Read(const IniStore& ini) {
  SubDupeRts r;
  r.inUse = ReadIntSetting(ini, "RIGOUT", "RTSKEY") > 0 && ReadIntSetting(ini, "RIGCTL", "ONOFF") == 1;
  // With the box not in use, on stays false and text stays empty, whatever the other settings
  // hold.
  if (!r.inUse) return r;
  r.on = ReadIntSetting(ini, "RIGOUT", "RTSTOGGLE") == 1;
  r.text = ReadTextSetting(ini, "RIGOUT", "RTSstatus");
  return r;
}

SubDupeRect ScaleSubDupeRect(const SubDupeRect& d, int clientWidth, int clientHeight) {
  // The product is taken in 64 bits so it cannot overflow, and the division drops the fraction: x
  // 4 at client width 300 gives 1200 / 248 = 4.
  const auto sx = [clientWidth](int v) { return static_cast<int>(static_cast<long long>(v) * clientWidth / kSubDupeDesignWidth); };
  const auto sy = [clientHeight](int v) {
    return static_cast<int>(static_cast<long long>(v) * clientHeight / kSubDupeDesignHeight);
  };
  return {sx(d.x), sy(d.y), sx(d.w), sy(d.h)};
}

}  // namespace qbx
