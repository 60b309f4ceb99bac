// Hostile lines in the text imports: lines without a call (or with a call a QSO cannot hold:
// a lone half-width kana or lead byte) are bad lines and give no QSO (and no absent word
// reaches a copy as a null pointer), and frequencies no band covers are marked instead of
// landing on 1.9 MHz.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/BandCode.h"
#include "fakes/ScriptedBadLines.h"
#include "logio/AdifImport.h"
#include "logio/HamlogCsvImport.h"
#include "logio/TextImporters.h"
#include "logio/ZlogImporters.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

QsoList Txt(const std::string& text, ScriptedBadLines& box) {
  QsoList out;
  ParseTxtLog(text, out, box);
  return out;
}
QsoList Cabrillo(const std::string& text, ScriptedBadLines& box) {
  QsoList out;
  ParseCabrillo(text, out, box);
  return out;
}
QsoList HamlogCsv(const std::string& text, ScriptedBadLines& box) {
  QsoList out;
  ParseHamlogCsv(text, {}, {}, box, out);
  return out;
}

QsoList JarlOrZlogText(const std::string& text, ScriptedBadLines& box) {
  QsoList out;
  ParseJarlOrZlogText(text, {}, out, box);
  return out;
}
QsoList ZlogAll(const std::string& text, ScriptedBadLines& box) {
  QsoList out;
  ParseZlogAll(text, {}, out, box, {});
  return out;
}
// A zLog text line: month, day, time, call and exchanges, the tail from column 56.
std::string ZlogTextLine(const std::string& call) {
  std::string line = "05 03 1234 " + call + " 599100 599200";
  line.resize(56, ' ');
  return line + "7 CW 1 memo\r\n";
}
// A .all line: date 0, time 11, call 17, exchanges 30 and 42, MHz 66, mode 71.
std::string ZlogAllLine(const std::string& call) {
  std::string line(79, ' ');
  for (const auto& [at, text] : std::vector<std::pair<std::size_t, std::string>>{
           {0, "2024/05/03"}, {11, "12:34"}, {17, call}, {30, "599 100"}, {42, "599 200"}, {66, "7"}, {71, "CW"}})
    line.replace(at, text.size(), text);
  return line + "\r\n";
}

