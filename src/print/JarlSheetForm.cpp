/*
 * Draws the blank log sheet in one of three paper layouts and fills in its headings: year,
 * contest, call, band, time zone and sheet number. The layouts are tables in form units; JarlX and
 * JarlY turn these into canvas positions with the job's scale and offset. DrawJarlSheetGrid and
 * PrintJarlSheetHeadings take the layout from the same Form call, so rules and captions match, and
 * each puts back the pen or font it found. Apart from the drawing, ReadJarlModeAlias loads
 * replacement mode names from the settings and GetPrintModeAlias looks a mode up in them.
 */
#include "print/JarlSheetForm.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/BandCode.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

struct Rule {
  double x1, y1, x2, y2;
};

// The text is not owned; the layouts point it at string literals, which outlive them.
struct Caption {
  const char* text;
  double x, y;
};

// One paper form: its rules in drawing order and its captions in writing order.
struct FormLayout {
  // Drawn before the dotted rules. The short second rule separates the exchange heading from the
  // sent and received headings below it.
  std::vector<Rule> solidFirst;  // top rule, exchange rule
  double lineLeft, lineRight;
  // Counts the first rule too, so the last one lies at firstLine + pitch * (lineRules - 1): on the
  // old A4 form 33 + 5 * 50 = 283, the bottom of the main box.
  int lineRules;                 // dotted rules
  double firstLine, pitch;       // in units
  std::vector<Rule> solidAfter;  // every tenth rule, column rules, box bottoms
  Caption title;
  std::vector<Caption> captions;
};

// Each entry is x, upper end, lower end; a negative upper end stands for top. On the new A4 form
// {104, -1, 264} runs from 30 to 264, while {131, 34, 264} starts at the exchange rule and so
// leaves the exchange heading undivided.
std::vector<Rule> Columns(double top, std::initializer_list<std::array<double, 3>> cols) {
  std::vector<Rule> rules;
  for (const auto& c : cols) rules.push_back({c[0], c[1] < 0 ? top : c[1], c[0], c[2]});
  return rules;
}

FormLayout BuildForm(int paperType) {
  FormLayout f;
  // The heights have to fall on every tenth dotted rule, so they change together with firstLine
  // and pitch: 39 + 4.5 * 10 = 84, then 129, and so on.
  const auto tenth = [&f](std::initializer_list<double> ys, double left, double right) {
    for (double y : ys) f.solidAfter.push_back({left, y, right, y});
  };
  const auto append = [&f](std::vector<Rule> rules) {
    f.solidAfter.insert(f.solidAfter.end(), rules.begin(), rules.end());
  };
  switch (paperType) {
    case kJarlPaperNewA4:
      f.solidFirst = {{12, 30, 192, 30}, {104, 34, 158, 34}};
      f.lineLeft = 12, f.lineRight = 192, f.lineRules = 51, f.firstLine = 39, f.pitch = 4.5;
      tenth({39, 84, 129, 174, 219, 264}, 12, 192);
      // Columns that reach 272 instead of 264 form the sides of the total boxes below the table;
      // the two rules at 272 close them.
      append(Columns(30, {{12, -1, 264}, {39, -1, 264}, {51, -1, 272}, {63, -1, 272}, {75, -1, 264},
                          {104, -1, 264}, {131, 34, 264}, {158, -1, 272}, {170, -1, 272}, {180, -1, 272},
                          {192, -1, 264}}));
      f.solidAfter.push_back({51, 272, 63, 272});
      f.solidAfter.push_back({158, 272, 180, 272});
      f.title = {"LOG SHEET", 8, 19};
      f.captions = {{"Year", 105, 21},    {"Callsign", 8, 25},     {"Band", 53, 33},    {"Mode", 65, 33},
                    {"Sheet No.", 151, 25}, {"Station Wkd", 78, 33}, {"Exchange", 123, 30}, {"Sent", 113, 35},
                    {"Received", 137, 35}, {"Multi", 159, 33},      {"Pts", 172, 33},    {"Rmks", 182, 33},
                    {"Total", 35, 267.5},  {"Total", 140, 267.5}};
      break;
    case kJarlPaperOldA4:
      f.solidFirst = {{8, 23, 199, 23}, {72, 28, 138, 28}};
      f.lineLeft = 8, f.lineRight = 199, f.lineRules = 51, f.firstLine = 33, f.pitch = 5;
      tenth({33, 83, 133, 183, 233, 283}, 8, 199);
      append(Columns(23, {{8, -1, 283}, {37, -1, 289}, {72, -1, 289}, {105, 28, 283}, {138, -1, 289},
                          {158, -1, 289}, {168, -1, 289}, {183, -1, 283}, {199, -1, 283}}));
      f.solidAfter.push_back({37, 289, 72, 289});
      f.solidAfter.push_back({138, 289, 168, 289});
      f.title = {"LOG SHEET", 8, 12};
      f.captions = {{"Year", 85, 13},        {"Callsign", 8, 18},   {"Band", 85, 18},       {"Date Time", 9, 25},
                    {"Sheet No.", 150, 18},  {"Station Wkd", 44, 25}, {"Exchange", 95, 23}, {"Sent", 82, 28},
                    {"Received", 113, 28},   {"Multi.", 144, 25},   {"Pts", 160, 25},       {"Op.", 173, 25},
                    {"Rmks", 186, 25},       {"Total", 20, 284},    {"Total", 120, 284}};
      break;
    // The old B5 form, and also the layout for any paper type without a case of its own.
    default:
      f.solidFirst = {{8, 33, 173, 33}, {73, 38, 143, 38}};
      f.lineLeft = 8, f.lineRight = 173, f.lineRules = 41, f.firstLine = 43, f.pitch = 5;
      tenth({43, 93, 143, 193, 243}, 8, 173);
      append(Columns(33, {{8, -1, 243}, {41, -1, 250}, {73, -1, 250}, {108, 38, 243}, {143, -1, 250},
                          {163, -1, 250}, {173, -1, 250}}));
      f.solidAfter.push_back({41, 250, 73, 250});
      f.solidAfter.push_back({143, 250, 173, 250});
      f.title = {"LOG SHEET", 18, 13};
      f.captions = {{"Call", 8, 25},        {"Band", 90, 25},   {"DATE TIME", 9, 35}, {"Sheet No.", 136, 25},
                    {"STATION WKD.", 43, 35}, {"EXCHANGE", 81, 32}, {"SENT", 78, 38},   {"RCVD", 113, 38},
                    {"MULTI.", 147, 35},    {"PTS.", 164, 35},  {"TOTALS", 8, 244},   {"TOTALS", 114, 244}};
      break;
  }
  return f;
}

