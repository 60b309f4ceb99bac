// The digital-mode mapping and the set-mode command of each family and model exception.
#include <gtest/gtest.h>

#include <string>

#include "app/ModeCode.h"
#include "rig/RigModeCommands.h"
#include "support/ByteString.h"
#include "support/RigModelByName.h"

namespace qbx {
namespace {

using test::Bytes;
using test::ModelNamed;

// Each row runs the two steps of a mode change: MapDigitalMode replaces a digital mode by the code
// set for it, then RigModeCommand turns that code into the model's bytes. The family alone does
// not settle the bytes, hence the many rows for single models.
TEST(RigModeCommand, EveryFamilyAndModelException) {
  struct Case {
    const char* model;
    int mode;  // a contest mode, mapped through the digital settings first
    // Decides the side for plain SSB: on the IC-7300 band 3 gives 00 and bands 4 and 22 give 01.
    // It does not affect digital modes mapped to a fixed sideband, so on band 2 PSK sends 00 and
    // FT8 sends 01.
    int band;
    // In order: the code for RTTY, for PSK, for the GMSK group and for the JT65 to FT2 range.
    RigDigitalModes digital;
    RigModeOptions options;
    std::string bytes;
  };
  const RigDigitalModes def;
  const RigModeOptions none;
  // Sets the first option, which changes the CW code: the IC-7300 gets 07 instead of 03 and
  // Kenwood(new) gets MD7. The IC-706 still gets 03.
  const RigModeOptions cwr{1, 0};
  // An empty expected text means that no command goes out. The four numbers in a row replace the
  // default digital settings: RTTY on Kenwood(new) is MD6 by default, but with 53 in the first
  // place it becomes MD9. In the same way the FT-847 sends nothing for RTTY until the first number
  // is 50, a sideband it does have.
  const Case cases[] = {
      // ICOM: PSK and the JT modes go out as the sideband the defaults name.
      {"IC-7300", kModePSK, 2, def, none, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x00, 0xFD})},
      {"IC-7300", kModeFT8, 2, def, none, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x01, 0xFD})},
      {"IC-7300", kModeCW, 4, def, {0, 2}, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x03, 0x01, 0xFD})},
      {"IC-706", kModeCW, 4, def, cwr, Bytes({0xFE, 0xFE, 0x48, 0xE0, 0x06, 0x03, 0xFD})},
      {"IC-7300", kModeCW, 4, def, cwr, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x07, 0xFD})},
      {"IC-7300", kModeDSTAR, 4, def, none, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x17, 0xFD})},
      {"IC-7300", kModeSSB, 3, def, none, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x00, 0xFD})},
      {"IC-7300", kModeSSB, 4, def, none, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x01, 0xFD})},
      {"IC-7300", kModeSSB, 22, def, none, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x01, 0xFD})},
      {"IC-7300", kModeSSTV, 4, def, none, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x06, 0x03, 0xFD})},
      {"IC-7300", kModeUnknown, 4, def, none, ""},
      // JRC
      {"JST-245", kModeSSB, 4, def, none, "H1\rD2\rH0\rI1\r"},
      {"JST-245", kModeATV, 4, def, none, ""},
      {"JST-245", kModeSSTV, 4, def, none, ""},
      // Kenwood and the TS-990
      {"Kenwood(new)", kModeRTTY, 4, def, none, "MD6;"},
      {"Kenwood(new)", kModeRTTY, 4, {53, 50, 50, 51}, none, "MD9;"},
      {"Kenwood(new)", kModeFM, 4, def, none, "MD4;"},
      {"Kenwood(new)", kModeCW, 4, def, cwr, "MD7;"},
      {"TS-990", kModeRTTY, 4, {53, 50, 50, 51}, none, "OM0D;"},
      {"TS-990", kModePSK, 4, {1, 7, 50, 51}, none, "OM0A;"},
      // Yaesu ASCII
      {"FT-991", kModeC4FM, 4, def, none, "MD0E;"},
      {"FT-991", kModeFM, 4, def, none, "MD04;"},
      {"FT-991", kModeSSB, 3, def, none, "MD01;"},
      // Yaesu binary: FM is 06 on the FT-1000MP, its RTTY 08.
      {"FT-1000MP", kModeFM, 4, def, none, Bytes({0x00, 0x00, 0x00, 0x06, 0x0C})},
      {"FT-1000MP", kModeRTTY, 4, def, none, Bytes({0x00, 0x00, 0x00, 0x08, 0x0C})},
      {"FT-1000MP", kModeCW, 4, def, cwr, Bytes({0x00, 0x00, 0x00, 0x03, 0x0C})},
      {"FT-817", kModeFM, 4, def, none, Bytes({0x08, 0x00, 0x00, 0x00, 0x07})},
      {"FT-817", kModeRTTY, 4, def, none, Bytes({0x0A, 0x00, 0x00, 0x00, 0x07})},
      // The FT-847 has no RTTY or PSK mode: those codes send nothing, sidebands go out.
      {"FT-847", kModeRTTY, 4, def, none, ""},
      {"FT-847", kModeRTTY, 4, {50, 50, 50, 51}, none, Bytes({0x00, 0x00, 0x00, 0x00, 0x07})},
      {"FT-847", kModePSK, 4, def, none, Bytes({0x00, 0x00, 0x00, 0x00, 0x07})},
      {"FT-847", kModePSK, 4, {1, 7, 50, 51}, none, ""},
      {"FT-847", kModeCW, 4, def, cwr, Bytes({0x83, 0x00, 0x00, 0x00, 0x07})},
      // Yaesu binary old; the FT-900 has no RTTY.
      {"FT-1000", kModeFM, 4, def, none, Bytes({0x00, 0x00, 0x00, 0x07, 0x0C})},
      {"FT-1000", kModeCW, 4, def, none, Bytes({0x00, 0x00, 0x00, 0x03, 0x0C})},
      {"FT-100", kModeFM, 4, def, none, Bytes({0x00, 0x00, 0x00, 0x06, 0x0C})},
      {"FT-100", kModeRTTY, 4, def, none, Bytes({0x00, 0x00, 0x00, 0x05, 0x0C})},
      {"FT-900", kModeRTTY, 4, def, none, ""},
      {"FT-900", kModeCW, 4, def, none, Bytes({0x00, 0x00, 0x00, 0x03, 0x0C})},
      {"FT-920", kModeRTTY, 4, def, none, Bytes({0x00, 0x00, 0x00, 0x08, 0x0C})},
      {"FT-920", kModeCW, 4, def, none, Bytes({0x00, 0x00, 0x00, 0x02, 0x0C})},
      // TenTec
      {"599 EAGLE", kModeSSB, 3, def, none, "*RMM1\r"},
      {"599 EAGLE", kModeRTTY, 4, def, none, "*RMM0\r"},
      // OmniRig gets no port command.
      {"Omni-Rig1", kModeCW, 4, def, none, ""},
  };
  const RigModelTable table;
  for (const Case& c : cases) {
    const RigModel& m = ModelNamed(table, c.model);
    // The mapping has to come first, as RigModeCommand is not given the digital settings and sees
    // only the resulting code.
    const RigBytes out = RigModeCommand(m, MapDigitalMode(c.mode, c.digital), c.band, m.address, c.options);
    EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes) << c.model << " mode " << c.mode << " band " << c.band;
  }
}

