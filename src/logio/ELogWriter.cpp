/*
 * Builds the JARL electronic log: a tagged summary sheet followed by the log sheet, written to a
 * file the user picks. OnJarlELogCommand turns a menu command into a format number, asking first
 * where the format does not suit the contest, and passes it to WriteJarlELog. That recounts, fills
 * one ELogDialogState from the settings and the computed figures, lets the dialog edit it, and
 * then writes the file from the same state. The order matters: the figures need the recounted
 * bands, and the text needs the values the dialog left.
 */
#include "logio/ELogWriter.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <memory>

#include "app/AppStartup.h"
#include "app/OneOf.h"
#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "logio/ExportText.h"
#include "logio/FileCommandGate.h"
#include "logio/StationFactor.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

constexpr char kELogSection[] = "ELogJARL";
constexpr std::size_t kELogValueMax = 1024;

// Control bytes below 0x20 count as well as bytes above 0x7F. The cast is needed because a signed
// char would make the lead bytes of CP932 negative.
bool HasWideByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u > 0x7F;
  });
}

// The SCORE line's band names, by band code.
constexpr const char* kScoreBands[kBandCount] = {
    "1.9MHz",  "3.5MHz",  "7MHz",    "10MHz",  "14MHz", "18MHz", "21MHz", "24MHz",
    "28MHz",   "50MHz",   "144MHz",  "430MHz", "1200MHz", "2400MHz", "5600MHz", "10.1GHz",
    "24GHz",   "47GHz",   "75GHz",   "77GHz",  "135GHz", "248GHz", "136kHz"};

// Gives the multiplier figure shown for one band. The column need not add up to the total:
// contests that multiply or combine the sums of multi1 and multi2 get their total separately in
// ComputeELogFigures.
std::int64_t BandMultipliers(int contest, BandCode b, const CabrilloBandTotal& t, ICabrilloScoring& s) {
  const bool upTo10G = b <= kBand10G;
  if (OneOf(contest, {21, 24, 51, 232, 243})) return upTo10G ? t.multi1 * t.multi2 : 0;
  if (contest == kContestJagDigital) return upTo10G ? t.multi2 : 0;
  if (contest == kContestKoko) return upTo10G ? t.multi1 + t.multi2 : 0;
  if (contest == kContestWaeDx || contest == kContestWaeDxRtty) {
    // The WAE contests weight multipliers by band: 5 on 3.5 MHz count 20, 5 on 7 MHz count 15 and
    // 5 on 14 MHz count 10.
    if (b == kBand1R9 || b == kBand3R5 || b == kBand136K) return t.multi1 * 4;
    if (b == kBand7 || b == kBand10) return t.multi1 * 3;
    return t.multi1 * 2;
  }
  if (OneOf(contest, {184, 199, 227, 248, 254})) return 0;
  if (contest == kContestArrl10m && b == kBand28)
    return s.Contest18CwMultipliers() + s.Contest18OtherMultipliers();
  return t.multi1;
}

std::string Cut(const std::string& text) { return CutCp932(text, kELogValueMax); }

// An empty value still gives a pair of tags, so callers test for empty text themselves where a tag
// is optional.
void Tag(std::string& out, const char* tag, const std::string& value) {
  out += std::string("<") + tag + ">" + Cut(value) + "</" + tag + ">\n";
}

}  // namespace

