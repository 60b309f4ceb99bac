// Impossible dates through every importer: a day past its month's end is a bad line (asked
// about as the importer asks about its other bad lines), never a QSO moved to the next month.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "fakes/ScriptedBadLines.h"
#include "logio/AdifImport.h"
#include "logio/HamlogCsvImport.h"
#include "logio/ImportFields.h"
#include "logio/TextImporters.h"
#include "platform/CalendarDays.h"
#include "platform/Clock.h"

namespace qbx {
namespace {

struct Date {
  int year, month, day;
  bool valid;
};
const Date kDates[] = {{2026, 2, 30, false}, {2026, 2, 29, false}, {2024, 2, 29, true},
                       {2026, 4, 31, false}, {2026, 13, 1, false}, {0, 0, 0, false}};

std::string Format(const char* pattern, const Date& d) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, d.year, d.month, d.day);
  return text;
}

struct Importer {
  const char* name;
  // Reads one line of that date; the QSOs it gave, the box asked about its bad lines.
  std::function<QsoList(const Date&, ScriptedBadLines&)> read;
};

const Importer kImporters[] = {
    {"txt",
     [](const Date& d, ScriptedBadLines& box) {
       QsoList out;
       ParseTxtLog(Format("%04d/%02d/%02d 12:34 JA1ABC 7.012 CW 599 599\r\n", d), out, box);
       return out;
     }},
    {"cabrillo",
     [](const Date& d, ScriptedBadLines& box) {
       QsoList out;
       ParseCabrillo(Format("QSO: 7012 CW %04d-%02d-%02d 1234 OWN 599 13 JA1ABC 599 14\r\n", d), out, box);
       return out;
     }},
    {"adif",
     [](const Date& d, ScriptedBadLines& box) {
       QsoList out;
       AdifOperatorChoice op;
       ParseAdifFile(Format("<CALL:6>JA1ABC<QSO_DATE:8>%04d%02d%02d<TIME_ON:4>1234<EOR>\r\n", d), {}, op, box, out);
       return out;
     }},
    {"hamlog csv",
     [](const Date& d, ScriptedBadLines& box) {
       QsoList out;
       ParseHamlogCsv(Format("JA1ABC,%04d/%02d/%02d,12:34J,599,599,7.012,CW,,,J,,,100,,0\r\n", d), {}, {}, box, out);
       return out;
     }},
};

TEST(ImportDates, OnlyRealDaysAreGoodLinesInEveryImporter) {
  for (const Importer& importer : kImporters) {
    for (const Date& d : kDates) {
      SCOPED_TRACE(std::string(importer.name) + " " + Format("%04d-%02d-%02d", d));
      ScriptedBadLines box;
      const QsoList qsos = importer.read(d, box);
      EXPECT_EQ(box.asked.size(), d.valid ? 0u : 1u);
      if (d.valid) {
        ASSERT_EQ(qsos.size(), 1u);
        const TimeFields f = LocalFields(qsos.front().GetTime());
        const TimeFields u = UtcFields(qsos.front().GetTime());
        EXPECT_TRUE((f.month == 2 && f.day == 29) || (u.month == 2 && u.day == 29));
      }
      // A bad line that is kept never lands in the following month.
      for (const CQsoData& q : qsos) {
        if (d.valid || d.month < 1 || d.month > 12) continue;
        const TimeFields f = LocalFields(q.GetTime());
        const TimeFields u = UtcFields(q.GetTime());
        EXPECT_TRUE(f.month == d.month || u.month == d.month) << f.month << "/" << f.day;
      }
    }
  }
}

TEST(ImportDates, TheSharedCheckKnowsMonthEndsAndLeapYears) {
  // The zLog and log-sheet readers share this check with the text importers.
  struct Case {
    int year, month, day;
    bool ok;
  } cases[] = {{2024, 2, 29, true},  {2026, 2, 29, false}, {2000, 2, 29, true}, {1900, 2, 29, false},
               {2026, 4, 30, true},  {2026, 4, 31, false}, {2026, 12, 31, true}, {2026, 1, 0, false}};
  for (const Case& c : cases) {
    TimeFields f;
    f.year = c.year;
    f.month = c.month;
    f.day = c.day;
    EXPECT_EQ(import::CheckFields(f, 2000), c.ok) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_TRUE(IsDayOfMonth(f.year, f.month, f.day));
  }
}

}  // namespace
}  // namespace qbx
