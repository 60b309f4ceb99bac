// The rig models Quelbrix knows, their protocol families and the serial speeds offered for
// rig ports. A model is stored in the settings by its row index ([RIG1] TX, [RIG2] TX), so
// the order of the built-in rows is a file format: new models go at the end.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qbx {

// CAT protocol family of a model (stored as its number).
enum class RigFamily : std::int32_t {
  kIcom = 1,             // CI-V binary frames FE FE ... FD
  kJrc = 2,              // ASCII lines ending in CR
  kYaesuAscii = 3,       // FT-450, FTDX9000, FT-991: ASCII replies ending in ';'
  kKenwood = 4,          // Kenwood ASCII (also the K3)
  kYaesuBinary = 5,      // 5-byte commands, fixed-length replies (FT-817 ...)
  kYaesuBinaryOld = 6,   // 5-byte commands, fixed-length status blocks (FT-100 ...)
  kTenTec = 7,           // ASCII replies ending in CR
  kOmniRig = 8,          // no port of its own; the address names OmniRig's rig 1 or 2
  kRigctld = 9,          // no port of its own: Hamlib's rig daemon over TCP
};

// One built-in row as written in the source (name in UTF-8).
struct RigModelRow {
  const char* name;
  RigFamily family;
  std::int32_t defaultBaud;
  std::uint8_t address;       // CI-V address (ICOM), OmniRig rig number (family 8), else 0
  std::uint8_t stopBitsCode;  // 0 one stop bit, 2 two stop bits
  std::uint8_t rtsCts;        // 1: the link runs RTS/CTS handshake
  std::uint8_t cwReverse;     // 1: set-mode may select the reverse-CW mode
};

// One model as the program uses it (name in CP932, compared byte for byte).
struct RigModel {
  std::string name;
  RigFamily family = RigFamily::kIcom;
  std::int32_t defaultBaud = 0;
  std::uint8_t address = 0;
  std::uint8_t stopBitsCode = 0;
  std::uint8_t rtsCts = 0;
  std::uint8_t cwReverse = 0;
};

constexpr int kBuiltInRigModelCount = 75;
// The program's own rows after the built-in ones: the rig served by Hamlib's rig daemon.
constexpr int kRigctldModelIndex = 75;
constexpr int kRigModelTableSize = 128;
constexpr int kRigModelNone = 0;  // index 0: no rig

// The built-in rows, index 0-74.
std::span<const RigModelRow> BuiltInRigModels();
// The built-in rows followed by the program's own.
std::span<const RigModelRow> ProgramRigModels();

// The program's model table: the rows copied in order into 128 places, stopping at the first
// row whose name is empty. Indexes without a row answer nullptr.
class RigModelTable {
 public:
  RigModelTable();  // the built-in rows, then the program's own (kRigctldModelIndex)
  explicit RigModelTable(std::span<const RigModelRow> rows);

  int Count() const { return count_; }
  const RigModel* Model(int index) const;
  // The family of a model index; 0 when the index holds no model.
  int FamilyNumber(int index) const;

 private:
  std::array<RigModel, kRigModelTableSize> rows_;
  int count_ = 0;
};

// Serial speeds offered for rig ports; [RIG1] Baud and [RIG2] Baud store the index (default 1).
constexpr int kRigBaudCount = 9;
std::span<const std::int32_t> RigBaudTable();
// Bits per second of a baud index; 0 when the index names no speed.
std::int32_t RigBaudFromIndex(int index);

// Models with behaviour of their own, compared by exact name.
namespace rig_model {
inline constexpr std::string_view kIc731 = "IC-731";
inline constexpr std::string_view kIc905 = "IC-905";
inline constexpr std::string_view kIc756Pro2 = "IC-756PRO II";
inline constexpr std::string_view kIc756Pro3 = "IC-756PRO III";
inline constexpr std::string_view kFt100 = "FT-100";
inline constexpr std::string_view kFt817 = "FT-817";
inline constexpr std::string_view kFt847 = "FT-847";
inline constexpr std::string_view kFt900 = "FT-900";
inline constexpr std::string_view kFt920 = "FT-920";
inline constexpr std::string_view kFt1000 = "FT-1000";
inline constexpr std::string_view kFt1021 = "FT-1021";
inline constexpr std::string_view kFt1000Mp = "FT-1000MP";
inline constexpr std::string_view kFt991 = "FT-991";
inline constexpr std::string_view kFtdx9000 = "FTDX9000";
inline constexpr std::string_view kK3 = "K3";
inline constexpr std::string_view kKenwood = "Kenwood";
inline constexpr std::string_view kKenwoodOld = "Kenwood(old)";
inline constexpr std::string_view kKenwoodNew = "Kenwood(new)";
inline constexpr std::string_view kTs990 = "TS-990";
}  // namespace rig_model

// "ICOM手動設定" (manual ICOM: the CI-V address comes from the settings) in CP932.
const std::string& ManualIcomModelName();
bool IsModel(const RigModel& model, std::string_view name);
bool IsManualIcomModel(const RigModel& model);

// How a CI-V rig carries a frequency: five BCD bytes, four (IC-731), or six from 10 GHz up
// (IC-905).
enum class IcomFrequencyWidth { kFiveBytes = 0, kFourBytes = 1, kSixBytesAbove10GHz = 2 };
IcomFrequencyWidth IcomFrequencyWidthOf(const RigModel& model);

}  // namespace qbx
