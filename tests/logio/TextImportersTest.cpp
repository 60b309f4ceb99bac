// The TXT-log and Cabrillo readers: fields, bands and remarks, the worked call by word count,
// bad lines, and the round trip with our own writers.
#include <gtest/gtest.h>

#include <deque>

#include "app/ModeCode.h"
#include "fakes/FakeCabrilloScoring.h"
#include "fakes/ScriptedBadLines.h"
#include "logio/CabrilloWriter.h"
#include "logio/ReplacingImport.h"
#include "logio/TextImporters.h"
#include "logio/TxtLog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Feeds hand-written Cabrillo and TXT lines to the two readers and checks the QSOs they append,
// then sends logs through the program's own writers and reads them back. A reader gets the text,
// an output list and a box; a line with an impossible date goes to the box, whose reply decides
// whether reading goes on. ScriptedBadLines records such lines in asked and replies from answers,
// so a test fills answers before it parses. This helper starts from an empty list, so two parses
// never mix their QSOs.
QsoList Cabrillo(const std::string& text, ScriptedBadLines& box) {
  QsoList out;
  ParseCabrillo(text, out, box);
  return out;
}

TEST(CabrilloImport, FrequencyModeAndWordsOfOneLine) {
  ScriptedBadLines box;
  struct Case {
    const char* freq;
    BandCode band;
    const char* remarks;
  } cases[] = {{"7012", kBand7, "7.012MHz"}, {"7000", kBand7, ""},        {"1900", kBand1R9, ""},
               {"3510", kBand3R5, "3.510MHz"}, {"50", kBand50, ""},       {"10G", kBand10G, ""},
               {"241G", kBand248G, ""},        {"1.2G", kBand1200, ""},   {"7012.5", 0, "周波数不正"},
               {"7", 0, "周波数不正"}};
  // 7012 is read as kHz and leaves the remark 7.012MHz, while 7000, 50 or 10G just name a band and
  // leave none. 7012.5 and 7 fit neither form: the QSO is still kept, with band 0 and a remark
  // that marks the frequency as bad.
  for (const Case& c : cases) {
    const QsoList q = Cabrillo(std::string("QSO: ") + c.freq + " CW 2024-01-01 0102 OWN 599 13 HIS 599 14\n", box);
    // ASSERT and not EXPECT, because front() on an empty list is undefined and the test has to
    // stop first.
    ASSERT_EQ(q.size(), 1u) << c.freq;
    EXPECT_EQ(q.front().GetBand(), c.band) << c.freq;
    EXPECT_EQ(q.front().GetRemarks(), J(c.remarks)) << c.freq;
  }
  const QsoList q = Cabrillo("QSO: 7012 CW 2024-01-01 0102 OWN 599 13 HIS 599 14", box);
  ASSERT_EQ(q.size(), 1u);  // a last line without a line end counts
  EXPECT_STREQ(q.front().GetCall(), "HIS");
  // Report and number are separate words in the line and are joined without a blank: 599 and 13
  // give 59913.
  EXPECT_STREQ(q.front().GetSent(), "59913");
  EXPECT_STREQ(q.front().GetRcvd(), "59914");
  EXPECT_EQ(q.front().GetTime(), test::UtcAt(2024, 1, 1, 1, 2));
  // The unusable frequencies in the table did not ask either; they are marked in the remarks
  // alone.
  EXPECT_TRUE(box.asked.empty());

  struct ModeCase { const char* word; ModeCode mode; } modes[] = {
      {"DG", 17}, {"FT", 17}, {"PH", 2}, {"RY", 1}, {"XX", 0}, {"PS", 7}, {"JT", 14}};
  // DG and FT share code 17, and an unknown word such as XX gives 0.
  for (const ModeCase& m : modes) EXPECT_EQ(CabrilloModeCode(m.word), m.mode) << m.word;

  // The tag is matched with its case, so a lower-case qso: line yields nothing.
  EXPECT_TRUE(Cabrillo("qso: 7012 CW 2024-01-01 0102 OWN 599 13 HIS 599 14\nEND-OF-LOG:\n", box).empty());
}

