// The JARL electronic log: the summary sheet of tagged header lines and the log sheet, in one
// of four layouts (ELogFormat 0 the old zLog-style format, 1 R1.0, 2 R2.0, 3 R2.1). The menu
// commands check whether the contest takes the layout, the export recounts every band, fills
// the summary-sheet dialog with the saved header fields and the per-band figures, warns about
// texts the league may refuse, asks for the file, writes it and stores the header fields.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/QsoList.h"
#include "logio/CabrilloScoring.h"
#include "logio/FileCommand.h"
#include "logio/LogSheet.h"
#include "scoring/LogCounters.h"

namespace qbx {

class IniStore;

// Menu commands of the electronic log.
namespace elog_cmd {
inline constexpr int kR10 = 33294;        // "JARL推奨旧フォーマット(R1.0)"
inline constexpr int kR20 = 33322;        // "JARL推奨旧フォーマット(R2.0)"
inline constexpr int kR21 = 33431;        // "JARL推奨新フォーマット(R2.1)"
inline constexpr int kOldFormat = 33343;  // "旧フォーマット(zLog)"
inline constexpr int kOldFormatKey = 33296;  // the same without a menu item
// The commands OnJarlELogCommand carries out.
inline constexpr int kCommands[] = {kR10, kR20, kR21, kOldFormat, kOldFormatKey};
}  // namespace elog_cmd

// One band's figures in the summary.
struct ELogBandFigure {
  std::int64_t qsos = 0;
  std::int64_t points = 0;
  std::int64_t multipliers = 0;
};

// The recount's figures: per band, totals, the station factor and the score.
struct ELogFigures {
  std::array<ELogBandFigure, kBandCount> bands{};
  std::int64_t totalQsos = 0;
  std::int64_t totalPoints = 0;     // P
  std::int64_t bandMultipliers = 0; // M, the sum of the band multipliers
  std::int64_t totalMultipliers = 0;
  std::int64_t totalScore = 0;
  std::int64_t scoreFactor = 1;     // ScoreFactor F
};

// counts: the QSOs per band of the recount; twice: [Point] twice.
ELogFigures ComputeELogFigures(int contest, const BandCounts& counts, ICabrilloScoring& scoring, int twice);

// The summary-sheet dialog's boxes and options (texts CP932).
struct ELogDialogState {
  int format = 1;   // ELogFormat
  int contest = 0;
  std::string contestName, catName, catCode, call, opCall, address, tel, name, email, license, power;
  int powerMeasured = 0;  // 0 "定格出力", 1 "実測出力"
  std::string place, powerSupply, equipment, comments, multiOp, clubReg, clubName, oath, date, sign;
  std::string licenseDate, age;
  ELogFigures figures;
  // Options: JST/UTC, forced mode, band order, remarks, operator, SWL, factor even when 1,
  // dash for a missing number.
  int utc = 0;
  int forceMode = 0;
  std::string modeText;
  int bandOrder = 0;
  int remarks = 0;
  int op = 0;
  int swl = 0;
  int factorEvenIfOne = 0;
  int noNumberDash = 0;
};

// Results of the dialog.
enum ELogDialogResult : int { kELogOk = 1, kELogCancel = 2, kELogLimit = 3 };

class IELogDialog {
 public:
  virtual ~IELogDialog() = default;
  virtual int Run(ELogDialogState& state) = 0;
};

// The header fields from the settings (defaults for missing keys; a missing contest name is
// the name of state.contest); the date, oath and comments are the caller's.
void LoadELogFields(const IniStore& ini, ELogDialogState& state);
// The header fields into the settings: CatName, License, Rig and ClubName only under layouts
// 0 and 1, LicenseDate and Age only under 3.
void SaveELogSettings(IniStore& ini, const ELogDialogState& state);

// "%Y年%#m月%#d日" of a local date (CP932).
std::string ELogDateText(std::int64_t utcSeconds);

// Lines 1-31 of the file (up to and including the log-sheet start), "\n" line ends.
std::string SummarySheetText(const ELogDialogState& state);

// 0 when the operator (remarks) field of any QSO holds a byte below 0x20 or above 0x7F.
int CheckOperatorsAreHalfWidth(const QsoList& log);
int CheckRemarksAreHalfWidth(const QsoList& log);

// What the export uses of the program.
struct ELogCommandEnv {
  FileCommandEnv files;
  ICabrilloScoring* totals = nullptr;   // band totals and counters after the recount
  ILogSheetScoring* sheet = nullptr;
  IELogDialog* dialog = nullptr;
  std::function<const QsoList&()> log;
  std::function<int()> contest;
  // Every band recounted (QSOs per band into counts), then the current band and the
  // windows; also after the log-sheet walk.
  std::function<void(BandCounts&)> recountAllBands;
  std::function<void()> afterSheetWalk;
  std::function<int()> myLocationIsJapan;  // 0: the overseas warning
  std::function<std::int64_t()> now;       // UTC seconds
  std::string* oathText = nullptr;         // ELogOathText
  int* noNumberDash = nullptr;             // NoNumberDash
  LogSheetPassState* job = nullptr;        // the pass fields of the sheet
};

// One export in a layout.
FileCommandOutcome WriteJarlELog(int format, ELogCommandEnv& env);
// A menu command: the contest's check and question, then the export; false for another id.
bool OnJarlELogCommand(int command, ELogCommandEnv& env);

}  // namespace qbx
