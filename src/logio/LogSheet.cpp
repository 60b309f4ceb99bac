#include "logio/LogSheet.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "contest/ContestCatalogue.h"
#include "contest/ExchangeText.h"
#include "platform/Clock.h"

namespace qbx {

namespace {

constexpr std::size_t kBufferedLineMax = 255;

std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, args);
  va_end(args);
  return out;
}

// Blanks after a field that is not longer than the longest value, until it is one longer.
void PadAgainst(std::string& field, int longest, std::size_t ignoredLead = 0) {
  const std::size_t counted = field.size() - ignoredLead;
  if (static_cast<int>(counted) <= longest) field.append(static_cast<std::size_t>(longest) + 1 - counted, ' ');
}

struct ExchangeParts {
  std::string report;
  std::string number;
};

// The report part (two characters in phone, three otherwise; a shorter exchange is all
// report) and the number part; a contest without a report has only the number part.
ExchangeParts SplitExchange(const std::string& exchange, ModeCode mode, bool noReport) {
  if (noReport) return {std::string(), exchange};
  const std::size_t n = IsPhoneMode(mode) ? 2 : 3;
  if (exchange.size() <= n) return {exchange, std::string()};
  return {exchange.substr(0, n), exchange.substr(n)};
}

// The band's display text without its unit ("7", "1.9", "144", "1200", "10", "136").
std::string BandStem(BandCode band) {
  std::string text = BandText(band, false);
  if (text.size() >= 3) text.resize(text.size() - 3);
  return text;
}

std::string ModeOf(const CQsoData& q, const LogSheetOptions& o) {
  std::string mode = o.forceMode == 1 ? o.modeText : std::string(ModeText(q.GetMode()));
  if (mode == "D-STAR") mode = "DV";
  return mode;
}

bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

// "   0" / "   1" for a QSO whose remarks hold a transmitter marker, else "".
std::string TxColumn(const CQsoData& q) {
  if (Contains(q.GetRemarks(), "TX:0")) return "   0";
  if (Contains(q.GetRemarks(), "TX:1")) return "   1";
  return {};
}

bool IsZeroPoint(const CQsoData& q, ILogSheetScoring& scoring) {
  return q.GetDupeFlag() != 0 || scoring.IsExcludedByFreqModeLimit(q.GetMode(), q.GetBand()) == 1;
}

std::int64_t PointsOf(int contest, bool allBand, const CQsoData& q, ILogSheetScoring& scoring, std::string& text) {
  const LogSheetPointsRow& row = FindLogSheetPointsRow(contest, allBand);
  text.clear();
  if (row.kind == LogSheetPointsKind::kBandValue) return scoring.PointValue(q.GetBand(), IsPhoneMode(q.GetMode()));
  std::string rcvd = q.GetRcvd();
  std::string sent = q.GetSent();
  if (row.strip != LogSheetStrip::kAsLogged) StripReportFromExchange(rcvd, q.GetMode());
  if (row.strip == LogSheetStrip::kBoth) StripReportFromExchange(sent, q.GetMode());
  ILogSheetScoring::Points p = scoring.ScoreQso(contest, row, q, rcvd, sent);
  text = std::move(p.text);
  return p.points;
}

// One pass over the log.
class SheetPass {
 public:
  SheetPass(const QsoList& log, int contest, const LogSheetOptions& o, ILogSheetScoring& scoring, PrintJobState* job,
            std::string& out)
      : log_(log), contest_(contest), o_(o), scoring_(scoring), job_(job), out_(out),
        jarl_(o.format != 0), noReport_(IsNoReportContest(contest) == 1), lengths_(GetMaxFieldLengths(log)) {}

  void PerBandWalk();
  void AllBandWalk();

 private:
  void PerBandLine(const CQsoData& q, std::size_t position, int line, LogSheetLineBuffer* buffer, MultiplierRun& run,
                   int type);
  void AllBandLine(const CQsoData& q, MultiplierRun& run, int type);
  std::string NumberField(const std::string& number) const {
    std::string field = Fmt("%-7s ", number.empty() && o_.noNumberDash == 1 ? " -" : number.c_str());
    PadAgainst(field, lengths_.sent);
    return field;
  }
  // Fields 1-9 of the JARL form (SWL in the band walk only).
  void JarlFront(const CQsoData& q, bool swl, const std::function<void(const std::string&)>& put) const;

