/*
 * Holds the arithmetic and decisions behind the CW settings dialog, apart from its widgets. The
 * speed and pause helpers turn one input into the next held value and keep no state.
 * StoreCwSettings copies the edited values row by row into the running settings and the settings
 * file, then has the keyer speeds derived again. KeyingPortsUnchanged compares two snapshots of
 * the ports to tell whether they can stay open.
 */
#include "keying/CwSettingsEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {

int FasterDialogDot(int dotMs) {
  if (dotMs <= 0) return 20;
  // The step is made in whole WPM and turned back into a dot: 50 ms is 24 WPM, so 25 WPM gives 48
  // ms.
  int dot = 1200 / (1200 / dotMs + 1);
  if (dot == dotMs) --dot;
  return std::max(dot, 20);
}

int SlowerDialogDot(int dotMs) {
  if (dotMs <= 0) return 100;
  const int wpm = 1200 / dotMs - 1;
  // A dot above 600 ms is already at 1 WPM or less, and the division below must not meet zero.
  if (wpm <= 0) return 100;
  int dot = 1200 / wpm;
  // Whole-number division can land on the same dot, and the button would then do nothing: 20 ms is
  // 60 WPM, 59 WPM gives 20 again, so the result becomes 21.
  if (dot == dotMs) ++dot;
  return std::min(dot, 100);
}

int CqPauseTenthsFromText(const std::string& text) {
  const double seconds = std::strtod(text.c_str(), nullptr);
  // Infinity and NaN leave here, because a NaN would pass through the clamp and has no valid int
  // value. Text that is no number reads as 0 and is raised to 5 by the clamp.
  if (!std::isfinite(seconds)) return 5;
  const double tenths = std::clamp(seconds * 10.0, 5.0, 600.0);
  return static_cast<int>(tenths + 1e-9);  // 2.3 typed is 23 tenths
}

int StepCqPauseTenths(int tenths, bool up) {
  int v = tenths / 5 * 5;
  if (up) {
    v += 5;
  } else {
    // Down from 25 gives 20, but down from 28 also gives 20, since a value off the 0.5 s step
    // drops to the whole second. Up from 23 gives 25.
    v = tenths % 5 == 0 ? tenths - 5 : tenths / 10 * 10;
  }
  return std::clamp(v, 5, 600);
}

std::string CwSettingsTitle(int cwMsgContest, int loadedMessageContest, const std::vector<std::string>& officialNames) {
  if (cwMsgContest != 1 || loadedMessageContest <= 0) return "CW Setting";
  char msg[16];
  std::snprintf(msg, sizeof msg, "(MSG%02d)", loadedMessageContest);
  if (officialNames.empty()) return std::string("CW Setting  ") + msg;
  if (officialNames.size() == 1) return "CW Setting " + officialNames[0] + " " + msg;
  return "CW Setting " + officialNames[0] + J("他") + " " + msg;
}

// Each setting numbers the keys in its own way, so the codes cannot be compared with each other:
// the second radio is taken by tabCanMode 3 but by rtsKey 1. The first radio is always free.
std::array<bool, 5> PttKeyRadiosEnabled(const PttKeyOwners& o) {
  std::array<bool, 5> on{true, true, true, true, true};
  on[1] = !(o.tabCanMode == 3 || o.rtsKey == 1 || o.tabUndoMode == 3 || o.copyCallKey == 3);
  on[2] = !(o.tabCanMode == 2 || o.rtsKey == 2 || o.tabUndoMode == 2 || o.copyCallKey == 2);
  on[3] = !(o.tabCanMode == 4 || o.rtsKey == 3 || o.xferRun == 1 || o.tabUndoMode == 4 || o.copyCallKey == 4);
  on[4] = o.tabCanMode != 5;
  return on;
}

namespace {

// One catalogue row: the edited value into the running settings and the file.
void Store(IniStore& ini, ViewSettings& live, const ViewSettings& edited, const char* section, const char* key) {
  const SettingDef* def = FindSetting(section, key);
  const int* edit = def != nullptr ? def->IntIn(edited) : nullptr;
  // A key that the catalogue lacks, or whose value is not an int, is skipped without a report, and
  // neither the running settings nor the file changes.
  if (edit == nullptr) return;
  const int value = *edit;
  *def->IntIn(live) = value;
  WriteIntSetting(ini, section, key, value);
}

}  // namespace