// Modes with no setting of their own must pass through unchanged, otherwise CW or SSB would be
// sent as something else.
TEST(RigModeCommand, DigitalModesMapThroughTheSettings) {
  // The four values differ, so a mode that reads the wrong field fails. The last is wider than 16
  // bits: 0x1FFFF keeps only its low half and comes out as 0xFFFF.
  const RigDigitalModes d{53, 7, 52, 0x1FFFF};
  EXPECT_EQ(MapDigitalMode(kModeRTTY, d), 53);
  EXPECT_EQ(MapDigitalMode(kModePSK, d), 7);
  for (int m : {kModeGMSK, kModeMFSK, kModeQPSK, kModeFSK}) EXPECT_EQ(MapDigitalMode(m, d), 52) << m;
  // Walks the codes from kModeJT65 to kModeFT2 as one unbroken range; every value between them has
  // to use the fourth setting.
  for (int m = kModeJT65; m <= kModeFT2; ++m) EXPECT_EQ(MapDigitalMode(m, d), 0xFFFF) << m;  // 16 bits
  for (int m : {kModeCW, kModeSSB, kModeATV, kModeSSTV, kModeDSTAR, kModeC4FM}) EXPECT_EQ(MapDigitalMode(m, d), m);
}

}  // namespace
}  // namespace qbx
