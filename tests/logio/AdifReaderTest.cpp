// The ADIF field stream: values by their declared length, records ending at EOR wherever the
// lines break, the header dropped, and damaged input giving what is whole.
#include <gtest/gtest.h>

#include <string>

#include "logio/AdifReader.h"
#include "logio/AdifWriter.h"

namespace qbx {
namespace {

// Reduces a parse to the CALL of each record in file order, so one list comparison checks both how
// many records came out and where each one ended. A record without a CALL would still show, as an
// empty string.
std::vector<std::string> Calls(const std::string& text) {
  std::vector<std::string> calls;
  for (const AdifRecordFields& r : AdifRecordsOf(text)) calls.emplace_back(AdifValue(r, "CALL"));
  return calls;
}

using V = std::vector<std::string>;

TEST(AdifReader, RecordsWhereverTheLinesBreak) {
  struct Case {
    const char* name;
    std::string text;
    V calls;
  } cases[] = {
      {"one field a line",
       "<call:6>JA1ABC\r\n<qso_date:8>20240101\r\n<time_on:4>0930\r\n<mode:2>CW\r\n<band:3>40m\r\n"
       "<freq:5>7.012\r\n<rst_sent:3>599\r\n<rst_rcvd:3>599\r\n<srx:3>100\r\n<stx:3>200\r\n<operator:4>TARO\r\n"
       "<eor>\r\n",
       {"JA1ABC"}},
      {"three records on one line", "<CALL:1>A<EOR><CALL:1>B<eor><CALL:1>C<EoR>", {"A", "B", "C"}},
      {"header without line breaks", "Made by hand <PROGRAMID:4>TEST<ADIF_VER:5>3.0.8<EOH><CALL:2>K1<EOR>", {"K1"}},
      {"header free text with a stray <", "a < b <EOH>\n<CALL:2>K1<EOR>", {"K1"}},
      {"typed length", "<CALL:2:S>K2<FREQ:6:N>14.074<EOR>", {"K2"}},
      {"record cut short", "<CALL:2>K1<EOR><CALL:2>K2", {"K1"}},
      {"value longer than the file", "<CALL:2>K1<EOR><CALL:20>K2<EOR>", {"K1"}},
      {"no closing >", "<CALL:2>K1<EOR><CALL:2", {"K1"}},
      {"empty", "", {}},
  };
  // For damaged input the records closed before the damage must survive. In the longer-than-file
  // case CALL claims 20 bytes where only the 7 of "K2<EOR>" are left, so that record is dropped
  // and K1 stays.
  for (const Case& c : cases) EXPECT_EQ(Calls(c.text), c.calls) << c.name;
}

TEST(AdifReader, ValuesAreTakenByLength) {
  const std::string comment(3000, 'x');
  // QSLMSG declares 8 bytes: TNX, the line end and "<73". The '<' lies inside the value, so it
  // must not start a field; the next field begins after the counted bytes.
  const std::string text = "<CALL:6>JA1ABC<COMMENT:3000>" + comment + "<QSLMSG:8>TNX\r\n<73<EOR>\r\n";
  const std::vector<AdifRecordFields> r = AdifRecordsOf(text);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(AdifValue(r[0], "COMMENT"), comment);
  EXPECT_EQ(AdifValue(r[0], "QSLMSG"), "TNX\r\n<73");
  EXPECT_EQ(AdifValue(r[0], "GRIDSQUARE"), "");
}

TEST(AdifReader, ReadsOurOwnFile) {
  QsoList log;
  for (const char* call : {"JA1ABC", "JA2XYZ"}) {
    CQsoData q;
    q.SetCall(call);
    q.SetRemarks(" 7.0125MHz");
    log.push_back(q);
  }
  AdifOptions o;
  // The $cr puts a line break inside QSLMSG, so each written record spans two lines and must still
  // come back as one.
  o.qslTemplate = "A$crB";
  EXPECT_EQ(Calls(AdifText(log, o, 0, AdifFrequencyTable{})), (V{"JA1ABC", "JA2XYZ"}));
}

TEST(AdifReader, SmallHelpers) {
  EXPECT_EQ(HasAdifRecordEnd("<eor>"), 1);
  EXPECT_EQ(HasAdifRecordEnd("x<EOH>"), 1);
  // This check refuses the mixed case that the record parser above accepts as an end, so the two
  // can't stand in for each other.
  EXPECT_EQ(HasAdifRecordEnd("<EoR>"), 0);
  EXPECT_EQ(HasAdifRecordEnd("<eo"), 0);
  EXPECT_EQ(CutAtLineEnd("abc\r\ndef"), "abc");
  EXPECT_EQ(CutAtLineEnd("abc"), "abc");
  std::size_t pos = 0;
  std::string name, value;
  // A zero length is a field with an empty value, not the end of the input. The call moves pos
  // past the field, which is why the same call below finds nothing more.
  EXPECT_EQ(NextAdifField("<call:0>", pos, name, value), 1);
  EXPECT_EQ(name, "CALL");
  EXPECT_EQ(value, "");
  EXPECT_EQ(NextAdifField("<call:0>", pos, name, value), 0);
}

}  // namespace
}  // namespace qbx
