// ADIF as strict readers take it: every band and mode the program writes is a name of the
// ADIF 3.1 enumerations, SRX and STX hold only digits (the other exchanges go to the string
// fields), the import reads the new and the old names, and UTF-8 text comes in as CP932.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/ContestIds.h"
#include "app/QsoData.h"
#include "logio/AdifEnumerations.h"
#include "logio/AdifImport.h"
#include "logio/AdifWriter.h"
#include "logio/ReplacingImport.h"
#include "platform/Cp932.h"
#include "support/TestTime.h"
#include "fakes/ScriptedBadLines.h"

namespace qbx {
namespace {

// The ADIF 3.1 band enumeration.
const std::set<std::string> kAdifBands = {"2190m", "630m",  "560m", "160m", "80m",  "60m", "40m",  "30m", "20m",
                                          "17m",   "15m",   "12m",  "10m",  "8m",   "6m",  "5m",   "4m",  "2m",
                                          "1.25m", "70cm",  "33cm", "23cm", "13cm", "9cm", "6cm",  "3cm", "1.25cm",
                                          "6mm",   "4mm",   "2.5mm", "2mm", "1mm",  "submm"};

// The ADIF 3.1 modes, each with the submodes the program may write under it.
const std::map<std::string, std::set<std::string>> kAdifModes = {
    {"AM", {}},
    {"ATV", {}},
    {"CW", {}},
    {"DIGITALVOICE", {"C4FM", "DMR", "DSTAR", "FREEDV"}},
    {"FM", {}},
    {"FT8", {}},
    {"ISCAT", {"ISCAT-A", "ISCAT-B"}},
    {"JT4", {"JT4A", "JT4B", "JT4C", "JT4D", "JT4E", "JT4F", "JT4G"}},
    {"JT9", {}},
    {"JT65", {"JT65A", "JT65B", "JT65B2", "JT65C", "JT65C2"}},
    {"MFSK",
     {"FST4", "FST4W", "FT4", "JS8", "JTMS", "MFSK4", "MFSK8", "MFSK11", "MFSK16", "MFSK22", "MFSK31", "MFSK32",
      "MFSK64", "MFSK128", "Q65"}},
    {"MSK144", {}},
    {"PSK",
     {"PSK10", "PSK31", "PSK63", "PSK125", "PSK250", "PSK500", "PSK1000", "QPSK31", "QPSK63", "QPSK125", "QPSK250",
      "QPSK500"}},
    {"QRA64", {}},
    {"RTTY", {}},
    {"SSB", {"LSB", "USB"}},
    {"SSTV", {}},
    {"WSPR", {}},
};

// Both loops run over the whole code range up to kBandCount and kModeCount, so a band or mode code
// added later is checked here without a new row. Membership in the tables only proves that a name
// exists; the pairs further down pin which name belongs to which code.
TEST(AdifEnumerations, EveryBandAndModeIsAnAdifName) {
  for (BandCode b = 0; b < kBandCount; ++b)
    EXPECT_EQ(kAdifBands.count(AdifBandName(b)), 1u) << "band " << b << ": " << AdifBandName(b);
  EXPECT_EQ(AdifBandName(kBand136K), "2190m");
  // kBandCount is one past the last band, and the answer for it has to be an empty name, not the
  // name of some band.
  EXPECT_EQ(AdifBandName(kBandCount), "");

  // Each mode at no rate and at the rates the remarks may give.
  for (ModeCode m = 0; m < kModeCount; ++m) {
    // Some of these rates have no submode of their own: kAdifModes holds neither PSK45 nor PSK300,
    // so a name merely glued together from mode and rate fails here. For 125 it does hold PSK125
    // and QPSK125.
    for (double rate : {0.0, 31.25, 45.0, 63.0, 16.0, 125.0, 300.0}) {
      const AdifModePair p = AdifModeOf(m, rate);
      SCOPED_TRACE(std::string(ModeText(m)) + " at " + std::to_string(rate) + ": " + p.mode + "/" + p.submode);
      // Has to end the test: at() on the next line throws for a mode that is not in the map.
      ASSERT_EQ(kAdifModes.count(p.mode), 1u);
      // An empty submode passes for every mode. Where the set in kAdifModes is empty, as for CW,
      // any submode at all is a failure.
      if (!p.submode.empty()) EXPECT_EQ(kAdifModes.at(p.mode).count(p.submode), 1u);
    }
  }
  // A D-STAR contact named DMR would pass the loop above, since DMR is a legal submode of
  // DIGITALVOICE too; only exact pairs catch that. FSK and GMSK get no submode, while PSK and QPSK
  // at rate 0 are written as PSK31 and QPSK31.
  const std::pair<ModeCode, AdifModePair> named[] = {
      {kModeDSTAR, {"DIGITALVOICE", "DSTAR"}}, {kModeC4FM, {"DIGITALVOICE", "C4FM"}},
      {kModeFSK, {"RTTY", ""}},                {kModeGMSK, {"PSK", ""}},
      {kModeFT4, {"MFSK", "FT4"}},             {kModeJTMS, {"MFSK", "JTMS"}},
      {kModePSK, {"PSK", "PSK31"}},            {kModeQPSK, {"PSK", "QPSK31"}},
  };
  for (const auto& [mode, pair] : named) {
    EXPECT_EQ(AdifModeOf(mode, 0).mode, pair.mode) << ModeText(mode);
    EXPECT_EQ(AdifModeOf(mode, 0).submode, pair.submode) << ModeText(mode);
  }
}

// The way back from AdifModeOf, but wider: case does not matter (ft8, or mfsk with js8), and a
// name that stood as a MODE of its own, such as C4FM, leads to the same code as the pair written
// now.
TEST(AdifEnumerations, TheImportReadsTheNewAndTheOldNames) {
  const struct {
    const char* mode;
    // Empty for a record that has MODE alone. A submode with an empty mode is a case of its own:
    // Q65 without MODE gives kModeUnknown, not kModeCW.
    const char* submode;
    ModeCode code;
  } cases[] = {
      {"DIGITALVOICE", "DSTAR", kModeDSTAR}, {"DSTAR", "", kModeDSTAR}, {"D-STAR", "", kModeDSTAR},
      {"DIGITALVOICE", "C4FM", kModeC4FM},   {"C4FM", "", kModeC4FM},   {"FSK441", "", kModeFSK},
      {"MFSK", "FT4", kModeFT4},             {"MFSK", "JTMS", kModeJTMS}, {"ft8", "", kModeFT8},
      {"PSK", "QPSK63", kModeQPSK},          {"PSK", "PSK63", kModePSK}, {"GMSK31", "", kModeGMSK},
      {"MFSK", "FST4W", kModeFST4},          {"JT65", "JT65B", kModeJT65},
      // A submode the program lacks falls back to its MODE, never to CW.
      {"MFSK", "Q65", kModeMFSK},            {"mfsk", "js8", kModeMFSK}, {"RTTY", "ASCI", kModeRTTY},
      {"DIGITALVOICE", "FREEDV", kModeDSTAR}, {"PSK", "PSK2K", kModePSK}, {"CW", "PCW", kModeCW},
      // A mode that maps to nothing is no mode; a record naming none at all stays CW.
      {"OLIVIA", "OLIVIA 8/250", kModeUnknown}, {"", "Q65", kModeUnknown}, {"HELL", "", kModeUnknown},
      {"", "", kModeCW},
  };
  // Null as the third argument says that the rate is not wanted. Rows such as PSK63 show that this
  // has to work even where the submode carries a rate.
  for (const auto& c : cases) EXPECT_EQ(AdifModeToCode(c.mode, c.submode, nullptr), c.code) << c.mode << "/" << c.submode;
  // One code covers PSK31, PSK63 and the rest, so the speed would be lost with the code alone. It
  // comes back through the pointer: PSK63 gives kModePSK and 63. The 0 set here proves that the
  // call wrote it.
  double rate = 0;
  EXPECT_EQ(AdifModeToCode("PSK", "PSK63", &rate), kModePSK);
  EXPECT_EQ(rate, 63);
  // Two names lead to one band: 2190m is the one written, 2200m is read as well.
  EXPECT_EQ(AdifBandToCode("2190m"), kBand136K);
  EXPECT_EQ(AdifBandToCode("2200m"), kBand136K);
}

// Band and time are fixed, so the cases differ in call, mode and exchanges alone. sent and rcvd
// hold report and number run together: 599100 in CW is 599 and 100, 59100 in SSB is 59 and 100,
// which is why the mode has to fit the strings.
CQsoData Qso(const char* call, const char* sent, const char* rcvd, ModeCode mode = kModeCW) {
  CQsoData q;
  q.SetCall(call);
  q.SetMode(mode);
  q.SetBand(kBand14);
  q.SetTime(test::UtcAt(2024, 3, 2, 1, 2));
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  return q;
}

// The exchange of one side in its number and string fields.
void ExpectNumberFields(const std::string& record, const char* number, const std::string& value) {
  // The colon belongs to the search text: without it SRX would also match SRX_STRING, and the
  // branch below would take a string field for the number field.
  const std::string digitsTag = "<" + std::string(number) + ":";
  const std::size_t at = record.find(digitsTag);
  if (at != std::string::npos) {
    const std::size_t close = record.find('>', at);
    // The length between the colon and the closing bracket alone says where the value ends. For an
    // STX of 100 at the start of a record, the tag up to the colon is 5 characters and the bracket
    // is at 6, so the length is read from 5 and the three digits from 7.
    const std::size_t length = std::stoul(record.substr(at + digitsTag.size(), close - at - digitsTag.size()));
    const std::string v = record.substr(close + 1, length);
    EXPECT_EQ(v.find_first_not_of("0123456789"), std::string::npos) << record;
    EXPECT_EQ(v, value) << record;
  } else {
    // With no number field, the value has to stand whole in the string field under its byte count:
    // 13P is looked for with the length 3.
    const std::string stringField = "<" + std::string(number) + "_STRING:" + std::to_string(value.size()) + ">" + value;
    EXPECT_NE(record.find(stringField), std::string::npos) << record;
  }
}

// Writing and reading are checked in one go: each side's exchange has to be in the field for its
// kind, and the import has to join report and number into the same string again. The sides are
// judged apart, so the first row has 100 in STX beside MB in SRX_STRING.
TEST(AdifEnumerations, ExchangesThatAreNoNumbersGoToTheStringFieldsAndComeBack) {
  // sentNumber and rcvdNumber are the exchange with the report cut off, three digits in CW and two
  // in SSB. 5990407P gives 0407P, whose leading zero has to stay, and 5912 in SSB gives 12.
  const struct {
    int contest;
    CQsoData qso;
    std::string sentNumber, rcvdNumber;
  } cases[] = {
      {kContestArrlIntlDx, Qso("W1AW", "599100", "599MB"), "100", "MB"},
      {kContestArrlIntlDx, Qso("K1ZZ", "59100", "59ON", kModeSSB), "100", "ON"},
      {kContestAllJa, Qso("JA1ABC", "59913P", "59910H"), "13P", "10H"},
      {kContestAllJa, Qso("JA2XYZ", "5913M", "5912", kModeSSB), "13M", "12"},
      {kContestZenshiZengun, Qso("JA3AAA", "5990407P", "599100101M"), "0407P", "100101M"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.qso.GetCall());
    const std::string record = AdifRecord(c.qso, AdifOptions{}, c.contest, AdifFrequencyTable{});
    ExpectNumberFields(record, "STX", c.sentNumber);
    ExpectNumberFields(record, "SRX", c.rcvdNumber);

    // Read back with the default sources (report and SRX/STX with their strings).
    QsoList back;
    ScriptedBadLines box;
    AdifOperatorChoice op;
    AdifImportOptions o;
    // The import can take an exchange from other fields depending on the contest, so it gets the
    // same contest as the writer.
    o.contest = c.contest;
    // The EOH in front serves as an empty header, so the record is read as contents of the file
    // and not as header text.
    ParseAdifFile("<EOH>" + record, o, op, box, back);
    // front() on an empty list is undefined, so the test ends here if the record was refused.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_STREQ(back.front().GetSent(), c.qso.GetSent());
    EXPECT_STREQ(back.front().GetRcvd(), c.qso.GetRcvd());
    EXPECT_EQ(back.front().GetMode(), c.qso.GetMode());
  }
}

// The same three characters come in twice, once as UTF-8 and once already as CP932. Both have to
// end as the same CP932 bytes: the first converted, the second left as it is.
TEST(AdifEnumerations, UnicodeTextOfAUtf8FileComesInAsCp932) {
  const std::string tokyoUtf8 = "東京都";  // source literals are UTF-8
  const std::string tokyoCp932 = J("東京都");
  // The field length counts bytes, not characters: the three characters are 9 bytes in UTF-8 and 6
  // in CP932. A character count would cut the value short.
  const auto file = [](const std::string& comment) {
    return "<EOH><CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:4>1200<COMMENT:" + std::to_string(comment.size()) + ">" +
           comment + "<EOR>\r\n";
  };
  for (const std::string& comment : {tokyoUtf8, tokyoCp932}) {
    const std::string bytes = file(comment);
    AdifImportOptions o;
    // ParseAdifFile is told the encoding through the options, so the check of the whole text has
    // to come before the call.
    o.utf8 = AdifTextIsUtf8(bytes);
    EXPECT_EQ(o.utf8, comment == tokyoUtf8);
    QsoList back;
    ScriptedBadLines box;
    AdifOperatorChoice op;
    ParseAdifFile(bytes, o, op, box, back);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(std::string(back.front().GetRemarks()), tokyoCp932);
  }
  EXPECT_FALSE(AdifTextIsUtf8("plain ASCII")) << "no multi-byte sequence: CP932 as it is";
  // These are the first two bytes of a three-byte sequence; 東 is E6 9D B1.
  EXPECT_FALSE(AdifTextIsUtf8("\xE6\x9D")) << "a sequence cut short is no UTF-8";
}

TEST(AdifEnumerations, NonAsciiTextFieldsAreNotedOnce) {
  QsoList log;
  log.push_back(Qso("A", "599", "599"));
  log.back().SetRemarks(J("備考"));
  AdifOptions o;
  // The remark is non-ASCII already, but a field counts only when the options select it for
  // export, and comment is off by default.
  EXPECT_EQ(AdifNonAsciiNote(log, o), "") << "COMMENT is not written";
  o.comment = true;
  // The note is CP932 text, converted here to compare it with a UTF-8 literal. rfind at position 0
  // is a starts-with test, so the rest of the wording is left open.
  const std::string note = Cp932ToUtf8(AdifNonAsciiNote(log, o));
  EXPECT_EQ(note.rfind("COMMENT欄", 0), 0u) << note;
  log.back().SetOperator(J("太郎"));
  o.op = true;
  // Two fields give one note with both names joined, not a note for each.
  EXPECT_EQ(Cp932ToUtf8(AdifNonAsciiNote(log, o)).rfind("COMMENT・OPERATOR欄", 0), 0u);
}

}  // namespace
}  // namespace qbx