TEST(CabrilloImport, WorkedCallFoundFromTheWordCount) {
  ScriptedBadLines box;
  struct Case {
    const char* words;
    const char *call, *sent, *rcvd;
  } cases[] = {
      {"OWN PM95 HIS QM05", "HIS", "PM95", "QM05"},
      {"OWN 599 13 HIS 599 14 1", "HIS", "59913", "59914"},
      {"OWN 599 13 HIS 599 14", "HIS", "59913", "59914"},
      {"OWN -10 HIS -05", "HIS", "-10", "-05"},
      {"OWN 1 A 72 CT HIS 5 B 64 SV", "HIS", "1A 72 CT", "5B 64 SV"},
      {"OWN HIS", "HIS", "", ""},
  };
  // With an even word count the worked call opens the second half: third of 4 words, fourth of 6,
  // sixth of 10. In the seven-word case the trailing 1 belongs to neither exchange and is dropped.
  // Of the longer exchanges the first two words are joined and the rest keep their blanks, so 1 A
  // 72 CT becomes 1A 72 CT.
  for (const Case& c : cases) {
    // The CR of the line end must not stick to the last word, or the received exchange would
    // differ from -05.
    const QsoList q = Cabrillo(std::string("QSO: 1800 CW 2024-01-01 0102 ") + c.words + "\r\n", box);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_STREQ(q.front().GetCall(), c.call) << c.words;
    EXPECT_STREQ(q.front().GetSent(), c.sent) << c.words;
    EXPECT_STREQ(q.front().GetRcvd(), c.rcvd) << c.words;
  }
}

TEST(CabrilloImport, BadDateIsAskedAndKeptWithReplacedValues) {
  ScriptedBadLines box;
  box.answers = {false};
  const QsoList q = Cabrillo(
      "QSO: 7012 CW 2024-13-01 0102 OWN 599 13 HIS 599 14\n"
      "QSO: 7012 CW 2024-01-01 0102 OWN 599 13 TWO 599 14\n",
      box);
  ASSERT_EQ(box.asked.size(), 1u);
  ASSERT_EQ(q.size(), 1u);  // "終了" stops after the bad line
  // Month 13 was replaced by 1; the year, the day and the time 0102 stayed.
  EXPECT_EQ(q.front().GetTime(), test::UtcAt(2024, 1, 1, 1, 2));
  // With true the reader goes on after the bad line, here one with year 0000, so both QSOs arrive.
  box.answers = {true};
  box.asked.clear();
  EXPECT_EQ(Cabrillo("QSO: 7012 CW 0000-01-01 0102 OWN 599 13 HIS 599 14\n"
                     "QSO: 7012 CW 2024-01-01 0102 OWN 599 13 TWO 599 14\n",
                     box)
                .size(),
            2u);
  EXPECT_EQ(box.asked.size(), 1u);
}

TEST(TxtImport, FieldsRemarksAndBadLines) {
  ScriptedBadLines box;
  QsoList out;
  ParseTxtLog(" 2024/5/3 12:34 JA1ABC        7       CW     599100      599200      TARO        TEST  7.012MHz\r\n"
              "2024/13/40 12:34 JA1XYZ 7 CW 599 59910 x y",
              out, box);
  ASSERT_EQ(out.size(), 2u);
  const CQsoData& a = out.front();
  EXPECT_STREQ(a.GetCall(), "JA1ABC");
  EXPECT_EQ(a.GetBand(), kBand7);
  EXPECT_EQ(a.GetMode(), kModeCW);
  // TXT times are read as local time, Cabrillo times as UTC.
  EXPECT_EQ(a.GetTime(), test::LocalAt(2024, 5, 3, 12, 34));
  EXPECT_STREQ(a.GetSent(), "599100");
  EXPECT_STREQ(a.GetRcvd(), "599200");
  // Date, time, call, band, mode and the two exchanges are seven words; from the eighth on the
  // text is taken whole, with its inner blanks but without the CR.
  EXPECT_STREQ(a.GetRemarks(), "TARO        TEST  7.012MHz");
  ASSERT_EQ(box.asked.size(), 1u);
  EXPECT_EQ(box.asked[0], "2024/13/40 12:34 JA1XYZ 7 CW 599 59910 x y");
  EXPECT_EQ(BadLineText(box.asked[0]), box.asked[0] + J("の行が不正です"));
  // Month 13 and day 40 both become 1, while 12:34 is kept.
  EXPECT_EQ(out.back().GetTime(), test::LocalAt(2024, 1, 1, 12, 34));
  EXPECT_STREQ(out.back().GetRemarks(), "x y");

  EXPECT_EQ(TextFromEighthWord("a b c d e f g h i\r"), "h i");
  EXPECT_EQ(TextFromEighthWord("a b c d e f g"), "");
}

