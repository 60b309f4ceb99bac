/*
 * Holds the fixed list of radios with their CAT family and serial defaults, and builds the table
 * the program looks them up in. RigModelTable copies the rows and converts their names from UTF-8
 * to CP932; a radio is then found by its index or recognised by its name through IsModel. The
 * index is the row's position, and the rig settings store that number, so a new row in the middle
 * would make saved settings point at other radios.
 */
#include "rig/RigModels.h"

#include <array>

#include <iterator>

#include "platform/Cp932.h"

namespace qbx {
namespace {

// name, family, default baud, address, stop-bits code, RTS/CTS, CW reverse
constexpr RigModelRow kBuiltIn[] = {
    {"None", RigFamily::kIcom, 1200, 0x00, 0, 0, 0},  // 0
    {"IC-271", RigFamily::kIcom, 1200, 0x20, 0, 0, 0},
    {"IC-275", RigFamily::kIcom, 1200, 0x10, 0, 0, 0},
    {"IC-371", RigFamily::kIcom, 1200, 0x22, 0, 0, 0},
    {"IC-375", RigFamily::kIcom, 1200, 0x12, 0, 0, 0},  // the IC-375's own address (14 is the IC-475's)
    {"IC-575", RigFamily::kIcom, 1200, 0x16, 0, 0, 0},  // 5
    {"IC-703", RigFamily::kIcom, 1200, 0x68, 0, 0, 1},
    {"IC-706", RigFamily::kIcom, 1200, 0x48, 0, 0, 0},
    {"IC-706MK II", RigFamily::kIcom, 1200, 0x4E, 0, 0, 0},
    {"IC-706MK IIG", RigFamily::kIcom, 1200, 0x58, 0, 0, 0},
    {"IC-721", RigFamily::kIcom, 1200, 0x28, 0, 0, 0},  // 10
    {"IC-723", RigFamily::kIcom, 1200, 0x38, 0, 0, 0},
    {"IC-726", RigFamily::kIcom, 1200, 0x30, 0, 0, 0},
    {"IC-729", RigFamily::kIcom, 1200, 0x3A, 0, 0, 0},
    {"IC-731", RigFamily::kIcom, 1200, 0x04, 0, 0, 0},
    {"IC-732", RigFamily::kIcom, 1200, 0x3C, 0, 0, 0},  // 15
    {"IC-736", RigFamily::kIcom, 1200, 0x40, 0, 0, 0},
    {"IC-746", RigFamily::kIcom, 1200, 0x56, 0, 0, 1},
    {"IC-750", RigFamily::kIcom, 1200, 0x1C, 0, 0, 0},
    {"IC-756", RigFamily::kIcom, 1200, 0x50, 0, 0, 0},
    {"IC-756PRO", RigFamily::kIcom, 1200, 0x5C, 0, 0, 1},  // 20
    {"IC-756PRO II", RigFamily::kIcom, 1200, 0x64, 0, 0, 1},
    {"IC-756PRO III", RigFamily::kIcom, 1200, 0x6E, 0, 0, 1},
    {"IC-760", RigFamily::kIcom, 1200, 0x1E, 0, 0, 0},
    {"IC-760PRO", RigFamily::kIcom, 1200, 0x2C, 0, 0, 0},
    {"IC-775DX II", RigFamily::kIcom, 1200, 0x46, 0, 0, 1},  // 25
    {"IC-780", RigFamily::kIcom, 1200, 0x26, 0, 0, 0},
    {"IC-820", RigFamily::kIcom, 1200, 0x42, 0, 0, 0},
    {"IC-821", RigFamily::kIcom, 1200, 0x4C, 0, 0, 0},
    {"IC-910", RigFamily::kIcom, 1200, 0x60, 0, 0, 0},
    {"IC-911", RigFamily::kIcom, 1200, 0x60, 0, 0, 0},  // 30
    {"IC-970", RigFamily::kIcom, 1200, 0x2E, 0, 0, 0},
    {"IC-1271", RigFamily::kIcom, 1200, 0x24, 0, 0, 0},
    {"IC-1275", RigFamily::kIcom, 1200, 0x18, 0, 0, 0},
    {"IC-7000", RigFamily::kIcom, 1200, 0x70, 0, 0, 0},
    {"IC-7200", RigFamily::kIcom, 1200, 0x76, 0, 0, 1},  // 35
    {"IC-7400", RigFamily::kIcom, 1200, 0x66, 0, 0, 1},
    {"IC-7600", RigFamily::kIcom, 1200, 0x7A, 0, 0, 1},
    {"IC-7700", RigFamily::kIcom, 1200, 0x74, 0, 0, 1},
    {"IC-7800", RigFamily::kIcom, 1200, 0x6A, 0, 0, 1},
    {"IC-9100", RigFamily::kIcom, 1200, 0x7C, 0, 0, 1},  // 40
    {"ICOM手動設定", RigFamily::kIcom, 1200, 0x6A, 0, 0, 1},
    {"JST-145", RigFamily::kJrc, 4800, 0x00, 0, 0, 0},
    {"JST-245", RigFamily::kJrc, 4800, 0x00, 0, 0, 0},
    {"FT-100", RigFamily::kYaesuBinaryOld, 4800, 0x00, 2, 0, 1},
    {"FT-450", RigFamily::kYaesuAscii, 4800, 0x00, 2, 1, 1},  // 45
    {"FT-817", RigFamily::kYaesuBinary, 4800, 0x00, 2, 0, 1},
    {"FT-847", RigFamily::kYaesuBinary, 4800, 0x00, 2, 0, 1},
    {"FT-857", RigFamily::kYaesuBinary, 4800, 0x00, 2, 0, 1},
    {"FT-897", RigFamily::kYaesuBinary, 4800, 0x00, 2, 0, 1},
    {"FT-920", RigFamily::kYaesuBinaryOld, 4800, 0x00, 2, 0, 1},  // 50
    {"FT-1000", RigFamily::kYaesuBinaryOld, 4800, 0x00, 2, 0, 0},
    {"FT-1000MP", RigFamily::kYaesuBinary, 4800, 0x00, 2, 0, 1},
    {"FT-1021", RigFamily::kYaesuBinaryOld, 4800, 0x00, 2, 0, 0},
    {"FTDX9000", RigFamily::kYaesuAscii, 4800, 0x00, 2, 1, 1},
    {"Kenwood", RigFamily::kKenwood, 4800, 0x00, 2, 1, 1},  // 55
    {"Kenwood(old)", RigFamily::kKenwood, 4800, 0x00, 2, 1, 0},
    {"Kenwood(new)", RigFamily::kKenwood, 4800, 0x00, 2, 1, 1},
    {"599 EAGLE", RigFamily::kTenTec, 57600, 0x00, 0, 0, 1},
    {"K3", RigFamily::kKenwood, 4800, 0x00, 0, 0, 1},
    {"IC-7100", RigFamily::kIcom, 1200, 0x88, 0, 0, 1},  // 60
    {"IC-7410", RigFamily::kIcom, 1200, 0x80, 0, 0, 1},
    {"FT-991", RigFamily::kYaesuAscii, 4800, 0x00, 2, 1, 1},
    {"IC-7851", RigFamily::kIcom, 4800, 0x8E, 0, 0, 1},
    {"FT-900", RigFamily::kYaesuBinaryOld, 4800, 0x00, 2, 0, 0},
    {"IC-7300", RigFamily::kIcom, 4800, 0x94, 0, 0, 1},  // 65
    {"TS-990", RigFamily::kKenwood, 9600, 0x00, 0, 1, 1},
    {"IC-7610", RigFamily::kIcom, 4800, 0x98, 0, 0, 1},
    {"IC-9700", RigFamily::kIcom, 4800, 0xA2, 0, 0, 1},
    {"IC-705", RigFamily::kIcom, 4800, 0xA4, 0, 0, 1},
    {"Omni-Rig1", RigFamily::kOmniRig, 4800, 0x01, 0, 0, 1},  // 70
    {"Omni-Rig2", RigFamily::kOmniRig, 4800, 0x02, 0, 0, 1},
    {"IC-905", RigFamily::kIcom, 4800, 0xAC, 0, 0, 1},
    {"IC-7760", RigFamily::kIcom, 4800, 0xB2, 0, 0, 1},
    {"IC-7300MK2", RigFamily::kIcom, 4800, 0xB6, 0, 0, 1},
};
// Stops the build when a row is added or removed without changing the count, which sizes the array
// below and bounds its copy loop.
static_assert(std::size(kBuiltIn) == kBuiltInRigModelCount);

// The built-in rows keep their positions and the daemon's entry comes on top of them, so
// kRigctldModelIndex must be the one place after the last radio. A lower index would overwrite a
// radio, and a higher one fails to compile because the array is built at compile time.
constexpr auto kProgramRows = [] {
  std::array<RigModelRow, kBuiltInRigModelCount + 1> rows{};
  for (int i = 0; i < kBuiltInRigModelCount; ++i) rows[static_cast<std::size_t>(i)] = kBuiltIn[i];
  // Baud rate and address are 0 because RigLink opens no serial port for this family.
  rows[kRigctldModelIndex] = RigModelRow{"Hamlib (rigctld)", RigFamily::kRigctld, 0, 0x00, 0, 0, 0};
  return rows;
}();

// RigBaudFromIndex picks by position, so a rate put in the middle would shift the meaning of each
// index after it.
constexpr std::int32_t kBauds[kRigBaudCount] = {300, 1200, 4800, 9600, 19200, 38400, 57600, 115200, 230400};

}  // namespace

// Both functions return views of static arrays, which stay valid for the whole run.
std::span<const RigModelRow> BuiltInRigModels() { return kBuiltIn; }
std::span<const RigModelRow> ProgramRigModels() { return kProgramRows; }

RigModelTable::RigModelTable() : RigModelTable(ProgramRigModels()) {}

// Stops at the first row with a null or empty name, or when the table is full, and ignores the
// rows after that. No row is skipped, so an index in the table equals the row's position in the
// input.
RigModelTable::RigModelTable(std::span<const RigModelRow> rows) {
  for (const RigModelRow& row : rows) {
    if (count_ >= kRigModelTableSize || row.name == nullptr || row.name[0] == '\0') break;
    RigModel& m = rows_[count_++];
    // Stored names are CP932, so text compared with them must be CP932 too. Plain ASCII names are
    // the same in both encodings; the manual ICOM entry's name is not.
    m.name = Utf8ToCp932(row.name);
    m.family = row.family;
    m.defaultBaud = row.defaultBaud;
    m.address = row.address;
    m.stopBitsCode = row.stopBitsCode;
    m.rtsCts = row.rtsCts;
    m.cwReverse = row.cwReverse;
  }
}

// Null for an index outside the filled part, so test the result before use. Index 0 is not null:
// it is the "None" row, which carries the ICOM family, and RigLink therefore looks up only numbers
// above 0. The pointer refers into this table and must not outlive it.
const RigModel* RigModelTable::Model(int index) const {
  if (index < 0 || index >= count_) return nullptr;
  return &rows_[index];
}

// Answers 0 when there is no such model.
int RigModelTable::FamilyNumber(int index) const {
  const RigModel* m = Model(index);
  return m ? static_cast<int>(m->family) : 0;
}

std::span<const std::int32_t> RigBaudTable() { return kBauds; }

// Index 3 gives 9600. Out of range gives 0, which is no usable rate, so the caller has to check
// for it.
std::int32_t RigBaudFromIndex(int index) {
  if (index < 0 || index >= kRigBaudCount) return 0;
  return kBauds[index];
}

// Converted on the first call and kept, so the returned reference stays valid.
const std::string& ManualIcomModelName() {
  static const std::string name = Utf8ToCp932("ICOM手動設定");
  return name;
}

// The whole name has to match, including case: "IC-706" does not match the "IC-706MK II" row.
bool IsModel(const RigModel& model, std::string_view name) { return model.name == name; }

// Compared with the converted name, since a UTF-8 literal would not equal the stored CP932 text.
bool IsManualIcomModel(const RigModel& model) { return model.name == ManualIcomModelName(); }

// Decided by model name, so a radio set up through the manual ICOM entry gets five bytes whatever
// it really is. For the IC-905 the result is only a rule: the width still depends on the frequency
// being sent.
IcomFrequencyWidth IcomFrequencyWidthOf(const RigModel& model) {
  if (IsModel(model, rig_model::kIc731)) return IcomFrequencyWidth::kFourBytes;
  if (IsModel(model, rig_model::kIc905)) return IcomFrequencyWidth::kSixBytesAbove10GHz;
  return IcomFrequencyWidth::kFiveBytes;
}

}  // namespace qbx