// Sums the bands first, then picks the contest's score formula. P is the points, M the sum of the
// band multipliers and F the station factor; the plain case is P * M * F. Divisions are on
// integers and truncate.
ELogFigures ComputeELogFigures(int contest, const BandCounts& counts, ICabrilloScoring& s, int twice) {
  ELogFigures f;
  std::int64_t sa = 0, sb = 0;
  for (BandCode b = 0; b < kBandCount; ++b) {
    const CabrilloBandTotal t = s.BandTotal(b);
    ELogBandFigure& fig = f.bands[b];
    fig.qsos = counts[b];
    fig.points = t.otherPoints + t.phonePoints;
    fig.multipliers = BandMultipliers(contest, b, t, s);
    f.totalQsos += fig.qsos;
    f.totalPoints += fig.points;
    f.bandMultipliers += fig.multipliers;
    // The same band limit as in BandMultipliers, so bands above 10G add nothing to the two sums.
    if (b <= kBand10G) {
      sa += t.multi1;
      sb += t.multi2;
    }
  }
  f.scoreFactor = StationFactor(contest, s, twice);
  const std::int64_t F = f.scoreFactor;

  const std::int64_t P = f.totalPoints;
  const std::int64_t M = f.bandMultipliers;
  std::int64_t& total = f.totalMultipliers;
  std::int64_t& score = f.totalScore;
  // Several branches below set only the score and rely on this default for the total.
  total = M;
  // The product is divided last to lose no precision: P 100, M 46 and F 2 give 9200 / 23 = 400,
  // with a total of 2.
  if (OneOf(contest, {10, 39, 68, 86, 133, 149, 150, 162, 175, 185, 187, 192, 226})) {
    total = M / 23;
    score = P * M * F / 23;
  } else if (contest == kContestSaSprint) {
    // Without a multiplier the score would be 0, so the total becomes 1 and the score P * F.
    total = M > 0 ? M / 23 : 1;
    score = M > 0 ? P * M * F / 23 : P * F;
  } else if (contest == kContestJa0VhfUntil2005) {
    // Each multiplier adds 10 points instead of multiplying: P 50, M 3 and F 1 give 80.
    score = (P + 10 * M) * F;
  } else if (OneOf(contest, {21, 24, 51, 232, 243})) {
    // The product of the sums, not the sum of the band products: bands with 2 x 3 and 1 x 4 show 6
    // and 4, but the total is 3 x 7 = 21.
    total = sa * sb;
    score = P * sa * sb * F;
  } else if (contest == kContestJagDigital) {
    total = sb;
    score = P * sb * F;
  } else if (contest == kContestKoko) {
    total = sa + sb;
    score = P * (sa + sb) * F;
  } else if (contest == kContestAllYokohama60th) {
    // Any factor of 2 or more stands for a fixed 6/5: P 100 and M 5 give 600, not 1000.
    score = F < 2 ? P * M * F : P * M * 6 / 5;
  } else if (contest == kContestFcwaCwQsoParty) {
    score = P * F;
  } else if (contest == kContestWaeDx || contest == kContestWaeDxRtty) {
    // Each QTC counts as one more point before multiplying: 200 points, 50 QTCs, M 30 and F 1 give
    // 7500.
    score = (P + s.CountQtcs()) * M * F;
  } else if (contest == kContestStewPerry) {
    // A factor above 1 is in tenths, so 15 means 1.5; exactly 1 means no factor and must not be
    // divided.
    score = F > 1 ? P * M * F / 10 : P * M * F;
  } else if (contest == kContestKyotoOutside || contest == kContestKyotoInside) {
    // Also in tenths, but adding 9 rounds up: P 7, M 3 and F 15 make 315, which gives 32 and not
    // 31.
    score = F > 1 ? (P * M * F + 9) / 10 : P * M * F;
  } else if (OneOf(contest, {184, 199, 227, 248, 254})) {
    // BandMultipliers returns 0 for these contests, so M can't be used here.
    total = 1;
    score = P * F;
  } else if (contest == kContestOpenUkraineRtty) {
    score = P + 10 * M;
  } else {
    score = P * M * F;
  }
  return f;
}

// Fills the boxes from the stored settings. The comments, oath, date and figures are not loaded
// here; WriteJarlELog sets them afterwards.
void LoadELogFields(const IniStore& ini, ELogDialogState& s) {
  const auto get = [&ini](const char* key) { return ReadTextSetting(ini, kELogSection, key); };
  // Without a stored name the selected contest's own name is offered.
  s.contestName = ini.HasKey("SummaryJARL", "CName1") ? ReadTextSetting(ini, "SummaryJARL", "CName1")
                                                      : GetCurrentContestName(s.contest, ini);
  s.catName = get("CatName");
  s.catCode = get("CatCode");
  s.call = get("CatCall");
  s.opCall = get("OPCall");
  s.address = get("Adr");
  s.tel = get("Tel");
  s.name = get("Name");
  s.email = get("Email");
  s.license = get("License");
  s.power = get("Pow");
  // Any text other than the rated-output one selects measured output.
  s.powerMeasured = get("PowType") == J("定格出力") ? 0 : 1;
  s.place = get("Place");
  s.powerSupply = get("PS");
  s.equipment = get("Rig");
  s.multiOp = get("MultiOp");
  s.clubReg = get("ClubReg");
  s.clubName = get("ClubName");
  s.sign = get("Sign");
  s.licenseDate = get("LicenseDate");
  s.age = get("Age");
}

