// PTT, VFO, RIT clear, keyer speed and the operator's command texts of each family and model
// exception, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "rig/RigSmallCommands.h"
#include "support/ByteString.h"
#include "support/RigModelByName.h"

namespace qbx {
namespace {

using test::Bytes;
using test::ModelNamed;

// Copies by range, so zero bytes inside a frame survive and binary and text commands can be
// compared the same way.
std::string Str(const RigBytes& b) { return std::string(b.begin(), b.end()); }

// Built on first use and kept until the program ends, so references to its models stay valid in
// the tests.
const RigModelTable& Models() {
  static const RigModelTable table;
  return table;
}

TEST(RigSmallCommands, Ptt) {
  struct Case {
    const char* model;
    bool on;
    unsigned parameter;
    std::string bytes;
  };
  // An empty string means that the model gets no command. The parameter matters to Kenwood(new)
  // when keying: 1 is sent as TX1, 12 falls back to TX0, and RX carries no digit. K3 leaves the
  // digit out altogether. FT-817 has separate opcodes for on and off, 08 and 88, while FT-1000
  // keeps 0F and changes the byte before it.
  const Case cases[] = {
      {"Kenwood(new)", true, 1, "TX1;"},
      {"Kenwood(new)", true, 12, "TX0;"},
      {"Kenwood(new)", false, 1, "RX;"},
      {"K3", true, 1, "TX;"},
      {"K3", false, 1, "RX;"},
      {"Kenwood(old)", true, 1, ""},
      {"IC-7300", true, 0, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x1C, 0x00, 0x01, 0xFD})},
      {"IC-7300", false, 0, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x1C, 0x00, 0x00, 0xFD})},
      {"FT-817", true, 0, Bytes({0, 0, 0, 0, 0x08})},
      {"FT-817", false, 0, Bytes({0, 0, 0, 0, 0x88})},
      {"FT-1000", true, 0, Bytes({0, 0, 0, 1, 0x0F})},
      {"FT-1000", false, 0, Bytes({0, 0, 0, 0, 0x0F})},
      {"599 EAGLE", true, 0, Bytes({0x2A, 0x54, 0x4B, 0x0D})},
      {"599 EAGLE", false, 0, Bytes({0x2A, 0x54, 0x55, 0x0D})},
      {"JST-245", true, 0, "H1\rX1\rH0\rI1\r"},
      {"FT-991", false, 0, "TX0;"},
      {"Omni-Rig1", true, 0, ""},
  };
  for (const Case& c : cases) {
    const RigModel& m = ModelNamed(Models(), c.model);
    // The model's own address is passed in, which is why the IC-7300 frames carry 0x94 in their
    // third byte.
    EXPECT_EQ(Str(RigPttCommand(m, c.on, c.parameter, m.address)), c.bytes) << c.model << " " << c.on;
  }
}

TEST(RigSmallCommands, Vfo) {
  struct Case {
    const char* model;
    int vfo;
    std::string bytes;
  };
  // FT-817 gets the same frame for VFO 0 and 1, because its opcode swaps the two and cannot pick
  // one. FT-100 does pick, through the byte before the opcode. Models with similar names can
  // differ: FT-450 has a command where FT-991 gets nothing. A VFO number beyond the two, as in the
  // JST-245 row with 2, also yields nothing.
  const Case cases[] = {
      {"IC-7300", 1, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x07, 0x01, 0xFD})},
      {"IC-7300", 0, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x07, 0x00, 0xFD})},
      {"Kenwood(new)", 1, "FR1;"},
      {"Kenwood(old)", 1, "FN1;"},
      {"FT-817", 0, Bytes({0, 0, 0, 0, 0x81})},
      {"FT-817", 1, Bytes({0, 0, 0, 0, 0x81})},
      {"FT-1000MP", 1, ""},
      {"FT-100", 1, Bytes({0, 0, 0, 1, 0x05})},
      {"FT-100", 0, Bytes({0, 0, 0, 0, 0x05})},
      {"FT-1000", 1, ""},
      {"FT-991", 1, ""},
      {"FTDX9000", 0, ""},
      {"FT-450", 1, "VS1;"},
      {"JST-245", 0, "H1\rFA\rH0\rI1\r"},
      {"JST-245", 2, ""},
      {"599 EAGLE", 1, ""},
  };
  for (const Case& c : cases) {
    const RigModel& m = ModelNamed(Models(), c.model);
    EXPECT_EQ(Str(RigVfoCommand(m, c.vfo, m.address)), c.bytes) << c.model << " " << c.vfo;
  }
  // After a swap the program cannot tell from the command which VFO is active, so FT-817 asks for
  // a new read. FT-1000MP, which gets no VFO command above, does not.
  EXPECT_TRUE(RigVfoSwapRereads(ModelNamed(Models(), "FT-817")));
  EXPECT_FALSE(RigVfoSwapRereads(ModelNamed(Models(), "FT-1000MP")));
}