// The layouts are built at the first call and kept until the program ends, so the reference stays
// valid. The final choice is B5, matching the default case of BuildForm.
const FormLayout& Form(int paperType) {
  static const FormLayout b5 = BuildForm(kJarlPaperOldB5);
  static const FormLayout a4 = BuildForm(kJarlPaperOldA4);
  static const FormLayout newA4 = BuildForm(kJarlPaperNewA4);
  return paperType == kJarlPaperNewA4 ? newA4 : paperType == kJarlPaperOldA4 ? a4 : b5;
}

void DrawRule(PrintCanvas& canvas, const PrintJobState& job, const Rule& r) {
  canvas.Line(JarlX(job, r.x1), JarlY(job, r.y1), JarlX(job, r.x2), JarlY(job, r.y2));
}

void Write(PrintCanvas& canvas, const PrintJobState& job, double x, double y, const std::string& text) {
  canvas.Text(JarlX(job, x), JarlY(job, y), text);
}

}  // namespace

// The offset is added after the fraction is cut off. Equal units always give equal positions
// within a job, so rules that share a coordinate meet.
int JarlX(const PrintJobState& job, double units) {
  return job.xOffset + static_cast<int>(units * job.unitX);
}

// Works as JarlX does: with a unitY of 3 and a yOffset of 10, 267.5 units give 10 + 802 = 812.
int JarlY(const PrintJobState& job, double units) {
  return job.yOffset + static_cast<int>(units * job.unitY);
}

// Reads four pairs, with keys numbered 0 to 3. The renaming switch comes from the caller and is
// only stored; the pairs are read even when it is off.
JarlModeAlias ReadJarlModeAlias(const IniStore& ini, int renaming) {
  JarlModeAlias alias;
  alias.renaming = renaming;
  for (int i = 0; i < 4; ++i) {
    alias.modes[static_cast<std::size_t>(i)] = ReadIntSetting(ini, "PrintJARL", "ModeAssignMode" + std::to_string(i));
    alias.names[static_cast<std::size_t>(i)] = ReadTextSetting(ini, "PrintJARL", "ModeAssignName" + std::to_string(i));
  }
  return alias;
}

// Returns 1 with the replacement name in out, or 0 with out empty. The first matching pair wins,
// and a match whose name is empty still returns 1.
int GetPrintModeAlias(const JarlModeAlias& alias, ModeCode mode, std::string& out) {
  out.clear();
  if (alias.renaming != 1) return 0;
  for (std::size_t i = 0; i < alias.modes.size(); ++i) {
    const int m = alias.modes[i];
    // Settings hold the mode code plus one, which leaves 0 for an unused pair: a stored 3 matches
    // mode code 2.
    if (m != 0 && m - 1 == static_cast<int>(mode)) {
      out = alias.names[i];
      return 1;
    }
  }
  return 0;
}

// With scoreOnLastPage set and 6 pages, page 6 is the score page; a page number beyond the count
// is treated the same.
bool IsJarlScorePage(const JarlSheetPageInput& in) {
  return in.job->scoreOnLastPage == 1 && in.page >= in.pageCount;
}

