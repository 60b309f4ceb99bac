// The ADIF writer: the exact file of a small log, the rules of each field, and a check of the
// written bytes by a reader that knows only the ADIF rules (lengths in bytes, header, EOR).
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/Version.h"
#include "logio/AdifWriter.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Builds one contact from the values the writer reads. The order is sent before received, while
// the written record has SRX before STX, so take care when comparing the two.
CQsoData Qso(const char* call, ModeCode mode, BandCode band, std::int64_t time, const char* sent, const char* rcvd,
             const std::string& remarks) {
  CQsoData q;
  q.SetCall(call);
  q.SetMode(mode);
  q.SetBand(band);
  q.SetTime(time);
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  q.SetRemarks(remarks);
  return q;
}

// The times are local, and the expected file has them in UTC, nine hours earlier. The first
// contact, 08:30 on 2 January, therefore lands on 1 January at 23:30, which covers the change of
// date.
QsoList ThreeQsos() {
  QsoList log;
  log.push_back(Qso("JA1ABC", kModeCW, kBand7, test::LocalAt(2024, 1, 2, 8, 30), "599100", "599200", " 7.0125MHz"));
  log.push_back(Qso("JR2XYZ", kModeSSB, kBand14, test::LocalAt(2024, 1, 2, 9, 15), "5910M", "5913M", ""));
  log.push_back(Qso("JA3AAA", kModeFT4, kBand14, test::LocalAt(2024, 1, 2, 9, 30), "-10", "-05", " 14.080MHz"));  // FT4
  return log;
}

// Fills both columns of the table from the built-in defaults: flag 1 gives the CW value and 0 the
// phone value. Tests using it don't depend on any settings file.
AdifFrequencyTable Defaults() {
  AdifFrequencyTable t;
  for (BandCode b = 0; b < kBandCount; ++b) {
    t.cw[b] = AdifDefaultFrequency(b, 1);
    t.ph[b] = AdifDefaultFrequency(b, 0);
  }
  return t;
}

// The version stands in the free text before the first '<', so it may change length without
// breaking the header. The PROGRAMID length, 20, counts "QUELBRIX ADIF export" and must follow any
// change of that text.
const std::string kHeader = "This file is created by QUELBRIX V" + GetProgramVersion() +
                            "\r\n<PROGRAMID:20>QUELBRIX ADIF export\r\n<ADIF_VER:5>3.0.8<eoh>\r\n";

// The three records cover three ways of splitting an exchange. "599100" gives report 599 and
// number 100 in STX; "5910M" gives 59 and, as 10M is no number, STX_STRING; the FT4 "-10" is all
// report and leaves STX empty. A contact whose remark has no frequency gets no freq field at all.
TEST(AdifWriter, FileOfThreeQsos) {
  const std::string text = AdifText(ThreeQsos(), AdifOptions{}, 0, Defaults());
  EXPECT_EQ(text,
            kHeader +
                "<CALL:6>JA1ABC<qso_date:8>20240101<time_on:6>233000<MODE:2>CW<band:3>40m<freq:6>7.0125"
                "<RST_SENT:3>599<RST_RCVD:3>599<SRX:3>200<STX:3>100<eor>\r\n"
                "<CALL:6>JR2XYZ<qso_date:8>20240102<time_on:6>001500<MODE:3>SSB<band:3>20m"
                "<RST_SENT:2>59<RST_RCVD:2>59<SRX_STRING:3>13M<STX_STRING:3>10M<eor>\r\n"
                "<CALL:6>JA3AAA<qso_date:8>20240102<time_on:6>003000<MODE:4>MFSK<SUBMODE:3>FT4<band:3>20m"
                "<freq:6>14.080<RST_SENT:3>-10<RST_RCVD:3>-05<SRX:0><STX:0><eor>\r\n");
  EXPECT_EQ(AdifText({}, AdifOptions{}, 0, Defaults()), kHeader);

  QsoList log = ThreeQsos();
  auto second = std::next(log.begin());
  second->SetOperator("TARO");
  // Lengths count CP932 bytes, not characters: three for the half-width kana, one for the blank
  // and four for the two kanji make the 8 expected in COMMENT.
  second->SetRemarks(J("ﾃｽﾄ 備考"));
  AdifOptions o;
  o.comment = true;
  o.op = true;
  o.timeMinutes = 1;
  const std::string record = AdifRecord(*second, o, 0, Defaults());
  EXPECT_NE(record.find("<time_on:4>0015<MODE"), std::string::npos) << record;
  EXPECT_NE(record.find("<STX_STRING:3>10M<OPERATOR:4>TARO<COMMENT:8>" + J("ﾃｽﾄ 備考") + "<eor>\r\n"), std::string::npos);
}

