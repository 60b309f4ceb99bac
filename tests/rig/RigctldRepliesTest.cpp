// rigctld's extended replies: the parse of each block, row by row, and the command texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rig/RigctldReplies.h"

namespace qbx {
namespace {

// One parse case: the lines of a block and what must come out of them. The name becomes the end of
// the GoogleTest name, so it has to be unique and made of letters, digits or underscores.
struct ReplyRow {
  const char* name;
  std::vector<std::string> lines;
  std::int64_t hz;          // -1: no frequency
  const char* mode;         // nullptr: no mode
  int result;
  // Compared only as empty or not empty, so the wording of the problem text can change without
  // breaking a row.
  bool problem;
};

class RigctldReplyRows : public ::testing::TestWithParam<ReplyRow> {};

TEST_P(RigctldReplyRows, ParsesTheBlock) {
  const ReplyRow& row = GetParam();
  const RigctldEffects e = ParseRigctldReply(row.lines);
  EXPECT_EQ(e.frequencyHz.value_or(-1), row.hz);
  // Checked apart from the text: the next line is skipped when one side has no mode, so without
  // this a missing or surplus mode would pass.
  EXPECT_EQ(e.mode.has_value(), row.mode != nullptr);
  if (row.mode && e.mode) EXPECT_EQ(*e.mode, row.mode);
  EXPECT_EQ(e.result, row.result);
  EXPECT_EQ(!e.problem.empty(), row.problem) << e.problem;
}

// A well-formed negative code is an answer and no problem: RPRT -1 gives result -1 with an empty
// problem text. It does discard a value read before it, so FailedGetKeepsNoValue ends without
// 7000000, while a malformed or absent RPRT line leaves the value, keeps result 0 and reports a
// problem.
INSTANTIATE_TEST_SUITE_P(
    Rows, RigctldReplyRows,
    ::testing::Values(
        ReplyRow{"Frequency", {"get_freq:", "Frequency: 145000000", "RPRT 0"}, 145000000, nullptr, 0, false},
        ReplyRow{"FrequencyDecimal", {"get_freq:", "Frequency: 7025000.000000", "RPRT 0"}, 7025000, nullptr, 0, false},
        ReplyRow{"FrequencyCrLf", {"get_freq:\r", "Frequency: 14000000\r", "RPRT 0\r"}, 14000000, nullptr, 0, false},
        ReplyRow{"ModeAndPassband", {"get_mode:", "Mode: CW", "Passband: 500", "RPRT 0"}, -1, "CW", 0, false},
        ReplyRow{"SetDone", {"set_freq: 7025000", "RPRT 0"}, -1, nullptr, 0, false},
        ReplyRow{"RefusedSet", {"set_ptt: 1", "RPRT -1"}, -1, nullptr, -1, false},
        ReplyRow{"ErrorOnlyLine", {"RPRT -11"}, -1, nullptr, -11, false},
        ReplyRow{"FailedGetKeepsNoValue", {"get_freq:", "Frequency: 7000000", "RPRT -5"}, -1, nullptr, -5, false},
        ReplyRow{"GarbageLine", {"hello there", "RPRT 0"}, -1, nullptr, 0, true},
        ReplyRow{"FrequencyNotANumber", {"get_freq:", "Frequency: 7.0.1", "RPRT 0"}, -1, nullptr, 0, true},
        ReplyRow{"NegativeFrequency", {"get_freq:", "Frequency: -7000", "RPRT 0"}, -1, nullptr, 0, true},
        ReplyRow{"EmptyMode", {"get_mode:", "Mode: ", "RPRT 0"}, -1, nullptr, 0, true},
        ReplyRow{"ShortResult", {"get_freq:", "Frequency: 7000000", "RPRT"}, 7000000, nullptr, 0, true},
        ReplyRow{"ResultNotANumber", {"RPRT x1"}, -1, nullptr, 0, true},
        ReplyRow{"PositiveResult", {"RPRT 3"}, -1, nullptr, 0, true},
        ReplyRow{"NoResult", {"get_freq:", "Frequency: 7000000"}, 7000000, nullptr, 0, true},
        ReplyRow{"EmptyBlock", {}, -1, nullptr, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Frequencies go in as MHz and come out as whole Hz, 7.0255 becoming 7025500; zero and below give
// an empty text in place of a command.
TEST(RigctldCommands, TextsAndModesBothWays) {
  EXPECT_EQ(RigctldSetFrequencyCommand(7.0255), "+F 7025500\n");
  EXPECT_EQ(RigctldSetFrequencyCommand(1296.1), "+F 1296100000\n");
  EXPECT_EQ(RigctldSetFrequencyCommand(0), "");
  EXPECT_EQ(RigctldSetFrequencyCommand(-3), "");
  EXPECT_EQ(RigctldSetModeCommand("USB"), "+M USB 0\n");
  EXPECT_EQ(RigctldSetVfoCommand(1), "+V VFOB\n");
  EXPECT_EQ(RigctldSetPttCommand(true), "+T 1\n");

  // Code 2 takes its sideband from the band, LSB on band 2 and USB on kBand14. Codes 50 and 51
  // name the sideband themselves and are tried on the opposite bands.
  struct { int code; BandCode band; const char* hamlib; } toRig[] = {
      {0, kBand14, "CW"}, {2, 2, "LSB"}, {2, kBand14, "USB"}, {3, kBand144, "FM"}, {4, 2, "AM"},
      {1, kBand14, "RTTY"}, {17, kBand14, "PKTUSB"}, {50, kBand14, "LSB"}, {51, 2, "USB"}};
  for (const auto& r : toRig) EXPECT_EQ(ModeToRigctldMode(r.code, r.band), r.hamlib) << r.code;
  // The way back loses detail: CWR folds into CW and WFM into FM, and DSTAR, which has no
  // counterpart, becomes an empty text.
  struct { const char* hamlib; const char* text; } fromRig[] = {
      {"CWR", "CW"}, {"USB", "USB"}, {"PKTUSB", "RTTY"}, {"WFM", "FM"}, {"SAM", "AM"}, {"DSTAR", ""}};
  for (const auto& r : fromRig) EXPECT_EQ(RigctldModeToText(r.hamlib), r.text) << r.hamlib;
}

}  // namespace
}  // namespace qbx
