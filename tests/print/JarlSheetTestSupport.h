// Shared pieces of the log-sheet tests: a job laid out like new A4 at 600 dpi and 93 %, QSO
// builders, and the page input of a job.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "print/JarlSheetLines.h"
#include "print/JarlSheetPrepare.h"
#include "print/PrintLayout.h"
#include "support/TestTime.h"

namespace qbx::test {

// Units 22 pixels, offsets 176/154 (8 and 7 units).
inline PrintJobState JarlJob(int paperType = kJarlPaperNewA4, int timeRight = 1) {
  PrintJobState job;
  job.xOffset = 8;
  job.yOffset = 7;
  ApplyPrintUnits(job, 93, 600, 600);
  job.paperType = paperType;
  job.linesPerPage = paperType == kJarlPaperOldB5 ? 40 : 50;
  job.timeRight = timeRight;
  job.sheetBand = kBand7;
  job.cwPoints = 1;
  job.phonePoints = 1;
  return job;
}

inline CQsoData JarlQso(const std::string& call, const std::string& sent, const std::string& rcvd,
                        BandCode band = kBand7, ModeCode mode = kModeCW,
                        std::int64_t time = UtcAt(2024, 5, 3, 3, 34)) {
  CQsoData q;
  q.SetCall(call);
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  q.SetBand(band);
  q.SetMode(mode);
  q.SetTime(time);
  return q;
}

// n QSOs on 7 MHz CW with calls JA1A001 .. and received numbers 599001 ..
inline QsoList JarlLog(int n, BandCode band = kBand7) {
  QsoList log;
  for (int i = 1; i <= n; ++i) {
    char call[16], rcvd[16];
    std::snprintf(call, sizeof call, "JA1A%03d", i);
    std::snprintf(rcvd, sizeof rcvd, "599%03d", i);
    log.push_back(JarlQso(call, "599100", rcvd, band, kModeCW, UtcAt(2024, 5, 3, 3, 0) + 60 * i));
  }
  return log;
}

inline JarlSheetPageInput JarlInput(const PrintJobState& job, int contest, int page, int pageCount) {
  JarlSheetPageInput in;
  in.job = &job;
  in.contest = contest;
  in.dataFont = {"MS Gothic", 70, 0, 400};
  in.formFont = {"MS Gothic", 70, 0, 400};
  in.formColour = 8421504;
  in.dataColour = 0;
  in.page = page;
  in.pageCount = pageCount;
  return in;
}

// The header dialog and the band picker answered from a script.
struct ScriptedJarlDialogs : qbx::IJarlSheetDialogs {
  std::function<void(JarlDialogValues&)> edit;
  int result = kDlgJarlPrint;
  int allBand = 0;
  int pickerResult = 120;  // 7 MHz
  std::vector<JarlDialogValues> shown;
  int pickerRuns = 0;
  int RunJarlDialog(JarlDialogValues& values, int, int& allBandLogSheet) override {
    shown.push_back(values);
    if (edit) edit(values);
    if (result == kDlgJarlPrint) allBandLogSheet = allBand;
    return result;
  }
  int RunBandPicker(const QsoList&) override {
    ++pickerRuns;
    return pickerResult;
  }
};

}  // namespace qbx::test