// Each case changes the default options and names a fragment that must occur in the record, so the
// other fields may vary freely. The neighbouring tags in a fragment also pin the field order and,
// where it ends in <eor>, that nothing follows.
TEST(AdifWriter, FieldRules) {
  const AdifFrequencyTable freqs = Defaults();
  struct Case {
    const char* name;
    CQsoData qso;
    int contest;
    std::function<void(AdifOptions&)> set;
    std::string expected;  // found in the record; empty: no record
  };
  const auto none = [](AdifOptions&) {};
  const std::vector<Case> cases = {
      {"no-report contest, 59/599 on", Qso("A", kModeSSB, kBand7, 0, "100", "200", ""), 93, none, "<RST_SENT:2>59<"},
      {"no-report contest, 59/599 off", Qso("A", kModeSSB, kBand7, 0, "100", "200", ""), 93,
       [](AdifOptions& o) { o.add599 = false; }, "<RST_SENT:0><RST_RCVD:0><SRX:3>200"},
      {"fixed frequency, JT9 without remark", Qso("A", 15, kBand14, 0, "-1", "-2", ""), 0,
       [](AdifOptions& o) { o.fixedFreq = true; }, "<freq:0><RST"},
      {"fixed frequency, CW on 1200 MHz", Qso("A", kModeCW, kBand1200, 0, "599", "599", ""), 0,
       [](AdifOptions& o) { o.fixedFreq = true; }, "<freq:4>1294<"},
      {"remark frequency wins", Qso("A", kModeCW, kBand7, 0, "599", "599", " 7.0125MHz"), 0,
       [](AdifOptions& o) { o.fixedFreq = true; }, "<freq:6>7.0125<"},
      {"QSL message with operator, mode and line break",
       [] {
         // The message is 4 bytes for TARO, a blank, 6 for RTTY50 and 2 for the line end, 13 in
         // all. The speed comes from the remark's "50bps"; the next case shows that 45 bps adds no
         // number to RTTY.
         CQsoData q = Qso("A", kModeRTTY, kBand14, 0, "599", "599", " 14.085MHz 50bps");
         q.SetOperator("TARO");
         return q;
       }(),
       0, [](AdifOptions& o) { o.qslTemplate = "$op $dg$cr"; }, "<QSLMSG:13>TARO RTTY50\r\n<eor>"},
      {"RTTY at 45 bps", Qso("A", kModeRTTY, kBand14, 0, "599", "599", " 14.085MHz 45bps"), 0,
       [](AdifOptions& o) { o.qslTemplate = "$dg"; }, "<QSLMSG:4>RTTY<eor>"},
      {"empty remark keeps $dg", Qso("A", kModeRTTY, kBand14, 0, "599", "599", ""), 0,
       [](AdifOptions& o) { o.qslTemplate = "$dg"; }, "<QSLMSG:3>$dg<eor>"},
      {"$sp on CW stays", Qso("A", kModeCW, kBand14, 0, "599", "599", " 14.010MHz"), 0,
       [](AdifOptions& o) { o.qslTemplate = "$sp"; }, "<QSLMSG:3>$sp<eor>"},
      {"speed on PSK", Qso("A", 7, kBand14, 0, "599", "599", " 14.070MHz 31bps"), 0,
       [](AdifOptions& o) { o.qslTemplate = "$sp"; }, "<QSLMSG:8>31.00bps<eor>"},
      {"contest id cut to 64", Qso("A", kModeCW, kBand14, 0, "599", "599", ""), 0,
       [](AdifOptions& o) { o.contestId = std::string(70, 'C'); }, "<CONTEST_ID:64>" + std::string(64, 'C') + "<eor>"},
      {"non-RST mode text", Qso("A", kModeCW, kBand14, 0, "-10", "+03", ""), 0,
       [](AdifOptions& o) {
         // With this option the whole "-10" and "+03" become the reports, no SRX or STX is
         // written, and the given text replaces the contact's own CW as the mode.
         o.nonRst = true;
         o.nonRstMode = "JT65";
       },
       "<MODE:4>JT65<band:3>20m<RST_SENT:3>-10<RST_RCVD:3>+03<eor>"},
      {"QTC-only left out", Qso("A", kModeCW, kBand14, 0, "599", "599", "[QTC_only]"), 0, none, ""},
      {"QTC-only kept", Qso("A", kModeCW, kBand14, 0, "599", "599", "[QTC_only]"), 0,
       [](AdifOptions& o) { o.noQtcOnly = false; }, "<CALL:1>A"},
  };
  for (const Case& c : cases) {
    AdifOptions o;
    c.set(o);
    const std::string record = AdifRecord(c.qso, o, c.contest, freqs);
    // An empty expectation needs its own branch, because find("") succeeds at position 0 of any
    // text and a record wrongly written would pass.
    if (c.expected.empty()) {
      EXPECT_EQ(record, "") << c.name;
    } else {
      EXPECT_NE(record.find(c.expected), std::string::npos) << c.name << "\n" << record;
    }
  }
  EXPECT_EQ(ContainsNonAsciiChar("abc $op"), 0);
  EXPECT_EQ(ContainsNonAsciiChar(J("全角　スペース")), 1);
  // A tab counts as well, although it is an ASCII code, so the function refuses more than its name
  // says.
  EXPECT_EQ(ContainsNonAsciiChar("tab\there"), 1);
}