  const QsoList& log_;
  int contest_;
  const LogSheetOptions& o_;
  ILogSheetScoring& scoring_;
  PrintJobState* job_;
  std::string& out_;
  bool jarl_;
  bool noReport_;
  LogSheetFieldLengths lengths_;
};

void SheetPass::JarlFront(const CQsoData& q, bool swl, const std::function<void(const std::string&)>& put) const {
  const TimeFields t = o_.utc == 1 ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
  const BandCode band = q.GetBand();
  put(Fmt("%4d-%02d-%02d ", t.year, t.month, t.day));
  put(Fmt("%02d:%02d ", t.hour, t.minute));
  put(Fmt("%4s", band == kBand10G ? "10.1" : BandStem(band).c_str()));
  put(Fmt("%s ", band == kBand136K ? "k" : band >= kBand10G && band <= kBand248G ? "G" : " "));
  put(Fmt("%-5s ", ModeOf(q, o_).c_str()));
  put(Fmt("%-13s ", q.GetCall()));
  const ExchangeParts sent = SplitExchange(q.GetSent(), q.GetMode(), noReport_);
  if (swl) {
    put(Fmt("%-11s ", q.GetSent()));
  } else {
    if (!noReport_) put(Fmt("%-3s ", sent.report.c_str()));
    put(NumberField(sent.number));
  }
  const ExchangeParts rcvd = SplitExchange(q.GetRcvd(), q.GetMode(), noReport_);
  if (!noReport_) put(Fmt("%-3s ", rcvd.report.c_str()));
  put(NumberField(rcvd.number));
}

void SheetPass::PerBandLine(const CQsoData& q, std::size_t position, int line, LogSheetLineBuffer* buffer,
                            MultiplierRun& run, int type) {
  const bool direct = buffer == nullptr;
  const auto put = [&](const std::string& text) { AppendLogSheetText(line, text, buffer, direct, &out_); };
  if (buffer) {
    buffer->Line(line).clear();
    buffer->SetLineOf(position, line);
  }
  int result = 1, status = 1, extra = 0;
  const bool zero = IsZeroPoint(q, scoring_);
  if (!zero) result = scoring_.GetQsoMultiplierColumns(q, type, run, status, extra);
  std::string ruleText;
  std::int64_t points = PointsOf(contest_, false, q, scoring_, ruleText);
  if (zero) points = 0;
  const std::string multi = FormatMultiplierColumn(contest_, result, status, run, ruleText, extra, o_.format);

  if (jarl_) {
    JarlFront(q, o_.swl == 1, put);
    put(multi);
    if (contest_ != 115) put(Fmt(" %lld", static_cast<long long>(points)));
  } else {
    const TimeFields t = o_.utc == 1 ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
    const BandCode band = q.GetBand();
    put(Fmt(" %2d  %2d ", t.month, t.day));
    put(Fmt("%02d%02d ", t.hour, t.minute));
    std::string call = Fmt("%-11s", q.GetCall());
    PadAgainst(call, lengths_.call);
    put(call);
    const auto zlogExchange = [&](const char* logged) {
      std::string text = logged;
      if (contest_ == 111 && text.size() >= 2 && text[text.size() - 2] == '/') text.erase(text.size() - 2, 1);
      if (contest_ == 100) text = SplitExchange(logged, q.GetMode(), noReport_).number;
      return text;
    };
    std::string sent = Fmt("%-12s", zlogExchange(q.GetSent()).c_str());
    PadAgainst(sent, lengths_.sent);
    put(sent);
    std::string rcvd = Fmt(" %-12s", zlogExchange(q.GetRcvd()).c_str());
    PadAgainst(rcvd, lengths_.rcvd);
    put(rcvd);
    if (contest_ != 115) put(multi);
    if (band == kBand136K) {
      put(" 0.136 ");
    } else {
      const std::string mhz = BandStem(band) + (band >= kBand10G ? "000" : "");
      put(Fmt(band < kBand135G ? "%6s" : " %6s", mhz.c_str()));
    }
    put(Fmt(band < kBand135G ? " %4s" : "%4s", ModeOf(q, o_).c_str()));
    if (contest_ != 115) put(Fmt(" %lld", static_cast<long long>(points)));
  }
  const std::string tx = TxColumn(q);
  put(tx);
  bool opWritten = false;
  if (o_.op == 1 && q.GetOperator()[0] != '\0') {
    if (tx.empty()) put("    ");
    put(Fmt("  %s", q.GetOperator()));
    opWritten = true;
  }
  if (o_.remarks == 1 && q.GetRemarks()[0] != '\0') {
    if (tx.empty() && !opWritten) put("    ");
    put(Fmt("  %s", q.GetRemarks()));
  }
  put("\n");
}