TEST(RigSmallCommands, RitClear) {
  struct Case {
    const char* model;
    std::string text;  // the ICOM text
    std::string bytes;
  };
  // The operator's text matters to the ICOM rows: its digit pairs become the bytes between the
  // address part and the closing FD, so "1A0600" turns into 1A 06 00. Text that is empty, odd in
  // length or too long gives no frame at all instead of a shortened one. The other models have a
  // fixed command or none.
  const Case cases[] = {
      {"IC-7300", "2100000000", Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x21, 0x00, 0x00, 0x00, 0x00, 0xFD})},
      {"IC-7300", "1A0600", Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x1A, 0x06, 0x00, 0xFD})},
      {"IC-7300", "1A060", ""},                      // odd length
      {"IC-7300", std::string(32, '0'), ""},         // longer than the dialog allows
      {"IC-7300", "", ""},
      {"Kenwood(new)", "", "RC;"},
      {"FT-991", "", "RC;"},
      {"FT-817", "", Bytes({0, 0, 0, 0, 0x85})},
      {"FT-1000MP", "", Bytes({0, 0, 0, 0, 0x09})},
      {"FT-1000", "", Bytes({0, 0, 0, 0xFF, 0x09})},
      {"FT-100", "", ""},
      {"Kenwood(old)", "", ""},
      {"JST-245", "", ""},
  };
  for (const Case& c : cases) {
    const RigModel& m = ModelNamed(Models(), c.model);
    EXPECT_EQ(Str(RigRitClearCommand(m, m.address, c.text)), c.bytes) << c.model << " " << c.text;
  }
  // 30 hex digits (15 bytes) still go out.
  const RigModel& ic = ModelNamed(Models(), "IC-7300");
  // The 5 is the framing around the 15 bytes: FE FE, the two addresses and the closing FD.
  // Together with the refused 32 digits above, this pins the limit between 30 and 32.
  EXPECT_EQ(RigRitClearCommand(ic, ic.address, std::string(30, '1')).size(), 15u + 5u);
}

TEST(RigSmallCommands, KeyerSpeed) {
  struct Case {
    const char* model;
    int elementMs, min, max;
    std::string bytes;
  };
  // Speed is 1200 / elementMs, so 100 ms is 12 WPM. Kenwood(new) and FT-991 send it as three
  // digits, and min and max do not hold it back: 60 goes out although max is 48. ICOM scales it
  // between min and max onto 0 to 255 in BCD: 12 WPM gives 6 / 42 * 255, about 36, sent as 00 36,
  // and 60 WPM is capped at 255. With min equal to max there is no span to divide by, and the
  // level is 0.
  const Case cases[] = {
      {"Kenwood(new)", 20, 6, 48, "KS060;"},
      {"Kenwood(new)", 100, 6, 48, "KS012;"},
      {"FT-991", 300, 6, 48, "KS004;"},
      {"Kenwood(old)", 100, 6, 48, ""},
      {"IC-7300", 48, 6, 48, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x14, 0x0C, 0x01, 0x15, 0xFD})},
      {"IC-7300", 20, 6, 48, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x14, 0x0C, 0x02, 0x55, 0xFD})},
      {"IC-7300", 100, 6, 48, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x14, 0x0C, 0x00, 0x36, 0xFD})},
      {"IC-7300", 60, 20, 20, Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x14, 0x0C, 0x00, 0x00, 0xFD})},
      {"FT-817", 100, 6, 48, ""},
  };
  for (const Case& c : cases) {
    const RigModel& m = ModelNamed(Models(), c.model);
    EXPECT_EQ(Str(RigKeyerSpeedCommand(m, c.elementMs, m.address, c.min, c.max)), c.bytes)
        << c.model << " " << c.elementMs;
  }
}

TEST(RigSmallCommands, OperatorTexts) {
  const RigModel& ic = ModelNamed(Models(), "IC-7610");
  const RigModel& kw = ModelNamed(Models(), "Kenwood(new)");
  // Kenwood text goes out unchanged, so several commands can stand in one text.
  EXPECT_EQ(Str(RigTextCommand(kw, "PB01;PB125;", false, 0)), "PB01;PB125;");
  // The address in the frame is the one passed in, here 0x98, and the hex pairs follow it.
  EXPECT_EQ(Str(RigTextCommand(ic, "280002", true, 0x98)), Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x28, 0x00, 0x02, 0xFD}));
  EXPECT_EQ(Str(RigTextCommand(ic, "280002", false, 0x98)), "");  // ICOM form off
  EXPECT_EQ(Str(RigTextCommand(ic, "2800,02", true, 0x98)), "");  // one command only
  EXPECT_EQ(Str(RigTextCommand(ModelNamed(Models(), "FT-817"), "PB01;", false, 0)), "");

  // An item that is not hex leaves an empty frame in its place, so the later frames keep the
  // position they have in the list and a caller has to expect empty entries.
  const std::vector<RigBytes> f = IcomUserCommandFrames("0700,XYZ,03", 0x98);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(Str(f[0]), Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x07, 0x00, 0xFD}));
  EXPECT_TRUE(f[1].empty());
  EXPECT_EQ(Str(f[2]), Bytes({0xFE, 0xFE, 0x98, 0xE0, 0x03, 0xFD}));
  // Six items are given and five frames come back; the surplus is dropped without rejecting the
  // list.
  EXPECT_EQ(IcomUserCommandFrames("01,02,03,04,05,06", 0x98).size(), 5u);  // at most five
}

}  // namespace
}  // namespace qbx