TEST(AdifWriter, FixedFrequenciesFromTheSettings) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  // Only this key is stored. The 7 MHz phone value and the other bands below therefore show what a
  // missing key falls back to.
  ini.WriteString("ADIF", "7MCW", "7.010");
  const AdifFrequencyTable t = LoadAdifFrequencies(ini);
  EXPECT_EQ(AdifFixedFrequency(t, kBand7, kModeCW), "7.010");
  EXPECT_EQ(AdifFixedFrequency(t, kBand7, kModeSSB), "7");
  EXPECT_EQ(AdifFixedFrequency(t, kBand3R5, kModeSSB), "3.8");
  EXPECT_EQ(AdifFixedFrequency(t, kBand2400, 13), "2427");  // C4FM reads the phone column
  EXPECT_EQ(AdifFixedFrequency(t, kBand14, 15), "");         // JT9
  EXPECT_EQ(AdifFixedFrequency(t, kBand14, 26), "");
  // Modes 15 and 26 and band code 23 give empty text here, not a neighbouring band's or column's
  // value.
  EXPECT_EQ(AdifFixedFrequency(t, 23, kModeCW), "");
}

// A reader written from the ADIF rules alone: a header ends at EOH, every field is
// <name:length[:type]> followed by exactly that many bytes, a record ends at EOR.
struct AdifRead {
  // Field names are kept in lower case, so the tests look them up that way whatever case the
  // writer used. A name repeated within one record keeps its last value.
  std::map<std::string, std::string> header;
  std::vector<std::map<std::string, std::string>> records;
  bool ok = true;
};

