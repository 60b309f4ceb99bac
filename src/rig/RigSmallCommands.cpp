/*
 * Builds the bytes of a rig's small commands and leaves the sending to the caller. PTT, VFO and
 * RIT clear look up a table row by family and model, while keyer speed and the operator's texts
 * branch on the family directly. ICOM commands are wrapped in a CI-V frame with the radio's
 * address, and the other families get their bytes unframed. Throughout, an empty result means
 * there is nothing to send.
 */
#include "rig/RigSmallCommands.h"

#include <cstdio>
#include <string>

#include "rig/CivFrame.h"
#include "rig/RigRequests.h"

namespace qbx {
namespace {

using namespace std::string_view_literals;

// One row of a command table: the family, the model it is an exception for ("" = every other
// model of the family), and the two commands (transmit/receive, VFO A/B). A CI-V row holds
// the command bytes without their frame.
struct TwoWayRow {
  RigFamily family;
  std::string_view model;
  std::string_view first;
  std::string_view second;
};

// In each table a model's own row must stand before the family's "" row, because RowOf takes the
// first that fits. A row with empty commands marks a model that has none and stops the search from
// reaching the general row. The sv suffix is needed for the binary rows: it keeps the full length,
// where a plain C string would end at the first zero byte.
constexpr TwoWayRow kPtt[] = {
    {RigFamily::kIcom, "", "\x1C\x00\x01"sv, "\x1C\x00\x00"sv},
    {RigFamily::kJrc, "", "H1\rX1\rH0\rI1\r"sv, "H1\rX0\rH0\rI1\r"sv},
    {RigFamily::kYaesuAscii, "", "TX1;"sv, "TX0;"sv},
    {RigFamily::kKenwood, rig_model::kK3, "TX;"sv, "RX;"sv},
    {RigFamily::kKenwood, rig_model::kKenwoodOld, ""sv, ""sv},
    {RigFamily::kKenwood, "", "TX#;"sv, "RX;"sv},  // # = the parameter digit
    {RigFamily::kYaesuBinary, "", "\x00\x00\x00\x00\x08"sv, "\x00\x00\x00\x00\x88"sv},
    {RigFamily::kYaesuBinaryOld, "", "\x00\x00\x00\x01\x0F"sv, "\x00\x00\x00\x00\x0F"sv},
    {RigFamily::kTenTec, "", "*TK\r"sv, "*TU\r"sv},
};

constexpr TwoWayRow kVfo[] = {
    {RigFamily::kIcom, "", "\x07\x00"sv, "\x07\x01"sv},
    {RigFamily::kJrc, "", "H1\rFA\rH0\rI1\r"sv, "H1\rFB\rH0\rI1\r"sv},
    {RigFamily::kYaesuAscii, rig_model::kFtdx9000, ""sv, ""sv},
    {RigFamily::kYaesuAscii, rig_model::kFt991, ""sv, ""sv},
    {RigFamily::kYaesuAscii, "", "VS0;"sv, "VS1;"sv},
    {RigFamily::kKenwood, rig_model::kKenwoodOld, "FN0;"sv, "FN1;"sv},
    {RigFamily::kKenwood, "", "FR0;"sv, "FR1;"sv},
    {RigFamily::kYaesuBinary, rig_model::kFt1000Mp, ""sv, ""sv},
    {RigFamily::kYaesuBinary, "", "\x00\x00\x00\x00\x81"sv, "\x00\x00\x00\x00\x81"sv},  // swaps the VFOs
    {RigFamily::kYaesuBinaryOld, rig_model::kFt920, ""sv, ""sv},
    {RigFamily::kYaesuBinaryOld, rig_model::kFt1000, ""sv, ""sv},
    {RigFamily::kYaesuBinaryOld, rig_model::kFt1021, ""sv, ""sv},
    {RigFamily::kYaesuBinaryOld, "", "\x00\x00\x00\x00\x05"sv, "\x00\x00\x00\x01\x05"sv},
};

// RIT clear; ICOM takes the operator's text instead.
constexpr TwoWayRow kRitClear[] = {
    {RigFamily::kYaesuAscii, "", "RC;"sv, ""sv},
    {RigFamily::kKenwood, rig_model::kKenwoodOld, ""sv, ""sv},
    {RigFamily::kKenwood, "", "RC;"sv, ""sv},
    {RigFamily::kYaesuBinary, rig_model::kFt1000Mp, "\x00\x00\x00\x00\x09"sv, ""sv},
    {RigFamily::kYaesuBinary, "", "\x00\x00\x00\x00\x85"sv, ""sv},
    {RigFamily::kYaesuBinaryOld, rig_model::kFt100, ""sv, ""sv},
    {RigFamily::kYaesuBinaryOld, "", "\x00\x00\x00\xFF\x09"sv, ""sv},
};

// The longest ICOM RIT-clear text the settings dialog takes (15 command bytes).
constexpr std::size_t kRitTextMax = 31;

// The result points into the constant table, so it stays valid. It is null when the family has no
// row at all, as with JRC in kRitClear or Ten-Tec in kVfo, and callers must test for that.
template <std::size_t N>
const TwoWayRow* RowOf(const TwoWayRow (&table)[N], const RigModel& model) {
  for (const TwoWayRow& row : table) {
    if (row.family != model.family) continue;
    if (row.model.empty() || IsModel(model, row.model)) return &row;
  }
  return nullptr;
}

RigBytes BytesOf(std::string_view s) { return RigBytes(s.begin(), s.end()); }

RigBytes Civ(std::uint8_t address, std::string_view payload) {
  const RigBytes p = BytesOf(payload);
  return BuildCivFrame(address, p);
}

RigBytes Frame(const RigModel& model, std::string_view command, std::uint8_t address) {
  // An empty command is returned before framing, so an ICOM radio is not sent a CI-V frame without
  // a command.
  if (command.empty()) return {};
  return model.family == RigFamily::kIcom ? Civ(address, command) : BytesOf(command);
}

}  // namespace

RigBytes RigPttCommand(const RigModel& model, bool on, unsigned parameter, std::uint8_t icomAddress) {
  const TwoWayRow* row = RowOf(kPtt, model);
  if (row == nullptr) return {};
  std::string command(on ? row->first : row->second);
  // Parameter 3 turns "TX#;" into "TX3;", and 12 gives "TX0;". The search runs over every family's
  // command, so a new row that contains the byte 0x23, which is '#', would be altered here too.
  if (const std::size_t at = command.find('#'); at != std::string::npos) {
    command[at] = static_cast<char>('0' + (parameter <= 9 ? parameter : 0));
  }
  return Frame(model, command, icomAddress);
}

RigBytes RigVfoCommand(const RigModel& model, int vfo, std::uint8_t icomAddress) {
  const TwoWayRow* row = RowOf(kVfo, model);
  if (row == nullptr || (vfo != 0 && vfo != 1)) return {};
  return Frame(model, vfo == 0 ? row->first : row->second, icomAddress);
}

bool RigVfoSwapRereads(const RigModel& model) {
  // This must agree with the Yaesu binary rows of kVfo: the FT-1000MP has an empty row there, and
  // the others send the same bytes for A and B, so the active VFO is known only after a read.
  return model.family == RigFamily::kYaesuBinary && !IsModel(model, rig_model::kFt1000Mp);
}

RigBytes RigRitClearCommand(const RigModel& model, std::uint8_t icomAddress, std::string_view icomText) {
  if (model.family == RigFamily::kIcom) {
    // A text that is too long is dropped whole and not cut, since the first part of a command
    // could mean something else to the radio.
    if (icomText.size() > kRitTextMax) return {};
    const RigBytes payload = HexTextToBytes(icomText);
    return payload.empty() ? RigBytes{} : BuildCivFrame(icomAddress, payload);
  }
  // RIT clear has a single command, so only the first column of kRitClear is read.
  const TwoWayRow* row = RowOf(kRitClear, model);
  return row == nullptr ? RigBytes{} : BytesOf(row->first);
}

RigBytes RigKeyerSpeedCommand(const RigModel& model, int elementMs, std::uint8_t icomAddress, int speedMin,
                              int speedMax) {
  switch (model.family) {
    case RigFamily::kIcom:
      // The element length is first turned into a BCD level within the speed range, and that level
      // goes into the frame. The other families ignore the range.
      return IcomKeyerSpeedCommand(icomAddress, GetIcomKeyerSpeedBcd(elementMs, speedMin, speedMax));
    case RigFamily::kYaesuAscii:
      return KeyerSpeedKsCommand(elementMs);
    case RigFamily::kKenwood:
      return IsModel(model, rig_model::kKenwoodOld) ? RigBytes{} : KeyerSpeedKsCommand(elementMs);
    default:
      return {};
  }
}

RigBytes RigTextCommand(const RigModel& model, std::string_view text, bool icomForm, std::uint8_t icomAddress) {
  if (text.empty()) return {};
  switch (model.family) {
    case RigFamily::kIcom: {
      if (!icomForm) return {};
      const RigBytes payload = HexTextToBytes(text);
      return payload.empty() ? RigBytes{} : BuildCivFrame(icomAddress, payload);
    }
    case RigFamily::kYaesuAscii:
    case RigFamily::kKenwood:
      // The text goes out unchanged with no terminator added, so the operator must type the
      // closing ";" that these radios expect. The address and the ICOM form play no part here.
      return BytesOf(text);
    default:
      return {};
  }
}

std::vector<RigBytes> IcomUserCommandFrames(std::string_view text, std::uint8_t icomAddress) {
  const CommandWords words = SplitCommandWords(text);
  std::vector<RigBytes> frames;
  for (int i = 0; i < words.count; ++i) {
    const RigBytes payload = HexTextToBytes(words.words[static_cast<std::size_t>(i)]);
    // An entry is added for every word, so entry i belongs to word i: "1A05,XX,1A06" gives a
    // frame, an empty entry and a frame.
    frames.push_back(payload.empty() ? RigBytes{} : BuildCivFrame(icomAddress, payload));
  }
  return frames;
}

}  // namespace qbx
