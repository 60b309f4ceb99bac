// The rules of the CW settings dialog that are not widgets: the speed buttons, the CQ pause
// box, the title, which PTT keys are free, what OK stores, and which keying ports OK has to
// close and open again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "settings/catalogue/ViewSettings.h"

namespace qbx {

class IniStore;

// "速" and "遅" on the speed slider (dot in ms, 20-100): one WPM up or down.
int FasterDialogDot(int dotMs);
int SlowerDialogDot(int dotMs);
// The speed slider's box: the slider's dot as WPM.
inline int DialogWpm(int dotMs) { return dotMs > 0 ? 1200 / dotMs : 0; }

// The CQ pause typed in its box (seconds, one decimal) in tenths, held within 5-600.
int CqPauseTenthsFromText(const std::string& text);
// Up-down 1879 on the pause (tenths): up adds 0.5 s, down takes 0.5 s off a value on a 0.5 s
// step and rounds any other down to whole seconds; held within 5-600.
int StepCqPauseTenths(int tenths, bool up);

// The dialog's title: "CW Setting", or with the contest's message file
// "CW Setting <name> (MSGnn)", "CW Setting <name>他 (MSGnn)" or "CW Setting  (MSGnn)".
// officialNames: the contest's official names (CP932), any number.
std::string CwSettingsTitle(int cwMsgContest, int loadedMessageContest, const std::vector<std::string>& officialNames);

// The PTT-key radios "Ctrl+X", "Home", "\", "無変換", "変換": false where the key already
// does something else.
struct PttKeyOwners {
  int tabCanMode = 0, rtsKey = 0, tabUndoMode = 0, copyCallKey = 0, xferRun = 0;
};
std::array<bool, 5> PttKeyRadiosEnabled(const PttKeyOwners& owners);

// OK: the edited values go into the running settings and the settings file, in the order of
// the command ([CW], with the speed only when the WinKeyer's knob does not own it, the serial
// ports 2-4 only with SerialTX2, and the [CurrentData] keys of the dialog). The fast and slow
// dots follow the stored speed and ratio. True when CW_BTN_WIDTH changed (takes effect at the
// next start).
struct CwDialogExtras {
  int cwBtnWidth = 30;  // [CW] CW_BTN_WIDTH
};
bool StoreCwSettings(IniStore& ini, ViewSettings& live, const ViewSettings& edited, const CwDialogExtras& before,
                     const CwDialogExtras& after);

// The keying ports as they stand and as OK leaves them.
struct KeyingPortsState {
  int path = 0;  // CwPortType
  int com = 0;
  int serialTx2 = 0;
  std::array<int, 3> comTx{};       // COMTX2-COMTX4
  std::array<bool, 4> open{};       // serial ports 1-4 open
  bool winKeyerOpen = false;
  bool usbOpen = false;
};
// Whether OK leaves the path's ports as they are (same path, same ports, all open).
bool KeyingPortsUnchanged(const KeyingPortsState& old, const KeyingPortsState& now);

}  // namespace qbx
