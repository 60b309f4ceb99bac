/*
 * Builds the bytes sent to each family of radio and sends them over a link. The request functions
 * keep no state: they turn a model, an address or a value into bytes, or into a RigRequest when
 * the reader must also learn the length of a binary reply. StartupCommand and ShutdownCommand
 * choose by family and return empty bytes when there is nothing to send. The WriteRigCommand
 * overloads are the part that touches a link.
 */
#include "rig/RigRequests.h"

#include <cstdio>

#include "rig/CivFrame.h"

namespace qbx {
namespace {

// The span only views the braced list's temporary array, which ends with the calling expression,
// so the view must not be kept.
RigBytes Civ(std::uint8_t address, std::initializer_list<std::uint8_t> payload) {
  return BuildCivFrame(address, std::span<const std::uint8_t>(payload.begin(), payload.size()));
}

}  // namespace

RigBytes IcomReadFrequencyRequest(std::uint8_t address) { return Civ(address, {0x03}); }
RigBytes IcomReadModeRequest(std::uint8_t address) { return Civ(address, {0x04}); }
// The value arrives already encoded and goes out hundreds first; no range is checked here.
RigBytes IcomKeyerSpeedCommand(std::uint8_t address, const IcomKeyerSpeedBcd& value) {
  return Civ(address, {0x14, 0x0C, value.hundreds, value.bcd});
}

RigBytes JrcStatusRequest() { return RigBytesOf("L\r"); }
RigBytes JrcRemoteOffCommand() { return RigBytesOf("H0\r"); }

RigBytes KenwoodInfoRequest() { return RigBytesOf("IF;"); }
RigBytes KenwoodModeRequest() { return RigBytesOf("MD;"); }
RigBytes ReceiveVfoRequest() { return RigBytesOf("FR;"); }
// Only the exact text "1" selects FB; empty or other text falls back to FA.
RigBytes VfoFrequencyRequest(std::string_view vfoText) { return RigBytesOf(vfoText == "1" ? "FB;" : "FA;"); }
RigBytes AutoInformationOffCommand() { return RigBytesOf("AI0;"); }

// An element of 48 ms is 25 wpm and gives "KS025;". 10 ms would be 120 wpm and is limited to
// "KS060;", and 400 ms would be 3 and becomes "KS004;".
RigBytes KeyerSpeedKsCommand(int elementMs) {
  int wpm = KeyerSpeedWpm(elementMs);
  if (wpm < 4) wpm = 4;
  if (wpm > 60) wpm = 60;
  // The limits above keep the text at six characters, so it fits with its terminator.
  char buf[8];
  std::snprintf(buf, sizeof buf, "KS%03d;", wpm);
  return RigBytesOf(buf);
}

RigBytes YaesuModeRequest() { return RigBytesOf("MD0;"); }
RigBytes YaesuVfoRequest() { return RigBytesOf("VS;"); }

RigBytes TenTecFrequencyRequest() { return RigBytesOf("?AF\r"); }
RigBytes TenTecModeRequest() { return RigBytesOf("?RMM\r"); }

// The request kind stays 0 here, unlike in YaesuOldStatusRequest.
RigRequest YaesuBinaryRequest(const RigModel& model) {
  RigRequest r;
  r.setsExpectedReply = true;
  if (IsModel(model, rig_model::kFt1000Mp)) {
    r.bytes = {0x00, 0x00, 0x00, 0x02, 0x10};
    r.expectedLength = 16;
  } else {
    r.bytes = {0x00, 0x00, 0x00, 0x00, 0x03};
    r.expectedLength = 5;
  }
  return r;
}

// The FT-100 has its own command bytes; the other models share one command and differ only in
// reply length. A model not named here is taken to answer 19 bytes.
RigRequest YaesuOldStatusRequest(const RigModel& model) {
  RigRequest r;
  r.setsExpectedReply = true;
  r.requestKind = 1;
  if (IsModel(model, rig_model::kFt100)) {
    r.bytes = {0x00, 0x00, 0x00, 0x00, 0x10};
    r.expectedLength = 32;
  } else {
    r.bytes = {0x00, 0x00, 0x00, 0x02, 0x10};
    if (IsModel(model, rig_model::kFt920)) {
      r.expectedLength = 28;
    } else if (IsModel(model, rig_model::kFt1000) || IsModel(model, rig_model::kFt1021)) {
      r.expectedLength = 16;
    } else {
      r.expectedLength = 19;  // FT-900
    }
  }
  return r;
}

RigBytes StartupCommand(const RigModel& model, std::uint8_t icomAddress, const RigPollSwitches& poll) {
  switch (model.family) {
    case RigFamily::kIcom:
      if (poll.icomGet == 0 &&
          (IsModel(model, rig_model::kIc756Pro2) || IsModel(model, rig_model::kIc756Pro3))) {
        return Civ(icomAddress, {0x1A, 0x05, 0x42, 0x01});
      }
      return {};
    case RigFamily::kJrc:
      return RigBytesOf("I1\r");
    case RigFamily::kYaesuAscii:
      return poll.yaesuGet == 0 ? RigBytesOf("AI1;") : RigBytes{};
    case RigFamily::kKenwood:
      if (poll.kenwoodGet != 0) return {};
      return RigBytesOf(IsModel(model, rig_model::kKenwoodNew) || IsModel(model, rig_model::kTs990) ? "AI2;" : "AI1;");
    case RigFamily::kYaesuBinary:
      return IsModel(model, rig_model::kFt847) ? RigBytes{0, 0, 0, 0, 0} : RigBytes{};
    default:
      return {};
  }
}

// The poll switches are not consulted, so a polled Kenwood gets "AI0;" even though StartupCommand
// sent it nothing.
RigBytes ShutdownCommand(const RigModel& model) {
  switch (model.family) {
    case RigFamily::kJrc: return JrcRemoteOffCommand();
    case RigFamily::kYaesuAscii:
    case RigFamily::kKenwood: return AutoInformationOffCommand();
    default: return {};
  }
}

bool WriteRigCommand(IRigCommandLink& link, const RigRequest& request) {
  if (!request.keepsReader) link.ResetHandedOverReader();
  link.ClearPortErrors();
  // Announced before the write, so the length is known before the first reply byte can arrive. A
  // length of 0 is announced too.
  if (request.setsExpectedReply) link.SetExpectedReply(request.expectedLength, request.requestKind);
  const bool ok = link.Write(request.bytes);
  link.ClearReplyFlags();
  return ok;
}

// Plain bytes always reset the reader and leave the expected reply as it was, so a request that
// announces one has to go through the RigRequest overload.
bool WriteRigCommand(IRigCommandLink& link, std::span<const std::uint8_t> bytes) {
  link.ResetHandedOverReader();
  link.ClearPortErrors();
  const bool ok = link.Write(bytes);
  link.ClearReplyFlags();
  return ok;
}

}  // namespace qbx
