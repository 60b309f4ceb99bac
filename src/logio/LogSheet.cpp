/*
 * Turns a log into the text of a log sheet, one line per QSO, in a JARL form or a zLog-style form.
 * WriteLogSheet writes the heading and lets the contest choose between two walks: one counts
 * multipliers anew on each band, the other over the whole log. Both ask the scoring object for
 * multipliers and points in the order they visit the QSOs, and both carry a MultiplierRun from
 * line to line, so the order of the visits affects the result. Lines go straight to the output or,
 * for log order, through a buffer.
 */
#include "logio/LogSheet.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace qbx {

namespace {

// The cap holds for SheetLine::Put and AppendLogSheetText alike, so both ways of filling a
// buffered line stop at the same length.
constexpr std::size_t kBufferedLineMax = 255;

// Blanks after a field that is not longer than the longest value, until it is one longer.
void PadAgainst(std::string& field, int longest, std::size_t ignoredLead = 0) {
  // With a longest value of 13, a call field already filled to 11 gets 3 more blanks and ends at
  // 14, so the longest value still has a blank after it. A field longer than the longest value is
  // left alone.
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
  // In phone "5925" gives "59" and "25"; in other modes "599123" gives "599" and "123". The split
  // goes by length alone and doesn't check that the first part is a report.
  if (noReport) return {std::string(), exchange};
  const std::size_t n = IsPhoneMode(mode) ? 2 : 3;
  if (exchange.size() <= n) return {exchange, std::string()};
  return {exchange.substr(0, n), exchange.substr(n)};
}

// The band's display text without its unit ("7", "1.9", "144", "1200", "10", "136").
std::string BandStem(BandCode band) {
  // The unit is taken to be three characters long, so "144MHz" becomes "144".
  std::string text = BandText(band, false);
  if (text.size() >= 3) text.resize(text.size() - 3);
  return text;
}

bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

// "   0" / "   1" for a QSO whose remarks hold a transmitter marker, else "".
std::string TxColumn(const CQsoData& q) {
  // TX:0 is looked for first and wins when the remarks hold both markers.
  if (Contains(q.GetRemarks(), "TX:0")) return "   0";
  if (Contains(q.GetRemarks(), "TX:1")) return "   1";
  return {};
}

// The line writers also skip the multiplier call for such a QSO, so it can't use up a multiplier
// that a later valid QSO should get.
bool IsZeroPoint(const CQsoData& q, ILogSheetScoring& scoring) {
  return q.GetDupeFlag() != 0 || scoring.IsExcludedByFreqModeLimit(q.GetMode(), q.GetBand()) == 1;
}

// The text is cleared first because a band-value row returns without setting it, and text from
// another QSO must not stay. The exchanges are copied before the report is stripped, so the log
// keeps them as logged.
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

// Field writers: "%-*s", "%*s", "%02d" and "%lld" without a format string.
void Left(std::string& s, std::string_view t, std::size_t width) {
  // The width is a minimum, as in printf: a longer text goes in whole and pushes the rest of the
  // line to the right.
  s.append(t);
  if (t.size() < width) s.append(width - t.size(), ' ');
}
void Right(std::string& s, std::string_view t, std::size_t width) {
  if (t.size() < width) s.append(width - t.size(), ' ');
  s.append(t);
}
void TwoDigits(std::string& s, int v) {
  // 7 gives "07"; a value outside 0 to 99 is written as it is, since the digit arithmetic below
  // holds for two digits only.
  if (v < 0 || v > 99) {
    s += std::to_string(v);
    return;
  }
  s += static_cast<char>('0' + v / 10);
  s += static_cast<char>('0' + v % 10);
}
// The view points into the caller's buffer, so it must be used before the buffer is filled again.
// 24 bytes hold any 64-bit value, sign included.
std::string_view Number(char (&buf)[24], std::int64_t v) {
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  return {buf, static_cast<std::size_t>(r.ptr - buf)};
}

// The local or UTC fields of QSO times; the zone's offset is looked up once per 15 minutes of
// UTC (zone offsets and their changes fall on quarter hours).
class TimeOfQso {
 public:
  explicit TimeOfQso(bool utc) : utc_(utc) {}
  TimeFields operator()(std::int64_t t) {
    if (utc_) return UtcFields(t);
    // Rounds down for times before 1970 too: -1 falls in block -1, where plain division would put
    // it in block 0 together with the first quarter hour after zero.
    const std::int64_t block = t >= 0 ? t / 900 : (t - 899) / 900;
    if (!valid_ || block != block_) {
      const TimeFields local = LocalFields(t);
      // Reading the local fields as if they were UTC and taking the instant away gives the zone
      // offset, 32400 seconds for Japan. Later times in the same block just add it and skip the
      // zone lookup.
      offset_ = UtcFieldsToInstant(local) - t;
      block_ = block;
      valid_ = true;
      return local;
    }
    return UtcFields(t + offset_);
  }

