// The fixed requests on the wire and the order every command writer keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rig/RigRequests.h"

namespace qbx {
namespace {

// Bytes are widened to int so that a failed comparison prints numbers and the tables can list
// plain integers as the expected wire.
std::vector<int> Ints(const RigBytes& b) { return std::vector<int>(b.begin(), b.end()); }
std::vector<int> Ints(const std::string& s) {
  std::vector<int> out;
  // The cast through unsigned char keeps bytes from 0x80 upwards positive where char is signed;
  // 0xFE would otherwise widen to -2 and match no expected value.
  for (char c : s) out.push_back(static_cast<unsigned char>(c));
  return out;
}

TEST(RigRequests, FixedRequestsOnTheWire) {
  struct Case {
    const char* what;
    RigBytes bytes;
    std::vector<int> wire;
  };
  // Keyer speeds are given as an element length in ms and turned into WPM as 1200 / ms: 48 gives
  // 25. A length of 10 would be 120 and is held at 60, 600 would be 2 and is raised to 4, and 0
  // also ends at 4 instead of dividing by zero. The CI-V row scales 25 WPM within 6 to 48 onto 0
  // to 255: 19 / 42 * 255 is about 115, sent as the BCD bytes 01 15.
  const Case cases[] = {
      {"CI-V read frequency", IcomReadFrequencyRequest(0x94), {0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD}},
      {"CI-V read mode", IcomReadModeRequest(0x6A), {0xFE, 0xFE, 0x6A, 0xE0, 0x04, 0xFD}},
      {"CI-V keyer speed", IcomKeyerSpeedCommand(0x94, GetIcomKeyerSpeedBcd(48, 6, 48)),
       {0xFE, 0xFE, 0x94, 0xE0, 0x14, 0x0C, 0x01, 0x15, 0xFD}},
      {"JRC status", JrcStatusRequest(), Ints("L\r")},
      {"JRC remote off", JrcRemoteOffCommand(), Ints("H0\r")},
      {"Kenwood information", KenwoodInfoRequest(), Ints("IF;")},
      {"Kenwood mode", KenwoodModeRequest(), Ints("MD;")},
      {"VFO A", VfoFrequencyRequest("0"), Ints("FA;")},
      {"VFO B", VfoFrequencyRequest("1"), Ints("FB;")},
      {"VFO unknown", VfoFrequencyRequest(""), Ints("FA;")},
      {"receive VFO", ReceiveVfoRequest(), Ints("FR;")},
      {"auto information off", AutoInformationOffCommand(), Ints("AI0;")},
      {"Yaesu mode", YaesuModeRequest(), Ints("MD0;")},
      {"Yaesu VFO", YaesuVfoRequest(), {0x56, 0x53, 0x3B}},
      {"TenTec frequency", TenTecFrequencyRequest(), {0x3F, 0x41, 0x46, 0x0D}},
      {"TenTec mode", TenTecModeRequest(), {0x3F, 0x52, 0x4D, 0x4D, 0x0D}},
      {"KS 25 WPM", KeyerSpeedKsCommand(48), Ints("KS025;")},
      {"KS limited to 60", KeyerSpeedKsCommand(10), Ints("KS060;")},
      {"KS limited to 4", KeyerSpeedKsCommand(600), Ints("KS004;")},
      {"KS without element length", KeyerSpeedKsCommand(0), Ints("KS004;")},
  };
  for (const Case& c : cases) EXPECT_EQ(Ints(c.bytes), c.wire) << c.what;
}

TEST(RigRequests, YaesuBinaryRequestsAnnounceTheirReplyLength) {
  // Just the name is set, so these expectations rest on the builders choosing bytes and lengths by
  // model name, with the other fields at their defaults.
  auto model = [](const char* name) {
    RigModel m;
    m.name = name;
    return m;
  };
  struct Case {
    RigRequest request;
    std::vector<int> wire;
    int length;
    int kind;
  };
  // The frames are five bytes with the opcode last. The same 02 10 request is answered with 28, 16
  // or 19 bytes depending on the model, so the length has to travel with the request. Kind
  // separates the two builders: 0 for the binary request, 1 for the old status request.
  const Case cases[] = {
      {YaesuBinaryRequest(model("FT-817")), {0, 0, 0, 0, 0x03}, 5, 0},
      {YaesuBinaryRequest(model("FT-1000MP")), {0, 0, 0, 0x02, 0x10}, 16, 0},
      {YaesuOldStatusRequest(model("FT-100")), {0, 0, 0, 0, 0x10}, 32, 1},
      {YaesuOldStatusRequest(model("FT-920")), {0, 0, 0, 0x02, 0x10}, 28, 1},
      {YaesuOldStatusRequest(model("FT-1000")), {0, 0, 0, 0x02, 0x10}, 16, 1},
      {YaesuOldStatusRequest(model("FT-1021")), {0, 0, 0, 0x02, 0x10}, 16, 1},
      {YaesuOldStatusRequest(model("FT-900")), {0, 0, 0, 0x02, 0x10}, 19, 1},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.request.setsExpectedReply);
    EXPECT_EQ(Ints(c.request.bytes), c.wire) << c.length;
    EXPECT_EQ(c.request.expectedLength, c.length);
    EXPECT_EQ(c.request.requestKind, c.kind);
  }
}

// Records the steps a writer takes.
class RecordingLink : public IRigCommandLink {
 public:
  // One list takes the steps of all five methods, so a comparison checks their order as well as
  // their presence.
  std::vector<std::string> steps;
  // Result handed back by Write. The step is recorded before it is returned, so a failing write
  // still shows up in the list.
  bool writeOk = true;
  void ResetHandedOverReader() override { steps.push_back("reset"); }
  void ClearPortErrors() override { steps.push_back("clear errors"); }
  void SetExpectedReply(int length, int kind) override {
    steps.push_back("expect " + std::to_string(length) + "/" + std::to_string(kind));
  }
  bool Write(std::span<const std::uint8_t> bytes) override {
    steps.push_back("write " + std::string(bytes.begin(), bytes.end()));
    return writeOk;
  }
  void ClearReplyFlags() override { steps.push_back("clear flags"); }
};

// Drives one link through four writes, emptying the steps before the second, third and fourth so
// that each comparison sees a single command.
TEST(RigRequests, WritersResetClearWriteThenClearTheFlags) {
  RecordingLink link;
  EXPECT_TRUE(WriteRigCommand(link, KenwoodInfoRequest()));
  // No "expect" step appears here, because this request does not set an expected reply; the next
  // one does, and the step falls between clearing the errors and writing.
  EXPECT_EQ(link.steps, (std::vector<std::string>{"reset", "clear errors", "write IF;", "clear flags"}));

  link.steps.clear();
  RigModel ft817;
  ft817.name = "FT-817";
  WriteRigCommand(link, YaesuBinaryRequest(ft817));
  // The frame holds zero bytes, so the literal needs its length spelled out: 6 characters for
  // "write " plus 5 bytes is 11. Without it the string would end at the first zero.
  EXPECT_EQ(link.steps, (std::vector<std::string>{"reset", "clear errors", "expect 5/0",
                                                  std::string("write \0\0\0\0\x03", 11), "clear flags"}));

  // The old Yaesu family's PTT, VFO and RIT-clear commands drop the answer but leave the
  // reader as it is.
  link.steps.clear();
  // Length and kind are left at their defaults, which gives "expect 0/0", and keepsReader is what
  // removes the "reset" step from the front.
  RigRequest ptt;
  ptt.bytes = {0, 0, 0, 1, 0x0F};
  ptt.setsExpectedReply = true;
  ptt.keepsReader = true;
  WriteRigCommand(link, ptt);
  EXPECT_EQ(link.steps, (std::vector<std::string>{"clear errors", "expect 0/0",
                                                  std::string("write \0\0\0\x01\x0F", 11), "clear flags"}));

  // A failed write is reported, and the flags are still cleared so the wait ends on idle.
  link.steps.clear();
  link.writeOk = false;
  EXPECT_FALSE(WriteRigCommand(link, YaesuVfoRequest()));
  EXPECT_EQ(link.steps.back(), "clear flags");
}

}  // namespace
}  // namespace qbx
