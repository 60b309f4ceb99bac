/*
 * Builds CI-V frames and finds the address they carry: GetIcomAddress chooses the rig, and
 * IcomAddressOfRig takes that rig's address from its model or from the manual settings.
 */
#include "rig/CivFrame.h"

#include "platform/IniStore.h"

namespace qbx {

// The payload is copied unescaped and a reader ends the frame at the first FD, so it must hold
// none. Payload 03 for address 6A gives FE FE 6A E0 03 FD.
RigBytes BuildCivFrame(std::uint8_t rigAddress, std::span<const std::uint8_t> payload) {
  RigBytes frame;
  frame.reserve(payload.size() + 5);
  frame.push_back(kCivPreamble);
  frame.push_back(kCivPreamble);
  frame.push_back(rigAddress);
  frame.push_back(kCivController);
  frame.insert(frame.end(), payload.begin(), payload.end());
  frame.push_back(kCivEnd);
  return frame;
}

IcomAddressSettings ReadIcomAddressSettings(const IniStore& ini) {
  IcomAddressSettings s;
  s.manualRig1 = ini.GetInt("RIGCTL", "ICOMAdrRig1", 106);
  s.manualRig2 = ini.GetInt("RIGCTL", "ICOMAdrRig2", 106);
  return s;
}

std::uint8_t IcomAddressOfRig(const IcomAddressInput& in, int rig) {
  if (in.table == nullptr) return 0;
  const RigModel* model = in.table->Model(rig == 2 ? in.modelRig2 : in.modelRig1);
  if (model == nullptr) return 0;
  if (IsManualIcomModel(*model)) {
    // The key holds the address as a decimal number; an address is one byte on the bus.
    return static_cast<std::uint8_t>(rig == 2 ? in.manual.manualRig2 : in.manual.manualRig1);
  }
  return model->address;
}

std::uint8_t GetIcomAddress(const IcomAddressInput& in, int portRig, bool own) {
  // The other rig of port 2 is rig 1; for another port value it is rig 2.
  const int rig = own ? portRig : (portRig == 2 ? 1 : 2);
  return IcomAddressOfRig(in, rig);
}

}  // namespace qbx