void SheetPass::PerBandWalk() {
  std::unique_ptr<LogSheetLineBuffer> buffer;
  if (o_.bandOrder != 1) buffer = std::make_unique<LogSheetLineBuffer>(log_.size());
  int nextLine = 0;
  MultiplierRun run;
  for (BandCode band = 0; band < kBandCount; ++band) {
    std::int64_t count = 0;
    for (const CQsoData& q : log_) count += q.GetBand() == band ? 1 : 0;
    const int type = scoring_.SelectMultiplierType(band);
    if (job_) {
      job_->sheetBand = band;
      job_->sheetQsoCount = count;
      job_->cwPoints = scoring_.PointValue(band, false);
      job_->phonePoints = scoring_.PointValue(band, true);
    }
    run.Clear();
    if (count == 0) continue;
    std::size_t i = 0;
    for (const CQsoData& q : log_) {
      const std::size_t position = i++;
      if (q.GetBand() != band) continue;
      PerBandLine(q, position, nextLine, buffer.get(), run, type);
      if (buffer) ++nextLine;
    }
  }
  if (buffer) buffer->AppendInLogOrder(out_);
}

void SheetPass::AllBandLine(const CQsoData& q, MultiplierRun& run, int type) {
  int result = 1, status = 1, extra = 0;
  const bool zero = IsZeroPoint(q, scoring_);
  if (!zero) result = scoring_.GetQsoMultiplierColumns(q, type, run, status, extra);
  std::string ruleText;
  std::int64_t points = PointsOf(contest_, true, q, scoring_, ruleText);
  if (zero) points = 0;
  const std::string& p = run.first.Last();
  const std::string& s = run.second.Last();
  std::string multi;
  if (result == 0 && status == 1) multi = Fmt(jarl_ ? "%-7s" : "%7s", p.c_str());
  else if (result == 0 && status == 0) multi = Fmt(jarl_ ? "%-3s,%-3s" : "%3s,%3s", s.c_str(), p.c_str());
  else if (result == 1 && status == 0) multi = Fmt(jarl_ ? "%-7s" : "%7s", s.c_str());
  else multi = jarl_ ? "-      " : "       ";

  const auto put = [&](const std::string& text) { out_ += text; };
  if (jarl_) {
    JarlFront(q, false, put);
    put(multi);
    put(Fmt(" %lld", static_cast<long long>(points)));
  } else {
    const TimeFields t = o_.utc == 1 ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
    const BandCode band = q.GetBand();
    put(Fmt(" %2d  %2d ", t.month, t.day));
    put(Fmt("%02d%02d ", t.hour, t.minute));
    std::string call = Fmt("%-11s", q.GetCall());
    PadAgainst(call, lengths_.call);
    put(call);
    std::string sent = Fmt("%-12s", q.GetSent());
    PadAgainst(sent, lengths_.sent);
    put(sent);
    std::string rcvd = Fmt(" %-12s", q.GetRcvd());
    PadAgainst(rcvd, lengths_.rcvd, 1);
    put(rcvd);
    put(multi);
    if (band == kBand136K) {
      put(" 0.136");
    } else {
      const std::string mhz = BandStem(band) + (band >= kBand10G ? "000" : "");
      put(Fmt(band < kBand135G ? "%-6s" : " %-6s", mhz.c_str()));
    }
    put(Fmt(band < kBand135G ? " %-4s" : "%-4s", ModeOf(q, o_).c_str()));
    put(Fmt(" %lld", static_cast<long long>(points)));
  }
  if (o_.remarks == 1 && q.GetRemarks()[0] != '\0') put(Fmt("   %s", q.GetRemarks()));
  put("\n");
}

void SheetPass::AllBandWalk() {
  MultiplierRun run;
  const int type = scoring_.SelectMultiplierType(job_ ? job_->sheetBand : BandCode{0});
  for (const CQsoData& q : log_) AllBandLine(q, run, type);
}

}  // namespace

LogSheetFieldLengths GetMaxFieldLengths(const QsoList& log) {
  LogSheetFieldLengths l;
  for (const CQsoData& q : log) {
    l.call = std::max(l.call, static_cast<int>(std::strlen(q.GetCall())));
    l.sent = std::max(l.sent, static_cast<int>(std::strlen(q.GetSent())));
    l.rcvd = std::max(l.rcvd, static_cast<int>(std::strlen(q.GetRcvd())));
  }
  return l;
}

