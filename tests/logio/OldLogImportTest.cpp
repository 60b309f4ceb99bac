// The old binary log of the PC-9801 version: both exchange widths, the time order, damaged
// files and the log's new name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "logio/OldLogImport.h"

namespace qbx {
namespace {

struct OldQso {
  std::int32_t time;
  std::string call, sent, rcvd;
  signed char mode, band;
};

// Cuts or zero-fills the text to exactly size bytes. A text that fills the field therefore ends
// without a zero byte.
std::string Field(const std::string& text, std::size_t size) {
  std::string f = text.substr(0, size);
  f.resize(size, '\0');
  return f;
}

// Builds the file column by column: a two-byte count, low byte first, then all times of four
// bytes, all calls of 20, all sent and all received exchanges, all modes, all bands. A QSO takes 4
// + 20 + 2 x 15 + 2 = 56 bytes with the narrow exchange and 86 with the wide one.
std::string OldLogBytes(const std::vector<OldQso>& qsos, std::size_t exchange) {
  std::string b;
  b += static_cast<char>(qsos.size() & 0xFF);
  b += static_cast<char>(qsos.size() >> 8);
  for (const OldQso& q : qsos)
    for (int k = 0; k < 4; ++k) b += static_cast<char>((static_cast<std::uint32_t>(q.time) >> (8 * k)) & 0xFF);
  for (const OldQso& q : qsos) b += Field(q.call, 20);
  for (const OldQso& q : qsos) b += Field(q.sent, exchange);
  for (const OldQso& q : qsos) b += Field(q.rcvd, exchange);
  for (const OldQso& q : qsos) b += static_cast<char>(q.mode);
  for (const OldQso& q : qsos) b += static_cast<char>(q.band);
  return b;
}

// The second entry is the earliest and its received text has 18 characters, so it fits a 30-byte
// field but not a 15-byte one.
const std::vector<OldQso> kOutOfOrder = {{3000, "JA3CCC", "599100", "599300", 0, 2},
                                         {1000, "JA1AAA", "59100", "59 1 long exchange", 2, 4},
                                         {2000, "JA2BBB", "599100", "599200", 1, 9}};

TEST(OldLogImport, BothWidthsComeBackInTimeOrder) {
  for (bool lg1 : {true, false}) {
    QsoList out;
    ASSERT_TRUE(ParseOldLog(OldLogBytes(kOutOfOrder, lg1 ? 15 : 30), lg1, out)) << lg1;
    ASSERT_EQ(out.size(), 3u);
    std::vector<std::string> calls;
    for (const CQsoData& q : out) calls.push_back(q.GetCall());
    EXPECT_EQ(calls, (std::vector<std::string>{"JA1AAA", "JA2BBB", "JA3CCC"}));
    const CQsoData& first = out.front();
    EXPECT_EQ(first.GetTime(), 1000);
    EXPECT_EQ(first.GetMode(), kModeSSB);
    EXPECT_EQ(first.GetBand(), kBand14);
    EXPECT_STREQ(first.GetSent(), "59100");
    // A full field has no terminating zero: the text stops at the field's end.
    EXPECT_STREQ(first.GetRcvd(), lg1 ? "59 1 long excha" : "59 1 long exchange");
    EXPECT_STREQ(first.GetRemarks(), "");
    EXPECT_STREQ(first.GetOperator(), "");
  }
}

TEST(OldLogImport, DamagedFilesGiveNothing) {
  const std::string whole = OldLogBytes(kOutOfOrder, 15);
  // An empty file, half of the count, and a file lacking just the last band byte.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, whole.size() - 1}) {
    QsoList out;
    EXPECT_FALSE(ParseOldLog(whole.substr(0, cut), true, out)) << cut;
    EXPECT_TRUE(out.empty());
  }
  // Read with the wider layout, the same bytes are too short.
  QsoList out;
  // Three QSOs need 2 + 3 x 86 = 260 bytes in the wide layout, and these are 170.
  EXPECT_FALSE(ParseOldLog(whole, false, out));
  // A band code no band has files the QSO on code 0.
  ASSERT_TRUE(ParseOldLog(OldLogBytes({{5, "JA1AAA", "1", "2", -1, 40}}, 30), false, out));
  EXPECT_EQ(out.front().GetBand(), 0);
  EXPECT_EQ(out.front().GetMode(), 0);
  QsoList empty;
  // A count of zero is a whole file with no QSOs, unlike the empty file above.
  EXPECT_TRUE(ParseOldLog(std::string(2, '\0'), true, empty));
  EXPECT_TRUE(empty.empty());
}

TEST(OldLogImport, WidthAndNewNameFromThePath) {
  struct Case {
    const char* path;
    bool lg1;
    const char* renamed;
  } cases[] = {{"/a/X.LG1", true, "/a/X.LG8"}, {"/a/x.lg1", true, "/a/x.lg8"}, {"/a/x.Lg1", false, "/a/x.Lg8"},
               {"/a/x.lg2", false, "/a/x.lg8"}, {"/a/lg1", false, "/a/lg8"},   {"/a/x.old", false, "/a/x.old"}};
  // The rename is looser than the width test: .Lg1 and a name without a dot are not taken as LG1,
  // yet their last digit becomes 8.
  for (const Case& c : cases) {
    EXPECT_EQ(IsLg1Path(c.path), c.lg1) << c.path;
    EXPECT_EQ(OldLogImportedPath(c.path), c.renamed) << c.path;
  }
}

}  // namespace
}  // namespace qbx