// Walks from one '<' to the next, stepping over each value by its declared length, so a '<' inside
// a value is never taken for a tag. A tag or value that can't be read ends the walk with ok false
// and the records so far; a misplaced mark or stray byte clears ok and reading goes on.
AdifRead ReadAdif(const std::string& bytes) {
  AdifRead out;
  std::map<std::string, std::string> fields;
  // By the ADIF rules a file that starts with '<' has no header, so the first character decides
  // whether an EOH is due.
  bool inHeader = bytes.empty() || bytes[0] != '<';
  std::size_t i = 0;
  while ((i = bytes.find('<', i)) != std::string::npos) {
    const std::size_t close = bytes.find('>', i);
    if (close == std::string::npos) return out.ok = false, out;
    std::string spec = bytes.substr(i + 1, close - i - 1);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : spec) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    i = close + 1;
    if (spec == "eoh" || spec == "eor") {
      if (spec == "eoh") {
        if (!inHeader) out.ok = false;
        out.header = fields;
        inHeader = false;
      } else {
        if (inHeader) out.ok = false;
        out.records.push_back(fields);
      }
      // Without this the next record would inherit each field it doesn't write itself, and a
      // missing field would go unnoticed.
      fields.clear();
      continue;
    }
    const std::size_t colon = spec.find(':');
    if (colon == std::string::npos) return out.ok = false, out;
    // stoul stops at the first character that isn't a digit, so a type after the length, as in
    // "6:n", does no harm. A length without digits throws.
    const std::size_t length = std::stoul(spec.substr(colon + 1));
    // Checked before substr, which would shorten the value silently instead of reporting that it
    // runs past the end.
    if (i + length > bytes.size()) return out.ok = false, out;
    fields[spec.substr(0, colon)] = bytes.substr(i, length);
    i += length;
    // After the value: only blanks and line ends before the next field.
    const std::size_t next = bytes.find('<', i);
    // This is what catches a wrong length. Were JA1ABC written with length 5, its last C would be
    // left here; with length 7 the next tag would lose its '<' and its name would be found as
    // stray text.
    for (std::size_t k = i; k < (next == std::string::npos ? bytes.size() : next); ++k)
      if (bytes[k] != '\r' && bytes[k] != '\n' && bytes[k] != ' ') out.ok = false;
  }
  return out;
}

TEST(AdifWriter, OutsideReaderAcceptsTheFile) {
  QsoList log = ThreeQsos();
  log.back().SetRemarks(J(" 14.080MHz ﾃｽﾄ"));
  AdifOptions o;
  o.comment = true;
  // The line break goes inside a value, and the kana remark adds bytes above 127, so the file
  // passes only if its lengths count bytes.
  o.qslTemplate = "TNX$crQSO";
  const AdifRead read = ReadAdif(AdifText(log, o, 0, Defaults()));
  EXPECT_TRUE(read.ok);
  // at() throws for a name that is absent, so a missing field fails the test rather than comparing
  // as empty.
  EXPECT_EQ(read.header.at("programid"), "QUELBRIX ADIF export");
  EXPECT_EQ(read.header.at("adif_ver"), "3.0.8");
  ASSERT_EQ(read.records.size(), 3u);
  const auto& first = read.records[0];
  EXPECT_EQ(first.at("call"), "JA1ABC");
  EXPECT_EQ(first.at("qso_date"), "20240101");
  EXPECT_EQ(first.at("time_on"), "233000");
  EXPECT_EQ(first.at("mode"), "CW");
  EXPECT_EQ(first.at("band"), "40m");
  EXPECT_EQ(first.at("freq"), "7.0125");
  EXPECT_EQ(first.at("srx"), "200");
  EXPECT_EQ(first.at("stx"), "100");
  EXPECT_EQ(first.at("qslmsg"), "TNX\r\nQSO");
  EXPECT_EQ(read.records[2].at("submode"), "FT4");
  EXPECT_EQ(read.records[2].at("comment"), J(" 14.080MHz ﾃｽﾄ"));
}

}  // namespace
}  // namespace qbx