 private:
  bool utc_;
  bool valid_ = false;
  std::int64_t block_ = 0;
  std::int64_t offset_ = 0;
};

// One line: the fields are put whole; in a buffered line a field that would make it reach
// 256 bytes is dropped.
class SheetLine {
 public:
  void Start(bool capped) {
    text.clear();
    capped_ = capped;
  }
  void Put(std::string_view field) {
    // The field is dropped whole, but the line stays open: at 250 bytes a field of 6 is refused
    // and a following one of 5 still fits. An uncapped line takes everything.
    if (capped_ && text.size() + field.size() > kBufferedLineMax) return;
    text.append(field);
  }
  std::string text;
  std::string field;  // scratch of the field being built

 private:
  bool capped_ = false;
};

// One pass over the log.
class SheetPass {
 public:
  // The log, options, scoring and output are held by reference and must outlive the pass. The
  // field lengths are measured over the whole log before the first line, so all lines share the
  // same padding.
  SheetPass(const QsoList& log, int contest, const LogSheetOptions& o, ILogSheetScoring& scoring, LogSheetPassState* job,
            std::string& out)
      : log_(log), contest_(contest), o_(o), scoring_(scoring), job_(job), out_(out),
        jarl_(o.format != 0), noReport_(IsNoReportContest(contest) == 1), lengths_(GetMaxFieldLengths(log)),
        time_(o.utc == 1) {
    for (BandCode b = 0; b < kBandCount; ++b) {
      std::string stem = BandStem(b);
      // The two forms name the high bands differently: for 10 GHz the JARL form shows "10.1",
      // followed later by "G ", while the zLog-style form shows MHz, "10" plus "000".
      jarlBand_[b] = b == kBand10G ? "10.1" : stem;
      zlogMhz_[b] = stem + (b >= kBand10G ? "000" : "");
    }
  }

  void PerBandWalk();
  void AllBandWalk();

 private:
  void PerBandLine(const CQsoData& q, MultiplierRun& run, int type);
  void AllBandLine(const CQsoData& q, MultiplierRun& run, int type);
  // Fields 1-9 of the JARL form (SWL in the band walk only).
  void JarlFront(const CQsoData& q, bool swl);
  // Fields 1-5 of the zLog-style form (the exchanges as given).
  void ZlogFront(const CQsoData& q, std::string_view sent, std::string_view rcvd, bool rcvdBlankCounts);
  void NumberField(std::string_view number) {
    std::string& f = line_.field;
    f.clear();
    // An empty number shows as " -" when the option asks for it, else as blanks. Either way the
    // field is at least eight wide, so the columns after it hold their place.
    Left(f, number.empty() && o_.noNumberDash == 1 ? std::string_view(" -") : number, 7);
    f += ' ';
    PadAgainst(f, lengths_.sent);
    line_.Put(f);
  }
  void PutField(std::string_view text, std::size_t width, bool left, const char* before = "", const char* after = "") {
    std::string& f = line_.field;
    f.assign(before);
    if (left) Left(f, text, width);
    else Right(f, text, width);
    f += after;
    line_.Put(f);
  }
  std::string_view ModeName(const CQsoData& q) const {
    // The D-STAR replacement comes after the forced mode is chosen, so a forced "D-STAR" is
    // shortened to "DV" as well.
    std::string_view mode = o_.forceMode == 1 ? std::string_view(o_.modeText) : std::string_view(ModeText(q.GetMode()));
    return mode == "D-STAR" ? std::string_view("DV") : mode;
  }
  std::int64_t Score(const CQsoData& q, bool allBand, bool zero, std::string& ruleText) {
    // The points rule is asked even for a zero-point QSO, so ruleText is set and the scoring
    // object is asked about each QSO; only the points are then replaced by 0.
    std::int64_t points = PointsOf(contest_, allBand, q, scoring_, ruleText);
    return zero ? 0 : points;
  }

