// The fixed requests and short commands that reading, polling, keyer speed and shut-down
// send, and the one order every command writer follows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "rig/RigEncodings.h"
#include "rig/RigModels.h"

namespace qbx {

// A command and, for the Yaesu binary families, the reply it announces to the reader.
struct RigRequest {
  RigBytes bytes;
  bool setsExpectedReply = false;  // family 5 and 6 writers always set it (0 = drop replies)
  int expectedLength = 0;
  int requestKind = 0;             // family 6: 1 status request
  bool keepsReader = false;        // family 6's PTT, VFO and RIT clear: the reader is not reset
};

// CI-V (rig address from GetIcomAddress).
RigBytes IcomReadFrequencyRequest(std::uint8_t address);   // FE FE a E0 03 FD
RigBytes IcomReadModeRequest(std::uint8_t address);        // FE FE a E0 04 FD
// FE FE a E0 14 0C hh ll FD
RigBytes IcomKeyerSpeedCommand(std::uint8_t address, const IcomKeyerSpeedBcd& value);

// JRC.
RigBytes JrcStatusRequest();     // "L\r"
RigBytes JrcRemoteOffCommand();  // "H0\r"

// Kenwood.
RigBytes KenwoodInfoRequest();     // "IF;"
RigBytes KenwoodModeRequest();     // "MD;"
RigBytes ReceiveVfoRequest();      // "FR;" (K3)
// "FA;", or "FB;" when the rig's VFO text is "1" (Kenwood and Yaesu ASCII).
RigBytes VfoFrequencyRequest(std::string_view vfoText);
// "AI0;" (Kenwood and Yaesu ASCII at shut-down).
RigBytes AutoInformationOffCommand();
// "KS" with the speed (1200 / element ms, limited to 4-60) as three digits, ";".
RigBytes KeyerSpeedKsCommand(int elementMs);

// Yaesu ASCII.
RigBytes YaesuModeRequest();  // "MD0;"
RigBytes YaesuVfoRequest();   // "VS;"

// TenTec.
RigBytes TenTecFrequencyRequest();  // "?AF\r"
RigBytes TenTecModeRequest();       // "?RMM\r"

// Yaesu binary (family 5): read frequency and mode, 5 bytes back; "FT-1000MP" reads its
// status, 16 bytes back.
RigRequest YaesuBinaryRequest(const RigModel& model);
// Yaesu binary old (family 6): the status request (request kind 1) and its length by model.
RigRequest YaesuOldStatusRequest(const RigModel& model);

// The families' polling switches ([RIGCTL] IcomGet, KenwoodGet, YaesuGet): a family that is
// polled gets no start-up command.
struct RigPollSwitches {
  int icomGet = 0;
  int kenwoodGet = 0;
  int yaesuGet = 0;
};

// The command a rig gets right after its port opened and on a restart (empty: none): CI-V
// transceive on for the IC-756PRO II/III, JRC "I1\r", Yaesu ASCII "AI1;", Kenwood "AI2;"
// ("Kenwood(new)", "TS-990") or "AI1;", FT-847 CAT on.
RigBytes StartupCommand(const RigModel& model, std::uint8_t icomAddress, const RigPollSwitches& poll);
// The command that ends a rig's reports at shut-down: JRC "H0\r", Yaesu ASCII and Kenwood
// "AI0;"; empty for the other families.
RigBytes ShutdownCommand(const RigModel& model);

// What a command writer touches of one rig's link. Every writer follows WriteRigCommand's
// order: reset a reader that holds a handed-over frame, clear the port's errors, (announce a
// Yaesu binary reply,) write, then clear the rig's IdleFlag, idle count and FrameFlag, so a
// wait that starts after the write sees only what the radio answers to it.
class IRigCommandLink {
 public:
  virtual ~IRigCommandLink() = default;
  virtual void ResetHandedOverReader() = 0;
  virtual void ClearPortErrors() = 0;
  virtual void SetExpectedReply(int length, int requestKind) = 0;
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  virtual void ClearReplyFlags() = 0;
};

// Writes a command in the writers' order; the write's result (callers mostly ignore it).
bool WriteRigCommand(IRigCommandLink& link, const RigRequest& request);
bool WriteRigCommand(IRigCommandLink& link, std::span<const std::uint8_t> bytes);

}  // namespace qbx
