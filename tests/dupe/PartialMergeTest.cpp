/*
 * Checks how logged QSOs become entries of a partial-check file. A received exchange is reduced to
 * the part worth recording, a remark is generated from the QSO and the contest name, and both are
 * appended to the entries read from the file in their original order. The contest number decides
 * the default option and how the number is extracted, and the mode decides how long the report in
 * front of it is. Repeating a merge must leave the file unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "dupe/PartialCheckList.h"
#include "dupe/PartialMerge.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Builds a QSO from the fields the merge reads. Time is 0 in tests where the date does not reach
// the result.
CQsoData Qso(const char* call, BandCode band, ModeCode mode, const char* rcvd, std::int64_t time) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(mode);
  q.SetRcvd(rcvd);
  q.SetTime(time);
  return q;
}

TEST(PartialMerge, RecordedExchangeByOption) {
  const CQsoData phone = Qso("JA1ABC", kBand7, kModeSSB, "59913", test::LocalAt(2009, 11, 28));
  PartialMergeContext context;
  context.contestNo = 1;
  struct Case { int option; const char* want; };
  // A phone report is 59, so 59913 leaves 913 for option 1 and its first two characters, 91, for
  // option 2.
  for (const Case& c : {Case{0, ""}, Case{1, "913"}, Case{2, "91"}, Case{3, ""}, Case{4, ""}}) {
    PartialMergeOptions o;
    o.option = c.option;
    EXPECT_EQ(RecordedExchange(phone, o, context), c.want) << c.option;
  }
  PartialMergeOptions all;
  all.option = 1;
  const CQsoData cw = Qso("JA1ABC", kBand7, kModeCW, "59913M  ", 0);  // trailing blanks go
  EXPECT_EQ(RecordedExchange(cw, all, context), "13M");
  all.option = 4;
  // After the report 123456 remains, and option 4 gives what follows its first three characters.
  // The phone case above has only 913 there, so it gives an empty text.
  EXPECT_EQ(RecordedExchange(Qso("K1A", kBand7, kModeCW, "599123456", 0), all, context), "456");
}

TEST(PartialMerge, ExtractRecordedNumber) {
  struct Case { int contest; const char* received; ModeCode mode; const char* want; };
  // The rules depend on the contest: 25 keeps 13 of 1305, 42 drops the trailing letter, 49 keeps
  // the letters after the serial number, and 145 turns 1AS7 into AS007 by padding the number to
  // three digits. Input that lacks the expected part gives an empty text, such as JO3 for contest
  // 63.
  const Case cases[] = {
      {25, "5991305", kModeCW, "13"},     {42, "59913C", kModeCW, "13"},     {42, "59913", kModeCW, "13"},
      {49, "599001ZH", kModeCW, "ZH"},    {49, "599001", kModeCW, ""},       {63, "599JO30", kModeCW, "JO30"},
      {63, "599JO3", kModeCW, ""},        {63, "JO3", kModeCW, ""},          {145, "5991AS7", kModeCW, "AS007"},
      {145, "599123", kModeCW, ""},       {10, "599001", kModeCW, ""},       {9, "599MA", kModeCW, "MA"},
      {9, "599123", kModeCW, ""},         {162, "599 ABC", kModeCW, "599 ABC"}, {78, "599 13 CA", kModeCW, "CA"},
      {78, "59913", kModeCW, ""},         {1, "59913M", kModeCW, "13M"},     {1, "5913M", kModeSSB, "13M"},
      {11, "59913", kModeCW, "13"},       {0, "59913", kModeCW, "13"},       {300, "59913", kModeCW, "13"},
  };
  for (const auto& c : cases) {
    // The old text shows that out is also overwritten when nothing can be extracted.
    std::string out = "junk";
    ExtractRecordedNumber(c.contest, "JA1ABC", c.received, c.mode, out);
    EXPECT_EQ(out, c.want) << c.contest << " " << c.received;
  }
}

TEST(PartialMerge, DialogDefaultsAndRemark) {
  struct Case { int contest; int option; bool autoDisabled; };
  // Contests without an extraction of their own start with option 1 and the automatic choice
  // disabled. The others start with option 5.
  for (const Case& c : {Case{0, 1, true}, Case{11, 1, true}, Case{250, 1, true}, Case{255, 1, true},
                        Case{25, 5, false}, Case{1, 5, false}, Case{10, 5, false}}) {
    const PartialMergeOptions o = DefaultMergeOptions(c.contest, "name");
    EXPECT_EQ(o.option, c.option) << c.contest;
    EXPECT_EQ(o.autoDisabled, c.autoDisabled) << c.contest;
    EXPECT_TRUE(o.remark);
    EXPECT_EQ(o.contestName, "name");
  }
  PartialMergeOptions o;
  o.contestName = "CQ WW DX contest";
  PartialMergeContext context;
  context.contestNo = 9;
  const CQsoData q = Qso("K1A", kBand21, kModeCW, "59916", test::LocalAt(2009, 11, 28, 8, 0));
  EXPECT_EQ(GeneratedRemark(q, o, context), "21M CW 2009/11/28 16 CQ WW DX contest");
  o.contestName = std::string(60, 'N');
  // Sixty letters for the name alone, together with band, mode and date, exceed the limit, so the
  // remark is cut to exactly the maximum.
  EXPECT_EQ(GeneratedRemark(q, o, context).size(), kPartialRemarkMax);
  o.remark = false;
  EXPECT_EQ(GeneratedRemark(q, o, context), "");
}

// Merging the log into a file's text as the command does: read, append, write.
std::string MergeText(const std::string& text, const std::vector<CQsoData>& log, const PartialMergeOptions& o,
                      const PartialMergeContext& c) {
  PartialEntries entries = ReadPartialFileUnsorted(text);
  MergeLogIntoEntries(entries, log, o, c);
  return FormatPartialFile(entries);
}

TEST(PartialMerge, MergingTwiceAddsNothing) {
  PartialMergeContext context;
  context.contestNo = 1;
  const std::int64_t t = test::LocalAt(2009, 11, 28);
  // The same station and exchange on two bands give two lines when the remark is on, because the
  // band makes the remarks differ.
  const std::vector<CQsoData> log{Qso("JA1ABC", kBand7, kModeCW, "59913M", t), Qso("JA1ABC", kBand14, kModeCW, "59913M", t),
                                  Qso("K1A", kBand21, kModeCW, "599", t)};  // empty recorded exchange
  struct Case { const char* name; int option; bool remark; };
  for (const Case& c : {Case{"exchange and remark", 1, true}, Case{"no exchange, remark", 0, true},
                        Case{"exchange only", 1, false}, Case{"nothing", 0, false}}) {
    PartialMergeOptions o;
    o.option = c.option;
    o.remark = c.remark;
    o.contestName = "TEST";
    const std::string once = MergeText("", log, o, context);
    // The output of the first merge is the input of the second, so the entry as read back must
    // equal the one generated from the QSO. K1A tests this with an empty exchange, which has to
    // pass through the star.
    EXPECT_EQ(MergeText(once, log, o, context), once) << c.name;
  }
  PartialMergeOptions o;
  o.option = 1;
  o.contestName = "TEST";
  // The star holds the place of K1A's empty exchange, and the two blanks before TEST surround the
  // empty number in the remark.
  EXPECT_EQ(MergeText("", log, o, context),
            "JA1ABC 13M 7M CW 2009/11/28 13M TEST\r\nJA1ABC 13M 14M CW 2009/11/28 13M TEST\r\n"
            "K1A * 21M CW 2009/11/28  TEST\r\n");
}

TEST(PartialMerge, TheExistingFileKeepsEveryEntry) {
  PartialMergeContext context;
  PartialMergeOptions o;
  o.option = 1;
  // Without a generated remark, the QSO becomes just JA1ABC 13 and can equal a plain line of the
  // file.
  o.remark = false;
  const std::vector<CQsoData> log{Qso("JA1ABC", kBand7, kModeCW, "59913", 0)};
  // A line that begins with a blank keeps its entry, a last line without a line end counts,
  // and the file's own order stays ahead of the appended QSOs.
  EXPECT_EQ(MergeText("W1AW 05\n  K1A 5 old remark\nJA1ABC 13", log, o, context),
            "W1AW 05\r\nK1A 5 old remark\r\nJA1ABC 13\r\n");
  // The new entry goes to the end and is not sorted in: JA1ABC follows W1AW.
  EXPECT_EQ(MergeText("W1AW\n", log, o, context), "W1AW\r\nJA1ABC 13\r\n");
}

}  // namespace
}  // namespace qbx
