// The set-frequency command of each family and model exception, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/Cp932.h"
#include "rig/RigFrequencyCommands.h"
#include "support/ByteString.h"
#include "support/RigModelByName.h"

namespace qbx {
namespace {

using test::Bytes;
using test::ModelNamed;

// A CI-V row reads FE FE, the rig's address, E0, the command 05, the frequency field and FD. The
// IC-905 rows show the field growing from five to six bytes between 1296.1 and 10368.1 MHz.
TEST(RigFrequencyCommand, EveryFamilyAndModelException) {
  struct Case {
    const char* model;
    double mhz;
    // Not every model follows it: "1" turns FA into FB on the FT-450 and Kenwood(new), but the
    // FT-991 and FTDX9000 still get FA. The JST-245 uses A when it is empty.
    std::string vfo;
    std::string bytes;
  };
  // An empty expected text means that nothing may be sent. The ASCII rows differ in digit count:
  // 7.025 MHz takes nine digits on the FT-991, eight on the FT-450 and eleven on Kenwood(new).
  const Case cases[] = {
      {"IC-7300", 14.025, "", Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x05, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD})},
      {"IC-731", 14.025, "", Bytes({0xFE, 0xFE, 0x04, 0xE0, 0x05, 0x00, 0x50, 0x02, 0x14, 0xFD})},
      {"IC-905", 10368.1, "", Bytes({0xFE, 0xFE, 0xAC, 0xE0, 0x05, 0x00, 0x00, 0x10, 0x68, 0x03, 0x01, 0xFD})},
      {"IC-905", 1296.1, "", Bytes({0xFE, 0xFE, 0xAC, 0xE0, 0x05, 0x00, 0x00, 0x10, 0x96, 0x12, 0xFD})},
      {"IC-731", 144.1, "", ""},  // 9 digits of Hz do not fit its 8
      {"FT-817", 7.0255, "", Bytes({0x00, 0x70, 0x25, 0x50, 0x01})},
      {"FT-817", 7.012345, "", Bytes({0x00, 0x70, 0x12, 0x35, 0x01})},  // a tie rounds away from zero
      {"FT-1000MP", 7.0255, "", Bytes({0x50, 0x25, 0x70, 0x00, 0x0A})},
      {"FT-1000", 7.0255, "", Bytes({0x50, 0x25, 0x70, 0x00, 0x0A})},
      {"599 EAGLE", 7.0255, "", "*AF07025500\r"},
      {"FT-991", 7.025, "1", "FA007025000;"},
      {"FTDX9000", 7.025, "1", "FA07025000;"},
      {"FT-450", 7.025, "0", "FA07025000;"},
      {"FT-450", 7.025, "1", "FB07025000;"},
      {"Kenwood(new)", 7.025, "1", "FB00007025000;"},
      {"Kenwood(new)", 7.025, "0", "FA00007025000;"},
      {"K3", 7.025, "0", "FA00007025000;"},
      {"JST-245", 14.025, "", "H1\rF14025000A\rH0\rI1\r"},
      {"JST-245", 14.025, "B", "H1\rF14025000B\rH0\rI1\r"},
      {"Omni-Rig1", 14.025, "", ""},
  };
  const RigModelTable table;
  for (const Case& c : cases) {
    const RigModel& m = ModelNamed(table, c.model);
    const RigBytes out = RigFrequencyCommand(m, c.mhz, m.address, c.vfo);
    // Built from the iterators because binary commands contain zero bytes, at which a C string
    // would end.
    EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes) << c.model << " " << c.mhz;
  }
}

}  // namespace
}  // namespace qbx
