// CI-V frames to the rig and the address each rig is reached at.
#include <gtest/gtest.h>

#include <vector>

#include "platform/IniStore.h"
#include "rig/CivFrame.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Checks how a CI-V payload is framed for a rig and which address GetIcomAddress picks from the
// two rig models, the stored address keys and the port in use. Ints turns frame bytes into ints,
// so the expected lists can be written as plain numbers and a failure prints them as such.
std::vector<int> Ints(const RigBytes& b) { return std::vector<int>(b.begin(), b.end()); }

TEST(CivFrame, WrapsThePayloadForTheRig) {
  std::array<std::uint8_t, 5> freq{};
  // 14.025 MHz is 0014025000 Hz in ten digits; packed two to a byte, lowest pair first, that is 00
  // 50 02 14 00.
  ASSERT_TRUE(EncodeIcomFrequency5(14.025, freq));
  RigBytes payload = {0x05};
  payload.insert(payload.end(), freq.begin(), freq.end());
  EXPECT_EQ(Ints(BuildCivFrame(0x94, payload)),
            (std::vector<int>{0xFE, 0xFE, 0x94, 0xE0, 0x05, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD}));
  // An empty payload still yields a complete frame: preamble, both addresses and the end byte.
  EXPECT_EQ(Ints(BuildCivFrame(0x6A, {})), (std::vector<int>{0xFE, 0xFE, 0x6A, 0xE0, 0xFD}));
}

TEST(CivFrame, AddressesOfBothRigsOnTheirOwnPortsAndOnOneBus) {
  const RigModelTable table;
  constexpr int kIc7300 = 65, kIc7610 = 67, kManual = 41, kIc375 = 4, kIc275 = 2, kKenwood = 57;
  struct Case {
    const char* ini;  // [RIGCTL] lines
    int model1, model2;
    int portRig;
    bool own;
    int address;
  };
  // Only the manual model reads the ICOMAdr keys, each rig its own: with just ICOMAdrRig1 set, rig
  // 2 stays at 106 (0x6A). When own is false, the other rig's address is returned for the port.
  const Case cases[] = {
      {"", kIc7300, 0, 1, true, 0x94},
      {"", kManual, 0, 1, true, 0x6A},                    // key absent: 106
      {"ICOMAdrRig1=148\r\n", kManual, 0, 1, true, 0x94},  // decimal in the file
      {"ICOMAdrRig1=148\r\n", kManual, kManual, 2, true, 0x6A},
      {"ICOMAdrRig2=100\r\n", kIc7300, kManual, 2, true, 100},
      {"", kIc375, 0, 1, true, 0x12},
      {"", kIc275, 0, 1, true, 0x10},
      {"", kIc7300, kIc7610, 1, false, 0x98},  // rig 2 on rig 1's bus
      {"", kIc7300, kIc7610, 2, false, 0x94},
      {"", kIc7300, kIc7610, 2, true, 0x98},
      {"", kKenwood, 0, 1, true, 0x00},
      {"", 0, 0, 1, true, 0x00},
      {"", 200, 0, 1, true, 0x00},  // a model index the table does not hold
  };
  for (const Case& c : cases) {
    TempFolder dir;
    dir.Write("q.ini", std::string("[RIGCTL]\r\n") + c.ini);
    const IniStore ini(dir.File("q.ini"));
    const IcomAddressInput in{&table, c.model1, c.model2, ReadIcomAddressSettings(ini)};
    EXPECT_EQ(GetIcomAddress(in, c.portRig, c.own), c.address)
        << c.ini << " " << c.model1 << "/" << c.model2 << " port " << c.portRig << " own " << c.own;
  }
}

}  // namespace
}  // namespace qbx
