// The Hamlog CSV (V5) record: the exact records of a Japanese and a foreign station, the
// columns one rule at a time, the code column, the past data and the QSL column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "fakes/TableEntityLookup.h"
#include "logio/HamlogDxCode.h"
#include "logio/HamlogV5.h"
#include "platform/Cp932.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Builds single QSOs, turns them into V5 records and compares chosen columns with fixed texts. Qso
// and Ja1abc make the input; Field and Fields take a record apart again, so most cases name a
// column by its number from 1. Past data comes from the small dump kDump through PastOf, which
// needs the options already set because their rules steer the look-ups. The later tests call the
// QSL helpers directly, without a whole record.
CQsoData Qso(const char* call, ModeCode mode, BandCode band, std::int64_t time, const char* sent, const char* rcvd,
             const std::string& remarks = "") {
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

// The expected times rest on this moment: 12:34J in local time is 03:34U, so the tests need a
// local zone nine hours ahead of UTC.
const std::int64_t kMay3 = test::LocalAt(2024, 5, 3, 12, 34);

// The remark starts with a blank and the record puts one more before it, which is why the expected
// last but one column begins with two blanks.
CQsoData Ja1abc(const std::string& remarks = " 7.012MHz") {
  return Qso("JA1ABC", kModeCW, kBand7, kMay3, "599100", "599200", remarks);
}

HamlogEntityFacts Us() { return {true, "1001", "United States"}; }

// The fields of a record as a reader that folds doubled quotes takes them.
std::vector<std::string> Fields(const std::string& record) {
  // A small state machine: quoted tells whether a comma belongs to the text or ends the field.
  std::vector<std::string> out;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    if (quoted) {
      // Inside quotes, two quotes in a row stand for one. The second is skipped, or it would be
      // taken for the closing quote.
      if (c == '"' && i + 1 < record.size() && record[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      out.push_back(field);
      field.clear();
    } else if (c != '\r' && c != '\n') {
      // Outside quotes the line end is dropped, so it does not stick to the last field.
      field += c;
    }
  }
  // The last field has no comma behind it and is added here; 14 commas therefore give 15 fields.
  // An empty record gives one empty field.
  out.push_back(field);
  return out;
}

std::string Field(const std::string& record, int number) {
  const std::vector<std::string> f = Fields(record);
  return number - 1 < static_cast<int>(f.size()) ? f[number - 1] : "<none>";
}

TEST(HamlogV5Record, DefaultOptionsJapaneseAndForeignStations) {
  HamlogV5Options o;
  // The exchange 599100 is cut to its report 599, and the frequency 7.012 is taken from the remark
  // and not from the band.
  EXPECT_EQ(HamlogV5Record(o, Ja1abc(), {}, nullptr),
            "\"JA1ABC\",\"24/05/03\",\"12:34J\",\"599\",\"599\",\"7.012\",\"CW\",\"\",\"\",\"J\",\"\",\"\",\"\",\"  "
            "7.012MHz\",\"0\"\r\n");
  // The entity comes from the lookup and Hamlog_dx_code.md.
  TableEntityLookup entities = TableEntityLookup::Standard();
  // The table is keyed by entity prefix, not by call: the entity lookup leads from W1AW to K, and
  // that row holds 1001 and the name.
  const HamlogDxCodeTable dx = HamlogDxCodeTable::FromText("JA 0 PM95 Japan\r\nK 1001 FN31 United States\r\n");
  const HamlogEntityFacts us = HamlogEntityFactsOf(entities, dx, "W1AW");
  EXPECT_TRUE(us.foreign);
  EXPECT_EQ(us.dxCode, "1001");
  EXPECT_EQ(us.dxName, "United States");
  EXPECT_FALSE(HamlogEntityFactsOf(entities, dx, "JA1ABC").foreign);
  // In SSB the report has two digits, so 5910 gives 59. Without a frequency in the remark the
  // column shows the band, 14, and the last column is 8 for a foreign station.
  const CQsoData w = Qso("W1AW", kModeSSB, kBand14, kMay3, "5910", "5905");
  EXPECT_EQ(HamlogV5Record(o, w, us, nullptr),
            "\"W1AW\",\"24/05/03\",\"12:34J\",\"59\",\"59\",\"14\",\"SSB\",\"1001\",\"\",\"J\",\"\",\"United States\","
            "\"\",\" \",\"8\"\r\n");
  // Value 2 writes UTC for foreign stations only, value 1 also for Japanese ones.
  o.dialog.timeSel = 2;
  EXPECT_EQ(Field(HamlogV5Record(o, w, us, nullptr), 3), "03:34U");
  EXPECT_EQ(Field(HamlogV5Record(o, Ja1abc(), {}, nullptr), 3), "12:34J");
  o.dialog.timeSel = 1;
  EXPECT_EQ(Field(HamlogV5Record(o, Ja1abc(), {}, nullptr), 3), "03:34U");
}

TEST(HamlogV5Record, Columns) {
  // Each case changes a few options, then checks one column; the entity facts are empty for
  // Japanese stations.
  struct Case {
    const char* name;
    CQsoData q;
    std::function<void(HamlogV5Options&)> set;
    int field;
    std::string expected;
    HamlogEntityFacts entity;
  };
  const auto none = [](HamlogV5Options&) {};
  // With both check boxes set, the flags case gives 56: the 8 of a foreign station plus 48 for the
  // two boxes.
  const std::vector<Case> cases = {
      {"10 GHz", Qso("JA1ABC", kModeCW, kBand10G, kMay3, "599", "599"), none, 6, "10000", {}},
      {"1.8 MHz", Qso("JA1ABC", kModeCW, kBand1R9, kMay3, "599", "599"), [](HamlogV5Options& o) { o.show18 = true; }, 6,
       "1.8", {}},
      {"1.9 MHz", Qso("JA1ABC", kModeCW, kBand1R9, kMay3, "599", "599"), none, 6, "1.9", {}},
      {"136 kHz", Qso("JA1ABC", kModeCW, kBand136K, kMay3, "599", "599"), none, 6, "0.136", {}},
      {"no report SSB", Qso("JA1ABC", kModeSSB, kBand7, kMay3, "100", "200"),
       [](HamlogV5Options& o) { o.contest = 93; o.dialog.add599NoRst = 1; }, 4, "59", {}},
      {"no report CW", Qso("JA1ABC", kModeCW, kBand7, kMay3, "100", "200"),
       [](HamlogV5Options& o) { o.contest = 93; o.dialog.add599NoRst = 1; }, 5, "599", {}},
      {"no report, no 599", Qso("JA1ABC", kModeCW, kBand7, kMay3, "100", "200"),
       [](HamlogV5Options& o) { o.contest = 93; }, 4, "", {}},
      {"RTTY 50 bps", Qso("JA1ABC", kModeRTTY, kBand14, kMay3, "599", "599", " 14.085MHz 50bps"), none, 7, "RTTY50", {}},
      {"RTTY 45 bps", Qso("JA1ABC", kModeRTTY, kBand14, kMay3, "599", "599", " 14.085MHz 45bps"), none, 7, "RTTY", {}},
      {"RTTY without speed", Qso("JA1ABC", kModeRTTY, kBand14, kMay3, "599", "599", " 14.085MHz 50bps"),
       [](HamlogV5Options& o) { o.dialog.digiSpeed = 0; }, 7, "RTTY", {}},
      {"forced mode", Qso("JA1ABC", kModeCW, kBand7, kMay3, "599100", "599"),
       [](HamlogV5Options& o) { o.dialog.forceMode = true; o.dialog.forcedMode = "DATA"; }, 7, "DATA", {}},
      {"forced mode of another mode", Qso("JA1ABC", kModeCW, kBand7, kMay3, "599100", "599"),
       [](HamlogV5Options& o) {
         o.dialog.forceMode = true;
         // The list selects SSB alone, so the CW QSO keeps its mode although a forced mode is set.
         o.dialog.forceModeList = 1 + kModeSSB;
         o.dialog.forcedMode = "DATA";
       },
       7, "CW", {}},
      {"flags", Qso("W1AW", kModeCW, kBand7, kMay3, "599", "599"),
       [](HamlogV5Options& o) { o.dialog.chkBox1 = 1; o.dialog.chkBoxCq = 1; }, 15, "56", Us()},
      {"quote in the remark", Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599", "say \"hi\",ok"), none, 14,
       " say \"hi\",ok", {}},
      {"quote in the exchange", Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599\"1,2"),
       [](HamlogV5Options& o) { o.dialog.rem1Rcvd = true; }, 13, "599\"1,2 ", {}},
      {"remarks 1 template and exchanges", Ja1abc(""),
       [](HamlogV5Options& o) { o.dialog.rem1 = "Hi"; o.dialog.rem1Sent = o.dialog.rem1Rcvd = true; }, 13,
       "Hi 599100 599200 ", {}},
      {"received first, reports removed", Ja1abc(""),
       [](HamlogV5Options& o) {
         // Order 2 puts the received exchange first and the template last. With the reports
         // removed, 599200 and 599100 leave 200 and 100, which gives "200 100 T ".
         o.dialog.outOrder = 2;
         o.dialog.delRst = 1;
         o.dialog.rem2 = "T";
         o.dialog.rem2Sent = o.dialog.rem2Rcvd = true;
       },
       14, "200 100 T ", {}},
      {"grid square of the exchange", Qso("JA1ABC", kModeCW, kBand50, kMay3, "599PM95", "599QM05"),
       [](HamlogV5Options& o) { o.contest = 20; }, 9, "QM05", {}},
  };
  for (const Case& c : cases) {
    // New options for each case, so that no setting leaks into the next one.
    HamlogV5Options o;
    c.set(o);
    const std::string record = HamlogV5Record(o, c.q, c.entity, nullptr);
    // A quote or comma that is not properly enclosed would show up as a different number of
    // fields.
    EXPECT_EQ(Fields(record).size(), 15u) << c.name;
    EXPECT_EQ(Field(record, c.field), c.expected) << c.name << ": " << record;
  }
}

