// The log-sheet lines of the JARL electronic log and the older zLog-style QSO list: a heading
// and one line per QSO, with the points worked out again by the contest's rule and the
// multiplier shown only on the QSO that first brought it (per band, or once over the log for
// contests whose multipliers count over all bands). Nothing in the log changes; the band pass
// leaves the sheet band, its QSO count and point values in the print job's state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "logio/LogSheetPassState.h"
#include "scoring/MultiplierRun.h"
#include "logio/LogSheetPoints.h"

namespace qbx {

// What the lines need of the scoring rules; the scoring component serves it in the program,
// tests answer from fakes.
class ILogSheetScoring {
 public:
  virtual ~ILogSheetScoring() = default;
  // The multiplier type of the running contest for QSOs of a band.
  virtual int SelectMultiplierType(BandCode band) = 0;
  // One counted QSO against the pass's lists: 0 when its first text was new (appended), else
  // 1; secondFlag 0 when its second text was new (appended); newCount the first texts added.
  virtual int GetQsoMultiplierColumns(const CQsoData& qso, int type, MultiplierRun& run, int& secondFlag,
                                      int& newCount) = 0;
  // 1 when the output limit switches the mode or band off.
  virtual int IsExcludedByFreqModeLimit(ModeCode mode, BandCode band) = 0;
  // The band's point value of one QSO ([PointPhone] for phone, [PointCW] otherwise).
  virtual int PointValue(BandCode band, bool phone) = 0;
  // The points of one QSO by the row's rule (the exchanges already prepared as the row says)
  // and the rule's text (contests 42, 232 and 243 show it in the multiplier column).
  struct Points {
    std::int64_t points = 0;
    std::string text;
  };
  virtual Points ScoreQso(int contest, const LogSheetPointsRow& row, const CQsoData& qso, const std::string& rcvd,
                          const std::string& sent) = 0;
};

// The inputs of one pass (the summary-sheet dialog's options for the electronic log).
struct LogSheetOptions {
  int bandOrder = 0;    // 1: the QSOs grouped by band; 0: log order
  int utc = 0;          // 1: UTC; 0: local time (JST)
  int forceMode = 0;    // 1: every QSO with modeText as its mode
  std::string modeText;
  int remarks = 0;      // 1: the remarks written
  int format = 1;       // ELogFormat: 0 zLog-style form, 1-3 the JARL form
  int op = 0;           // 1: the operator written
  int swl = 0;          // 1: the sent exchange written whole (SWL log)
  int noNumberDash = 0; // NoNumberDash: " -" where a number part is empty
};

// The longest call, sent and received exchange of the log, in bytes (every QSO).
struct LogSheetFieldLengths {
  int call = 0;
  int sent = 0;
  int rcvd = 0;
};
LogSheetFieldLengths GetMaxFieldLengths(const QsoList& log);

// The lines of the per-band walk in log order: one line of at most 255 bytes per QSO and the
// line number of each log position.
class LogSheetLineBuffer {
 public:
  explicit LogSheetLineBuffer(std::size_t qsos) : lines_(qsos + 1), lineOf_(qsos, -1) {}
  std::string& Line(int n) { return lines_[static_cast<std::size_t>(n)]; }
  void SetLineOf(std::size_t position, int line) { lineOf_[position] = line; }
  // The lines in log-position order.
  void AppendInLogOrder(std::string& out) const;

 private:
  std::vector<std::string> lines_;
  std::vector<int> lineOf_;
};

// Direct: the text goes to the output at once. Otherwise it is appended to the buffer's line,
// or dropped whole when the line would reach 256 bytes.
void AppendLogSheetText(int line, const std::string& text, LogSheetLineBuffer* buffer, bool direct, std::string* out);

// The multiplier text of one line of the per-band walk (JARL form: trimmed and filled to 7,
// 8 for contests 232 and 243; zLog-style form as built).
std::string FormatMultiplierColumn(int contest, int result, int status, const MultiplierRun& run,
                                   const std::string& evaluatorText, int extraCount, int format);

// The heading and every QSO line ("\n" line ends). withHeading false writes the lines only.
// job: the pass fields of the print job (null: none kept).
std::string WriteLogSheet(const QsoList& log, int contest, const LogSheetOptions& options, ILogSheetScoring& scoring,
                          LogSheetPassState* job = nullptr, bool withHeading = true);

}  // namespace qbx