TEST(TextImportRoundTrip, TxtLogComesBack) {
  QsoList log;
  struct { const char* call; BandCode band; ModeCode mode; } rows[] = {
      {"JA1AAA", kBand7, kModeCW}, {"JA2BBB", kBand14, kModeSSB}, {"JA3CCC", kBand14, 17}, {"JA4DDD", kBand10G, kModeCW}};
  int minute = 0;
  for (const auto& r : rows) {
    CQsoData q;
    q.SetCall(r.call);
    q.SetBand(r.band);
    q.SetMode(r.mode);
    // A different minute for each row lets the comparison notice swapped QSOs.
    q.SetTime(test::LocalAt(2024, 5, 3, 12, minute++));
    q.SetSent("599100");
    q.SetRcvd("599200");
    q.SetOperator("OP");
    q.SetRemarks("REM");
    log.push_back(q);
  }
  TxtLogOptions o;
  o.comment = "CMT";
  ScriptedBadLines box;
  QsoList back;
  ParseTxtLog(TxtLogOf(log, o), back, box);
  // The loop walks both lists with one step each, so unequal sizes would run the iterator past the
  // end.
  ASSERT_EQ(back.size(), log.size());
  auto it = back.begin();
  for (const CQsoData& q : log) {
    EXPECT_STREQ(it->GetCall(), q.GetCall());
    EXPECT_EQ(it->GetTime(), q.GetTime());
    EXPECT_EQ(it->GetBand(), q.GetBand());
    EXPECT_EQ(it->GetMode(), q.GetMode()) << q.GetCall();
    EXPECT_STREQ(it->GetSent(), q.GetSent());
    EXPECT_STREQ(it->GetRcvd(), q.GetRcvd());
    // Operator, comment and remarks do not come back as separate fields: all three follow the
    // seventh word and land in the remarks. OP is filled to 12 columns, hence the ten blanks after
    // it.
    EXPECT_STREQ(it->GetRemarks(), "OP          CMT REM");
    ++it;
  }
  EXPECT_TRUE(box.asked.empty());
}

TEST(TextImportRoundTrip, CabrilloComesBack) {
  struct Row {
    const char* call;
    BandCode band;
    ModeCode mode;
    const char* remarks;
    const char* sent;
    const char* rcvd;
  } rows[] = {{"JA1AAA", kBand7, kModeCW, " 7.012MHz", "599100", "599200"},
              {"JA2BBB", kBand14, kModeSSB, " 14.250MHz", "59100", "59200"},
              {"JA3CCC", kBand14, 17, " 14.074MHz", "599100", "599200"},
              {"JA4DDD", kBand10G, kModeCW, "", "599100", "599200"},
              {"JA5EEE", kBand14, 17, " 14.074MHz", "-10", "-05"}};  // report only: one word a side
  QsoList log;
  int minute = 0;
  for (const Row& r : rows) {
    CQsoData q;
    q.SetCall(r.call);
    q.SetBand(r.band);
    q.SetMode(r.mode);
    q.SetRemarks(r.remarks);
    q.SetSent(r.sent);
    q.SetRcvd(r.rcvd);
    q.SetTime(test::UtcAt(2024, 5, 3, 3, minute++) + 17);  // seconds are not written
    log.push_back(q);
  }
  CabrilloOptions o;
  o.callsign = "OWNCALL";
  o.realFrequency = true;
  FakeCabrilloScoring scoring;
  ScriptedBadLines box;
  QsoList back;
  ParseCabrillo(CabrilloText(o, 0, log, {}, scoring), back, box);
  ASSERT_EQ(back.size(), log.size());
  auto it = back.begin();
  for (const CQsoData& q : log) {
    EXPECT_STREQ(it->GetCall(), q.GetCall());
    // The 17 seconds added above are lost in the text, so the time read back is the full minute.
    EXPECT_EQ(it->GetTime(), q.GetTime() - 17);
    EXPECT_EQ(it->GetBand(), q.GetBand()) << q.GetCall();
    EXPECT_EQ(it->GetMode(), q.GetMode()) << q.GetCall();
    // Two-word exchanges must come back joined as they were stored, and the single -10 must not be
    // split or merged with the call.
    EXPECT_STREQ(it->GetSent(), q.GetSent()) << q.GetCall();
    EXPECT_STREQ(it->GetRcvd(), q.GetRcvd()) << q.GetCall();
    ++it;
  }
  // The header and closing lines of the written log must pass without a question too.
  EXPECT_TRUE(box.asked.empty());
}

}  // namespace
}  // namespace qbx
