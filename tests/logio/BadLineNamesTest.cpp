// Bad lines of an import named for the operator: each importer gives the line's (or ADIF
// record's) number and the call it holds, and one import asks about its first bad line only,
// summing the others in one message.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/ScriptedBadLines.h"
#include "logio/AdifImport.h"
#include "logio/BadLineTally.h"
#include "logio/HamlogCsvImport.h"
#include "logio/TextImporters.h"
#include "logio/ZlogImporters.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// The parts of a bad line that the test compares. The flag tells whether the number counts ADIF
// records or text lines; the defaulted comparison takes in all three members.
struct Place {
  std::size_t number;
  bool record;
  std::string call;
  bool operator==(const Place&) const = default;
};

// Keeps the order in which the importer reported the lines, so the comparison also checks that
// order.
std::vector<Place> Named(const ScriptedBadLines& box) {
  std::vector<Place> places;
  for (const BadLine& b : box.named) places.push_back({b.number, b.record, b.call});
  return places;
}

TEST(BadLineNames, EachImporterNamesTheLineAndItsCall) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBadLines&)> read;
    std::vector<Place> named;
  };
  const Case cases[] = {
      {"txt",
       [](ScriptedBadLines& box) {
         QsoList out;
         ParseTxtLog("2024/02/01 12:34 QQ1AA 7.012 CW 599 599\r\n\r\n2026/02/30 12:34 QQ3BAD 7.012 CW 599 599\r\n"
                     "2024/02/01 12:35\r\n",
                     out, box);
       },
       {{3, false, "QQ3BAD"}, {4, false, ""}}},
      {"cabrillo",
       [](ScriptedBadLines& box) {
         QsoList out;
         ParseCabrillo("START-OF-LOG: 3.0\r\nQSO: 7012 CW 2026-04-31 1234 OWN 599 13 QQ2BAD 599 14\r\nQSO:\r\n", out, box);
       },
       {{2, false, "QQ2BAD"}, {3, false, ""}}},
      {"hamlog csv",
       [](ScriptedBadLines& box) {
         QsoList out;
         ParseHamlogCsv("QQ1AA,2024/02/01,12:34J,599,599,7.012,CW,,,J,,,100,,0\r\n"
                        "QQ2BAD,2026/02/30,12:34J,599,599,7.012,CW,,,J,,,100,,0\r\n",
                        {}, {}, box, out);
       },
       {{2, false, "QQ2BAD"}}},
      {"zlog all",
       [](ScriptedBadLines& box) {
         QsoList out;
         // The columns of a .all line: date 0, time 11, call 17, exchanges 30 and 42, MHz 66, mode 71.
         std::string line(79, ' ');
         for (const auto& [at, text] : std::vector<std::pair<std::size_t, std::string>>{
                  {0, "2026/02/30"}, {11, "12:34"}, {17, "QQ1BAD"}, {30, "599 100"}, {42, "599 200"}, {66, "7"}, {71, "CW"}})
           line.replace(at, text.size(), text);
         ParseZlogAll("header\r\n" + line + "\r\n", {}, out, box, {});
       },
       {{2, false, "QQ1BAD"}}},
      {"adif",
       [](ScriptedBadLines& box) {
         QsoList out;
         AdifOperatorChoice op;
         // The number counts records here: the bad one is record 2 although it stands on the third
         // line of the text.
         ParseAdifFile("<EOH>\r\n<CALL:5>QQ1AA<QSO_DATE:8>20240201<TIME_ON:4>1234<EOR>\r\n"
                       "<CALL:6>QQ2BAD<QSO_DATE:8>20260230<TIME_ON:4>1234<EOR>\r\n",
                       {}, op, box, out);
       },
       {{2, true, "QQ2BAD"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBadLines box;
    c.read(box);
    EXPECT_EQ(Named(box), c.named);
  }
}

TEST(BadLineNames, OneImportAsksOnceAndSumsTheRest) {
  ScriptedBadLines box;
  BadLineTally tally(box);
  QsoList out;
  std::string file;
  for (int day = 1; day <= 25; ++day) file += "2026/02/30 12:34 QQ" + std::to_string(day) + "A 7.012 CW 599 599\r\n";
  ParseTxtLog(file, out, tally);
  EXPECT_EQ(box.asked.size(), 1u);
  EXPECT_EQ(tally.Counted(), 24u);
  const std::string summary = Cp932ToUtf8(tally.Summary());
  // rfind with position 0 can match only at the start, so this checks the opening of the message
  // and leaves its tail to the next check.
  EXPECT_EQ(summary.rfind("ほかにも不正な行が24件ありました:\r\n2行目 QQ2A\r\n3行目 QQ3A", 0), 0u) << summary;
  EXPECT_NE(summary.find("21行目 QQ21A\r\nほか4件"), std::string::npos) << summary;

  // "終了" at the first bad line: the import stops there, nothing is summed.
  ScriptedBadLines stop;
  // A false answer stops the import, so the same file that gave 24 counted lines above now leaves
  // an empty summary.
  stop.answers = {false};
  BadLineTally stopped(stop);
  QsoList none;
  ParseTxtLog(file, none, stopped);
  EXPECT_EQ(stop.asked.size(), 1u);
  EXPECT_EQ(stopped.Summary(), "");
}

}  // namespace
}  // namespace qbx