// Fields that only some formats use are stored only for those formats, so an R2.x run doesn't
// overwrite the category name, licence, equipment or club name kept from an older format.
void SaveELogSettings(IniStore& ini, const ELogDialogState& s) {
  // Must stay a named local: it lives until the function returns and so spans all the writes.
  IniStore::Batch batch(ini);
  const auto put = [&ini](const char* key, const std::string& value) { WriteTextSetting(ini, kELogSection, key, value); };
  const bool old = s.format == 0 || s.format == 1;
  WriteTextSetting(ini, "SummaryJARL", "CName1", s.contestName);
  if (old) put("CatName", s.catName);
  put("CatCode", s.catCode);
  put("CatCall", s.call);
  put("OPCall", s.opCall);
  put("Adr", s.address);
  put("Tel", s.tel);
  put("Name", s.name);
  put("Email", s.email);
  if (old) put("License", s.license);
  put("Pow", s.power);
  put("PowType", J(s.powerMeasured == 0 ? "定格出力" : "実測出力"));
  put("Place", s.place);
  put("PS", s.powerSupply);
  if (old) put("Rig", s.equipment);
  put("MultiOp", s.multiOp);
  put("ClubReg", s.clubReg);
  if (old) put("ClubName", s.clubName);
  put("Date", s.date);
  put("Sign", s.sign);
  if (s.format == 3) {
    put("LicenseDate", s.licenseDate);
    put("Age", s.age);
  }
}

// Uses the PC's local date, with month and day not padded with zeros.
std::string ELogDateText(std::int64_t utcSeconds) {
  const TimeFields t = LocalFields(utcSeconds);
  return std::to_string(t.year) + J("年") + std::to_string(t.month) + J("月") + std::to_string(t.day) + J("日");
}

