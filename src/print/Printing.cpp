/*
 * Takes a print job from the selection dialog to its drawn pages. The preparation fills values_
 * from the settings, lets the operator change them, and passes them on to job_ and back to the
 * settings. The beginning then derives device units and fonts, and builds either the list rows or
 * the log sheet's run, depending on the print kind in view_. Each page is drawn from these
 * results, so the calls must come in that order. The log must stay unchanged from the beginning to
 * the last page, because rows_ points into it.
 */
#include "print/Printing.h"

#include <cstdlib>

#include "contest/ContestCatalogue.h"
#include "contest/OfficialContestName.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "print/PrintLayout.h"
#include "print/PrintList.h"
#include "print/SummarySheet.h"
#include "scoring/LogCounters.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

Printing::Printing(PrintingContext context) : c_(std::move(context)) {
  view_.modeRenaming = ReadIntSetting(c_.ini, "PrintJARL", "ModeAssign");
}

// A stored footer text wins. Otherwise the header is the contest name and the year of the first
// QSO, with the official name preferred. composedContestName_ is filled only when the official
// lookup yields nothing, and is cleared first so that no earlier job's name reaches the log
// sheet's preparation.
std::string Printing::ComposedHeader() {
  composedContestName_.clear();
  std::string header = ReadTextSetting(c_.ini, "PrintJARL", "Footer");
  if (!header.empty()) return header;
  const int contest = c_.contest();
  std::vector<std::string> names;
  std::string name;
  if (LookupOfficialContestName(c_.programFolder, contest, c_.ini, names) == 1 && !names.empty()) name = names[0];
  else name = composedContestName_ = GetCurrentContestName(contest, c_.ini);
  return name + " " + GetFirstQsoYear(c_.log(), c_.clock);
}

PrSelHooks Printing::SelectionHooks() {
  PrSelHooks hooks;
  // The hook captures this object, so the hooks must not be used after it is gone.
  hooks.chooseColour = [this](int button, PrSelControls& c) { return OnColourButton(button, c); };
  hooks.outputLimit = c_.outputLimit;
  return hooks;
}

ColorRef Printing::OnColourButton(int button, PrSelControls& controls) {
  const bool form = button == kPrSelFormColourButton;
  std::array<ColorRef, 16> custom;
  custom.fill(MakeColorRef(255, 255, 255));
  // The first two custom colours offer the stored form and data colours; the other 14 stay white.
  custom[0] = static_cast<ColorRef>(ReadIntSetting(c_.ini, "PrintColor", "Nor"));
  custom[1] = static_cast<ColorRef>(ReadIntSetting(c_.ini, "PrintColor", "QSO"));
  ColorRef& colour = form ? values_.formColour : values_.dataColour;
  const std::optional<ColorRef> chosen = c_.choosers.ChooseColour(colour, custom);
  // On cancel the swatch keeps its colour, and neither the controls nor the settings are touched.
  if (!chosen) return colour;
  // The dialog's values are taken (a refused value is reported and kept as it was).
  TakePrSelControls(controls, values_, c_.box);
  colour = *chosen;
  // Stored at once, so the new colour remains even if the operator then cancels the print
  // selection.
  WriteIntSetting(c_.ini, "PrintColor", form ? "Nor" : "QSO", static_cast<int>(colour));
  return colour;
}

