/*
 * Turns the choices from the print selection, the header dialog and the band picker into job and
 * view state, and returns the number of pages. Settings are written along the way, the paper
 * before the dialog and the header values after it, so a result of -1 does not mean that nothing
 * changed.
 */
#include "print/JarlSheetPrepare.h"

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "logio/LogSheet.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "scoring/LogCounters.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// A key whose absence means an empty text here, whatever other readers take as default.
std::string TextOrEmpty(const IniStore& ini, const char* section, const char* key) {
  return ini.HasKey(section, key) ? ReadTextSetting(ini, section, key) : std::string();
}

}  // namespace

bool JarlAllBandSheetAllowed(int contest) {
  return contest == kContestNoMultiCheck || contest == kContestNewcomerHamtteWelcome;
}

// 118 gives band code 0 and 138 gives 20; the two separate buttons continue with 21 and 22.
int JarlBandOfPickerResult(int result) {
  if (result >= 118 && result <= 138) return result - 118;
  if (result == 830) return 21;
  if (result == 832) return 22;
  return -1;
}

int PrepareJarlSheet(const JarlSheetPreparation& p, const PrSelValues& values, PrintJobState& job,
                     PrintViewState& view) {
  job.scoreOnLastPage = values.scoreOnLastPage;
  // The dialog numbers the papers differently from paperType: 1 is old A4, 2 is old B5 and the
  // rest new A4. The setting "form" keeps the dialog's number.
  switch (values.paper) {
    case 1: job.paperType = 1, job.linesPerPage = 50; break;
    case 2: job.paperType = 0, job.linesPerPage = 40; break;
    default: job.paperType = 2, job.linesPerPage = 50; break;
  }
  WriteIntSetting(p.ini, "PrintJARL", "form", values.paper);
  WriteIntSetting(p.ini, "PrintJARL", "timeright", values.timeRight);
  job.timeRight = values.timeRight;

  JarlDialogValues d;
  d.call = TextOrEmpty(p.ini, "ELogJARL", "CatCall");
  d.contestName = TextOrEmpty(p.ini, "SummaryJARL", "CName1");
  if (d.contestName.empty()) d.contestName = p.composedContestName;
  d.year = GetFirstQsoYear(p.log, p.clock);
  d.utc = IsDxContest(p.contest) == 1 ? 1 : 0;
  d.colon = ReadIntSetting(p.ini, "PrintJARL", "Colon");
  d.operatorInRemarks = 0;
  d.modeRenaming = view.modeRenaming;
  for (int i = 0; i < 4; ++i) {
    d.modeIndex[static_cast<std::size_t>(i)] = ReadIntSetting(p.ini, "PrintJARL", "ModeAssignMode" + std::to_string(i));
    d.modeName[static_cast<std::size_t>(i)] = ReadTextSetting(p.ini, "PrintJARL", "ModeAssignName" + std::to_string(i));
  }
  if (p.dialogs.RunJarlDialog(d, p.contest, view.allBandLogSheet) != kDlgJarlPrint) return -1;

  view.printKind = kPrintJarlLogSheet;
  job.utc = d.utc == 1 ? 1 : 0;
  job.colon = d.colon == 1 ? 1 : 0;
  job.sheetCall = CutCp932(d.call, 20);
  job.sheetContestName = CutCp932(d.contestName, 30);
  job.sheetYear = CutCp932(d.year, 10);
  job.operatorInRemarks = d.operatorInRemarks == 1 ? 1 : 0;
  // The settings get the full texts, while the job holds the cut ones.
  WriteTextSetting(p.ini, "ELogJARL", "CatCall", d.call);
  WriteTextSetting(p.ini, "SummaryJARL", "CName1", d.contestName);
  WriteIntSetting(p.ini, "PrintJARL", "Colon", job.colon);

  // On other paper the message only informs and the job goes on; DrawJarlSheetLine prints the band
  // on new A4 alone.
  if (view.allBandLogSheet == 1) {
    if (job.paperType != 2)
      p.box.Show(J("新JARL用紙を選択しないとバンドが印刷されません"), J("印刷"), MB_OK | MB_ICONEXCLAMATION);
  } else {
    const int band = JarlBandOfPickerResult(p.dialogs.RunBandPicker(p.log));
    if (band < 0) return -1;
    job.sheetBand = static_cast<BandCode>(band);
  }

  // Duplicates count too, as each takes a line. The filter has to match the one in
  // BuildJarlSheetRun, or its lines and this count disagree.
  std::int64_t count = 0;
  for (const CQsoData& q : p.log)
    if (view.allBandLogSheet == 1 || q.GetBand() == job.sheetBand) ++count;
  job.sheetQsoCount = count;
  // At 40 lines, 40 QSOs give 1 page and 41 give 2; the score page comes on top.
  int pages = count == 0 ? 0 : static_cast<int>((count - 1) / job.linesPerPage + 1);
  if (job.scoreOnLastPage == 1) ++pages;

  view.modeRenaming = d.modeRenaming == 1 ? 1 : 0;
  WriteIntSetting(p.ini, "PrintJARL", "ModeAssign", view.modeRenaming);
  // With renaming off, the stored slots keep their earlier values.
  if (view.modeRenaming == 1) {
    for (int i = 0; i < 4; ++i) {
      const std::size_t at = static_cast<std::size_t>(i);
      WriteIntSetting(p.ini, "PrintJARL", "ModeAssignMode" + std::to_string(i), d.modeIndex[at]);
      WriteTextSetting(p.ini, "PrintJARL", "ModeAssignName" + std::to_string(i), CutCp932(d.modeName[at], 32));
    }
  }

  // ScoreJarlSheetQso reads these two values for contests with a kBandValue rule. Without an
  // evaluator they stay as they were.
  if (p.scoring) {
    p.scoring->SelectMultiplierType(job.sheetBand);
    job.cwPoints = p.scoring->PointValue(job.sheetBand, false);
    job.phonePoints = p.scoring->PointValue(job.sheetBand, true);
  }
  return pages;
}

}  // namespace qbx
