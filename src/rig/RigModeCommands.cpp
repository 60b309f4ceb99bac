/*
 * Turns a mode code into the bytes that set a radio's mode. TableOf picks a table by family and,
 * for some radios, by model; ValueOf finds the code's row and chooses between its two values by
 * band or reverse-CW setting; RigModeCommand wraps the value in the family's frame. MapDigitalMode
 * is a separate step that the caller takes first, since RigModeCommand does not look at the
 * operator's digital codes. No state is kept between calls.
 */
#include "rig/RigModeCommands.h"

#include <span>
#include <string>

#include "app/ModeCode.h"
#include "rig/CivFrame.h"

namespace qbx {
namespace {

// How a row's two values are chosen between.
enum class Pick {
  kOne,         // always `value`
  kByBand,      // `value` below band code 4 (lower sideband), else `alt`
  kCwr,         // `alt` when RIG_CWR is 1, else `value`
  kCwrIfModel,  // `alt` when RIG_CWR is 1 and the model has reverse CW, else `value`
};

// Matches whatever code is asked for, and the first matching row wins, so this row has to come
// last in its table.
constexpr int kAnyOther = -1;  // the row for every code the table does not list
// The same number as kAnyOther, but it is compared with a row's value and never with its code.
constexpr int kNothing = -1;   // the value: send nothing

// The code is an int so that -1 can't equal a 16-bit mode code: kNone compares as 65535.
struct ModeRow {
  int code;
  int value;
  int alt = kNothing;
  Pick pick = Pick::kOne;
};

// ICOM, CI-V command 06.
constexpr ModeRow kIcom[] = {
    {0, 0x03, 0x07, Pick::kCwrIfModel}, {1, 0x04}, {2, 0x00, 0x01, Pick::kByBand}, {3, 0x05}, {4, 0x02},
    {5, 0x23}, {7, 0x12}, {12, 0x17}, {50, 0x00}, {51, 0x01}, {rig_mode::kNone, kNothing}, {kAnyOther, 0x03},
};
// The characters go into the command text as they stand. A code without a row, such as 7, sends
// nothing.
constexpr ModeRow kJrc[] = {
    {0, '1'}, {1, '0'}, {2, '3', '2', Pick::kByBand}, {3, '5'}, {4, '4'}, {50, '3'}, {51, '2'},
    {kAnyOther, kNothing},
};
constexpr ModeRow kYaesuAscii[] = {
    {0, '3', '7', Pick::kCwr}, {1, '6'}, {2, '1', '2', Pick::kByBand}, {4, '5'}, {13, 'E'},
    {50, '1'}, {51, '2'}, {52, '8'}, {53, 'C'}, {kAnyOther, '4'},
};
// Here each data sub-mode from 52 to 57 has a value of its own.
constexpr ModeRow kTs990[] = {
    {0, '3', '7', Pick::kCwr}, {1, '6'}, {2, '1', '2', Pick::kByBand}, {3, '4'}, {4, '5'}, {7, 'A'},
    {50, '1'}, {51, '2'}, {52, 'C'}, {53, 'D'}, {54, 'G'}, {55, 'H'}, {56, 'K'}, {57, 'L'}, {kAnyOther, '3'},
};
constexpr ModeRow kKenwood[] = {
    {0, '3', '7', Pick::kCwr}, {1, '6'}, {52, '6'}, {2, '1', '2', Pick::kByBand}, {4, '5'},
    {50, '1'}, {51, '2'}, {53, '9'}, {kAnyOther, '4'},
};
// FM is 06 on the FT-1000MP (08 is its RTTY).
constexpr ModeRow kFt1000Mp[] = {
    {0, 0x02, 0x03, Pick::kCwr}, {1, 0x08}, {3, 0x06}, {2, 0x00, 0x01, Pick::kByBand}, {4, 0x04},
    {50, 0x00}, {51, 0x01}, {kAnyOther, 0x02},
};
// The FT-847 has no digital mode of its own: RTTY and PSK as such are not sent.
constexpr ModeRow kFt847[] = {
    {0, 0x82, 0x83, Pick::kCwr}, {1, kNothing}, {7, kNothing}, {2, 0x00, 0x01, Pick::kByBand}, {3, 0x08},
    {4, 0x04}, {50, 0x00}, {51, 0x01}, {kAnyOther, 0x02},
};
// For the models of this family that have no table of their own.
constexpr ModeRow kYaesuBinary[] = {
    {0, 0x02, 0x03, Pick::kCwr}, {1, 0x0A}, {7, 0x0A}, {2, 0x00, 0x01, Pick::kByBand}, {3, 0x08},
    {4, 0x04}, {50, 0x00}, {51, 0x01}, {kAnyOther, 0x02},
};
constexpr ModeRow kFt100[] = {
    {0, 0x02, 0x03, Pick::kCwr}, {1, 0x05}, {2, 0x00, 0x01, Pick::kByBand}, {3, 0x06}, {4, 0x04},
    {50, 0x00}, {51, 0x01}, {kAnyOther, 0x02},
};
constexpr ModeRow kFt920[] = {
    {0, 0x02, 0x03, Pick::kCwr}, {1, 0x08}, {2, 0x00, 0x01, Pick::kByBand}, {3, 0x07}, {4, 0x05},
    {50, 0x00}, {51, 0x01}, {kAnyOther, 0x02},
};
// The FT-900's modes stop at 07: it has no RTTY.
constexpr ModeRow kFt900[] = {
    {0, 0x03}, {1, kNothing}, {2, 0x00, 0x01, Pick::kByBand}, {3, 0x07}, {4, 0x05},
    {50, 0x00}, {51, 0x01}, {kAnyOther, 0x02},
};
// Code 0 has a single value, so RIG_CWR makes no difference here.
constexpr ModeRow kYaesuBinaryOld[] = {
    {0, 0x03}, {1, 0x08}, {2, 0x00, 0x01, Pick::kByBand}, {3, 0x07}, {4, 0x05},
    {50, 0x00}, {51, 0x01}, {kAnyOther, 0x02},
};
// Code 51 has no row and gets '0' from the last one, the same value code 2 gives on the upper
// bands.
constexpr ModeRow kTenTec[] = {
    {0, '2', '3', Pick::kCwr}, {2, '1', '0', Pick::kByBand}, {3, '5'}, {4, '4'}, {50, '1'}, {kAnyOther, '0'},
};

// Models with their own table are tested before the family's general one. The tables are static,
// so the span stays valid; an empty one makes ValueOf answer kNothing.
std::span<const ModeRow> TableOf(const RigModel& m) {
  switch (m.family) {
    case RigFamily::kIcom:
      return kIcom;
    case RigFamily::kJrc:
      return kJrc;
    case RigFamily::kYaesuAscii:
      return kYaesuAscii;
    case RigFamily::kKenwood:
      // The two arrays differ in length and so in type; the explicit span gives the conditional
      // one common type.
      return IsModel(m, rig_model::kTs990) ? std::span<const ModeRow>(kTs990) : kKenwood;
    case RigFamily::kYaesuBinary:
      if (IsModel(m, rig_model::kFt1000Mp)) return kFt1000Mp;
      if (IsModel(m, rig_model::kFt847)) return kFt847;
      return kYaesuBinary;
    case RigFamily::kYaesuBinaryOld:
      if (IsModel(m, rig_model::kFt100)) return kFt100;
      if (IsModel(m, rig_model::kFt920)) return kFt920;
      if (IsModel(m, rig_model::kFt900)) return kFt900;
      return kYaesuBinaryOld;
    case RigFamily::kTenTec:
      return kTenTec;
    default:
      return {};
  }
}

// The table's value for the code; kNothing when there is none.
int ValueOf(std::span<const ModeRow> table, const RigModel& m, RigModeCode code, int band,
            const RigModeOptions& o) {
  for (const ModeRow& r : table) {
    if (r.code != kAnyOther && r.code != code) continue;
    switch (r.pick) {
      case Pick::kOne:
        return r.value;
      case Pick::kByBand:
        // With the ICOM table, code 2 gives 0x00 on band code 3 and 0x01 on band code 4.
        return band < 4 ? r.value : r.alt;
      case Pick::kCwr:
        return o.cwReverse == 1 ? r.alt : r.value;
      case Pick::kCwrIfModel:
        // With RIG_CWR at 1 the IC-7300 gets 0x07, while the IC-706, marked as having no reverse
        // CW, stays at 0x03.
        return o.cwReverse == 1 && m.cwReverse == 1 ? r.alt : r.value;
    }
  }
  return kNothing;
}

}  // namespace

// The two range tests rely on GMSK to FSK and JT65 to FT2 being unbroken runs of mode codes; a
// mode inserted into a run is mapped along with it.
RigModeCode MapDigitalMode(int mode, const RigDigitalModes& d) {
  if (mode == kModeRTTY) return static_cast<RigModeCode>(d.rtty);
  if (mode == kModePSK) return static_cast<RigModeCode>(d.psk);
  if (mode >= kModeGMSK && mode <= kModeFSK) return static_cast<RigModeCode>(d.digi);
  if (mode >= kModeJT65 && mode <= kModeFT2) return static_cast<RigModeCode>(d.jt);
  // A mode of -1 wraps to 0xFFFF here, which is kNone.
  return static_cast<RigModeCode>(mode);
}

RigBytes RigModeCommand(const RigModel& model, RigModeCode code, int band, std::uint8_t icomAddress,
                        const RigModeOptions& options) {
  const int v = ValueOf(TableOf(model), model, code, band, options);
  // Tested before the cast, because -1 would turn into the byte 0xFF.
  if (v == kNothing) return {};
  const auto b = static_cast<std::uint8_t>(v);
  const std::string c(1, static_cast<char>(v));
  switch (model.family) {
    case RigFamily::kIcom: {
      RigBytes payload{0x06, b};
      // Filter 2 appends 0x01. A value outside 1-4 leaves the byte out, so the frame carries the
      // mode alone.
      if (options.icomFilter >= 1 && options.icomFilter <= 4) {
        payload.push_back(static_cast<std::uint8_t>(options.icomFilter - 1));
      }
      return BuildCivFrame(icomAddress, payload);
    }
    case RigFamily::kJrc:
      return RigBytesOf("H1\rD" + c + "\rH0\rI1\r");
    case RigFamily::kYaesuAscii:
      return RigBytesOf("MD0" + c + ";");
    case RigFamily::kKenwood:
      return RigBytesOf((IsModel(model, rig_model::kTs990) ? "OM0" : "MD") + c + ";");
    case RigFamily::kYaesuBinary:
      // The mode sits in the fourth byte here and in the first byte below: code 0 without reverse
      // CW is 00 00 00 02 0C on this model and 02 00 00 00 07 on an FT-817.
      if (IsModel(model, rig_model::kFt1000Mp)) return RigBytes{0x00, 0x00, 0x00, b, 0x0C};
      return RigBytes{b, 0x00, 0x00, 0x00, 0x07};
    case RigFamily::kYaesuBinaryOld:
      return RigBytes{0x00, 0x00, 0x00, b, 0x0C};
    case RigFamily::kTenTec:
      return RigBytesOf("*RMM" + c + "\r");
    default:
      return {};
  }
}

}  // namespace qbx
