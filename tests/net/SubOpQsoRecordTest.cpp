/*
 * Checks the fixed-width QSO record in both directions: encoding puts the fields at set offsets in
 * 163 bytes, and decoding gives back an equal QSO or refuses with a reason. The tests start from
 * one valid record and overwrite bytes in place without changing its length, so a failure points
 * at the field touched.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/SubOpCodec.h"
#include "net/SubOpQsoRecord.h"

namespace qbx {
namespace {

CQsoData Fixture() {
  CQsoData q;
  q.SetCall("K1ABC");
  q.SetSent("59913");
  q.SetRcvd("59925");
  q.SetMode(0);
  q.SetBand(4);
  q.SetTime(0x65e66f0b);  // 2024-03-05 01:02:03 UTC
  q.SetOperator("OP1");
  q.SetDupeFlag(0);
  q.SetRemarks("ANT:Rig1SW3");
  return q;
}

TEST(SubOpQsoRecord, FieldsSitAtTheirOffsetsAndComeBack) {
  const std::string r = EncodeSubOpQsoRecord(Fixture());
  ASSERT_EQ(r.size(), kSubOpRecordSize);
  // The explicit length keeps the NUL in the expected string; without it the comparison would stop
  // short of the terminator.
  EXPECT_EQ(r.substr(0, 6), std::string("K1ABC\0", 6));
  EXPECT_EQ(r.substr(20, 6), std::string("59913\0", 6));
  EXPECT_EQ(r.substr(50, 6), std::string("59925\0", 6));
  EXPECT_EQ(r.substr(80, 2), "00");
  EXPECT_EQ(r.substr(82, 2), "04");
  EXPECT_EQ(r.substr(84, 8), "65e66f0b");
  EXPECT_EQ(r.substr(92, 4), std::string("OP1\0", 4));
  EXPECT_EQ(r[112], '0');
  EXPECT_EQ(r.substr(113, 12), std::string("ANT:Rig1SW3\0", 12));

  const std::optional<CQsoData> back = DecodeSubOpQsoRecord(r);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, Fixture());
}

TEST(SubOpQsoRecord, TimeKeepsItsLow32BitsAndAnyDupeByteButZeroSetsTheFlag) {
  CQsoData q = Fixture();
  // 2 to the power 32 plus 5 needs more than eight hex digits, so the upper part is lost and 5
  // remains.
  q.SetTime((std::int64_t{1} << 32) + 5);
  std::string r = EncodeSubOpQsoRecord(q);
  EXPECT_EQ(r.substr(84, 8), "00000005");
  for (const auto& [byte, flag] : {std::pair{'0', 0}, {'1', 1}, {'x', 1}}) {
    r[112] = byte;
    EXPECT_EQ(DecodeSubOpQsoRecord(r)->GetDupeFlag(), flag) << byte;
  }
}

// Bands 99 and 23 and mode 26 are numeric but out of range, while 3x, a trailing g and a trailing
// blank are not valid digits. The last check cuts the record to 162 bytes, one short, and passes
// no reason pointer.
TEST(SubOpQsoRecord, BadFieldsAreRefused) {
  struct Case {
    std::size_t at;
    std::string bytes;
  } cases[] = {{82, "99"}, {82, "23"}, {80, "3x"}, {80, "26"}, {84, "65e66f0g"}, {84, "65e66f0 "}};
  for (const Case& c : cases) {
    std::string r = EncodeSubOpQsoRecord(Fixture());
    r.replace(c.at, c.bytes.size(), c.bytes);
    std::string reason;
    EXPECT_FALSE(DecodeSubOpQsoRecord(r, &reason)) << c.bytes;
    EXPECT_FALSE(reason.empty());
  }
  EXPECT_FALSE(DecodeSubOpQsoRecord(EncodeSubOpQsoRecord(Fixture()).substr(0, 162)));
}

TEST(SubOpQsoRecord, TextFieldsWithoutTheirNulStopAtTheirWidthLessOne) {
  std::string r = EncodeSubOpQsoRecord(Fixture());
  r.replace(0, 20, std::string(20, 'A'));
  r.replace(92, 20, std::string(20, 'B'));
  std::string remarks(48, 'c');
  remarks += "\x82\xa0";  // a double-byte character across the 49-byte limit
  // The 48 letters and the two-byte character fill the 50-byte field. Stopping at 49 would leave
  // half a character, so decoding gives back 48.
  r.replace(113, 50, remarks);
  const std::optional<CQsoData> q = DecodeSubOpQsoRecord(r);
  ASSERT_TRUE(q);
  EXPECT_EQ(std::string(q->GetCall()), std::string(19, 'A'));
  EXPECT_EQ(std::string(q->GetOperator()), std::string(19, 'B'));
  EXPECT_EQ(std::string(q->GetRemarks()), std::string(48, 'c'));
}

}  // namespace
}  // namespace qbx
