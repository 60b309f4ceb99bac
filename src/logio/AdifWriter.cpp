/*
 * Builds the text of an ADIF export in memory: AdifText puts AdifHeader first and then appends
 * AdifRecord's result for each QSO. The caller loads the frequency table once with
 * LoadAdifFrequencies and passes it in, so no record reads the settings. Most values go through
 * Field, which counts their bytes; date, time and the header carry fixed lengths instead. The QSL
 * message runs through a chain of expanders, each working on the result of the one before. Nothing
 * is kept between calls.
 */
#include "logio/AdifWriter.h"

#include <cstdio>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/Version.h"
#include "contest/ContestCatalogue.h"
#include "contest/ExchangeText.h"
#include "contest/QtcRemark.h"
#include "logio/AdifEnumerations.h"
#include "logio/ExportHelpers.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {

namespace {

constexpr std::size_t kMaxMessage = 99;

// The length is counted from the value as passed, so any cut or expansion has to be done before
// the call. Nothing is escaped, because a reader goes by the count. An empty value still writes
// its tag: CALL with "" gives "<CALL:0>", with "QQ1QQQ" it gives "<CALL:6>QQ1QQQ".
void Field(std::string& out, const char* tag, std::string_view value) {
  out += '<';
  out += tag;
  out += ':';
  out += std::to_string(value.size());
  out += '>';
  out += value;
}

// The first occurrence of the placeholder replaced, the result cut to 99 bytes.
std::string ReplaceFirst(std::string_view message, std::string_view placeholder, std::string_view by) {
  std::string text(message);
  const std::size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), by);
  return CutCp932(text, kMaxMessage);
}

// A contest without reports wins over nonRst: the exchange is ignored and a standard report or
// nothing is written. Otherwise the report is the front of the exchange, so "59925" gives "599" in
// CW and "59" on phone.
std::string ReportOf(std::string_view exchange, ModeCode mode, const AdifOptions& o, bool noReport) {
  const bool phone = IsPhoneMode(mode);
  if (noReport) return o.add599 ? (phone ? "59" : "599") : "";
  if (o.nonRst) return std::string(exchange);
  return CutCp932(exchange, phone ? 2 : 3);
}

// Without a report in the exchange all of it is the number; stripping there could take digits that
// belong to it.
std::string NumberOf(std::string_view exchange, ModeCode mode, bool noReport) {
  std::string text(exchange);
  if (!noReport) StripReportFromExchange(text, mode);
  return text;
}

// True for empty text as well, which is how NumberField sends an empty number to the Integer
// field.
bool OnlyDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// SRX and STX are Integer fields: a number goes there, any other exchange ("MB", "13P",
// "0407P") into the string field beside it. An empty number is written empty.
void NumberField(std::string& out, const char* number, const char* string, const std::string& value) {
  if (OnlyDigits(value)) Field(out, number, value);
  else Field(out, string, value);
}

}  // namespace

// A key that the settings table does not hold gives empty text, the same as a band out of range.
std::string AdifDefaultFrequency(BandCode band, int column) {
  if (band >= kBandCount) return {};
  const SettingDef* row = FindSetting("ADIF", std::string(BandIniKey(band)) + (column == 1 ? "CW" : "PH"));
  return row ? row->TextDefault() : std::string();
}

AdifFrequencyTable LoadAdifFrequencies(const IniStore& ini) {
  AdifFrequencyTable t;
  // The columns have 23 entries, so kBandCount must not grow past 23 unless AdifFrequencyTable
  // grows with it.
  for (BandCode b = 0; b < kBandCount; ++b) {
    const std::string stem = BandIniKey(b);
    t.cw[b] = ReadTextSetting(ini, "ADIF", stem + "CW");
    t.ph[b] = ReadTextSetting(ini, "ADIF", stem + "PH");
  }
  return t;
}

std::string AdifFixedFrequency(const AdifFrequencyTable& table, BandCode band, ModeCode mode) {
  // 22 is the last index of the columns, so this test has to stay ahead of the lookups.
  if (band > 22 || mode > 25) return {};
  if ((mode >= 2 && mode <= 6) || mode == 12 || mode == 13) return table.ph[band];
  if (mode == 15) return {};
  return table.cw[band];
}

int ContainsNonAsciiChar(std::string_view text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Tab, CR and LF count too, being below 32, while 127 does not.
    if (u < 32 || u >= 128) return 1;
  }
  return 0;
}

// Without remarks, or in a mode that is not digital here, the message comes back whole with "$sp"
// still in it. With remarks that give no speed the placeholder is replaced by nothing; a speed of
// 31.25 becomes "31.25bps".
std::string ExpandQslSpeed(std::string_view message, ModeCode mode, std::string_view remarks) {
  const bool digital = mode == 1 || (mode >= 7 && mode <= 11);
  if (message.empty() || remarks.empty() || !digital || message.find("$sp") == std::string_view::npos)
    return std::string(message);
  const double speed = SpeedFromRemark(remarks);
  char text[40] = "";
  if (speed != 0) std::snprintf(text, sizeof text, "%.2fbps", speed);
  return ReplaceFirst(message, "$sp", text);
}

// Unlike "$sp" this does not depend on the mode. Remarks without a speed remove the placeholder,
// and no remarks leave it standing.
std::string ExpandQslDigitalMode(std::string_view message, ModeCode mode, std::string_view remarks) {
  if (message.empty() || remarks.empty() || message.find("$dg") == std::string_view::npos)
    return std::string(message);
  const double speed = SpeedFromRemark(remarks);
  return ReplaceFirst(message, "$dg", speed != 0 ? ModeTextWithRate(mode, speed, false) : std::string());
}