  const QsoList& log_;
  int contest_;
  const LogSheetOptions& o_;
  ILogSheetScoring& scoring_;
  LogSheetPassState* job_;
  std::string& out_;
  bool jarl_;
  bool noReport_;
  LogSheetFieldLengths lengths_;
  TimeOfQso time_;
  SheetLine line_;
  std::string jarlBand_[kBandCount];
  std::string zlogMhz_[kBandCount];
};

// Writes date and time as "2024-05-03 09:07 ", then band, mode, call and the two exchanges. Each
// piece is a separate Put, so in a capped line a piece that is too long drops out alone.
void SheetPass::JarlFront(const CQsoData& q, bool swl) {
  const TimeFields t = time_(q.GetTime());
  const BandCode band = q.GetBand();
  char buf[24];
  std::string& f = line_.field;
  f.clear();
  Right(f, Number(buf, t.year), 4);
  f += '-';
  TwoDigits(f, t.month);
  f += '-';
  TwoDigits(f, t.day);
  f += ' ';
  line_.Put(f);
  f.clear();
  TwoDigits(f, t.hour);
  f += ':';
  TwoDigits(f, t.minute);
  f += ' ';
  line_.Put(f);
  // The table covers valid bands only; the test keeps an unknown band from reading past its end.
  PutField(band < kBandCount ? std::string_view(jarlBand_[band]) : std::string_view(BandText(band, false)), 4, false);
  line_.Put(band == kBand136K ? "k " : band >= kBand10G && band <= kBand248G ? "G " : "  ");
  PutField(ModeName(q), 5, true, "", " ");
  PutField(q.GetCall(), 13, true, "", " ");
  if (swl) {
    // The whole sent exchange takes 11 characters and a blank, the same 12 that a report (3+1) and
    // an unpadded number (7+1) take together.
    PutField(q.GetSent(), 11, true, "", " ");
  } else {
    const ExchangeParts sent = SplitExchange(q.GetSent(), q.GetMode(), noReport_);
    if (!noReport_) PutField(sent.report, 3, true, "", " ");
    NumberField(sent.number);
  }
  const ExchangeParts rcvd = SplitExchange(q.GetRcvd(), q.GetMode(), noReport_);
  if (!noReport_) PutField(rcvd.report, 3, true, "", " ");
  NumberField(rcvd.number);
}

// Month and day are blank-padded and the time has no colon: 3 May, 09:07 gives "  5   3 0907 ".
void SheetPass::ZlogFront(const CQsoData& q, std::string_view sent, std::string_view rcvd, bool rcvdBlankCounts) {
  const TimeFields t = time_(q.GetTime());
  char buf[24];
  std::string& f = line_.field;
  f.assign(" ");
  Right(f, Number(buf, t.month), 2);
  f += "  ";
  Right(f, Number(buf, t.day), 2);
  f += ' ';
  line_.Put(f);
  f.clear();
  TwoDigits(f, t.hour);
  TwoDigits(f, t.minute);
  f += ' ';
  line_.Put(f);
  f.clear();
  Left(f, q.GetCall(), 11);
  PadAgainst(f, lengths_.call);
  line_.Put(f);
  f.clear();
  Left(f, sent, 12);
  PadAgainst(f, lengths_.sent);
  line_.Put(f);
  f.assign(" ");
  Left(f, rcvd, 12);
  // The leading blank counts as part of the value in the band walk but not in the all-band walk.
  // With a longest value of 12, the 13-character field stays as it is in the first case and grows
  // to 14 in the second.
  PadAgainst(f, lengths_.rcvd, rcvdBlankCounts ? 0 : 1);
  line_.Put(f);
}

void SheetPass::PerBandLine(const CQsoData& q, MultiplierRun& run, int type) {
  // Result and status of 1 mean no new multiplier, so a zero-point QSO that skips the call below
  // gets the empty multiplier column.
  int result = 1, status = 1, extra = 0;
  const bool zero = IsZeroPoint(q, scoring_);
  if (!zero) result = scoring_.GetQsoMultiplierColumns(q, type, run, status, extra);
  std::string ruleText;
  const std::int64_t points = Score(q, false, zero, ruleText);
  // Must come after the multiplier call and Score: it reads the latest texts of the run and the
  // rule text those two have just set.
  const std::string multi = FormatMultiplierColumn(contest_, result, status, run, ruleText, extra, o_.format);
  char buf[24];

  if (jarl_) {
    JarlFront(q, o_.swl == 1);
    line_.Put(multi);
    if (contest_ != kContest7MhzExpansionQsoParty) PutField(Number(buf, points), 0, false, " ");
  } else {
    const BandCode band = q.GetBand();
    const auto zlogExchange = [&](const char* logged) {
      std::string text = logged;
      // Drops a slash that stands just before the last character, so "59912/M" becomes "59912M".
      if (contest_ == kContestDenshinDenwaKinenbi && text.size() >= 2 &&
          text[text.size() - 2] == '/')
        text.erase(text.size() - 2, 1);
      if (contest_ == kContestYuDxOldItuOnly)
        text = SplitExchange(logged, q.GetMode(), noReport_).number;
      return text;
    };
    // The strings made here live until the ZlogFront call ends, which is long enough for the views
    // it takes.
    if (contest_ == kContestDenshinDenwaKinenbi || contest_ == kContestYuDxOldItuOnly)
      ZlogFront(q, zlogExchange(q.GetSent()), zlogExchange(q.GetRcvd()), true);
    else ZlogFront(q, q.GetSent(), q.GetRcvd(), true);
    if (contest_ != kContest7MhzExpansionQsoParty) line_.Put(multi);
    if (band == kBand136K) line_.Put(" 0.136 ");
    else PutField(band < kBandCount ? std::string_view(zlogMhz_[band]) : std::string_view("?"), 6, false,
                  band < kBand135G ? "" : " ");
    PutField(ModeName(q), 4, false, band < kBand135G ? " " : "");
    if (contest_ != kContest7MhzExpansionQsoParty) PutField(Number(buf, points), 0, false, " ");
  }
  const std::string tx = TxColumn(q);
  line_.Put(tx);
  bool opWritten = false;
  if (o_.op == 1 && q.GetOperator()[0] != '\0') {
    // Stands in for the missing transmitter column, so operator and remarks start at the same
    // place with or without a marker. The remarks add it only if the operator hasn't.
    if (tx.empty()) line_.Put("    ");
    PutField(q.GetOperator(), 0, true, "  ");
    opWritten = true;
  }
  if (o_.remarks == 1 && q.GetRemarks()[0] != '\0') {
    if (tx.empty() && !opWritten) line_.Put("    ");
    PutField(q.GetRemarks(), 0, true, "  ");
  }
  line_.Put("\n");
}

// QSOs are scored band by band whatever the output order, because multipliers count per band; the
// buffer puts the lines back in log order afterwards.
void SheetPass::PerBandWalk() {
  const bool buffered = o_.bandOrder != 1;
  // Log order: each QSO's line kept in the buffer under its log position, written in that
  // order at the end.
  std::unique_ptr<LogSheetLineBuffer> buffer;
  if (buffered) buffer = std::make_unique<LogSheetLineBuffer>(log_.size());
  int nextLine = 0;
  // The QSOs of each band in log order, with their log positions (one walk of the log).
  std::vector<std::vector<std::pair<std::size_t, const CQsoData*>>> byBand(kBandCount);
  std::size_t position = 0;
  for (const CQsoData& q : log_) {
    // The lists point into the log, which must not change during the walk. A QSO with an unknown
    // band gets no line, but its position still counts, so the others keep theirs.
    if (q.GetBand() < kBandCount) byBand[q.GetBand()].emplace_back(position, &q);
    ++position;
  }
  MultiplierRun run;
  for (BandCode band = 0; band < kBandCount; ++band) {
    const auto& qsos = byBand[band];
    const int type = scoring_.SelectMultiplierType(band);
    // Set before the band's lines and also for a band without QSOs, so after the walk the job
    // holds the values of the last band.
    if (job_) {
      job_->sheetBand = band;
      job_->sheetQsoCount = static_cast<std::int64_t>(qsos.size());
      job_->cwPoints = scoring_.PointValue(band, false);
      job_->phonePoints = scoring_.PointValue(band, true);
    }
    // Each band starts with no multipliers worked.
    run.Clear();
    for (const auto& [at, q] : qsos) {
      line_.Start(buffered);
      PerBandLine(*q, run, type);
      if (buffer) {
        buffer->SetLineOf(at, nextLine);
        // The swap hands the text over without a copy; Start clears whatever comes back before the
        // next line.
        buffer->Line(nextLine++).swap(line_.text);
      } else {
        out_ += line_.text;
      }
    }
  }
  if (buffer) buffer->AppendInLogOrder(out_);
}

void SheetPass::AllBandLine(const CQsoData& q, MultiplierRun& run, int type) {
  int result = 1, status = 1, extra = 0;
  const bool zero = IsZeroPoint(q, scoring_);
  if (!zero) result = scoring_.GetQsoMultiplierColumns(q, type, run, status, extra);
  std::string ruleText;
  const std::int64_t points = Score(q, true, zero, ruleText);
  // Read after the multiplier call, which may have added to the run.
  const std::string& p = run.first.Last();
  const std::string& s = run.second.Last();
  std::string multi;
  // A result of 0 shows the first text and a status of 0 the second; the column is 7 wide in each
  // case. With "14" as second and "25" as first text, both new, the JARL form gets "14 ,25 " and
  // the zLog-style form " 14, 25".
  if (result == 0 && status == 1) {
    if (jarl_) Left(multi, p, 7);
    else Right(multi, p, 7);
  } else if (result == 0 && status == 0) {
    if (jarl_) { Left(multi, s, 3); multi += ','; Left(multi, p, 3); }
    else { Right(multi, s, 3); multi += ','; Right(multi, p, 3); }
  } else if (result == 1 && status == 0) {
    if (jarl_) Left(multi, s, 7);
    else Right(multi, s, 7);
  } else {
    multi = jarl_ ? "-      " : "       ";
  }
  char buf[24];
  if (jarl_) {
    JarlFront(q, false);
    line_.Put(multi);
    PutField(Number(buf, points), 0, false, " ");
  } else {
    const BandCode band = q.GetBand();
    ZlogFront(q, q.GetSent(), q.GetRcvd(), false);
    line_.Put(multi);
    if (band == kBand136K) line_.Put(" 0.136");
    else PutField(band < kBandCount ? std::string_view(zlogMhz_[band]) : std::string_view("?"), 6, true,
                  band < kBand135G ? "" : " ");
    PutField(ModeName(q), 4, true, band < kBand135G ? " " : "");
    PutField(Number(buf, points), 0, false, " ");
  }
  // This walk writes neither a transmitter nor an operator column, so the remarks follow the
  // points directly.
  if (o_.remarks == 1 && q.GetRemarks()[0] != '\0') PutField(q.GetRemarks(), 0, true, "   ");
  line_.Put("\n");
}

void SheetPass::AllBandWalk() {
  MultiplierRun run;
  // The multiplier type is chosen once, from the band the job holds or band 0 without a job. The
  // run is never cleared, so a multiplier counts once for the whole log, and lines are written
  // uncapped in log order.
  const int type = scoring_.SelectMultiplierType(job_ ? job_->sheetBand : BandCode{0});
  for (const CQsoData& q : log_) {
    line_.Start(false);
    AllBandLine(q, run, type);
    out_ += line_.text;
  }
}

}  // namespace