// Produces everything up to and including the opening LOGSHEET tag. The 7 MHz party has its own
// version, name and score lines whatever the format is. r10 is true for format 1 alone; format 0
// shares the R1.0 version line but not the tags that depend on r10.
std::string SummarySheetText(const ELogDialogState& s) {
  const int contest = s.contest;
  const bool r10 = s.format == 1;
  const bool qp7 = contest == kContest7MhzExpansionQsoParty;
  const ELogFigures& f = s.figures;
  std::string out;
  if (qp7) out += "<SUMMARYSHEET VERSION=R1.0_7QP>\n";
  else out += s.format == 2 ? "<SUMMARYSHEET VERSION=R2.0>\n" : s.format == 3 ? "<SUMMARYSHEET VERSION=R2.1>\n"
                                                                               : "<SUMMARYSHEET VERSION=R1.0>\n";
  if (qp7) out += J("<CONTESTNAME>7MHz帯拡大記念QSOパーティー</CONTESTNAME>\n");
  else Tag(out, "CONTESTNAME", s.contestName);
  // A single space is how the user says that no code is wanted, so it writes no tag;
  // ELogDialogAccepts lets it through.
  if (s.catCode.size() > 1 || (s.catCode.size() == 1 && s.catCode[0] != ' ')) Tag(out, "CATEGORYCODE", s.catCode);
  if (r10) Tag(out, "CATEGORYNAME", s.catName);
  Tag(out, "CALLSIGN", s.call);
  if (!s.opCall.empty()) Tag(out, "OPCALLSIGN", s.opCall);
  if (r10) {
    for (BandCode b = 0; b < kBandCount; ++b) {
      const ELogBandFigure& fig = f.bands[b];
      if (fig.qsos == 0) continue;
      // This party reports only the QSO count of 7 MHz, without points or multipliers; other bands
      // are passed over.
      if (qp7) {
        if (b == kBand7) out += "<SCORE BAND=7MHz>" + std::to_string(fig.qsos) + "</SCORE>\n";
        continue;
      }
      out += std::string("<SCORE BAND=") + kScoreBands[b] + ">" + std::to_string(fig.qsos) + "," +
             std::to_string(fig.points) + "," + std::to_string(fig.multipliers) + "</SCORE>\n";
    }
    if (qp7) out += "<SCORE BAND=TOTAL>" + std::to_string(f.totalQsos) + "</SCORE>\n";
    else
      out += "<SCORE BAND=TOTAL>" + std::to_string(f.totalQsos) + "," + std::to_string(f.totalPoints) + "," +
             std::to_string(f.totalMultipliers) + "</SCORE>\n";
  }
  const std::int64_t F = f.scoreFactor;
  // The Kyoto factor is kept in tenths, as in ComputeELogFigures, so 15 is written as 1.5.
  if (contest == kContestKyotoOutside || contest == kContestKyotoInside) {
    if (F > 1 || s.factorEvenIfOne == 1) {
      char text[64];
      std::snprintf(text, sizeof text, "%.1f", static_cast<double>(F) / 10.0);
      out += std::string("<FDCOEFF>") + text + "</FDCOEFF>\n";
    }
  } else if (contest != kContestAllYokohama60th &&
             (F > 1 || contest == kContestFieldDay || s.factorEvenIfOne == 1)) {
    out += "<FDCOEFF>" + std::to_string(F) + "</FDCOEFF>\n";
  }
  if (!qp7) out += "<TOTALSCORE>" + std::to_string(f.totalScore) + "</TOTALSCORE>\n";
  Tag(out, "ADDRESS", s.address);
  if (!s.tel.empty()) Tag(out, "TEL", s.tel);
  Tag(out, "NAME", s.name);
  if (!s.email.empty()) Tag(out, "EMAIL", s.email);
  if (r10) Tag(out, "LICENSECLASS", s.license);
  Tag(out, "POWER", s.power);
  if (r10) Tag(out, "POWERTYPE", J(s.powerMeasured == 0 ? "定格出力" : "実測出力"));
  if (!s.place.empty()) Tag(out, "OPPLACE", s.place);
  if (!s.powerSupply.empty()) Tag(out, "POWERSUPPLY", s.powerSupply);
  if (r10 && !s.equipment.empty()) Tag(out, "EQUIPMENT", s.equipment);
  if (s.format == 3 && !s.licenseDate.empty()) Tag(out, "LICENSEDATE", s.licenseDate);
  if (s.format == 3 && !s.age.empty()) Tag(out, "AGE", s.age);
  if (!s.comments.empty()) Tag(out, "COMMENTS", s.comments);
  if (!s.multiOp.empty()) Tag(out, "MULTIOPLIST", s.multiOp);
  if (!s.clubReg.empty()) Tag(out, "REGCLUBNUMBER", s.clubReg);
  if (r10 && !s.clubName.empty()) Tag(out, "REGCLUBNAME", s.clubName);
  std::string oath;
  // The oath box can hold several lines, but the tag has to stay on one. OathAsWritten strips and
  // cuts the same way, so change both together.
  for (char c : s.oath)
    if (c != '\r' && c != '\n') oath += c;
  out += "<OATH>" + CutCp932(oath, kELogValueMax - 1) + "</OATH>\n";
  Tag(out, "DATE", s.date);
  Tag(out, "SIGNATURE", s.sign);
  out += "</SUMMARYSHEET>\n";
  // Left open on purpose: WriteJarlELog adds the QSO lines and then the closing tag.
  out += "<LOGSHEET TYPE=\"QUELBRIX\">\n";
  return out;
}

// Stops at the first operator name with such a byte and returns 0; an empty log gives 1.
int CheckOperatorsAreHalfWidth(const QsoList& log) {
  for (const CQsoData& q : log)
    if (HasWideByte(q.GetOperator())) return 0;
  return 1;
}

int CheckRemarksAreHalfWidth(const QsoList& log) {
  for (const CQsoData& q : log)
    if (HasWideByte(q.GetRemarks())) return 0;
  return 1;
}

namespace {

// The oath as the file carries it: without line breaks, at most 1023 bytes.
std::string OathAsWritten(const std::string& oath) {
  std::string out;
  for (char c : oath)
    if (c != '\r' && c != '\n') out += c;
  return CutCp932(out, kELogValueMax - 1);
}

}  // namespace