std::string ExpandQslLineBreak(std::string_view message) {
  if (message.find("$cr") == std::string_view::npos) return std::string(message);
  return ReplaceFirst(message, "$cr", "\r\n");
}

std::string AdifNonAsciiNote(const QsoList& log, const AdifOptions& o) {
  bool comment = false;
  bool op = false;
  for (const CQsoData& q : log) {
    // Skips the QSOs that AdifRecord leaves out, so the note does not speak of text that is not in
    // the file.
    if (o.noQtcOnly && IsQtcOnlyRemark(q.GetRemarks()) == 1) continue;
    comment = comment || (o.comment && ContainsNonAsciiChar(q.GetRemarks()) == 1);
    op = op || (o.op && ContainsNonAsciiChar(q.GetOperator()) == 1);
  }
  if (!comment && !op) return {};
  const std::string fields = comment && op ? "COMMENT・OPERATOR" : comment ? "COMMENT" : "OPERATOR";
  return J(fields + "欄に日本語(ASCII以外の文字)があります。\r\n"
                    "これらの欄はShift-JISのまま書き出しますが、ADIFの規格(ASCII)の外なので、"
                    "読めないプログラムがあります。");
}

// The lengths 20 and 5 are written by hand and must be changed together with the texts they count.
// The version stands in the free text before the first tag, so it must not hold a "<".
std::string AdifHeader() {
  return "This file is created by QUELBRIX V" + GetProgramVersion() +
         "\r\n<PROGRAMID:20>QUELBRIX ADIF export\r\n<ADIF_VER:5>3.0.8<eoh>\r\n";
}

std::string AdifRecord(const CQsoData& q, const AdifOptions& o, int contest, const AdifFrequencyTable& freqs) {
  const std::string_view remarks = q.GetRemarks();
  // An empty result adds nothing in AdifText, so the QSO leaves no trace in the file.
  if (o.noQtcOnly && IsQtcOnlyRemark(remarks) == 1) return {};
  const ModeCode mode = q.GetMode();
  const bool noReport = IsNoReportContest(contest) == 1;
  std::string r;
  Field(r, "CALL", q.GetCall());
  const TimeFields t = UtcFields(q.GetTime());
  // The longest text put here is the date field, 12 bytes of tag and 8 digits, which fits with its
  // closing zero. The padded formats keep the fixed lengths true: 3 May 2024 gives
  // "<qso_date:8>20240503".
  char text[32];
  std::snprintf(text, sizeof text, "<qso_date:8>%04d%02d%02d", t.year, t.month, t.day);
  r += text;
  if (o.timeMinutes == 1) std::snprintf(text, sizeof text, "<time_on:4>%02d%02d", t.hour, t.minute);
  else std::snprintf(text, sizeof text, "<time_on:6>%02d%02d%02d", t.hour, t.minute, t.second);
  r += text;
  if (o.nonRst) {
    Field(r, "MODE", o.nonRstMode);
  } else {
    // The speed in the remarks takes part in choosing the mode names, so the same mode code can
    // come out under different names.
    const AdifModePair names = AdifModeOf(mode, SpeedFromRemark(remarks));
    Field(r, "MODE", names.mode);
    if (!names.submode.empty()) Field(r, "SUBMODE", names.submode);
  }
  const std::string band = AdifBandName(q.GetBand());
  if (!band.empty()) Field(r, "band", band);
  std::string freq;
  // A frequency found in the remarks goes before the fixed one. With fixedFreq on, an empty table
  // entry still writes "<freq:0>".
  if (FreqFromRemark(freq, remarks) > 0) Field(r, "freq", freq);
  else if (o.fixedFreq) Field(r, "freq", AdifFixedFrequency(freqs, q.GetBand(), mode));
  Field(r, "RST_SENT", ReportOf(q.GetSent(), mode, o, noReport));
  Field(r, "RST_RCVD", ReportOf(q.GetRcvd(), mode, o, noReport));
  // With nonRst the RST fields already carry the whole exchange, so it is not written a second
  // time as a number.
  if (o.srx && !o.nonRst) NumberField(r, "SRX", "SRX_STRING", NumberOf(q.GetRcvd(), mode, noReport));
  if (o.stx && !o.nonRst) NumberField(r, "STX", "STX_STRING", NumberOf(q.GetSent(), mode, noReport));
  if (o.op && q.GetOperator()[0] != '\0') Field(r, "OPERATOR", q.GetOperator());
  if (o.comment && !remarks.empty()) Field(r, "COMMENT", remarks);
  if (!o.contestId.empty()) Field(r, "CONTEST_ID", CutCp932(o.contestId, 64));
  if (!o.qslTemplate.empty()) {
    std::string message;
    // The operator macro goes first, so the placeholders are looked for in its result. A message
    // "Tnx $sp$cr73" in a digital mode at 31.25 then becomes "Tnx 31.25bps", CR LF, "73", and
    // Field counts 16 bytes.
    ExpandOperatorMacro(CutCp932(o.qslTemplate, 64), q.GetOperator(), message);
    message = ExpandQslSpeed(message, mode, remarks);
    message = ExpandQslDigitalMode(message, mode, remarks);
    message = ExpandQslLineBreak(message);
    Field(r, "QSLMSG", message);
  }
  r += "<eor>\r\n";
  return r;
}

std::string AdifText(const QsoList& log, const AdifOptions& o, int contest, const AdifFrequencyTable& freqs) {
  std::string text = AdifHeader();
  // 160 bytes a record is only an estimate that saves reallocations; longer records make the
  // string grow as usual.
  text.reserve(text.size() + log.size() * 160);
  for (const CQsoData& q : log) text += AdifRecord(q, o, contest, freqs);
  return text;
}

}  // namespace qbx