// Lengths are in bytes, not characters, to match the byte-based padding.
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
  // A log position with a negative line number has no line and is passed over.
  for (int line : lineOf_)
    if (line >= 0) out += lines_[static_cast<std::size_t>(line)];
}

void AppendLogSheetText(int line, const std::string& text, LogSheetLineBuffer* buffer, bool direct, std::string* out) {
  // Without a buffer, or when direct is set, the text goes to the output with no length cap; if
  // there is no output either, it is dropped.
  if (direct || !buffer) {
    if (out) *out += text;
    return;
  }
  std::string& target = buffer->Line(line);
  if (target.size() + text.size() > kBufferedLineMax) return;
  target += text;
}

// Builds the column in two steps: the texts are set out as contest, result and status ask, then
// the JARL form trims and left-aligns them. By default "25" and "339", both new, give " 25  339",
// which the JARL form turns into "25  339".
std::string FormatMultiplierColumn(int contest, int result, int status, const MultiplierRun& run,
                                   const std::string& e, int extraCount, int format) {
  const bool jarl = format != 0;
  const std::string& p = run.first.Last();
  const std::string& p2 = run.first.Last(1);
  const std::string& s = run.second.Last();
  const bool wide =
      contest == kContestJagDigital2023To2025 || contest == kContestQrpSprintDigital2025;
  const bool zoneRules = contest == kContestCqWwRttyDx || contest == kContestCqWw160m;
  std::string text;
  // "%<a>s<gap>%<b>s" of two texts, right-aligned in their widths.
  const auto two = [&text](const std::string& a, std::size_t wa, const char* gap, const std::string& b, std::size_t wb) {
    Right(text, a, wa);
    text += gap;
    Right(text, b, wb);
  };
  if (contest == kContest7MhzExpansionQsoParty) {
    // No multipliers: an empty column (blank in the JARL form, absent in the zLog-style form).
  } else if (result == 0 && status == 0) {
    switch (contest) {
      case kContestKansaiVhfOld: two(p, 4, "", s, 3); break;
      case kContestKyotoOutside:
      case kContestKyotoInside:
      case kContestUbaDx: two(p, 3, " ", s, 3); break;
      case kContestKoko: two(p, 4, "", e, 3); break;
      case kContestAllShigaOutsideOld:
      case kContestAllShigaInsideOld:
      case kContestAllShigaInside:
      case kContestAllShigaOutside: two(s, 2, "", p, 5); break;
      case kContestCqWwRttyDx:
      case kContestCqWw160m:
        // Three texts share the column here: "25", "JA" and "K" give "25 JA K". Longer ones make
        // it wider than 7.
        if (extraCount == 2) Right(text, s + " " + p2 + " " + p, 7);
        else two(s, 3, " ", p, 4);
        break;
      case kContestIwateYukimatsuri: two(p, 3, " ", s, 0); break;
      case kContestJagDigital2023To2025:
      case kContestQrpSprintDigital2025: two(p, 4, " ", s, 3); break;
      default: two(s, 3, " ", p, 4); break;
    }
  } else if (result == 0 && status == 1) {
    // The blanks after the first text hold the place of the absent second one: 4+3 or 3+4 make 7
    // characters, and 4+4 make the 8 of the wide contests.
    if (contest == kContestKansaiVhfOld || contest == kContestKoko)
      two(p, 4, "   ", std::string(), 0);
    else if (contest == kContestKyotoOutside || contest == kContestKyotoInside)
      two(p, 3, "    ", std::string(), 0);
    else if (zoneRules && extraCount == 2) Right(text, p2 + " " + p, 7);
    else if (wide) two(p, 4, "    ", std::string(), 0);
    else Right(text, p, 7);
  } else if (result == 1 && status == 0) {
    // Here blanks stand in for the absent first text. Two of these cases show the rule text from
    // the scoring, not the second text of the run.
    if (contest == kContestKoko)
      two(std::string(), 0, "    ", e, 3);
    else if (zoneRules) { text = " "; Left(text, s, 6); }
    else if (wide) two(std::string(), 0, "     ", e, 3);
    else Right(text, s, 7);
  } else {
    text = jarl ? "-" : "       ";
  }
  if (!jarl) return text;
  // Only the outer blanks go; the gap between two texts stays. An empty or all-blank column ends
  // up as blanks of full width, and a longer one is not cut.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) text.clear();
  else text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  const std::size_t width = wide ? 8 : 7;
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string WriteLogSheet(const QsoList& log, int contest, const LogSheetOptions& options, ILogSheetScoring& scoring,
                          LogSheetPassState* job, bool withHeading) {
  std::string out;
  if (withHeading) {
    if (options.format != 0) {
      // The first QSO alone decides on the TXS heading. The empty test must come first, since
      // front() needs an element.
      const bool txs = !log.empty() && (Contains(log.front().GetRemarks(), "TX:0") ||
                                        Contains(log.front().GetRemarks(), "TX:1"));
      out += FormatBytes("DATE (%s) TIME   BAND MODE  CALLSIGN      SENTNo      RCVDNo      Mlt    Pts%s\n",
                         options.utc == 1 ? "UTC" : "JST", txs ? " TXS" : "");
    } else if (contest == kContest7MhzExpansionQsoParty) {
      out += "mon day time  callsign  sent         rcvd           MHz mode\n";
    } else {
      out += "mon day time  callsign      sent         rcvd      multi   MHz mode pts memo\n";
    }
  }
  // The pass appends to the same string, so the heading has to be in it before a walk starts.
  SheetPass pass(log, contest, options, scoring, job, out);
  if (IsAllBandMultiContest(contest) == 1) pass.AllBandWalk();
  else pass.PerBandWalk();
  return out;
}

}  // namespace qbx