void DrawJarlSheetGrid(PrintCanvas& canvas, const JarlSheetPageInput& in) {
  const PrintJobState& job = *in.job;
  const FormLayout& f = Form(job.paperType);
  const PrintPen previous = canvas.SelectPen({PenStyle::kSolid, 1, in.formColour});
  for (const Rule& r : f.solidFirst) DrawRule(canvas, job, r);
  canvas.SelectPen({PenStyle::kDotted, 1, in.formColour});
  // Each height is computed from the first line, so cutting to whole units does not add up: 39,
  // 43, 48, 52 on the new A4 form, and exactly 84 at the tenth step, where the solid rule lies.
  for (int i = 0; i < f.lineRules; ++i) {
    // The line's rule sits on whole units.
    const double y = static_cast<int>(f.firstLine + f.pitch * i);
    DrawRule(canvas, job, {f.lineLeft, y, f.lineRight, y});
  }
  canvas.SelectPen({PenStyle::kSolid, 1, in.formColour});
  // These come last so that the solid tenth rules cover the dotted ones at the same height.
  for (const Rule& r : f.solidAfter) DrawRule(canvas, job, r);
  canvas.SelectPen(previous);
}

void PrintJarlSheetHeadings(PrintCanvas& canvas, const JarlSheetPageInput& in) {
  const PrintJobState& job = *in.job;
  const FormLayout& f = Form(job.paperType);
  const PrintFont previous = canvas.SelectFont(in.formFont);
  // Measured while the form font is selected, before the larger title font, because the contest
  // name below is placed by this width.
  const PrintTextMetrics metrics = canvas.Metrics();
  canvas.SetTextColour(in.formColour);

  PrintFont title = in.formFont;
  // A fifth of the height is added with its own sign, so the title grows whether the height is
  // held as positive or negative.
  title.height = in.formFont.height + in.formFont.height / 5;
  canvas.SelectFont(title);
  Write(canvas, job, f.title.x, f.title.y, f.title.text);
  canvas.SelectFont(in.formFont);

  const bool newA4 = job.paperType == kJarlPaperNewA4;
  // The caption text itself serves as a key: if "Mode" is renamed in the new A4 layout, its date
  // and time captions are no longer written.
  for (const Caption& c : f.captions) {
    Write(canvas, job, c.x, c.y, c.text);
    // The date and time captions of the new form follow the band and mode captions.
    if (newA4 && std::strcmp(c.text, "Mode") == 0) {
      if (job.timeRight == 1) {
        Write(canvas, job, 20, 30, "Date");
        Write(canvas, job, 40, 30, "Time");
        Write(canvas, job, 18, 34, "Y-M-D");
      } else {
        Write(canvas, job, 16, 33, "Date Time");
      }
    }
  }

  // From here on the filled-in values are written, in the data colour. That colour stays set on
  // return; only the font is put back.
  canvas.SetTextColour(in.dataColour);
  const bool b5 = job.paperType == kJarlPaperOldB5;
  const bool oldA4 = job.paperType == kJarlPaperOldA4;
  const double valueY = newA4 ? 21 : oldA4 ? 13 : 14;
  Write(canvas, job, newA4 ? 115 : oldA4 ? 97 : 67, valueY, job.sheetYear);
  // Right edge for the contest name, in canvas positions. The start is found by stepping back the
  // number of chars times the average width, so with a proportional font the end is only
  // approximate.
  const int nameEnd = JarlX(job, b5 ? 160 : 185);
  canvas.Text(nameEnd - static_cast<int>(job.sheetContestName.size()) * metrics.aveCharWidth, JarlY(job, valueY),
              job.sheetContestName);
  Write(canvas, job, newA4 ? 26 : oldA4 ? 26 : 30, newA4 ? 25 : oldA4 ? 18 : 25, job.sheetCall);
  // The new A4 form has a band column instead of a band in the heading, and an all-band sheet has
  // no single band to name.
  if (!newA4 && in.allBandLogSheet != 1)
    Write(canvas, job, oldA4 ? 105 : 114, oldA4 ? 18 : 25, BandText(job.sheetBand, in.show18));
  const std::string zone = job.utc == 1 ? "UTC" : "JST";
  if (newA4) {
    if (job.timeRight == 1) Write(canvas, job, 41, 34, zone);
    else Write(canvas, job, 42, 33, zone);
  } else {
    Write(canvas, job, oldA4 ? 29 : 33, oldA4 ? 25 : 35, zone);
  }
  // The score page is not counted as a sheet: 6 pages with scoreOnLastPage set make page 2 read "
  // 2/ 5".
  const int count = job.scoreOnLastPage == 1 ? in.pageCount - 1 : in.pageCount;
  char sheet[32];
  std::snprintf(sheet, sizeof sheet, "%2d/%2d", in.page, count);
  Write(canvas, job, newA4 ? 180 : oldA4 ? 180 : 156, newA4 ? 25 : oldA4 ? 18 : 25, sheet);
  canvas.SelectFont(previous);
}

}  // namespace qbx
