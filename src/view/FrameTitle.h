// The main window's title: log name, program, run state, CW speed, active rig and the CQ
// repeat count. Texts are CP932.
#pragma once

#include <functional>
#include <string>

namespace qbx {

struct FrameTitleInput {
  std::string docTitle;        // the log's file name
  std::string version;         // the program version text
  bool cwMode = false;         // the entry mode is CW
  bool runMode = false;
  bool spEnterMode = false;
  int dotMs = 50;              // the keyer's dot length in ms
  bool rigControlOn = false;   // [RIGCTL] ONOFF
  int activeRig = 0;           // 0-4
  std::string rigCaption;      // caption of the active rig (rigs 1-4)
  int chkVirRigNo = 0;         // [RIGCTL] ChkVirRigNo, ChkVirRig1, ChkVirRig2
  int chkVirRig1 = 0;
  int chkVirRig2 = 0;
  int freqVirRigNo = 6;        // [RIGCTL] FreqVirRigNo, FreqVirRig1, FreqVirRig2 (band codes)
  int freqVirRig1 = 6;
  int freqVirRig2 = 6;
  bool cqRepeatOn = false;
  int cqRepeatsLeft = -1;
};

// The program's own name as the title shows it ("QUELBRIX").
std::string FrameAppTitle();

// bandText gives the display text of a band code.
std::string ComposeFrameTitle(const FrameTitleInput& in,
                              const std::function<std::string(int)>& bandText);

}  // namespace qbx
