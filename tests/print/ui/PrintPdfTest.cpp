// The log list written to a PDF file through the Qt canvas, read back with the PDF tools:
// pages, paper, page texts, the calls, a Japanese exchange, and the place of the first call.
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "fakes/ScriptedFileDialog.h"
#include "fakes/ScriptedPrintDialogs.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "print/PrintTestLog.h"
#include "print/ui/QtCanvas.h"
#include "print/ui/QtPrintCommands.h"
#include "support/ShellOutput.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

using test::Shell;

// Drops a blank only when the last character kept is a blank too, so "a   b" becomes "a b" and a
// leading run shrinks to one blank. Line ends and other white space stay as they are.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

struct PdfFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ManualClock clock{test::UtcAt(2026, 1, 1)};
  ScriptedFileDialog dialog;
  test::ScriptedPrintSelection selection;
  test::ScriptedPrintChoosers choosers;
  QsoList log = test::PrintTestLog(120);
  // Printing gets the members above it, and members are built in declaration order, so it has to
  // stay below them. The log is handed over as a function returning a reference, so a QSO changed
  // later in SetUp is seen when the print runs.
  Printing printing{PrintingContext{ini, box, clock, selection, choosers,
                                    [this]() -> const QsoList& { return log; }, [] { return 0; }, [] { return false; },
                                    [](int) { return 1; }, dir.path(), nullptr}};
  QtPrintCommands commands{printing, dialog, box, nullptr, [] { return std::string(); }, [] { return nullptr; }};

  void SetUp() override {
    // The shell prints nothing for a tool it cannot find. A fatal failure in SetUp also keeps the
    // test body from running, so a missing tool shows as this message and not as odd page texts.
    ASSERT_FALSE(Shell("command -v pdfinfo").empty()) << "poppler-utils (scripts/deps.sh) is needed";
    log.front().SetRcvd(J("599東京"));
    ini.WriteString("PrintJARL", "Footer", "CQ TEST 2024");
  }
};

TEST_F(PdfFixture, LogListAsPdfHasItsPagesTextsAndPlaces) {
  const std::string path = dir.File("list.pdf");
  selection.script.push_back({nullptr, {}, kPrSelLogList});
  dialog.Answer(path);
  commands.OnPrintToPdf();
  ASSERT_TRUE(FileExists(path));
  // No file with the temporary suffix may stay beside the finished PDF.
  EXPECT_FALSE(FileExists(path + ".qbxtmp"));

  const std::string info = Shell("pdfinfo '" + path + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +3\n"))) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

  std::vector<std::string> pages;
  // Each page is extracted alone with -f and -l set to the same number, so that a text can be tied
  // to its page.
  for (int p = 1; p <= 3; ++p)
    pages.push_back(Squeezed(Shell("pdftotext -layout -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + path + "' -")));
  // The layout mode sets blanks by the glyphs' places: runs of blanks are compared as one.
  EXPECT_NE(pages[0].find("Worked 120 stations"), std::string::npos) << pages[0];
  // The line with the station count belongs to the first page only.
  EXPECT_EQ(pages[1].find("Worked"), std::string::npos);
  EXPECT_EQ(pages[2].find("Worked"), std::string::npos);
  for (int p = 1; p <= 3; ++p)
    EXPECT_NE(pages[p - 1].find("Page " + std::to_string(p) + "/3"), std::string::npos) << pages[p - 1];
  const std::string all = pages[0] + pages[1] + pages[2];
  // The calls are looked for in the joined text of the three pages, so this checks that none is
  // lost, not the page or the order.
  for (int i = 1; i <= 120; ++i) EXPECT_NE(all.find(test::PrintTestCall(i)), std::string::npos) << i;
  EXPECT_NE(pages[0].find("599東京"), std::string::npos);
  EXPECT_NE(pages[0].find("CQ TEST 2024"), std::string::npos);

  // Where the first call should stand: the data font's metrics on a 600-dpi PDF device.
  int w = 0, d = 0;
  {
    // The probe has the same output format and resolution as the expected place is computed for,
    // as font metrics depend on the device. The inner block ends the painter before its printer,
    // in reverse order of their declaration.
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    probe.setOutputFileName(QString::fromStdString(dir.File("probe.pdf")));
    probe.setResolution(600);
    QPainter painter(&probe);
    QtCanvas canvas(painter, {});
    canvas.SelectFont(printing.DataPrintFont());
    const PrintTextMetrics m = canvas.Metrics();
    // A column is the average character width plus a fifth of it in whole dots: a width of 52
    // gives 52 + 10 = 62.
    w = m.aveCharWidth + m.aveCharWidth / 5;
    d = m.height;
  }
  ASSERT_GT(w, 0);
  // The place is summed in device dots and turned into PDF points, 72 to the inch against 600
  // dots. With w = 60, for example, x is (176 + 960) × 0.12 = 136.32 points.
  const double expectX = (176.0 + 16 * w) * 72.0 / 600.0;
  const double expectY = (154.0 + 4 * d) * 72.0 / 600.0;
  const std::string bbox = Shell("pdftotext -bbox -f 1 -l 1 '" + path + "' -");
  // The two groups capture the left and top edges of the word's box, in points from the top left
  // of the page.
  const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + test::PrintTestCall(1) + "</word>");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(bbox, m, word)) << bbox.substr(0, 2000);
  // One point is a little more than eight dots at 600 dpi, which leaves room for the glyph's own
  // bearing and for rounding.
  EXPECT_NEAR(std::stod(m[1]), expectX, 1.0);
  EXPECT_NEAR(std::stod(m[2]), expectY, 1.0);
}

TEST_F(PdfFixture, CancelledFileChoiceOrJobWritesNothing) {
  selection.script.push_back({nullptr, {}, kPrSelDupeList});
  // The file dialog was asked once although its script held no answer; that request is the one the
  // count below refers to.
  commands.OnPrintToPdf();  // no file chosen
  EXPECT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].defaultExt, "pdf");
  selection.script.push_back({nullptr, {}, kPrSelCancel});
  dialog.Answer(dir.File("x.pdf"));
  commands.OnPrintToPdf();
  // The count is still 1: a cancelled selection ends the command before the file dialog is asked,
  // and the queued answer stays unused.
  EXPECT_EQ(dialog.requests.size(), 1u);
  EXPECT_FALSE(FileExists(dir.File("x.pdf")));
}

TEST_F(PdfFixture, UnwritableFileIsReportedAndLeavesNothing) {
  selection.script.push_back({nullptr, {}, kPrSelLogList});
  // The folder "missing" is never made, so the file cannot be created there.
  const std::string path = dir.File("missing/list.pdf");
  dialog.Answer(path);
  commands.OnPrintToPdf();
  EXPECT_FALSE(FileExists(path));
  ASSERT_FALSE(box.shown().empty());
  // rfind from position 0 matches at the very start only, so this is a prefix test and the rest of
  // the message is free.
  EXPECT_EQ(box.shown().back().text.rfind(J("fileが開けません"), 0), 0u);
}

}  // namespace
}  // namespace qbx
