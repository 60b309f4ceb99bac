// The reply parsers of the rig families: each turns one whole frame of rig n into the
// published rig state (`RigReadout`, updated in place) and a list of effects on the view, which
// the GUI thread applies in order: automatic selection of a rig, the VFO row, band and mode
// changes, the other rig's state, an error box, and the mark that the reply was seen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rig/RigReplyDecoding.h"

namespace qbx {

// The published rig state.
struct RigReadout {
  std::string FreqText;
  std::string ModeText;
  std::string VfoText;
  std::string VfoText2;
  // Last polled frequency (MHz) of rig 1 and 2, per family group.
  double lastIcom[2] = {0, 0};
  double lastYaesuBinary[2] = {0, 0};
  double lastKenwood[2] = {0, 0};
  double lastTenTec[2] = {0, 0};
  std::int32_t txFlag[2] = {0, 0};
};

// The [RIGCTL] values the parsers read.
struct RigReplySettings {
  int AUTO = 1;
  int RIG_ERRORDISP = 1;
  int IcomGet = 0, TentecGet = 0, KenwoodGet = 0, YaesuGet = 0;
  int FreqSame = 100;  // Hz
  int SmeterV = 0, SmeterA = 0;
  int IgnoreVFOB_Kenwood = 0;
  int DIGRTTY = 0;
  int Freadwait = 1, FreadwaitTime = 100;  // Yaesu ASCII hold-off and its length (ms)
  RigDataModeTexts dataModes;
};

// What the parser needs to know of the program around the frame.
struct RigReplyContext {
  int rig = 1;        // the reader's rig number
  int activeRig = 1;  // ActiveRig
  int currentBand = 0;
  int currentMode = 0;
  std::string vfoRowMode;  // the mode text of the frequency list's VFO row
  std::string model;       // the model of rig n
  RigTransverter transverter;  // of rig n
  // CI-V: the addresses of rig 1 and 2, the frequency width of each, and whether rig 2 shares
  // rig 1's bus (then a frame's rig is told by its from-address alone).
  std::uint8_t icomAddress[2] = {0, 0};
  IcomFrequencyWidth icomWidth[2] = {IcomFrequencyWidth::kFiveBytes, IcomFrequencyWidth::kFiveBytes};
  RigTransverter icomTransverter[2];
  bool sharedIcomBus = false;
  // The reply latches: JRC status reports (timer 19) and the Yaesu ASCII hold-off (timer 40).
  bool jrcReplyWait = false;
  bool yaesuReadWait = false;
  int yaesuRequestKind = 0;  // old Yaesu binary family: 1 while a status request is out
};

struct VfoRowUpdate {
  std::string freqText;
  std::string modeText;
  std::string vfoText;
  int rig = 1;
  bool operator==(const VfoRowUpdate&) const = default;
};

struct OtherRigChange {
  int band = -1;  // -1: unchanged
  int mode = -1;
  double mhz = -1;
  int rig = 1;
  bool operator==(const OtherRigChange&) const = default;
};

struct RigReplyEffects {
  int selectRig = 0;  // automatic selection of this rig (0: none)
  bool refreshSelectOutputs = false;  // RIGOUT, headphone (and WinKeyer) lines
  int queryIcomModeRig = 0;  // send the read-mode request to this rig
  int queryModeRig = 0;  // a rig taken by its report: asked its mode by its model ("MD;", "MD0;")
  std::vector<VfoRowUpdate> vfoRows;
  std::optional<int> band;  // SetCurrentBand
  std::optional<int> mode;  // SetModeFromRig
  std::optional<OtherRigChange> otherRig;
  std::string errorText;  // an "Error" box (only under RIG_ERRORDISP)
  int transverterOn = -1;  // XV: rig n's transverter on becomes this
  std::optional<int> smeterPower, smeterLevel;
  bool startJrcLatch = false;  // set the JRC latch and start timer 19 (250 ms)
  int startYaesuHoldOffMs = 0;  // set the Yaesu latch and start timer 40 for this long
  bool refreshWinKeyer = false;  // refresh the WinKeyer output as well
  bool frameSeen = false;  // set the rig's FrameFlag (after the effects)
};

RigReplyEffects ParseIcomFrame(std::span<const std::uint8_t> frame, const RigReplySettings& s,
                               const RigReplyContext& c, RigReadout& r);
RigReplyEffects ParseTentecReply(std::string_view frame, const RigReplySettings& s,
                                 const RigReplyContext& c, RigReadout& r);
RigReplyEffects ParseKenwoodReply(std::string_view frame, const RigReplySettings& s,
                                  const RigReplyContext& c, RigReadout& r);
RigReplyEffects ParseJrcReply(std::string_view frame, const RigReplySettings& s,
                              const RigReplyContext& c, RigReadout& r);
RigReplyEffects ParseYaesuAsciiReply(std::string_view frame, const RigReplySettings& s,
                                     const RigReplyContext& c, RigReadout& r);
// The Yaesu binary families: the block of the expected length for the model. The old family
// drops a block that answers no status request (c.yaesuRequestKind != 1).
RigReplyEffects ParseYaesuStatus(std::span<const std::uint8_t> block, const RigReplySettings& s,
                                 const RigReplyContext& c, RigReadout& r);
RigReplyEffects ParseYaesuOldStatus(std::span<const std::uint8_t> block, const RigReplySettings& s,
                                    const RigReplyContext& c, RigReadout& r);

// True when a polled frequency moved by more than FreqSame Hz.
bool RigFrequencyMoved(double mhz, double lastMhz, int freqSameHz);

}  // namespace qbx