TEST(HamlogV5Record, QuotesAreDoubledInEveryField) {
  const std::string record = HamlogV5Record({}, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599", "say \"hi\",ok"), {}, nullptr);
  // Searches the raw record, because Field would fold the doubled quotes and hide whether they
  // were written.
  EXPECT_NE(record.find("\" say \"\"hi\"\",ok\","), std::string::npos) << record;
}

TEST(HamlogV5Record, QtcOnlyQsoIsLeftOut) {
  HamlogV5Options o;
  const CQsoData q = Qso("DL1ABC", kModeCW, kBand14, kMay3, "599", "599", "[QTC_only]");
  // The result is an empty text and not an empty line, so joined records keep no trace of this
  // QSO.
  EXPECT_EQ(HamlogV5Record(o, q, {}, nullptr), "");
  o.dialog.noQtcOnly = 0;
  EXPECT_NE(HamlogV5Record(o, q, {}, nullptr), "");
}

TEST(HamlogV5Record, RemarksCutsKeepDoubleByteCharacters) {
  // Remarks 1 of order 0 keeps at most 100 bytes and no half character.
  HamlogV5Options o;
  std::string kanji;
  // Sixty characters of two bytes, 120 in all, so an even length ends on a whole character.
  for (int i = 0; i < 60; ++i) kanji += J("あ");
  o.dialog.rem1 = "x" + kanji.substr(0, 98);  // 99 bytes: 'x' and 49 characters
  o.dialog.rem1Sent = true;                   // + " 599100 " passes 100
  const std::string r1 = Field(HamlogV5Record(o, Ja1abc(""), {}, nullptr), 13);
  // The 99 bytes and one blank fill all 100, so nothing of the exchange is left.
  EXPECT_EQ(r1, "x" + kanji.substr(0, 98) + " ");
  o.dialog.rem1 = kanji.substr(0, 98);  // 98 bytes, blank, then the exchange: cut at 100
  // 98 bytes and the blank leave room for one byte, the first 5 of 599100. Single-byte text may be
  // cut anywhere.
  EXPECT_EQ(Field(HamlogV5Record(o, Ja1abc(""), {}, nullptr), 13), kanji.substr(0, 98) + " 5");
  // 96 bytes and a blank, then a double-byte exchange whose second character would be split.
  o.dialog.rem1 = std::string(96, 'x');
  const CQsoData q = Qso("JA1ABC", kModeCW, kBand7, kMay3, kanji.substr(0, 4).c_str(), "599");
  // 96 bytes, a blank and the first character make 99. The second would need bytes 100 and 101, so
  // it is left out whole and the field ends one byte short of the limit.
  EXPECT_EQ(Field(HamlogV5Record(o, q, {}, nullptr), 13), std::string(96, 'x') + " " + kanji.substr(0, 2));
  // Switched off so that the next checks see the template alone.
  o.dialog.rem1Sent = false;
  // Orders 1 and 2 and remarks 2: 99 bytes.
  o.dialog.outOrder = 1;
  o.dialog.rem1 = kanji.substr(0, 100);
  // The template has 100 bytes and the limit is 99. The fiftieth character would lose its second
  // byte, so 98 remain.
  EXPECT_EQ(Field(HamlogV5Record(o, Ja1abc(""), {}, nullptr), 13), kanji.substr(0, 98));
  o.dialog.rem2 = "y" + kanji.substr(0, 100);
  // Here the leading y makes the count odd: one byte and 49 characters fill the 99 exactly.
  EXPECT_EQ(Field(HamlogV5Record(o, Ja1abc(""), {}, nullptr), 14), "y" + kanji.substr(0, 98));
}