// Runs one export from recount to viewer. Leaving the dialog without OK ends it with nothing
// stored. After OK the settings are saved whatever follows, even when the category code is
// refused, the file dialog is cancelled or the write fails.
FileCommandOutcome WriteJarlELog(int format, ELogCommandEnv& env) {
  IniStore& ini = *env.files.ini;
  IMessageBox& box = *env.files.box;
  const int contest = env.contest();
  FileCommand command(env.files, {"JARLELog", J("JARL電子ログ出力のファイル名を入力してください"),
                                  "TXT Log Files(*.txt)|*.txt|All Files(*.*)|*.*||", "txt", "39"});
  // Declared at function level so that the gate stays held until the export returns, through the
  // dialogs and the write.
  std::unique_ptr<FileCommandGate::Hold> hold;
  if (env.files.gate) hold = std::make_unique<FileCommandGate::Hold>(*env.files.gate);
  const auto warn = [&box](const char* utf8) { box.Show(J(utf8), kAppCaption, MB_OK | MB_ICONEXCLAMATION); };
  const auto error = [&box](const char* utf8) { box.Show(J(utf8), kAppCaption, MB_OK | MB_ICONERROR); };

  // This is only a warning; the export goes on.
  if (env.myLocationIsJapan && env.myLocationIsJapan() == 0) {
    warn("海外運用に設定されています。日本国内で運用の場合は「設定」「海外運用設定」ダイアログで「日本に設定」"
         "ボタンを押してください。");
  }
  // Zeroed, so without a recount callback the QSO figures are 0. The recount has to come before
  // ComputeELogFigures, which reads these counts.
  BandCounts counts{};
  if (env.recountAllBands) env.recountAllBands(counts);

  ELogDialogState s;
  s.format = format;
  s.contest = contest;
  LoadELogFields(ini, s);
  s.comments.clear();
  s.oath = env.oathText ? *env.oathText : std::string();
  s.date = ELogDateText(env.now ? env.now() : 0);
  ICabrilloScoring* totals = env.totals;
  if (totals) s.figures = ComputeELogFigures(contest, counts, *totals, ini.GetInt("Point", "twice", 0));
  s.utc = IsDxContest(contest) == 1 ? 1 : 0;
  s.factorEvenIfOne = contest == kContestFieldDay || s.figures.scoreFactor > 1 ? 1 : 0;
  if (!env.dialog || env.dialog->Run(s) != kELogOk) return FileCommandOutcome::kCancelled;

  // Handed out before the log sheet is built, so that code reading the shared flag sees the
  // dialog's choice.
  if (env.noNumberDash) *env.noNumberDash = s.noNumberDash;
  const QsoList& log = env.log();
  FileCommandOutcome outcome = FileCommandOutcome::kFailed;
  bool refused = false;
  // For the main JARL contests, wide characters in operator names or remarks bring only a warning,
  // and only if that column is written. A bad category code stops the file.
  if (IsJarlMainContest(contest) == 1) {
    if (s.op == 1 && CheckOperatorsAreHalfWidth(log) == 0)
      warn("オペレータ名に全角文字または不正な文字が見つかりました。\r\nログが受理されない可能性があります。");
    if (s.remarks == 1 && CheckRemarksAreHalfWidth(log) == 0)
      warn("備考に全角文字または不正な文字が見つかりました。\r\nログが受理されない可能性があります。");
    // ELogDialogAccepts can let formats 0 and 1 through with an empty code; for these contests it
    // is refused here.
    if (s.catCode.empty()) {
      error("参加部門種目コードを入力してください");
      refused = true;
    } else if (HasWideByte(s.catCode)) {
      error("参加部門種目コードに不正な文字が見つかりました\r\n規約を確認して半角の英数字を入力してください");
      refused = true;
    }
  }
  std::optional<std::string> path;
  if (!refused) {
    path = command.AskPath(true);
    // Cancelling the file dialog is also reported, with error number 0 because no call failed.
    if (!path) {
      command.ReportOpenFailure(0);
      outcome = FileCommandOutcome::kCancelled;
    }
  }
  if (path) {
    LogSheetOptions o;
    o.bandOrder = s.bandOrder;
    o.utc = s.utc;
    o.forceMode = s.forceMode;
    o.modeText = s.modeText;
    o.remarks = s.remarks;
    o.format = format;
    o.op = s.op;
    o.swl = s.swl;
    o.noNumberDash = s.noNumberDash;
    std::string text = SummarySheetText(s);
    if (env.sheet) text += WriteLogSheet(log, contest, o, *env.sheet, env.job);
    // Runs even when there is no sheet to write, and before the file is opened for writing.
    if (env.afterSheetWalk) env.afterSheetWalk();
    text += "</LOGSHEET>\n";
    errno = 0;
    if (WriteExportText(env.files.writer, *path, text)) {
      command.StoreFolderOf(*path);
      // The caller's oath changes only after a successful write, and then to the text as the file
      // carries it.
      if (env.oathText) *env.oathText = OathAsWritten(s.oath);
      outcome = FileCommandOutcome::kWritten;
    } else {
      command.ReportOpenFailure(errno);
    }
  }
  SaveELogSettings(ini, s);
  // kWritten is set only inside the branch that has a path, so path can be dereferenced here.
  if (outcome == FileCommandOutcome::kWritten && env.files.openInViewer) env.files.openInViewer(*path);
  return outcome;
}

