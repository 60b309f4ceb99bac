// The values of the RTTY settings dialog: the thirteen message texts, the ten button
// captions and the options, loaded from [RTTY] / [MMVARI] and the view, written back on OK,
// and exchanged with a .ry message file.
#pragma once

#include <array>
#include <string>

#include "digital/RyFile.h"

namespace qbx {

class IniStore;

// The options the view holds (read at start-up, changed by the dialog).
struct RttyViewOptions {
  int autoColor = 1;
  int autoUline = 1;
  int callListOn = 0;
  int keySendTogether = 0;
};

struct RttySettingsForm {
  // CQ, UR, MY, B4, NR, TU, M1-M4, NOW, CALLQ, DE (RttyMessage order).
  std::array<std::string, 13> texts;
  // BT_CQ, BT_UR, BT_DE, BT_B4, BT_NR, BT_TU, BT_M1-BT_M4.
  std::array<std::string, 10> captions;
  int timeStamp = 1, autoDupe = 1, rttyLog = 1, stopWhileCq = 0, copyNotepad = 0, remBps = 1;
  int rstSpacing = 0, xferRun = 0, xBtn = 0, buttonsOn = 1, txDelay = 0, txFontReduce = 0, rxTopDisp = 0;
  RttyViewOptions view;
  int pttCw = 1;       // [MMVARI] PTTCW: 0 engine, 1 CW port, 2 rig command
  int pttKenwood = 1;  // [MMVARI] PTTKenwood
  // The engine of the MMTTY button ([RTTY] Fldigi: 0 the engine link, 1 fldigi) and where
  // fldigi's XML-RPC port is, and its program (empty: started by the operator).
  int fldigi = 0;
  std::string fldigiHost;
  int fldigiPort = 7362;
  std::string fldigiPath;
};

// rigControl: [RIGCTL] ONOFF; a stored PTTCW of 2 is shown as 0 while it is off.
RttySettingsForm LoadRttySettingsForm(const IniStore& ini, const RttyViewOptions& view, bool rigControl);
// Every value written back (texts cut to 255 bytes, captions to 31).
void SaveRttySettingsForm(IniStore& ini, const RttySettingsForm& form);

// The 23 boxes of a .ry file and back.
RyTexts RyTextsOf(const RttySettingsForm& form);
void ApplyRyTexts(RttySettingsForm& form, const RyTexts& texts);

}  // namespace qbx
