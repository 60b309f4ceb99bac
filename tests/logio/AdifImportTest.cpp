// ADIF records into QSOs: where each exchange is found, the remark built from the comment,
// frequency, grid and QSL message, the checks of date and time at EOR, and files read
// whatever their line layout, with nothing from the header and no record lost.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoData.h"
#include "logio/AdifImport.h"
#include "logio/AdifWriter.h"
#include "logio/ReplacingImport.h"
#include "support/TestTime.h"
#include "fakes/ScriptedBadLines.h"

namespace qbx {
namespace {

// UtcAt stops at minutes, so the seconds are added to its result.
std::int64_t Utc(int y, int mo, int d, int h, int mi, int s) { return test::UtcAt(y, mo, d, h, mi) + s; }

// Call, date and time are enough for a record to be taken, so a row that adds fields tests those
// fields alone. There is no EOR in it: each row closes the record itself, and used bare it is the
// row for a missing EOR.
const std::string kHead = "<CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:6>093000";

// Each row sends one record through ParseAdifRecord and states both what has to come out and
// whether the user is asked.
TEST(AdifImport, RecordTable) {
  struct Case {
    const char* name;
    std::string text;
    // Changes to the default options for this row; left empty, the row runs with the defaults.
    std::function<void(AdifImportOptions&)> set;
    int taken;
    // Whether the bad-record box is asked. A bad or missing date or time goes to the box, while a
    // record with no CALL or no EOR is dropped without a question, so a taken of 0 does not settle
    // this.
    bool box;
    // Report and number in one string. In the RST swap row both parts change sides: sent is
    // 559100, from RST_RCVD and SRX, and rcvd is 579200, from RST_SENT and STX.
    const char* sent;
    // Contest 242 wants report and grid. With no grid in the record ZZ00 fills the place, so -05
    // becomes -05ZZ00; of fn31pr the first four characters are used, in the case they were
    // written.
    const char* rcvd;
    // Comment, grid and QSL message are joined in this order, whatever the order of the fields.
    // The grid is put in capitals, and each byte of a CR LF in the message becomes a space, which
    // is why TNX and 73 stand two spaces apart.
    const char* remarks;
    // Date and time are put together at the end of the record, so TIME_ON may stand before
    // QSO_DATE. A TIME_ON of three digits lacks its leading zero: 930 is 09:30.
    std::int64_t time;  // 0: not checked
    int band;           // -1: not checked
  } cases[] = {
      {"lower-case names", "<call:6>JA1ABC<qso_date:8>20240101<time_on:4>0930<eor>", {}, 1, false, "", "", "",
       Utc(2024, 1, 1, 9, 30, 0), 6},
      {"FREQ with a type letter, 3 decimals", kHead + "<FREQ:6:N>14.074<EOR>",
       [](AdifImportOptions& o) { o.freqDigits = 4; }, 1, false, "", "", " 14.074MHz ", 0, kBand14},
      {"FREQ as written", kHead + "<FREQ:6>7.0125<EOR>", {}, 1, false, "", "", " 7.0125MHz ", 0, kBand7},
      {"BAND without FREQ", kHead + "<BAND:3>20m<EOR>", {}, 1, false, "", "", "", 0, kBand14},
      {"SRX and SRX_STRING", kHead + "<RST_RCVD:2>59<SRX:2>12<SRX_STRING:1>M<EOR>", {}, 1, false, "", "5912M", "",
       0, -1},
      {"power letter dropped", kHead + "<RST_RCVD:2>59<SRX:2>12<SRX_STRING:1>M<EOR>",
       [](AdifImportOptions& o) { o.dropLetter = 1; }, 1, false, "", "5912", "", 0, -1},
      {"RST swap", kHead + "<RST_SENT:3>579<RST_RCVD:3>559<SRX:3>100<STX:3>200<EOR>",
       [](AdifImportOptions& o) { o.rstSwap = 1; }, 1, false, "559100", "579200", "", 0, -1},
      {"contest 242 without grid", kHead + "<RST_RCVD:3>-05<EOR>", [](AdifImportOptions& o) { o.contest = 242; },
       1, false, "", "-05ZZ00", "", 0, -1},
      {"contest 242 grids", kHead + "<GRIDSQUARE:6>fn31pr<MY_GRIDSQUARE:6>PM95EQ<EOR>",
       [](AdifImportOptions& o) { o.contest = 242; }, 1, false, "PM95", "fn31", "", 0, -1},
      {"contest 133 takes STATE", kHead + "<RST_RCVD:3>599<STATE:2>CA<EOR>",
       [](AdifImportOptions& o) { o.contest = 133; }, 1, false, "", "599CA", "", 0, -1},
      {"comment, fixed text, grid and QSL message",
       kHead + "<RST_SENT:3>599<COMMENT:4>TOKY<GRIDSQUARE:4>pm95<QSLMSG:7>TNX\r\n73<EOR>",
       [](AdifImportOptions& o) { o.sentSource = 2; o.fixedSent = "25M"; o.rcvdSource = 2; }, 1, false, "59925M",
       "TOKY", "TOKY PM95 TNX  73", 0, -1},
      {"comment left out", kHead + "<COMMENT:4>TOKY<QSLMSG:3>TNX<GRIDSQUARE:4>PM95<EOR>",
       [](AdifImportOptions& o) { o.dropComment = 1; }, 1, false, "", "", "PM95", 0, -1},
      {"grid sources", kHead + "<RST_SENT:3>599<GRIDSQUARE:4>FN31<MY_GRIDSQUARE:6>PM95EQ<EOR>",
       [](AdifImportOptions& o) { o.sentSource = 3; o.rcvdSource = 3; }, 1, false, "PM95", "FN31", "FN31", 0, -1},
      {"TIME_ON of three digits", "<CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:3>930<EOR>", {}, 1, false, "", "", "",
       Utc(2024, 1, 1, 9, 30, 0), -1},
      {"TIME_ON before QSO_DATE", "<TIME_ON:6>235959<CALL:6>JA1ABC<QSO_DATE:8>20241231<EOR>", {}, 1, false, "", "",
       "", Utc(2024, 12, 31, 23, 59, 59), -1},
      {"TIME_ON too short", "<CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:2>12<EOR>", {}, 0, true, "", "", "", 0, -1},
      {"month 13", "<CALL:6>JA1ABC<QSO_DATE:8>20241301<TIME_ON:4>0930<EOR>", {}, 0, true, "", "", "", 0, -1},
      {"hour 25", "<CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:4>2530<EOR>", {}, 0, true, "", "", "", 0, -1},
      {"minute 60", "<CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:4>1260<EOR>", {}, 0, true, "", "", "", 0, -1},
      {"seconds 75", "<CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:6>093075<EOR>", {}, 0, true, "", "", "", 0, -1},
      {"no QSO_DATE", "<CALL:6>JA1ABC<TIME_ON:4>0930<EOR>", {}, 0, true, "", "", "", 0, -1},
      {"no CALL", "<QSO_DATE:8>20240101<TIME_ON:4>0930<EOR>", {}, 0, false, "", "", "", 0, -1},
      {"no EOR", kHead, {}, 0, false, "", "", "", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdifImportOptions o;
    if (c.set) c.set(o);
    AdifOperatorChoice op;
    ScriptedBadLines box;
    CQsoData q;
    // Set to true so that the check below proves that the call itself clears it.
    bool stop = true;
    EXPECT_EQ(ParseAdifRecord(c.text, q, o, op, box, stop), c.taken);
    EXPECT_FALSE(stop);
    EXPECT_EQ(box.asked.size(), c.box ? 1u : 0u);
    if (c.box) {
      // The box is given the text of the whole record, unchanged.
      EXPECT_EQ(box.asked[0], c.text);
    }
    // The checks below hold for a record that was taken; for the others nothing is expected of q.
    if (c.taken != 1) continue;
    EXPECT_STREQ(q.GetCall(), "JA1ABC");
    EXPECT_STREQ(q.GetSent(), c.sent);
    EXPECT_STREQ(q.GetRcvd(), c.rcvd);
    EXPECT_STREQ(q.GetRemarks(), c.remarks);
    if (c.time != 0) {
      EXPECT_EQ(q.GetTime(), c.time);
    }
    if (c.band >= 0) {
      EXPECT_EQ(q.GetBand(), c.band);
    }
  }
}

// One list of calls shows which records were taken and in what order, so a lost, doubled or
// swapped record fails a single comparison.
std::vector<std::string> Calls(const QsoList& log) {
  std::vector<std::string> calls;
  for (const CQsoData& q : log) calls.emplace_back(q.GetCall());
  return calls;
}

// Runs with default options and a new operator choice, so no answer carries over from another
// import. The box belongs to the caller, who can script its answers and look afterwards at what
// was asked.
QsoList Import(const std::string& text, ScriptedBadLines& box) {
  AdifImportOptions o;
  AdifOperatorChoice op;
  QsoList out;
  ParseAdifFile(text, o, op, box, out);
  return out;
}

// The length of CALL is computed, so calls of different lengths can be passed. extra goes in just
// before EOR and has to bring its own tags with correct lengths. No line end is added, since the
// layout is what the callers vary.
std::string Rec(const std::string& call, const std::string& extra = "") {
  return "<CALL:" + std::to_string(call.size()) + ">" + call + "<QSO_DATE:8>20240101<TIME_ON:4>0930" + extra + "<EOR>";
}

// Field lengths and EOR decide where a record ends, not line ends. A CALL in the header must not
// become a record, and a last record without EOR is left out.
TEST(AdifImport, FilesWhateverTheirLineLayout) {
  using V = std::vector<std::string>;
  // With its other fields this makes a record of just under 3000 bytes on one line.
  const std::string longComment(2900, 'x');
  struct Case {
    const char* name;
    // The QSLMSG length of 7 counts the line end: TNX, CR, LF and 73. The space after it lies
    // outside the field and must not disturb the next record.
    std::string text;
    V calls;
  } cases[] = {
      {"one field a line",
       "<CALL:6>JA1ABC\r\n<QSO_DATE:8>20240101\r\n<TIME_ON:4>0930\r\n<MODE:2>CW\r\n<BAND:3>40m\r\n<FREQ:5>7.012\r\n"
       "<RST_SENT:3>599\r\n<RST_RCVD:3>599\r\n<SRX:3>100\r\n<STX:3>200\r\n<OPERATOR:4>TARO\r\n<EOR>\r\n",
       {"JA1ABC"}},
      {"three records on a line", Rec("JA1A") + Rec("JA2B") + Rec("JA3C") + "\n", {"JA1A", "JA2B", "JA3C"}},
      {"a record of 3000 bytes", Rec("JA1A", "<COMMENT:2900>" + longComment) + "\r\n" + Rec("JA2B"), {"JA1A", "JA2B"}},
      {"a QSL message with CR LF", Rec("JA1A", "<QSLMSG:7>TNX\r\n73 ") + Rec("JA2B"), {"JA1A", "JA2B"}},
      {"header on one line", "free text <PROGRAMID:3>XYZ<CALL:4>HEAD<EOH>" + Rec("JA1A") + "\n" + Rec("JA2B"),
       {"JA1A", "JA2B"}},
      {"header lines, records after EOH",
       "Made by hand <ADIF_VER:5>3.0.8\r\n<EOH>\r\n" + Rec("JA1A") + "\r\n", {"JA1A"}},
      {"LF line ends, no newline at the end", Rec("JA1A") + "\n" + Rec("JA2B"), {"JA1A", "JA2B"}},
      {"last record cut short", Rec("JA1A") + "\n<CALL:4>JA2B<QSO_DATE:8>2024", {"JA1A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBadLines box;
    const QsoList log = Import(c.text, box);
    EXPECT_EQ(Calls(log), c.calls);
    // None of these layouts may bring up the bad-record box, not even the record cut short.
    EXPECT_TRUE(box.asked.empty());
  }
  ScriptedBadLines box;
  const QsoList log = Import(Rec("JA1A", "<COMMENT:2900>" + longComment), box);
  ASSERT_EQ(log.size(), 1u);
  // A long comment costs only its own tail: the record is taken and the remark keeps the first 49
  // bytes.
  EXPECT_EQ(std::string(log.front().GetRemarks()), std::string(49, 'x'));
}

// The file is read in one walk over its fields; each record must come out as the record
// parser gives it from the record's own text, under every source and rule option.
TEST(AdifImport, FileWalkEqualsRecordByRecord) {
  // Mixed-case names, a record over several lines, CP932 bytes, an empty SUBMODE and an SRX_STRING
  // ahead of its SRX are all in here. JA2B has 60 as its seconds, which is taken, unlike the 75 in
  // the record table. The backslashes between the question marks keep them from forming a trigraph
  // with the bracket that follows.
  const std::string text =
      "exported <PROGRAMID:3>XYZ<CALL:4>HEAD\r\n<eoh>\r\n" +
      Rec("JA1A", "<mode:3>SSB<rst_sent:2>57<Rst_Rcvd:2>59<SRX:3>012<srx_string:1>M<STX:2>10<STX_STRING:1>H") + "\r\n" +
      "<CALL:4>JA2B\r\n<QSO_DATE:8>20240229\r\n<TIME_ON:6>235960\r\n<FREQ:9>14.075500\r\n<GRIDSQUARE:6>pm95eq"
      "<MY_GRIDSQUARE:4>QM05<STATE:2>CA<COMMENT:13>\x83\x65\x83\x58\x83\x67 remark<EOR>\r\n" +
      Rec("JA3C", "<MODE:4>RTTY<SUBMODE:0><FREQ:6:N>14.085<COMMENT:14> 14.085MHz 50b<QSLMSG:7>TNX\r\n73 ") +
      Rec("JA4D", "<APP_N1MM_EXCHANGE1:3>25M<APP_N1MM_MISCTEXT:2>AB<OPERATOR:4>TARO<BAND:2>6m") + "\n" +
      "<CALL:4>JA5E<QSO_DATE:8>20241301<TIME_ON:4>0930<EOR>\n" +  // bad month: the box
      "<QSO_DATE:8>20240101<TIME_ON:4>0930<EOR>\n" +              // no call: dropped quietly
      "<CALL:4>JA6F<TIME_ON:4>0930<EOR>" + Rec("JA7G", "<SRX_STRING:3>ABC<X_UNKNOWN:3>?\?\?<SRX:2>55") +
      "<CALL:4>JA8H<QSO_DATE:8>20240101<TIME_ON:4>09";  // cut short
  struct Options {
    const char* name;
    std::function<void(AdifImportOptions&)> set;
  } options[] = {
      {"defaults", {}},
      {"RST swap, letter dropped", [](AdifImportOptions& o) { o.rstSwap = 1; o.dropLetter = true; }},
      {"comment sources, frequency digits", [](AdifImportOptions& o) { o.sentSource = 1; o.rcvdSource = 2; o.freqDigits = 3; }},
      {"N1MM sources, comment dropped", [](AdifImportOptions& o) { o.sentSource = 2; o.fixedSent = "5NN"; o.rcvdSource = 1; o.dropComment = true; }},
      {"grids", [](AdifImportOptions& o) { o.sentSource = 3; o.rcvdSource = 3; }},
      {"contest 133", [](AdifImportOptions& o) { o.contest = 133; o.rcvdSource = 0; }},
      {"contest 242", [](AdifImportOptions& o) { o.contest = 242; o.rcvdSource = 5; }},
  };
  for (const Options& c : options) {
    SCOPED_TRACE(c.name);
    AdifImportOptions o;
    if (c.set) c.set(o);
    ScriptedBadLines walkBox;
    AdifOperatorChoice walkOp;
    // JA4D names an operator, so the question comes up in both runs and each needs an answer. Each
    // run has its own box and choice, so neither sees what the other left behind.
    walkOp.ask = [] { return true; };
    QsoList walk;
    ParseAdifFile(text, o, walkOp, walkBox, walk);

    ScriptedBadLines recordBox;
    AdifOperatorChoice recordOp;
    recordOp.ask = [] { return true; };
    QsoList records;
    for (std::string_view record : AdifRecordTexts(text)) {
      CQsoData q;
      bool stop = false;
      // Only a return of 1 means that q holds a contact. stop is not looked at, since a box with
      // no scripted answers lets the reading go on.
      if (ParseAdifRecord(record, q, o, recordOp, recordBox, stop) == 1) records.push_back(q);
    }
    // Left out are JA5E with month 13, JA6F with no date, the record with no call, and JA8H, which
    // is cut short.
    EXPECT_EQ(Calls(walk), (std::vector<std::string>{"JA1A", "JA2B", "JA3C", "JA4D", "JA7G"}));
    // Goes beyond the calls: the contacts themselves have to be equal, under each set of options.
    EXPECT_TRUE(walk == records);
    EXPECT_EQ(walkBox.asked, recordBox.asked);
    // JA5E and JA6F are asked about; the record with no call and the one cut short are not.
    EXPECT_EQ(walkBox.asked.size(), 2u);
  }
}

// A mode the program lacks never becomes CW: an unknown submode takes its MODE's code; a
// mode that maps to nothing puts the record in the bad-record box, and the records after it
// are still read.
TEST(AdifImport, AModeTheProgramLacksIsNoCwQso) {
  // Q65 falls back to its MODE in JA1A, but in JA3C it has no MODE to fall back to, so that record
  // is a bad one. JA4D and JA5E come after the bad records and show that reading goes on.
  const std::string text = "<ADIF_VER:5>3.1.1<PROGRAMID:6>WSJT-X<EOH>\n" +
                           Rec("JA1A", "<MODE:4>MFSK<SUBMODE:3>Q65") + "\n" +
                           Rec("JA2B", "<MODE:6>OLIVIA<SUBMODE:12>OLIVIA 8/250") + "\n" +
                           Rec("JA3C", "<SUBMODE:3>Q65") + "\n" + Rec("JA4D", "<MODE:4>MFSK<SUBMODE:3>JS8") + "\n" +
                           Rec("JA5E", "<MODE:2>CW") + "\n";
  ScriptedBadLines box;
  const QsoList log = Import(text, box);
  EXPECT_EQ(Calls(log), (std::vector<std::string>{"JA1A", "JA4D", "JA5E"}));
  std::vector<ModeCode> modes;
  for (const CQsoData& q : log) modes.push_back(q.GetMode());
  // Q65 and JS8 both end as kModeMFSK; kModeCW is left to the record that says CW.
  EXPECT_EQ(modes, (std::vector<ModeCode>{kModeMFSK, kModeMFSK, kModeCW}));
  ASSERT_EQ(box.named.size(), 2u);
  EXPECT_EQ(box.named[0].call, "JA2B");
  // The number is the record's place in the file, counted from 1 without the header, so that the
  // user can find it: JA2B is the second.
  EXPECT_EQ(box.named[0].number, 2u);
  EXPECT_EQ(box.named[1].call, "JA3C");
}

// The bad records are the second and the fourth, so a stop at the second question has a good
// record before it that has to stay and a good one after it that has to remain unread.
TEST(AdifImport, StopInTheBadRecordBoxKeepsWhatWasTaken) {
  const std::string text = Rec("JA1A") + "\n<CALL:4>JA2B<QSO_DATE:8>20240101<TIME_ON:2>12<EOR>\n" + Rec("JA3C") + "\n" +
                           "<CALL:4>JA4D<QSO_DATE:8>20240101<TIME_ON:2>12<EOR>\n" + Rec("JA5E");
  // With no answers scripted the box goes on past each bad record, so both are asked about and the
  // three good ones are taken.
  ScriptedBadLines goOn;
  EXPECT_EQ(Calls(Import(text, goOn)), (std::vector<std::string>{"JA1A", "JA3C", "JA5E"}));
  EXPECT_EQ(goOn.asked.size(), 2u);
  ScriptedBadLines stop;
  // Go on at JA2B, stop at JA4D. JA5E is a good record but is not reached.
  stop.answers = {true, false};
  EXPECT_EQ(Calls(Import(text, stop)), (std::vector<std::string>{"JA1A", "JA3C"}));
}

// The first answer holds for the rest of the file, because one AdifOperatorChoice goes through the
// whole import. Here two records name an operator and a third has none, yet there is one question.
TEST(AdifImport, OperatorQuestionAskedOnce) {
  const std::string text = Rec("JA1A", "<OPERATOR:4>TARO") + Rec("JA2B", "<OPERATOR:4>HANA") + Rec("JA3C");
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes);
    int asked = 0;
    std::vector<std::string> added;
    AdifOperatorChoice op;
    op.ask = [&] { ++asked; return yes; };
    op.addToClubList = [&](const std::string& name) { added.push_back(name); };
    ScriptedBadLines box;
    QsoList out;
    ParseAdifFile(text, AdifImportOptions{}, op, box, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(asked, 1);
    // A no drops the operator alone; the contacts are still taken, as the count of 3 shows.
    EXPECT_STREQ(out.front().GetOperator(), yes ? "TARO" : "");
    // After a yes the names are passed on in file order; after a no the callback is not called at
    // all.
    EXPECT_EQ(added, yes ? (std::vector<std::string>{"TARO", "HANA"}) : std::vector<std::string>{});
  }
}

// Sets every field that the round trip compares. A field left unset here would be at its default
// on both sides, and its check would prove little.
CQsoData Qso(const char* call, ModeCode mode, BandCode band, std::int64_t time, const char* sent, const char* rcvd,
             const char* remarks, const char* op) {
  CQsoData q;
  q.SetCall(call);
  q.SetMode(mode);
  q.SetBand(band);
  q.SetTime(time);
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  q.SetRemarks(remarks);
  q.SetOperator(op);
  return q;
}

// The writer's output goes straight into the import, so a change made to one side alone fails
// here. The three contacts cover a number of digits (599 and 100), one with a letter that needs
// the string fields (59 and 10M), and reports with no number (-10 and -05).
TEST(AdifImport, RoundTripThroughTheWriter) {
  QsoList log;
  log.push_back(Qso("JA1ABC", kModeCW, kBand7, Utc(2024, 1, 1, 23, 30, 7), "599100", "599200", " 7.0125MHz", "TARO"));
  log.push_back(Qso("JR2XYZ", kModeSSB, kBand14, Utc(2024, 1, 2, 0, 15, 0), "5910M", "5913M", "", "HANA"));
  log.push_back(Qso("JA3AAA", kModeFT4, kBand14, Utc(2024, 1, 2, 0, 30, 59), "-10", "-05", " 14.080MHz", "TARO"));
  AdifOptions w;
  // Remark and operator are written only when asked for; without these two switches the checks on
  // them would fail.
  w.comment = true;
  w.op = true;
  AdifFrequencyTable freqs;
  const std::string text = AdifText(log, w, 0, freqs);
  AdifOperatorChoice op;
  // A yes is needed, as after a no the operators would come back empty.
  op.ask = [] { return true; };
  ScriptedBadLines box;
  QsoList back;
  ParseAdifFile(text, AdifImportOptions{}, op, box, back);
  // The loop moves b in step with q, so the sizes have to agree first, or b would run past the
  // end.
  ASSERT_EQ(back.size(), log.size());
  auto b = back.begin();
  for (const CQsoData& q : log) {
    SCOPED_TRACE(q.GetCall());
    EXPECT_STREQ(b->GetCall(), q.GetCall());
    // The seconds have to survive as well: the first contact is at 23:30:07 and the last at
    // 00:30:59.
    EXPECT_EQ(b->GetTime(), q.GetTime());
    EXPECT_EQ(b->GetBand(), q.GetBand());
    EXPECT_EQ(b->GetMode(), q.GetMode());
    EXPECT_STREQ(b->GetSent(), q.GetSent());
    EXPECT_STREQ(b->GetRcvd(), q.GetRcvd());
    EXPECT_STREQ(b->GetOperator(), q.GetOperator());
    // The frequency is already in the remark that went out and must not be added again on the way
    // in. A FREQ with no comment gives a remark with a space at both ends; here the text has to
    // return just as it was.
    EXPECT_STREQ(b->GetRemarks(), q.GetRemarks());
    ++b;
  }
}

// Only the last extension of the file name is replaced, so a.b.adi becomes a.b.LG8, and a name
// without one gets it added. A dot in a folder name does not count: op.d stays as it is.
TEST(AdifImport, LogNameTakesTheLogExtension) {
  const char* cases[][2] = {
      {"/home/op/x.adi", "/home/op/x.LG8"},
      {"/home/op/x.adif", "/home/op/x.LG8"},
      {"/home/op/x", "/home/op/x.LG8"},
      {"/home/op.d/x", "/home/op.d/x.LG8"},
      {"/home/op/a.b.adi", "/home/op/a.b.LG8"},
  };
  for (const auto& c : cases) EXPECT_EQ(AdifImportedLogPath(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace qbx