bool Printing::OnPreparePrinting(PrintInfo& info) {
  const QsoList& log = c_.log();
  const std::int64_t count = static_cast<std::int64_t>(log.size());
  const int contest = c_.contest();
  // This is only a notice; the preparation goes on after it.
  if (c_.myLocationIsJapan && c_.myLocationIsJapan(contest) == 0) {
    c_.box.Show(J("海外運用に設定されています。日本国内で運用の場合は「設定」「海外運用設定」ダイアログで「日本に設定」"
                  "ボタンを押してください。"),
                J("印刷"), MB_OK | MB_ICONEXCLAMATION);
  }
  values_.header = ComposedHeader();
  // The dialog opens with UTC chosen for a DX contest and local time for the others; the operator
  // can change it.
  values_.utc = IsDxContest(contest) == 1 ? 1 : 0;
  values_.xOffset = ReadIntSetting(c_.ini, "Print", "X_OFF");
  values_.yOffset = ReadIntSetting(c_.ini, "Print", "Y_OFF");
  values_.printScale = ReadTextSetting(c_.ini, "Print", "PrintScale");
  values_.paper = ReadIntSetting(c_.ini, "PrintJARL", "form");
  values_.timeRight = ReadIntSetting(c_.ini, "PrintJARL", "timeright");
  job_.timeRight = values_.timeRight;
  for (std::size_t i = 0; i < kPrintFontScaleKeys.size(); ++i)
    values_.scales[i] = ReadTextSetting(c_.ini, "Print", kPrintFontScaleKeys[i]);
  values_.scoreOnLastPage = 0;
  values_.formColour = static_cast<ColorRef>(ReadIntSetting(c_.ini, "PrintColor", "Nor"));
  values_.dataColour = static_cast<ColorRef>(ReadIntSetting(c_.ini, "PrintColor", "QSO"));

  PrSelControls controls = ControlsOf(values_);
  PrSelHooks hooks = SelectionHooks();
  const int result = c_.selection.Run(controls, values_.formColour, values_.dataColour, hooks);
  // Enter and the cancel button end the job; nothing is stored.
  if (result != kPrSelLogList && result != kPrSelDupeList && result != kPrSelLogSheet && result != kPrSelSummary)
    return false;
  // A refused offset is reported but does not end the job; it and the values after it stay as they
  // were.
  TakePrSelControls(controls, values_, c_.box);

  switch (result) {
    case kPrSelLogList:
    case kPrSelDupeList:
      job_.scoreOnLastPage = values_.scoreOnLastPage;
      // The next job's ComposedHeader finds this text and uses it instead of composing a header.
      WriteTextSetting(c_.ini, "PrintJARL", "Footer", values_.header);
      view_.printKind = result == kPrSelLogList ? kPrintLogList : kPrintDupeCheckList;
      job_.utc = values_.utc;
      pageCount_ = ListPageCount(count);
      break;
    case kPrSelLogSheet: {
      if (!c_.jarlDialogs) {
        // Without the log sheet's dialog the choice is kept and nothing is printed.
        job_.scoreOnLastPage = values_.scoreOnLastPage;
        WriteIntSetting(c_.ini, "PrintJARL", "form", values_.paper);
        WriteIntSetting(c_.ini, "PrintJARL", "timeright", values_.timeRight);
        job_.timeRight = values_.timeRight;
        return false;
      }
      // The preparation gets values_, job_ and view_ to work on. A negative result abandons the
      // job before the common end stores anything.
      const int pages = PrepareJarlSheet(
          JarlSheetPreparation{c_.ini, c_.box, c_.clock, *c_.jarlDialogs,
                               c_.sheetScoring ? c_.sheetScoring() : nullptr, log, contest, composedContestName_},
          values_, job_, view_);
      if (pages < 0) return false;
      pageCount_ = pages;
      break;
    }
    // Only the summary button can arrive here, since the check after the dialog has turned away
    // all other results.
    default:
      // The summary sheet: one page; its form ending without OK abandons the job.
      if (summary_ == nullptr) return false;
      pageCount_ = 1;
      view_.printKind = kPrintSummarySheet;
      // The print kind is set before the form runs, so it stays at the summary sheet even when the
      // form abandons the job.
      if (summary_->PrepareSummarySheet() == 2) return false;
      break;
  }

  // Common end.
  job_.xOffset = values_.xOffset;
  job_.yOffset = values_.yOffset;
  // Abandoned jobs return before this point and leave these keys alone.
  WriteIntSetting(c_.ini, "Print", "X_OFF", values_.xOffset);
  WriteIntSetting(c_.ini, "Print", "Y_OFF", values_.yOffset);
  // Must be stored before printing begins, because OnBeginPrinting reads the scale from the
  // settings and not from values_.
  WriteTextSetting(c_.ini, "Print", "PrintScale", values_.printScale);
  for (std::size_t i = 0; i < kPrintFontScaleKeys.size(); ++i)
    WriteTextSetting(c_.ini, "Print", kPrintFontScaleKeys[i], values_.scales[i]);
  job_.header = values_.header;
  info.maxPage = pageCount_ < 1 ? 1 : pageCount_;
  // A preview leaves the flag as the caller set it.
  if (!info.preview) info.noPrompt = true;
  return true;
}

void Printing::OnBeginPrinting(const PrintCanvas& canvas) {
  // Offsets in layout units as the preparation left them: a second pass (a preview repaint)
  // starts again from them.
  job_.xOffset = values_.xOffset;
  job_.yOffset = values_.yOffset;
  // Comes before the fonts, whose heights depend on pointUnit. At scale 93 and 600 dpi an offset
  // of 8 becomes 8 * 22 = 176 pixels, and a 10-point font is 10 * 7 = 70 pixels high.
  ApplyPrintUnits(job_, ReadPrintScale(c_.ini), canvas.DpiX(), canvas.DpiY());
  formFont_ = ReadPrintFont(c_.ini, false, job_.pointUnit);
  dataFont_ = ReadPrintFont(c_.ini, true, job_.pointUnit);
  if (view_.printKind == kPrintJarlLogSheet) {
    rows_.clear();
    ILogSheetScoring* scoring = c_.sheetScoring ? c_.sheetScoring() : nullptr;
    // Without scoring the run stays empty. The recount below has to follow the building of the
    // run, as it is the walk over the lines that registers multipliers.
    jarlRun_ = scoring ? BuildJarlSheetRun(c_.log(), c_.contest(), job_, view_.allBandLogSheet, *scoring)
                       : JarlSheetRun{};
    if (scoring && c_.afterSheetWalk) c_.afterSheetWalk();
  } else {
    jarlRun_ = JarlSheetRun{};
    rows_ = PrintListOrder(c_.log(), view_.printKind);
  }
}