TEST(TextImportRobustness, LinesWithoutACallAreBadLinesAndNoQso) {
  const struct {
    const char* name;
    std::function<QsoList(const std::string&, ScriptedBadLines&)> read;
    std::string line;
  } kCases[] = {
      {"txt one word", Txt, "a"},
      {"txt two words", Txt, "2024/01/01 12:34\r\n"},
      {"txt 8 MB of Z", Txt, std::string(8 << 20, 'Z')},
      {"cabrillo QSO: alone", Cabrillo, "QSO:\r\n"},
      {"cabrillo no calls", Cabrillo, "QSO: 7012 CW 2024-01-01 0102\r\n"},
      {"hamlog commas", HamlogCsv, ",,,,,\r\n"},
      {"hamlog no call", HamlogCsv, ",24/05/03,12:34J,599,599,7.012,CW,,,J,,,100,,0\r\n"},
      {"txt NUL call", Txt, std::string("2024/01/01 12:34 \0ABC 7.012 CW 599 599", 38)},
      {"cabrillo NUL call", Cabrillo, std::string("QSO: 7012 CW 2024-01-01 0102 OWN 599 \0IS 599", 44)},
      // Calls a QSO stores nothing of: a lone half-width kana, a lone lead byte, a blank first.
      {"hamlog one-byte file", HamlogCsv, "\xBE"},
      {"hamlog kana call", HamlogCsv, "\xB1,24/05/03,12:34J,599,599,7.012,CW,,,J,,,100,,0\r\n"},
      {"hamlog lead byte call", HamlogCsv, "\x82,24/05/03,12:34J,599,599,7.012,CW,,,J,,,100,,0\r\n"},
      {"hamlog blank first", HamlogCsv, " JA1ABC,24/05/03,12:34J,599,599,7.012,CW,,,J,,,100,,0\r\n"},
      {"txt kana call", Txt, "2024/01/01 12:34 \xB1\xB2 7.012 CW 599 599\r\n"},
      {"txt lead byte call", Txt, "2024/01/01 12:34 \x82 7.012 CW 599 599\r\n"},
      {"cabrillo kana call", Cabrillo, "QSO: 7012 CW 2024-01-01 0102 OWN 599 \xB1 599\r\n"},
      {"jarl sheet kana call", JarlOrZlogText, "2024-05-03 12:34 7 CW \xB1 599 100 599 200 - 0\r\n"},
      {"jarl sheet no call", JarlOrZlogText, "2024-05-03 12:34 7 CW\r\n"},
      {"zlog text kana call", JarlOrZlogText, ZlogTextLine("\xB1")},
      {"zlog all kana call", ZlogAll, ZlogAllLine("\xB1")},
      {"zlog all no call", ZlogAll, ZlogAllLine("")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScriptedBadLines box;
    EXPECT_TRUE(c.read(c.line, box).empty());
    EXPECT_EQ(box.asked.size(), 1u);
    // "終了" at the first of two such lines stops there.
    ScriptedBadLines stop;
    stop.answers = {false};
    EXPECT_TRUE(c.read(c.line + "\r\n" + c.line, stop).empty());
    EXPECT_EQ(stop.asked.size(), 1u);
  }
  // A line with a call but few words: the absent fields are empty texts.
  ScriptedBadLines box;
  const QsoList q = Txt("2024/01/01 12:34 JA1ABC", box);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_STREQ(q.front().GetCall(), "JA1ABC");
  EXPECT_STREQ(q.front().GetSent(), "");
  EXPECT_STREQ(q.front().GetRcvd(), "");
  EXPECT_STREQ(q.front().GetRemarks(), "");
}

TEST(TextImportRobustness, FrequenciesNoBandCoversAreMarked) {
  const std::string mark = J("周波数不正");
  for (const char* freq : {"-14.025", "1e308", "99999999999999999999", "nan", "-0.5", "1e999"}) {
    SCOPED_TRACE(freq);
    ScriptedBadLines box;
    const QsoList txt = Txt(std::string("2024/01/01 12:34 JA1ABC ") + freq + " CW 599 599 memo\r\n", box);
    ASSERT_EQ(txt.size(), 1u);
    EXPECT_EQ(txt.front().GetBand(), 0);
    EXPECT_EQ(std::string(txt.front().GetRemarks()), mark + " memo");

    const QsoList csv = HamlogCsv(std::string("JA1ABC,24/05/03,12:34J,599,599,") + freq + ",CW,,,J,,,100,,0\r\n", box);
    ASSERT_EQ(csv.size(), 1u);
    EXPECT_EQ(csv.front().GetBand(), 0);
    EXPECT_EQ(std::string(csv.front().GetRemarks()).rfind(mark, 0), 0u) << csv.front().GetRemarks();
    EXPECT_TRUE(box.asked.empty());
  }
  // Good frequencies keep their bands and carry no mark.
  ScriptedBadLines box;
  const QsoList txt = Txt("2024/01/01 12:34 JA1ABC 7.012 CW 599 599\r\n", box);
  ASSERT_EQ(txt.size(), 1u);
  EXPECT_EQ(txt.front().GetBand(), kBand7);
  EXPECT_STREQ(txt.front().GetRemarks(), "");

  // Cabrillo: a number of kHz too long to be a frequency is an unreadable one.
  for (const char* freq : {"99999999999999999999", "9223372036854775807", "300000000", "1e9G", "-5G"}) {
    SCOPED_TRACE(freq);
    BandCode band = 5;
    std::string remarks;
    CabrilloFrequencyToBand(freq, band, remarks);
    EXPECT_EQ(band, 0);
    EXPECT_EQ(remarks, mark);
    const QsoList q = Cabrillo(std::string("QSO: ") + freq + " CW 2024-01-01 0102 OWN 599 13 HIS 599 14\n", box);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(std::string(q.front().GetRemarks()), mark);
  }
}

TEST(TextImportRobustness, AdifNulInsideAFieldIsABadRecord) {
  using namespace std::string_literals;
  const std::string good = "<CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:4>0930<EOR>\r\n";
  for (const std::string& record : {"<CALL:6>\0A1ABC<QSO_DATE:8>20240101<TIME_ON:4>0930<EOR>"s,
                                    "<CALL:6>JA1ABC<QSO_DATE:8>2024\0"s + "101<TIME_ON:4>0930<EOR>",
                                    "<CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:4>0930<COMMENT:3>a\0b<EOR>"s}) {
    SCOPED_TRACE(record);
    ScriptedBadLines box;
    AdifOperatorChoice op;
    QsoList out;
    ParseAdifFile(record + "\r\n" + good, {}, op, box, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_STREQ(out.front().GetCall(), "JA1ABC");
    ASSERT_EQ(box.asked.size(), 1u);
    EXPECT_EQ(box.asked[0].find('\0'), std::string::npos);
    EXPECT_EQ(box.asked[0].size(), record.size());
  }
  // A NUL in a field the import does not take changes nothing.
  ScriptedBadLines box;
  AdifOperatorChoice op;
  QsoList out;
  ParseAdifFile("<CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:4>0930<APP_X:2>\0\0<EOR>"s, {}, op, box, out);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_TRUE(box.asked.empty());
}

}  // namespace
}  // namespace qbx