TEST(HamlogV5Record, CodeColumn) {
  struct Case {
    const char* name;
    int contest;
    CQsoData q;
    std::function<void(HamlogDialogValues&)> set;
    std::string expected;
  };
  const auto none = [](HamlogDialogValues&) {};
  // Returns a setter for one way of cutting the received number. In the cases below, 5 keeps the
  // digits (A12B gives 12), 1 drops one character on the right (1001M gives 1001) and 4 drops
  // three on the left (JA11001 gives 1001). With min4 a result below four digits is discarded, so
  // 12 becomes empty.
  const auto byHand = [](int cut, bool min4) {
    return [cut, min4](HamlogDialogValues& v) {
      v.codeFromRcvd = true;
      v.codeMin4 = min4;
      v.codeCut = cut;
    };
  };
  // Only a portable call gets a code under this rule: JA8XYZ/8 gives 01, while JA8XYZ with the
  // same exchange gives none.
  const auto portableOnly = [](HamlogDialogValues& v) {
    v.codeFromRcvd = true;
    v.codeMin4 = false;
    v.codePortableOnly = true;
  };
  // The year matters for some contests: in 1997 contest 4 gives no code, and contest 5 already
  // gives 10010 for the same exchange.
  const std::int64_t y1997 = test::LocalAt(1997, 5, 3, 12, 34);
  const std::vector<Case> cases = {
      {"contest 4", 4, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "59910010M"), none, "10010"},
      {"contest 4 in 1997", 4, Qso("JA1ABC", kModeCW, kBand7, y1997, "599", "59910010M"), none, ""},
      {"contest 5 in 1997", 5, Qso("JA1ABC", kModeCW, kBand7, y1997, "599", "59910010M"), none, "10010"},
      {"contest 140 KJ", 140, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599100KJ"), none, ""},
      {"contest 2 below 1.2 GHz", 2, Qso("JA1ABC", kModeCW, kBand430, kMay3, "599", "5991001"), none, ""},
      {"digits only", 0, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599A12B"), byHand(5, false), "12"},
      {"digits only, 4 or more", 0, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599A12B"), byHand(5, true), ""},
      {"right 1", 0, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "5991001M"), byHand(1, true), "1001"},
      {"left 3", 0, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599JA11001"), byHand(4, true), "1001"},
      {"portable JA8 as 01", 0, Qso("JA8XYZ/8", kModeCW, kBand7, kMay3, "599", "599105"), portableOnly, "01"},
      {"not portable", 0, Qso("JA8XYZ", kModeCW, kBand7, kMay3, "599", "599105"), portableOnly, ""},
  };
  for (const Case& c : cases) {
    HamlogV5Options o;
    o.contest = c.contest;
    c.set(o.dialog);
    EXPECT_EQ(Field(HamlogV5Record(o, c.q, {}, nullptr), 8), c.expected) << c.name;
  }
  // The past code against the received number.
  HamlogV5Options o;
  o.contest = 4;
  o.dialog.dataImport = 1;
  HamlogPastFacts past;
  // Differs on purpose from the 1001 in the exchange, so the column shows which source was used.
  past.data.code = "1002";
  past.data.qth = "Tokyo";
  const CQsoData q = Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "5991001");
  std::string record = HamlogV5Record(o, q, {}, &past);
  EXPECT_EQ(Field(record, 8), "1001");
  EXPECT_EQ(Field(record, 12), "");  // the code came from the exchange: no past QTH
  // Now the past code wins over the exchange, and the past QTH that belongs to it is written too.
  o.dialog.hamlogPriority = 1;
  record = HamlogV5Record(o, q, {}, &past);
  EXPECT_EQ(Field(record, 8), "1002");
  EXPECT_EQ(Field(record, 12), "Tokyo");
}

// A dump, newest record first.
const std::string kDump =
    "\"\",\"\",\"5\"\r\n"
    "\"JA1ABC/1\",\"\",\"\",\"\",\"\",\"7.012\",\"CW\",\"J\"\r\n"
    "\"JA1ABC\",\"100110\",\"Ta\"ro\",\"Tokyo\",\"PM95\",\"7.012\",\"CW\",\"JN \"\r\n"
    "\"JA2XYZ\",\"\",\"Jiro\",\"\",\"\",\"14.050\",\"SSB\",\"N  \"\r\n"
    "\"JA2XYZ\",\"\",\"\",\"Nagoya\",\"\",\"7.012\",\"CW\",\"JNE\"\r\n"
    "\"JA2XYZ\",\"2001\",\"Old\",\"Aichi\",\"PM85\",\"7.012\",\"CW\",\"JNE\"\r\n";

// Looks up the data and the QSL marks with the rules of the same options. A rule changed after
// this call has no effect on the facts already fetched.
HamlogPastFacts PastOf(const HamlogPastIndex& index, const HamlogV5Options& o, const CQsoData& q) {
  HamlogPastFacts f;
  f.data = index.LookupHamlogPastData(q.GetCall(), o.rules.fmode, o.rules.qthJudge);
  f.qsl = index.LookupHamlogPastQsl(q.GetCall(), q.GetMode(), q.GetBand(), o.rules);
  return f;
}

TEST(HamlogV5Record, PastData) {
  const HamlogPastIndex index = HamlogPastIndex::FromDump(kDump);
  HamlogV5Options o;
  o.dialog.dataImport = 1;
  CQsoData q = Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599");
  HamlogPastFacts past = PastOf(index, o, q);
  std::string record = HamlogV5Record(o, q, {}, &past);
  // The dump holds the name with a single, undoubled quote. It is read whole, and the record
  // writes it doubled.
  EXPECT_NE(record.find("\"Ta\"\"ro\""), std::string::npos) << record;
  EXPECT_EQ(Field(record, 11), "Ta\"ro");
  EXPECT_EQ(Field(record, 8), "100110");
  EXPECT_EQ(Field(record, 12), "Tokyo");
  EXPECT_EQ(Field(record, 9), "PM95");
  // Portable, never taken: the name of the home call only.
  q = Qso("JA1ABC/1", kModeCW, kBand7, kMay3, "599", "599");
  past = PastOf(index, o, q);
  record = HamlogV5Record(o, q, {}, &past);
  EXPECT_EQ(Field(record, 11), "Ta\"ro");
  EXPECT_EQ(Field(record, 8), "");
  EXPECT_EQ(Field(record, 12), "");
  EXPECT_EQ(Field(record, 9), "");
  // Stop rules.
  EXPECT_EQ(index.LookupHamlogPastData("JA2XYZ", 2, 0), (HamlogPastData{"Jiro", "", "", ""}));
  // With the QTH counting, name and QTH complete the data: Jiro from the first record, Nagoya from
  // the second, and the walk ends before the third.
  EXPECT_EQ(index.LookupHamlogPastData("JA2XYZ", 1, 1), (HamlogPastData{"Jiro", "", "Nagoya", ""}));
  // Without the QTH counting, a code is needed, so the third record is read as well. It adds 2001
  // and PM85, but Old and Aichi do not replace the newer Jiro and Nagoya.
  EXPECT_EQ(index.LookupHamlogPastData("JA2XYZ", 1, 0), (HamlogPastData{"Jiro", "2001", "Nagoya", "PM85"}));
  EXPECT_EQ(index.LookupHamlogPastData("JA2XYZ", 0, 0), (HamlogPastData{"Jiro", "2001", "Nagoya", "PM85"}));
  EXPECT_EQ(index.LookupHamlogPastData("JA9ZZZ", 0, 0), HamlogPastData{});
}

TEST(HamlogV5Record, QslColumnFromPastData) {
  const HamlogPastIndex index = HamlogPastIndex::FromDump(kDump);
  struct Case {
    const char* name;
    CQsoData q;
    std::function<void(HamlogV5Options&)> set;
    std::string expected;
  };
  // Chooses what decides the column: 0 asks whether the station was worked on this band and mode,
  // 1 whether its QSL was received, and 2 takes the newest mark. Under 1 a missing QSL falls back
  // to the newest mark; for JA1ABC that is the J of the JA1ABC/1 record, as both share a base
  // call.
  const auto nset = [](int n) { return [n](HamlogV5Options& o) { o.rules.qslNset = n; }; };
  const std::vector<Case> cases = {
      {"worked on the same band and mode", Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599"), nset(0), "N"},
      {"only on another band", Qso("JA1ABC", kModeCW, kBand14, kMay3, "599", "599"), nset(0), "J"},
      {"first QSO", Qso("JA9ZZZ", kModeCW, kBand7, kMay3, "599", "599"), nset(0), "J"},
      {"QSL received", Qso("JA2XYZ", kModeCW, kBand7, kMay3, "599", "599"), nset(1), "N"},
      {"QSL not received: the latest", Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599"), nset(1), "J"},
      {"E is not received: the latest", Qso("JA2XYZ", kModeCW, kBand7, kMay3, "599", "599"),
       [](HamlogV5Options& o) { o.rules.qslNset = 1; o.rules.noReceive[0] = "E"; }, "N"},
      {"latest N", Qso("JA2XYZ", kModeCW, kBand7, kMay3, "599", "599"), nset(2), "N"},
      {"latest N to J", Qso("JA2XYZ", kModeCW, kBand7, kMay3, "599", "599"),
       [](HamlogV5Options& o) { o.rules.qslNset = 2; o.rules.nToJ = 1; }, "J"},
      {"portable", Qso("JA1ABC/1", kModeCW, kBand7, kMay3, "599", "599"), nset(0), "J"},
      {"portable without the rule", Qso("JA1ABC/1", kModeCW, kBand7, kMay3, "599", "599"),
       [](HamlogV5Options& o) { o.rules.qslMobileJset = 0; }, "N"},
      {"QSL via JARL", Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599", "QSL VIA JARL"), nset(0), "J"},
      {"NO QSL wins", Qso("JA9ZZZ/1", kModeCW, kBand7, kMay3, "599", "599", "NO QSL"), nset(0), "N"},
  };
  for (const Case& c : cases) {
    HamlogV5Options o;
    o.dialog.dataImport = 1;
    // With this choice and the import switched on, the past records decide between J and N.
    o.dialog.qslSel = 2;
    c.set(o);
    // Must follow the setter, as the look-up reads the rules it changes.
    const HamlogPastFacts past = PastOf(index, o, c.q);
    EXPECT_EQ(Field(HamlogV5Record(o, c.q, {}, &past), 10), c.expected) << c.name;
  }
  // The third QSL character judged against the exclusion characters.
  HamlogDataImportSettings rules;
  // Under the default rules the third character decides: E counts as received, while a blank or a
  // missing character does not.
  EXPECT_TRUE(HamlogQslCountsReceived("JNE", rules));
  EXPECT_FALSE(HamlogQslCountsReceived("JN ", rules));
  EXPECT_FALSE(HamlogQslCountsReceived("JN", rules));
  rules.qslNExclude = 1;
  rules.excludeChars[3] = "J";
  // The same JNE no longer counts once J is among the exclusion characters and their use is
  // switched on.
  EXPECT_FALSE(HamlogQslCountsReceived("JNE", rules));
  rules.qslJset = 0;
  rules.qslNExclude = 0;
  // With qslJset off the blank third character is accepted. The J set above has no effect, since
  // the exclusion is off again.
  EXPECT_TRUE(HamlogQslCountsReceived("JN ", rules));
}

TEST(HamlogV5Record, QslModesWithoutPastData) {
  HamlogV5Options o;
  // Under choice 1 a request in the remark gives J, and without one the column is N.
  o.dialog.qslSel = 1;
  EXPECT_EQ(Field(HamlogV5Record(o, Ja1abc("QSL VIA JARL"), {}, nullptr), 10), "J");
  EXPECT_EQ(Field(HamlogV5Record(o, Ja1abc(""), {}, nullptr), 10), "N");
  o.qsl.noQslN = 1;
  o.dialog.qslSel = 0;
  // With noQslN on, the mark is found in lower case and with text behind it.
  EXPECT_EQ(Field(HamlogV5Record(o, Ja1abc("no qsl pse"), {}, nullptr), 10), "N");
}

TEST(HamlogQslField, ReplacementsAndNoQslList) {
  HamlogQslRules rules;
  rules.jnChange = 1;
  rules.chars.nDx = "X";
  rules.chars.jJa = "%s";
  // Each mark has one replacement for foreign and one for Japanese stations. Only the foreign N
  // and the Japanese J are set here, so a Japanese N stays as it is.
  EXPECT_EQ(WriteHamlogQslField(rules, 'N', true, "", "W1AW"), "X");
  EXPECT_EQ(WriteHamlogQslField(rules, 'N', false, "", "JA1ABC"), "N");
  EXPECT_EQ(WriteHamlogQslField(rules, 'J', false, "", "JA1ABC"), "%s");
  EXPECT_EQ(WriteHamlogQslField(rules, 'E', false, "", "JA1ABC"), "E");
  // A zero character means no mark at all, and the column is empty.
  EXPECT_EQ(WriteHamlogQslField(rules, '\0', false, "", "JA1ABC"), "");
  HamlogV5Options o;
  o.qsl = rules;
  // The replacement is written as plain text, so a percent sign must come through unchanged and
  // not act as a format.
  EXPECT_NE(HamlogV5Record(o, Ja1abc(""), {}, nullptr).find(",\"%s\","), std::string::npos);

  // Covers lower case, a note behind the call, both line ends and a last line without one.
  const NoQslList list = NoQslList::FromText("ja1abc  no cards\r\njr2xyz/qrp\nJA3AAA");
  rules = {};
  rules.findNoQslStation = 1;
  // The rules hold only a pointer, so the list has to live as long as they are used.
  rules.noQsl = &list;
  // The portable suffix is ignored and JA1ABC/1 matches the listed JA1ABC. /QRP is part of the
  // call here: JA1ABC/QRP is not found, and JR2XYZ/QRP is found because it is listed that way.
  EXPECT_EQ(WriteHamlogQslField(rules, 'J', false, "", "JA1ABC/1"), "N");
  EXPECT_EQ(WriteHamlogQslField(rules, 'J', false, "", "JA1ABC/QRP"), "J");
  EXPECT_EQ(WriteHamlogQslField(rules, 'J', false, "", "JR2XYZ/QRP"), "N");
  EXPECT_EQ(WriteHamlogQslField(rules, 'J', false, "", "JA3AAA"), "N");
  EXPECT_EQ(WriteHamlogQslField(rules, 'J', false, "", "JA4BBB"), "J");
  rules.findNoQslStation = 0;
  EXPECT_EQ(WriteHamlogQslField(rules, 'J', false, "", "JA1ABC"), "J");
}

TEST(HamlogQslField, Marks) {
  struct Case {
    const char* text;
    int noQsl;
    int request;
  };
  // Case does not matter, and NO QSL counts with one blank or none. With two blanks it is no
  // longer that mark, and the remaining qsl makes it a request. No text carries both marks.
  for (const Case& c : std::vector<Case>{{"NO QSL", 1, 0},
                                         {"pse noqsl", 1, 0},
                                         {"NOQS", 0, 0},
                                         {"QSL via JARL", 0, 1},
                                         {"jarl", 0, 1},
                                         {"qsl", 0, 1},
                                         {"QS", 0, 0},
                                         {"no  qsl", 0, 1}}) {
    EXPECT_EQ(HasNoQslMark(c.text), c.noQsl) << c.text;
    EXPECT_EQ(HasQslRequestMark(c.text), c.request) << c.text;
  }
}

TEST(DlgHamlogQslCheck, LengthAndSingleByteCharacters) {
  HamlogQslChars c;
  EXPECT_EQ(HamlogQslCharsProblem(c), "");
  // Four single-byte characters, one more than the three allowed.
  c.jDx = "ABCD";
  EXPECT_EQ(HamlogQslCharsProblem(c), J("3文字以内にしてください"));
  // One character of two bytes is within the length but still refused, because only single-byte
  // text may stand in the column.
  c.jDx = J("あ");
  EXPECT_EQ(HamlogQslCharsProblem(c), J("日本語は使用しないでください"));
  // An empty answer means that there is no problem; the percent sign is allowed.
  c.jDx = "%";
  EXPECT_EQ(HamlogQslCharsProblem(c), "");
}

}  // namespace
}  // namespace qbx