void Printing::PrintJarlSheetPage(PrintCanvas& canvas, int page, ColorRef formColour, ColorRef dataColour) {
  JarlSheetPageInput in;
  in.job = &job_;
  in.contest = c_.contest();
  in.allBandLogSheet = view_.allBandLogSheet;
  in.show18 = c_.show18 && c_.show18();
  in.dataFont = dataFont_;
  in.formFont = formFont_;
  in.formColour = formColour;
  in.dataColour = dataColour;
  // Scales outside 1 to 200 fall back to 100: "85" gives 85, while "250", "0" and text without a
  // leading number give 100.
  const auto scale = [this](const char* key) {
    const int value = std::atoi(ReadTextSetting(c_.ini, "Print", key).c_str());
    return value > 0 && value <= 200 ? value : 100;
  };
  in.multiScale = scale("MultiScale");
  in.modeScale = scale("ModeScale");
  in.exchgScale = scale("ExchgScale");
  in.remScale = scale("RemScale");
  in.alias = ReadJarlModeAlias(c_.ini, view_.modeRenaming);
  in.page = page;
  in.pageCount = pageCount_ < 1 ? 1 : pageCount_;
  PrintJarlSheetLines(canvas, in, jarlRun_);
  // The score page gets what PrintJarlSheetLines draws, without headings or grid.
  if (!IsJarlScorePage(in)) {
    PrintJarlSheetHeadings(canvas, in);
    DrawJarlSheetGrid(canvas, in);
  }
}

void Printing::OnPrint(PrintCanvas& canvas, int page) {
  PrintListPageInput in;
  in.formColour = static_cast<ColorRef>(ReadIntSetting(c_.ini, "PrintColor", "Nor"));
  in.dataColour = static_cast<ColorRef>(ReadIntSetting(c_.ini, "PrintColor", "QSO"));
  canvas.SetTransparentBackground(true);
  // Checked before the print kind, so an empty log gives the message and a blank page for each
  // kind, the summary sheet included.
  if (c_.log().empty()) {
    c_.box.Show(J("QSOデータがありません"), J("印刷"), MB_OK | MB_ICONEXCLAMATION);
  } else if (view_.printKind == kPrintLogList || view_.printKind == kPrintDupeCheckList) {
    in.job = &job_;
    in.dataFont = dataFont_;
    in.formFont = formFont_;
    in.page = page;
    in.pageCount = pageCount_;
    // A view of rows_, not a copy; the page picks its own 50 rows from the whole list.
    in.rows = rows_;
    in.show18 = c_.show18 && c_.show18();
    PrintListPage(canvas, in);
  } else if (view_.printKind == kPrintJarlLogSheet) {
    PrintJarlSheetPage(canvas, page, in.formColour, in.dataColour);
  } else if (view_.printKind == kPrintSummarySheet && summary_ != nullptr) {
    summary_->PrintPage(canvas, job_, dataFont_, formFont_, c_.show18 && c_.show18());
  }
  canvas.SetTransparentBackground(false);
}

void Printing::OnPrintFont(bool data) {
  const std::string kind = data ? "Print" : "PrePrint";
  PrintFont initial;
  initial.face = ReadTextSetting(c_.ini, "Font", "Font" + kind);
  // Heights are plain points in this method, unlike in ReadPrintFont, which multiplies by the
  // point unit.
  initial.height = ReadIntSetting(c_.ini, "Font", "FontSize" + kind);
  initial.italic = ReadIntSetting(c_.ini, "Font", "FontItalic" + kind);
  initial.weight = ReadIntSetting(c_.ini, "Font", "FontWeight" + kind);
  const std::optional<PrintFont> chosen = c_.choosers.ChooseFont(initial);
  if (!chosen) return;
  PrintFont font = *chosen;
  font.face = CutCp932(font.face, 30);
  // Sizes and weights are stored without sign, so a chosen height of -12 becomes 12.
  font.height = font.height < 0 ? -font.height : font.height;
  font.weight = font.weight < 0 ? -font.weight : font.weight;
  font.italic = font.italic != 0 ? 1 : 0;
  // The next job builds its fonts again from the keys, with the device's point unit.
  (data ? dataFont_ : formFont_) = font;
  // ReadPrintFont builds the same four key names, so a renamed key must change in both places.
  WriteTextSetting(c_.ini, "Font", "Font" + kind, font.face);
  WriteIntSetting(c_.ini, "Font", "FontSize" + kind, font.height);
  WriteIntSetting(c_.ini, "Font", "FontItalic" + kind, font.italic);
  WriteIntSetting(c_.ini, "Font", "FontWeight" + kind, font.weight);
}

}  // namespace qbx