bool StoreCwSettings(IniStore& ini, ViewSettings& live, const ViewSettings& edited, const CwDialogExtras& before,
                     const CwDialogExtras& after) {
  for (const char* key : {"PTTDELAY", "TXDELAY", "HOMEKEYTIMER", "SPC"}) Store(ini, live, edited, "CW", key);
  const bool widthChanged = after.cwBtnWidth != before.cwBtnWidth;
  // The width goes only to the file, not through Store, so the running settings are left as they
  // were.
  if (widthChanged) WriteIntSetting(ini, "CW", "CW_BTN_WIDTH", after.cwBtnWidth);
  for (const char* key : {"1ST_EXT", "CW_PORT", "WINKEY_OUT", "WINKEY_OUT_NORIG", "WINKEY_WK1_PIN5", "WINKEY_BTN0",
                          "WINKEY_BTN1", "WINKEY_BTN2", "WINKEY_BTN3", "WINKEY_MONFREQ", "WINKEY_SPDCHG",
                          "WINKEY_SPEEDH", "WINKEY_SPEEDL", "TUNE_TIMER", "SPACE_ADD", "SPACE_HALF", "AMD_KEY",
                          "dotNoGo", "COM", "RunModeOffRigChg", "RunReturnF6"})
    Store(ini, live, edited, "CW", key);
  // The WinKeyer's knob owns the speed on its path.
  const StationSettings::Cw& cw = edited.station.cw;
  if (!(cw.WINKEY_SPDCHG == 1 && cw.CW_PORT == 3)) Store(ini, live, edited, "CW", "Speed");
  for (const char* key : {"Pitch", "RunCWWPMdef", "SpeedChange", "Polarity", "DTR", "SerialKeyer", "SerialTxDRig",
                          "SerialTX2"})
    Store(ini, live, edited, "CW", key);
  // Without SerialTX2 the earlier port numbers stay in the running settings and the file.
  if (cw.SerialTX2 == 1) {
    for (const char* key : {"COMTX2", "COMTX3", "COMTX4"}) Store(ini, live, edited, "CW", key);
  }
  // This works on the running settings, so it has to follow the storing of Speed and SpeedChange
  // above.
  DeriveKeyerSpeeds(live.station.cw);
  for (const char* key : {"Beep", "0CODE", "001_0CODE", "URAuto"}) Store(ini, live, edited, "CW", key);
  for (const char* key : {"SendEnterSP", "SendEnterSPNR", "SendEnterSPdelRST"})
    Store(ini, live, edited, "CurrentData", key);
  for (const char* key : {"CWMSGCONTEST", "PTTCtl", "DA_NUM_MAX", "DB_NUM_MAX", "PWM_STEP", "WPM_DEF", "GM", "GA",
                          "GE", "1toA_conv", "DirectX", "9toN_conv", "PTT_Key_CtrlX", "PTT_Key_ContON",
                          "Stop_while_CQ", "SerialPTTPhoneOnly", "USBIF_PADREV", "USBIF_PTTRIG2", "USBIF_CALLBACK",
                          "USBIF_GEN3AUDIO"})
    Store(ini, live, edited, "CW", key);
  Store(ini, live, edited, "CWTX", "ENABLE");
  return widthChanged;
}

bool KeyingPortsUnchanged(const KeyingPortsState& old, const KeyingPortsState& now) {
  if (old.path != now.path) return false;
  switch (now.path) {
    case 1: {
      if (!now.open[0] || now.com != old.com) return false;
      if (now.serialTx2 != old.serialTx2) return false;
      if (now.serialTx2 == 1) {
        for (std::size_t i = 0; i < 3; ++i) {
          // open[0] is the main port, so the extra port i is found at open[i + 1].
          if (!now.open[i + 1] || now.comTx[i] != old.comTx[i]) return false;
        }
      }
      return true;
    }
    case 2: return now.usbOpen;
    case 3: return now.winKeyerOpen && now.com == old.com;
    default: return true;
  }
}

}  // namespace qbx