void LogSheetLineBuffer::AppendInLogOrder(std::string& out) const {
  for (int line : lineOf_)
    if (line >= 0) out += lines_[static_cast<std::size_t>(line)];
}

void AppendLogSheetText(int line, const std::string& text, LogSheetLineBuffer* buffer, bool direct, std::string* out) {
  if (direct || !buffer) {
    if (out) *out += text;
    return;
  }
  std::string& target = buffer->Line(line);
  if (target.size() + text.size() > kBufferedLineMax) return;
  target += text;
}

std::string FormatMultiplierColumn(int contest, int result, int status, const MultiplierRun& run,
                                   const std::string& e, int extraCount, int format) {
  const bool jarl = format != 0;
  const std::string& p = run.first.Last();
  const std::string& p2 = run.first.Last(1);
  const std::string& s = run.second.Last();
  const bool wide = contest == 232 || contest == 243;
  const bool zoneRules = contest == 96 || contest == 123;
  std::string text;
  if (contest == 115) {
    // No multipliers: an empty column (blank in the JARL form, absent in the zLog-style form).
  } else if (result == 0 && status == 0) {
    switch (contest) {
      case 21: text = Fmt("%4s%3s", p.c_str(), s.c_str()); break;
      case 28: case 29: case 80: text = Fmt("%3s %3s", p.c_str(), s.c_str()); break;
      case 42: text = Fmt("%4s%3s", p.c_str(), e.c_str()); break;
      case 51: case 52: case 139: case 159: text = Fmt("%2s%5s", s.c_str(), p.c_str()); break;
      case 96: case 123:
        text = extraCount == 2 ? Fmt("%7s", Fmt("%s %s %s", s.c_str(), p2.c_str(), p.c_str()).c_str())
                               : Fmt("%3s %4s", s.c_str(), p.c_str());
        break;
      case 201: text = Fmt("%3s %s", p.c_str(), s.c_str()); break;
      case 232: case 243: text = Fmt("%4s %3s", p.c_str(), s.c_str()); break;
      default: text = Fmt("%3s %4s", s.c_str(), p.c_str()); break;
    }
  } else if (result == 0 && status == 1) {
    if (contest == 21 || contest == 42) text = Fmt("%4s   ", p.c_str());
    else if (contest == 28 || contest == 29) text = Fmt("%3s    ", p.c_str());
    else if (zoneRules && extraCount == 2) text = Fmt("%7s", Fmt("%s %s", p2.c_str(), p.c_str()).c_str());
    else if (wide) text = Fmt("%4s    ", p.c_str());
    else text = Fmt("%7s", p.c_str());
  } else if (result == 1 && status == 0) {
    if (contest == 42) text = Fmt("    %3s", e.c_str());
    else if (zoneRules) text = Fmt(" %-6s", s.c_str());
    else if (wide) text = Fmt("     %3s", e.c_str());
    else text = Fmt("%7s", s.c_str());
  } else {
    text = jarl ? "-" : "       ";
  }
  if (!jarl) return text;
  const std::size_t first = text.find_first_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
  const std::size_t width = wide ? 8 : 7;
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string WriteLogSheet(const QsoList& log, int contest, const LogSheetOptions& options, ILogSheetScoring& scoring,
                          PrintJobState* job, bool withHeading) {
  std::string out;
  if (withHeading) {
    if (options.format != 0) {
      const bool txs = !log.empty() && (Contains(log.front().GetRemarks(), "TX:0") ||
                                        Contains(log.front().GetRemarks(), "TX:1"));
      out += Fmt("DATE (%s) TIME   BAND MODE  CALLSIGN      SENTNo      RCVDNo      Mlt    Pts%s\n",
                 options.utc == 1 ? "UTC" : "JST", txs ? " TXS" : "");
    } else if (contest == 115) {
      out += "mon day time  callsign  sent         rcvd           MHz mode\n";
    } else {
      out += "mon day time  callsign      sent         rcvd      multi   MHz mode pts memo\n";
    }
  }
  SheetPass pass(log, contest, options, scoring, job, out);
  if (IsAllBandMultiContest(contest) == 1) pass.AllBandWalk();
  else pass.PerBandWalk();
  return out;
}

}  // namespace qbx
