/*
 * Builds the bytes that set a rig's frequency or a JRC antenna, without sending them. The model's
 * family picks the framing, while the digits come from the shared encoders, through HzText for the
 * text commands. A value that can't be encoded gives empty bytes, which the senders in
 * RigComponent test before writing.
 */
#include "rig/RigFrequencyCommands.h"

#include <array>

#include "rig/CivFrame.h"

namespace qbx {
namespace {

// head + the frequency in Hz as `digits` digits + tail; empty when it does not fit.
RigBytes HzText(const std::string& head, double mhz, int digits, const std::string& tail) {
  std::string number;
  if (!FormatFrequencyDigits(mhz, 1e6, digits, number)) return {};
  return RigBytesOf(head + number + tail);
}

}  // namespace

RigBytes RigFrequencyCommand(const RigModel& model, double mhz, std::uint8_t icomAddress, const std::string& vfoText) {
  switch (model.family) {
    case RigFamily::kIcom: {
      RigBytes payload{0x05};
      RigBytes digits;
      if (!EncodeIcomFrequency(mhz, IcomFrequencyWidthOf(model), digits)) return {};
      payload.insert(payload.end(), digits.begin(), digits.end());
      return BuildCivFrame(icomAddress, payload);
    }
    case RigFamily::kJrc:
      // At 14.025 MHz with VFO "B" the middle part reads "F14025000B".
      return HzText("H1\rF", mhz, 8, (vfoText == "A" || vfoText == "B" ? vfoText : std::string("A")) + "\rH0\rI1\r");
    case RigFamily::kYaesuAscii:
      if (IsModel(model, rig_model::kFtdx9000)) return HzText("FA", mhz, 8, ";");
      if (IsModel(model, rig_model::kFt991)) return HzText("FA", mhz, 9, ";");
      // Any text other than "0", an empty one included, selects "FB", so the VFO reply should be
      // in before this runs.
      return HzText(vfoText == "0" ? "FA" : "FB", mhz, 8, ";");
    case RigFamily::kKenwood:
      return HzText(vfoText == "0" ? "FA" : "FB", mhz, 11, ";");
    case RigFamily::kYaesuBinary:
    case RigFamily::kYaesuBinaryOld: {
      const bool mp = IsModel(model, rig_model::kFt1000Mp);
      // One flag drives both byte order and opcode, so the two can't drift apart: 14.025 MHz is 00
      // 25 40 01 0A or 01 40 25 00 01.
      const bool lsbFirst = model.family == RigFamily::kYaesuBinaryOld || mp;
      std::array<std::uint8_t, 4> b{};
      if (!EncodeYaesuTenHzFrequency(
              mhz, lsbFirst ? DigitOrder::kLeastSignificantFirst : DigitOrder::kMostSignificantFirst, b)) {
        return {};
      }
      return RigBytes{b[0], b[1], b[2], b[3], static_cast<std::uint8_t>(lsbFirst ? 0x0A : 0x01)};
    }
    case RigFamily::kTenTec:
      return HzText("*AF", mhz, 8, "\r");
    default:
      return {};
  }
}

RigBytes JrcAntennaCommand(int antenna) {
  if (antenna < 1 || antenna > 3) return {};
  return RigBytesOf("H1\rA" + std::to_string(antenna) + "\rH0\rI1\r");
}

}  // namespace qbx
