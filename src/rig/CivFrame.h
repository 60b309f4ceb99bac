// CI-V frames to the rig (FE FE <rig> E0 <payload> FD) and the CI-V address of each rig.
#pragma once

#include <cstdint>
#include <span>

#include "rig/RigEncodings.h"
#include "rig/RigModels.h"

namespace qbx {

class IniStore;

constexpr std::uint8_t kCivPreamble = 0xFE;
constexpr std::uint8_t kCivEnd = 0xFD;
constexpr std::uint8_t kCivController = 0xE0;  // the program's own address on the bus
constexpr std::uint8_t kCivBroadcast = 0x00;   // transceive reports of the rig

// The frame for a payload (command and data): payload + 5 bytes.
RigBytes BuildCivFrame(std::uint8_t rigAddress, std::span<const std::uint8_t> payload);

// The manual CI-V addresses ([RIGCTL] ICOMAdrRig1 / ICOMAdrRig2, decimal, default 106 = 6A),
// used for the model "ICOM手動設定".
struct IcomAddressSettings {
  int manualRig1 = 106;
  int manualRig2 = 106;
};
IcomAddressSettings ReadIcomAddressSettings(const IniStore& ini);

// The two serial rigs' models as far as their CI-V addresses go.
struct IcomAddressInput {
  const RigModelTable* table = nullptr;
  int modelRig1 = 0;  // [RIG1] TX
  int modelRig2 = 0;  // [RIG2] TX
  IcomAddressSettings manual;
};

// The CI-V address of rig 1 or 2: the model's address byte, or the manual address for
// "ICOM手動設定"; 0 when the rig has no model.
std::uint8_t IcomAddressOfRig(const IcomAddressInput& in, int rig);

// The address for a request written to rig `portRig`'s port: own -> that rig's address;
// not own -> the other rig's (two radios on one CI-V bus).
std::uint8_t GetIcomAddress(const IcomAddressInput& in, int portRig, bool own);

}  // namespace qbx