// Returns false only for commands that are not its own. A refused contest or a user who stops
// still gives true, because the command has been handled.
bool OnJarlELogCommand(int command, ELogCommandEnv& env) {
  using namespace elog_cmd;
  if (command != kR10 && command != kR20 && command != kR21 && command != kOldFormat && command != kOldFormatKey)
    return false;
  IMessageBox& box = *env.files.box;
  const int contest = env.contest();
  if (contest == kContestJapanIntlDx || contest == kContestJapanIntlDxOverseas) {
    box.Show(J("このコンテストではJARL電子ログファイルを作成できません。\r\nCabrilloファイルを使用してください"), kAppCaption,
             MB_OK | MB_ICONEXCLAMATION);
    return true;
  }
  const bool main = IsJarlMainContest(contest) == 1;
  const auto ask = [&box](const char* utf8) { return box.Show(J(utf8), kAppCaption, MB_YESNO | MB_ICONQUESTION); };
  // Stays -1 when the user chooses to stop, and then nothing is written.
  int format = -1;
  if (command == kR10) {
    // Other contests go straight on without a question. For a main contest Yes means stop, so any
    // other answer continues with R1.0.
    if (!main || ask("このコンテストでは「JARL推奨新フォーマット(R2.1)」で電子ログを作成してください。\r\n処理を中断しますか?") !=
                     IDYES)
      format = 1;
  } else if (command == kR20) {
    if (main) {
      // Here Yes does not stop: it switches the export to R2.1, and any other answer keeps R2.0.
      // For other contests, the question below uses Yes for stop again.
      format = ask("このコンテストでは「JARL推奨新フォーマット(R2.1)」が推奨されています。\r\n処理を中断してR2.1で作成しますか?") ==
                       IDYES
                   ? 3
                   : 2;
    } else if (ask("このコンテストは「JARL推奨新フォーマット(R2.0)」がサポートされていない可能性があります。\r\nR2.0がサポートされ"
                   "ていない場合は、「JARL推奨旧フォーマット(R1.0)」で電子ログを作成してください。\r\n処理を中断しますか?") !=
               IDYES) {
      format = 2;
    }
  } else if (command == kR21) {
    // The reverse of the R1.0 case: main contests go straight on and the others are asked.
    if (main || ask("このコンテストは「JARL推奨新フォーマット(R2.1)」がサポートされていない可能性があります。\r\nR2.1がサポートされ"
                    "ていない場合は、「JARL推奨旧フォーマット(R1.0もしくはR2.0)」で電子ログを作成してください。\r\n処理を中断しますか?") !=
                    IDYES)
      format = 3;
  } else {
    // Reached by both kOldFormat and kOldFormatKey, which behave alike.
    if (!main || ask("このコンテストでは「JARL推奨新フォーマット」で電子ログを作成してください。\r\n処理を中断しますか?") != IDYES)
      format = 0;
  }
  if (format >= 0) WriteJarlELog(format, env);
  return true;
}

}  // namespace qbx
